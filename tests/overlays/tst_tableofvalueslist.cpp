#include "RyTestSupport.h"

#include "overlays/RyTableOfValues.h"
#include "overlays/RyTableOfValuesList.h"

#include <QtTest>

// What the page's table list does with its tables: margins, bounds, flips.
class TestTableOfValuesList : public QObject
{
    Q_OBJECT

private slots:
    void margins_data();
    void margins();
    void boundsPointsAndFlips();
    void deepCopyCopiesBothHalves();
};

namespace
{

// A table laid out as its last drawing left it: `rect` in drawn pixels at
// display scale `scale`.
RyTableOfValues* placedTable(int style, QRect rect, double scale = 1.0)
{
    auto* table = new RyTableOfValues;
    table->options.style = style;
    table->boundingRect = rect;
    table->drawScale = scale;
    return table;
}

const QRect Page(0, 0, 300, 200);

} // namespace

using Placed = QVector<QPair<int, QRect>>;
Q_DECLARE_METATYPE(Placed)

void TestTableOfValuesList::margins_data()
{
    QTest::addColumn<Placed>("tables");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("expected");
    // The page's right edge is x = 299, its bottom y = 199.
    QTest::newRow("empty") << Placed {} << 1.0 << Page;
    QTest::newRow("vertical 60 wide, 10 inside the right edge")
        << Placed { { 0, QRect(230, 20, 60, 100) } } << 1.0 << Page.adjusted(0, 0, -70, 0);
    QTest::newRow("vertical 60 wide, 30 inside the right edge")
        << Placed { { 0, QRect(210, 20, 60, 100) } } << 1.0 << Page;
    QTest::newRow("vertical 60 and 90 wide near the right edge") << Placed { { 1, QRect(230, 20, 60, 100) },
        { 3, QRect(205, 120, 90, 40) } } << 1.0 << Page.adjusted(0, 0, -100, 0);
    QTest::newRow("horizontal 40 high, 5 above the bottom")
        << Placed { { 4, QRect(20, 155, 100, 40) } } << 1.0 << Page.adjusted(0, 0, 0, -50);
    QTest::newRow("horizontal near the left, vertical near the top")
        << Placed { { 5, QRect(0, 80, 40, 30) }, { 2, QRect(120, 0, 30, 40) } } << 1.0 << Page;
    QTest::newRow("vertical 120 drawn pixels at display scale 2")
        << Placed { { 0, QRect(175, 20, 120, 100) } } << 2.0 << Page.adjusted(0, 0, -70, 0);
}

void TestTableOfValuesList::margins()
{
    QFETCH(Placed, tables);
    QFETCH(double, scale);
    QFETCH(QRect, expected);
    RyTableOfValuesList list;
    for (const auto& placed : tables)
        list.push_back(placedTable(placed.first, placed.second, scale));
    QRect rect = Page;
    QCOMPARE(list.AdjustDrawWindow(rect, 0), expected != Page);
    QCOMPARE(rect, expected);
}

void TestTableOfValuesList::boundsPointsAndFlips()
{
    RyTableOfValuesList list;
    // Left, top, right and bottom (0, 0, -1, -1): the null rectangle.
    QCOMPARE(list.GetBoundingRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
    QVERIFY(!list.PointInTables(RyPoint(5, 5)));
    list.ChangeOrientation(-1);
    list.ChangeOrientation(0);

    list.push_back(placedTable(1, QRect(10, 10, 20, 30)));
    list.push_back(placedTable(6, QRect(100, 50, 40, 10)));
    QCOMPARE(list.GetBoundingRect(), QRect(10, 10, 130, 50));
    QVERIFY(list.PointInTables(RyPoint(29.9, 39.9)));
    QVERIFY(list.PointInTables(RyPoint(100, 59)));
    QVERIFY(!list.PointInTables(RyPoint(60, 30)));

    list.ChangeOrientation(-1);
    list.ChangeOrientation(2);
    QCOMPARE(static_cast<RyTableOfValues*>(list.at(0))->options.style, 1);
    QCOMPARE(static_cast<RyTableOfValues*>(list.at(1))->options.style, 6);
    list.ChangeOrientation(1);
    QCOMPARE(static_cast<RyTableOfValues*>(list.at(1))->options.style, 2);
}

// Separate tables equal to their originals in what assignment copies; the
// copy's earlier tables stay owned in its deleted half (destroyed with the
// list: the sanitizer run finds a leak or a double delete).
void TestTableOfValuesList::deepCopyCopiesBothHalves()
{
    RyTableOfValuesList source;
    for (int i = 0; i < 3; ++i) {
        RyTableOfValues* table = placedTable(i, QRect(10 * i, 0, 5, 5));
        table->functionIndex = i;
        table->start = QString::number(i);
        table->valid = true;
        source.push_back(table);
    }
    source.MovePtrToDeleted(source.at(1));

    RyTableOfValuesList copy;
    RyTableOfValues* earlier = placedTable(7, QRect());
    copy.push_back(earlier);
    copy.deepCopy(&source);
    QCOMPARE(copy.count(), 2);
    const int expectedActive[] = { 0, 2 };
    for (int i = 0; i < 2; ++i) {
        const auto* table = dynamic_cast<const RyTableOfValues*>(copy.at(i));
        QVERIFY(table && table != source.at(i));
        QCOMPARE(table->functionIndex, expectedActive[i]);
        QCOMPARE(table->start, QString::number(expectedActive[i]));
        QCOMPARE(table->options.style, expectedActive[i]);
        QCOMPARE(table->boundingRect, source.at(i)->boundingRect);
        QVERIFY(table->valid);
    }
    const auto* deleted = dynamic_cast<const RyTableOfValues*>(copy.deletedAt(0));
    QVERIFY(deleted && deleted != source.deletedAt(0));
    QCOMPARE(deleted->functionIndex, 1);
    bool earlierKept = false;
    for (int i = 0; i < copy.deletedCount(); ++i)
        earlierKept = earlierKept || copy.deletedAt(i) == earlier;
    QVERIFY(earlierKept);
}

QTEST_MAIN(TestTableOfValuesList)
#include "tst_tableofvalueslist.moc"
