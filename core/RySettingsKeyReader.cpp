/*
 * Fetches each key as a QVariant, converts it to the type of the caller's field and stores it
 * there. Every typed method goes through _value, which puts the group in front of the key, so the
 * shared store's own current group is left alone. Numbers pass through checkSetting after the
 * conversion, so a missing value given by the caller is held to the range as well.
 */
#include "core/RySettingsKeyReader.h"

#include "core/RyPen.h"
#include "core/SettingsClamp.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QSettings>

RySettingsKeyReader::RySettingsKeyReader(const QString& group, QSettings* store)
    : m_group(group)
    , m_settings(store)
{
}

QVariant RySettingsKeyReader::_value(const QString& key, const QVariant& missing) const
{
    return m_settings.store().value(m_group + QLatin1Char('/') + key, missing);
}

void RySettingsKeyReader::text(const QString& key, QString& field, const QString& missing)
{
    field = _value(key, missing).toString();
}

void RySettingsKeyReader::flag(const QString& key, bool& field, bool missing)
{
    field = _value(key, missing).toBool();
}

void RySettingsKeyReader::integer(const QString& key, qint32& field, int missing, int low, int high)
{
    field = checkSetting(_value(key, missing).toInt(), low, high);
}

void RySettingsKeyReader::integer(const QString& key, quint8& field, int missing, int low, int high)
{
    // The qint32 overload cannot bind to a byte, so the number passes through a local. The second
    // check guards the cast: if the caller's range let 300 through, quint8 would wrap it to 44.
    qint32 value = field;
    integer(key, value, missing, low, high);
    field = quint8(checkSetting(value, 0, 255));
}

void RySettingsKeyReader::integer(const QString& key, qint8& field, int missing, int low, int high)
{
    qint32 value = field;
    integer(key, value, missing, low, high);
    // As for quint8: without this check a value of 200 would turn into -56 in the cast.
    field = qint8(checkSetting(value, -128, 127));
}

void RySettingsKeyReader::wholeNumber(const QString& key, double& field, double missing, int low, int high)
{
    // The missing value goes through toInt too, so a fraction in it does not survive.
    field = checkSetting(_value(key, missing).toInt(), low, high);
}

void RySettingsKeyReader::real(const QString& key, double& field, double missing, double low, double high)
{
    field = checkSetting(_value(key, missing).toDouble(), low, high);
}

void RySettingsKeyReader::font(const QString& key, QFont& field, const QFont& missing)
{
    field = _value(key, missing).value<QFont>();
}

void RySettingsKeyReader::colour(const QString& key, QColor& field, const QColor& missing)
{
    field = _value(key, missing).value<QColor>();
}

void RySettingsKeyReader::brush(const QString& key, QBrush& field, const QBrush& missing)
{
    field = _value(key, missing).value<QBrush>();
}

void RySettingsKeyReader::pen(const QString& key, RyPen& field, const RyPen& missing)
{
    // Handing over the toolkit pen as the missing value means both cases arrive as a QPen, and the
    // assignment turns that into a RyPen.
    field = _value(key, missing.qPen()).value<QPen>();
}
