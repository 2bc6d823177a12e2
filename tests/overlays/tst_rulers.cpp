/*
 * Rulers are taken through their whole life here: built from typed texts, attached to functions,
 * regenerated, measured, drawn, dragged, streamed and copied. An end begins as text or as an
 * attachment; painting the page turns it into a graph point and a screen point and sets the valid
 * flag. Length, drawing and hit tests then work from those points. Tests on a page therefore add
 * rulers, paint, and check afterwards, while the pixel tests write the points by hand and need no
 * page. The record tests compare bytes and feed damaged streams to the readers.
 */
#include "OverlayOptionSamples.h"
#include "RyTestSupport.h"
#include "canvas/GraphPageSupport.h"
#include "core/RecordingPaintDevice.h"
#include "tests/overlays/DocumentStreams.h"

#include "canvas/RyGraphWidget.h"
#include "core/AngleSystem.h"
#include "core/NumberText.h"
#include "core/Painting.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyLocaleInfo.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyGraphRulerList.h"

#include <QBuffer>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>

RY_ALSO_DECIMAL_COMMA

namespace
{

using DocumentStreams::bytesOf;
using DocumentStreams::readFrom;
using Read = DocumentStreams::Reading;

// A free ruler from (sx, sy) to (fx, fy), as typed.
RyGraphRuler* freeRuler(const QString& sx, const QString& sy, const QString& fx, const QString& fy)
{
    // The caller owns the new ruler. The tests either hand it to a page or a list, which keeps it
    // from then on, or hold it in a unique_ptr.
    auto* ruler = new RyGraphRuler;
    // Just the texts are set. The points stay undefined and valid stays false until a page
    // regenerates the ruler.
    ruler->startXText = sx;
    ruler->startYText = sy;
    ruler->finishXText = fx;
    ruler->finishYText = fy;
    return ruler;
}

// Attaches the start (end 0) or the finish (end 1) to a function.
void attach(RyGraphRuler& ruler, int end, int function, int kind, double parameter = 0)
{
    if (end == 0) {
        // The start's function is held in functionIndex, the finish's in finishFunction. The texts
        // of the end are left alone, so a test can give texts that disagree with the function and
        // see which of them wins.
        ruler.functionIndex = function;
        ruler.startKind = kind;
        ruler.startParameter = parameter;
    } else {
        ruler.finishFunction = function;
        ruler.finishKind = kind;
        ruler.finishParameter = parameter;
    }
}

bool samePoint(const RyPoint& a, const RyPoint& b)
{
    // Exact, with no tolerance. editsRepaintLikeAFreshPage compares two pages that run the same
    // computation on the same input, so a difference in the last digit already means that an old
    // value was kept.
    return a.x == b.x && a.y == b.y;
}

bool near(const RyPoint& a, const RyPoint& b, double tolerance = 1e-6)
{
    // The tolerance holds for x and y separately, not for the distance. With 1e-4 the point
    // (1.00005, 1) passes for (1, 1); with the default 1e-6 it does not.
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

QByteArray pointText(const RyPoint& p)
{
    // Serves as the message of QVERIFY2. Twelve significant digits show a deviation well below the
    // tolerances used here.
    return QByteArray::number(p.x, 'g', 12) + ", " + QByteArray::number(p.y, 'g', 12);
}

void setConstant(RyGraphWidget& page, int index, double value)
{
    // The new value reaches the rulers at the next painting, so callers paint the page after this.
    // In the pages used here index 0 is the constant a.
    page.constants()->constant(index)->setValue(value);
}

// A paint engine that records, with each text, the painter's transform:
// where the text's anchor lies and how far it is turned.
class TextTransformEngine : public RecordingPaintEngine
{
public:
    struct Text {
        QString text;
        QTransform transform;
        QPointF itemPosition; // in the turned system, the baseline start
    };
    void updateState(const QPaintEngineState& state) override
    {
        // The base class keeps its own record of pens and brushes, so it must see the state as
        // well.
        RecordingPaintEngine::updateState(state);
        // The transform is taken over when the state marks it as changed. Between such updates the
        // last one stays in force, and before the first it is the identity.
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // The base class adds the text to its shapes too, so a text appears both in shapes and in
        // textItems.
        RecordingPaintEngine::drawTextItem(p, item);
        // The transform is stored by value with the text, since the next state update overwrites
        // m_transform.
        textItems.append({ item.text(), m_transform, p });
    }
    QList<Text> textItems;

private:
    QTransform m_transform;
};

class TextTransformDevice : public RecordingPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &textEngine; }
    // QPaintDevice declares paintEngine() const but wants a pointer through which the engine can
    // be changed, hence mutable.
    mutable TextTransformEngine textEngine;
};

// A ruler whose ends already lie at these screen points, drawn into a
// recording device.
struct DrawnRuler {
    std::unique_ptr<TextTransformDevice> device = std::make_unique<TextTransformDevice>();
    RyGraphRuler ruler;

    DrawnRuler(RyPoint start, RyPoint finish, RyPoint startGraph, RyPoint finishGraph)
    {
        // Screen points and graph points are independent here: the former place the line, the
        // latter give the length text. From (1, 2) to (7, 10) the text is 10, however many pixels
        // the line spans.
        ruler.startScreenPoint = start;
        ruler.finishScreenPoint = finish;
        ruler.startPoint = startGraph;
        ruler.finishPoint = finishGraph;
        // Stands in for the regeneration that a page would do. Without it Draw leaves the device
        // empty, as notDrawnBeforeRegeneration shows.
        ruler.valid = true;
    }
    void draw(bool provisional = false)
    {
        // Each call adds to what the device has recorded already, so a test that wants a count for
        // one drawing uses a new DrawnRuler. The painter ends with this function, which lets
        // textHeight open its own on the same device.
        QPainter painter(device.get());
        // Neither a plane nor constants are passed, so the drawing has to come from the points and
        // options stored in the ruler.
        ruler.Draw(&painter, nullptr, nullptr, 1.0, provisional, false);
    }
    double textHeight(const QString& text) const
    {
        // A painter adapts the font to its device, and metrics depend on the device's resolution.
        // Measuring the font without the device could give another height than the one used in
        // drawing.
        QPainter painter(device.get());
        painter.setFont(ruler.options.font);
        return QFontMetricsF(painter.font(), painter.device()).size(0, text).height();
    }
};

// A ruler with every stored field away from its default.
RyGraphRuler* changedRulerRecord()
{
    // Start and finish differ in every pair of fields, so that a reader or writer that swaps them
    // is caught. recordLayout spells these values out again by hand: a change here needs the same
    // change there. The blanks around the 3 must survive the stream.
    RyGraphRuler* ruler = freeRuler("1.5", "-2", "pi/4", " 3 ");
    ruler->functionIndex = 2;
    ruler->finishFunction = 4;
    ruler->startId = 11;
    ruler->finishId = 12;
    ruler->startKind = 7;
    ruler->finishKind = 24;
    ruler->startParameter = -0.25;
    ruler->finishParameter = 3.5;
    ruler->options = changedRuler();
    ruler->options.textColor = QColor(10, 200, 30);
    return ruler;
}

void compareStoredFields(const RyGraphRuler& read, const RyGraphRuler& written)
{
    // A failing QCOMPARE returns from this helper, not from the test that called it. The failure
    // is still recorded, but the caller runs on.
    QCOMPARE(read.functionIndex, written.functionIndex);
    QCOMPARE(read.finishFunction, written.finishFunction);
    QCOMPARE(read.startXText, written.startXText);
    QCOMPARE(read.startYText, written.startYText);
    QCOMPARE(read.finishXText, written.finishXText);
    QCOMPARE(read.finishYText, written.finishYText);
    QCOMPARE(read.startId, written.startId);
    QCOMPARE(read.finishId, written.finishId);
    QCOMPARE(read.startKind, written.startKind);
    QCOMPARE(read.finishKind, written.finishKind);
    QCOMPARE(read.startParameter, written.startParameter);
    QCOMPARE(read.finishParameter, written.finishParameter);
    QCOMPARE(read.options, written.options);
}

