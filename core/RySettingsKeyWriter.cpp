/*
 * Puts each field into the store under the record's group, as the counterpart of
 * RySettingsKeyReader. The missing values and ranges are taken but left unnamed, because one
 * visitor calls reader and writer with the same arguments. Embedded writers share the outermost
 * writer's store, and the values are synced once, when that outermost writer is destroyed.
 */
#include "core/RySettingsKeyWriter.h"

#include "core/RyPen.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QSettings>

RySettingsKeyWriter::RySettingsKeyWriter(const QString& group, QSettings* store)
    : m_group(group)
    , m_settings(store)
{
}

RySettingsKeyWriter::~RySettingsKeyWriter()
{
    // An embedded writer leaves the sync to the outermost one. The store is still open here, since
    // m_settings is destroyed only after this body has run.
    if (m_settings.outermost())
        m_settings.store().sync();
}

QString RySettingsKeyWriter::_path(const QString& key) const
{
    // Must build the same path as RySettingsKeyReader::_value, or saved values would not be found
    // again.
    return m_group + QLatin1Char('/') + key;
}

void RySettingsKeyWriter::text(const QString& key, const QString& field, const QString&)
{
    m_settings.store().setValue(_path(key), field);
}

void RySettingsKeyWriter::flag(const QString& key, bool field, bool)
{
    m_settings.store().setValue(_path(key), field);
}

void RySettingsKeyWriter::integer(const QString& key, qint32 field, int, int, int)
{
    m_settings.store().setValue(_path(key), field);
}

void RySettingsKeyWriter::integer(const QString& key, quint8 field, int, int, int)
{
    // Widened so that the store holds a plain number, which the reader takes back with toInt.
    m_settings.store().setValue(_path(key), int(field));
}

void RySettingsKeyWriter::integer(const QString& key, qint8 field, int, int, int)
{
    m_settings.store().setValue(_path(key), int(field));
}

void RySettingsKeyWriter::wholeNumber(const QString& key, double field, double, int, int)
{
    // The field is expected to hold a whole number, as the reader converts this key with toInt.
    m_settings.store().setValue(_path(key), field);
}

void RySettingsKeyWriter::real(const QString& key, double field, double, double, double)
{
    m_settings.store().setValue(_path(key), field);
}

void RySettingsKeyWriter::font(const QString& key, const QFont& field, const QFont&)
{
    m_settings.store().setValue(_path(key), field);
}

void RySettingsKeyWriter::colour(const QString& key, const QColor& field, const QColor&)
{
    m_settings.store().setValue(_path(key), field);
}

void RySettingsKeyWriter::brush(const QString& key, const QBrush& field, const QBrush&)
{
    m_settings.store().setValue(_path(key), field);
}

void RySettingsKeyWriter::pen(const QString& key, const RyPen& field, const RyPen&)
{
    m_settings.store().setValue(_path(key), field.qPen());
}
