#include "RyTestSupport.h"
#include "WriteFaults.h"
#include "canvas/GraphPageSupport.h"

#include "annotation/RyAnnotationList.h"
#include "app/RyFilmStrip.h"
#include "app/RyGraph5.h"
#include "app/RyGraphicThumbnails.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "core/ImageUtilities.h"
#include "core/PlatformUtilities.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTableOfValues.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTransform>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

namespace
{
// A product window whose saves are counted: saving itself is not what
// these tests look at.
class CountingWindow : public RyGraph5
{
public:
    bool fileSave() override
    {
        ++saves;
        return true;
    }

    int saves = 0;
};

// What the save-file question was asked, and the path it answers.
struct SaveQuestionRecord {
    int asked = 0;
    bool save = false;
    QString caption;
    QString folder;
    QString filter;
    QString answer;
};

// The non-white, non-transparent pixels' bounding box.
QRect inkBox(const QImage& picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) > 0 && (qRed(pixel) < 235 || qGreen(pixel) < 235 || qBlue(pixel) < 235))
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// The bounding box of the opaque pixels within `tolerance` of `colour` in
// each channel (JPEG shifts colours by a few steps).
QRect colourBox(const QImage& picture, QColor colour, int tolerance = 24)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) > 200 && std::abs(qRed(pixel) - colour.red()) <= tolerance
                && std::abs(qGreen(pixel) - colour.green()) <= tolerance
                && std::abs(qBlue(pixel) - colour.blue()) <= tolerance)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// The box of a filled area in `colour` (within 8 in each channel): the
// rows and columns holding at least 3 such pixels, so that a blend at the
// edge of another fill or curve that comes near the colour here and there
// is not taken for part of it.
QRect fillBox(const QImage& picture, QColor colour)
{
    QVector<int> rows(picture.height());
    QVector<int> columns(picture.width());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) > 200 && std::abs(qRed(pixel) - colour.red()) <= 8
                && std::abs(qGreen(pixel) - colour.green()) <= 8
                && std::abs(qBlue(pixel) - colour.blue()) <= 8) {
                ++rows[y];
                ++columns[x];
            }
        }
    const auto span = [](const QVector<int>& counts) {
        int first = -1;
        int last = -1;
        for (int i = 0; i < counts.size(); ++i)
            if (counts.at(i) >= 3) {
                if (first < 0)
                    first = i;
                last = i;
            }
        return qMakePair(first, last);
    };
    const auto across = span(columns);
    const auto down = span(rows);
    if (across.first < 0 || down.first < 0)
        return QRect();
    return QRect(QPoint(across.first, down.first), QPoint(across.second, down.second));
}

// The ink in each cell of the box divided into columns x rows, row by row:
// how much darker than the fill colour its pixels are, on average, which
// antialiasing and compression spread but keep. A text left out shows as a
// cell with less ink.
QVector<double> inkShares(const QImage& picture, const QRect& box, const QColor& fill, QSize cells)
{
    QVector<double> shares;
    const int fillGrey = qGray(fill.rgb());
    for (int row = 0; row < cells.height(); ++row)
        for (int column = 0; column < cells.width(); ++column) {
            const int left = box.left() + box.width() * column / cells.width();
            const int right = box.left() + box.width() * (column + 1) / cells.width();
            const int top = box.top() + box.height() * row / cells.height();
            const int bottom = box.top() + box.height() * (row + 1) / cells.height();
            double ink = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    ink += std::max(0, fillGrey - qGray(picture.pixel(x, y)));
            shares << (right > left && bottom > top ? ink / ((right - left) * (bottom - top)) : 0);
        }
    return shares;
}

// A table of function 0 of the page, `count` entries from -3 on, in the
// style and filled with a colour of its own, added to the page.
RyTableOfValues* addFilledTable(
    RyGraphWidget& page, const QColor& colour, int style, int count, QPoint origin)
{
    auto* table = new RyTableOfValues;
    table->functionIndex = 0;
    table->options = page.graphOptions().tableOfValuesOptions;
    table->options.style = style;
    table->options.colorFromFunction = false;
    table->options.backgroundBrush = QBrush(colour);
    table->automatic = false;
    table->start = QStringLiteral("-3");
    table->count = count;
    table->origin = origin;
    page.AddTableOfValues(table);
    return table;
}

// A note without anchor at the offset, filled with a colour of its own,
// added to the page's annotations.
RyAnnotation* addFilledNote(RyGraphWidget& page, const QColor& colour, QPointF offset, const QString& text)
{
    auto* note = new RyAnnotation(&page.annotationOptions());
    note->Options.RectBrush = QBrush(colour);
    note->Options.AnchorType = NoAnchor;
    note->Offset = RyVector(offset.x(), offset.y());
    note->Visible = true;
    note->setFromPlainText(text);
    page.annotations()->push_back(note);
    return note;
}

// A row for each way a page leaves the program (TestPictures::pageOutput).
void addPageOutputRows()
{
    QTest::addColumn<QString>("output");
    for (const char* output : { "PNG", "SVG", "clipboard", "print", "office picture", "page thumbnail",
             "film strip", "fingerprint" })
        QTest::newRow(output) << QString::fromLatin1(output);
}

// Whether the output can be looked at here: a printed sheet is looked at
// through pdftoppm.
bool outputSeenHere(const QString& output)
{
    return output != QLatin1String("print")
        || !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

// Makes the printer write A4 sheets of the orientation to the PDF file.
void printToPdfFile(QPrinter& printer, const QString& path, QPageLayout::Orientation orientation)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The message a failed write of `path` shows, the system's reason in it.
QString cannotWrite(const QString& path, const QString& reason)
{
    return QStringLiteral("Ry Graph|Cannot write file ") + QDir::toNativeSeparators(path)
        + QStringLiteral(":\n") + reason + QLatin1Char('.');
}

// Whether the picture's corner is transparent, or else opaque white (JPEG
// may shift white by a step or two).
bool hasBackground(const QImage& picture, bool transparent)
{
    const QRgb corner = picture.pixel(0, 0);
    if (transparent)
        return qAlpha(corner) == 0;
    return qAlpha(corner) == 255 && qRed(corner) > 250 && qGreen(corner) > 250 && qBlue(corner) > 250;
}
}

// Copy, Save as SVG, the image entries of Save As and printing.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copyOffersMarkedPng_data();
    void copyOffersMarkedPng();
    void noOutputShowsThePointerTip_data();
    void noOutputShowsThePointerTip();
    void noOutputShowsTheSelection_data();
    void noOutputShowsTheSelection();
    void copyWithoutPageKeepsClipboard();
    void copyShortcut();
    void exportBackgroundAndDialog_data();
    void exportBackgroundAndDialog();
    void exportCancelledChangesNothing();
    void exportFailureIsReported();
    void exportFailingPartWayKeepsTheEarlierFile_data();
    void exportFailingPartWayKeepsTheEarlierFile();
    void namesWithoutSuffix_data();
    void namesWithoutSuffix();
    void suffixAddedAsksBeforeReplacing_data();
    void suffixAddedAsksBeforeReplacing();
    void saveDialogAddsTheSuffix();
    void saveAsSvg();
    void connectedDocumentSavesAfterPictureCommands();

    void sheetTransformFitsAndCentres_data();
    void sheetTransformFitsAndCentres();
    void printToPdf();
    void printKeepsTheColourMode_data();
    void printKeepsTheColourMode();
    void printShowsThePageOnly_data();
    void printShowsThePageOnly();
    void printFailsOnUnwritableFile();
    void printFailingPartWayKeepsTheEarlierFile_data();
    void printFailingPartWayKeepsTheEarlierFile();
    void printDialogCancelledPrintsNothing();
    void overlaysKeepTheirPlaceInEveryOutput_data();
    void overlaysKeepTheirPlaceInEveryOutput();
    void overlaysStayWholeAsTheWindowShrinks_data();
    void overlaysStayWholeAsTheWindowShrinks();
    void overlaysSlidInsideAreDraggedWhereDrawn();
    void curveLengthOffThePlotInEveryOutput_data();
    void curveLengthOffThePlotInEveryOutput();
    void labelsShowTheirPointsInEveryOutput_data();
    void labelsShowTheirPointsInEveryOutput();

private:
    // A started window whose one page holds a parabola and a line.
    std::unique_ptr<CountingWindow> windowWithGraph();
    // A shown window of `size`, its controller open, its one page holding
    // the entries and painted; null when it is never shown.
    std::unique_ptr<CountingWindow> shownWindow(QSize size, const QStringList& entries);
    // The window answers the file-name questions with `answer`, recording
    // them.
    void answerSaveQuestion(RyMainWindow& window, const QString& answer);
    // The window records its messages and answers them with OK.
    void recordMessages(RyMainWindow& window);
    // The selected page as `output` gives it at `resolution`: "screen" (the
    // document as shown), "clipboard", "SVG", "print" (a PDF sheet rendered
    // back) or an image entry of Save As ("PNG", "BMP", "JPG", "TIF"), the
    // files named `name` in the test's folder; in `toPage` the map from its
    // pixels to the page's. Null when it could not be made (the test
    // fails) or looked at here (the test is skipped).
    QImage outputPicture(CountingWindow& window, const QString& output, int resolution, const QString& name,
        QTransform& toPage);
    // The selected page as `output` gives it: an output named by
    // everyThingLeavingThePage, the files named `name` in the test's folder.
    // Null when it could not be made.
    QImage pageOutput(CountingWindow& window, const QString& output, const QString& name);

    SaveQuestionRecord m_question;
    QStringList m_messages;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestPictures::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    ryUpdateCheckOff();
}

