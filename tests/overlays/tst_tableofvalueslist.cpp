#include "RyTestSupport.h"

#include "TablePage.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTableOfValuesList.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtTest>

// What the page's table list does with its tables: margins, bounds, flips,
// the clipboard.
class TestTableOfValuesList : public QObject
{
    Q_OBJECT

private slots:
    void margins_data();
    void margins();
    void marginsOfDrawnTables();
    void pageLayoutKeepsClearOfTables();
    void boundsPointsAndFlips();
    void clipboardForms_data();
    void clipboardForms();
    void clipboardTakesTheTable();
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

// Draws the table into a picture of the page's size at display scale
// `scale`, first moved so that its drawn right edge (`right` true) or bottom
// edge lies `inside` pixels inside the page's (at scale 2 perhaps one more);
// its bounding rectangle is then that of this drawing.
void drawNearEdge(RyTableOfValues& table, QRect page, bool right, int inside, double scale)
{
    // Where its origin puts it: measured there, the table is moved by the
    // difference, which a drawing kept inside the page would not show.
    table.pageArea = QRect();
    QImage picture = whitePicture(page.width(), page.height());
    QPainter painter(&picture);
    table.Draw(&painter, nullptr, nullptr, scale, false, false);
    // Moving the origin by d page pixels moves the drawing by d * scale.
    const int move = right ? page.right() - inside - table.boundingRect.right()
                           : page.bottom() - inside - table.boundingRect.bottom();
    table.origin += right ? QPoint(int(move / scale), 0) : QPoint(0, int(move / scale));
    table.Draw(&painter, nullptr, nullptr, scale, false, false);
    // At display scale 2 the origin moves the drawing in steps of 2.
    const int edge = right ? table.boundingRect.right() : table.boundingRect.bottom();
    QVERIFY(std::abs(edge - ((right ? page.right() : page.bottom()) - inside)) < scale);
}

// The HTML clipboard envelope around a table's mark-up, with its four
// offsets.
QString envelope(int startHtml, int endHtml, int startFragment, int endFragment, const QString& markup)
{
    const auto digits = [](int n) { return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')); };
    return QStringLiteral("Version:0.9\r\nStartHTML:") + digits(startHtml) + QStringLiteral("\r\nEndHTML:")
        + digits(endHtml) + QStringLiteral("\r\nStartFragment:") + digits(startFragment)
        + QStringLiteral("\r\nEndFragment:") + digits(endFragment)
        + QStringLiteral("\r\n<html><body>\r\n<!--StartFragment -->\r\n") + markup
        + QStringLiteral("\r\n<!--EndFragment-->\r\n</body>\r\n</html>");
}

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

// The same margins from tables drawn by the page's own table code: the
// drawn rectangles at display scales 1 and 2.
void TestTableOfValuesList::marginsOfDrawnTables()
{
    TablePage fixture(QStringLiteral("y=2x+1"));
    fixture.paint();
    RyTableOfValues& table = *fixture.table;
    RyTableOfValuesList& list = fixture.page.tablesOfValues();
    const QRect page(0, 0, 500, 400);
    const auto adjusted = [&list, page] {
        QRect rect = page;
        list.AdjustDrawWindow(rect, 1);
        return rect;
    };

    table.options.style = 3;
    drawNearEdge(table, page, true, 10, 1.0);
    const int width = table.boundingRect.width();
    QVERIFY(width > 20);
    QCOMPARE(adjusted(), page.adjusted(0, 0, -(width + 10), 0));
    drawNearEdge(table, page, true, 30, 1.0);
    QCOMPARE(adjusted(), page);

    // Of two tables near the right edge the wider sets the margin.
    auto* wide = new RyTableOfValues;
    *wide = table;
    wide->start = QStringLiteral("1000000");
    fixture.page.AddTableOfValues(wide);
    fixture.paint();
    drawNearEdge(table, page, true, 5, 1.0);
    drawNearEdge(*wide, page, true, 15, 1.0);
    QVERIFY(wide->boundingRect.width() > table.boundingRect.width());
    QCOMPARE(adjusted(), page.adjusted(0, 0, -(wide->boundingRect.width() + 10), 0));
    list.MovePtrToDeleted(wide);

    // A horizontal table near the bottom takes its height.
    table.options.style = 7;
    drawNearEdge(table, page, false, 5, 1.0);
    QCOMPARE(adjusted(), page.adjusted(0, 0, 0, -(table.boundingRect.height() + 10)));

    // At display scale 2 the margin is in pixels of scale 1: half the drawn
    // width.
    table.options.style = 0;
    table.origin.setY(40);
    drawNearEdge(table, page, true, 4, 2.0);
    QCOMPARE(adjusted(), page.adjusted(0, 0, -(table.boundingRect.width() / 2 + 10), 0));
}

// Every paint of the page lays its plane out in the rectangle the tables
// leave: a vertical table at the right edge narrows the plane from the
// paint after the one that first measured it. The page keeps the rectangle
// it was given, so pictures, thumbnails and repaints made from that
// rectangle never take the margin twice.
void TestTableOfValuesList::pageLayoutKeepsClearOfTables()
{
    TablePage fixture(QStringLiteral("y=2x+1"));
    RyGraphWidget& page = fixture.page;
    fixture.paint();
    const QRect whole(0, 0, 500, 400);
    QCOMPARE(page.plane().rect, whole);
    const QRect first = fixture.table->boundingRect;
    fixture.table->origin.rx() += 495 - first.right();
    fixture.paint();
    QCOMPARE(fixture.table->boundingRect.right(), 495);
    const QImage shown = fixture.paint();
    QVERIFY(shown.save(ryTestOutputPath(QStringLiteral("tableofvalues-right-margin.png"))));
    const QRect expected(0, 0, 500 - first.width() - 10, 400);
    QCOMPARE(page.referenceRect(), whole);
    QCOMPARE(page.plane().rect, expected);

    for (int i = 0; i < 2; ++i) {
        const QImage picture = page.getQImage(96, 0, true, false, false);
        QCOMPARE(picture.size(), whole.size());
        QCOMPARE(page.referenceRect(), whole);
        QCOMPARE(page.plane().rect, expected);
    }
    QImage thumb = whitePicture(100, 80);
    QPainter painter(&thumb);
    page.drawThumb(&painter, Qt::white, 0, 0, 100, 80);
    QCOMPARE(page.plane().rect, expected);

    // A table as wide as the page leaves the plane 10 pixels.
    fixture.table->start = QStringLiteral("1000000000");
    fixture.table->increment = QStringLiteral("1000000000");
    fixture.table->options.marginLeft = 100;
    fixture.table->options.marginRight = 100;
    QImage narrow = whitePicture(120, 100);
    {
        QPainter narrowPainter(&narrow);
        page.paint(&narrowPainter, narrow.rect());
        page.paint(&narrowPainter, narrow.rect());
    }
    // Drawn smaller to fit the page, the table leaves no room beside it.
    QVERIFY(narrow.rect().contains(fixture.table->boundingRect));
    QVERIFY(fixture.table->boundingRect.width() > 100);
    QCOMPARE(page.plane().rect.width(), 10);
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

// Both clipboard forms of a table of three entries from 0 by 1.
void TestTableOfValuesList::clipboardForms_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");

    const QString twoColumns
        = QStringLiteral("<table><tr><td>x</td><td>y</td></tr><tr><td>0</td><td>1</td></tr>"
                         "<tr><td>1</td><td>3</td></tr><tr><td>2</td><td>5</td></tr></table>");
    QTest::newRow("vertical") << "y=2x+1" << 0 << "x\ty\r\n0\t1\r\n1\t3\r\n2\t5\r\n"
                              << envelope(97, 303, 111, 267, twoColumns);
    QTest::newRow("vertical grid") << "y=2x+1" << 3 << "x\ty\r\n0\t1\r\n1\t3\r\n2\t5\r\n"
                                   << envelope(97, 303, 111, 267, twoColumns);
    QTest::newRow("horizontal") << "y=2x+1" << 4 << "x\t0\t1\t2\r\ny\t1\t3\t5\r\n"
                                << "<table><tr><td>x</td><td>0</td><td>1</td><td>2</td></tr><tr><td>y</"
                                   "td><td>1</td><td>3</td><td>5</td>"
                                   "</tr></table>";
    QTest::newRow("parametric, vertical")
        << "x=t; y=2t+1" << 1 << "t\tx\ty\r\n0\t0\t1\r\n1\t1\t3\r\n2\t2\t5\r\n"
        << envelope(97, 343, 111, 307,
               "<table><tr><td>t</td><td>x</td><td>y</td></tr><tr><td>0</td><td>0</td><td>1</td></tr>"
               "<tr><td>1</td><td>1</td><td>3</td></tr><tr><td>2</td><td>2</td><td>5</td></tr></table>");
    QTest::newRow("parametric, horizontal")
        << "x=t; y=2t+1" << 7 << "t\t0\t1\t2\r\nx\t0\t1\t2\r\ny\t1\t3\t5\r\n"
        << "<table><tr><td>t</td><td>0</td><td>1</td><td>2</td></tr><tr><td>x</td><td>0</td><td>1</td>"
           "<td>2</td></tr><tr><td>y</td><td>1</td><td>3</td><td>5</td></tr></table>";
    QTest::newRow("style 8: nothing") << "y=2x+1" << 8 << ""
                                      << "";
    QTest::newRow("style -1: nothing") << "y=2x+1" << -1 << ""
                                       << "";
}

void TestTableOfValuesList::clipboardForms()
{
    QFETCH(QString, entry);
    QFETCH(int, style);
    QFETCH(QString, text);
    QFETCH(QString, html);
    TablePage fixture(entry);
    fixture.paint();
    fixture.table->options.style = style;
    QCOMPARE(fixture.table->clipboardText(), text);
    QCOMPARE(fixture.table->clipboardHtml(), html);
}

// The clipboard gets the table's two forms, the HTML from its "<html>" on;
// an index outside the list leaves the clipboard alone. Empty cells at the
// end of a line lose their tabs; texts go into the HTML as they are.
void TestTableOfValuesList::clipboardTakesTheTable()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    TablePage fixture(QStringLiteral("y=2x+1"));
    fixture.paint();
    RyTableOfValuesList& list = fixture.page.tablesOfValues();

    clipboard->setText(QStringLiteral("kept"));
    list.CopyToClipboard(-1);
    list.CopyToClipboard(1);
    QCOMPARE(clipboard->text(), QStringLiteral("kept"));

    fixture.table->options.style = 2;
    list.CopyToClipboard(0);
    const QMimeData* data = clipboard->mimeData();
    QVERIFY(data && data->hasHtml() && data->hasText());
    QCOMPARE(data->text(), fixture.table->clipboardText());
    QVERIFY(data->html().startsWith(QStringLiteral("<html>")));
    QCOMPARE(data->html(), fixture.table->clipboardHtml().mid(97));

    fixture.table->options.style = 11;
    list.CopyToClipboard(0);
    QCOMPARE(clipboard->text(), QString());
    QCOMPARE(clipboard->mimeData()->html(), QString());

    // The sample of the properties dialog, with texts that HTML would
    // escape and an empty last cell.
    RyTableOfValues sample;
    sample.GenerateDummyPoints();
    sample.options.style = 0;
    QCOMPARE(sample.clipboardText(), QStringLiteral("x\ty\r\n1\t5\r\n2\t8\r\n"));
    QVERIFY(sample.clipboardHtml().startsWith(
        QStringLiteral("Version:0.9\r\nStartHTML:00000097\r\nEndHTML:00000274\r\nStartFragment:00000111\r\n"
                       "EndFragment:00000238\r\n")));
    sample.firstHeader = QStringLiteral("a<b&c");
    sample.secondValues.last().clear();
    QCOMPARE(sample.clipboardText(), QStringLiteral("a<b&c\ty\r\n1\t5\r\n2\r\n"));
    QVERIFY(sample.clipboardHtml().contains(QStringLiteral("<td>a<b&c</td>")));
    sample.options.style = 5;
    QCOMPARE(sample.clipboardText(), QStringLiteral("a<b&c\t1\t2\r\ny\t5\r\n"));
}

QTEST_MAIN(TestTableOfValuesList)
#include "tst_tableofvalueslist.moc"
