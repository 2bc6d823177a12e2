/*
 * Checks the stored pictures of the style combos against fresh drawings by the program's painters,
 * against the size and transparency their folder calls for, and against each other where combos
 * share one. The first two tests walk the list from allComboPictureItems() and load each picture
 * by its path, after initTestCase() has run initComboPictures(). The last test builds the real
 * combos instead and lays out their items in one saved image, failing if an item lacks an icon it
 * should have.
 */
#include "widgets/RyAnchorStyleCombo.h"
#include "widgets/RyArrowCombo.h"
#include "widgets/RyBreakCombo.h"
#include "widgets/RyLineEndCombo.h"
#include "widgets/RyLineMidCombo.h"
#include "widgets/RyLineStartCombo.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyPointStyleCombo.h"
#include "widgets/RyShadeStyleCombo.h"
#include "widgets/StyleComboItems.h"

#include "ComboPictures.h"
#include "RyTestSupport.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace
{

// The largest difference of one colour channel between two pictures of the
// same size, with premultiplied channels so that fully transparent pixels
// compare equal whatever colour they carry.
int largestDifference(const QImage& a, const QImage& b)
{
    // Only the size of a is walked, so the caller has to make sure first that both pictures have
    // the same size. In this format a fully transparent red pixel and a fully transparent black
    // one both become 0, 0, 0, 0 and do not differ.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            // The result is the worst single channel anywhere, not a sum or a mean, so one wrong
            // pixel is enough to raise it.
            largest = std::max({ largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q)) });
        }
    return largest;
}

QSize expectedSize(const QString& picture)
{
    // The path is split at its slashes: ":/RyShadeCombo/SolidShade.png" has ":" as section 0 and
    // the folder "RyShadeCombo" as section 1.
    const QString folder = picture.section(QLatin1Char('/'), 1, 1);
    if (folder == QLatin1String("RyLineCombo") || folder == QLatin1String("RyShadeCombo"))
        return QSize(210, 72);
    if (folder == QLatin1String("RyPointCombo"))
        return QSize(60, 60);
    // A folder not named above ends up here, so a new folder with pictures of another size needs
    // its own case.
    return QSize(240, 76);
}

} // namespace

class TestComboPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyPictureIsItsCodesDrawing();
    void picturesHaveTheirSizeAndATransparentBackground();
    void sharedPicturesAreOneImage();
    void contactSheetOfEveryCombo();
};

void TestComboPictures::initTestCase()
{
    initComboPictures();
}

// The committed pictures are what the program's painters draw for each item's
// code; after a painter changes, scripts/make-combo-pictures.sh draws them
// again.
void TestComboPictures::everyPictureIsItsCodesDrawing()
{
    const QVector<RyStyleComboItem> items = allComboPictureItems();
    // The terms add up to 105: 6 line styles, 9 points, 8 shades, 7 anchors (the combo's item None
    // has no picture), 5 breaks, 22 markers for each of the three line-marker combos and 4 arrows.
    // A change in the number of pictures has to change its term here.
    QCOMPARE(items.size(), 6 + 9 + 8 + 7 + 5 + 3 * 22 + 4);
    for (const RyStyleComboItem& item : items) {
        const QImage stored(item.picture);
        // A path that can't be loaded gives a null image. The check macros return from the test
        // when they fail, so nothing below runs on one.
        QVERIFY2(!stored.isNull(), qPrintable(item.picture + " is missing from the bundle"));
        const QImage drawn = drawComboPicture(item);
        // This has to come before largestDifference(), which reads both pictures at the
        // coordinates of the first.
        QCOMPARE(stored.size(), drawn.size());
        // A channel may be off by up to 2 of 255, which leaves room for rounding; a difference of
        // 3 fails.
        QVERIFY2(largestDifference(stored, drawn) <= 2,
            qPrintable(item.picture
                + QStringLiteral(" is not the drawing of code %1; run "
                                 "scripts/make-combo-pictures.sh")
                      .arg(item.code)));
    }
}

void TestComboPictures::picturesHaveTheirSizeAndATransparentBackground()
{
    for (const RyStyleComboItem& item : allComboPictureItems()) {
        const QImage stored = QImage(item.picture).convertToFormat(QImage::Format_ARGB32);
        // A missing picture fails here too, since a null image has the size 0 by 0.
        QCOMPARE(stored.size(), expectedSize(item.picture));
        int transparent = 0;
        int drawn = 0;
        // Only alpha 0 counts as transparent; a half-transparent edge pixel counts as drawn. The
        // conditional yields one of the two counters itself, so the increment lands in that
        // variable.
        for (int y = 0; y < stored.height(); ++y)
            for (int x = 0; x < stored.width(); ++x)
                ++(qAlpha(stored.pixel(x, y)) == 0 ? transparent : drawn);
        QVERIFY2(drawn > 0, qPrintable(item.picture + " is empty"));
        // Solid shading covers its picture; every other picture leaves
        // background to see through.
        if (item.picture != QLatin1String(":/RyShadeCombo/SolidShade.png"))
            QVERIFY2(transparent > 0, qPrintable(item.picture + " has no transparent background"));
    }
}

