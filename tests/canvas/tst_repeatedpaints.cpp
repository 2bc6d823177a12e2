#include "RyTestSupport.h"

#include "GraphPageSupport.h"

#include "canvas/RyGraphWidget.h"
#include "core/PlatformUtilities.h"

#include <QDataStream>
#include <QtTest>

#include <algorithm>
#include <memory>

// Every paint of a page that nothing changed in between draws the same
// picture, in 2D and in 3D, whatever was changed before the first; pictures
// at any resolution show the view the page shows.
class TestRepeatedPaints : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void firstPaintEqualsSecond_data();
    void firstPaintEqualsSecond();
    void pageSavedBeforeItsFirstPaintIsFittedWhenRead();
    void fittedViewIsKeptWhenRead();
    void viewIsFittedToANewPageSize();
    void picturesShowTheViewOfThePage_data();
    void picturesShowTheViewOfThePage();
};

namespace
{

const QSize Screen(700, 500);

std::unique_ptr<RyGraphWidget> readPage(const QByteArray& bytes)
{
    auto page = std::make_unique<RyGraphWidget>(nullptr, true, true, 1.0);
    QDataStream stream(bytes);
    stream >> *page;
    return page;
}

QByteArray record(const RyGraphWidget& page)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << page;
    return bytes;
}

} // namespace

void TestRepeatedPaints::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestRepeatedPaints::cleanup()
{
    GLOBAL_ReportedDPI = 0;
}

// Each change is made after the page has been painted twice; then the
// first paint must equal the second and a paint of everything afresh.
void TestRepeatedPaints::firstPaintEqualsSecond_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("threeD");
    const QStringList saddle = { QStringLiteral("z=x^2-y^2") };
    const QStringList helix = { QStringLiteral("x=5cos(t); y=5sin(t); z=t/2") };
    const QStringList parabola = { QStringLiteral("y=x^2") };
    const QStringList inequality = { QStringLiteral("y<x+c"), QStringLiteral("x^2+y^2<9") };
    const QStringList surfaceThenInequality = { QStringLiteral("z=x*y"), QStringLiteral("y<x+c") };
    const QStringList inequalityThenSurface = { QStringLiteral("y<x+c"), QStringLiteral("z=sin(x)+d") };
    QTest::newRow("saddle: z maximum") << saddle << "z max" << true;
    QTest::newRow("saddle: x maximum") << saddle << "x max" << true;
    QTest::newRow("saddle: y maximum of the space") << saddle << "space y max" << true;
    QTest::newRow("saddle: y minimum of the plane") << saddle << "plane y min" << true;
    QTest::newRow("saddle: z up") << saddle << "z up" << true;
    QTest::newRow("saddle: another size") << saddle << "resize" << true;
    QTest::newRow("helix: z maximum") << helix << "z max" << true;
    QTest::newRow("surface, inequality: z maximum") << surfaceThenInequality << "z max" << true;
    QTest::newRow("inequality, surface: y minimum of the plane")
        << inequalityThenSurface << "plane y min" << true;
    QTest::newRow("parabola: y minimum of the plane") << parabola << "plane y min" << false;
    QTest::newRow("parabola: y maximum of the space") << parabola << "space y max" << false;
    QTest::newRow("inequalities: x maximum") << inequality << "x max" << false;
    QTest::newRow("inequalities: Use 3D Axes") << inequality << "Use 3D Axes" << true;
    QTest::newRow("inequalities: edited to the saddle") << inequality << "edit to saddle" << true;
    QTest::newRow("saddle: edited to inequalities") << saddle << "edit to inequalities" << false;
    QTest::newRow("surface, inequality: Use 3D Axes") << surfaceThenInequality << "Use 3D Axes" << true;
    // Entries appended to the list as it was painted, after the boundary
    // relations of the inequalities.
    QTest::newRow("inequalities: surface appended") << inequality << "append z=x*y" << true;
    QTest::newRow("inequalities: parabola appended") << inequality << "append y=x^2" << false;
    // The window compiles a changed page before it paints it, to know its
    // tools and constants.
    QTest::newRow("empty: inequalities compiled before the paint")
        << QStringList() << "edit to inequalities, compiled" << false;
    QTest::newRow("empty: saddle compiled before the paint")
        << QStringList() << "edit to saddle, compiled" << true;
    QTest::newRow("parabola: inequality compiled before the paint")
        << parabola << "edit to inequalities, compiled" << false;
}