// The sum of what every function of the page has evaluated.
qint64 evaluations(const RyGraphWidget& page)
{
    // The counters run on from painting to painting, so a single sum says little. Callers take one
    // before and one after a repaint and use the difference.
    qint64 sum = 0;
    for (const RyFunction5& function : page.functions())
        sum += function.evaluationCount;
    return sum;
}

} // namespace

// Lets QDataStream::Status be a column of test data for addColumn and QFETCH. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(QDataStream::Status)

// Rulers on a graph page: their ends from texts and functions, the length,
// the texts of the ends, the pointer, drawing, records and what a repaint
// costs.
class TestRulers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lengthOfFreeEnds_data();
    void lengthOfFreeEnds();
    void newRulerAfterItsFirstRegeneration();
    void exactLengthNeedsBothEndsAttached();
    void hasFunction_data();
    void hasFunction();
    void attachedEndsFollowTheirFunctions();
    void endTexts_data();
    void endTexts();
    void draggingWritesTheTargetIntoTheDraggedEnd();
    void pickingAnEnd_data();
    void pickingAnEnd();
    void pointerNearAVerticalRuler_data();
    void pointerNearAVerticalRuler();
    void lengthTextAlongTheLine_data();
    void lengthTextAlongTheLine();
    void selectedAndPreviewLines();
    void notDrawnBeforeRegeneration();
    void undefinedEndsDrawWithoutHarm();
    void recordRoundTrip();
    void recordLayout();
    void recordReaders_data();
    void recordReaders();
    void listRecords();
    void listReaders_data();
    void listReaders();
    void copiesAndBounds();
    void editsRepaintLikeAFreshPage();
    void unchangedRepaintEvaluatesNothing();
    void picture();
};

void TestRulers::initTestCase()
{
    // Qt Test runs this slot once before the other tests and skips them if it fails.
    QVERIFY(ryUseProgramSettings());
}

void TestRulers::lengthOfFreeEnds_data()
{
    QTest::addColumn<QString>("sx");
    QTest::addColumn<QString>("sy");
    QTest::addColumn<QString>("fx");
    QTest::addColumn<QString>("fy");
    QTest::addColumn<QString>("length");
    // The differences are 6 and 8, so the length is the root of 36 + 64, which is 10 and is
    // written without decimals.
    QTest::newRow("whole") << "1"
                           << "2"
                           << "7"
                           << "10"
                           << "10";
    // The root of 5 is 2.23606..., cut to three places by rounding.
    QTest::newRow("three places") << "0"
                                  << "0"
                                  << "2"
                                  << "1"
                                  << "2.236";
    // The distance is 0.0006. Rounded to three places it would read 0.001, but so small a length
    // is given as 0.
    QTest::newRow("at most 0.001") << "2"
                                   << "2"
                                   << "2.0006"
                                   << "2"
                                   << "0";
    // The texts are expressions: pi is evaluated to 3.14159..., which rounds to 3.142.
    QTest::newRow("pi") << "0"
                        << "0"
                        << "pi"
                        << "0"
                        << "3.142";
}

void TestRulers::lengthOfFreeEnds()
{
    QFETCH(QString, sx);
    QFETCH(QString, sy);
    QFETCH(QString, fx);
    QFETCH(QString, fy);
    QFETCH(QString, length);
    RyGraphWidget page(nullptr, true, true, 1.0);
    page.graphOptions().findExactValues = true;
    // AddRuler returns the index of the new ruler in the page's list, 0 for the first one.
    QCOMPARE(page.AddRuler(freeRuler(sx, sy, fx, fy)), 0);
    // Painting regenerates the ruler. Before it, valid is false and there are no points to
    // measure.
    paintedPage(page, 400, 400);
    auto* ruler = static_cast<RyGraphRuler*>(page.rulers().at(0));
    QVERIFY(ruler->valid);
    // Free ends are measured in decimals even with the exact-values switch.
    QCOMPARE(ruler->length(true), ryLocalised(length));
    QCOMPARE(ruler->PointString(), ryLocalised(length));
    QCOMPARE(page.rulers().getLength(0, true), ryLocalised(length));
    // The page has one ruler, so index 1 is out of range and yields an empty text.
    QCOMPARE(page.rulers().getLength(1, true), QString());
    // The texts stay as typed.
    QCOMPARE(ruler->startXText, sx);
    QCOMPARE(ruler->finishYText, fy);
}

void TestRulers::newRulerAfterItsFirstRegeneration()
{
    // The first block checks the start values, where -1 stands for "no function", "no id" and "no
    // end dragged". It comes before the regeneration below, which changes the valid flag.
    RyGraphRuler ruler;
    QCOMPARE(ruler.functionIndex, -1);
    QCOMPARE(ruler.finishFunction, -1);
    QCOMPARE(ruler.startKind, 0);
    QCOMPARE(ruler.finishKind, 0);
    QCOMPARE(ruler.startId, -1);
    QCOMPARE(ruler.finishId, -1);
    QCOMPARE(ruler.startParameter, 0.0);
    QCOMPARE(ruler.finishParameter, 0.0);
    QCOMPARE(ruler.draggedEnd, -1);
    QVERIFY(!ruler.valid);
    QVERIFY(!ruler.selected);
    QCOMPARE(ruler.options, RyOptionGraphRuler());

    RyGraphWidget page(nullptr, true, true, 1.0);
    paintedPage(page, 400, 400);
    ruler.RegeneratePoints(&page, page.constants());
    // Valid says that the regeneration has run, not that the ends are defined: the texts are
    // empty, and both points are still undefined.
    QVERIFY(ruler.valid);
    const RyPoint undefined(UndefinedNumber, UndefinedNumber);
    QCOMPARE(ruler.startPoint, undefined);
    QCOMPARE(ruler.finishPoint, undefined);
    // Both ends hold the same undefined number, so their distance comes out as 0. With a single
    // undefined end the length is a long number instead, see undefinedEndsDrawWithoutHarm.
    QCOMPARE(ruler.length(false), QStringLiteral("0"));
    QVERIFY(!ruler.HasFunction());
    QVERIFY(!ruler.ContainsConstant(QStringLiteral("a")));
}

void TestRulers::exactLengthNeedsBothEndsAttached()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2", "y=x/2" });
    page.graphOptions().findExactValues = true;
    // (0, 0) on the parabola to (2, 1) on the line.
    RyGraphRuler* both = freeRuler("0", "5", "2", "7");
    attach(*both, 0, 0, POI_ON_FUNCTION, 0);
    attach(*both, 1, 1, POI_ON_FUNCTION, 2);
    // Its finish is typed at the very point where the other ruler's finish is attached. Both
    // rulers have the same length, and the missing attachment alone decides between the exact and
    // the decimal form.
    RyGraphRuler* one = freeRuler("0", "5", "2", "1");
    attach(*one, 0, 0, POI_ON_FUNCTION, 0);
    page.AddRuler(both);
    page.AddRuler(one);
    paintedPage(page, 400, 400);
    QVERIFY(near(both->startPoint, RyPoint(0, 0)));
    QVERIFY(near(both->finishPoint, RyPoint(2, 1)));
    // The differences are 2 and 1, so the length is the root of 5. This form holds no decimal sign
    // and needs no localising, unlike the 2.236 below.
    QCOMPARE(both->length(true), QStringLiteral("sr(5)"));
    QCOMPARE(both->length(false), ryLocalised("2.236"));
    QCOMPARE(page.rulers().getLength(0, true), QStringLiteral("sr(5)"));
    QCOMPARE(one->length(true), ryLocalised("2.236"));
}

