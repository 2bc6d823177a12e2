#pragma once

#include <QString>

// A length typed with a unit (2.5cm, 3mm, 12pt, 1in), kept in hundredths of a
// millimetre. Unit codes: 1 mm, 2 cm, 3 pt, 4 inch; any other code has no
// factor (lengths become 0) and no unit text.
//
// `unit` is the unit the length is entered and shown in; `defaultUnit` is the
// one assumed for a bare number. Owners set both directly; pens and dialogs
// use 3 so that a bare number counts as points.
class RyLinearMeasure
{
public:
    explicit RyLinearMeasure(int unitAndDefault = 1)
        : unit(unitAndDefault)
        , defaultUnit(unitAndDefault)
    {
    }

    // Reads a number with an optional unit (SplitUnit), as the program
    // writes lengths (a pen's width text, a stored size; the number of a
    // length typed into a field is read by the typed-number reader of the
    // dialogs, its unit by SplitUnit as here); the unit becomes the one
    // found, else the default unit. Returns false when the number cannot
    // be read: the length is then the undefined number times the unit's
    // factor (far beyond any real length) and isValid() stays false until
    // the next successful Set.
    bool Set(QString text);
    // Stores value given in the current unit.
    void Set(double value);
    bool isValid() const { return m_valid; }

    double GetHiMetric() const { return m_length; }
    // Set(text), then the unit goes back to the default unit.
    double GetHiMetric(const QString& text);
    double GetPointSize() const;
    double UnitToHiMetric(double value) const;
    // The length in the current unit; 0 for a unit without a factor.
    double Measurement() const;
    double HiMetricToUnit() const { return Measurement(); }
    QString Unit() const;

    // decimals -1 stands for the unit's own number of decimals.
    QString MeasurementString(bool withUnit, int decimals) const;
    QString MeasurementString(const QString& text, bool withUnit, int decimals);
    QString MeasurementStringFromHimetric(double length, bool withUnit, int decimals);
    QString GetStandardMeasurement() const;

    // Hundredths of a millimetre per unit; 0 for unknown codes.
    static double UnitFactor(int unit);
    // The unit a length text ends with, and in `number` the text before it:
    // the longest end of the closing run of letters and inch marks that
    // names a unit ("2pt", "pi/4in", "0.1 inch", "2.5CM"), blanks after it
    // left out. 0, with the whole text as the number, where no unit ends it.
    static int SplitUnit(const QString& text, QString& number);
    // The code of a unit written as `text` ("mm", "cm", "pt", "in", "inch",
    // an inch mark ' or "), in any case; 0 for any other text.
    static int UnitOfText(const QString& text);

    int unit;
    int defaultUnit;

private:
    double m_length = 0; // hundredths of a millimetre
    bool m_valid = true;
};