void TestPictures::init()
{
    m_question = SaveQuestionRecord();
    m_messages.clear();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestPictures::recordMessages(RyMainWindow& window)
{
    window.setMessageQuestion([this](QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                                  QMessageBox::StandardButtons) {
        m_messages << title + QLatin1Char('|') + text;
        return QMessageBox::Ok;
    });
}

void TestPictures::cleanup()
{
    QSettings settings;
    settings.clear();
    settings.sync();
    ryUpdateCheckOff();
}

std::unique_ptr<CountingWindow> TestPictures::shownWindow(QSize size, const QStringList& entries)
{
    auto window = std::make_unique<CountingWindow>();
    recordMessages(*window);
    window->setArguments({ QStringLiteral("rygraph") });
    window->create();
    window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    window->expandController();
    addEntries(*window->selectedPage(), entries);
    window->document()->repaint();
    return window;
}

std::unique_ptr<CountingWindow> TestPictures::windowWithGraph()
{
    auto window = std::make_unique<CountingWindow>();
    recordMessages(*window);
    window->setArguments({ QStringLiteral("rygraph") });
    window->create();
    window->document()->resize(600, 400);
    addEntries(*window->selectedPage(), { QStringLiteral("y=x^2"), QStringLiteral("y=2x+1") });
    // Painting lays the page out in the widget.
    window->document()->grab();
    return window;
}

QImage TestPictures::outputPicture(
    CountingWindow& window, const QString& output, int resolution, const QString& name, QTransform& toPage)
{
    QImage picture;
    const double zoom = window.document()->zoom();
    const QRect area = window.selectedPage()->referenceRect();
    // Pictures at the resolution the preferences give, on the page's pixels
    // at the screen's resolution.
    const double factor = double(resolution) / window.document()->logicalDpiX();
    const auto check = [](bool ok, const char* what) {
        if (!ok)
            QTest::qFail(what, __FILE__, __LINE__);
        return ok;
    };
    if (output == QLatin1String("screen")) {
        window.document()->repaint();
        picture = window.document()->grab().toImage();
        toPage = QTransform::fromScale(1 / zoom, 1 / zoom);
    } else if (output == QLatin1String("clipboard")) {
        window.document()->setCopyResolution(resolution);
        window.editCopy();
        picture = QImage::fromData(QApplication::clipboard()->mimeData()->data(QStringLiteral("PNG")), "PNG");
        toPage = QTransform::fromScale(1 / factor, 1 / factor);
    } else if (output == QLatin1String("SVG")) {
        const QString path = m_folder->filePath(name + QStringLiteral(".svg"));
        answerSaveQuestion(window, path);
        if (!check(window.fileSaveAsSVG(), "the SVG is written"))
            return QImage();
        QSvgRenderer renderer(path);
        if (!check(renderer.isValid(), "the SVG reads"))
            return QImage();
        picture = QImage((QSizeF(area.size()) * factor).toSize(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        renderer.render(&painter);
        painter.end();
        toPage = QTransform::fromScale(1 / factor, 1 / factor);
    } else if (output == QLatin1String("print")) {
        const QString renderer = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (renderer.isEmpty()) {
            QTest::qSkip("pdftoppm is not installed", __FILE__, __LINE__);
            return QImage();
        }
        const QString path = m_folder->filePath(name + QStringLiteral(".pdf"));
        QPrinter printer(QPrinter::ScreenResolution);
        printToPdfFile(printer, path, QPageLayout::Landscape);
        if (!check(window.printDocument(printer), "the document prints"))
            return QImage();
        const QString stem = m_folder->filePath(name);
        const int rendered = QProcess::execute(renderer,
            { QStringLiteral("-png"), QStringLiteral("-r"), QString::number(resolution),
                QStringLiteral("-singlefile"), path, stem });
        if (!check(rendered == 0, "the printed sheet renders"))
            return QImage();
        picture = QImage(stem + QStringLiteral(".png"));
        // Sheet pixels to printer pixels to document pixels to page pixels.
        const QRect printable = printer.pageRect(QPrinter::DevicePixel).toRect();
        const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
        const QTransform toSheet = QTransform::fromScale(zoom, zoom)
            * RyMainWindow::sheetTransform(printable, paper, window.document()->size())
            * QTransform::fromTranslate(printable.left(), printable.top())
            * QTransform::fromScale(
                double(resolution) / printer.resolution(), double(resolution) / printer.resolution());
        toPage = toSheet.inverted();
    } else {
        const int entry = QStringList({ "RYG", "SVG", "BMP", "JPG", "PNG", "TIF" }).indexOf(output);
        const QString path = m_folder->filePath(name + QLatin1Char('.') + output.toLower());
        window.document()->setExportResolution(resolution);
        answerSaveQuestion(window, path);
        window.saveAsActions().at(entry)->trigger();
        picture = QImage(path);
        toPage = QTransform::fromScale(1 / factor, 1 / factor);
    }
    check(!picture.isNull(), "the picture reads");
    return picture;
}

QImage TestPictures::pageOutput(CountingWindow& window, const QString& output, const QString& name)
{
    RyGraphWidget* page = window.selectedPage();
    const QString path = m_folder->filePath(name);
    if (output == QLatin1String("PNG")) {
        answerSaveQuestion(window, path + QStringLiteral(".png"));
        window.saveAsActions().at(4)->trigger();
        return QImage(path + QStringLiteral(".png"));
    }
    if (output == QLatin1String("SVG")) {
        answerSaveQuestion(window, path + QStringLiteral(".svg"));
        if (!window.fileSaveAsSVG())
            return QImage();
        QSvgRenderer renderer(path + QStringLiteral(".svg"));
        QImage drawn(page->referenceRect().size() * 2, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        renderer.render(&painter);
        return drawn;
    }
    if (output == QLatin1String("clipboard")) {
        window.editCopy();
        return QImage::fromData(QApplication::clipboard()->mimeData()->data(QStringLiteral("PNG")), "PNG");
    }
    if (output == QLatin1String("print")) {
        QPrinter printer(QPrinter::ScreenResolution);
        printToPdfFile(printer, path + QStringLiteral(".pdf"), QPageLayout::Landscape);
        if (!window.printDocument(printer)
            || QProcess::execute(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
                   { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                       QStringLiteral("-singlefile"), path + QStringLiteral(".pdf"), path })
                != 0)
            return QImage();
        return QImage(path + QStringLiteral(".png"));
    }
    if (output == QLatin1String("office picture")) {
        // The embedded object's picture, in the temporary folder.
        const QByteArray temporary = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_folder->path()));
        const bool written = window.writeBitmap();
        const QImage bitmap(RyMainWindow::embeddedPicturePath(window.secondArgument()), "BMP");
        qputenv("TMPDIR", temporary);
        return written ? bitmap : QImage();
    }
    if (output == QLatin1String("page thumbnail")) {
        page->deleteCachedImages();
        return *page->thumb(224, 150);
    }
    if (output == QLatin1String("film strip"))
        return window.filmStrip()->thumbnails()->drawnPicture(0);
    return page->getImageFingerPrint();
}

void TestPictures::answerSaveQuestion(RyMainWindow& window, const QString& answer)
{
    m_question.answer = answer;
    window.setFileNameQuestion(
        [this](QWidget*, const QString& caption, const QString& folder, const QString& filter, bool save) {
            ++m_question.asked;
            m_question.caption = caption;
            m_question.folder = folder;
            m_question.filter = filter;
            m_question.save = save;
            return m_question.answer;
        });
}

void TestPictures::copyOffersMarkedPng_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("pixelsPerPoint");
    // An annotation filled with the marker white puts a marker row into the
    // picture; a page draws none of its own.
    QTest::addColumn<bool>("marker");
    QTest::newRow("300 dpi") << 300 << 4 << false;
    QTest::newRow("300 dpi, marker: steps of 4 pixels") << 300 << 4 << true;
    QTest::newRow("150 dpi, marker: steps of 2 pixels") << 150 << 2 << true;
    QTest::newRow("96 dpi") << 96 << 1 << false;
    QTest::newRow("72 dpi, marker: no padding") << 72 << 1 << true;
    QTest::newRow("50 dpi, marker: no padding") << 50 << 1 << true;
}

void TestPictures::copyOffersMarkedPng()
{
    QFETCH(int, resolution);
    QFETCH(int, pixelsPerPoint);
    QFETCH(bool, marker);
    auto window = windowWithGraph();
    if (marker) {
        auto* note = new RyAnnotation(&window->selectedPage()->annotationOptions());
        note->Options.RectBrush = QBrush(QColor::fromRgba(MarkerWhite));
        note->Options.AnchorType = NoAnchor;
        note->Offset = RyVector(100, 150);
        note->Visible = true;
        note->setFromPlainText(QStringLiteral("baseline"));
        window->selectedPage()->annotations()->push_back(note);
        window->document()->grab();
    }
    window->document()->setCopyResolution(resolution);
    window->document()->setExportResolution(resolution);
    // The picture before padding, and the PNG export of the page. The
    // widget was painted last: a picture takes its scale from the screen,
    // not from the picture painted before.
    const QImage raw = window->document()->getSelectedQImage(resolution, false, false, false);
    const QString exported = m_folder->filePath(QStringLiteral("export.png"));
    QVERIFY(window->document()->exportFile(exported, QStringLiteral("PNG"), false, false));
    QCOMPARE(QImage(exported).size(), raw.size());
    window->editCopy();

    const QMimeData* content = QApplication::clipboard()->mimeData();
    QVERIFY(content);
    QStringList formats = content->formats();
    formats.sort();
    QCOMPARE(formats, QStringList({ "Malvor", "PNG", "image/png" }));
    QCOMPARE(content->data(QStringLiteral("Malvor")), QByteArray(1, '\x01'));
    const QByteArray png = content->data(QStringLiteral("PNG"));
    QCOMPARE(content->data(QStringLiteral("image/png")), png);
    QVERIFY(png.startsWith("\x89PNG"));

    QImage picture;
    QVERIFY(picture.loadFromData(png, "PNG"));
    picture.save(ryTestOutputPath(QStringLiteral("copy-%1dpi.png").arg(resolution)));
    // Not cropped: the page's whole width.
    QCOMPARE(picture.width(), raw.width());
    const int row = markerRow(picture);
    QCOMPARE(row >= 0, marker);
    if (marker) {
        // Whole points from the marker row down.
        QVERIFY(row > 0 && row < raw.height());
        QCOMPARE((picture.height() - row) % pixelsPerPoint, 0);
        QVERIFY(picture.height() >= raw.height());
        QVERIFY(picture.height() - raw.height() < pixelsPerPoint);
    } else {
        // Without one, the exported picture, row for row.
        QCOMPARE(picture.size(), raw.size());
    }
    // Transparent background, the graph drawn on it.
    QVERIFY(picture.hasAlphaChannel());
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(picture.pixel(picture.width() - 1, picture.height() - 1)), 0);
    QVERIFY(!inkBox(picture).isEmpty());
}

