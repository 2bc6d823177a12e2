#pragma once

#include "canvas/RyGraphOverlay.h"
#include "core/AngleSystem.h"
#include "core/NumberText.h"
#include "core/RyPoint.h"
#include "function/RyExec.h"
#include "function/RyFunctionComponents.h"
#include "overlays/RyOptionGraphRuler.h"

#include <QDataStream>
#include <QLineF>
#include <QPoint>
#include <QString>
#include <QVector>

class RyFunction5;

// A measuring line on a graph page between a start and a finish point, with
// an arrowhead at each end and, when the look asks for it, the distance in
// graph units written along the line.
//
// Each end is free or attached. A free end sits where its two texts say
// (typed, or placed by the pointer). An attached end belongs to a function
// of the page (the start to the function index, the finish to
// finishFunction) and is snapped at every regeneration: onto that function's
// nearest point of interest of the end's kind, or, for the kinds "on the
// function" (24) and "on the parametric function" (25), onto the function at
// the end's curve parameter. The texts are never rewritten from the snapped
// points.
//
// A ruler is drawn only after a regeneration; it never sets its bounding
// rectangle, never moves with the arrow keys and never reports a constant.
class RyGraphRuler : public RyGraphOverlay
{
public:
    // Both ends free with empty texts, kinds 0, ids -1, parameters 0, the
    // points undefined, no dragged end, the factory look.
    RyGraphRuler();
    // The same default ruler; the look passed is not read (its callers
    // assign a ruler at once).
    explicit RyGraphRuler(RyOptionGraphRuler& unused);
    // Writes "~RyGraphRuler(void)" to the ry.debug category.
    ~RyGraphRuler() override;
    // Copies both function indices, the four texts, ids, kinds, parameters,
    // the look, the bounding rectangle and the valid flag; not the selected
    // flag, the points, the function records nor the dragged end.
    RyGraphRuler& operator=(const RyGraphRuler& other);

    // The distance between the ends in graph units, as exact(distance,
    // places, exact): "0" up to 0.001, an exact form when
    // `exact` finds one, else up to `places` places. `exact` counts only
    // when both ends are attached.
    QString length(bool exact, int places = 3) const;
    // length(false).
    QString PointString() const;
    // "(" + x text + list separator + y text + ")", no blanks added.
    QString startString() const;
    QString finishString() const;
    // The reverse: the text split at the list separator of the system
    // locale, the first part the x text (without a leading "("), the second
    // the y text (without a trailing ")"); blanks stay. A text that is not
    // two coordinates that read as numbers (ReadTypedNumber) on a page in
    // `angles` changes nothing and gives false.
    bool setStartString(const QString& text, RyAngleSystem angles);
    bool setFinishString(const QString& text, RyAngleSystem angles);
    // Whether setStartString would take the text.
    static bool IsReadablePointText(const QString& text, RyAngleSystem angles);
    // Chooses the end a drag moves from the press pixel: the finish when it
    // lies less than 10 pixels from the finish's screen point, else the start
    // when less than 10 from the start's, else none.
    void moveStart(QPoint pixel);