void TestRepeatedPaints::firstPaintEqualsSecond()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, change);
    QFETCH(bool, threeD);
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, entries);
    paintedPage(page, Screen.width(), Screen.height());
    paintedPage(page, Screen.width(), Screen.height());

    RyOptionGraph4& options = page.graphOptions();
    QSize size = Screen;
    if (change == "z max") {
        options.spaceOptions.zAxisOptions.Max = QStringLiteral("25");
    } else if (change == "x max") {
        options.spaceOptions.xAxisOptions.Max = QStringLiteral("14");
        options.planeOptions.xAxisOptions.Max = QStringLiteral("14");
    } else if (change == "space y max") {
        options.spaceOptions.yAxisOptions.Max = QStringLiteral("4");
    } else if (change == "plane y min") {
        options.planeOptions.yAxisOptions.Min = QStringLiteral("-3");
    } else if (change == "z up") {
        page.setSpaceHomeOrientationzUp();
    } else if (change == "resize") {
        size = QSize(520, 610);
    } else if (change == "Use 3D Axes") {
        page.toggle3DMode();
    } else if (change.startsWith("edit to saddle")) {
        page.functions().clear();
        addEntries(page, { QStringLiteral("z=x^2-y^2") });
    } else if (change.startsWith("edit to inequalities")) {
        page.functions().clear();
        addEntries(page, { QStringLiteral("y<x+c"), QStringLiteral("x^2+y^2<9") });
    }
    if (change.startsWith("append ")) {
        QVERIFY(page.functions().last().isSystemRelation);
        addEntries(page, { change.mid(7) });
    }
    page.SetAllChange();
    if (change.endsWith("compiled")) {
        page.RegenerateFunctionsPartA();
        page.FindActiveConstants(*page.constants());
    }

    const QImage first = paintedPage(page, size.width(), size.height());
    QCOMPARE(page.in3DMode(), threeD);
    const int functions = page.functions().size();
    const QImage second = paintedPage(page, size.width(), size.height());
    QCOMPARE(page.in3DMode(), threeD);
    QCOMPARE(page.functions().size(), functions);
    page.SetAllChange();
    const QImage afresh = paintedPage(page, size.width(), size.height());
    QCOMPARE(page.in3DMode(), threeD);
    if (first != second || second != afresh) {
        first.save(ryTestOutputPath(QStringLiteral("repeatedpaints-first.png")));
        second.save(ryTestOutputPath(QStringLiteral("repeatedpaints-second.png")));
    }
    QVERIFY(first == second);
    QVERIFY(second == afresh);
}

// A 3D page written before anything drew it (saved at once by the office
// link, or by Save before the first paint) has a view that no layout
// fitted; read back, it is drawn as the page would have been.
void TestRepeatedPaints::pageSavedBeforeItsFirstPaintIsFittedWhenRead()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { QStringLiteral("z=x^2-y^2") });
    // Drawn in 2D before the edit, as a window shows its empty page.
    page.setReferenceRect(QRect(QPoint(0, 0), Screen));
    const QByteArray bytes = record(page);

    const auto read = readPage(bytes);
    const QImage readFirst = read->getQImage(reportedDPI(), 0, true, false, false);
    const QImage drawn = paintedPage(page, Screen.width(), Screen.height());
    readFirst.save(ryTestOutputPath(QStringLiteral("repeatedpaints-read-unpainted.png")));
    const QRectF box = colouredBox(drawn);
    const QRectF readBox = colouredBox(readFirst);
    QVERIFY(!box.isEmpty());
    const QString mismatch = boxMismatch(readBox, readFirst.size(), box, drawn.size());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// A view that a layout fitted and the user then turned or zoomed is kept
