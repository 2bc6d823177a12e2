/*
 * Checks the picture helpers one by one: cropping to content, shared sub-images, the marker row
 * that sets how far a picture is lowered, fingerprints, colour tests, hatched flood fill, format
 * names, BMP writing and picture allocation. Most tests build a small picture with filled(),
 * change a few pixels whose effect can be worked out by hand, and compare rectangles, sums or
 * pixels exactly. The BMP and allocation tests use Qt's own writer and QImage as the reference
 * instead. Two whites run through many of the tests: plain opaque white, and a distinct marker
 * white that stands for a baseline or for the gaps of a hatch.
 */
#include "core/ImageUtilities.h"

#include "RyTestSupport.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <climits>
#include <cstring>

// The fill value is the raw pixel of the chosen format, so it has to suit that format; 0 is fully
// transparent only where the format has alpha.
static QImage filled(int width, int height, QRgb value, QImage::Format format = QImage::Format_ARGB32)
{
    QImage picture(width, height, format);
    picture.fill(value);
    return picture;
}

// Several slots bear the name of the function they test. Inside them the plain name would find the
// slot, hence the leading :: in those calls.
class TestImageUtilities : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void closeCrop_data();
    void closeCrop();
    void closeCropOfNothing();
    void columnAndRowTests();
    void subImageSharesAndClips();
    void loweringPoints_data();
    void loweringPoints();
    void loweringPointsTakesFirstMarkerInColumnOrder();
    void pictureFingerprints();
    void gridFingerprintBoxes();
    void gridFingerprintComparison();
    void averageColorOfEmptyBox();
    void colourTolerance_data();
    void colourTolerance();
    void transparentToWhite();
    void hatchedPixels_data();
    void hatchedPixels();
    void floodFill();
    void floodFillWithHatch();
    void formatNames_data();
    void formatNames();
    void formatWritten_data();
    void formatWritten();
    void opaqueBmpAsTheImageWriter_data();
    void opaqueBmpAsTheImageWriter();
    void opaqueBmpRefused();
    void newPictureAsQImage_data();
    void newPictureAsQImage();
};

void TestImageUtilities::initTestCase()
{
    // The per-call diagnostics would flood the test log.
    QLoggingCategory::setFilterRules(QStringLiteral("ry.images.debug=false"));
}

void TestImageUtilities::closeCrop_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("margin");
    QTest::addColumn<unsigned>("background1");
    QTest::addColumn<unsigned>("background2");
    QTest::addColumn<QRect>("rect");

    QImage dot = filled(100, 50, OpaqueWhite);
    // A single dark pixel makes the expected rectangle easy to work out: the margin is added on
    // all four sides and the result is cut to 0..99 by 0..49.
    dot.setPixel(40, 20, qRgb(0, 0, 0));
    const QRect dotRect(QPoint(40, 20), QPoint(40, 20));
    QTest::newRow("one pixel, margin 0") << dot << 0 << OpaqueWhite << OpaqueWhite << dotRect;
    QTest::newRow("one pixel, margin 5")
        << dot << 5 << OpaqueWhite << OpaqueWhite << QRect(QPoint(35, 15), QPoint(45, 25));
    QTest::newRow("margin over the whole picture")
        << dot << 100 << OpaqueWhite << OpaqueWhite << QRect(QPoint(0, 0), QPoint(99, 49));
    // Adding INT_MAX to 40 would overflow an int, so the margin has to be limited before it is
    // added.
    QTest::newRow("huge margin does not overflow")
        << dot << INT_MAX << OpaqueWhite << OpaqueWhite << QRect(QPoint(0, 0), QPoint(99, 49));
    QTest::newRow("other format read as ARGB")
        << dot.convertToFormat(QImage::Format_RGB888) << 0 << OpaqueWhite << OpaqueWhite << dotRect;

    // Content in opposite corners: each scan must find its own side.
    QImage corners = filled(100, 50, OpaqueWhite);
    // The leftmost content is in a low row and the topmost in a far column. Content spans x 3 to
    // 97 and y 2 to 45, and the margin of 1 makes that 2 to 98 and 1 to 46.
    corners.setPixel(3, 45, qRgb(200, 0, 0));
    corners.setPixel(97, 2, qRgb(0, 200, 0));
    QTest::newRow("content in two corners")
        << corners << 1 << OpaqueWhite << OpaqueWhite << QRect(QPoint(2, 1), QPoint(98, 46));

    // A transparent picture with the baseline marker: both count as background.
    QImage transparent = filled(60, 40, 0);
    // Taken as content, this pixel would pull the left side to 5 and the top to 5.
    transparent.setPixel(5, 5, MarkerWhite);
    transparent.setPixel(30, 10, qRgba(0, 0, 255, 255));
    // Half-transparent blue equals neither background value, so it counts as content and stretches
    // the rectangle to (31, 12).
    transparent.setPixel(31, 12, qRgba(0, 0, 255, 128));
    QTest::newRow("two background values")
        << transparent << 0 << 0u << MarkerWhite << QRect(QPoint(30, 10), QPoint(31, 12));
}

