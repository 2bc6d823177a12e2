#include "RyTestSupport.h"
#include "SvgShapes.h"

#include "GraphPageSupport.h"

#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyGraphicCollection.h"
#include "core/AngleSystem.h"
#include "core/PlatformUtilities.h"
#include "equation/DisplayFactor.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyIntegralFunction.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A document that counts its paints.
class CountingCollection : public RyGraphicCollection
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        RyGraphicCollection::paintEvent(event);
    }
};

// The document widget: its settings, zoom and display factor, the
// selection as pages come and go, and pictures, image files and SVG files
// of the selected page.
class TestGraphicCollection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void settingsAreKeptInRange_data();
    void settingsAreKeptInRange();
    void settingsRoundTrip();
    void viewZoomSetsThePageRectangle();
    void displayFactorKeptAtOne();
    void scalingIsNeverZero();
    void selection();
    void changeSelectionToAForeignPage();
    void removingPages_data();
    void removingPages();
    void modified();
    void exportFile();
    void saveSvg();
    void svgTextInProportion();
    void svgShowsWhatThePngShows_data();
    void svgShowsWhatThePngShows();
    void paintsTheSelectedPage();

private:
    // A document of `count` graph pages, each with one line, the last
    // selected; the pages are deleted with the document.
    struct Document {
        explicit Document(int count)
        {
            for (int i = 0; i < count; ++i) {
                auto* page = new RyGraphWidget(nullptr, true, true, 1.0);
                addEntries(*page, { QStringLiteral("y=x^2-%1").arg(i) });
                collection.addGraphic(page);
            }
        }
        ~Document() { collection.deleteAll(); }
        RyGraphWidget* page(int i) const { return static_cast<RyGraphWidget*>(collection.pages().at(i)); }
        CountingCollection collection;
    };
};

void TestGraphicCollection::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestGraphicCollection::init()
{
    QSettings().clear();
}

void TestGraphicCollection::cleanup()
{
    GLOBAL_ReportedDPI = 0;
    GLOBAL_DisplayFactor = 1.0;
}

void TestGraphicCollection::settingsAreKeptInRange_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("read");
    QTest::newRow("copy resolution too low") << "copyResolution" << QVariant(20) << 36;
    QTest::newRow("copy resolution too high") << "copyResolution" << QVariant(5000) << 1200;
    QTest::newRow("export resolution") << "exportResolution" << QVariant(600) << 600;
    QTest::newRow("embedded-object resolution") << "oleResolution" << QVariant(-3) << 36;
    QTest::newRow("negative crop margin") << "cropMargin" << QVariant(-5) << 0;
    QTest::newRow("crop margin too wide") << "cropMargin" << QVariant(99999) << 1000;
    QTest::newRow("not a number") << "copyResolution" << QVariant("many") << 36;
}

void TestGraphicCollection::settingsAreKeptInRange()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QSettings().setValue(QStringLiteral("BaseDoc/") + key, stored);
    RyGraphicCollection document;
    const QHash<QString, int> read = {
        { "copyResolution", document.copyResolution() },
        { "exportResolution", document.exportResolution() },
        { "oleResolution", document.oleResolution() },
        { "cropMargin", document.cropMargin() },
    };
    QTEST(read.value(key), "read");
}

void TestGraphicCollection::settingsRoundTrip()
{
    {
        RyGraphicCollection document;
        QCOMPARE(document.copyResolution(), 300);
        QCOMPARE(document.cropMargin(), 5);
        QVERIFY(document.transparentPNG());
        QCOMPARE(document.zoom(), 1.5);
        QVERIFY(!document.interviewed());
        document.setExportResolution(150);
        document.setTransparentPNG(false);
        document.setInterviewed(true);
        document.setOfficeIntegration(true);
        document.setZoom(1.25);
        document.writeSettings(QStringLiteral("ignored"));
    }
    QVERIFY(!QSettings().childGroups().contains(QStringLiteral("ignored")));
    RyGraphicCollection document;
    QCOMPARE(document.exportResolution(), 150);
    QVERIFY(!document.transparentPNG());
    QVERIFY(document.interviewed());
    QVERIFY(document.officeIntegration());
    QCOMPARE(document.zoom(), 1.25);

    // A zoom that would divide the page by nothing gives the default.
    QSettings().setValue(QStringLiteral("BaseDoc/viewZoom"), 0);
    QCOMPARE(RyGraphicCollection().zoom(), 1.5);
}

