#pragma once

#include "core/RySharedSettings.h"

#include <QString>

class QBrush;
class QColor;
class QFont;
class RyPen;

// Reads the keys of an option record from a group of the program's settings
// store, open while the reader lives: the store the reader of the record
// embedding this one hands it, or one it opens itself. A record lists its keys once, in a
// visitor that a RySettingsKeyWriter walks as well. Each key has its own
// value for when it is missing (often the field's current value); numbers are
// kept in their ranges with checkSetting. A value the toolkit cannot convert
// gives its empty result (false, 0, an empty text, the default font, pen or
// colour), which is then kept in range.
class RySettingsKeyReader
{
public:
    // `store`: the settings store of the record that embeds this one (not
    // owned); null: the program's, opened for this record and those it
    // embeds.
    explicit RySettingsKeyReader(const QString& group, QSettings* store = nullptr);
    RySettingsKeyReader(const RySettingsKeyReader&) = delete;
    RySettingsKeyReader& operator=(const RySettingsKeyReader&) = delete;

    // An embedded record, from the group of this one followed by `suffix`.
    template <typename Record> void record(const QString& suffix, Record& field)
    {
        field.readSettings(m_group + suffix, &m_settings.store());
    }
    // The embedded record number n of a set, whose own reader appends "-n".
    template <typename Record> void record(const QString& suffix, Record& field, int n)
    {
        field.readSettings(m_group + suffix, n, &m_settings.store());
    }
    void text(const QString& key, QString& field, const QString& missing);
    void flag(const QString& key, bool& field, bool missing);
    void integer(const QString& key, qint32& field, int missing, int low, int high);
    void integer(const QString& key, quint8& field, int missing, int low, int high);
    void integer(const QString& key, qint8& field, int missing, int low, int high);
    // A number kept as a double but read with the toolkit's integer
    // conversion: a stored text such as "2.5" is no whole number and gives 0.
    void wholeNumber(const QString& key, double& field, double missing, int low, int high);
    void real(const QString& key, double& field, double missing, double low, double high);
    void font(const QString& key, QFont& field, const QFont& missing);
    void colour(const QString& key, QColor& field, const QColor& missing);
    void brush(const QString& key, QBrush& field, const QBrush& missing);
    // Only the toolkit pen is stored: the points come back from its width,
    // rounded to quarter points, and the width text is rebuilt.
    void pen(const QString& key, RyPen& field, const RyPen& missing);

    // Keys that are written but never read back are skipped.
    static constexpr bool writes = false;

private:
    // The value of `key` in the record's group, `missing` when it is absent.
    QVariant _value(const QString& key, const QVariant& missing) const;

    QString m_group;
    RySharedSettings m_settings;
};