void TestImageUtilities::closeCrop()
{
    QFETCH(QImage, picture);
    QFETCH(int, margin);
    QFETCH(unsigned, background1);
    QFETCH(unsigned, background2);
    QFETCH(QRect, rect);

    const QImage original = picture;
    // The call crops the picture in place and returns the part it kept, in the coordinates of the
    // picture before the crop.
    QCOMPARE(::closeCrop(picture, margin, background1, background2), rect);
    QCOMPARE(picture.size(), rect.size());
    QCOMPARE(picture.format(), original.format());
    // The kept pixels must be untouched and in the same format, also when the scan had to read
    // them through another format.
    QCOMPARE(picture, original.copy(rect));
}

void TestImageUtilities::closeCropOfNothing()
{
    QImage white = filled(100, 50, OpaqueWhite);
    const QRect rect = ::closeCrop(white, 0, OpaqueWhite, OpaqueWhite);
    // With nothing but background there is no rectangle to keep: the picture becomes null and the
    // rectangle invalid.
    QVERIFY(white.isNull());
    QVERIFY(!rect.isValid());

    QImage empty;
    // These corners are those of a default QRect, with width and height 0.
    QCOMPARE(::closeCrop(empty, 3, OpaqueWhite, OpaqueWhite), QRect(QPoint(0, 0), QPoint(-1, -1)));
    QVERIFY(empty.isNull());
}

void TestImageUtilities::columnAndRowTests()
{
    QImage picture = filled(10, 8, OpaqueWhite);
    // The only odd pixel is in column 4, row 6, so a count of 6 stops just before it in the column
    // and a count of 7 takes it in.
    picture.setPixel(4, 6, qRgb(1, 2, 3));

    QVERIFY(checkCol(picture, 4, 6, OpaqueWhite, OpaqueWhite)); // rows 0..5 only
    QVERIFY(!checkCol(picture, 4, 7, OpaqueWhite, OpaqueWhite));
    // Each pixel has to equal one of the two values, and this one equals neither white nor 0.
    QVERIFY(!checkCol(picture, 4, 7, OpaqueWhite, 0));
    QVERIFY(checkCol(picture, 4, 7, OpaqueWhite, qRgb(1, 2, 3)));
    QVERIFY(checkRow(picture, 6, 4, OpaqueWhite, OpaqueWhite)); // columns 0..3 only
    QVERIFY(!checkRow(picture, 6, 5, OpaqueWhite, OpaqueWhite));
    // A count of 0 looks at no pixel and so holds for any background.
    QVERIFY(checkRow(picture, 6, 0, 0, 0));
    QVERIFY(checkCol(picture, 4, 0, 0, 0));
    // Counts and positions beyond the picture read nothing outside it.
    QVERIFY(!checkRow(picture, 6, 60000, OpaqueWhite, OpaqueWhite));
    // A column or row outside the picture has no pixels to object, so the answer is true, as for a
    // count of 0.
    QVERIFY(checkCol(picture, 50, 8, 0, 0));
    QVERIFY(checkRow(picture, 50, 8, 0, 0));
}

void TestImageUtilities::subImageSharesAndClips()
{
    QImage source = filled(20, 10, OpaqueWhite);
    // A second reference to the same pixels. Without a detach before the view is made, the later
    // setPixel would move the source to new memory and the view would miss the change.
    const QImage sharedCopy = source;
    const QImage view = createSubImage(&source, QRect(QPoint(5, 2), QPoint(9, 7)));
    // Both corner points belong to the rectangle: 5 to 9 is five columns and 2 to 7 is six rows.
    QCOMPARE(view.size(), QSize(5, 6));
    QCOMPARE(view.format(), source.format());
    // The view keeps the source's line length, since its rows lie inside the source's rows.
    QCOMPARE(view.bytesPerLine(), source.bytesPerLine());

    source.setPixel(6, 3, qRgb(9, 9, 9));
    // Source pixel (6, 3) is (6 - 5, 3 - 2) = (1, 1) in the view.
    QCOMPARE(view.pixel(1, 1), qRgb(9, 9, 9));
    QCOMPARE(sharedCopy.pixel(6, 3), OpaqueWhite); // the source left the shared copy first

    // Only columns 15 to 19 and rows 8 and 9 lie inside the source; the rest of the rectangle is
    // cut off.
    const QImage clipped = createSubImage(&source, QRect(QPoint(15, 8), QPoint(40, 40)));
    QCOMPARE(clipped.size(), QSize(5, 2));
    QVERIFY(createSubImage(&source, QRect(QPoint(30, 0), QPoint(40, 5))).isNull());
    QVERIFY(createSubImage(nullptr, QRect(0, 0, 2, 2)).isNull());
}