void TestGraphicCollection::viewZoomSetsThePageRectangle()
{
    QSettings().setValue(QStringLiteral("BaseDoc/viewZoom"), 2.0);
    Document document(2);
    QCOMPARE(document.collection.zoom(), 2.0);
    document.collection.resize(600, 400);
    QCOMPARE(document.collection.zoomedRect(), QRect(0, 0, 300, 200));
    document.collection.setZoom(1.6);
    QCOMPARE(document.page(0)->zoom(), 1.6);
    QCOMPARE(document.page(1)->controller()->zoom(), 1.6);
    QCOMPARE(document.collection.zoomedRect(), QRect(0, 0, 375, 250));
}

void TestGraphicCollection::displayFactorKeptAtOne()
{
    Document document(2);
    document.collection.setDisplayFactor(26.5);
    QCOMPARE(document.page(0)->displayFactor(), 26.5);
    QCOMPARE(GLOBAL_DisplayFactor, 26.5);

    document.collection.setKeepDisplayFactorAtOne(true);
    document.collection.setDisplayFactor(26.5);
    QCOMPARE(document.collection.displayFactor(), 1.0);
    QCOMPARE(document.page(0)->displayFactor(), 1.0);
    QCOMPARE(document.page(1)->displayFactor(), 1.0);
    QCOMPARE(GLOBAL_DisplayFactor, 1.0);
}

void TestGraphicCollection::scalingIsNeverZero()
{
    GLOBAL_ReportedDPI = 0;
    GLOBAL_Scaling = 0;
    RyGraphicCollection document;
    QCOMPARE(GLOBAL_OSDPI, 72);
    QCOMPARE(GLOBAL_Scaling, reportedDPI() / 72.0);
    QVERIFY(GLOBAL_Scaling > 0);
}

void TestGraphicCollection::selection()
{
    RyGraphicCollection document;
    QSignalSpy updates(&document, &RyGraphicCollection::updateSelection);
    QVERIFY(!document.selected());
    QCOMPARE(document.selectedIndex(), -1);
    auto* first = new RyGraphWidget(nullptr, true, true, 1.0);
    auto* second = new RyGraphWidget(nullptr, true, true, 1.0);
    document.addGraphic(first);
    document.addGraphic(second);
    QCOMPARE(document.selected(), second);
    QCOMPARE(first->owner(), &document);
    QCOMPARE(updates.count(), 2);
    document.selectIndex(0);
    QCOMPARE(document.selected(), first);
    document.selectIndex(5);
    QCOMPARE(document.selected(), first);
    QCOMPARE(updates.count(), 4);
    document.changeSelection(second);
    QCOMPARE(document.selectedIndex(), 1);
    document.deleteAll();
    QVERIFY(document.pages().isEmpty());
    QCOMPARE(document.selectedIndex(), -1);
    QVERIFY(document.getSelectedQImage(300, true, false, false).isNull());
    QCOMPARE(document.getSelectedCropRect(), QRect());
}

void TestGraphicCollection::changeSelectionToAForeignPage()
{
    Document document(2);
    document.collection.resize(300, 200);
    document.collection.show();
    QVERIFY(QTest::qWaitForWindowExposed(&document.collection));
    const int paints = document.collection.paints;
    RyGraphWidget foreign(nullptr, false, false, 1.0);
    document.collection.changeSelection(&foreign);
    QCOMPARE(document.collection.selectedIndex(), -1);
    QTRY_VERIFY(document.collection.paints > paints);

    // No page at all: only the repaint.
    const int before = document.collection.paints;
    document.collection.selectIndex(1);
    document.collection.changeSelection(nullptr);
    QCOMPARE(document.collection.selectedIndex(), 1);
    QTRY_VERIFY(document.collection.paints > before);
}

void TestGraphicCollection::removingPages_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("selectedAfter");
    QTest::newRow("the selected page at 3") << 5 << 3 << 3 << 2;
    QTest::newRow("a page after the selected one") << 5 << 1 << 3 << 1;
    QTest::newRow("a page before the selected one") << 5 << 3 << 0 << 2;
    QTest::newRow("the selected first page") << 3 << 0 << 0 << 0;
    QTest::newRow("the only page") << 1 << 0 << 0 << -1;
    QTest::newRow("a page not in the document") << 3 << 2 << -1 << 2;
}

