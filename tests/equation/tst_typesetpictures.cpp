#include "equation/RyEBracketsRender.h"
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyEquation6.h"
#include "equation/RyFontSetup.h"

#include "RyTestSupport.h"
#include "TypesetTrees.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// Typical entries typeset into pictures (saved under the build folder for a
// person to look at); the assertions hold the painted ink to the measured box.
class TestTypesetPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RyFontSetup::install(); }
    void entries_data();
    void entries();
    void tallSymbolsReachAcrossTheirContents_data();
    void tallSymbolsReachAcrossTheirContents();
};

namespace
{

// The smallest rectangle holding every pixel that is not white.
QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Top and bottom rows of the ink inside a strip of the picture; (-1, -1)
// when there is none.
QPair<int, int> inkRows(const QImage& image, const QRect& strip)
{
    int top = -1;
    int bottom = -1;
    const QRect inside = strip.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return qMakePair(top, bottom);
}

} // namespace

void TestTypesetPictures::entries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("twoDimensional"); // taller than one line of text
    const QStringList entries = typicalEntries();
    const char* files[] = { "typeset-power.png", "typeset-fraction.png", "typeset-sqrt.png",
        "typeset-matrix.png", "typeset-scripts.png" };
    for (int i = 0; i < entries.size(); ++i)
        QTest::newRow(qPrintable(entries.at(i))) << entries.at(i) << QString::fromLatin1(files[i]) << true;
    const QStringList symbols = symbolEntries();
    const char* symbolFiles[] = { "typeset-tall-brackets.png", "typeset-brace.png", "typeset-integral.png",
        "typeset-sum.png", "typeset-vectors.png", "typeset-arc.png" };
    for (int i = 0; i < symbols.size(); ++i)
        QTest::newRow(qPrintable(symbols.at(i)))
            << symbols.at(i) << QString::fromLatin1(symbolFiles[i]) << true;
}

void TestTypesetPictures::entries()
{
    QFETCH(QString, entry);
    QFETCH(QString, file);
    QFETCH(bool, twoDimensional);

    RyEOptions options(EP_TEXT);
    options.Font.setPointSizeF(24);
    RyEquation6 equation;
    QVERIFY(buildTypicalEntry(equation, entry, options) || buildSymbolEntry(equation, entry, options));

    QImage image(420, 260, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    const RyESize box = equation.GetExtent(&painter, options);
    QVERIFY(box.width > 0 && box.height > 0);
    QVERIFY(box.width < 400 && box.height < 240);

    const QPoint origin(10, 10);
    equation.verticalAlignment = Qt::AlignTop;
    equation.Draw(&painter, origin.x(), origin.y(), options);
    painter.end();
    QVERIFY(image.save(ryTestOutputPath(file)));

    // The ink lies in the measured box; antialiasing and italic overhang may
    // spill a few pixels.
    const QRect measured(origin, QSize(box.width, box.height));
    const QRect ink = inkBounds(image);
    QVERIFY(!ink.isEmpty());
    const int slack = 4;
    QVERIFY2(measured.adjusted(-slack, -slack, slack, slack).contains(ink),
        qPrintable(QStringLiteral("ink (%1,%2 %3x%4) outside the box (%5,%6 %7x%8)")
                       .arg(ink.x())
                       .arg(ink.y())
                       .arg(ink.width())
                       .arg(ink.height())
                       .arg(measured.x())
                       .arg(measured.y())
                       .arg(measured.width())
                       .arg(measured.height())));
    // The box is filled across and down, not just somewhere in it.
    QVERIFY(ink.left() - measured.left() <= slack);
    QVERIFY(measured.right() - ink.right() <= 2 * slack);
    QVERIFY(ink.height() >= box.height / 2);

    const QFontMetrics line(options.Font, &image);
    if (twoDimensional)
        QVERIFY(box.height > line.height());
}

void TestTypesetPictures::tallSymbolsReachAcrossTheirContents_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("index"); // of the root token with the tall sign
    const QStringList symbols = symbolEntries();
    QTest::newRow("parenthesis around a fraction") << symbols.at(0) << 2;
    QTest::newRow("brace around three rows") << symbols.at(1) << 2;
    QTest::newRow("integral") << symbols.at(2) << 0;
}

void TestTypesetPictures::tallSymbolsReachAcrossTheirContents()
{
    QFETCH(QString, entry);
    QFETCH(int, index);
    RyEOptions options(EP_TEXT);
    options.Font.setPointSizeF(24);
    RyEquation6 equation;
    QVERIFY(buildSymbolEntry(equation, entry, options));

    QImage image(420, 260, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    equation.GetExtent(&painter, options);
    const int left = 10;
    equation.Draw(&painter, left, 150, options);

    // The strip of the sign: the opening bracket, or the left half of the
    // integral sign.
    int x = left;
    for (int i = 0; i < index; ++i)
        x += equation.rootList.GetAt(i)->extent.width;
    const RyEToken* tall = equation.rootList.GetAt(index);
    int width = tall->operatorExtent.width / 2;
    int reach
        = static_cast<int>(1.5 * QFontMetrics(options.Font, &image).height()); // two lines, less a margin
    if (tall->type == TK_BRACKETS) {
        const RyESize contents = tall->firstList.extent;
        width = RyEBracketsRender::GetExtent(&painter, tall->text.left(1), contents, options.Font).width;
        reach = static_cast<int>(0.8 * contents.height);
    }
    painter.end();
    QVERIFY(width > 0);
    const QPair<int, int> rows = inkRows(image, QRect(x, 0, width, image.height()));
    QVERIFY2(rows.second - rows.first >= reach,
        qPrintable(QStringLiteral("ink %1..%2, at least %3").arg(rows.first).arg(rows.second).arg(reach)));
}

QTEST_MAIN(TestTypesetPictures)
#include "tst_typesetpictures.moc"