void TestImageUtilities::loweringPoints_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("markerRow"); // -1: no marker
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("newHeight");

    // At 300 dpi a point counts as 300 / 72 = 4 whole pixels. From row 50 down there are 103 - 50
    // = 53 rows, which round up to 14 points or 56 rows, so the height becomes 50 + 56 = 106. The
    // result is negative because the picture is lowered.
    QTest::newRow("300 dpi, three rows added") << 103 << 50 << 300 << -14 << 106;
    QTest::newRow("300 dpi, whole points already") << 103 << 51 << 300 << -13 << 103;
    // From row 1 there are 102 rows, 25.5 points at 4 pixels, so 26 points and a height of 1 + 104
    // = 105.
    QTest::newRow("no marker uses row 1") << 103 << -1 << 300 << -26 << 105;
    QTest::newRow("72 dpi, one pixel a point") << 103 << 50 << 72 << -53 << 103;
    // 36 / 72 would give 0 pixels a point and a division by zero, so at least one pixel is used;
    // the row for 0 dpi rests on the same limit.
    QTest::newRow("36 dpi counts one pixel a point") << 103 << 50 << 36 << -53 << 103;
    QTest::newRow("0 dpi") << 10 << 4 << 0 << -6 << 10;
    // One row is left at 2 pixels a point. It rounds up to one point, and the picture grows from
    // 20 to 21 rows.
    QTest::newRow("marker in the last row") << 20 << 19 << 144 << -1 << 21;
}

void TestImageUtilities::loweringPoints()
{
    QFETCH(int, height);
    QFETCH(int, markerRow);
    QFETCH(int, dpi);
    QFETCH(int, points);
    QFETCH(int, newHeight);

    QImage picture = filled(30, height, qRgb(10, 20, 30), QImage::Format_RGB32);
    if (markerRow >= 0)
        picture.setPixel(12, markerRow, MarkerWhite);
    const QImage original = picture;
    // The local variable hides the function of the same name, so the call needs the ::.
    QCOMPARE(::markerRow(picture), markerRow);

    QCOMPARE(::loweringPoints(picture, dpi), points);
    QCOMPARE(picture.size(), QSize(30, newHeight));
    // Both sides are converted because the RGB32 picture has no alpha to hold the transparent
    // rows, and its format may differ after rows were added.
    QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32).copy(0, 0, 30, height),
        original.convertToFormat(QImage::Format_ARGB32));
    // Added rows must be fully transparent; where no row was added the loop does nothing.
    for (int y = height; y < newHeight; ++y)
        for (int x = 0; x < 30; ++x)
            QCOMPARE(picture.pixel(x, y), 0u);
}

void TestImageUtilities::loweringPointsTakesFirstMarkerInColumnOrder()
{
    QImage picture = filled(30, 100, OpaqueWhite);
    picture.setPixel(9, 10, MarkerWhite);
    picture.setPixel(4, 80, MarkerWhite); // leftmost column wins over the top row
    picture.setPixel(4, 90, MarkerWhite);
    // Column 4 is searched before column 9, and within it row 80 comes before row 90, so the
    // marker in row 10 is never the answer.
    QCOMPARE(::markerRow(picture), 80);
    QCOMPARE(::loweringPoints(picture, 72), -20);

    QImage null;
    QCOMPARE(::markerRow(null), -1);
    // For a null picture there is nothing to lower, and the result is 0, not the row 1 fallback.
    QCOMPARE(::loweringPoints(null, 300), 0);
}

void TestImageUtilities::pictureFingerprints()
{
    QImage page = filled(640, 480, OpaqueWhite);
    {
        QPainter painter(&page);
        painter.fillRect(100, 100, 200, 150, Qt::blue);
    }
    QImage print = page;
    // This overload replaces the picture with its reduced 30 x 30 form, which is why each print
    // starts from its own copy of the page.
    fingerPrint(print);
    QCOMPARE(print.size(), QSize(30, 30));
    QImage again = page;
    fingerPrint(again);

    for (unsigned bound : { 0u, 1u, 1000u, UINT_MAX })
        QCOMPARE(compareFingerprints(print, again, bound), 0u);

    // One byte differing by 10.
    QImage changed = again.copy();
    // Stepping down from values above 100 and up from the rest keeps the byte within 0 to 255, so
    // the difference is exactly 10.
    changed.bits()[1234]
        = uchar(changed.bits()[1234] > 100 ? changed.bits()[1234] - 10 : changed.bits()[1234] + 10);
    // The result is the sum of squared byte differences, here 10 * 10. The bound stops the sum
    // early but does not cap it, so 100 comes back for a bound of 1.
    QCOMPARE(compareFingerprints(print, changed, 1), 100u);
    QCOMPARE(compareFingerprints(print, changed, UINT_MAX), 100u);
    // A sum of 0 has already reached a bound of 0, so no byte is compared.
    QCOMPARE(compareFingerprints(print, changed, 0), 0u);

    // The first bytes already differ by 10: stops after them at a bound of 50.
    QImage first = again.copy();
    QImage second = again.copy();
    first.bits()[0] = 100;
    second.bits()[0] = 110;
    // Had this byte been compared, the sum would have gone above 100.
    second.bits()[1] = first.bits()[1] + 50; // never read
    QCOMPARE(compareFingerprints(first, second, 50), 100u);

    QImage null;
    // A null picture on either side gives the special value and not a sum, whatever the bound.
    QCOMPARE(compareFingerprints(print, null, 5), NullFingerprintDifference);
    QCOMPARE(compareFingerprints(null, print, 5), NullFingerprintDifference);
}