void TestRulers::hasFunction_data()
{
    QTest::addColumn<QString>("sx");
    QTest::addColumn<QString>("sy");
    QTest::addColumn<QString>("fx");
    QTest::addColumn<QString>("fy");
    QTest::addColumn<bool>("has");
    // The answer depends on the two x texts as strings: it is true when they differ and the
    // start's is not empty. Equal values do not help, as "1" and "1.0" show, and the y texts do
    // not count.
    QTest::newRow("x texts differ as texts") << "1"
                                             << "2"
                                             << "1.0"
                                             << "2" << true;
    QTest::newRow("same x text, other y texts") << "1"
                                                << "2"
                                                << "1"
                                                << "5" << false;
    QTest::newRow("empty start x") << ""
                                   << "2"
                                   << "1"
                                   << "5" << false;
    QTest::newRow("case counts") << "pi"
                                 << "0"
                                 << "PI"
                                 << "0" << true;
}

void TestRulers::hasFunction()
{
    QFETCH(QString, sx);
    QFETCH(QString, sy);
    QFETCH(QString, fx);
    QFETCH(QString, fy);
    QFETCH(bool, has);
    // This ruler is not given to a page, so the test has to free it.
    std::unique_ptr<RyGraphRuler> ruler(freeRuler(sx, sy, fx, fy));
    QCOMPARE(ruler->HasFunction(), has);
    // Attachments play no part.
    attach(*ruler, 0, 3, 7);
    QCOMPARE(ruler->HasFunction(), has);
}

void TestRulers::attachedEndsFollowTheirFunctions()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=(x-a)^2+1", "y=x^2" });
    // With a = 1 the first curve is (x-1)^2+1, whose minimum lies at (1, 1), away from the typed
    // start (0, 0).
    setConstant(page, 0, 1);
    RyGraphRuler* minimum = freeRuler("0", "0", "5", "-3");
    attach(*minimum, 0, 0, POI_LOCAL_MINIMUM);
    RyGraphRuler* onCurve = freeRuler("2", "0", "-1", "1");
    attach(*onCurve, 0, 1, POI_ON_FUNCTION, 2);
    RyGraphRuler* outside = freeRuler("3", "-1", "4", "4");
    // The page has two functions, with indices 0 and 1. An end attached to 5 or to -7 finds none
    // and falls back on its texts, which gives (3, -1) and (4, 4) below.
    attach(*outside, 0, 5, POI_LOCAL_MINIMUM);
    attach(*outside, 1, -7, POI_ON_FUNCTION, 1);
    page.AddRuler(minimum);
    page.AddRuler(onCurve);
    page.AddRuler(outside);
    paintedPage(page, 400, 400);

    // The place of a minimum is allowed 1e-4, a point at a given parameter the default of 1e-6.
    QVERIFY2(near(minimum->startPoint, RyPoint(1, 1), 1e-4), pointText(minimum->startPoint));
    QCOMPARE(minimum->finishPoint, RyPoint(5, -3));
    QVERIFY2(near(onCurve->startPoint, RyPoint(2, 4)), pointText(onCurve->startPoint));
    QCOMPARE(onCurve->finishPoint, RyPoint(-1, 1));
    QCOMPARE(outside->startPoint, RyPoint(3, -1));
    QCOMPARE(outside->finishPoint, RyPoint(4, 4));
    // The ruler points at the page's own function, not at a copy of it. For an end whose index
    // finds no function the pointer stays null.
    QCOMPARE(minimum->startFunctionRecord, &page.functions().at(0));
    QVERIFY(!outside->startFunctionRecord);
    const RyPoint screen = page.plane().S(minimum->startPoint);
    QCOMPARE(minimum->startScreenPoint, screen);

    // The ruler itself is not edited. Changing the constant moves the minimum of the curve to (-2,
    // 1), and the next painting has to carry the attached start along, while the free finish
    // stays.
    setConstant(page, 0, -2);
    paintedPage(page, 400, 400);
    QVERIFY2(near(minimum->startPoint, RyPoint(-2, 1), 1e-4), pointText(minimum->startPoint));
    QCOMPARE(minimum->finishPoint, RyPoint(5, -3));
    // The texts stay as placed.
    QCOMPARE(minimum->startXText, QStringLiteral("0"));
    QCOMPARE(minimum->startYText, QStringLiteral("0"));
}

void TestRulers::endTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    // The separator between x and y depends on the decimal sign: a semicolon where the decimal
    // sign is a comma, a comma otherwise. Rows that expect "a" and "b" are refusals, since
    // endTexts puts these two texts in beforehand.
    if (ryDecimalComma()) {
        QTest::newRow("semicolon") << "(2,5;-1)"
                                   << "2,5"
                                   << "-1";
        // Here "2,5" is one number, two and a half, so there is no second part and the text is
        // refused.
        QTest::newRow("a comma alone is no separator") << "(2,5)"
                                                       << "a"
                                                       << "b";
        QTest::newRow("blanks stay") << "( 4;-3 )"
                                     << " 4"
                                     << "-3 ";
    } else {
        QTest::newRow("comma") << "(2.5,-1)"
                               << "2.5"
                               << "-1";
        QTest::newRow("blanks stay") << "( 4,-3 )"
                                     << " 4"
                                     << "-3 ";
        QTest::newRow("without brackets") << "pi/2,e"
                                          << "pi/2"
                                          << "e";
        QTest::newRow("an expression") << "(sqrt(2),-ln(3))"
                                       << "sqrt(2)"
                                       << "-ln(3)";
        // Refused: the texts stay.
        QTest::newRow("three parts") << "(1,2,3)"
                                     << "a"
                                     << "b";
        QTest::newRow("empty parts") << "(,)"
                                     << "a"
                                     << "b";
        // The first part would do by itself, but the pair is taken whole or not at all: the 1 must
        // not get into the x text.
        QTest::newRow("a word") << "(1,two)"
                                << "a"
                                << "b";
    }
    // The last two rows hold no separator of either kind and so serve both decimal signs.
    QTest::newRow("no separator") << "3"
                                  << "a"
                                  << "b";
    QTest::newRow("empty") << ""
                           << "a"
                           << "b";
}

void TestRulers::endTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, x);
    QFETCH(QString, y);
    RyGraphRuler ruler;
    ruler.startXText = ruler.finishXText = QStringLiteral("a");
    ruler.startYText = ruler.finishYText = QStringLiteral("b");
    // Sets the start alone. The finish keeps its "a" until setFinishString below, which shows that
    // the two setters do not write into each other's texts.
    ruler.setStartString(text, AS_RADIANS);
    QCOMPARE(ruler.startXText, x);
    QCOMPARE(ruler.startYText, y);
    QCOMPARE(ruler.finishXText, QStringLiteral("a"));
    ruler.setFinishString(text, AS_RADIANS);
    QCOMPARE(ruler.finishXText, x);
    QCOMPARE(ruler.finishYText, y);

    const QChar separator = RyLocaleInfo().argumentSeparator;
    // The string is put together from the texts as they are, with brackets and the locale's
    // separator. In the rows that were refused it reads a and b.
    QCOMPARE(ruler.startString(), "(" + x + separator + y + ")");
    QCOMPARE(ruler.finishString(), ruler.startString());
    // And back, unless a text holds the separator itself.
    ruler.setStartString(ruler.startString(), AS_RADIANS);
    QCOMPARE(ruler.startXText, x);
    QCOMPARE(ruler.startYText, y);
}

