/*
 * Checks RyGraphicBase through two small page classes, one that paints a known rectangle and one
 * that also reports its content as a number. Because the painted shape is known, sizes, crop
 * rectangles and single pixels can be computed by hand and compared. A paint counter tells a
 * cached picture from a fresh one, and signal spies with a beep counter tell what undo and redo
 * did. The tests share the global resolution, which init() sets to 96 and cleanup() puts back to
 * 0.
 */
#include "RyTestSupport.h"

#include "canvas/RyGraphicBase.h"
#include "canvas/RyUndo.h"
#include "canvas/RyUndoEdit.h"
#include "core/PlatformServices.h"
#include "core/PlatformUtilities.h"

#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

// A page that draws a filled blue rectangle 20 page pixels inside its
// reference rectangle, and can fill the fingerprint caches as the picture
// matching does.
class TestPage : public RyGraphicBase
{
public:
    void drawThumb(QPainter*, QColor, int, int, int, int) override { }
    void paint(QPainter* painter, QRect rect) override
    {
        ++paints;
        // Only the inner rectangle is filled. The 20 pixel border keeps whatever background the
        // picture was given, which is what the crop and transparency tests look at.
        painter->fillRect(QRectF(rect).adjusted(20, 20, -20, -20), QColor(0, 0, 255));
    }
    void selectAll() override { }

    // Puts recognisable values into both caches, so a test can see whether they survived or were
    // dropped.
    void fillFingerprints()
    {
        m_fingerprintPicture = QImage(30, 30, QImage::Format_Grayscale8);
        m_fingerprintPicture.fill(200);
        m_fingerprintValues = { 1, 2, 3 };
    }
    // Compared before and after a call: an unchanged count means a cached picture was handed out
    // or nothing was drawn.
    int paints = 0;
};

// A page whose content is one number: what its contentRecord tells.
class NumberPage : public TestPage
{
public:
    // Undo and redo mark the page modified when this record changes, so a value left out of it can
    // change without marking the page.
    QByteArray contentRecord() const override { return QByteArray::number(content); }
    int content = 1;
};

// The document page base: modified flag and fingerprint caches, undo and redo
// through the page's stack, pictures at a resolution, cropping and
// thumbnails.
class TestGraphicBase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construction();
    void modifiedFlagAndFingerprints_data();
    void modifiedFlagAndFingerprints();
    void undoAndRedo();
    void undoWithNothingToUndoBeeps();
    void undoMarksOnlyAChange();
    void undoWithoutStackDoesNothing();
    void pictureOfAPageNeverLaidOut();
    void headlessPictureUsesTheScreenResolution();
    void pictureFactor_data();
    void pictureFactor();
    void dotsPerMetre();
    void transparentCropKeepsTheMargin();
    void whiteCrop();
    void cachedImageAndThumbnail();

private:
    int m_beeps = 0;
};

void TestGraphicBase::init()
{
    // At 96 a picture asked for at 96 dots per inch has one pixel for each page pixel, so page
    // coordinates can be used directly in the checks.
    GLOBAL_ReportedDPI = 96;
    m_beeps = 0;
}

void TestGraphicBase::cleanup()
{
    // With 0, reportedDPI() falls back on the primary screen.
    GLOBAL_ReportedDPI = 0;
}

void TestGraphicBase::construction()
{
    // Zeroed first, so the 72 below must come from constructing the page.
    GLOBAL_OSDPI = 0;
    TestPage page;
    QCOMPARE(GLOBAL_OSDPI, 72);
    QVERIFY(page.referenceRect().isNull());
    // Qt's default QRect equals one of zero width and height at the origin, so both checks hold
    // for the same value.
    QCOMPARE(page.referenceRect(), QRect(0, 0, 0, 0));
    QVERIFY(!page.modified());
    QCOMPARE(page.zoom(), 1.5);
    QCOMPARE(page.displayFactor(), 1.0);
    QCOMPARE(page.undoStack(), nullptr);
    QCOMPARE(page.report(), QString());

    page.createUndo();
    RyUndo* second = page.createUndo(); // the first is deleted (no leak)
    QVERIFY(second);
    QCOMPARE(page.undoStack(), second);
}

void TestGraphicBase::modifiedFlagAndFingerprints_data()
{
    QTest::addColumn<bool>("modified");
    QTest::newRow("not modified: caches kept") << false;
    QTest::newRow("modified: caches cleared") << true;
}