void TestImageUtilities::gridFingerprintBoxes()
{
    // A transparent 90 x 60 picture: cells of 30 x 20 widened to boxes of
    // 33 x 22 from (-3, -2). Each value is 3 x 255 times the part of the box
    // inside the picture, and the transparent pixels read become white.
    QImage picture = filled(90, 60, 0);
    const QList<unsigned short> grid = fingerPrint(picture, 3);
    // Opaque white sums to 765 over three channels. The first box has 30 x 20 of its 33 x 22
    // pixels inside, and 765 * 600 / 726 is 632. Boxes over only the left or only the top border
    // lose one part in eleven, giving 695. The last box runs from 57 to 89 and from 38 to 59 and
    // loses nothing.
    const QList<unsigned short> expected { 632, 695, 695, 695, 765, 765, 695, 765, 765 };
    QCOMPARE(grid, expected);
    // Changing transparent pixels to white is a lasting effect on the caller's picture.
    QCOMPARE(picture.pixel(0, 0), OpaqueWhite);
    QCOMPARE(picture.pixel(89, 59), OpaqueWhite);

    QImage black = filled(90, 60, qRgb(0, 0, 0));
    QCOMPARE(fingerPrint(black, 3), QList<unsigned short>({ 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
    // A grid of zero or fewer cells a side gives an empty list and must not divide by the count.
    QVERIFY(fingerPrint(black, 0).isEmpty());
    QVERIFY(fingerPrint(black, -2).isEmpty());
}

void TestImageUtilities::gridFingerprintComparison()
{
    QList<unsigned short> a { 10, 20, 30 };
    QList<unsigned short> b { 13, 16, 30, 99 };
    // 3, -4 and 0 give 9 + 16 + 0 = 25; the fourth entry of b has no partner and is left out.
    QCOMPARE(compareFingerprints(a, b, 1000), 25u); // over the shorter list
    // The first square, 9, already passes the bound of 5, so 16 is not added.
    QCOMPARE(compareFingerprints(a, b, 5), 9u); // stopped at the first entry
    QCOMPARE(compareFingerprints(a, b, 0), 0u);
    QCOMPARE(compareFingerprints(a, a, UINT_MAX), 0u);

    // A difference beyond 32 bits saturates instead of wrapping to a small,
    // "similar" sum.
    QList<unsigned short> low { 0, 0 };
    QList<unsigned short> high { 65535, 65535 };
    // 65535 squared is 4294836225, still below the bound, so the second entry is read too. Twice
    // that no longer fits in 32 bits, and the largest value is returned.
    QCOMPARE(compareFingerprints(low, high, UINT_MAX), UINT_MAX);
}

void TestImageUtilities::averageColorOfEmptyBox()
{
    QImage picture = filled(10, 10, OpaqueWhite);
    // An empty or negative box has no area to divide by, so it must return 0 before the division.
    // The casts are there because QCOMPARE wants both sides to have the same type.
    QCOMPARE(averageColor(picture, 2, 2, 0, 5), (unsigned short)0);
    QCOMPARE(averageColor(picture, 2, 2, -3, 5), (unsigned short)0);
    QCOMPARE(averageColor(picture, 50, 50, 4, 4), (unsigned short)0); // outside
    // The value is the mean of red + green + blue, not of one channel: white gives 765 and pure
    // red 255.
    QCOMPARE(averageColor(picture, 0, 0, 10, 10), (unsigned short)765);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    QCOMPARE(averageColor(picture, 0, 0, 1, 1), (unsigned short)255);
}

void TestImageUtilities::colourTolerance_data()
{
    QTest::addColumn<unsigned>("a");
    QTest::addColumn<unsigned>("b");
    QTest::addColumn<bool>("close");
    QTest::newRow("equal") << unsigned(qRgb(10, 20, 30)) << unsigned(qRgb(10, 20, 30)) << true;
    // The tolerance includes 5 itself, and green differs the other way, 20 against 15, so the sign
    // of the difference must not matter.
    QTest::newRow("5 in every channel") << unsigned(qRgb(10, 20, 30)) << unsigned(qRgb(15, 15, 35)) << true;
    QTest::newRow("6 in blue") << unsigned(qRgb(10, 20, 30)) << unsigned(qRgb(10, 20, 36)) << false;
    QTest::newRow("6 in red") << unsigned(qRgb(16, 20, 30)) << unsigned(qRgb(10, 20, 30)) << false;
    QTest::newRow("alpha ignored") << unsigned(qRgba(10, 20, 30, 0)) << unsigned(qRgba(10, 20, 30, 255))
                                   << true;
}

void TestImageUtilities::colourTolerance()
{
    QFETCH(unsigned, a);
    QFETCH(unsigned, b);
    QFETCH(bool, close);
    QCOMPARE(wt(a, b), close);
    // Comparing both ways round would show up an unsigned subtraction that wraps when the second
    // colour is the larger.
    QCOMPARE(wt(b, a), close);
}

void TestImageUtilities::transparentToWhite()
{
    QImage picture = filled(4, 3, 0);
    // Only alpha 0 counts as transparent; alpha 1 is the nearest value that must be left alone.
    picture.setPixel(1, 1, qRgba(0, 0, 0, 1)); // nearly transparent is kept
    replaceTransparentWithWhite(picture);
    QCOMPARE(picture.pixel(0, 0), OpaqueWhite);
    QCOMPARE(picture.pixel(3, 2), OpaqueWhite);
    QCOMPARE(picture.pixel(1, 1), qRgba(0, 0, 0, 1));

    // RGB32 has no transparent pixels, so black has to stay black here.
    QImage opaque = filled(4, 3, qRgb(0, 0, 0), QImage::Format_RGB32);
    replaceTransparentWithWhite(opaque);
    QCOMPARE(opaque.pixel(0, 0), qRgb(0, 0, 0));
}

void TestImageUtilities::hatchedPixels_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("onLine");
    // Lines repeat every 8 pixels from the picture's origin: columns where x is a multiple of 8,
    // rows where y is.
    QTest::newRow("cross on a column") << int(Qt::CrossPattern) << 8 << 3 << true;
    QTest::newRow("cross off the lines") << int(Qt::CrossPattern) << 3 << 3 << false;
    QTest::newRow("cross on a row") << int(Qt::CrossPattern) << 5 << 16 << true;
    QTest::newRow("solid") << int(Qt::SolidPattern) << 3 << 3 << true;
    QTest::newRow("dense is solid here") << int(Qt::Dense4Pattern) << 3 << 5 << true;
    QTest::newRow("horizontal on") << int(Qt::HorPattern) << 3 << 8 << true;
    QTest::newRow("horizontal off") << int(Qt::HorPattern) << 8 << 3 << false;
    QTest::newRow("vertical on") << int(Qt::VerPattern) << 16 << 3 << true;
    QTest::newRow("vertical off") << int(Qt::VerPattern) << 3 << 16 << false;
    // On a backward diagonal x + y is a multiple of 8, so 3 + 5 is on a line and 3 + 3 is not.
    QTest::newRow("backward diagonal on") << int(Qt::BDiagPattern) << 3 << 5 << true;
    QTest::newRow("backward diagonal off") << int(Qt::BDiagPattern) << 3 << 3 << false;
    // On a forward diagonal x - y is a multiple of 8: 11 - 3 is on a line, 3 - 5 is not.
    QTest::newRow("forward diagonal on") << int(Qt::FDiagPattern) << 11 << 3 << true;
    QTest::newRow("forward diagonal off") << int(Qt::FDiagPattern) << 3 << 5 << false;
    QTest::newRow("diagonal cross, forward") << int(Qt::DiagCrossPattern) << 4 << 4 << true;
    QTest::newRow("diagonal cross, backward") << int(Qt::DiagCrossPattern) << 2 << 6 << true;
    // 2 + 5 = 7 and 2 - 5 = -3, so neither family of lines passes here.
    QTest::newRow("diagonal cross off") << int(Qt::DiagCrossPattern) << 2 << 5 << false;
}

void TestImageUtilities::hatchedPixels()
{
    QFETCH(int, style);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, onLine);

    // Black is neither the line colour nor the marker white, so a pixel that was not written would
    // fail in both cases.
    QImage picture = filled(20, 20, qRgb(0, 0, 0));
    const QRgb value = qRgb(200, 100, 50);
    setPixel(&picture, x, y, int(value), Qt::BrushStyle(style));
    // A pixel between the lines is written as well, with the marker white.
    QCOMPARE(picture.pixel(x, y), onLine ? value : MarkerWhite);

    setPixel(&picture, -1, 5, int(value), Qt::BrushStyle(style)); // outside: ignored
    setPixel(nullptr, 1, 1, int(value), Qt::BrushStyle(style));
}

// A white picture with a black square outline from (10, 10) to (30, 30).
static QImage outlinedSquare()
{
    QImage picture = filled(50, 40, OpaqueWhite);
    // The four sides meet in shared corner pixels, which closes the outline and leaves 11 to 29 as
    // the inside in both directions.
    for (int i = 10; i <= 30; ++i) {
        picture.setPixel(i, 10, qRgb(0, 0, 0));
        picture.setPixel(i, 30, qRgb(0, 0, 0));
        picture.setPixel(10, i, qRgb(0, 0, 0));
        picture.setPixel(30, i, qRgb(0, 0, 0));
    }
    return picture;
}

void TestImageUtilities::floodFill()
{
    const QRgb red = qRgb(255, 0, 0);
    QImage picture = outlinedSquare();
    // True means that the region was closed, that is, the fill ended without touching the
    // picture's border.
    QVERIFY(floodfill(&picture, 20, 20, QColor(red), Qt::SolidPattern));
    picture.save(ryTestOutputPath(QStringLiteral("floodfill-closed.png")));
    for (int y = 11; y < 30; ++y)
        for (int x = 11; x < 30; ++x)
            QCOMPARE(picture.pixel(x, y), red);
    // The outline bounds the fill and keeps its colour, and nothing beyond it may change.
    QCOMPARE(picture.pixel(10, 20), qRgb(0, 0, 0));
    QCOMPARE(picture.pixel(9, 20), OpaqueWhite);
    QCOMPARE(picture.pixel(0, 0), OpaqueWhite);

    // Seeding on the fill colour changes nothing.
    const QImage filledOnce = picture.copy();
    QVERIFY(!floodfill(&picture, 20, 20, QColor(red), Qt::SolidPattern));
    QCOMPARE(picture, filledOnce);

    // Outside the square the region reaches the border: false, partly filled.
    QImage open = outlinedSquare();
    QVERIFY(!floodfill(&open, 40, 20, QColor(red), Qt::SolidPattern));
    // The fill paints as it goes, so a false result does not mean an untouched picture. A caller
    // that wants the old picture back has to keep a copy.
    QCOMPARE(open.pixel(40, 20), red);
    QCOMPARE(open.pixel(20, 20), OpaqueWhite);

    // The marker white is never filled; missing pictures and seeds outside
    // the picture are refused.
    QImage marker = filled(5, 5, MarkerWhite);
    // Gaps of an earlier hatch are marker white, so this refusal also keeps a new fill from
    // starting inside them.
    QVERIFY(!floodfill(&marker, 2, 2, QColor(red), Qt::SolidPattern));
    QCOMPARE(marker.pixel(2, 2), MarkerWhite);
    QVERIFY(!floodfill(nullptr, 2, 2, QColor(red), Qt::SolidPattern));
    QVERIFY(!floodfill(&marker, 7, 2, QColor(red), Qt::SolidPattern));
    QVERIFY(!floodfill(&marker, -1, 2, QColor(red), Qt::SolidPattern));
}

void TestImageUtilities::floodFillWithHatch()
{
    const QRgb blue = qRgb(0, 0, 255);
    QImage picture = outlinedSquare();
    // The seed (13, 13) lies on no line of the hatch, since 13 is no multiple of 8, so its colour
    // shows the special treatment of the seed.
    QVERIFY(floodfill(&picture, 13, 13, QColor(blue), Qt::CrossPattern));
    picture.save(ryTestOutputPath(QStringLiteral("floodfill-cross.png")));
    for (int y = 11; y < 30; ++y)
        for (int x = 11; x < 30; ++x) {
            // The seed itself always takes the fill colour.
            const bool onLine = x % 8 == 0 || y % 8 == 0 || (x == 13 && y == 13);
            // The gaps turn from plain white to marker white, which tells them apart from pixels
            // the fill has not reached.
            QCOMPARE(picture.pixel(x, y), onLine ? blue : MarkerWhite);
        }
}

void TestImageUtilities::formatNames_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("filter");
    QTest::newRow("png") << "png"
                         << "Portable Network Graphics"
                         << "Portable Network Graphics (*.png)";
    QTest::newRow("jpeg") << "jpeg"
                          << "Joint Photographic Experts Group File"
                          << "Joint Photographic Experts Group File (*.jpeg)";
    // Case does not matter for the lookup, and the filter's suffix is lower case. The suffix
    // follows the name given, so jpeg and jpg share a description but not a pattern.
    QTest::newRow("JPG") << "JPG"
                         << "Joint Photographic Experts Group File"
                         << "Joint Photographic Experts Group File (*.jpg)";
    QTest::newRow("tif") << "Tif"
                         << "Tagged Image File Format"
                         << "Tagged Image File Format (*.tif)";
    QTest::newRow("svg") << "svg"
                         << "Scalable Vector Graphics"
                         << "Scalable Vector Graphics (*.svg)";
    QTest::newRow("xpm") << "xpm"
                         << "X11 Pixmap"
                         << "X11 Pixmap (*.xpm)";
    // An unknown name leaves the description empty, but the filter is still put together, with the
    // space before the bracket.
    QTest::newRow("unknown") << "webp"
                             << ""
                             << " (*.webp)";
    QTest::newRow("empty") << ""
                           << ""
                           << " (*.)";
}