// A pointer resting on a curve shows its tip on the screen; whatever leaves
// the program of that page is the page alone: the same picture with the tip
// shown as without it.
void TestPictures::noOutputShowsThePointerTip_data()
{
    addPageOutputRows();
}

void TestPictures::noOutputShowsThePointerTip()
{
    QFETCH(QString, output);
    if (!outputSeenHere(output))
        QSKIP("pdftoppm is not installed");
    auto window = windowWithGraph();
    RyGraphWidget* page = window->selectedPage();
    QWidget* document = window->document();

    const auto rest = [&](QPointF planePoint) {
        const QPoint at = (page->plane().S(RyPoint(planePoint.x(), planePoint.y())).toQPointF()
            * window->document()->zoom())
                              .toPoint();
        QMouseEvent move(
            QEvent::MouseMove, at, document->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(document, &move);
    };
    // The pointer comes to rest on the parabola at (1, 1).
    rest(QPointF(1, 1));
    const QImage screenWithTip = document->grab().toImage();
    QVERIFY(page->tip().Shown && page->tip().Visible);
    const QImage withTip = pageOutput(*window, output, QStringLiteral("with-tip"));
    QVERIFY(!withTip.isNull());
    withTip.save(ryTestOutputPath(
        QStringLiteral("tip-%1.png").arg(output).replace(QLatin1Char(' '), QLatin1Char('-'))));
    // Making the output leaves the tip on the screen.
    QVERIFY(page->tip().Shown && page->tip().Visible);

    // Then where nothing lies.
    rest(QPointF(-8, 5));
    QVERIFY(!page->tip().Visible);
    QVERIFY(document->grab().toImage() != screenWithTip);
    const QImage without = pageOutput(*window, output, QStringLiteral("without-tip"));
    QCOMPARE(withTip, without);
}

// What is selected on a page is marked on the screen only: an annotation's
// thick border and the line to its anchor, an overlay's wider pen, a table's
// frame, a point's larger marker. Every output of a page with a function
// and a selected annotation and overlays is the output with nothing
// selected; the selection stays, and is stored as it is.
void TestPictures::noOutputShowsTheSelection_data()
{
    addPageOutputRows();
}

void TestPictures::noOutputShowsTheSelection()
{
    QFETCH(QString, output);
    if (!outputSeenHere(output))
        QSKIP("pdftoppm is not installed");
    auto window = windowWithGraph();
    RyGraphWidget* page = window->selectedPage();
    QWidget* document = window->document();
    const QRect area = page->referenceRect();

    RyAnnotation* box = addFilledNote(
        *page, QColor(220, 220, 255), QPointF(area.width() - 150, 20), QStringLiteral("Open box"));
    box->Options.RectPen.setWidthF(1);
    // Its line to the anchor is drawn while it is selected.
    RyAnnotation* anchored = addFilledNote(
        *page, QColor(255, 240, 200), QPointF(30, area.height() - 60), QStringLiteral("Vertex"));
    anchored->Options.AnchorType = 0;
    anchored->Anchor = page->plane().S(RyPoint(0, 0)).toQPointF();
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = QStringLiteral("-1");
    integral->toText = QStringLiteral("1");
    QVERIFY(page->AddIntegral(integral) >= 0);
    auto* length = new RyArcLength;
    length->functionIndex = 1;
    length->startText = QStringLiteral("-2");
    length->stopText = QStringLiteral("1");
    QVERIFY(page->AddArcLength(length) >= 0);
    auto* point = new RyMarkedPoint;
    point->xText = QStringLiteral("2");
    point->yText = QStringLiteral("4");
    page->AddMarkedPoint(point);
    auto* ruler = new RyGraphRuler;
    ruler->startXText = QStringLiteral("-3");
    ruler->startYText = QStringLiteral("-2");
    ruler->finishXText = QStringLiteral("3");
    ruler->finishYText = QStringLiteral("-2");
    page->AddRuler(ruler);
    RyTableOfValues* table = addFilledTable(*page, QColor(200, 255, 255), 3, 4, QPoint(20, 20));
    page->SetAllChange();
    document->repaint();

    const QImage screenUnselected = document->grab().toImage();
    const QImage unselected = pageOutput(*window, output, QStringLiteral("unselected"));
    QVERIFY(!unselected.isNull());

    // Select All, and the curve length and the ruler, which it leaves, as
    // a click selects them.
    page->selectAll();
    length->selected = true;
    ruler->selected = true;
    page->updateAll();
    const auto allSelected = [&]() {
        return box->Selected && anchored->Selected && integral->selected && length->selected
            && point->selected && ruler->selected && table->selected;
    };
    QVERIFY(allSelected());
    // The screen marks the selection.
    const QImage screenSelected = document->grab().toImage();
    screenSelected.save(ryTestOutputPath(QStringLiteral("selection-screen.png")));
    QVERIFY(screenSelected != screenUnselected);
    const QImage selected = pageOutput(*window, output, QStringLiteral("selected"));
    selected.save(ryTestOutputPath(
        QStringLiteral("selection-%1.png").arg(output).replace(QLatin1Char(' '), QLatin1Char('-'))));
    QVERIFY(selected == unselected);
    // Nothing was deselected on the way; the screen still marks it.
    QVERIFY(allSelected());
    QVERIFY(document->grab().toImage() != screenUnselected);
    // Saved and opened again, the annotations are selected as they were.
    const QString saved = m_folder->filePath(QStringLiteral("selected.ryg"));
    QVERIFY(window->saveFile(saved));
    auto reopened = std::make_unique<CountingWindow>();
    recordMessages(*reopened);
    reopened->setArguments({ QStringLiteral("rygraph") });
    reopened->create();
    QVERIFY(reopened->loadFile(saved));
    const RyAnnotationList* notes = reopened->selectedPage()->annotations();
    QCOMPARE(notes->count(), 2);
    for (const RyAnnotation* note : notes->activeHalf())
        QVERIFY(note->Selected);
}

void TestPictures::copyWithoutPageKeepsClipboard()
{
    auto window = windowWithGraph();
    window->document()->deleteAll();
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    window->editCopy();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    QVERIFY(!QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("Malvor")));
}

void TestPictures::copyShortcut()
{
    auto window = windowWithGraph();
    QApplication::clipboard()->clear();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Two answers to the key (an action and a shortcut) would make it
    // ambiguous: nothing would be copied.
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* content = QApplication::clipboard()->mimeData();
    QVERIFY(content && content->hasFormat(QStringLiteral("Malvor")));
}

void TestPictures::exportBackgroundAndDialog_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("transparentPNG");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("transparent");
    // The entries of the Save As menu: 2 BMP, 3 JPG, 4 PNG, 5 TIF.
    QTest::newRow("PNG, transparent switch on") << 4 << true << "graph.png"
                                                << "Portable Network Graphics (*.png)" << true;
    QTest::newRow("PNG, transparent switch off") << 4 << false << "graph.png"
                                                 << "Portable Network Graphics (*.png)" << false;
    QTest::newRow("BMP") << 2 << true << "graph.bmp"
                         << "Windows Bitmap (*.bmp)" << false;
    QTest::newRow("JPG") << 3 << true << "graph.jpg"
                         << "Joint Photographic Experts Group File (*.jpg)" << false;
    QTest::newRow("TIF") << 5 << true << "graph.tif"
                         << "Tagged Image File Format (*.tif)" << false;
}

