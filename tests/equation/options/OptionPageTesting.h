#pragma once

// Helpers of the equation option page tests: an isolated settings store, the
// widgets of a page by object name, and a record compared key by key.

#include "equation/RyEOptions.h"
#include "equation/RyFontSetup.h"

#include <QCoreApplication>
#include <QMap>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <QtTest>

// The application's settings store as the program sets it up, in the empty
// folder the test harness gives every test, emptied by clearOptionSettings.
inline void setUpOptionTests()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Malvor"));
    QCoreApplication::setApplicationName(QStringLiteral("Ry Graph 6"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    RyFontSetup::install();
}

inline void clearOptionSettings()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

// The widget of the page with the object name; fails the test when there is
// none of that type.
template <class T> T* pageWidget(QWidget* page, const char* name)
{
    T* widget = page->findChild<T*>(QLatin1String(name));
    if (!widget)
        qWarning("no %s named %s", T::staticMetaObject.className(), name);
    return widget;
}

// Every key the record stores as default options, with its value: two
// records are the same to the user when these are equal. Written to a
// scratch group, which is removed again.
inline QMap<QString, QVariant> storedKeys(const RyEOptions& record)
{
    const QString group = QStringLiteral("Record Under Test");
    record.writeSettings(group);
    QSettings settings;
    settings.beginGroup(group);
    QMap<QString, QVariant> keys;
    for (const QString& key : settings.allKeys())
        keys.insert(key, settings.value(key));
    settings.endGroup();
    settings.remove(group);
    return keys;
}

// The keys whose values differ between two records, for a readable failure.
inline QStringList differingKeys(const RyEOptions& a, const RyEOptions& b)
{
    const QMap<QString, QVariant> left = storedKeys(a);
    const QMap<QString, QVariant> right = storedKeys(b);
    QStringList differing;
    for (auto it = left.cbegin(); it != left.cend(); ++it)
        if (right.value(it.key()) != it.value())
            differing.append(it.key());
    for (auto it = right.cbegin(); it != right.cend(); ++it)
        if (!left.contains(it.key()))
            differing.append(it.key());
    return differing;
}
