/*
 * Measures, finds, annotates and paints arc lengths on graph pages that need not be shown in a
 * window. The tests share one path: typed entries and an arc length go onto a page, a paint lays
 * the page out and fills the arc length's pixel polyline and length, and only then are pointer
 * positions, tips or colours read. After an edit, SetAllChange comes before the next paint, so
 * that the paint measures again. Expected numbers come from closed formulas or from a second page
 * built in the edited state.
 */
#include "RyTestSupport.h"

#include "GraphPageSupport.h"

#include "annotation/RyAnnotationList.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyUndo.h"
#include "core/AngleSystem.h"
#include "core/PlatformUtilities.h"
#include "core/RyArrowMark1.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "overlays/RyArcLength.h"

#include <QMouseEvent>
#include <QTextDocument>
#include <QtTest>

#include <functional>

RY_ALSO_DECIMAL_COMMA

namespace
{

// One arc length on function `fn` of a page of the entries.
RyArcLength* addArc(RyGraphWidget& page, int fn, const QString& start, const QString& stop)
{
    // The page keeps this very object rather than a copy, so the returned pointer lets a test edit
    // the arc length and read its results after a paint. Until that paint its polyline must not be
    // indexed.
    auto* arc = new RyArcLength;
    arc->functionIndex = fn;
    arc->startText = start;
    arc->stopText = stop;
    page.AddArcLength(arc);
    return arc;
}

// The position is rounded to a whole pixel first and the plane point is derived from that pixel,
// so both describe the same place, as with a real mouse. The page must have been painted before,
// since L() depends on the layout.
RyAllFormatPoint pointerAt(RyGraphWidget& page, QPointF at)
{
    const QPoint pixel(int(std::lround(at.x())), int(std::lround(at.y())));
    return RyAllFormatPoint(pixel, pixel, page.plane().L(QPointF(pixel)));
}

QString plainText(const RyAnnotation& a)
{
    QTextDocument document;
    document.setHtml(a.Html);
    return document.toPlainText();
}

QString replacement(const RyAnnotation& a, const QString& key)
{
    // The first pair with the key wins. A missing key gives a marker text, so that it cannot pass
    // for a replacement whose value is empty.
    for (const RyAnnoReplace& pair : a.Replacements) {
        if (pair.key == key)
            return pair.value;
    }
    return QStringLiteral("<none>");
}

// How many pixels of the picture are close to the colour.
int pixelsNear(const QImage& picture, const QColor& colour, int tolerance = 60)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // The comparison adds 1 or 0 to the count. All three channels must be within the
            // tolerance, so white never counts as red: its green and blue are 255 away.
            count += std::abs(c.red() - colour.red()) <= tolerance
                && std::abs(c.green() - colour.green()) <= tolerance
                && std::abs(c.blue() - colour.blue()) <= tolerance;
        }
    }
    return count;
}

} // namespace

// An edit of a page and its arc length.
using Edit = std::function<void(RyGraphWidget&, RyArcLength&)>;
// The data table stores edits in a column, and QFETCH reads them back through QVariant, which
// needs the type declared. The macro has to stand at global scope, hence outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Edit)

// Arc lengths on a graph page: found under the pointer, their hover tip and
// the live values of annotations made from it, measured again after every
// edit, and painted.
class TestArcLengthPage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests in this order, except that initTestCase runs once
    // before them, cleanup after each test and data row, and a slot ending in _data only supplies
    // the rows of its namesake.
    void initTestCase();
    void cleanup();
    void foundUnderThePointer();
    void hoverTip();
    void annotationFollowsTheArc_data();
    void annotationFollowsTheArc();
    void everyEditMeasuresAgain_data();
    void everyEditMeasuresAgain();
    void picture();
};

void TestArcLengthPage::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestArcLengthPage::cleanup()
{
    // The global outlives the pages, so it is reset here to keep one test's value from reaching
    // the next.
    GLOBAL_ReportedDPI = 0;
}

