#pragma once

#include <QDebug>
#include <QString>

class RyConstantSet;

// The set of x that a number-line text describes: an interval "[a, b)", a
// bound "x > 2", a chain "-1 <= x < 3", a single point "x = 2" or everything
// but one point "x ≠ 2". The domain reader's twin for number lines: it keeps
// no texts of its bounds, never reorders them and knows no braces.
class RyNumberLine1
{
public:
    // Reads the text (typed in the system locale) into the record: first the
    // whole line with no marks at the ends (bounds -100000 and 100000, end
    // kinds 1), then any restriction. Bounds are evaluated in radians with
    // `constantSet`. `valid` is false when the text names x with a relation
    // that cannot be read, or is not read whole ("x < 2**3"); what was read
    // before stays.
    void Set(QString newText);

    bool operator==(const RyNumberLine1& other) const;
    bool operator!=(const RyNumberLine1& other) const { return !(*this == other); }

    QString text;
    bool valid = true;
    double low = -100000;
    double high = 100000;
    // End kinds: 0 no mark, 1 the line goes on, 6 closed, 7 open.
    qint32 lowEnd = 1;
    qint32 highEnd = 1;
    // The text names exactly one of x and y.
    bool oneVariable = false;
    // The set is everything but the point low (= high): "x ≠ w".
    bool complement = false;
    RyConstantSet* constantSet = nullptr; // not owned
};

QDebug operator<<(QDebug debug, const RyNumberLine1& line);
