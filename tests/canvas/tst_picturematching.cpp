/*
 * Exercises finding, in a document of pages, the page that a given picture shows. FigurePage
 * stands in for real pages, and its paint count tells the tests whether a fingerprint was rendered
 * or taken from the cache. _document builds the document in m_document, _page reaches its pages,
 * and cleanup frees both. Qt Test runs init and cleanup around each test function and each data
 * row; two tests also call them by hand to start again with a second document.
 */
#include "RyTestSupport.h"

#include "canvas/RyFingerPrinter.h"
#include "canvas/RyGraphicBase.h"
#include "canvas/RyGraphicCollection.h"
#include "core/ImageUtilities.h"
#include "core/PlatformUtilities.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

// A page of 200 x 150 page pixels drawing one of a few figures, counting its
// paints.
class FigurePage : public RyGraphicBase
{
public:
    enum Figure { RedDisc, BlueBar, GreenTriangle, Nothing };

    explicit FigurePage(Figure figure)
        : m_figure(figure)
    {
        // The figures in paint() are given in these coordinates. With an empty rectangle a page
        // yields no fingerprint, which two tests use.
        setReferenceRect(QRect(0, 0, 200, 150));
    }
    void drawThumb(QPainter*, QColor, int, int, int, int) override { }
    void paint(QPainter* painter, QRect) override
    {
        // Counted before the figure is chosen, so a page of Nothing counts its paints too.
        ++paints;
        painter->setPen(QPen(Qt::black, 2));
        switch (m_figure) {
        case RedDisc:
            painter->setBrush(QColor(220, 30, 30));
            painter->drawEllipse(QRectF(40, 20, 110, 110));
            break;
        case BlueBar:
            painter->setBrush(QColor(30, 60, 220));
            painter->drawRect(QRectF(20, 60, 160, 30));
            break;
        case GreenTriangle:
            painter->setBrush(QColor(30, 170, 60));
            painter->drawPolygon(QPolygonF({ QPointF(30, 130), QPointF(100, 15), QPointF(170, 130) }));
            break;
        case Nothing:
            break;
        }
    }
    void selectAll() override { }

    int paints = 0;

private:
    Figure m_figure;
};

// Selecting the page that made a picture: the fingerprint cache of the pages,
// the match over the document, and the fingerprinter that fills the cache.
class TestPictureMatching : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageFingerprint();
    void fingerprintCache();
    void onePageTakesAnyPicture_data();
    void onePageTakesAnyPicture();
    void equalFingerprintsSelectTheFirst();
    void pictureOfAPageSelectsIt_data();
    void pictureOfAPageSelectsIt();
    void nothingToSelect();
    void pageWithoutFingerprintIsTakenLast();
    void fingerPrinterFillsTheCache();

private:
    // A document of the given figures; its pages belong to it.
    RyGraphicCollection* _document(const QVector<FigurePage::Figure>& figures);
    // The cast holds because _document adds nothing but FigurePage objects. The index must be
    // within the document.
    FigurePage* _page(int index) const { return static_cast<FigurePage*>(m_document->pages().at(index)); }

    RyGraphicCollection* m_document = nullptr;
};

void TestPictureMatching::init()
{
    // Has to be set before pages are rendered, since cleanup leaves it at 0.
    GLOBAL_ReportedDPI = 96;
}

void TestPictureMatching::cleanup()
{
    // Null when the test built no document. The pages go first, while the collection is still
    // there to delete them, and the pointer is cleared so that a call by hand can be followed by
    // the automatic one.
    if (m_document) {
        m_document->deleteAll();
        delete m_document;
        m_document = nullptr;
    }
    GLOBAL_ReportedDPI = 0;
}

RyGraphicCollection* TestPictureMatching::_document(const QVector<FigurePage::Figure>& figures)
{
    // Stored at once so that cleanup can free it. A second call needs a cleanup before it, or the
    // first document's pointer is lost.
    m_document = new RyGraphicCollection;
    for (FigurePage::Figure figure : figures)
        m_document->addGraphic(new FigurePage(figure));
    return m_document;
}