void TestRulers::draggingWritesTheTargetIntoTheDraggedEnd()
{
    RyGraphRuler ruler;
    ruler.startXText = ruler.finishXText = QStringLiteral("0");
    ruler.startYText = ruler.finishYText = QStringLiteral("0");
    ruler.options.decimalPlaces = 2;
    // An end is picked in pixels, so the screen points are written by hand and no page is needed.
    ruler.startScreenPoint = RyPoint(100, 100);
    ruler.finishScreenPoint = RyPoint(300, 100);
    attach(ruler, 0, 0, POI_LOCAL_MINIMUM);
    // The target carries a pixel and a graph point that do not match. The texts below come from
    // the graph point (1.23456, 2).
    const RyAllFormatPoint target(QPoint(), QPoint(150, 50), RyPoint(1.23456, 2));

    // The pixel is 100 away from both ends, so no end is picked and the MoveTo that follows
    // changes nothing.
    ruler.moveStart(QPoint(200, 100)); // no end
    ruler.MoveTo(RyAllFormatPoint(), target, 1);
    QCOMPARE(ruler.startXText, QStringLiteral("0"));
    QCOMPARE(ruler.finishXText, QStringLiteral("0"));

    // 3 across and 4 down make a distance of 5 from the start, near enough to pick it.
    ruler.moveStart(QPoint(103, 104));
    QCOMPARE(ruler.draggedEnd, 0);
    ruler.MoveTo(RyAllFormatPoint(), target, 1);
    // With two decimal places 1.23456 becomes 1.23, while 2 stays "2" with no zeros added.
    QCOMPARE(ruler.startXText, ryLocalised("1.23"));
    QCOMPARE(ruler.startYText, QStringLiteral("2"));
    QCOMPARE(ruler.finishXText, QStringLiteral("0"));
    // The end stays attached.
    QCOMPARE(ruler.functionIndex, 0);

    ruler.moveStart(QPoint(295, 100));
    // With -1 the number is not rounded, and the text keeps all the digits of 1.23456.
    ruler.options.decimalPlaces = -1;
    ruler.MoveTo(RyAllFormatPoint(), target, 1);
    QCOMPARE(ruler.finishXText, ryLocalised("1.23456"));
    QCOMPARE(ruler.finishYText, QStringLiteral("2"));

    // The arrow keys do not move a ruler.
    ruler.MoveBy(1, 1, 0);
    QCOMPARE(ruler.finishXText, ryLocalised("1.23456"));
}

void TestRulers::pickingAnEnd_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("end");
    // The ends lie at (100, 100) and (108, 100).
    QTest::newRow("near both: the finish") << QPoint(104, 100) << 1;
    // 5 pixels from the start and 13 from the finish. In the row before, the pixel is 4 from both
    // ends, and then the finish wins.
    QTest::newRow("near the start only") << QPoint(95, 100) << 0;
    // 5 pixels are near enough, 10 are not. In the last row the nearer end, the finish, is 12
    // away.
    QTest::newRow("10 from the start") << QPoint(90, 100) << -1;
    QTest::newRow("near neither") << QPoint(120, 100) << -1;
}

void TestRulers::pickingAnEnd()
{
    QFETCH(QPoint, pixel);
    QFETCH(int, end);
    RyGraphRuler ruler;
    ruler.startScreenPoint = RyPoint(100, 100);
    ruler.finishScreenPoint = RyPoint(108, 100);
    // An end is marked as dragged beforehand, so the rows that expect -1 also show that a press
    // away from both ends clears the old choice.
    ruler.draggedEnd = 0;
    ruler.moveStart(pixel);
    QCOMPARE(ruler.draggedEnd, end);
}

void TestRulers::pointerNearAVerticalRuler_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("close");
    // From (100, 100) down to (100, 160).
    QTest::newRow("4 beside the middle") << QPoint(104, 130) << true;
    // The limit lies between 4 and 5 pixels and is the same on both sides of the line.
    QTest::newRow("4 beside, the other side") << QPoint(96, 130) << true;
    QTest::newRow("5 beside the middle") << QPoint(105, 130) << false;
    // Just the stretch between the ends counts. This pixel is 2 from the start, yet it lies on the
    // line's extension and is not close; the last row shows that an end itself belongs to the
    // stretch.
    QTest::newRow("on the line 2 beyond the start") << QPoint(100, 98) << false;
    QTest::newRow("on the line at the finish") << QPoint(100, 160) << true;
}

void TestRulers::pointerNearAVerticalRuler()
{
    QFETCH(QPoint, pixel);
    QFETCH(bool, close);
    RyGraphRuler ruler;
    ruler.startScreenPoint = RyPoint(100, 100);
    ruler.finishScreenPoint = RyPoint(100, 160);
    RyAllFormatPoint pointer(QPoint(), pixel, RyPoint());
    QCOMPARE(ruler.AmIClose(pointer, nullptr), close);

    // Ends that coincide: never close, not even on the point.
    ruler.finishScreenPoint = ruler.startScreenPoint;
    pointer.pixelPosition = QPoint(100, 100);
    QVERIFY(!ruler.AmIClose(pointer, nullptr));

    // Holding one end only clears the selected flag.
    ruler.finishScreenPoint = RyPoint(100, 160);
    ruler.selected = true;
    // The rectangle covers 90 to 109 in x and y, so it holds the start at (100, 100) but not the
    // finish at (100, 160). The call returns false and also takes back the selection set above.
    QVERIFY(!ruler.SelectRect(QRect(90, 90, 20, 20)));
    QVERIFY(!ruler.selected);
    // A QRect made from two points includes both corners. This one is a single pixel wide and just
    // holds the two ends, so points on its edge count as inside.
    QVERIFY(ruler.SelectRect(QRect(QPoint(100, 100), QPoint(100, 160))));
}

void TestRulers::lengthTextAlongTheLine_data()
{
    QTest::addColumn<RyPoint>("start");
    QTest::addColumn<RyPoint>("finish");
    QTest::addColumn<QPointF>("side"); // the unit direction from the middle to the text
    QTest::addColumn<double>("angle"); // degrees, clockwise on the screen
    // The text lies to the left of the line as seen from start to finish, and turns with it.
    // Swapping the ends therefore moves it to the other side and turns it upside down, as the next
    // row shows.
    QTest::newRow("left to right: above, upright")
        << RyPoint(100, 200) << RyPoint(300, 200) << QPointF(0, -1) << -0.0;
    QTest::newRow("right to left: below, upside down")
        << RyPoint(300, 200) << RyPoint(100, 200) << QPointF(0, 1) << -180.0;
    QTest::newRow("upwards: left of it, reading upwards")
        << RyPoint(200, 300) << RyPoint(200, 100) << QPointF(-1, 0) << -90.0;
    QTest::newRow("rising to the right")
        << RyPoint(100, 300) << RyPoint(300, 100) << QPointF(-M_SQRT1_2, -M_SQRT1_2) << -45.0;
    // The test divides the angle by DegreesPerRadian, so this factor cancels and -1000 radians
    // remain: the turn that is expected where the line has no direction.
    QTest::newRow("ends coincide: on the start")
        << RyPoint(150, 150) << RyPoint(150, 150) << QPointF(0, 0) << -1000 * DegreesPerRadian;
}