void TestImageUtilities::formatNames()
{
    QFETCH(QString, format);
    QFETCH(QString, description);
    QFETCH(QString, filter);
    QCOMPARE(supportedImageFormatDescription(format), description);
    QCOMPARE(supportedImageFormatFilter(format), filter);
}

void TestImageUtilities::formatWritten_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    // A known suffix in the file name beats the chosen format, whatever its case.
    QTest::newRow("built-in suffix") << "graph.BMP"
                                     << "png"
                                     << "bmp";
    QTest::newRow("plugin suffix") << "graph.jpg"
                                   << "PNG"
                                   << "jpg";
    // An unknown suffix such as v2 is taken as part of the name, and the chosen format is used in
    // lower case.
    QTest::newRow("unknown suffix") << "graph.v2"
                                    << "PNG"
                                    << "png";
    QTest::newRow("no suffix") << "graph"
                               << "Bmp"
                               << "bmp";
}

void TestImageUtilities::formatWritten()
{
    QFETCH(QString, fileName);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QCOMPARE(imageFormatWritten(fileName, chosen), written);
    // What the suffix gives, the toolkit's writer must know, or the
    // shortcut past its plugins named a format it cannot write.
    if (written != chosen.toLower())
        QVERIFY(QImageWriter::supportedImageFormats().contains(written.toLatin1()));
    for (const char* format : { "bmp", "png", "ppm", "pgm", "pbm", "xbm", "xpm" }) {
        QVERIFY2(QImageWriter::supportedImageFormats().contains(format), format);
        // The chosen format is empty here, so the answer can only come from the suffix.
        QCOMPARE(imageFormatWritten(QStringLiteral("a.") + QLatin1String(format), QString()),
            QLatin1String(format));
    }
}

