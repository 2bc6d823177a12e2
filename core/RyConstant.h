#pragma once

#include "core/RyTypedText.h"

#include <QObject>
#include <QString>

class QDataStream;
class RyConstantSet;

// One constant of a graph page (a, b, c, d, m, k or v). Its value, its step
// (delta) and the saved value around which its range is built are texts, so
// exact forms such as 1/2 or pi/4 survive. The range is the saved value
// plus or minus the set's steps times the delta.
class RyConstant : public QObject
{
    Q_OBJECT
public:
    // `set` is the owning set (not owned here; may be null for a loose constant).
    explicit RyConstant(RyConstantSet* set);

    // Copies the delta text, the value text, the texts typed for them, the
    // substitute and active flags and the owning set; keeps this constant's
    // saved value text and name.
    virtual RyConstant& operator=(const RyConstant& other);

    // Value text and saved value text both become the number's text. A
    // changed value text makes the owning set signal constantChanged(), as
    // adjustValue does.
    void setValue(double x);
    // Only the value text changes.
    void adjustValue(double x);
    void adjustValue(const QString& text);
    void setDelta(double x);
    void setDeltaText(const QString& text) { m_deltaText = text; }
    void setSavedValueText(const QString& text) { m_savedValueText = text; }

    // The current value; UndefinedNumber when the value text is not a number.
    double value() const;
    // The saved value and the delta read from their texts (UndefinedNumber
    // when not a number).
    double savedValue() const;
    double delta() const;
    // The ends of the range, in doubles; 0 without an owning set.
    double low() const;
    double high() const;

    // The exact text of saved value + n x delta ('1' for saved '1/2', delta
    // '1/4' and n = 2); decimal when the texts have no common exact form.
    QString stepStr(int n) const;
    // stepStr of -steps and +steps; empty without an owning set.
    QString lowStr() const;
    QString highStr() const;

    const QString& valueText() const { return m_valueText; }
    const QString& deltaText() const { return m_deltaText; }
    const QString& savedValueText() const { return m_savedValueText; }

    // What the user typed into the value and step fields, beside the texts
    // stored for them (RyTypedText): the fields show it again while the
    // stored texts are still those. Kept for the open document only; a
    // document stores the value and step texts.
    const RyTypedText& typedValue() const { return m_typedValue; }
    const RyTypedText& typedDelta() const { return m_typedDelta; }
    void setTypedValue(const RyTypedText& typed) { m_typedValue = typed; }
    void setTypedDelta(const RyTypedText& typed) { m_typedDelta = typed; }
    // The texts the value and step fields show.
    const QString& valueFieldText() const { return m_typedValue.shownFor(m_valueText); }
    // The value as a text that an entry reads back as the value itself, to
    // the last bit, with "." as its decimal sign: the text typed into the
    // value's field while the field keeps it, where that is one term of
    // numbers alone ("sqrt(2)", "pi/4", "-2/3"), which every page reads
    // alike; else the value text where it is a number or a quotient the
    // program wrote ("1/3", "3pi/4", "0.5"); else the fewest digits that
    // give the value back ("1.4142135623730951").
    QString readBackText() const;
    const QString& deltaFieldText() const { return m_typedDelta.shownFor(m_deltaText); }

    // One-shot flag of the substitution of constant values into equations,
    // which reads it and sets it again.
    bool substitute() const { return m_substitute; }
    void setSubstitute(bool on) { m_substitute = on; }
    // Set by the page's search for the constants its functions use.
    bool active() const { return m_active; }
    void setActive(bool on) { m_active = on; }

    RyConstantSet* constantSet() const { return m_set; }
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    // The record "RyConstant2": delta, value and saved value texts, the
    // substitute and active flags, the name. False when the stream failed.
    bool saveTo(QDataStream& stream) const;
    // Readers of this record and of the records of the two older
    // generations. Each reads only under its loading generation
    // (LoadingVersion 5 or more, 4, 3) and returns whether it read; a damaged
    // record leaves the constant as it was and returns false.
    bool loadFromV5(QDataStream& stream);
    bool loadFromV4(QDataStream& stream);
    bool loadFromV3(QDataStream& stream);

private:
    // Sets the value text; when it differs, the owning set signals
    // constantChanged().
    void _changeValueText(const QString& text);
    // Every change of the value text goes through here, so that the owning
    // set's valuesVersion follows it.
    void _setValueText(const QString& text);

    QString m_valueText;
    QString m_deltaText;
    QString m_savedValueText;
    RyTypedText m_typedValue;
    RyTypedText m_typedDelta;
    bool m_substitute = true;
    bool m_active = false;
    RyConstantSet* m_set = nullptr;
    QString m_name;

    // value() is read at every evaluation of a function that uses the
    // constant: the number read from the value text is kept together with
    // the text it was read from, and read again only when the text changes.
    mutable QString m_parsedText;
    mutable double m_parsedValue = 0.0;
    mutable bool m_parsed = false;
};

// The record of the loading generation: the present one from generation 5
// on, the generation-4 record under 4, else the generation-3 record.
QDataStream& operator>>(QDataStream& stream, RyConstant& constant);