void TestGraphicBase::modifiedFlagAndFingerprints()
{
    QFETCH(bool, modified);
    TestPage page;
    page.fillFingerprints();
    page.setModified(modified);
    QCOMPARE(page.modified(), modified);
    // Emptiness is compared with the flag itself: the caches must be gone exactly when the page
    // was marked modified, and kept when it was marked unmodified.
    QCOMPARE(page.fingerprintValues().isEmpty(), modified);
    QCOMPARE(page.fingerprintPicture().isNull(), modified);
    if (!modified)
        QCOMPARE(qGray(page.fingerprintPicture().pixel(12, 7)), 200);
}

void TestGraphicBase::undoAndRedo()
{
    TestPage page;
    countBeeps(&page, m_beeps);
    page.setReferenceRect(QRect(0, 0, 100, 80));
    page.fillFingerprints();
    RyUndo* undo = page.createUndo();
    int value = 1;
    undo->OpenNew();
    // The record goes in before the value changes, as it has to hold the old 1 for Undo. It works
    // through the address, so `value` must still exist when Undo and Redo run.
    undo->AddRec(new RyUndoEdit<int>(&value));
    value = 2;
    undo->CloseNew();
    // Fills the picture cache before the undo. The extra paint counted further down then proves
    // that Undo dropped the cached picture.
    QImage* cached = page.image(96);
    QVERIFY(cached && !cached->isNull());

    QSignalSpy stateChanged(&page, &RyGraphicBase::stateChanged);
    QSignalSpy needUpdate(&page, &RyGraphicBase::needUpdate);
    page.Undo();
    QCOMPARE(value, 1);
    QCOMPARE(stateChanged.count(), 1);
    QCOMPARE(needUpdate.count(), 1);
    // A page kind that cannot tell its content counts every undo as a change.
    QVERIFY(page.modified());
    QVERIFY(page.fingerprintValues().isEmpty());
    QVERIFY(page.fingerprintPicture().isNull());
    const int paints = page.paints;
    page.image(96); // made afresh
    QCOMPARE(page.paints, paints + 1);

    page.Redo();
    QCOMPARE(value, 2);
    QCOMPARE(stateChanged.count(), 2);
    QCOMPARE(m_beeps, 0);
    page.Redo(); // nothing more to redo
    QCOMPARE(m_beeps, 1);
    QCOMPARE(stateChanged.count(), 2);
}

void TestGraphicBase::undoWithNothingToUndoBeeps()
{
    TestPage page;
    countBeeps(&page, m_beeps);
    RyUndo* undo = page.createUndo();
    QSignalSpy stateChanged(&page, &RyGraphicBase::stateChanged);
    QSignalSpy needUpdate(&page, &RyGraphicBase::needUpdate);
    page.Undo();
    QCOMPARE(m_beeps, 1);
    QCOMPARE(stateChanged.count(), 0);
    QCOMPARE(needUpdate.count(), 0);
    // A failed undo must not leave the stack with an open group.
    QVERIFY(!undo->isUndoOpen());
    QCOMPARE(undo->GetNumUndo(), 0);
    QVERIFY(!page.modified());
}

// Undo and redo mark the page modified when they change its content, and
// only then: a group that changed nothing the page keeps (a move that ended
// where it began) leaves the page as it was.
void TestGraphicBase::undoMarksOnlyAChange()
{
    NumberPage page;
    RyUndo* undo = page.createUndo();
    int shown = 5;
    // Makes two groups: the first takes content from 1 to 2, the second takes `shown` from 5 to 6.
    // Only content is part of the page's record.
    for (int* field : { &page.content, &shown }) {
        undo->OpenNew();
        undo->AddRec(new RyUndoEdit<int>(field));
        ++*field;
        undo->CloseNew();
    }
    // Undo takes the latest group first, so this one restores `shown` and the page stays
    // unmodified.
    page.Undo();
    QCOMPARE(shown, 5);
    QVERIFY(!page.modified());
    page.Undo();
    QCOMPARE(page.content, 1);
    QVERIFY(page.modified());
    // Cleared again, so the flag found after Redo was set by Redo itself.
    page.setModified(false);
    page.Redo();
    QCOMPARE(page.content, 2);
    QVERIFY(page.modified());
    page.setModified(false);
    page.Redo();
    QCOMPARE(shown, 6);
    QVERIFY(!page.modified());
}

void TestGraphicBase::undoWithoutStackDoesNothing()
{
    TestPage page;
    countBeeps(&page, m_beeps);
    QSignalSpy stateChanged(&page, &RyGraphicBase::stateChanged);
    // With no stack at all the call is silent, while an existing but empty stack beeps.
    page.Undo();
    page.Redo();
    QCOMPARE(m_beeps, 0);
    QCOMPARE(stateChanged.count(), 0);
}