void TestRulers::lengthTextAlongTheLine()
{
    QFETCH(RyPoint, start);
    QFETCH(RyPoint, finish);
    QFETCH(QPointF, side);
    QFETCH(double, angle);
    const bool coincide = start == finish;
    // The graph points lie 6 and 8 apart, so the text is 10 in the rows with a real line, whatever
    // their length in pixels.
    DrawnRuler drawn(start, finish, RyPoint(1, 2), coincide ? RyPoint(1, 2) : RyPoint(7, 10));
    drawn.ruler.options.textColor = QColor(200, 0, 0);
    drawn.draw();
    const QString text = coincide ? QStringLiteral("0") : QStringLiteral("10");

    const QList<TextTransformEngine::Text>& texts = drawn.device->textEngine.textItems;
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.at(0).text, text);
    const double h = drawn.textHeight(text);
    const QPointF middle((start.x + finish.x) / 2, (start.y + finish.y) / 2);
    // The text sits its own height away from the middle of the line, and the position is cut to
    // whole pixels. For a line from (100, 200) to (300, 200) and a height of 15.5 that is (200,
    // 184), from 184.5.
    const QPointF anchor(int(middle.x() + side.x() * h), int(middle.y() + side.y() * h));
    const QTransform& t = texts.at(0).transform;
    // The shift of the transform is the anchor itself, so the painter is moved there first and
    // turned afterwards. The text is then drawn around the new origin.
    QCOMPARE(QPointF(t.dx(), t.dy()), anchor);
    const double radians = angle / DegreesPerRadian;
    // In Qt a turn by an angle puts its cosine into m11 and its sine into m12. For the line that
    // runs upwards, -90 degrees, these are 0 and -1.
    QVERIFY(std::abs(t.m11() - std::cos(radians)) < 1e-6);
    QVERIFY(std::abs(t.m12() - std::sin(radians)) < 1e-6);
    // Centred on the anchor: the line of text starts half its width left of it.
    const double width = QFontMetricsF(drawn.ruler.options.font, drawn.device.get()).horizontalAdvance(text);
    QVERIFY(std::abs(texts.at(0).itemPosition.x() + width / 2) < 1.0);

    const QList<RecordedShape>& shapes = drawn.device->textEngine.shapes;
    // The text is drawn after the line, so the last shape shows its pen, in the colour of the text
    // option and not of the line.
    QCOMPARE(shapes.last().pen.color(), QColor(200, 0, 0));

    // Without the length switch the text goes.
    DrawnRuler plain(start, finish, RyPoint(1, 2), RyPoint(7, 10));
    plain.ruler.options.showLength = false;
    plain.draw();
    QVERIFY(plain.device->textEngine.textItems.isEmpty());
}

void TestRulers::selectedAndPreviewLines()
{
    DrawnRuler selected(RyPoint(100, 100), RyPoint(300, 100), RyPoint(0, 0), RyPoint(3, 4));
    selected.ruler.options.arrowStyle = 2;
    selected.ruler.selected = true;
    {
        // While this object lives, drawing counts as drawing on the screen. The block ends it
        // before the second ruler is drawn, which is then drawn as in a picture.
        const RyScreenPainting screen;
        selected.draw();
    }
    const QList<RecordedShape>& shapes = selected.device->textEngine.shapes;
    // The line, two arrowheads and the length text make four shapes at least.
    QVERIFY(shapes.size() >= 4);
    QCOMPARE(shapes.at(0).text, QStringLiteral("line 100,100 300,100"));
    // On the screen a selected line is drawn 4 wide. The arrowheads keep the 0.5 of the option
    // pen, as the loop below checks.
    QCOMPARE(shapes.at(0).pen.widthF(), 4.0);
    QCOMPARE(shapes.at(0).pen.color(), QColor(Qt::black));
    // The two arrowheads in the option pen's own width, filled in its colour;
    // the tip of the first at the start.
    int heads = 0;
    // Starts behind the line, which is shape 0. Texts are in the same list and are passed over, so
    // that heads counts the arrowheads alone.
    for (int i = 1; i < shapes.size(); ++i) {
        if (shapes.at(i).text.startsWith(QLatin1String("text")))
            continue;
        ++heads;
        QCOMPARE(shapes.at(i).pen.widthF(), 0.5);
        QCOMPARE(shapes.at(i).brush.color(), QColor(Qt::black));
    }
    QCOMPARE(heads, 2);
    QVERIFY2(shapes.at(1).text.contains(QLatin1String("100,100")), qPrintable(shapes.at(1).text));
    QVERIFY2(shapes.at(2).text.contains(QLatin1String("300,100")), qPrintable(shapes.at(2).text));
    QCOMPARE(selected.device->textEngine.textItems.size(), 1);

    // In a picture the selected line has the option pen's own width.
    DrawnRuler pictured(RyPoint(100, 100), RyPoint(300, 100), RyPoint(0, 0), RyPoint(3, 4));
    pictured.ruler.selected = true;
    pictured.draw();
    QCOMPARE(pictured.device->textEngine.shapes.at(0).pen.widthF(), 0.5);

    // The preview while an end is dragged: a grey dotted line of 1 point,
    // nothing else, selected or not.
    DrawnRuler preview(RyPoint(100, 100), RyPoint(300, 100), RyPoint(0, 0), RyPoint(3, 4));
    preview.ruler.selected = true;
    // The true asks for the preview. Leaving out the arrowheads and the length text brings the
    // shapes down to one.
    preview.draw(true);
    QCOMPARE(preview.device->textEngine.shapes.size(), 1);
    const QPen pen = preview.device->textEngine.shapes.at(0).pen;
    QCOMPARE(pen.color(), QColor(QStringLiteral("grey")));
    QCOMPARE(pen.widthF(), 1.0);
    QCOMPARE(pen.style(), Qt::DotLine);
}

void TestRulers::notDrawnBeforeRegeneration()
{
    DrawnRuler drawn(RyPoint(100, 100), RyPoint(300, 100), RyPoint(0, 0), RyPoint(3, 4));
    drawn.ruler.valid = false;
    drawn.draw();
    // The preview obeys the valid flag too. Both drawings go to the same device, so one check
    // covers them.
    drawn.draw(true);
    QVERIFY(drawn.device->textEngine.shapes.isEmpty());

    // A ruler read from a record waits for the page's regeneration as well.
    RyGraphWidget page(nullptr, true, true, 1.0);
    RyGraphRuler* ruler = freeRuler("-5", "0", "5", "0");
    page.AddRuler(ruler);
    QImage before = whitePicture(400, 400);
    {
        QPainter painter(&before);
        // Draws the list directly, without the page's own painting, which would regenerate the
        // ruler first. The painter has to end before the picture is examined, hence the block.
        page.rulers().Draw(&painter, &page.plane(), page.constants(), 1.0, false);
    }
    QVERIFY(allWhite(before));
    paintedPage(page, 400, 400);
    QVERIFY(ruler->valid);
}

void TestRulers::undefinedEndsDrawWithoutHarm()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    // One empty text is enough to leave that coordinate undefined. The ruler still counts as
    // valid, so drawing, measuring and the hit test all have to cope with it.
    RyGraphRuler* ruler = freeRuler("", "1", "2", "3");
    page.AddRuler(ruler);
    const QImage picture = paintedPage(page, 400, 400);
    QVERIFY(ruler->valid);
    QCOMPARE(ruler->startPoint.x, UndefinedNumber);
    QVERIFY(!picture.isNull());
    // Measured with that number.
    QVERIFY(ruler->length(false).size() > 10);
    RyAllFormatPoint pointer(QPoint(), QPoint(200, 200), RyPoint());
    // The answer does not matter here. The call has to return when one end has an undefined
    // coordinate but a page's plane is present.
    ruler->AmIClose(pointer, &page.plane());
}

