#pragma once

// Texts typed into fields key by key, as a teacher types them: a letter
// outside ASCII (π, √, a unicode minus) as the one key event a keyboard
// layout or an input method sends for it, a line break as Return.

#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <QtTest>

inline void typeKeys(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(widget, Qt::Key_Return);
        else if (c.unicode() < 0x80)
            QTest::keyClicks(widget, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces the field's text by `text`, typed key by key.
inline void retypeKeys(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeKeys(edit, text);
}