void TestGraphicCollection::removingPages()
{
    QFETCH(int, pages);
    QFETCH(int, selected);
    QFETCH(int, removed);
    Document document(pages);
    document.collection.selectIndex(selected);
    RyGraphWidget foreign(nullptr, false, false, 1.0);
    std::unique_ptr<RyGraphicBase> taken(removed >= 0 ? document.page(removed) : nullptr);
    document.collection.deleteWidget(removed >= 0 ? taken.get() : &foreign);
    QCOMPARE(document.collection.pages().size(), removed >= 0 ? pages - 1 : pages);
    QTEST(document.collection.selectedIndex(), "selectedAfter");
}

void TestGraphicCollection::modified()
{
    Document document(3);
    QVERIFY(!document.collection.isModified());
    document.page(1)->setModified(true);
    QVERIFY(document.collection.isModified());
}

void TestGraphicCollection::exportFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString png = folder.filePath(QStringLiteral("graph.png"));
    {
        RyGraphicCollection empty;
        QVERIFY(!empty.exportFile(png, QStringLiteral("PNG"), true, false));
        QVERIFY(!QFile::exists(png));
    }

    Document document(1);
    QImage screen = whitePicture(400, 300, 96);
    {
        QPainter painter(&screen);
        document.page(0)->paint(&painter, screen.rect());
    }
    QVERIFY(!document.collection.exportFile(QString(), QStringLiteral("PNG"), true, false));
    document.collection.setExportResolution(192);
    QVERIFY(document.collection.exportFile(png, QString(), true, false));
    QImageReader reader(png);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage written = reader.read();
    QCOMPARE(written.size(), QSize(800, 600));
    QCOMPARE(written.dotsPerMeterX(), int(192 / 2.54 * 100));
    QVERIFY(!allWhite(written));
    QCOMPARE(document.collection.getSelectedRawRect(), QRect(0, 0, 800, 600));

    // The suffix names the format; the chosen format is written only where
    // the suffix names none the writer knows.
    const QString jpg = folder.filePath(QStringLiteral("graph.jpg"));
    QVERIFY(document.collection.exportFile(jpg, QStringLiteral("PNG"), true, false));
    QCOMPARE(QImageReader(jpg).format(), QByteArray("jpeg"));
    const QString plain = folder.filePath(QStringLiteral("graph"));
    QVERIFY(document.collection.exportFile(plain, QStringLiteral("BMP"), true, false));
    QCOMPARE(QImageReader(plain).format(), QByteArray("bmp"));
    const QString unknown = folder.filePath(QStringLiteral("graph.v2"));
    QVERIFY(document.collection.exportFile(unknown, QStringLiteral("PNG"), true, false));
    QCOMPARE(QImageReader(unknown).format(), QByteArray("png"));

    // A folder that does not exist cannot be written to.
    QVERIFY(!document.collection.exportFile(
        folder.filePath(QStringLiteral("none/graph.png")), QString(), true, false));

    // A BMP file, on white (every pixel opaque) and on a transparent
    // background, holds the bytes the image writer makes of the page's
    // picture as it is drawn.
    for (const bool white : { true, false }) {
        const QString bmp = folder.filePath(QStringLiteral("graph.bmp"));
        const QString reference = folder.filePath(QStringLiteral("reference.bmp"));
        QVERIFY(document.collection.exportFile(bmp, QStringLiteral("bmp"), white, false));
        const QImage picture = document.collection.getSelectedQImage(192, white, false, false);
        QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
        QVERIFY(QImageWriter(reference).write(picture));
        QFile exported(bmp);
        QFile expected(reference);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QCOMPARE(exported.size(), qint64(54 + 800 * 600 * 3));
        QVERIFY2(exported.readAll() == expected.readAll(), white ? "white" : "transparent");
    }
}