void TestRulers::recordRoundTrip()
{
    std::unique_ptr<RyGraphRuler> source(changedRulerRecord());
    // These three are set so that a writer or reader that carried them along would show up in the
    // last checks, where the read ruler must still have its start values.
    source->valid = true;
    source->selected = true;
    source->draggedEnd = 1;
    const QByteArray bytes = bytesOf([&](QDataStream& s) { s << *source; });
    RyGraphRuler read;
    const Read result = readFrom(bytes, [&](QDataStream& s) { s >> read; });
    QCOMPARE(result.status, QDataStream::Ok);
    // The reader has to stop exactly at the end of the record. In a list the next record follows
    // without a gap.
    QCOMPARE(result.consumed, qint64(bytes.size()));
    compareStoredFields(read, *source);
    // Flags, points and the dragged end are not stored.
    QVERIFY(!read.valid);
    QVERIFY(!read.selected);
    QCOMPARE(read.draggedEnd, -1);
}

void TestRulers::recordLayout()
{
    std::unique_ptr<RyGraphRuler> ruler(changedRulerRecord());
    const QByteArray layout = bytesOf([&](QDataStream& s) {
        // The order of the texts differs from that of the fields: both x texts come first, then
        // both y texts. Written out it is start x 1.5, finish x pi/4, start y -2 and finish y 3
        // with its blanks. Files depend on this order and on the integer widths.
        s << QStringLiteral("RyGraphRuler") << qint8(1) << qint32(2) << qint32(4) << QStringLiteral("1.5")
          << QStringLiteral("pi/4") << QStringLiteral("-2") << QStringLiteral(" 3 ") << qint32(11)
          << qint32(12) << qint32(7) << qint32(24) << -0.25 << 3.5 << ruler->options
          << QStringLiteral("/RyGraphRuler/");
    });
    QCOMPARE(bytesOf([&](QDataStream& s) { s << *ruler; }), layout);

    // The list: name, version, count, the active rulers, closing text. The
    // golden file was written where the decimal sign is '.': a pen stores
    // its width text in the locale's form.
    ruler->options = RyOptionGraphRuler();
    RyGraphRulerList list;
    list.push_back(ruler.release());
    auto* gone = new RyGraphRuler;
    list.push_back(gone);
    // A ruler in the deleted half is still owned by the list but is not written, so the count in
    // the layout below is 1.
    list.MovePtrToDeleted(gone);
    const QByteArray rulerBytes
        = bytesOf([&](QDataStream& s) { s << *static_cast<const RyGraphRuler*>(list.at(0)); });
    const QByteArray listLayout = bytesOf([&](QDataStream& s) {
        s << QStringLiteral("RyGraphRulerList") << qint8(1) << qint32(1);
        // Raw bytes go in without a length of their own: the rulers follow the count directly,
        // each framed by its own tag and closing text.
        s.writeRawData(rulerBytes.constData(), rulerBytes.size());
        s << QStringLiteral("/RyGraphRulerList/");
    });
    const QByteArray listBytes = bytesOf([&](QDataStream& s) { s << list; });
    QCOMPARE(listBytes, listLayout);
    if (!ryDecimalComma())
        QCOMPARE(listBytes, goldenBytes(QStringLiteral("RyGraphRulerList.v12"), listLayout));
}

void TestRulers::recordReaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QDataStream::Status>("status");
    QTest::addColumn<qint64>("consumed");
    std::unique_ptr<RyGraphRuler> ruler(changedRulerRecord());
    const QByteArray whole = bytesOf([&](QDataStream& s) { s << *ruler; });
    // QDataStream writes a QString as a 4-byte length and 2 bytes for each character.
    // "RyGraphRuler" has 12 characters, so the version byte sits at offset 28.
    const qint64 tag = 4 + 2 * 12;
    QTest::newRow("whole") << whole << true << QDataStream::Ok << qint64(whole.size());
    QByteArray later = whole;
    later[int(tag)] = char(9);
    QTest::newRow("a later version as 1") << later << true << QDataStream::Ok << qint64(whole.size());
    QByteArray zero = whole;
    zero[int(tag)] = char(0);
    // The tag and the version byte are used up, 29 bytes, and the rest stays in the stream. The
    // ruler is not changed, and the status is still Ok.
    QTest::newRow("version 0 ends after its byte") << zero << false << QDataStream::Ok << tag + 1;
    const QByteArray other = bytesOf([](QDataStream& s) { s << QStringLiteral("RyArcLength") << qint8(1); });
    // "RyArcLength" has 11 characters, which makes 26 bytes. The reader stops there and does not
    // take the version byte behind it.
    QTest::newRow("another tag: only the tag") << other << false << QDataStream::Ok << qint64(4 + 2 * 11);
    // The cut comes at byte 48. The version and the two function indices end at 37 and the first
    // text, "1.5", at 47, so the data ends inside the length of the second text. The -1 means that
    // the position is not checked.
    QTest::newRow("cut in the texts")
        << whole.left(int(tag) + 20) << false << QDataStream::ReadPastEnd << qint64(-1);
    // Here all the values are present and just the closing text is incomplete, yet the ruler must
    // not take over a single one: a record counts as a whole or not at all.
    QTest::newRow("cut before the closing text")
        << whole.left(whole.size() - 10) << false << QDataStream::ReadPastEnd << qint64(-1);
}

void TestRulers::recordReaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, changed);
    QFETCH(QDataStream::Status, status);
    QFETCH(qint64, consumed);
    std::unique_ptr<RyGraphRuler> source(changedRulerRecord());
    RyGraphRuler read;
    // Marks the ruler, so that a reader which writes fields before it knows the record to be good
    // is caught.
    read.startXText = QStringLiteral("kept");
    read.valid = true;
    const Read result = readFrom(bytes, [&](QDataStream& s) { s >> read; });
    QCOMPARE(result.status, status);
    if (consumed >= 0)
        QCOMPARE(result.consumed, consumed);
    QCOMPARE(read.startXText, changed ? source->startXText : QStringLiteral("kept"));
    if (changed)
        compareStoredFields(read, *source);
    else
        QCOMPARE(read.options, RyOptionGraphRuler());
    // Reading never touches the valid flag.
    QVERIFY(read.valid);
}

void TestRulers::listRecords()
{
    RyGraphRulerList list;
    for (const char* x : { "1", "2", "3" }) {
        RyGraphRuler* ruler = changedRulerRecord();
        ruler->startXText = QLatin1String(x);
        list.push_back(ruler);
    }
    // Takes out the middle ruler, so "1" and "3" must come back, in this order and with no gap.
    list.MovePtrToDeleted(list.at(1));
    const QByteArray bytes = bytesOf([&](QDataStream& s) { s << list; });

    RyGraphRulerList read;
    auto* held = new RyGraphRuler;
    read.push_back(held);
    const Read result = readFrom(bytes, [&](QDataStream& s) { s >> read; });
    QCOMPARE(result.status, QDataStream::Ok);
    QCOMPARE(result.consumed, qint64(bytes.size()));
    QCOMPARE(read.count(), 2);
    std::unique_ptr<RyGraphRuler> expected(changedRulerRecord());
    for (int i = 0; i < 2; ++i) {
        const auto* ruler = static_cast<const RyGraphRuler*>(read.at(i));
        // The records differ in their start x text alone, so one expected ruler serves for both.
        expected->startXText = i == 0 ? QStringLiteral("1") : QStringLiteral("3");
        compareStoredFields(*ruler, *expected);
    }
    // What the list held before stays owned, in its deleted half.
    QCOMPARE(read.deletedCount(), 1);
    QCOMPARE(read.deletedAt(0), held);
}