// The two arc lengths lie on functions in swapped order, so an arc length's own index (1) and its
// function's index (0) differ and cannot be mistaken for each other in the results.
void TestArcLengthPage::foundUnderThePointer()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x", "y=x^2" });
    addArc(page, 1, "0", "1");
    RyArcLength* second = addArc(page, 0, "-2", "-1");
    paintedPage(page, 400, 400);

    // On a sample of the second arc length, and 9 pixels beside one.
    const QPointF sample = second->polyline.at(40);
    for (QPointF at : { sample, sample + QPointF(0, 9) }) {
        const RyAllFormatPoint pointer = pointerAt(page, at);
        QCOMPARE(page.FindArcLength(pointer), 1);
        QCOMPARE(page.currentArcLength, 1);
        const RyPointOfInterest hit = page.FindCloseArcLength(pointer);
        QCOMPARE(hit.type, 34);
        QCOMPARE(int(hit.id), 1);
        QCOMPARE(int(hit.fn), 0);
    }
    // Away from both.
    const RyAllFormatPoint away = pointerAt(page, page.plane().S(RyPoint(3, -3)).toQPointF());
    QCOMPARE(page.FindArcLength(away), -1);
    QCOMPARE(page.FindCloseArcLength(away).type, 0);

    // Selected arc lengths go with the selection, into the deleted half.
    second->selected = true;
    RyUndo* undo = page.undoStack();
    // The deletion is recorded in the undo group that is open, so OpenNew and CloseNew must
    // enclose it.
    undo->OpenNew();
    QVERIFY(page.DeleteSelection(undo));
    undo->CloseNew();
    QCOMPARE(page.arcLengths().count(), 1);
    // The deleted arc length is still the same object, kept in the list's deleted half, so the
    // pointer stays valid for this comparison.
    QCOMPARE(page.arcLengths().deletedAt(0), second);
}

void TestArcLengthPage::hoverTip()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2" });
    RyArcLength* arc = addArc(page, 0, "0", "2");
    arc->options.pen.setColor(QColor(20, 120, 60));
    paintedPage(page, 400, 400);

    RyAnnotation tip(&page.annotationOptions());
    QVERIFY(page.CheckGraphTipRyD(tip, pointerAt(page, arc->polyline.at(70))));
    QCOMPARE(tip.ObjectType, 34);
    QCOMPARE(tip.FunctionIndex, 0);
    const QStringList lines = plainText(tip).split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].trimmed(), QStringLiteral("Curve length"));
    // The text keeps the keys, and the values stand apart in the replacements. That is what lets
    // an annotation made from the tip follow later edits without its text being rewritten.
    QCOMPARE(lines[1].trimmed(), QStringLiteral("$start to $stop"));
    QCOMPARE(lines[2].trimmed(), QStringLiteral("= $length"));
    QCOMPARE(replacement(tip, "$start"), QStringLiteral("0"));
    QCOMPARE(replacement(tip, "$stop"), QStringLiteral("2"));
    // sqrt(17) + asinh(4)/4 = 4.6467838 to the six places shown.
    QCOMPARE(replacement(tip, "$length"), ryLocalised("4.646784"));
    QCOMPARE(tip.Options.RectPen.color(), QColor(20, 120, 60));
    // Anchored at the curve point of the middle x.
    QCOMPARE(tip.AnchorPoint, RyPoint(1, 1));
    // AnchorPoint is in plane units and Anchor in pixels. The middle is that of the x range, (0 +
    // 2) / 2 = 1 with y = 1, not the point halfway along the curve's length.
    QCOMPARE(tip.Anchor, QPointF(arc->middlePixel));
}

void TestArcLengthPage::annotationFollowsTheArc_data()
{
    // The annotation's decimal places, as its editor shows and sets them;
    // the lengths from 0 to 2 and from 0 to 1.
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("longer");
    QTest::addColumn<QString>("shorter");
    // The exact lengths are 4.646784 and sqrt(5)/2 + asinh(2)/4 = 1.478943, so each row shows
    // rounding: 4.65 and 1.48, 5 and 1, 4.6468 and 1.4789.
    QTest::newRow("2 places, the default") << 2 << "4.65"
                                           << "1.48";
    QTest::newRow("none") << 0 << "5"
                          << "1";
    QTest::newRow("4 places") << 4 << "4.6468"
                              << "1.4789";
}