void TestPictureMatching::pageFingerprint()
{
    FigurePage page(FigurePage::BlueBar);
    const QImage print = page.getImageFingerPrint();
    QCOMPARE(print.size(), QSize(30, 30));
    QCOMPARE(print.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(page.fingerprintPicture(), print);
    // Cropped to the bar: the middle is blue, and the corners are the bar's
    // ends, not the empty page around it.
    QCOMPARE(QColor(print.pixel(15, 15)), QColor(30, 60, 220));
    // Uncropped, column 2 of 30 would cover page x from about 13 to 20, nearly all empty margin,
    // as the bar starts at 20. Cropped, it lies well inside the bar.
    QVERIFY(qAlpha(print.pixel(2, 15)) > 0);

    FigurePage empty(FigurePage::Nothing);
    QVERIFY(empty.getImageFingerPrint().isNull());
    FigurePage neverLaidOut(FigurePage::RedDisc);
    neverLaidOut.setReferenceRect(QRect());
    QVERIFY(neverLaidOut.getImageFingerPrint().isNull());
}

void TestPictureMatching::fingerprintCache()
{
    _document({ FigurePage::RedDisc, FigurePage::BlueBar });
    FigurePage* page = _page(1);

    const QImage first = m_document->getImageFingerPrint(1);
    QCOMPARE(first.size(), QSize(30, 30));
    QCOMPARE(page->paints, 1);
    QCOMPARE(m_document->getImageFingerPrint(1), first); // kept
    QCOMPARE(page->paints, 1);

    // A modified page is rendered at every match.
    page->setModified(true);
    // While the flag is set the kept fingerprint is not used, so two requests add two paints: 1 +
    // 2 = 3.
    m_document->getImageFingerPrint(1);
    m_document->getImageFingerPrint(1);
    QCOMPARE(page->paints, 3);

    // Saved after the change (the flag cleared, as the connected document
    // does at every change): the fingerprint made then is kept, never a
    // blanked one.
    page->setModified(true);
    page->setModified(false);
    // Setting the flag dropped the kept fingerprint even though it was cleared again, hence one
    // new paint, the fourth. The next request finds the flag clear and paints nothing.
    QCOMPARE(m_document->getImageFingerPrint(1), first);
    QCOMPARE(page->paints, 4);
    QCOMPARE(m_document->getImageFingerPrint(1), first);
    QCOMPARE(page->paints, 4);

    // A change that leaves the flag clear (an edit of the page's functions)
    // still drops the fingerprint.
    page->updateAll();
    m_document->getImageFingerPrint(1);
    QCOMPARE(page->paints, 5);

    // One below and one above the valid indices 0 and 1: both give a null image. Page 0 was never
    // asked for, so it must not have been painted.
    QVERIFY(m_document->getImageFingerPrint(-1).isNull());
    QVERIFY(m_document->getImageFingerPrint(2).isNull());
    QCOMPARE(_page(0)->paints, 0);
}

void TestPictureMatching::onePageTakesAnyPicture_data()
{
    QTest::addColumn<QImage>("picture");

    QImage black(64, 48, QImage::Format_ARGB32);
    black.fill(Qt::black);
    QImage white(10, 300, QImage::Format_RGB32);
    white.fill(Qt::white);
    QImage noise(100, 100, QImage::Format_ARGB32);
    // 7 and 13 are odd, so the test in the loop amounts to (x + y) % 2, a checkerboard: (1, 0)
    // gives 7, white; (1, 1) gives 20, transparent.
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, ((x * 7 + y * 13) % 2) ? 0xFFFFFFFFu : 0x00000000u);
    QImage dot(1, 1, QImage::Format_Grayscale8);
    dot.fill(255);
    QTest::newRow("opaque black") << black;
    QTest::newRow("white, no alpha") << white;
    QTest::newRow("alternating white and transparent") << noise;
    QTest::newRow("one grey pixel") << dot;
    QTest::newRow("null picture") << QImage();
}

void TestPictureMatching::onePageTakesAnyPicture()
{
    QFETCH(QImage, picture);
    _document({ FigurePage::GreenTriangle });
    // Created after the page was added, so the single signal expected below comes from the match.
    QSignalSpy selection(m_document, &RyGraphicCollection::updateSelection);

    QVERIFY(m_document->selectFromImage(&picture));
    QCOMPARE(m_document->selectedIndex(), 0);
    QCOMPARE(selection.count(), 1);
    if (!picture.isNull())
        QCOMPARE(picture.size(), QSize(30, 30)); // replaced by its fingerprint
}

void TestPictureMatching::equalFingerprintsSelectTheFirst()
{
    // Pages 1 and 2 look alike; page 0 does not.
    _document({ FigurePage::RedDisc, FigurePage::BlueBar, FigurePage::BlueBar });
    // Starts on the page that looks different, so neither of the two alike is selected beforehand.
    m_document->selectIndex(0);
    // The picture is made from page 2, yet page 1 is expected: a later page with an equal
    // difference does not replace an earlier one.
    QImage picture = m_document->getQImage(2, 300, false, true, false);
    QVERIFY(m_document->selectFromImage(&picture));
    QCOMPARE(m_document->selectedIndex(), 1);

    // The same with every page alike.
    cleanup();
    init();
    _document({ FigurePage::BlueBar, FigurePage::BlueBar });
    QImage other(50, 50, QImage::Format_ARGB32);
    other.fill(Qt::yellow);
    QVERIFY(m_document->selectFromImage(&other));
    QCOMPARE(m_document->selectedIndex(), 0);
}