void TestImageUtilities::opaqueBmpAsTheImageWriter_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("dotsPerMeter");
    // Rows of 3, 6, 9 and 15 bytes take 1, 2, 3 and 1 bytes of padding.
    const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
    // BMP rows hold 3 bytes a pixel and are filled up to a multiple of 4: one pixel takes 3 + 1
    // bytes, two take 6 + 2, three take 9 + 3.
    QTest::newRow("1 x 1, padded by 1") << 1 << 1 << QImage::Format_RGB32 << 3780;
    QTest::newRow("2 wide, padded by 2") << 2 << 7 << QImage::Format_RGB32 << 3780;
    QTest::newRow("3 wide, padded by 3") << 3 << 5 << QImage::Format_ARGB32 << 11811;
    QTest::newRow("4 wide, no padding") << 4 << 3 << premultiplied << 47244;
    QTest::newRow("5 wide, premultiplied") << 5 << 2 << premultiplied << 3780;
    // Taller than one write of whole rows.
    QTest::newRow("many rows") << 301 << 700 << premultiplied << 3780;
    // Rows without padding over several writes, the last one shorter.
    QTest::newRow("unpadded rows, several writes") << 1024 << 50 << QImage::Format_RGB32 << 3780;
}

void TestImageUtilities::opaqueBmpAsTheImageWriter()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QImage::Format, format);
    QFETCH(int, dotsPerMeter);
    QImage picture(width, height, format);
    // The seed depends only on the size, so a failing row fails again with the same pixels.
    QRandomGenerator random(uint(width * 1000 + height));
    for (int y = 0; y < height; ++y) {
        // The cast to QRgb holds only for formats of 32 bits a pixel, so a new data row has to use
        // one of those.
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = random.generate() | 0xFF000000u;
    }
    picture.setDotsPerMeterX(dotsPerMeter);
    // The two resolutions differ by one, so swapped header fields would show in the byte
    // comparison.
    picture.setDotsPerMeterY(dotsPerMeter + 1);

    QBuffer written;
    QVERIFY(written.open(QIODevice::WriteOnly));
    QVERIFY(writeOpaqueBmp(picture, written));
    QBuffer expected;
    QVERIFY(expected.open(QIODevice::WriteOnly));
    QVERIFY(QImageWriter(&expected, "bmp").write(picture));
    // 54 bytes of headers come before the rows. At 5 x 2 a row is 15 bytes, (15 + 3) / 4 * 4 = 16
    // with padding, and the file has 54 + 32 = 86 bytes.
    QCOMPARE(written.data().size(), 54 + (3 * width + 3) / 4 * 4 * height);
    QVERIFY(written.data() == expected.data());

    // An older, longer file of the same name is replaced whole.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString ours = folder.filePath(QStringLiteral("ours.bmp"));
    QFile old(ours);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // A padded row is at most 4 * width bytes, so this is longer than the new file at every size
    // tested, and leftover bytes would show when the file is read back.
    old.write(QByteArray(4 * width * height + 1000, 'x'));
    old.close();
    QString reason;
    QVERIFY(writePictureFile(picture, ours, QStringLiteral("bmp"), &reason));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QVERIFY(old.readAll() == expected.data());
}