    // The line between the ends, an arrowhead at each and, with showLength,
    // the length along it; `provisional` draws the line alone, grey and
    // dotted. With a plane only the part of the line on its plot is drawn,
    // and an end off the plot has no arrowhead.
    void Draw(QPainter* painter, RyPlane5* plane, RyConstantSet* constants, double zoom, bool provisional,
        bool hidden) override;
    // Reads the ends from their texts, snaps the attached ones onto their
    // functions, maps both to the page's pixels and validates the ruler.
    void RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants) override;
    // Whether the pointer's page pixel lies less than 5 pixels from the line
    // between the screen ends, and not beyond them; with a plane, from the
    // part of it drawn on the plot. Never for a ruler whose ends coincide on
    // screen.
    bool AmIClose(RyAllFormatPoint& pointer, RyPlane5* plane) override;
    // Selected when the rectangle (edges included) holds both screen ends,
    // truncated to whole pixels; deselected otherwise.
    bool SelectRect(QRect rect) override;
    // Writes the target's graph position, with the look's decimal places,
    // into the texts of the dragged end; nothing without one. An attached
    // end stays attached and is snapped again from its new texts.
    void MoveTo(RyAllFormatPoint from, RyAllFormatPoint to, double zoom) override;
    // Does nothing.
    void MoveBy(double dx, double dy, double dz) override;
    // Whether a coordinate text of either end follows the constant `name`
    // (TypedNumberNamesConstant); the empty name asks for any of a, b, c, d
    // and m.
    bool ContainsConstant(QString name) const override;
    // True when the start x text is not empty and differs from the finish
    // x text.
    bool HasFunction() const override;

    // Unchanged, does nothing, the base rectangle, and whether it holds the
    // point: kept for the overlay interface, unused by the page.
    RyPoint ProjectPoint(RyPoint point) const { return point; }
    void SetColor(QColor) { }
    QRect GetBoundingRect() const { return boundingRect; }
    bool PointInTable(RyPoint point) const;

    RyOptionGraphRuler options;
    // Coordinates of the ends as typed or placed; empty in a new ruler. Read
    // with the page's constants at every regeneration: an empty or
    // unreadable text gives the undefined number.
    QString startXText;
    QString startYText;
    // Point-of-interest kind an attached start is snapped to (24 and 25: on
    // the function at startParameter).
    qint32 startKind = 0;
    // The point of interest the start was placed on; stored, not used.
    qint32 startId = -1;
    double startParameter = 0;
    // Index of the function the finish is attached to; -1 when free.
    qint32 finishFunction = -1;
    QString finishXText;
    QString finishYText;
    qint32 finishId = -1;
    double finishParameter = 0;
    qint32 finishKind = 0;
    // The page's functions each attached end was last snapped on: compared,
    // never followed (the page may have replaced its functions since). Not
    // copied or stored.
    const RyFunction5* startFunctionRecord = nullptr;
    const RyFunction5* finishFunctionRecord = nullptr;
    // Graph coordinates of the ends after the last regeneration.
    RyPoint startPoint { UndefinedNumber, UndefinedNumber };
    RyPoint finishPoint { UndefinedNumber, UndefinedNumber };
    // Page pixel coordinates of the ends after the last regeneration
    // (RyPlane5::SBeyond: off the plot, where they are).
    RyPoint startScreenPoint { UndefinedNumber, UndefinedNumber };
    RyPoint finishScreenPoint { UndefinedNumber, UndefinedNumber };
    // The end a drag moves: -1 none, 0 start, 1 finish. Not copied or stored.
    qint32 draggedEnd = -1;

private:
    // The line drawn: with a plane, the part between the ends on its plot
    // (false when none is); without one, the line between the screen ends.
    bool _drawnLine(const RyPlane5* plane, QLineF& line) const;

    // What snapping an end onto the function at a curve parameter read the
    // last time, and where it put the end: the same inputs give the same
    // point without evaluating the function again.
    struct CurveSnap {
        bool known = false;
        RyPoint from;
        qint32 kind = 0;
        double parameter = 0;
        RyFunctionComponents components;
        bool functionValid = false;
        int firstListArray = -1;
        QVector<QVector<RyExec>> arrays;
        double domainLow = 0;
        double domainHigh = 0;
        bool hasConstants = false;
        double constants[7] = {};
        int angleSystem = -1;
        RyPoint result;
    };

    // The end read from its texts and, when its function index names one of
    // the page's functions, snapped onto it.
    RyPoint _placeEnd(RyGraphWidget* page, qint32 function, const QString& xText, const QString& yText,
        qint32 kind, double parameter, const RyFunction5*& record, CurveSnap& snap);
    // What `snap` must match for `function` at `from` to give its result.
    static CurveSnap _curveSnapInputs(
        const RyFunction5& function, RyPoint from, qint32 kind, double parameter);
    static bool _sameInputs(const CurveSnap& a, const CurveSnap& b);

    CurveSnap m_startSnap;
    CurveSnap m_finishSnap;
};

// The data-stream record "RyGraphRuler", version 1: the two function indices,
// the start and finish x texts, the start and finish y texts, the ids, the
// kinds, the parameters, the look's record and the closing text (read, not
// checked). Another tag reads nothing more and version 0 nothing after its
// byte; a short or damaged record leaves the ruler as it was and the stream
// failed. Points, flags and the dragged end are not stored.
QDataStream& operator<<(QDataStream& stream, const RyGraphRuler& ruler);
QDataStream& operator>>(QDataStream& stream, RyGraphRuler& ruler);
