#pragma once

#include <QDebug>
#include <QString>

// A text as the user typed it into a field, beside the stored text it gave.
// A constant's value typed "sqrt(2)" is stored as "1.4142135623730951",
// which the program's number readers and exact fractions take; the field
// shows "sqrt(2)" again whenever it is loaded while the stored text is still
// the one the typing gave (after a page change, an undo, a redo), and the
// stored text once anything else (a slider, an animation) has changed it.
class RyTypedText
{
public:
    RyTypedText() = default;
    RyTypedText(const QString& typed, const QString& stored)
        : m_typed(typed)
        , m_stored(stored)
    {
    }

    // The text a field shows for `stored`: the text typed for it, else
    // `stored` itself.
    const QString& shownFor(const QString& stored) const
    {
        return !m_typed.isEmpty() && stored == m_stored ? m_typed : stored;
    }

    const QString& typed() const { return m_typed; }
    const QString& stored() const { return m_stored; }

    bool operator==(const RyTypedText& other) const
    {
        return m_typed == other.m_typed && m_stored == other.m_stored;
    }
    bool operator!=(const RyTypedText& other) const { return !(*this == other); }

private:
    QString m_typed;
    QString m_stored;
};

inline QDebug operator<<(QDebug debug, const RyTypedText& text)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "RyTypedText(" << text.typed() << " for " << text.stored() << ")";
    return debug;
}