void TestGraphicBase::pictureOfAPageNeverLaidOut()
{
    TestPage page;
    page.setReferenceRect(QRect(0, 0, 80, 60));
    // The arguments used here are the resolution, the crop margin, a white background and
    // cropping. This first picture gives the raw and crop rectangles known values for the check
    // below.
    page.getQImage(96, 5, true, true, false);
    const QRect raw = page.rawRect();
    const QRect crop = page.cropRect();
    QCOMPARE(raw, QRect(0, 0, 80, 60));
    // The blue area covers 20 to 59 across and 20 to 39 down; the margin of 5 widens it to 15 to
    // 64 and 15 to 44.
    QCOMPARE(crop, QRect(QPoint(15, 15), QPoint(64, 44)));

    page.setReferenceRect(QRect());
    const int paints = page.paints;
    // A page without a reference rectangle gives a null picture and leaves the rectangles of the
    // last picture untouched.
    QVERIFY(page.getQImage(300, 5, false, true, false).isNull());
    QCOMPARE(page.rawRect(), raw);
    QCOMPARE(page.cropRect(), crop);
    QCOMPARE(page.paints, paints);

    // Neither do the cached picture and the thumbnail paint anything.
    TestPage never;
    // The pointer itself is valid and points to a null image, while the thumbnail has the size
    // asked for and is fully transparent.
    QVERIFY(never.image(96)->isNull());
    const QImage* thumbnail = never.thumb(40, 30);
    QCOMPARE(thumbnail->size(), QSize(40, 30));
    QCOMPARE(thumbnail->pixel(20, 15), 0u);
    QCOMPARE(never.paints, 0);
}

// Before the first paint the resolution of the primary screen stands in:
// 100 dots per inch under the offscreen platform.
void TestGraphicBase::headlessPictureUsesTheScreenResolution()
{
    GLOBAL_ReportedDPI = 0;
    const int screenDpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
    QCOMPARE(reportedDPI(), screenDpi);
    // The 100 dots per inch hold only on the offscreen platform; elsewhere the expected sizes
    // follow from the screen's own value.
    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    if (offscreen)
        QCOMPARE(screenDpi, 100);

    TestPage page;
    page.setReferenceRect(QRect(0, 0, 400, 300));
    const QImage picture = page.getQImage(300, 0, true, false, false);
    // At 100 dots per inch the factor is 3, so 400 x 300 becomes 1200 x 900. Page point 10 lies in
    // the white border and page point 30 in the blue.
    const double factor = 300.0 / screenDpi;
    QCOMPARE(picture.size(), QSize(int(400 * factor), int(300 * factor)));
    if (offscreen)
        QCOMPARE(picture.size(), QSize(1200, 900));
    QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(page.rawRect(), QRect(QPoint(0, 0), picture.size()));
    // The page is drawn, scaled: white around a blue rectangle.
    QCOMPARE(picture.pixel(int(10 * factor), int(10 * factor)), qRgb(255, 255, 255));
    QCOMPARE(picture.pixel(picture.width() / 2, picture.height() / 2), qRgb(0, 0, 255));
    QCOMPARE(picture.pixel(int(30 * factor), int(30 * factor)), qRgb(0, 0, 255));
    QCOMPARE(picture.pixel(picture.width() - int(10 * factor), picture.height() / 2), qRgb(255, 255, 255));
    picture.save(ryTestOutputPath(QStringLiteral("graphicbase-headless-300dpi.png")));
}

void TestGraphicBase::pictureFactor_data()
{
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QSize>("size");
    // A reference rectangle of 96 x 48; the factor is never truncated.
    QTest::newRow("300 at 96: 3.125") << 96 << 300 << QSize(300, 150);
    QTest::newRow("96 at 96") << 96 << 96 << QSize(96, 48);
    QTest::newRow("72 at 144: a half") << 144 << 72 << QSize(48, 24);
    // The factor is 1/96, so the height of 48 comes to half a pixel, which is cut to 0 and leaves
    // no picture.
    QTest::newRow("1 at 96: no pixel row") << 96 << 1 << QSize(0, 0);
}

void TestGraphicBase::pictureFactor()
{
    QFETCH(int, reported);
    QFETCH(int, resolution);
    QFETCH(QSize, size);
    // Replaces the 96 set by init() before the page and its picture are made.
    GLOBAL_ReportedDPI = reported;
    TestPage page;
    page.setReferenceRect(QRect(0, 0, 96, 48));
    const QImage picture = page.getQImage(resolution, 0, true, false, false);
    QCOMPARE(picture.isNull() ? QSize(0, 0) : picture.size(), size);
}