void TestImageUtilities::opaqueBmpRefused()
{
    QBuffer device;
    QVERIFY(device.open(QIODevice::WriteOnly));
    QVERIFY(!writeOpaqueBmp(QImage(), device));
    // The pixels are opaque, but the format does not have 32 bits a pixel, which is reason enough
    // to refuse.
    QVERIFY(!writeOpaqueBmp(filled(4, 4, 0xFF102030u, QImage::Format_RGB888), device));
    // Translucent in the top row, written last: a premultiplied colour the
    // toolkit's writer turns straight first.
    QImage translucent = filled(4, 4, 0xFF102030u, QImage::Format_ARGB32_Premultiplied);
    // BMP stores rows from the bottom up, so a check made only while writing would meet this pixel
    // after most of the picture had gone out.
    translucent.setPixel(2, 0, 0x80102030u);
    QVERIFY(!writeOpaqueBmp(translucent, device));
    QImage straight = filled(4, 4, 0xFF102030u, QImage::Format_ARGB32);
    // Row 3 is the bottom row, the first one stored, and its pixel is fully transparent.
    straight.setPixel(0, 3, 0x00FFFFFFu);
    QVERIFY(!writeOpaqueBmp(straight, device));
    // In the last column of a row whose width is no multiple of four.
    QImage edge = filled(7, 2, 0xFF102030u, QImage::Format_ARGB32);
    // Seven pixels are one group of four and three left over; a check working in groups must look
    // at the remainder too. Alpha 0x7F is also the largest value with the top bit clear.
    edge.setPixel(6, 1, 0x7F102030u);
    QVERIFY(!writeOpaqueBmp(edge, device));
    QBuffer closed;
    // This buffer was never opened, so writing to it has to fail even for a picture that is
    // otherwise accepted.
    QVERIFY(!writeOpaqueBmp(filled(4, 4, 0xFF102030u, QImage::Format_RGB32), closed));

    // The file then holds the toolkit writer's picture, which keeps what
    // the fast path cannot.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString name = folder.filePath(QStringLiteral("picture.bmp"));
    QString reason;
    // Refusal by the fast writer is not an error at this level: the file is written by the other
    // route, and the call succeeds.
    QVERIFY(writePictureFile(translucent, name, QStringLiteral("bmp"), &reason));
    QBuffer expected;
    QVERIFY(expected.open(QIODevice::WriteOnly));
    QVERIFY(QImageWriter(&expected, "bmp").write(translucent));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == expected.data());

    // A folder that does not exist: nothing is written, and the system
    // says why.
    const QString missing = folder.filePath(QStringLiteral("none/picture.bmp"));
    QVERIFY(!writePictureFile(
        filled(4, 4, 0xFF102030u, QImage::Format_RGB32), missing, QStringLiteral("bmp"), &reason));
    // On failure the text is the system's message for a missing file or folder, so the error
    // number has to be read before another call changes it.
    QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(ENOENT)));
    QVERIFY(!QFile::exists(missing));
}