void TestPictures::exportBackgroundAndDialog()
{
    QFETCH(int, entry);
    QFETCH(bool, transparentPNG);
    QFETCH(QString, fileName);
    QFETCH(QString, filter);
    QFETCH(bool, transparent);
    auto window = windowWithGraph();
    window->document()->setTransparentPNG(transparentPNG);
    window->document()->setExportResolution(150);
    const QString path = m_folder->filePath(fileName);
    answerSaveQuestion(*window, path);
    QAction* action = window->saveAsActions().at(entry);
    QVERIFY(action->isEnabled());
    action->trigger();

    const QString format = action->data().toString();
    QCOMPARE(m_question.asked, 1);
    QCOMPARE(m_question.caption, QStringLiteral("Save as ") + format);
    QCOMPARE(m_question.filter, filter);
    QCOMPARE(m_question.folder, QDir::homePath());
    QVERIFY(m_question.save);
    QCOMPARE(QSettings().value(QStringLiteral("lastDirectory")).toString(), m_folder->path());
    QVERIFY(m_messages.isEmpty());

    QImage picture(path);
    QVERIFY2(!picture.isNull(), qPrintable(path));
    picture.save(ryTestOutputPath(QStringLiteral("export-%1-%2.png").arg(format).arg(transparentPNG)));
    // 150 dpi on a 600 x 400 widget of 96 dpi pixels.
    QVERIFY(picture.width() > 600);
    QVERIFY(hasBackground(picture, transparent));
    QVERIFY(!inkBox(picture).isEmpty());

    // The next dialog starts in the folder of the last file.
    answerSaveQuestion(*window, QString());
    action->trigger();
    QCOMPARE(m_question.folder, m_folder->path());
}

void TestPictures::exportCancelledChangesNothing()
{
    auto window = windowWithGraph();
    window->setConnected(true);
    answerSaveQuestion(*window, QString());
    window->saveAsActions().at(4)->trigger();
    QCOMPARE(m_question.asked, 1);
    QVERIFY(!QSettings().contains(QStringLiteral("lastDirectory")));
    QCOMPARE(window->saves, 0);
    QVERIFY(QDir(m_folder->path()).isEmpty());
    QVERIFY(!window->fileSaveAsSVG());
    QVERIFY(!QSettings().contains(QStringLiteral("lastDirectory")));
    QCOMPARE(window->saves, 0);
}

void TestPictures::exportFailureIsReported()
{
    // A folder that is a file: tests may run as root, so permissions would
    // not stop the writing.
    QFile blocker(m_folder->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = m_folder->filePath(QStringLiteral("blocker/graph.png"));

    auto window = windowWithGraph();
    answerSaveQuestion(*window, path);
    window->saveAsActions().at(4)->trigger();
    QCOMPARE(m_messages, QStringList({ cannotWrite(path, QString::fromLocal8Bit(std::strerror(ENOTDIR))) }));

    // Without a page nothing can be written either.
    window->document()->deleteAll();
    const QString other = m_folder->filePath(QStringLiteral("graph.png"));
    answerSaveQuestion(*window, other);
    window->saveAsActions().at(4)->trigger();
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(m_messages.at(1), cannotWrite(other, QStringLiteral("there is no graph to write")));
    QVERIFY(!QFile::exists(other));
}

// An export the system stops part way (a full disk) keeps the earlier file
// byte for byte, leaves no file where there was none, and tells the
// system's reason, in every format.
void TestPictures::exportFailingPartWayKeepsTheEarlierFile_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("earlier");
    // The entries of the Save As menu: 1 SVG, 2 BMP, 3 JPG, 4 PNG, 5 TIF; a
    // typed suffix of another format the image writer knows decides the
    // format written.
    const std::pair<int, const char*> exports[] = { { 1, "graph.svg" }, { 2, "graph.bmp" },
        { 3, "graph.jpg" }, { 4, "graph.png" }, { 5, "graph.tif" }, { 4, "graph.ppm" } };
    for (const int fault : { RyWriteFault::SizeLimit, RyWriteFault::FullDisk })
        for (const auto& [entry, name] : exports)
            for (const bool earlier : { true, false })
                QTest::addRow("%s, %s, %s", RyWriteFault::name(fault), name,
                    earlier ? "over an earlier file" : "new file")
                    << fault << entry << QString::fromLatin1(name) << earlier;
}

void TestPictures::exportFailingPartWayKeepsTheEarlierFile()
{
    QFETCH(int, fault);
    QFETCH(int, entry);
    QFETCH(QString, name);
    QFETCH(bool, earlier);
    RyWriteFault place { RyWriteFault::Kind(fault) };
    if (!place.unavailable().isEmpty())
        QSKIP(qPrintable(place.unavailable()));
    auto window = windowWithGraph();
    window->document()->setExportResolution(96);
    const auto exportTo = [&](const QString& path) {
        answerSaveQuestion(*window, path);
        window->saveAsActions().at(entry)->trigger();
    };
    // A whole export first: the earlier file, or one beside that tells how
    // long the file is.
    const QString path = place.filePath(name);
    const QString first = earlier ? path : place.filePath(QStringLiteral("first-") + name);
    exportTo(first);
    QCOMPARE(m_messages, QStringList());
    const QByteArray before = fileBytes(first);
    QVERIFY(!before.isEmpty());
    const QStringList files = place.files();

    // A larger picture this time, so that it cannot take the place of
    // the earlier file either.
    window->document()->setExportResolution(120);
    addEntries(*window->selectedPage(), { QStringLiteral("y=sin(5x)"), QStringLiteral("y=x^3/10-2") });
    QVERIFY(place.arm(fault == RyWriteFault::SizeLimit ? before.size() / 2 : 0));
    exportTo(path);
    place.disarm();
    QVERIFY(fileBytes(first) == before);
    QCOMPARE(place.files(), files);
    QCOMPARE(m_messages, QStringList { cannotWrite(path, place.reason()) });
}

void TestPictures::namesWithoutSuffix_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("transparent");
    // The entries of the Save As menu: 0 the document, 1 SVG, 2 BMP, 3 JPG,
    // 4 PNG, 5 TIF. `format` is what a reader finds in the file.
    QTest::newRow("PNG") << 4 << "worksheet"
                         << "worksheet.png" << QByteArray("png") << true;
    QTest::newRow("BMP") << 2 << "worksheet"
                         << "worksheet.bmp" << QByteArray("bmp") << false;
    QTest::newRow("JPG") << 3 << "worksheet"
                         << "worksheet.jpg" << QByteArray("jpeg") << false;
    QTest::newRow("TIF") << 5 << "worksheet"
                         << "worksheet.tif" << QByteArray("tiff") << false;
    QTest::newRow("SVG") << 1 << "worksheet"
                         << "worksheet.svg" << QByteArray("svg") << false;
    QTest::newRow("document") << 0 << "worksheet"
                              << "worksheet.ryg" << QByteArray() << false;
    QTest::newRow("PNG chosen, .jpg typed: a white JPG") << 4 << "worksheet.jpg"
                                                         << "worksheet.jpg" << QByteArray("jpeg") << false;
    QTest::newRow("JPG chosen, .png typed: a transparent PNG")
        << 3 << "worksheet.png"
        << "worksheet.png" << QByteArray("png") << true;
    QTest::newRow("PNG chosen, suffix unknown to the writer: kept, a PNG")
        << 4 << "worksheet.v2"
        << "worksheet.v2" << QByteArray("png") << true;
    QTest::newRow("name ending in a dot: kept as typed") << 4 << "worksheet."
                                                         << "worksheet." << QByteArray("png") << true;
}

void TestPictures::namesWithoutSuffix()
{
    QFETCH(int, entry);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    QFETCH(bool, transparent);
    auto window = windowWithGraph();
    window->document()->setTransparentPNG(true);
    window->document()->setExportResolution(72);
    answerSaveQuestion(*window, m_folder->filePath(typed));
    window->saveAsActions().at(entry)->trigger();
    QCOMPARE(m_question.asked, 1);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList(written));

    const QString path = m_folder->filePath(written);
    if (format == "svg") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<svg"));
    } else if (!format.isEmpty()) {
        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        const QImage picture = reader.read();
        QVERIFY(!picture.isNull());
        QVERIFY(hasBackground(picture, transparent));
    } else {
        QCOMPARE(window->currentFile(), path);
    }
}

void TestPictures::suffixAddedAsksBeforeReplacing_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("existing");
    QTest::newRow("PNG") << 4 << "worksheet.png";
    QTest::newRow("document") << 0 << "worksheet.ryg";
}

// A name answered without suffix that, with it, names an existing file:
// the user is asked, and "No" keeps the file.
void TestPictures::suffixAddedAsksBeforeReplacing()
{
    QFETCH(int, entry);
    QFETCH(QString, existing);
    const QString path = m_folder->filePath(existing);
    const QByteArray kept("made by the user");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kept);
    }
    QStringList questions;
    QMessageBox::StandardButton reply = QMessageBox::No;
    const auto contents = [&path]() {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    auto window = windowWithGraph();
    window->setMessageQuestion([&](QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                   QMessageBox::StandardButtons buttons) {
        questions << text;
        return buttons.testFlag(reply) ? reply : QMessageBox::Ok;
    });
    const QString documentBefore = window->currentFile();
    answerSaveQuestion(*window, m_folder->filePath(QStringLiteral("worksheet")));
    window->saveAsActions().at(entry)->trigger();
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().startsWith(existing + QStringLiteral(" already exists.")),
        qPrintable(questions.first()));
    QCOMPARE(contents(), kept);
    QCOMPARE(window->currentFile(), documentBefore);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList(existing));

    reply = QMessageBox::Yes;
    window->saveAsActions().at(entry)->trigger();
    QCOMPARE(questions.size(), 2);
    QVERIFY(contents() != kept);
    QVERIFY(!contents().isEmpty());
}