// One image serves the no-marker item of the three line-marker combos, and the
// arrow combo shows the end combo's first four pictures.
void TestComboPictures::sharedPicturesAreOneImage()
{
    // QImage compares by content, so the paths may hold separate files as long as their pixels
    // agree.
    const QImage none(QStringLiteral(":/RyLineStartCombo/lineNone.png"));
    QCOMPARE(QImage(QStringLiteral(":/RyLineMidCombo/lineNone.png")), none);
    QCOMPARE(QImage(QStringLiteral(":/RyLineEndCombo/lineNone.png")), none);
    for (int code = 1; code <= 4; ++code)
        QCOMPARE(QImage(QStringLiteral(":/RyArrowCombo/Arrow%1.png").arg(code)),
            QImage(QStringLiteral(":/RyLineEndCombo/lineEnd%1.png").arg(code)));
}

// Every combo's items as the combos hold them, each picture at half size with
// its index and code, in one image for a person to look at.
void TestComboPictures::contactSheetOfEveryCombo()
{
    // A combo's position in this list is its number in the columns below, so one inserted in the
    // middle shifts those after it.
    std::vector<std::unique_ptr<QComboBox>> combos;
    combos.emplace_back(new RyLineStartCombo);
    combos.emplace_back(new RyLineMidCombo);
    combos.emplace_back(new RyLineEndCombo);
    combos.emplace_back(new RyLineStyleCombo);
    combos.emplace_back(new RyAnchorStyleCombo);
    combos.emplace_back(new RyBreakCombo);
    combos.emplace_back(new RyPointStyleCombo);
    combos.emplace_back(new RyShadeStyleCombo);
    combos.emplace_back(new RyArrowCombo);
    // Which combos share a column of the sheet.
    const QVector<QVector<int>> columns = { { 0 }, { 1 }, { 2 }, { 3, 4, 5 }, { 6, 7, 8 } };

    const QSize cell(120, 38);
    const int labelWidth = 64;
    const int rowHeight = 44;
    // 64 + 120 + 16 makes 200 per column, so five columns need a width of 1000. The height of 25 *
    // 44 = 1100 holds the tallest column, the last one: the start at 4, 18 + 6 for each of three
    // combos and 9 + 8 + 4 items of 44 end at 1000. More items in a column may need a taller
    // sheet.
    const int columnWidth = labelWidth + cell.width() + 16;
    QImage sheet(columns.size() * columnWidth, 25 * rowHeight, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    // Declared after the sheet, so that when a failed check returns early the painter is destroyed
    // before the image it paints on.
    QPainter painter(&sheet);
    QFont font = QApplication::font();
    font.setPixelSize(11);
    painter.setFont(font);
    for (int c = 0; c < columns.size(); ++c) {
        int y = 4;
        for (int index : columns[c]) {
            QComboBox* combo = combos[index].get();
            painter.setPen(Qt::darkBlue);
            painter.drawText(
                QPoint(c * columnWidth + 4, y + 12), QString::fromLatin1(combo->metaObject()->className()));
            y += 18;
            for (int i = 0; i < combo->count(); ++i) {
                const QIcon icon = combo->itemIcon(i);
                const bool hasPicture = !icon.isNull();
                // Only the first item of the anchor combo may lack an icon; its cell stays an
                // empty grey box.
                if (!(qobject_cast<RyAnchorStyleCombo*>(combo) && i == 0))
                    QVERIFY2(hasPicture,
                        qPrintable(QStringLiteral("%1 item %2 has no picture")
                                       .arg(combo->metaObject()->className())
                                       .arg(i)));
                painter.setPen(Qt::black);
                painter.drawText(QRect(c * columnWidth + 4, y, labelWidth, cell.height()), Qt::AlignVCenter,
                    QStringLiteral("%1: %2 %3")
                        .arg(i)
                        .arg(combo->itemData(i).toInt())
                        .arg(combo->itemText(i)));
                const QRect target(c * columnWidth + labelWidth, y, cell.width(), cell.height());
                painter.fillRect(target, QColor(240, 240, 240));
                if (hasPicture) {
                    // The icon is fitted into the cell with its proportions kept: 240 by 76
                    // becomes 120 by 38, while a square one takes at most 38 by 38 at the cell's
                    // left.
                    const QPixmap pixmap = icon.pixmap(cell);
                    QVERIFY(!pixmap.isNull());
                    painter.drawPixmap(target.topLeft(), pixmap);
                }
                y += rowHeight;
            }
            y += 6;
        }
    }
    // Painting has to be finished before the image is written out.
    painter.end();
    QVERIFY(sheet.save(ryTestOutputPath(QStringLiteral("combo-pictures.png"))));
}

QTEST_MAIN(TestComboPictures)
#include "tst_combopictures.moc"
