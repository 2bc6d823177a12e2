#pragma once

#include "core/RyTypedText.h"

#include <QObject>
#include <QString>

// One variable of a graph page (x, y, z, r, t, th or ph): the value that the
// variable controls show and move, the range they move it in, and how the
// functions driven by it are shown.
class RyVariable : public QObject
{
    Q_OBJECT
public:
    RyVariable();

    // The value text read as a number; UndefinedNumber when it is not one.
    double value() const;
    const QString& valueText() const { return m_valueText; }
    void set(double x);
    void set(const QString& text);
    // What the user typed into the value field, beside the value text
    // stored for it (RyTypedText); the field shows it again while the value
    // text is still that one.
    const RyTypedText& typedValue() const { return m_typedValue; }
    void setTypedValue(const RyTypedText& typed) { m_typedValue = typed; }
    const QString& valueFieldText() const { return m_typedValue.shownFor(m_valueText); }
    // The value at a slider position: position x increment + minimum.
    void setFromSliderPos(int position);

    // Stores the increment and rounds both limits down to multiples of it.
    // An increment that is not above 0 is ignored (it gives no grid).
    void setMinMaxInc(double low, double high, double increment);
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double increment() const { return m_increment; }

    // One animation step: up by the increment; past the maximum either back
    // down (reverse) or to the minimum; with reverse, down to the minimum
    // and up again.
    void autoIncrement(bool reverse);
    bool descending() const { return m_descending; }

    // 0 the whole curve, 1 the curve and a dot at the value, 2 the curve up
    // to the dot, 3 only the dot, 4 the curve from the dot on.
    int dotMode() const { return m_dotMode; }
    void setDotMode(int mode) { m_dotMode = mode; }

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

private:
    QString m_valueText;
    RyTypedText m_typedValue;
    int m_dotMode = 0;
    double m_minimum = -10;
    double m_maximum = 10;
    double m_increment = 0.25;
    QString m_name;
    bool m_descending = false;
};
