#pragma once

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QDebug>
#include <QMetaType>
#include <QPen>
#include <QString>

// A toolkit pen together with its width in points and the width as the user
// typed it ("1pt", "0.5mm"). The toolkit width is points / 72 * resolution;
// the resolution is 72 dots per inch unless an owner changes it, so the
// toolkit width is the width in points.
//
// Construction from a toolkit pen, colour or style and assignment from a
// toolkit pen go the other way: the points come from the toolkit width, which
// is left as it came.
class RyPen
{
public:
    // Solid black, 1 point, "1pt".
    RyPen();
    // Points exactly as the pen's width (not rounded).
    RyPen(const QPen& pen);
    // Points: the toolkit width rounded to quarter points.
    RyPen(const QColor& colour);
    RyPen(Qt::PenStyle style);
    RyPen(const RyPen& other) = default;
    // Copies pen, width text and points; the resolution stays.
    RyPen& operator=(const RyPen& other);
    // Resolution back to 72, points rounded to quarter points.
    RyPen& operator=(const QPen& pen);

    double widthF() const { return m_points; }
    void setWidthF(double points);
    void setWidth(int points) { setWidthF(points); }
    // A length with an optional unit, points by default. An unreadable text
    // gives 0.25 points; the text is kept as typed either way.
    void setWidthF(const QString& text);
    // The points as given, with `text` as the width text (a width typed in
    // a field, which the field read as `points`).
    void setWidthF(double points, const QString& text);
    void setWidth(const QString& text) { setWidthF(text); }
    QString widthString() const { return m_widthText; }
    void setStringFromWidth();
    void setPointSizeFromQPenSize();
    // Whether the width text gives the points (within 1e-8).
    bool dataValid() const;
    // Keeps the points where every reader of a stored pen keeps them, so
    // that a pen read from any generation of document survives being saved
    // and read again: a negative width gives 0 points, one above 25 points
    // gives 2.
    void limitStoredWidth();
    // A toolkit pen read from a record that stores no points (the older
    // layouts): taken as by assignment, then within the limits above (and
    // the default pen for a width that is not a number), so that every
    // reader of a pen gives what the present one would.
    void setFromStoredPen(const QPen& pen);

    double resolution() const { return m_resolution; }

    const QPen& qPen() const { return m_pen; }
    QColor color() const { return m_pen.color(); }
    void setColor(const QColor& colour) { m_pen.setColor(colour); }
    Qt::PenStyle style() const { return m_pen.style(); }
    void setStyle(Qt::PenStyle style) { m_pen.setStyle(style); }
    Qt::PenCapStyle capStyle() const { return m_pen.capStyle(); }
    void setCapStyle(Qt::PenCapStyle style) { m_pen.setCapStyle(style); }
    Qt::PenJoinStyle joinStyle() const { return m_pen.joinStyle(); }
    void setJoinStyle(Qt::PenJoinStyle style) { m_pen.setJoinStyle(style); }

    // Equal when the stream records are: brush (and so colour), toolkit
    // width, style, cap, join, miter limit, dash pattern and offset, the
    // cosmetic flag, the points and the width text.
    bool operator==(const RyPen& other) const;
    bool operator!=(const RyPen& other) const { return !(*this == other); }

    // The width in points of a width text (points by default), or 0.25 when
    // the text cannot be read.
    static double pointsFromText(const QString& text);

private:
    friend QDataStream& operator>>(QDataStream& stream, RyPen& pen);

    void _applyWidth();

    QPen m_pen;
    QString m_widthText;
    double m_points = 1;
    double m_resolution = 72; // dots per inch
};

// Stream form: the toolkit pen, the points (double), the width text; no tag
// or version. Reading keeps the points within 0..25 (negative gives 0, above
// 25 gives 2) and rebuilds a width text that does not give them.
QDataStream& operator<<(QDataStream& stream, const RyPen& pen);
QDataStream& operator>>(QDataStream& stream, RyPen& pen);
QDebug operator<<(QDebug debug, const RyPen& pen);

// alpha -1 keeps the colour's own alpha.
void SetRyPen(RyPen& pen, Qt::PenStyle style, double points, QColor colour, int alpha);
void SetRyPenAlpha(RyPen& pen, int alpha);
void SetQBrushAlpha(QBrush& brush, int alpha);

Q_DECLARE_METATYPE(RyPen)