// The dialog the user sees adds the suffix itself, so that its own question
// before replacing a file is about the name that will be written.
void TestPictures::saveDialogAddsTheSuffix()
{
    auto window = windowWithGraph();
    QSettings().setValue(QStringLiteral("lastDirectory"), m_folder->path());
    QString suffix;
    QTimer answer;
    // Looks for the dialog until it is open; it then blocks the command. The
    // answer is given again at each tick until the dialog has closed.
    connect(&answer, &QTimer::timeout, [&]() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        suffix = dialog->defaultSuffix();
        dialog->selectFile(QStringLiteral("worksheet"));
        // The dialog leaves its name field alone while the field has the
        // focus, which it may have got by now: type the name into it.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QStringLiteral("worksheet"));
        static_cast<QDialog*>(dialog)->accept();
    });
    answer.start(10);
    window->saveAsActions().at(4)->trigger();
    answer.stop();
    QCOMPARE(suffix, QStringLiteral("png"));
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList(QStringLiteral("worksheet.png")));
}

void TestPictures::saveAsSvg()
{
    auto window = windowWithGraph();
    const QString path = m_folder->filePath(QStringLiteral("graph.svg"));
    answerSaveQuestion(*window, path);
    QVERIFY(window->fileSaveAsSVG());
    QCOMPARE(m_question.caption, QStringLiteral("Save as SVG"));
    QVERIFY(m_question.save);
    QCOMPARE(m_question.filter, QStringLiteral("Scalable Vector Graphics File(*.svg)"));
    QCOMPARE(QSettings().value(QStringLiteral("lastDirectory")).toString(), m_folder->path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("<title>Malvor</title>"));
    QVERIFY(m_messages.isEmpty());

    // The "SVG..." entry runs the same command.
    QFile::remove(path);
    window->saveAsActions().at(1)->trigger();
    QVERIFY(QFile::exists(path));

    const QString unwritable = m_folder->filePath(QStringLiteral("missing/graph.svg"));
    answerSaveQuestion(*window, unwritable);
    QVERIFY(!window->fileSaveAsSVG());
    QCOMPARE(
        m_messages, QStringList({ cannotWrite(unwritable, QString::fromLocal8Bit(std::strerror(ENOENT))) }));
}

void TestPictures::connectedDocumentSavesAfterPictureCommands()
{
    auto window = windowWithGraph();
    answerSaveQuestion(*window, m_folder->filePath(QStringLiteral("graph.png")));
    window->editCopy();
    window->saveAsActions().at(4)->trigger();
    QVERIFY(window->fileSaveAsSVG());
    QCOMPARE(window->saves, 0);

    window->setConnected(true);
    window->editCopy();
    QCOMPARE(window->saves, 1);
    window->saveAsActions().at(4)->trigger();
    QCOMPARE(window->saves, 2);
    answerSaveQuestion(*window, m_folder->filePath(QStringLiteral("graph.svg")));
    QVERIFY(window->fileSaveAsSVG());
    QCOMPARE(window->saves, 3);
}

void TestPictures::sheetTransformFitsAndCentres_data()
{
    QTest::addColumn<QRect>("page");
    QTest::addColumn<QRect>("paper");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QRectF>("expected");
    // Painter coordinates start at the printable area's corner.
    QTest::newRow("wide widget: width fills")
        << QRect(0, 0, 800, 1000) << QRect(0, 0, 800, 1000) << QSize(400, 200) << QRectF(0, 300, 800, 400);
    QTest::newRow("tall widget: height fills")
        << QRect(0, 0, 800, 1000) << QRect(0, 0, 800, 1000) << QSize(200, 500) << QRectF(200, 0, 400, 1000);
    QTest::newRow("printable area inside margins")
        << QRect(36, 36, 722, 1050) << QRect(0, 0, 794, 1123) << QSize(722, 525) << QRectF(0, 263, 722, 525);
    QTest::newRow("odd sizes: halves rounded toward zero")
        << QRect(0, 0, 801, 1001) << QRect(0, 0, 801, 1001) << QSize(101, 51)
        << QRectF(
               400 - 50 * (801.0 / 101), 500 - 25 * (801.0 / 101), 101 * (801.0 / 101), 51 * (801.0 / 101));
}

void TestPictures::sheetTransformFitsAndCentres()
{
    QFETCH(QRect, page);
    QFETCH(QRect, paper);
    QFETCH(QSize, widget);
    QFETCH(QRectF, expected);
    const QRectF mapped
        = RyMainWindow::sheetTransform(page, paper, widget).mapRect(QRectF(QPointF(0, 0), widget));
    QVERIFY2(std::abs(mapped.left() - expected.left()) < 1e-9, qPrintable(QString::number(mapped.left())));
    QVERIFY2(std::abs(mapped.top() - expected.top()) < 1e-9, qPrintable(QString::number(mapped.top())));
    QVERIFY2(std::abs(mapped.width() - expected.width()) < 1e-9, qPrintable(QString::number(mapped.width())));
    QVERIFY2(
        std::abs(mapped.height() - expected.height()) < 1e-9, qPrintable(QString::number(mapped.height())));
    // Never beyond the printable area.
    QVERIFY(mapped.width() <= page.width() + 1e-9 && mapped.height() <= page.height() + 1e-9);

    // No area, no scaling by infinity.
    QVERIFY(RyMainWindow::sheetTransform(page, paper, QSize(0, 10)).isIdentity());
}

void TestPictures::printToPdf()
{
    auto window = windowWithGraph();
    window->document()->resize(900, 500);
    const QString path = ryTestOutputPath(QStringLiteral("print.pdf"));
    QFile::remove(path);
    QPrinter printer(QPrinter::ScreenResolution);
    printToPdfFile(printer, path, QPageLayout::Portrait);
    QVERIFY(window->printDocument(printer));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("%PDF"));

    // Where a PDF renderer is installed, the printed sheet is looked at: the
    // graph spans the printable width and sits centred between top and
    // bottom.
    const QString renderer = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (renderer.isEmpty())
        QSKIP("pdftoppm is not installed: the sheet's geometry is checked by sheetTransformFitsAndCentres");
    const QString stem = ryTestOutputPath(QStringLiteral("print"));
    QCOMPARE(QProcess::execute(renderer,
                 { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                     QStringLiteral("-singlefile"), path, stem }),
        0);
    const QImage sheet(stem + QStringLiteral(".png"));
    QVERIFY(!sheet.isNull());
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    const double scale = double(sheet.width()) / printer.paperRect(QPrinter::DevicePixel).width();
    const QRect ink = inkBox(sheet);
    QVERIFY(!ink.isEmpty());
    // The widget fills the printable width: its drawing reaches close to
    // both sides, and its centre is the printable area's centre.
    const double centreX = (page.left() + page.width() / 2.0) * scale;
    const double centreY = (page.top() + page.height() / 2.0) * scale;
    QVERIFY2(std::abs(ink.center().x() - centreX) < 0.1 * page.width() * scale,
        qPrintable(QStringLiteral("%1 %2").arg(ink.center().x()).arg(centreX)));
    QVERIFY2(std::abs(ink.center().y() - centreY) < 0.1 * page.height() * scale,
        qPrintable(QStringLiteral("%1 %2").arg(ink.center().y()).arg(centreY)));
    QVERIFY(ink.width() > 0.8 * page.width() * scale);
    QVERIFY(ink.height() < 0.7 * page.height() * scale);
}

// A PDF printed in the dialog's grey mode holds no colour; in colour mode
// the curves keep theirs.
void TestPictures::printKeepsTheColourMode_data()
{
    QTest::addColumn<bool>("grey");
    QTest::newRow("colour") << false;
    QTest::newRow("grey") << true;
}

void TestPictures::printKeepsTheColourMode()
{
    QFETCH(bool, grey);
    const QString renderer = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (renderer.isEmpty())
        QSKIP("pdftoppm is not installed");
    auto window = windowWithGraph();
    const QString path = m_folder->filePath(QStringLiteral("sheet.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printToPdfFile(printer, path, QPageLayout::Landscape);
    printer.setColorMode(grey ? QPrinter::GrayScale : QPrinter::Color);
    QVERIFY(window->printDocument(printer));
    const QString stem = m_folder->filePath(QStringLiteral("sheet"));
    QCOMPARE(QProcess::execute(renderer,
                 { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("48"),
                     QStringLiteral("-singlefile"), path, stem }),
        0);
    const QImage sheet = QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!sheet.isNull());
    int coloured = 0;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const QRgb pixel = sheet.pixel(x, y);
            const int spread = std::max({ qRed(pixel), qGreen(pixel), qBlue(pixel) })
                - std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) });
            coloured += spread > 24;
        }
    if (grey)
        QCOMPARE(coloured, 0);
    else
        QVERIFY(coloured > 100);
}

