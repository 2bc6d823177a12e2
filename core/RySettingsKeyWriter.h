#pragma once

#include "core/RySharedSettings.h"

#include <QString>

class QBrush;
class QColor;
class QFont;
class RyPen;

// Writes the keys of an option record to a group of the program's settings
// store, walking the same visitor as RySettingsKeyReader. Values are written
// as they are; their ranges apply when they are read back. Of a RyPen only
// the toolkit pen is written. The writer of the outermost record opens the
// store and hands it to those of the records it embeds; the values are on
// disk when it goes, those of the records it embeds with them: "Set As
// Default" relies on it.
class RySettingsKeyWriter
{
public:
    // `store`: the settings store of the record that embeds this one (not
    // owned); null: the program's, opened for this record and those it
    // embeds, and written to disk when this writer goes.
    explicit RySettingsKeyWriter(const QString& group, QSettings* store = nullptr);
    ~RySettingsKeyWriter();
    RySettingsKeyWriter(const RySettingsKeyWriter&) = delete;
    RySettingsKeyWriter& operator=(const RySettingsKeyWriter&) = delete;

    template <typename Record> void record(const QString& suffix, const Record& field)
    {
        field.writeSettings(m_group + suffix, &m_settings.store());
    }
    // The embedded record number n of a set, whose own writer appends "-n".
    template <typename Record> void record(const QString& suffix, const Record& field, int n)
    {
        field.writeSettings(m_group + suffix, n, &m_settings.store());
    }
    void text(const QString& key, const QString& field, const QString& missing);
    void flag(const QString& key, bool field, bool missing);
    void integer(const QString& key, qint32 field, int missing, int low, int high);
    void integer(const QString& key, quint8 field, int missing, int low, int high);
    void integer(const QString& key, qint8 field, int missing, int low, int high);
    void wholeNumber(const QString& key, double field, double missing, int low, int high);
    void real(const QString& key, double field, double missing, double low, double high);
    void font(const QString& key, const QFont& field, const QFont& missing);
    void colour(const QString& key, const QColor& field, const QColor& missing);
    void brush(const QString& key, const QBrush& field, const QBrush& missing);
    void pen(const QString& key, const RyPen& field, const RyPen& missing);

    static constexpr bool writes = true;

private:
    // The key in the store: `key` in the record's group.
    QString _path(const QString& key) const;

    QString m_group;
    RySharedSettings m_settings;
};
