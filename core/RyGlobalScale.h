#pragma once

#include <QString>

// A drawing scale such as 1:100: real-world length per drawing length, shown
// in a real-world unit. Unit codes: 1 mm, 2 cm, 3 pt, 4 inch, 5 none, 6 m,
// 7 km, 8 feet, 9 yd, 10 mi; other codes convert with 1 and have no text.
class RyGlobalScale
{
public:
    // The unit's value of one hundredth of a millimetre.
    double unitConversion() const;
    double combinedConversionFactor() const { return factor * unitConversion(); }
    QString unitString() const;
    // length in hundredths of a millimetre; decimals -1 means 2.
    QString scaled(double length, bool withUnit, int decimals) const;

    int unit = 5;
    // Real-world length per drawing length: 100 for 1:100. Set by the owner.
    double factor = 1.0;
};