void TestGraphicCollection::saveSvg()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString svg = folder.filePath(QStringLiteral("graph.svg"));
    {
        RyGraphicCollection empty;
        QVERIFY(!empty.saveSvg(svg));
        QVERIFY(!QFile::exists(svg));
    }
    Document document(1);
    QImage screen = whitePicture(400, 300, 96);
    {
        QPainter painter(&screen);
        document.page(0)->paint(&painter, screen.rect());
    }
    QVERIFY(!document.collection.saveSvg(QString()));
    QVERIFY(!document.collection.saveSvg(folder.filePath(QStringLiteral("none/graph.svg"))));
    QVERIFY(document.collection.saveSvg(svg));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<title>Malvor</title>"));
    QVERIFY(text.contains("viewBox=\"0 0 400 300\""));
    QVERIFY(text.contains("<path") || text.contains("<polyline"));
}

// An SVG shows the page as the PNG at the export resolution does: its texts
// as large in proportion to the page. The SVG, rasterised at the PNG's size,
// against the PNG: the height of the scale number at the top of the y axis.
void TestGraphicCollection::svgTextInProportion()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Document document(1);
    RyGraphWidget& page = *document.page(0);
    QImage screen = whitePicture(400, 300, 96);
    {
        QPainter painter(&screen);
        page.paint(&painter, screen.rect());
    }
    document.collection.setExportResolution(192);
    const QString png = folder.filePath(QStringLiteral("graph.png"));
    QVERIFY(document.collection.exportFile(png, QStringLiteral("PNG"), true, false));
    const QImage exported(png);
    QCOMPARE(exported.size(), QSize(800, 600));
    // In page pixels; the pictures have two pixels for each.
    const RyPoint top = page.plane().S(RyPoint(0, 10));

    const QString svg = folder.filePath(QStringLiteral("graph.svg"));
    QVERIFY(document.collection.saveSvg(svg));
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QImage rasterised = whitePicture(exported.width(), exported.height(), 192);
    {
        QPainter painter(&rasterised);
        renderer.render(&painter, QRectF(rasterised.rect()));
    }
    exported.save(ryTestOutputPath(QStringLiteral("svg-proportion-png.png")));
    rasterised.save(ryTestOutputPath(QStringLiteral("svg-proportion-svg.png")));

    // The dark pixels left of the axis beside the number, clear of the
    // ticks; the grid is lighter.
    const QRect beside(int(2 * top.x) - 70, int(2 * top.y) - 24, 56, 48);
    const auto textHeight = [&beside](const QImage& picture) {
        QRect ink;
        for (int y = beside.top(); y <= beside.bottom(); ++y)
            for (int x = beside.left(); x <= beside.right(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c.red() < 110 && c.green() < 110 && c.blue() < 110)
                    ink |= QRect(x, y, 1, 1);
            }
        return ink.height();
    };
    const int expected = textHeight(exported);
    const int found = textHeight(rasterised);
    QVERIFY2(expected > 10, qPrintable(QString::number(expected)));
    QVERIFY2(std::abs(found - expected) <= 0.1 * expected,
        qPrintable(QStringLiteral("PNG %1, SVG %2 pixels").arg(expected).arg(found)));
}

namespace
{

// The pixels of `picture` with ink (a shade away from white, pale shading
// too) that `other` does not show within a pixel in a colour near theirs:
// what one picture draws that the other does not. Antialiasing and the two
// renderers' texts move and pale an edge by a pixel, never farther.
int unmatchedInk(const QImage& picture, const QImage& other, QImage& marks)
{
    constexpr int Shade = 24;
    constexpr int Near = 1;
    const auto within = [](QRgb a, QRgb b, int step) {
        return std::abs(qRed(a) - qRed(b)) <= step && std::abs(qGreen(a) - qGreen(b)) <= step
            && std::abs(qBlue(a) - qBlue(b)) <= step;
    };
    const auto close = [&within](QRgb a, QRgb b) { return within(a, b, 3 * Shade); };
    marks = picture.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (within(pixel, qRgb(255, 255, 255), Shade))
                continue;
            bool matched = false;
            for (int dy = -Near; dy <= Near && !matched; ++dy)
                for (int dx = -Near; dx <= Near && !matched; ++dx)
                    matched
                        = other.rect().contains(x + dx, y + dy) && close(pixel, other.pixel(x + dx, y + dy));
            if (!matched) {
                ++count;
                marks.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    return count;
}

// The page written to an SVG file as it is, clips and all: the generator
// writes no clip, so every shape is whole.
QByteArray uncutSvg(RyGraphicBase& page)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    const QRect reference = page.referenceRect();
    generator.setSize(reference.size());
    generator.setViewBox(reference);
    generator.setResolution(reportedDPI());
    QPainter painter(&generator);
    page.paint(&painter, reference);
    painter.end();
    return file.data();
}

} // namespace

