#include "equation/RyEOptions.h"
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
}

void TestTypesetPictures::entries()
{
    QFETCH(QString, entry);
    QFETCH(QString, file);
    QFETCH(bool, twoDimensional);

    RyEOptions options(EP_TEXT);
    options.Font.setPointSizeF(24);
    RyEquation6 equation;
    QVERIFY(buildTypicalEntry(equation, entry, options));

    QImage image(420, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    const RyESize box = equation.GetExtent(&painter, options);
    QVERIFY(box.width > 0 && box.height > 0);
    QVERIFY(box.width < 400 && box.height < 180);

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

QTEST_MAIN(TestTypesetPictures)
#include "tst_typesetpictures.moc"