void TestRulers::listReaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QDataStream::Status>("status");
    QTest::addColumn<QStringList>("startTexts");
    QTest::addColumn<int>("deleted");
    const QString tag = QStringLiteral("RyGraphRulerList");
    const QString closing = QStringLiteral("/RyGraphRulerList/");
    std::unique_ptr<RyGraphRuler> ruler(freeRuler("4", "0", "5", "0"));
    const QByteArray one = bytesOf([&](QDataStream& s) { s << *ruler; });
    // Builds a list record whose version, count and contents need not agree, which is how the
    // damaged rows below are made.
    const auto list = [&](qint8 version, qint32 count, const QByteArray& records) {
        return bytesOf([&](QDataStream& s) {
            s << tag << version << count;
            s.writeRawData(records.constData(), records.size());
            s << closing;
        });
    };
    const QByteArray foreign = bytesOf([](QDataStream& s) { s << QStringLiteral("RyArcLength"); });
    // A list that is read replaces the active rulers. The one held before moves to the deleted
    // half, hence the 1 in the last column.
    QTest::newRow("two rulers") << list(1, 2, one + one) << QDataStream::Ok << QStringList { "4", "4" } << 1;
    QTest::newRow("version 0 reads nothing")
        << list(0, 1, one) << QDataStream::Ok << QStringList { "held" } << 0;
    // The reader of a ruler uses up just the foreign tag and leaves its object as it was. The list
    // adds that object with its empty text and goes on with the next record, which starts right
    // behind the tag.
    QTest::newRow("another tag: a default ruler all the same")
        << list(1, 2, foreign + one) << QDataStream::Ok << QStringList { "", "4" } << 1;
    // A count that the remaining bytes cannot hold is refused, and the list keeps its ruler in the
    // active half.
    QTest::newRow("count beyond the data refused")
        << list(1, 100000, one) << QDataStream::ReadCorruptData << QStringList { "held" } << 0;
    // A negative count reads like 0: there are no new rulers, but the old one still moves to the
    // deleted half.
    QTest::newRow("negative count: empty")
        << list(1, -4, QByteArray()) << QDataStream::Ok << QStringList {} << 1;
    // The data is cut after the list's tag of 4 + 2 * 16 bytes, 5 bytes of version and count, the
    // first ruler and 40 bytes of the second. Cutting there also drops the closing text, which the
    // reader could otherwise take for the rest of the ruler. The first ruler is complete, yet it
    // is not kept either.
    QTest::newRow("second record cut short")
        << list(1, 2, one + one.left(40)).left(4 + 2 * 16 + 5 + one.size() + 40) << QDataStream::ReadPastEnd
        << QStringList { "held" } << 0;
}

void TestRulers::listReaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QDataStream::Status, status);
    QFETCH(QStringList, startTexts);
    QFETCH(int, deleted);
    RyGraphRulerList list;
    list.push_back(freeRuler("held", "0", "0", "0"));
    const Read result = readFrom(bytes, [&](QDataStream& s) { s >> list; });
    QCOMPARE(result.status, status);
    QStringList texts;
    for (const RyGraphOverlay* overlay : list.activeHalf())
        texts << static_cast<const RyGraphRuler*>(overlay)->startXText;
    QCOMPARE(texts, startTexts);
    QCOMPARE(list.deletedCount(), deleted);
}

void TestRulers::copiesAndBounds()
{
    RyGraphRuler source;
    source.startXText = QStringLiteral("1");
    source.finishYText = QStringLiteral("2");
    source.startKind = 7;
    source.finishParameter = 0.5;
    source.startPoint = RyPoint(3, 3);
    source.draggedEnd = 1;
    source.boundingRect = QRect(1, 2, 3, 4);
    RyGraphRuler copy;
    // Assignment carries the texts, kinds, parameters and the bounding rectangle. The computed
    // points and the dragged end go back to their start values, so a copy has to be regenerated
    // before it can be measured.
    copy = source;
    QCOMPARE(copy.startXText, QStringLiteral("1"));
    QCOMPARE(copy.finishYText, QStringLiteral("2"));
    QCOMPARE(copy.startKind, 7);
    QCOMPARE(copy.finishParameter, 0.5);
    QCOMPARE(copy.boundingRect, QRect(1, 2, 3, 4));
    QCOMPARE(copy.startPoint.x, UndefinedNumber);
    QCOMPARE(copy.draggedEnd, -1);
    // The rectangle starts at (1, 2) and is 3 wide and 4 high, so it covers x from 1 to 3 and y
    // from 2 to 5. A new ruler has an empty rectangle that holds no point, not even its own
    // corner.
    QVERIFY(copy.PointInTable(RyPoint(2.7, 3.9)));
    QVERIFY(!RyGraphRuler().PointInTable(RyPoint(0, 0)));

    RyGraphRulerList list;
    QVERIFY(list.GetBoundingRect().isNull());
    auto* first = new RyGraphRuler;
    *first = source;
    list.push_back(first);
    auto* second = new RyGraphRuler;
    second->boundingRect = QRect(10, 10, 5, 5);
    list.push_back(second);
    // The first rectangle starts at (1, 2) and the second ends at pixel (14, 14), so the union is
    // 14 wide and 13 high.
    QCOMPARE(list.GetBoundingRect(), QRect(1, 2, 14, 13));

    list.MovePtrToDeleted(second);
    RyGraphRulerList copies;
    auto* held = new RyGraphRuler;
    copies.push_back(held);
    copies.deepCopy(&list);
    QCOMPARE(copies.count(), 1);
    QCOMPARE(static_cast<RyGraphRuler*>(copies.at(0))->startXText, QStringLiteral("1"));
    QVERIFY(copies.at(0) != first);
    // Besides the ruler held before, the deleted half now has the one that was copied from the
    // source's deleted half. The held one comes after it, at index 1.
    QCOMPARE(copies.deletedCount(), 2);
    QCOMPARE(copies.deletedAt(1), held);
}