void TestPictureMatching::pictureOfAPageSelectsIt_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");

    // As the green tick hands it over: transparent, cropped, at the office
    // picture resolution; the clipboard may give it back in another format
    // or size.
    for (int page = 0; page < 3; ++page) {
        // QSize() is invalid, which the test takes as "keep the rendered size". The four rows for
        // each of three pages make twelve.
        QTest::addRow("page %d, as rendered", page)
            << page << 300 << int(QImage::Format_ARGB32_Premultiplied) << QSize();
        QTest::addRow("page %d, straight alpha", page)
            << page << 150 << int(QImage::Format_ARGB32) << QSize();
        // This format has no alpha channel, so the transparency round the figure is lost and the
        // match must succeed without it.
        QTest::addRow("page %d, three bytes a pixel", page)
            << page << 300 << int(QImage::Format_RGB888) << QSize();
        QTest::addRow("page %d, 30 x 30, bytes in colour order", page)
            << page << 300 << int(QImage::Format_RGBA8888) << QSize(30, 30);
    }
}

void TestPictureMatching::pictureOfAPageSelectsIt()
{
    QFETCH(int, page);
    QFETCH(int, resolution);
    QFETCH(int, format);
    _document({ FigurePage::RedDisc, FigurePage::BlueBar, FigurePage::GreenTriangle });
    // Selects another page first (0 gives 1, 1 gives 2, 2 gives 0), so the match has to move the
    // selection.
    m_document->selectIndex((page + 1) % 3);

    QFETCH(QSize, size);
    QImage picture = m_document->getQImage(page, resolution, false, true, false);
    if (size.isValid())
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture = picture.convertToFormat(QImage::Format(format));
    QVERIFY(m_document->selectFromImage(&picture));
    QCOMPARE(m_document->selectedIndex(), page);
}

void TestPictureMatching::nothingToSelect()
{
    _document({});
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QSignalSpy selection(m_document, &RyGraphicCollection::updateSelection);
    QVERIFY(!m_document->selectFromImage(&picture));
    QVERIFY(!m_document->selectFromImage(nullptr));
    QCOMPARE(selection.count(), 0);
    QCOMPARE(m_document->selectedIndex(), -1);
}

void TestPictureMatching::pageWithoutFingerprintIsTakenLast()
{
    // The empty page scores NullFingerprintDifference: below the starting
    // bound, above any real difference.
    _document({ FigurePage::Nothing, FigurePage::RedDisc });
    QImage picture(40, 40, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    // White resembles neither page. The red disc still wins, because its real difference is
    // smaller than the fixed one that page 0 scored.
    QVERIFY(m_document->selectFromImage(&picture));
    QCOMPARE(m_document->selectedIndex(), 1);

    cleanup();
    init();
    _document({ FigurePage::RedDisc, FigurePage::Nothing });
    // Leaves both pages without a fingerprint, so they score the same and the order decides.
    _page(0)->setReferenceRect(QRect());
    m_document->selectIndex(1);
    QImage other(40, 40, QImage::Format_ARGB32);
    other.fill(Qt::white);
    QVERIFY(m_document->selectFromImage(&other));
    QCOMPARE(m_document->selectedIndex(), 0); // the first of two null fingerprints
}

void TestPictureMatching::fingerPrinterFillsTheCache()
{
    _document({ FigurePage::RedDisc, FigurePage::BlueBar, FigurePage::GreenTriangle });
    // Page 1 gets its fingerprint ahead of the others, to show that process() fills only what is
    // absent.
    _page(1)->getImageFingerPrint();
    const int paintsBefore = _page(1)->paints;

    RyFingerPrinter printer(m_document);
    QSignalSpy finished(&printer, &RyFingerPrinter::finished);
    // Called directly, so the work is done and finished has been sent by the time it returns; the
    // spy must therefore exist before.
    printer.process();
    QCOMPARE(finished.count(), 1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(_page(i)->fingerprintPicture().size(), QSize(30, 30));
    QCOMPARE(_page(1)->paints, paintsBefore); // already there, kept

    // The match then only compares.
    QImage picture = m_document->getQImage(2, 300, false, true, false);
    // Summed after getQImage, which renders page 2 itself, so that any increase could only come
    // from the match.
    const int paints = _page(0)->paints + _page(1)->paints + _page(2)->paints;
    QVERIFY(m_document->selectFromImage(&picture));
    QCOMPARE(m_document->selectedIndex(), 2);
    QCOMPARE(_page(0)->paints + _page(1)->paints + _page(2)->paints, paints);

    RyFingerPrinter without(nullptr);
    QSignalSpy finishedWithout(&without, &RyFingerPrinter::finished);
    // Without a document there is nothing to fill, but finished must still be sent, or whoever
    // waits for it would wait for good.
    without.process();
    QCOMPARE(finishedWithout.count(), 1);
}

// The test class is declared in this source file and uses Q_OBJECT, so its moc output has to be
// included here, after the class.
QTEST_MAIN(TestPictureMatching)
#include "tst_picturematching.moc"