// by the record: the page read back draws what the page drew.
void TestRepeatedPaints::fittedViewIsKeptWhenRead()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { QStringLiteral("z=x^2-y^2") });
    paintedPage(page, Screen.width(), Screen.height());
    page.graphOptions().spaceOptions.screenScale.x *= 0.7;
    page.graphOptions().spaceOptions.centre.y += 40;
    page.SetAllChange();
    const QImage drawn = paintedPage(page, Screen.width(), Screen.height());

    const auto read = readPage(record(page));
    QVERIFY(paintedPage(*read, Screen.width(), Screen.height()) == drawn);
}

// A page drawn at another size than the one its view was fitted to (read
// or merged from a window with more room, or selected after the controller
// narrowed the document) shows the surface where a page typed at that size
// does, not centred for the size it had.
void TestRepeatedPaints::viewIsFittedToANewPageSize()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { QStringLiteral("z=x^2-y^2") });
    paintedPage(page, Screen.width(), Screen.height());
    const auto read = readPage(record(page));
    const QSize narrower(Screen.width() * 2 / 3, Screen.height());
    const QImage moved = paintedPage(*read, narrower.width(), narrower.height());

    RyGraphWidget typed(nullptr, true, true, 1.0);
    addEntries(typed, { QStringLiteral("z=x^2-y^2") });
    const QImage there = paintedPage(typed, narrower.width(), narrower.height());
    const QRectF box = colouredBox(there);
    QVERIFY(!box.isEmpty());
    const QString mismatch = boxMismatch(colouredBox(moved), moved.size(), box, there.size());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // Drawn again at that size, the view stays.
    QVERIFY(paintedPage(*read, narrower.width(), narrower.height()) == moved);
}

// The picture of a page at 96 and at 300 dots per inch shows the surface
// where the page on the screen shows it, also when the picture is the first
// paint after a change of the view or its ranges.
void TestRepeatedPaints::picturesShowTheViewOfThePage_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("resolution");
    for (const int resolution : { 96, 300 }) {
        const QByteArray dpi = QByteArray::number(resolution) + " dpi";
        QTest::newRow("nothing, " + dpi) << "" << resolution;
        QTest::newRow("z maximum, " + dpi) << "z max" << resolution;
        QTest::newRow("z left, " + dpi) << "z left" << resolution;
        QTest::newRow("z right, " + dpi) << "z right" << resolution;
    }
}

void TestRepeatedPaints::picturesShowTheViewOfThePage()
{
    QFETCH(QString, change);
    QFETCH(int, resolution);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { QStringLiteral("z=x^2-y^2") });
    paintedPage(page, Screen.width(), Screen.height());
    if (change == "z max")
        page.graphOptions().spaceOptions.zAxisOptions.Max = QStringLiteral("30");
    else if (change == "z left")
        page.setSpaceHomeOrientationzLeft();
    else if (change == "z right")
        page.setSpaceHomeOrientationzRight();
    page.SetAllChange();

    const QImage picture = page.getQImage(resolution, 0, true, false, false);
    const QImage screen = paintedPage(page, Screen.width(), Screen.height());
    const QString name
        = QStringLiteral("repeatedpaints-saddle-%1-%2")
              .arg(change.isEmpty() ? QStringLiteral("as-drawn") : QString(change).replace(' ', '-'))
              .arg(resolution);
    screen.save(ryTestOutputPath(name + QStringLiteral("-screen.png")));
    picture.save(ryTestOutputPath(name + QStringLiteral(".png")));
    const QRectF box = colouredBox(screen);
    const QRectF pictureBox = colouredBox(picture);
    QVERIFY(!box.isEmpty());
    // Inside the page (a higher z range, not fitted again, reaches past it).
    if (change != "z max")
        QVERIFY(box.left() > 0 && box.top() > 0 && box.right() < 1 && box.bottom() < 1);
    const QString mismatch = boxMismatch(pictureBox, picture.size(), box, screen.size());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(TestRepeatedPaints)
#include "tst_repeatedpaints.moc"