void TestArcLengthPage::annotationFollowsTheArc()
{
    QFETCH(int, places);
    QFETCH(QString, longer);
    QFETCH(QString, shorter);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2" });
    RyArcLength* arc = addArc(page, 0, "0", "2");
    paintedPage(page, 400, 400);
    RyAnnotation tip(&page.annotationOptions());
    QVERIFY(page.CheckGraphTipRyD(tip, pointerAt(page, arc->polyline.at(30))));

    // "Add Annotation" keeps the tip's text and object.
    auto* annotation = new RyAnnotation(&page.annotationOptions());
    annotation->ObjectType = tip.ObjectType;
    annotation->FunctionIndex = tip.FunctionIndex;
    annotation->ParameterString = tip.ParameterString;
    annotation->Anchored = true;
    // The values start as "old", so the checks below pass only if a paint has replaced them.
    for (const char* key : { "$start", "$stop", "$length" })
        annotation->AddReplacement(QLatin1String(key), QStringLiteral("old"));
    annotation->setFromPlainText(QStringLiteral("$start to $stop: $length"));
    // The row with 2 places leaves the option untouched, so the comparison after it also proves
    // that 2 is the default.
    if (places != 2)
        annotation->Options.decimalPoint = places;
    QCOMPARE(annotation->Options.decimalPoint, places);
    page.annotations()->push_back(annotation);

    page.SetAllChange();
    paintedPage(page, 400, 400);
    QCOMPARE(replacement(*annotation, "$length"), ryLocalised(longer));
    QCOMPARE(replacement(*annotation, "$start"), QStringLiteral("0"));
    QCOMPARE(replacement(*annotation, "$stop"), QStringLiteral("2"));

    arc->stopText = QStringLiteral("1");
    page.SetAllChange();
    paintedPage(page, 400, 400);
    QCOMPARE(replacement(*annotation, "$length"), ryLocalised(shorter));
    QCOMPARE(replacement(*annotation, "$stop"), QStringLiteral("1"));
}

void TestArcLengthPage::everyEditMeasuresAgain_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<Edit>("edit");
    // The inner function captures the value by copy, because it runs long after setA has returned.
    const auto setA = [](double value) {
        return [value](RyGraphWidget& page, RyArcLength&) {
            page.constants()->constant(QStringLiteral("a"))->setValue(value);
        };
    };
    QTest::newRow("start") << "y=x^2"
                           << "0"
                           << "2" << Edit([](RyGraphWidget&, RyArcLength& arc) { arc.startText = "-1"; });
    QTest::newRow("stop") << "y=x^2"
                          << "0"
                          << "2" << Edit([](RyGraphWidget&, RyArcLength& arc) { arc.stopText = "pi"; });
    QTest::newRow("a constant in a bound") << "y=x^2"
                                           << "0"
                                           << "a" << Edit(setA(3));
    QTest::newRow("a constant in the function") << "y=ax^2"
                                                << "0"
                                                << "2" << Edit(setA(-0.5));
    QTest::newRow("the function") << "y=x^2"
                                  << "0"
                                  << "2" << Edit([](RyGraphWidget& page, RyArcLength&) {
                                         page.functions()[0].options.Entered = "y=sin(x)";
                                     });
    // Panning changes neither the curve nor the bounds, only where they fall in the picture, so
    // this row shows in the polyline rather than in the length.
    QTest::newRow("a pan") << "y=x^2"
                           << "0"
                           << "2" << Edit([](RyGraphWidget& page, RyArcLength&) {
                                  RyOptionAxis5& x = page.graphOptions().planeOptions.xAxisOptions;
                                  x.Min = "-3";
                                  x.Max = "17";
                              });
}

void TestArcLengthPage::everyEditMeasuresAgain()
{
    QFETCH(QString, entry);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(Edit, edit);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { entry });
    page.constants()->constant(QStringLiteral("a"))->setValue(1);
    RyArcLength* arc = addArc(page, 0, start, stop);
    paintedPage(page, 400, 400);
    // A copy by value: the paint after the edit gives the arc length a new polyline, and this one
    // keeps the old points.
    const QVector<QPointF> before = arc->polyline;
    const double beforeLength = arc->arcLength;
    edit(page, *arc);
    page.SetAllChange();
    paintedPage(page, 400, 400);
    // Either change is enough, since a pan moves the pixels and leaves the length in plane units
    // as it was.
    QVERIFY(arc->polyline != before || arc->arcLength != beforeLength);

    // A page built fresh in the edited state measures the same.
    RyGraphWidget fresh(nullptr, true, true, 1.0);
    addEntries(fresh, { entry });
    fresh.constants()->constant(QStringLiteral("a"))->setValue(1);
    RyArcLength* freshArc = addArc(fresh, 0, start, stop);
    // The edit comes before this page's first paint, so nothing measured in the earlier state can
    // linger in its results.
    edit(fresh, *freshArc);
    paintedPage(fresh, 400, 400);
    QCOMPARE(arc->polyline, freshArc->polyline);
    QCOMPARE(arc->arcLength, freshArc->arcLength);
    QCOMPARE(arc->startPoint, freshArc->startPoint);
    QCOMPARE(arc->stopPoint, freshArc->stopPoint);
    QCOMPARE(arc->middlePixel, freshArc->middlePixel);

    // And a paint without any change gives the same again.
    paintedPage(page, 400, 400);
    QCOMPARE(arc->polyline, freshArc->polyline);
    QCOMPARE(arc->arcLength, freshArc->arcLength);
}