// A printed sheet holds the page and nothing else: no rule or frame of the
// window around it, whatever part of a pixel the page leaves of the window
// at its zoom. Beyond the page's own area the sheet stays paper white, as
// the PNG of the page has nothing beyond it.
void TestPictures::printShowsThePageOnly_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("landscape");
    // Sizes that leave a whole pixel of the window beside and below the
    // page at the zoom of 1.5.
    QTest::newRow("901 x 499 on a landscape sheet") << QSize(901, 499) << true;
    QTest::newRow("700 x 640 on a portrait sheet") << QSize(700, 640) << false;
}

void TestPictures::printShowsThePageOnly()
{
    QFETCH(QSize, size);
    QFETCH(bool, landscape);
    const QString renderer = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (renderer.isEmpty())
        QSKIP("pdftoppm is not installed");
    auto window = windowWithGraph();
    window->document()->resize(size);
    window->document()->grab();
    const double zoom = window->document()->zoom();
    const QRect page = window->selectedPage()->referenceRect();
    QCOMPARE(page.size(), QSize(int(size.width() / zoom), int(size.height() / zoom)));

    const QString name = QStringLiteral("print-page-only-%1x%2").arg(size.width()).arg(size.height());
    const QString path = ryTestOutputPath(name + QStringLiteral(".pdf"));
    QFile::remove(path);
    QPrinter printer(QPrinter::ScreenResolution);
    printToPdfFile(printer, path, landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    GLOBAL_ReportedDPI = 0;
    QVERIFY(window->printDocument(printer));
    // Laid out for the sheet at the screen's resolution, as on the screen.
    QCOMPARE(GLOBAL_ReportedDPI, window->document()->logicalDpiX());
    const int resolution = 150;
    const QString stem = ryTestOutputPath(name);
    QCOMPARE(QProcess::execute(renderer,
                 { QStringLiteral("-png"), QStringLiteral("-r"), QString::number(resolution),
                     QStringLiteral("-singlefile"), path, stem }),
        0);
    const QImage sheet = QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!sheet.isNull());

    // The page's own area on the sheet: page pixels to document pixels to
    // printer pixels to the sheet's.
    const QRect printable = printer.pageRect(QPrinter::DevicePixel).toRect();
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QTransform toSheet = QTransform::fromScale(zoom, zoom)
        * RyMainWindow::sheetTransform(printable, paper, window->document()->size())
        * QTransform::fromTranslate(printable.left(), printable.top())
        * QTransform::fromScale(
            double(resolution) / printer.resolution(), double(resolution) / printer.resolution());
    const QTransform toPage = toSheet.inverted();
    const QRectF own = toSheet.mapRect(QRectF(page));
    // The page as its PNG shows it, a pixel for each of the page's.
    const QImage png = window->document()->getSelectedQImage(reportedDPI(), true, false, false);
    QCOMPARE(png.size(), page.size());
    const auto blankAround = [&png](QPointF at) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint p = (at + QPointF(dx, dy)).toPoint();
                if (png.rect().contains(p) && qGray(png.pixel(p)) < 250)
                    return false;
            }
        return true;
    };
    // Beyond the page (and a pixel of antialiasing round it) the sheet is
    // paper; on the page, where the PNG is blank for two pixels around, the
    // sheet is blank too, within what the printer's compression of the
    // picture leaves (texts are drawn for the sheet's pixels and may reach
    // a pixel farther).
    const QRectF near = own.adjusted(-1, -1, 1, 1);
    int inked = 0;
    int stray = 0;
    QRect strayBox;
    QImage marks = sheet;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            const QRgb pixel = sheet.pixel(x, y);
            const int lightest = std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) });
            bool wrong = false;
            if (own.contains(centre)) {
                inked += lightest < 250;
                wrong = lightest < 232 && blankAround(toPage.map(centre));
            } else {
                wrong = lightest < 250 && !near.contains(centre);
            }
            if (wrong) {
                ++stray;
                strayBox |= QRect(x, y, 1, 1);
                marks.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    marks.save(stem + QStringLiteral("-stray.png"));
    QVERIFY(inked > 1000);
    QVERIFY2(stray == 0,
        qPrintable(QStringLiteral("%1 pixels drawn where the page has nothing, within (%2, %3, %4 x %5)")
                       .arg(stray)
                       .arg(strayBox.left())
                       .arg(strayBox.top())
                       .arg(strayBox.width())
                       .arg(strayBox.height())));
}

void TestPictures::printFailsOnUnwritableFile()
{
    auto window = windowWithGraph();
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_folder->filePath(QStringLiteral("missing/print.pdf")));
    RyQuietMessages quiet;
    QVERIFY(!window->printDocument(printer));
}

// A print file the system stops part way (a full disk) keeps the earlier
// file byte for byte, leaves no file where there was none, and the window
// tells the system's reason.
void TestPictures::printFailingPartWayKeepsTheEarlierFile_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("earlier");
    for (const int fault : { RyWriteFault::SizeLimit, RyWriteFault::FullDisk })
        for (const bool earlier : { true, false })
            QTest::addRow("%s, %s", RyWriteFault::name(fault), earlier ? "over an earlier file" : "new file")
                << fault << earlier;
}

void TestPictures::printFailingPartWayKeepsTheEarlierFile()
{
    QFETCH(int, fault);
    QFETCH(bool, earlier);
    RyWriteFault place { RyWriteFault::Kind(fault) };
    if (!place.unavailable().isEmpty())
        QSKIP(qPrintable(place.unavailable()));
    auto window = windowWithGraph();
    // Print, with the dialog left as choosing "Print to File (PDF)" and a
    // file name leaves it.
    const auto printTo = [&window](const QString& path) {
        auto* timer = new QTimer;
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [path, timer] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                dialog->printer()->setOutputFileName(path);
                dialog->done(QDialog::Accepted);
                timer->stop();
                timer->deleteLater();
            }
        });
        timer->start();
        window->printAction()->trigger();
    };
    const QString path = place.filePath(QStringLiteral("print.pdf"));
    const QString first = earlier ? path : place.filePath(QStringLiteral("first.pdf"));
    printTo(first);
    QCOMPARE(m_messages, QStringList());
    const QByteArray before = fileBytes(first);
    QVERIFY(before.startsWith("%PDF"));
    QVERIFY(before.trimmed().endsWith("%%EOF"));
    const QStringList files = place.files();

    // A larger sheet this time, so that it cannot take the place of the
    // earlier file either.
    addEntries(*window->selectedPage(),
        { QStringLiteral("y=sin(5x)"), QStringLiteral("y=x^3/10-2"), QStringLiteral("y=cos(3x)+1") });
    QVERIFY(place.arm(fault == RyWriteFault::SizeLimit ? before.size() / 2 : 0));
    printTo(path);
    place.disarm();
    QVERIFY(fileBytes(first) == before);
    QCOMPARE(place.files(), files);
    QCOMPARE(m_messages, QStringList { cannotWrite(path, place.reason()) });
}

void TestPictures::printDialogCancelledPrintsNothing()
{
    auto window = windowWithGraph();
    QString title;
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [&title, timer] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            dialog->reject();
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
    window->printAction()->trigger();
    QCOMPARE(title, QStringLiteral("Print Document"));
    QVERIFY(m_messages.isEmpty());
}

// A page with tables of values and annotations near its edges, each filled
// with a colour of its own, leaves the program in every output with every
// box where the screen shows it relative to the graph.
void TestPictures::overlaysKeepTheirPlaceInEveryOutput_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("resolution");
    for (const char* output : { "PNG", "BMP", "JPG", "TIF", "clipboard", "SVG", "print" })
        for (int resolution : { 96, 300 })
            QTest::addRow("%s at %d dpi", output, resolution) << QString::fromLatin1(output) << resolution;
}

