#pragma once

#include "canvas/RyGraphOverlay.h"
#include "core/NumberText.h"
#include "core/RefinedSum.h"
#include "core/RyConstantSet.h"
#include "core/RyPoint.h"
#include "overlays/CurveMeasures.h"
#include "overlays/RyOptionGraphArcLength.h"

#include <QDataStream>
#include <QDebug>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QVector>

#include <array>
#include <vector>

class RyFunction5;

// The length of a stretch of the curve of a function of the page (its
// function index) between a start and a stop of the curve's own variable (x
// of y = f(x), y of x = f(y)), both kept as typed texts and evaluated at
// every regeneration, so that they follow the page's constants. The user
// sees it as a "curve length".
//
// A regeneration samples the curve in 100 equal steps of its variable from
// the smaller end to the larger, measures the length through them and keeps
// them, at their points of the plane, as the screen polyline that is drawn
// with the arc length's pen and an arrowhead at each end. Arc lengths do not move with the arrow keys; a drag
// rewrites the text of the end picked with moveStart().
class RyArcLength : public RyGraphOverlay
{
public:
    // Function -1, not valid, the factory look, empty texts, no polyline.
    RyArcLength() = default;
    // The same arc length: the look passed is not read (the caller assigns
    // an existing arc length to the new one at once).
    explicit RyArcLength(const RyOptionGraphArcLength& options);
    // Writes "~RyArcLength(void)" to the debug category.
    ~RyArcLength() override;
    // Copies the function, the texts, the ends, the reserved fields, the
    // look, the bounding rectangle and the valid flag; not the selected flag,
    // the polyline, the length, the dragged end nor the middle: a copy draws
    // its section after its next regeneration.
    RyArcLength& operator=(const RyArcLength& other);

    // Nothing while not valid or hidden. The section in the look's pen,
    // widened to max(1.5 x width, 4) points while selected, and an arrowhead
    // in the unwidened pen, pointing outward along the section, at each end
    // that lies on the curve. With a plane, only the parts of the section on
    // its plot are drawn, as the curves are, and an end off the plot has no
    // arrowhead; without one, the polyline.
    void Draw(QPainter* painter, RyPlane5* plane, RyConstantSet* constants, double zoom, bool provisional,
        bool hidden) override;
    // Measures the section again from the texts, the page's function and its
    // plane; a function index outside the page's functions keeps the last
    // measurement. Valid afterwards either way. Only curves y = f(x) and
    // x = f(y) are measured, as the tool takes only those.
    void RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants) override;
    // Whether a drawn point of the section lies less than 10 pixels from the
    // pointer's page pixel, within the plane's plot area where the section
    // is drawn.
    bool AmIClose(RyAllFormatPoint& pointer, RyPlane5* plane) override;
    // Selected when the rectangle (edges included) holds both ends of the
    // drawn section, truncated to whole pixels; deselected otherwise.
    bool SelectRect(QRect rect) override;
    // Writes the target's x (6 places; its y on a curve x = f(y)) into the
    // text of the dragged end; nothing when no end is picked.
    void MoveTo(RyAllFormatPoint from, RyAllFormatPoint to, double zoom) override;
    // Does nothing.
    void MoveBy(double dx, double dy, double dz) override;
    // Whether the start or stop text follows the constant `name`
    // (TypedNumberNamesConstant); the empty name asks for any of a, b, c, d
    // and m.
    bool ContainsConstant(QString name) const override;

    // Picks the end a drag from the page pixel moves: the text that holds
    // the drawn end less than 10 pixels away (the right end when both are),
    // none otherwise. An end off the plot is not drawn and not picked.
    void moveStart(QPoint pixel);

    // Reads the record below into the arc length; false when it is another
    // class's record or the stream failed.
    bool readRecord(QDataStream& stream);

    // Which text a drag rewrites.
    enum DraggedEnd : qint32 { NoEnd = -1, StartEnd = 0, StopEnd = 1 };

    RyOptionGraphArcLength options;
    // The curve's variable at the two ends as typed or placed ("pi/4",
    // "2b"); the start may lie beyond the stop.
    QString startText;
    QString stopText;
    // The curve's points at the start and at the stop from the last
    // measurement, graph units ((x, f(x)) of y = f(x), (f(y), y) of
    // x = f(y)); undefined until then.
    RyPoint startPoint { UndefinedNumber, UndefinedNumber };
    RyPoint stopPoint { UndefinedNumber, UndefinedNumber };
    // The curve's variable at the start and at the stop (the x or the y of
    // those points), as tips and annotations show them.
    double startValue() const { return m_inY ? startPoint.y : startPoint.x; }
    double stopValue() const { return m_inY ? stopPoint.y : stopPoint.x; }
    // Stored in documents and copied; nothing reads them.
    qint32 reservedInteger = 0;
    double reservedReal = 0.0;
    // Page pixels of the samples (S of each), from the smaller end of the
    // variable to the larger: that end, up to 100 interior samples, the
    // other end. A
    // sample where the curve has no value is a point without coordinates
    // (not a number), where the drawn section breaks. Empty when an end is
    // no number or the function is of a kind the tool does not measure.
    QVector<QPointF> polyline;
    // Length of the section in graph units: the chords of the samples,
    // refined by shorter chords between them until it is right to the
    // places it shows. UndefinedNumber where the section has no length: an
    // end or a sample without a value, a pole between samples, a function
    // of a kind the tool does not measure.
    double arcLength = 0;
    qint32 draggedEnd = NoEnd;
    // The curve point at the mean of the two ends' variable, and its page
    // pixel truncated toward zero.
    RyPoint middlePoint;
    QPoint middlePixel;