// The SVG file shows what the PNG of the same page shows: whatever the page
// cuts off at the plot's edges (shading, curve lengths, smooth runs of
// points, slope segments, the lines of a polar point) stays off in the SVG
// too, and nothing on the plot is lost. The SVG rendered at the PNG's size
// against the PNG, pixel by pixel, both ways.
void TestGraphicCollection::svgShowsWhatThePngShows_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("ranges"); // x from, x to, y from, y to
    QTest::addColumn<QString>("integral"); // of the first entry: from, to
    QTest::addColumn<QString>("length"); // curve length of the first entry: from, to
    QTest::addColumn<bool>("pointLines");

    const QStringList parabola { QStringLiteral("y=x^2-3"), QStringLiteral("y=sin(x)+1") };
    QTest::newRow("integral from -30 to 2") << parabola << "-5 5 -10 10"
                                            << "-30 2" << QString() << false;
    QTest::newRow("integral from -2 to 30") << parabola << "-5 5 -10 10"
                                            << "-2 30" << QString() << false;
    QTest::newRow("integral off the top and bottom")
        << QStringList { QStringLiteral("y=x^3") } << "-5 5 -10 10"
        << "-4 4" << QString() << false;
    QTest::newRow("curve lengths off each edge")
        << QStringList { QStringLiteral("y=0.5x^3"), QStringLiteral("y=0.5x+2") } << "-5 5 -10 10"
        << QString() << "-30 30" << false;
    QTest::newRow("smooth runs of points off each edge")
        << QStringList { QStringLiteral("(-30,-5)~(0,5)~(30,-8)"), QStringLiteral("(-3,-30)~(1,3)~(4,30)") }
        << "-10 10 -10 10" << QString() << QString() << false;
    QTest::newRow("slope field") << QStringList { QStringLiteral("y'=x-y") } << "-5 5 -5 5" << QString()
                                 << QString() << false;
    QTest::newRow("polar point off the plot with its lines")
        << QStringList { QStringLiteral("p(40,60)") } << "-10 10 -10 10" << QString() << QString() << true;
    QTest::newRow("inequality") << QStringList { QStringLiteral("y<x^2-3") } << "-5 5 -10 10" << QString()
                                << QString() << false;
    QTest::newRow("surface in 3D") << QStringList { QStringLiteral("z=sin(x)cos(y)") } << QString()
                                   << QString() << QString() << false;
}

