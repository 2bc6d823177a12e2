#include "equation/options/OptionPictures.h"

#include "EquationPictures.h"
#include "OptionPageTesting.h"
#include "RyTestSupport.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace
{

// The size each picture is shown at on its page.
QSize shownSize(const QString& picture)
{
    if (picture.contains(QLatin1String("mult")))
        return QSize(16, 16);
    if (picture.contains(QLatin1String("integralStyle")))
        return QSize(24, 48);
    if (picture.contains(QLatin1String("matrixOptions")))
        return QSize(96, 96);
    return QSize(24, 24);
}

} // namespace

class TestOptionPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void theBundleHoldsEveryPictureOfThePages();
    void everyPictureIsTheDrawingOfItsChoice();
    void picturesHaveTheirSizeAndLeaveTheBackgroundClear();
    void choicesOfOneGroupLookDifferentOnOneBaseline();
    void theMatrixPictureMarksBothGaps();
    void contactSheet();
};

void TestOptionPictures::initTestCase()
{
    setUpOptionTests();
    initOptionPictures();
}

void TestOptionPictures::theBundleHoldsEveryPictureOfThePages()
{
    const QStringList drawn = picturePaths(optionPagePictures());
    QCOMPARE(drawn.size(), 20);
    QCOMPARE(bundledPictures({ QStringLiteral(":/Options") }), drawn);
}

// The committed pictures are what the equation engine typesets for each
// choice; after the typesetting changes, scripts/make-equation-pictures.sh
// draws them again.
void TestOptionPictures::everyPictureIsTheDrawingOfItsChoice()
{
    const QString wrong = firstPictureNotItsDrawing(optionPagePictures());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestOptionPictures::picturesHaveTheirSizeAndLeaveTheBackgroundClear()
{
    for (const RyEquationPicture& picture : optionPagePictures())
        QCOMPARE(picture.size, shownSize(picture.picture));
    // Nothing is cut at the edges: the ink keeps inside the margin.
    const QString wrong = firstPictureOutOfShape(optionPagePictures());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// Every choice shows something else, and the notation of a group stands on
// one baseline: the ink of "AB" starts on the same row with and without a
// mark above it.
void TestOptionPictures::choicesOfOneGroupLookDifferentOnOneBaseline()
{
    const QVector<RyEquationPicture> pictures = optionPagePictures();
    for (int i = 0; i < pictures.size(); ++i)
        for (int j = i + 1; j < pictures.size(); ++j)
            if (pictures.at(i).group == pictures.at(j).group && !pictures.at(i).group.isEmpty())
                QVERIFY2(QImage(pictures.at(i).picture) != QImage(pictures.at(j).picture),
                    qPrintable(pictures.at(i).picture + " looks like " + pictures.at(j).picture));

    const QRect plain = equationPictureInk(QImage(QStringLiteral(":/Options/DCNone.png")));
    for (const char* marked :
        { ":/Options/DCVector.png", ":/Options/DCLineSegment.png", ":/Options/DCLine.png" }) {
        const QRect ink = equationPictureInk(QImage(QLatin1String(marked)));
        QCOMPARE(ink.bottom(), plain.bottom());
        QVERIFY2(ink.top() < plain.top(), marked); // the mark stands above the letters
    }
}

void TestOptionPictures::theMatrixPictureMarksBothGaps()
{
    // The arrows and their letters have a colour of their own; black is the
    // notation.
    const QImage matrix
        = QImage(QStringLiteral(":/Options/matrixOptions.png")).convertToFormat(QImage::Format_ARGB32);
    QRect marks;
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x) {
            const QRgb p = matrix.pixel(x, y);
            if (qAlpha(p) > 128 && qBlue(p) > qRed(p) + 60)
                marks |= QRect(x, y, 1, 1);
        }
    QVERIFY(!marks.isEmpty());
    // Across between the columns and down between the rows: the marks span
    // a good part of the picture both ways.
    QVERIFY(marks.width() >= 16);
    QVERIFY(marks.height() >= 24);
}

void TestOptionPictures::contactSheet()
{
    const QVector<RyEquationPicture> pictures = optionPagePictures();
    const int scale = 4;
    const int cell = 96 * scale / 2 + 8;
    const int columns = 5;
    QImage sheet(columns * cell, (pictures.size() + columns - 1) / columns * cell, QImage::Format_RGB32);
    sheet.fill(QColor(239, 239, 239));
    QPainter painter(&sheet);
    for (int i = 0; i < pictures.size(); ++i) {
        const QImage picture(pictures.at(i).picture);
        const int factor = picture.width() >= 96 ? scale / 2 : scale;
        const QRect target((i % columns) * cell + 4, (i / columns) * cell + 4, picture.width() * factor,
            picture.height() * factor);
        painter.fillRect(target, Qt::white);
        painter.drawImage(target, picture);
    }
    painter.end();
    QVERIFY(sheet.save(ryTestOutputPath(QStringLiteral("equation-option-pictures.png"))));
}

QTEST_MAIN(TestOptionPictures)
#include "tst_optionpictures.moc"