private:
    // Whether the start is the lower end of the section's variable: the
    // polyline starts at the start point.
    bool _startIsLow() const;
    // The drawn parts of the section: m_drawn after a regeneration on a page,
    // otherwise the polyline's runs of points with coordinates.
    QVector<QPolygonF> _drawnPieces() const;
    // Whether the left (0) or right (1) end of the section has an arrowhead
    // and can be dragged: with m_drawn, m_endDrawn; otherwise when it and
    // its neighbour in the polyline have coordinates.
    bool _endDrawn(int end) const;
    // The length of the section through the samples in m_refinement, whose
    // chords add up to `chords`; UndefinedNumber where it cannot be made
    // right to the places it shows.
    double _refinedLength(const RyFunction5& function, int angleSystem, double chords);

    // Whether |f| has no bound near the section's samples in m_refinement.
    bool _reachesPole(const RyFunction5& function);

    // The section's samples and the room of its refinement, kept for reuse;
    // their x and |y| for the search for poles.
    RefinedSum m_refinement;
    std::vector<double> m_sampleX;
    std::vector<double> m_sampleSize;
    // What the last refined length was made from, and that length: the
    // same samples of the same compile, angle unit and constants give the
    // same length without sampling between them again.
    struct MeasuredLength {
        quint64 compile = 0;
        int angleSystem = -1;
        std::array<double, RyConstantSet::ConstantCount> constants {};
        std::vector<RefinedSample> samples;
        double length = 0;
    };
    MeasuredLength m_measured;
    MeasuredLength m_measuring;
    // The section as its page's plane draws it, from the last regeneration
    // on a page: the parts on the plot in page pixels (PlotPolyline of the
    // samples) and whether each end (left, right) lies on the curve and on
    // the plot, where its arrowhead points along its own piece.
    bool m_laidOut = false;
    QVector<QPolygonF> m_drawn;
    std::array<bool, 2> m_endDrawn {};
    // The samples in graph units, the point undefined where the curve has
    // none.
    QVector<RyPoint> m_samples;
    // The function is a curve x = f(y), as the last measurement found: the
    // ends are heights.
    bool m_inY = false;
    // The curve the section is measured along: the function, or a relation
    // as the curve the algebra program solves it for.
    RyMeasuredCurve m_curve;
};

// The record "RyArcLength", version 1: function index, start text, start
// point, stop point, stop text, the reserved integer and real, the look's
// own record, the closing text. Reading: another tag reads nothing more,
// version 0 nothing after its byte, any other version the fields of 1; the
// closing text is read and not checked. A short record leaves the arc length
// as it was and the stream failed. The measurement is not stored.
QDataStream& operator<<(QDataStream& stream, const RyArcLength& arc);
QDataStream& operator>>(QDataStream& stream, RyArcLength& arc);
QDebug operator<<(QDebug debug, const RyArcLength& arc);