void TestGraphicBase::dotsPerMetre()
{
    TestPage page;
    page.setReferenceRect(QRect(0, 0, 60, 60));
    const QImage picture = page.getQImage(300, 0, true, false, false);
    QCOMPARE(picture.dotsPerMeterX(), 11811);
    QCOMPARE(picture.dotsPerMeterY(), 11811);
    QCOMPARE(page.image(300)->dotsPerMeterX(), 11811);
    // 96 / 2.54 * 100 is 3779.5, cut to a whole number rather than rounded. For 300 it is
    // 11811.02, giving 11811.
    QCOMPARE(RyGraphicBase::dotsPerMetre(96), 3779);
}

void TestGraphicBase::transparentCropKeepsTheMargin()
{
    TestPage page;
    page.setReferenceRect(QRect(0, 0, 200, 100)); // content 20..179 x 20..79
    const QImage picture = page.getQImage(96, 5, false, true, false);
    QCOMPARE(page.rawRect(), QRect(0, 0, 200, 100));
    QCOMPARE(page.cropRect(), QRect(QPoint(15, 15), QPoint(184, 84)));
    // The content is 160 x 60, and 5 pixels on each side make 170 x 70.
    QCOMPARE(picture.size(), QSize(170, 70));
    // 5 transparent pixels on each side, then the content.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(qAlpha(picture.pixel(i, 35)), 0);
        QCOMPARE(qAlpha(picture.pixel(169 - i, 35)), 0);
        QCOMPARE(qAlpha(picture.pixel(85, i)), 0);
        QCOMPARE(qAlpha(picture.pixel(85, 69 - i)), 0);
    }
    // The first blue column is 5, right after the margin. The last blue column and row are 164 and
    // 64, five short of the edges at 169 and 69.
    QCOMPARE(picture.pixel(5, 35), qRgb(0, 0, 255));
    QCOMPARE(picture.pixel(164, 64), qRgb(0, 0, 255));
    picture.save(ryTestOutputPath(QStringLiteral("graphicbase-crop-transparent.png")));
}

void TestGraphicBase::whiteCrop()
{
    TestPage page;
    page.setReferenceRect(QRect(0, 0, 200, 100));
    const QImage picture = page.getQImage(96, 0, true, true, false);
    // White background does not count as content: with no margin the crop is exactly the blue
    // area, and its first pixel is already blue.
    QCOMPARE(page.cropRect(), QRect(QPoint(20, 20), QPoint(179, 79)));
    QCOMPARE(picture.size(), QSize(160, 60));
    QCOMPARE(picture.pixel(0, 0), qRgb(0, 0, 255));
}

void TestGraphicBase::cachedImageAndThumbnail()
{
    TestPage page;
    page.setReferenceRect(QRect(0, 0, 200, 100));
    QImage* cached = page.image(96);
    QCOMPARE(page.image(300), cached); // cached until dropped
    QCOMPARE(cached->size(), QSize(200, 100));
    QCOMPARE(cached->pixel(100, 50), qRgb(0, 0, 255));
    // The cached picture has a transparent background, seen here in the 20 pixel border.
    QCOMPARE(qAlpha(cached->pixel(5, 5)), 0);

    QImage* thumbnail = page.thumb(100, 100);
    // While a thumbnail is cached the size asked for is ignored; the same 100 x 100 image comes
    // back.
    QCOMPARE(page.thumb(10, 10), thumbnail);
    QCOMPARE(thumbnail->size(), QSize(100, 100));
    // Scaled by a half and centred: the page covers rows 25 to 74.
    QCOMPARE(qAlpha(thumbnail->pixel(50, 20)), 0);
    QCOMPARE(thumbnail->pixel(50, 50), qRgb(0, 0, 255));
    // Column 5 of the thumbnail is page column 10, still inside the border.
    QCOMPARE(qAlpha(thumbnail->pixel(5, 50)), 0);
    QCOMPARE(thumbnail->dotsPerMeterX(), RyGraphicBase::dotsPerMetre(96));

    QSignalSpy needUpdate(&page, &RyGraphicBase::needUpdate);
    // Drops the cached thumbnail as well as asking for a repaint, so the next call honours its new
    // size. deleteCachedImages() below has the same effect on the thumbnail.
    page.updateAll();
    QCOMPARE(needUpdate.count(), 1);
    QCOMPARE(page.thumb(40, 20)->size(), QSize(40, 20));
    page.deleteCachedImages();
    QCOMPARE(page.thumb(30, 30)->size(), QSize(30, 30));
}

// The macro supplies main() with an application object, which the screen query above needs. The
// moc file is included below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestGraphicBase)
#include "tst_graphicbase.moc"