void TestPictures::overlaysKeepTheirPlaceInEveryOutput()
{
    QFETCH(QString, output);
    QFETCH(int, resolution);
    auto window = shownWindow(QSize(1024, 768), { QStringLiteral("y=x^2-4") });
    QVERIFY(window);
    RyGraphWidget* page = window->selectedPage();
    const QRect area = page->referenceRect();
    QVERIFY(area.width() > 300 && area.height() > 300);

    // A vertical table beside the graph at the right edge, a horizontal one
    // at the bottom edge, and an annotation near each edge, each filled with
    // a colour of its own; each of its cells (columns x rows) holds a text.
    struct Fill {
        QColor colour;
        const char* what;
        QSize cells;
    };
    const Fill fills[] = { { QColor(255, 0, 255), "vertical table at the right edge", QSize(2, 8) },
        { QColor(0, 255, 255), "horizontal table at the bottom edge", QSize(8, 2) },
        { QColor(255, 255, 0), "annotation at the right edge", QSize(1, 1) },
        { QColor(255, 128, 0), "annotation at the left edge", QSize(1, 1) },
        { QColor(128, 255, 0), "annotation at the top edge", QSize(1, 1) },
        { QColor(0, 255, 128), "annotation at the bottom edge", QSize(1, 1) } };
    addFilledTable(*page, fills[0].colour, 3, 7, QPoint(area.width() - 60, 20));
    addFilledTable(*page, fills[1].colour, 7, 7, QPoint(area.width() / 3, area.height() - 50));
    const QString area4 = QStringLiteral("Area = 4");
    addFilledNote(*page, fills[2].colour, QPointF(area.width() - 90, area.height() / 2.0 + 20), area4);
    addFilledNote(*page, fills[3].colour, QPointF(2, area.height() / 2.0 - 60), area4);
    addFilledNote(*page, fills[4].colour, QPointF(area.width() / 2.0 + 40, 2), area4);
    addFilledNote(*page, fills[5].colour, QPointF(area.width() - 190, area.height() - 42), area4);
    page->SetAllChange();

    // Each box in page pixels from the plane's origin as the last drawing
    // laid the plane out, and the share of its texts; `toPage` maps the
    // picture's pixels to the page's.
    struct Box {
        QRectF place;
        QVector<double> texts;
    };
    const auto boxes = [&](const QImage& picture, const QTransform& toPage) {
        const QPointF origin = page->plane().S(RyPoint(0, 0)).toQPointF();
        QVector<Box> found;
        for (const Fill& fill : fills) {
            const QRect box = colourBox(picture, fill.colour);
            found << Box { box.isEmpty() ? QRectF() : toPage.mapRect(QRectF(box)).translated(-origin),
                inkShares(picture, box, fill.colour, fill.cells) };
        }
        return found;
    };
    window->document()->repaint();
    const double zoom = window->document()->zoom();
    const QImage screen = window->document()->grab().toImage();
    screen.save(ryTestOutputPath(QStringLiteral("overlays-screen.png")));
    const QVector<Box> shown = boxes(screen, QTransform::fromScale(1 / zoom, 1 / zoom));
    for (int i = 0; i < int(std::size(fills)); ++i)
        QVERIFY2(
            area.contains(shown.at(i).place.translated(page->plane().S(RyPoint(0, 0)).toQPointF()).toRect()),
            fills[i].what);

    // The teacher printed the page before; the printer's resolution is not
    // the screen's.
    {
        QPrinter printer(QPrinter::HighResolution);
        printToPdfFile(printer, m_folder->filePath(QStringLiteral("before.pdf")), QPageLayout::Portrait);
        QVERIFY(window->printDocument(printer));
    }

    QTransform toPage;
    const QString name = QStringLiteral("overlays-%1-%2").arg(output).arg(resolution);
    const QImage picture = outputPicture(*window, output, resolution, name, toPage);
    if (QTest::currentTestFailed() || picture.isNull())
        return;
    picture.save(ryTestOutputPath(name + QStringLiteral(".png")));
    const QVector<Box> left = boxes(picture, toPage);
    // Within a pixel of the screen's and one of the output's.
    const double factor = double(resolution) / window->document()->logicalDpiX();
    const double tolerance = 1 / zoom + 1 / factor + 0.01;
    for (int i = 0; i < int(std::size(fills)); ++i) {
        const QRectF a = shown.at(i).place;
        const QRectF b = left.at(i).place;
        const double apart = std::max({ std::abs(a.left() - b.left()), std::abs(a.top() - b.top()),
            std::abs(a.right() - b.right()), std::abs(a.bottom() - b.bottom()) });
        QVERIFY2(!b.isNull() && apart <= tolerance,
            qPrintable(QStringLiteral("%1: screen (%2, %3, %4 x %5), %6 (%7, %8, %9 x %10)")
                           .arg(QLatin1String(fills[i].what))
                           .arg(a.left())
                           .arg(a.top())
                           .arg(a.width())
                           .arg(a.height())
                           .arg(output)
                           .arg(b.left())
                           .arg(b.top())
                           .arg(b.width())
                           .arg(b.height())));
        // Every text inside, at any resolution: each cell keeps its share of
        // ink within what antialiasing and compression change.
        for (int cell = 0; cell < shown.at(i).texts.size(); ++cell) {
            const double texts = left.at(i).texts.value(cell) / shown.at(i).texts.at(cell);
            QVERIFY2(texts > 0.6,
                qPrintable(QStringLiteral("%1: cell %2 holds %3 of the screen's ink")
                               .arg(QLatin1String(fills[i].what))
                               .arg(cell)
                               .arg(texts)));
        }
    }
}

// Tables and annotations placed near the right and bottom edges of a large
// window stay whole on the page when the window is made smaller, in every
// output and where the screen shows them; a table taller than the page is
// drawn smaller, whole.
void TestPictures::overlaysStayWholeAsTheWindowShrinks_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("resolution");
    QTest::newRow("screen") << "screen" << 96;
    QTest::newRow("PNG at 96 dpi") << "PNG" << 96;
    QTest::newRow("PNG at 300 dpi") << "PNG" << 300;
    QTest::newRow("clipboard at 300 dpi") << "clipboard" << 300;
    QTest::newRow("SVG") << "SVG" << 96;
    QTest::newRow("print") << "print" << 96;
}

void TestPictures::overlaysStayWholeAsTheWindowShrinks()
{
    QFETCH(QString, output);
    QFETCH(int, resolution);
    auto window = shownWindow(QSize(1270, 990), { QStringLiteral("y=x^2-4"), QStringLiteral("y=-x+3") });
    QVERIFY(window);
    RyGraphWidget* page = window->selectedPage();
    const QRect large = page->referenceRect();

    const QColor colours[] = { QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 0),
        QColor(255, 200, 100), QColor(120, 200, 255) };
    const QVector<RyTableOfValues*> tables = {
        addFilledTable(*page, colours[0], 3, 5, QPoint(large.width() - 60, 40)),
        addFilledTable(*page, colours[1], 7, 7, QPoint(large.width() / 3, large.height() - 50)),
        addFilledTable(*page, colours[2], 0, 21, QPoint(large.width() - 400, 10)),
    };
    const QVector<RyAnnotation*> notes = {
        addFilledNote(
            *page, colours[3], QPointF(large.width() - 170, large.height() - 45), QStringLiteral("Area = 4")),
        addFilledNote(*page, colours[4], QPointF(20, large.height() - 110),
            QStringLiteral("Tangent\ny = -x + 3\nat x = 2")),
    };
    page->SetAllChange();
    QVector<QPoint> origins;
    for (const RyTableOfValues* table : qAsConst(tables))
        origins << table->origin;
    QVector<RyVector> offsets;
    for (const RyAnnotation* note : qAsConst(notes))
        offsets << note->Offset;

    for (const QSize size : { QSize(1270, 990), QSize(1100, 860), QSize(900, 700) }) {
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        window->document()->repaint();
        const QRectF area(page->referenceRect());
        const QString name = QStringLiteral("shrinking-%1-%2-%3x%4")
                                 .arg(output)
                                 .arg(resolution)
                                 .arg(size.width())
                                 .arg(size.height());
        QTransform toPage;
        const QImage picture = outputPicture(*window, output, resolution, name, toPage);
        if (QTest::currentTestFailed() || picture.isNull())
            return;
        picture.save(ryTestOutputPath(name + QStringLiteral(".png")));
        // Where each box is drawn in page pixels, and the box of its colour
        // in the picture; within a page pixel or two (the rulings and the
        // outline cover the fill's edge) and one of the picture's.
        QVector<QRectF> drawn;
        for (const RyTableOfValues* table : qAsConst(tables))
            drawn << QRectF(table->boundingRect);
        for (const RyAnnotation* note : qAsConst(notes))
            drawn << note->Rect;
        const double factor = toPage.m11() > 0 ? 1 / toPage.m11() : 1;
        const double tolerance = 2 + 1 / factor;
        for (int i = 0; i < drawn.size(); ++i) {
            const QRect box = fillBox(picture, colours[i]);
            const QRectF shown = box.isEmpty() ? QRectF() : toPage.mapRect(QRectF(box));
            const QRectF& where = drawn.at(i);
            const double apart
                = std::max({ std::abs(shown.left() - where.left()), std::abs(shown.top() - where.top()),
                    std::abs(shown.right() - where.right()), std::abs(shown.bottom() - where.bottom()) });
            QVERIFY2(area.contains(where) && !shown.isNull() && apart <= tolerance,
                qPrintable(
                    QStringLiteral("box %1 at %2x%3: drawn (%4, %5, %6 x %7), shown (%8, %9, %10 x %11) "
                                   "on a page of %12 x %13")
                        .arg(i)
                        .arg(size.width())
                        .arg(size.height())
                        .arg(where.left())
                        .arg(where.top())
                        .arg(where.width())
                        .arg(where.height())
                        .arg(shown.left())
                        .arg(shown.top())
                        .arg(shown.width())
                        .arg(shown.height())
                        .arg(area.width())
                        .arg(area.height())));
        }
        // The places the document stores stay as they were.
        for (int i = 0; i < tables.size(); ++i)
            QCOMPARE(tables.at(i)->origin, origins.at(i));
        for (int i = 0; i < notes.size(); ++i)
            QCOMPARE(notes.at(i)->Offset, offsets.at(i));
    }
    // At the smallest size the long table is drawn smaller, whole.
    QVERIFY(tables.at(2)->boundingRect.height() <= page->referenceRect().height());
}