void TestImageUtilities::newPictureAsQImage_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("small") << 7 << 5 << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("large, mapped") << 1001 << 800 << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("large RGB32") << 640 << 480 << QImage::Format_RGB32;
    // At 24 bits a pixel the row length needs rounding up in general, and bytesPerLine is compared
    // with QImage's own below.
    QTest::newRow("large, not 32-bit") << 1000 << 800 << QImage::Format_RGB888;
    QTest::newRow("empty") << 0 << 10 << QImage::Format_ARGB32;
}

void TestImageUtilities::newPictureAsQImage()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QImage::Format, format);
    QImage expected(width, height, format);
    QImage picture = newPicture(width, height, format);
    // A width of 0 gives a null picture from QImage, and newPicture must do the same; there is
    // then nothing more to compare.
    QCOMPARE(picture.isNull(), expected.isNull());
    if (expected.isNull())
        return;
    QCOMPARE(picture.size(), expected.size());
    QCOMPARE(picture.format(), format);
    QCOMPARE(picture.bytesPerLine(), expected.bytesPerLine());
    for (QImage* each : { &expected, &picture }) {
        // QImage leaves new pixels uninitialised, so both pictures are filled before painting;
        // otherwise the comparison would depend on chance memory.
        each->fill(Qt::white);
        each->setDotsPerMeterX(11811);
        // The painter is destroyed at the end of each pass, which ends painting before the
        // pictures are compared or copied.
        QPainter painter(each);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::blue, 2.5));
        painter.drawEllipse(QRectF(1.5, 0.5, width - 2, height - 1.5));
    }
    QCOMPARE(picture, expected);
    // A copy keeps the pixels after the picture that made them is gone.
    QImage copy = picture;
    picture = QImage();
    QCOMPARE(copy, expected);
    // Writing through the surviving copy shows that its memory can still be changed, not only
    // read.
    copy.setPixel(0, 0, 0xFF000000u);
    QCOMPARE(copy.pixel(0, 0), 0xFF000000u);
}

// As a class with Q_OBJECT is defined in this source file, its moc output must be included after
// it.
QTEST_MAIN(TestImageUtilities)
#include "tst_imageutilities.moc"
