#pragma once

#include <QString>

// A drawing scale such as 1:100: real-world length per drawing length, shown
// in a real-world unit. Unit codes: 1 mm, 2 cm, 3 pt, 4 inch, 5 none, 6 m,
// 7 km, 8 feet, 9 yd, 10 mi; other codes convert with 1 and have no text.
class RyGlobalScale
{
public:
    // Takes "a:b" or "a/b" with both numbers non-zero (factor b / a); any
    // other text changes nothing. Returns whether the text was taken.
    bool setScale(const QString& text);
    QString scale() const { return m_text; }
    double factor() const { return m_factor; }

    // The unit's value of one hundredth of a millimetre.
    double unitConversion() const;
    double combinedConversionFactor() const { return m_factor * unitConversion(); }
    QString unitString() const;
    // length in hundredths of a millimetre; decimals -1 means 2.
    QString scaled(double length, bool withUnit, int decimals) const;

    int unit = 5;

private:
    QString m_text;
    double m_factor = 1.0;
};