void TestArcLengthPage::picture()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    // The bounds are multiples of pi, and the expected length holds only when sin takes radians:
    // from -pi to pi/2 is 1.5 pi of a 2 pi period.
    page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    addEntries(page, { "y=sin(x)" });
    RyArcLength* wave = addArc(page, 0, "-pi", "pi/2");
    wave->options.pen.setWidthF(1.5);
    wave->options.arrowStyle = ArrowTriangle;
    wave->options.arrowSize = 10;
    const QImage plain = paintedPage(page, 500, 400);
    plain.save(ryTestOutputPath(QStringLiteral("arclength-sine.png")));
    // Three quarters of a period of the sine: 5.730297.
    QCOMPARE(page.arcLengths().GetLength(0, nullptr), ryLocalised("5.7303"));

    // The section is drawn over the curve, in its own colour, and only
    // there.
    const QColor red(255, 0, 0);
    // Samples 0 and 100 are included, so the section must reach from its start to its stop. Only
    // the pen's width was set, so red is the factory colour.
    for (int i : { 0, 25, 50, 75, 100 })
        QVERIFY2(colourNear(plain, wave->polyline.at(i), red), qPrintable(QString::number(i)));
    // All four x values lie outside the section, which ends at about -3.14 and 1.57; -3.6 and 2.0
    // are close to its ends. The curve must show its own pen colour there.
    for (double x : { -5.0, -3.6, 2.0, 4.0 }) {
        const QPointF curve = page.plane().S(RyPoint(x, std::sin(x))).toQPointF();
        QVERIFY2(!colourNear(plain, curve, red, 1), qPrintable(QString::number(x)));
        QVERIFY(colourNear(plain, curve, penColour(page, 0), 1));
    }
    // The arrowheads point outward: past each end, not inside the section.
    const QPointF left = wave->polyline.first();
    QVERIFY(colourNear(plain, left + QPointF(-2, 0), red, 0) || colourNear(plain, left, red, 0));
    // With a radius of 2 this covers 12 to 16 pixels left of the end, which an arrowhead of size
    // 10 must not reach.
    QVERIFY(!colourNear(plain, left + QPointF(-14, 0), red, 2));

    // Selected, the section is drawn wider; the tip shows the length.
    wave->selected = true;
    const RyAllFormatPoint at = pointerAt(page, wave->polyline.at(60));
    QMouseEvent move(QEvent::MouseMove, QPointF(at.pixelPosition), QPointF(at.pixelPosition),
        QPointF(at.pixelPosition), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The handler is called directly, so the page needs no window on the screen to get its tip.
    page.mouseMoveEvent(&move);
    QVERIFY(page.tip().Visible);
    const QImage selected = shownPage(page, 500, 400);
    selected.save(ryTestOutputPath(QStringLiteral("arclength-sine-selected.png")));
    // Pictures of the page show no selection.
    QCOMPARE(paintedPage(page, 500, 400), plain);
    const int plainRed = pixelsNear(plain, red);
    const int selectedRed = pixelsNear(selected, red);
    // Integer arithmetic: with 401 red pixels before, 3 * 401 / 2 is 601, so at least 602 are
    // needed when selected.
    QVERIFY2(
        selectedRed > 3 * plainRed / 2, qPrintable(QStringLiteral("%1 %2").arg(plainRed).arg(selectedRed)));

    // y = x from 0 to 3 in the factory look: 3 sqrt(2).
    RyGraphWidget linePage(nullptr, true, true, 1.0);
    addEntries(linePage, { "y=x" });
    RyArcLength* line = addArc(linePage, 0, "0", "3");
    paintedPage(linePage, 500, 400);
    QCOMPARE(linePage.arcLengths().GetLength(0, nullptr), ryLocalised("4.2426"));
    const RyAllFormatPoint onLine = pointerAt(linePage, line->polyline.at(50));
    QMouseEvent hover(QEvent::MouseMove, QPointF(onLine.pixelPosition), QPointF(onLine.pixelPosition),
        QPointF(onLine.pixelPosition), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    linePage.mouseMoveEvent(&hover);
    QVERIFY(linePage.tip().Visible);
    paintedPage(linePage, 500, 400).save(ryTestOutputPath(QStringLiteral("arclength-line.png")));
}

// The main function made here sets up the application object that widgets need. The moc output is
// included after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestArcLengthPage)
#include "tst_arclengthpage.moc"