// After each edit, a repaint draws what a page built afresh with the edited
// rulers draws.
void TestRulers::editsRepaintLikeAFreshPage()
{
    const QStringList entries { "y=(x-a)^2+1", "y=0.25x^2+a" };
    const auto build
        = [&](RyGraphWidget& page, const QVector<RyGraphRuler*>& rulers, double a, const QString& xMin) {
              addEntries(page, entries);
              setConstant(page, 0, a);
              page.graphOptions().planeOptions.xAxisOptions.Min = xMin;
              for (const RyGraphRuler* ruler : rulers) {
                  // The page gets copies and owns them. Assignment leaves the points undefined, so
                  // the new page has to compute them itself and cannot inherit a stale value from
                  // the edited one.
                  auto* copy = new RyGraphRuler;
                  *copy = *ruler;
                  copy->valid = false;
                  page.AddRuler(copy);
              }
          };
    std::unique_ptr<RyGraphRuler> free(freeRuler("-4", "-3", "3", "-5"));
    std::unique_ptr<RyGraphRuler> minimum(freeRuler("0", "0", "6", "2"));
    attach(*minimum, 0, 0, POI_LOCAL_MINIMUM);
    std::unique_ptr<RyGraphRuler> onCurve(freeRuler("2", "0", "-2", "0"));
    attach(*onCurve, 0, 1, POI_ON_FUNCTION, 2);
    attach(*onCurve, 1, 1, POI_ON_FUNCTION, -2);

    RyGraphWidget page(nullptr, true, true, 1.0);
    const QString xMin = page.graphOptions().planeOptions.xAxisOptions.Min;
    build(page, { free.get(), minimum.get(), onCurve.get() }, 1, xMin);
    paintedPage(page, 400, 400);

    const auto check = [&](double a, const QString& min, const char* edit) {
        // The edited page is painted first, without being rebuilt, so whatever it wrongly keeps
        // from before the edit shows up against the fresh page. The constant and the axis minimum
        // must be passed with the values the edited page has now.
        const QImage edited = paintedPage(page, 400, 400);
        QVector<RyGraphRuler*> now;
        for (RyGraphOverlay* overlay : page.rulers().activeHalf())
            now << static_cast<RyGraphRuler*>(overlay);
        RyGraphWidget fresh(nullptr, true, true, 1.0);
        build(fresh, now, a, min);
        const QImage expected = paintedPage(fresh, 400, 400);
        for (int i = 0; i < now.size(); ++i) {
            const auto* built = static_cast<const RyGraphRuler*>(fresh.rulers().at(i));
            // A failing check returns from the lambda alone, and the edits after it still run. The
            // text passed with each edit tells which one failed.
            QVERIFY2(samePoint(now.at(i)->startPoint, built->startPoint), edit);
            QVERIFY2(samePoint(now.at(i)->finishPoint, built->finishPoint), edit);
            QVERIFY2(samePoint(now.at(i)->finishScreenPoint, built->finishScreenPoint), edit);
        }
        QVERIFY2(edited == expected, edit);
    };

    // This is the page's own copy of onCurve. Editing onCurve itself would have no effect on the
    // page.
    auto* liveCurve = static_cast<RyGraphRuler*>(page.rulers().at(2));
    const RyPoint before = liveCurve->finishPoint;
    liveCurve->finishXText = QStringLiteral("-3");
    liveCurve->finishParameter = -3;
    check(1, xMin, "the x text and parameter of an end on the curve");
    QVERIFY(!(liveCurve->finishPoint == before));
    // The second curve at x = -3 with a = 1 gives 0.25 * 9 + 1 = 3.25.
    QCOMPARE(liveCurve->finishPoint.y, 9.0 / 4 + 1);

    static_cast<RyGraphRuler*>(page.rulers().at(0))
        ->setStartString(
            QStringLiteral("(1") + RyLocaleInfo().argumentSeparator + QStringLiteral("1)"), AS_RADIANS);
    check(1, xMin, "the texts of a free end");

    // With a = 2 the minimum of the first curve moves to (2, 1) and the second curve rises by 1,
    // so both attached rulers have to follow.
    setConstant(page, 0, 2);
    check(2, xMin, "a constant that moves both attached rulers");
    QCOMPARE(liveCurve->finishPoint.y, 9.0 / 4 + 2);

    page.graphOptions().planeOptions.xAxisOptions.Min = QStringLiteral("-4");
    // The minimum was written straight into the options, and this call tells the page that it has
    // changed. The graph points stay the same, but the screen points must be computed anew.
    page.SetAllChange();
    check(2, QStringLiteral("-4"), "a pan");

    // Changes the parameter alone and leaves the text at -3, so an end that watched just its texts
    // for changes would stay where it was.
    liveCurve->finishParameter = 1;
    check(2, QStringLiteral("-4"), "a parameter");
}

// A repaint that changes nothing costs the rulers no evaluation: a page
// with rulers evaluates as much per repaint as the same page without them.
void TestRulers::unchangedRepaintEvaluatesNothing()
{
    const auto build = [](RyGraphWidget& page, bool withRulers) {
        // Parts of an entry are separated by ":" where ";" separates arguments.
        addEntries(page, { "y=x^2", ryDecimalComma() ? "x=t: y=t^3" : "x=t; y=t^3" });
        if (!withRulers)
            return;
        RyGraphRuler* onCurve = freeRuler("2", "0", "-1", "0");
        attach(*onCurve, 0, 0, POI_ON_FUNCTION, 2);
        attach(*onCurve, 1, 0, POI_ON_FUNCTION, -1);
        RyGraphRuler* onParametric = freeRuler("0", "0", "3", "3");
        // The second entry is the curve x = t, y = t^3, and t = 1 gives the point (1, 1).
        attach(*onParametric, 0, 1, POI_ON_PARAMETRIC_FUNCTION, 1);
        page.AddRuler(onCurve);
        page.AddRuler(onParametric);
    };
    RyGraphWidget with(nullptr, true, true, 1.0);
    RyGraphWidget without(nullptr, true, true, 1.0);
    build(with, true);
    build(without, false);
    // The first painting computes the ends and may evaluate as much as it needs. Counting starts
    // after it.
    paintedPage(with, 400, 400);
    paintedPage(without, 400, 400);
    const auto* onParametric = static_cast<const RyGraphRuler*>(with.rulers().at(1));
    QVERIFY(near(onParametric->startPoint, RyPoint(1, 1), 1e-9));

    const qint64 withBefore = evaluations(with);
    const qint64 withoutBefore = evaluations(without);
    paintedPage(with, 400, 400);
    paintedPage(without, 400, 400);
    // Makes sure that a repaint does evaluate the curves. Otherwise the next comparison could hold
    // as 0 against 0.
    QVERIFY(evaluations(without) > withoutBefore);
    // Both pages have the same curves, so an equal increase means that the rulers added nothing of
    // their own.
    QCOMPARE(evaluations(with) - withBefore, evaluations(without) - withoutBefore);
    QVERIFY(near(onParametric->startPoint, RyPoint(1, 1), 1e-9));

    // A changed parameter is evaluated again.
    static_cast<RyGraphRuler*>(with.rulers().at(0))->startParameter = 3;
    const qint64 withEdited = evaluations(with);
    const qint64 withoutEdited = evaluations(without);
    paintedPage(with, 400, 400);
    paintedPage(without, 400, 400);
    // The page without rulers again gives the cost of the curves. What goes beyond it is the start
    // of the first ruler, now wanted at 3 instead of 2.
    QVERIFY(evaluations(with) - withEdited > evaluations(without) - withoutEdited);
}

void TestRulers::picture()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=(x-1)^2-3", "y=0.25x^2+2" });
    page.graphOptions().findExactValues = true;
    // Free, left to right: (-8, -6) to (-2, -6), length 6.
    page.AddRuler(freeRuler("-8", "-6", "-2", "-6"));
    // From the minimum (1, -3) of the first curve to the point (5, 8.25) on
    // the second, both attached: length 11.96...
    RyGraphRuler* attached = freeRuler("0", "0", "5", "0");
    attach(*attached, 0, 0, POI_LOCAL_MINIMUM);
    attach(*attached, 1, 1, POI_ON_FUNCTION, 5);
    page.AddRuler(attached);
    // Right to left, below the line and upside down: length 4.
    page.AddRuler(freeRuler("8", "-8", "4", "-8"));
    // Vertical and selected: (-7, 1) up to (-7, 8), length 7.
    RyGraphRuler* vertical = freeRuler("-7", "1", "-7", "8");
    vertical->selected = true;
    page.AddRuler(vertical);
    const QImage picture = shownPage(page, 600, 600);
    QVERIFY(picture.save(ryTestOutputPath(QStringLiteral("rulers.png"))));

    QVERIFY2(near(attached->startPoint, RyPoint(1, -3), 1e-4), pointText(attached->startPoint));
    QVERIFY(near(attached->finishPoint, RyPoint(5, 8.25)));
    // The ends lie 4 and 11.25 apart, and the root of 16 + 126.5625 is 11.93995. At three places
    // that is 11.940, written without the last zero.
    QCOMPARE(attached->length(false), ryLocalised("11.94"));
    // The thin line of the free ruler between its ends, the thick one of
    // the selected ruler.
    QVERIFY(colourNear(picture, page.plane().S(RyPoint(-5, -6)).toQPointF(), QColor(100, 100, 100), 1, 100));
    // The point lies halfway between the ends at y = 1 and y = 8. The length text stands beside
    // the line there and does not cover it.
    QVERIFY(colourNear(picture, page.plane().S(RyPoint(-7, 4.5)).toQPointF(), Qt::black, 0, 30));
}

QTEST_MAIN(TestRulers)
#include "tst_rulers.moc"