void TestGraphicCollection::svgShowsWhatThePngShows()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, ranges);
    QFETCH(QString, integral);
    QFETCH(QString, length);
    QFETCH(bool, pointLines);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Document document(0);
    auto* page = new RyGraphWidget(nullptr, true, true, 1.0);
    document.collection.addGraphic(page);
    RyOptionPlane5& plane = page->graphOptions().planeOptions;
    if (setPlaneRanges(plane, ranges)) {
        // The plot ends where the axes do: the page cuts what lies beyond.
        plane.ScaleRestriction = 0;
        plane.xAxisOptions.ExpandScaleForArrows = false;
        plane.yAxisOptions.ExpandScaleForArrows = false;
        plane.AngleSystem = AS_DEGREES;
    }
    addEntries(*page, entries);
    page->functions()[0].options.ShowPointLines = pointLines;
    if (!integral.isEmpty()) {
        auto* area = new RyIntegralFunction;
        area->functionIndex = 0;
        area->fromText = integral.section(QLatin1Char(' '), 0, 0);
        area->toText = integral.section(QLatin1Char(' '), 1, 1);
        area->brush = QBrush(QColor(100, 220, 150, 120));
        QVERIFY(page->AddIntegral(area) >= 0);
    }
    if (!length.isEmpty()) {
        for (int i = 0; i < entries.size(); ++i) {
            auto* arc = new RyArcLength;
            arc->functionIndex = i;
            arc->startText = length.section(QLatin1Char(' '), 0, 0);
            arc->stopText = length.section(QLatin1Char(' '), 1, 1);
            arc->options.pen.setWidthF(3);
            QVERIFY(page->AddArcLength(arc) >= 0);
        }
    }
    page->SetAllChange();
    // Laid out at 96 dots per inch: the PNG then has a pixel for each of
    // the page's.
    paintedPage(*page, 640, 480);
    QCOMPARE(reportedDPI(), 96);
    document.collection.setExportResolution(96);
    const QString png = folder.filePath(QStringLiteral("page.png"));
    QVERIFY(document.collection.exportFile(png, QStringLiteral("PNG"), true, false));
    const QImage exported = QImage(png).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(exported.size(), QSize(640, 480));

    const QString tag
        = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    // Kept for a person to open in another viewer.
    const QString svg = ryTestOutputPath(QStringLiteral("svg-against-png-%1.svg").arg(tag));
    QVERIFY(document.collection.saveSvg(svg));
    // The scale's numbers, well inside the plot's edges, stay texts.
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY(ranges.isEmpty() || written.contains("<text"));
    // What the plot cuts stays lines, stroked with their pens: the file
    // fills no more shapes in any colour than the page written whole does
    // (a pen's outline would be one more), and strokes only as the whole
    // page does, colour and width.
    QHash<QString, int> wholeFills;
    QHash<QString, int> cutFills;
    QSet<QString> wholeStrokes;
    const auto stroke = [](const SvgShape& shape) {
        return shape.stroke + QLatin1Char(' ') + QString::number(shape.strokeWidth);
    };
    for (const SvgShape& shape : svgShapes(uncutSvg(*page))) {
        ++wholeFills[shape.fill];
        wholeStrokes.insert(stroke(shape));
    }
    for (const SvgShape& shape : svgShapes(written)) {
        ++cutFills[shape.fill];
        QVERIFY2(shape.stroke == QLatin1String("none") || wholeStrokes.contains(stroke(shape)),
            qPrintable(QStringLiteral("a %1 stroked %2").arg(shape.kind, stroke(shape))));
    }
    for (auto fill = cutFills.cbegin(); fill != cutFills.cend(); ++fill) {
        QVERIFY2(fill.key() == QLatin1String("none") || fill.value() <= wholeFills.value(fill.key()),
            qPrintable(QStringLiteral("%1 shapes filled %2, %3 on the page written whole")
                           .arg(fill.value())
                           .arg(fill.key())
                           .arg(wholeFills.value(fill.key()))));
    }
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QImage rendered = whitePicture(640, 480, 96);
    {
        QPainter painter(&rendered);
        renderer.render(&painter, QRectF(rendered.rect()));
    }
    exported.save(ryTestOutputPath(QStringLiteral("svg-against-png-%1-png.png").arg(tag)));
    rendered.save(ryTestOutputPath(QStringLiteral("svg-against-png-%1-svg.png").arg(tag)));

    QImage marks;
    const int spilt = unmatchedInk(rendered, exported, marks);
    marks.save(ryTestOutputPath(QStringLiteral("svg-against-png-%1-spilt.png").arg(tag)));
    const int lost = unmatchedInk(exported, rendered, marks);
    marks.save(ryTestOutputPath(QStringLiteral("svg-against-png-%1-lost.png").arg(tag)));
    QVERIFY2(spilt <= 20, qPrintable(QStringLiteral("the SVG shows %1 pixels the PNG does not").arg(spilt)));
    QVERIFY2(lost <= 20, qPrintable(QStringLiteral("the SVG misses %1 pixels of the PNG").arg(lost)));
}

void TestGraphicCollection::paintsTheSelectedPage()
{
    Document document(2);
    document.collection.setZoom(1.0);
    document.collection.resize(400, 300);
    QImage picture = whitePicture(400, 300, 96);
    document.collection.render(&picture);
    // The document's paint lays the selected page out in its own area.
    QCOMPARE(document.page(1)->referenceRect(), QRect(0, 0, 400, 300));
    QCOMPARE(document.page(0)->referenceRect(), QRect());
    // The widget's own resolution, whatever the picture it is rendered into.
    QCOMPARE(GLOBAL_ReportedDPI, document.collection.logicalDpiX());
    QCOMPARE(GLOBAL_DisplayFactor, 72.0 / GLOBAL_ReportedDPI);
    QCOMPARE(document.collection.displayFactor(), 2540.0 / GLOBAL_ReportedDPI);
    QVERIFY(!allWhite(picture));
}

QTEST_MAIN(TestGraphicCollection)
#include "tst_graphiccollection.moc"