// In a window made smaller, a table and a note slid in from beyond the page
// are taken where they are drawn: a drag from there moves them by the
// pointer's step from where they were drawn, and they are drawn there.
void TestPictures::overlaysSlidInsideAreDraggedWhereDrawn()
{
    auto window = shownWindow(QSize(1270, 990), { QStringLiteral("y=x^2-4") });
    QVERIFY(window);
    window->selectModeAction()->trigger();
    RyGraphWidget* page = window->selectedPage();
    const QRect large = page->referenceRect();
    RyTableOfValues* table = addFilledTable(*page, QColor(255, 0, 255), 3, 5, QPoint(large.width() - 60, 40));
    RyAnnotation* note = addFilledNote(*page, QColor(255, 200, 100),
        QPointF(large.width() - 170, large.height() - 45), QStringLiteral("Area = 4"));
    page->SetAllChange();
    window->resize(900, 700);
    QTRY_COMPARE(window->size(), QSize(900, 700));
    QWidget* document = window->document();
    document->repaint();
    const double zoom = window->document()->zoom();
    const QRectF area(page->referenceRect());

    const auto drag = [document](QPoint start, QPoint end) {
        QTest::mouseMove(document, start);
        QTest::mousePress(document, Qt::LeftButton, Qt::NoModifier, start);
        for (const QPoint& at : { (start + end) / 2, end }) {
            QMouseEvent move(QEvent::MouseMove, at, document->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                Qt::NoModifier);
            QApplication::sendEvent(document, &move);
        }
        QTest::mouseRelease(document, Qt::LeftButton, Qt::NoModifier, end);
        document->repaint();
    };
    // Steps of whole page pixels towards the middle of the page.
    const QPoint step(-40, 30);
    const QPoint screenStep = (QPointF(step) * zoom).toPoint();

    const QRect box = table->boundingRect;
    QVERIFY(area.contains(QRectF(box)));
    // Drawn slid in: its stored origin alone would put it off the page.
    QVERIFY(table->origin.x() > area.right());
    const QPoint drawnOrigin = table->drawnOrigin();
    drag((QPointF(box.center()) * zoom).toPoint(), (QPointF(box.center()) * zoom).toPoint() + screenStep);
    QCOMPARE(table->origin, drawnOrigin + step);
    QCOMPARE(table->boundingRect, box.translated(step));

    const QRectF noteBox = note->Rect;
    QVERIFY(area.contains(noteBox));
    QVERIFY(note->Offset.dx + noteBox.width() > area.right());
    drag((noteBox.center() * zoom).toPoint(),
        (noteBox.center() * zoom).toPoint() + QPoint(screenStep.x(), -screenStep.y()));
    QCOMPARE(note->Offset, RyVector(noteBox.left() + step.x(), noteBox.top() - step.y()));
    QCOMPARE(note->Rect.topLeft(), noteBox.topLeft() + QPointF(step.x(), -step.y()));
}

// A curve length of y = 0.5x + 2 from -30 to 30 on axes from -10 to 10
// runs along its line across the plot and stops at the plot's edges, with
// no end mark there: on the screen, in a PNG and on a printed sheet alike,
// as one drawing of the page makes them all.
void TestPictures::curveLengthOffThePlotInEveryOutput_data()
{
    QTest::addColumn<QString>("output");
    for (const char* output : { "screen", "PNG", "print" })
        QTest::newRow(output) << QString::fromLatin1(output);
}

void TestPictures::curveLengthOffThePlotInEveryOutput()
{
    QFETCH(QString, output);
    auto window = shownWindow(QSize(1024, 768), { QStringLiteral("y=0.5x+2") });
    QVERIFY(window);
    RyGraphWidget* page = window->selectedPage();
    auto* arc = new RyArcLength;
    arc->functionIndex = 0;
    arc->startText = QStringLiteral("-30");
    arc->stopText = QStringLiteral("30");
    arc->options.pen = RyPen(QColor(255, 0, 255));
    arc->options.pen.setWidthF(4);
    QCOMPARE(page->AddArcLength(arc), 0);
    page->SetAllChange();
    window->document()->repaint();
    // Page pixels of the screen's drawing: the plot's left edge below the
    // line, and the line's middle.
    const RyPlane5& plane = page->plane();
    const double left = plane.xAxis->drawMin();
    const QPointF edgeUnderLine = plane.S(RyPoint(left, 0.5 * left + 2)).toQPointF();
    const QPointF bottomLeft = plane.S(RyPoint(left, plane.yAxis->drawMin())).toQPointF();
    const QPointF middle = plane.S(RyPoint(0, 2)).toQPointF();

    QTransform toPage;
    const QImage picture
        = outputPicture(*window, output, 96, QStringLiteral("curve-length-") + output, toPage);
    if (QTest::currentTestFailed() || picture.isNull())
        return;
    picture.save(ryTestOutputPath(QStringLiteral("curve-length-off-the-plot-%1.png").arg(output)));
    const QTransform toPicture = toPage.inverted();
    const auto magenta = [&picture](QPoint p) {
        if (!picture.rect().contains(p))
            return false;
        const QColor c = picture.pixelColor(p);
        return c.red() > 180 && c.blue() > 180 && c.green() < 120;
    };
    const auto magentaNear = [&](QPointF pagePoint, int radius) {
        const QPoint at = toPicture.map(pagePoint).toPoint();
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (magenta(at + QPoint(dx, dy)))
                    return true;
        return false;
    };
    QVERIFY(magentaNear(middle, 3));
    // Nothing of it down the plot's left edge, nor at its corner, from a
    // little below the line to the bottom.
    for (double y = edgeUnderLine.y() + 12; y <= bottomLeft.y() + 4; y += 1)
        QVERIFY2(!magentaNear(QPointF(edgeUnderLine.x(), y), 4), qPrintable(QString::number(y)));
}

void TestPictures::labelsShowTheirPointsInEveryOutput_data()
{
    QTest::addColumn<QString>("output");
    for (const char* output : { "screen", "PNG", "SVG", "clipboard", "print" })
        QTest::newRow(output) << QString::fromLatin1(output);
}

// A worksheet page of y = (x^2 - 1)/(x - 1), whose hole is at (1, 2), and
// y = 1/x, with a label made from the tip at the hole and one on the
// hyperbola at (-1/2, -2). The hole stays open under its label's marker;
// once the scales leave (-1/2, -2) below the plot, that label is drawn
// nowhere, and it is back when the point is.
void TestPictures::labelsShowTheirPointsInEveryOutput()
{
    QFETCH(QString, output);
    auto window
        = shownWindow(QSize(1024, 768), { QStringLiteral("y=(x^2-1)/(x-1)"), QStringLiteral("y=1/x") });
    QVERIFY(window);
    RyGraphWidget* page = window->selectedPage();
    // "Add Annotation" on the tip at a plane point.
    const auto addLabel = [page](RyPoint at) -> RyAnnotation* {
        const QPoint pixel = page->plane().S(at).toQPointF().toPoint();
        RyAnnotation tip(&page->annotationOptions());
        if (!page->CheckGraphTipRyD(tip, RyAllFormatPoint(pixel, pixel, page->plane().L(QPointF(pixel)))))
            return nullptr;
        auto* label = new RyAnnotation(&page->annotationOptions());
        RyAnnotation::copyInformation(*label, tip);
        page->annotations()->push_back(label);
        return label;
    };
    RyAnnotation* hole = addLabel(RyPoint(1, 2));
    QVERIFY(hole);
    QCOMPARE(hole->ObjectType, int(POI_POINT_DISCONTINUITY));
    RyAnnotation* hyperbola = addLabel(RyPoint(-0.5, -2));
    QVERIFY(hyperbola);
    QCOMPARE(hyperbola->ObjectType, int(POI_ON_FUNCTION));
    const QColor boxColour(255, 0, 255);
    hyperbola->Options.RectBrush = QBrush(boxColour);

    // Whether the output shows the hyperbola's label, and the hole as an
    // open circle: white at its centre.
    const auto look = [&](const QString& name, bool& labelShown, bool& holeOpen) {
        window->document()->repaint();
        const QPointF holeAt = page->plane().S(RyPoint(1, 2)).toQPointF();
        QTransform toPage;
        const QImage picture = outputPicture(*window, output, 96, name, toPage);
        if (QTest::currentTestFailed() || picture.isNull())
            return false;
        picture.save(ryTestOutputPath(QStringLiteral("labels-%1-%2.png").arg(name, output)));
        labelShown = !colourBox(picture, boxColour, 30).isEmpty();
        const QColor centre = picture.pixelColor(toPage.inverted().map(holeAt).toPoint());
        holeOpen = centre.red() > 235 && centre.green() > 235 && centre.blue() > 235;
        return true;
    };
    bool labelShown = false;
    bool holeOpen = false;
    if (!look(QStringLiteral("made"), labelShown, holeOpen))
        return;
    QVERIFY(labelShown);
    QVERIFY(holeOpen);

    // y from -1 up: (-1/2, -2) is below the plot.
    RyOptionPlane5& axes = page->graphOptions().planeOptions;
    axes.yAxisOptions.Min = QStringLiteral("-1");
    page->SetAllChange();
    if (!look(QStringLiteral("off"), labelShown, holeOpen))
        return;
    QVERIFY(!labelShown);
    QVERIFY(holeOpen);
    QCOMPARE(page->annotations()->count(), 2);

    axes.yAxisOptions.Min = QStringLiteral("-10");
    page->SetAllChange();
    if (!look(QStringLiteral("back"), labelShown, holeOpen))
        return;
    QVERIFY(labelShown);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
