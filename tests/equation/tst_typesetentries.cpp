#include "equation/RyEOptions.h"
#include "equation/RyEquation6.h"
#include "equation/RyFontSetup.h"

#include "RyTestSupport.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// Typed entries go the whole road a function preview takes: parsed with the
// function preset, measured and painted. The pictures are saved under the
// build folder for a person to look at; the assertions hold the ink to the
// measured box and check the shapes that make each entry two-dimensional.
class TestTypesetEntries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RyFontSetup::install(); }
    void entries_data();
    void entries();
    void raisedDigitsDrawnAsPowers_data();
    void raisedDigitsDrawnAsPowers();
    void divisionSignDrawnAsTyped();
};

namespace
{

QRect inkBounds(const QImage& image)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(line[x]) < 200) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

void TestTypesetEntries::entries_data()
{
    // clang-format off
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("minimumLines"); // height in lines of the equation font
    QTest::newRow("power") << "y=x^2+1" << "entry-power.png" << 1;
    QTest::newRow("fraction") << "y=(x+1)/(x-2)" << "entry-fraction.png" << 2;
    QTest::newRow("root") << "f(x)=sqrt(x^2+1)" << "entry-root.png" << 1;
    QTest::newRow("root signs") << "y=2√(x+1)-√sin x" << "entry-root-signs.png" << 1;
    QTest::newRow("matrix") << "(1&2 3&4)" << "entry-matrix.png" << 2;
    QTest::newRow("scripts") << "x_1^2" << "entry-scripts.png" << 1;
    QTest::newRow("nested fraction") << "y=1/(1+1/x)" << "entry-nested-fraction.png" << 3;
    QTest::newRow("inequality") << "x^2+y^2<9" << "entry-inequality.png" << 1;
    QTest::newRow("polar") << "r=2sin(3θ)" << "entry-polar.png" << 1;
    QTest::newRow("integral") << "int(0,1) x^2 dx" << "entry-integral.png" << 2;
    QTest::newRow("spaced slash") << "y = 2 sin x / 3" << "entry-spaced-slash.png" << 2;
    QTest::newRow("raised digit over a number") << "y=x³/3−x" << "entry-raised-over.png" << 2;
    QTest::newRow("power of a call under a slash") << "y=2/sin(x)^2" << "entry-call-power-under.png" << 2;
    // clang-format on
}

namespace
{

// The picture of an entry under the function preset in 24 points, drawn at
// (10, 10) from its top, and the size of its box.
QImage entryPicture(const QString& entry, RyESize* box = nullptr, QSize size = QSize(400, 120))
{
    RyEOptions options(5);
    options.Font.setPointSizeF(24);
    RyEquation6 equation;
    equation.Set(entry, options);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    const RyESize measured = equation.GetExtent(&painter, options);
    if (box)
        *box = measured;
    equation.verticalAlignment = Qt::AlignTop;
    equation.Draw(&painter, 10, 10, options);
    return image;
}

} // namespace

void TestTypesetEntries::entries()
{
    QFETCH(QString, entry);
    QFETCH(QString, file);
    QFETCH(int, minimumLines);

    RyESize box;
    const QImage image = entryPicture(entry, &box, QSize(520, 300));
    const QPoint origin(10, 10);
    QVERIFY(image.save(ryTestOutputPath(file)));

    QFont font = RyEOptions(5).Font;
    font.setPointSizeF(24);
    const QFontMetrics line(font, &image);
    QVERIFY2(box.width > line.horizontalAdvance(QStringLiteral("x")), qPrintable(entry));
    QVERIFY2(box.height >= minimumLines * line.ascent(), qPrintable(entry));

    const QRect ink = inkBounds(image);
    QVERIFY(!ink.isEmpty());
    const QRect measured(origin, QSize(box.width, box.height));
    const int slack = 4;
    QVERIFY2(measured.adjusted(-slack, -slack, slack, slack).contains(ink),
        qPrintable(QStringLiteral("%1: ink %2,%3 %4x%5 outside the box %6x%7")
                       .arg(entry)
                       .arg(ink.x())
                       .arg(ink.y())
                       .arg(ink.width())
                       .arg(ink.height())
                       .arg(box.width)
                       .arg(box.height)));
    // The ink fills the box: nothing measured is left unpainted.
    QVERIFY2(measured.right() - ink.right() <= 3 * slack, qPrintable(entry));
    QVERIFY2(ink.height() >= box.height / 2, qPrintable(entry));
}

// A raised digit typed as itself is drawn as the power it is read as.
void TestTypesetEntries::raisedDigitsDrawnAsPowers_data()
{
    QTest::addColumn<QString>("raised");
    QTest::addColumn<QString>("withCaret");
    QTest::newRow("square") << QStringLiteral("y=x²+1") << QStringLiteral("y=x^2+1");
    QTest::newRow("two digits") << QStringLiteral("y=x²³") << QStringLiteral("y=x^23");
    QTest::newRow("minus one") << QStringLiteral("y=x⁻¹") << QStringLiteral("y=x^-1");
    QTest::newRow("power of a sine") << QStringLiteral("y=sin²(x)") << QStringLiteral("y=sin^2(x)");
}

void TestTypesetEntries::raisedDigitsDrawnAsPowers()
{
    QFETCH(QString, raised);
    QFETCH(QString, withCaret);
    const QImage picture = entryPicture(raised);
    QVERIFY(
        picture.save(ryTestOutputPath(QStringLiteral("entry-raised-%1.png").arg(QTest::currentDataTag()))));
    QVERIFY(picture == entryPicture(withCaret));
}

// "÷" is drawn as typed, on the line, between its operands: no fraction.
void TestTypesetEntries::divisionSignDrawnAsTyped()
{
    RyESize divided, product;
    const QImage picture = entryPicture(QStringLiteral("y=6÷(x+1)"), &divided);
    QVERIFY(picture.save(ryTestOutputPath(QStringLiteral("entry-division-sign.png"))));
    entryPicture(QStringLiteral("y=6(x+1)"), &product);
    QCOMPARE(divided.height, product.height);
    RyEOptions options(5);
    options.Font.setPointSizeF(24);
    const QFontMetrics line(options.Font, &picture);
    QVERIFY(divided.width >= product.width + line.horizontalAdvance(QChar(0x00F7)));

    RyEquation6 equation;
    equation.Set(QStringLiteral("y=6÷(x+1)"), options);
    QCOMPARE(equation.GetDisplayString(false, false), QStringLiteral("y=6÷(x+1)"));
}

QTEST_MAIN(TestTypesetEntries)
#include "tst_typesetentries.moc"
