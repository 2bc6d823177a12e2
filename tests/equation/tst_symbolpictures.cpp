// Pictures of typical entries with brackets, drawn symbols, vectors and arcs,
// saved under the build folder for a person to look at. The token trees are
// built by hand, as the parse builds them.

#include "equation/RyEBracketsRender.h"
#include "equation/RyFontSetup.h"

#include "RyTestSupport.h"
#include "TypesetTestSupport.h"

#include <QtTest>

#include <functional>

namespace
{

// Top and bottom rows of the dark pixels inside a strip; (-1, -1) when none.
QPair<int, int> darkRows(const QImage& image, const QRect& strip)
{
    int top = -1;
    int bottom = -1;
    const QRect inside = strip.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    return qMakePair(top, bottom);
}

} // namespace

class TestSymbolPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RyFontSetup::install(); }
    void init();

    void tallBrackets();
    void braceAroundThreeRows();
    void integralWithLimits();
    void sum();
    void vectors();
    void arc();

private:
    // Lays the tokens out, draws them on a white picture with a margin and
    // saves it; the list's left edge is at `Margin`, its baseline at
    // `baseline`.
    QImage render(const QString& name, RyETokenList& list, int* baseline = nullptr)
    {
        QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter measuring(&probe);
        Typesetter probeTypesetter { &measuring, m_options, &m_factory, {} };
        const RyESize size = probeTypesetter.measure(list);
        measuring.end();

        ImageCanvas canvas(size.width + 2 * Margin, size.height + 2 * Margin);
        list.RecalcExtent();
        Typesetter typesetter { &canvas.painter, m_options, &m_factory, {} };
        typesetter.measure(list);
        const int y = Margin + size.height - size.align;
        list.SetInternalLevels(m_options);
        typesetter.draw(list, Margin, y);
        canvas.painter.end();
        canvas.image.save(ryTestOutputPath(QStringLiteral("symbols-%1.png").arg(name)));
        if (baseline)
            *baseline = y;
        return canvas.image;
    }
    RyETokenList listOf(std::initializer_list<RyEToken*> tokens)
    {
        return TokenBuilder::listOf(tokens, m_options);
    }

    static constexpr int Margin = 10;
    RyEOptions m_options { EP_TEXT };
    RyETokenFactory m_factory;
};

void TestSymbolPictures::init()
{
    m_options = RyEOptions(EP_TEXT);
    m_options.Font = QFont(QStringLiteral("Times New Roman"), 24);
    m_options.DoubleCaps = 1;
    m_options.DisplayVect = 3;
    m_factory.Clear();
}

void TestSymbolPictures::tallBrackets()
{
    // y = ((x+1)/(x-2))^2
    TokenBuilder b(m_factory);
    RyEToken* fraction = b.token(TK_FRACTION, "/", { b.variable("x"), b.token(TK_ADD, "+"), b.number("1") },
        { b.variable("x"), b.token(TK_SUBTRACT, "-"), b.number("2") });
    RyEToken* group = b.token(TK_BRACKETS, "(,)", { fraction });
    RyETokenList list = listOf(
        { b.variable("y"), b.token(TK_EQUAL, "="), group, b.token(TK_POWER, "^", { b.number("2") }) });
    const QImage image = render("tall-brackets", list);

    const RyESize contents = group->firstList.extent;
    QVERIFY(group->extent.height > contents.height);
    QVERIFY(group->extent.width > contents.width);
    // The opening parenthesis reaches along most of the fraction's height.
    const int groupLeft = Margin + list.GetAt(0)->extent.width + list.GetAt(1)->extent.width;
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&probe);
    const int opening = RyEBracketsRender::GetExtent(&painter, "(", contents, m_options.Font).width;
    const QPair<int, int> rows = darkRows(image, QRect(groupLeft, 0, opening, image.height()));
    QVERIFY2(rows.second - rows.first >= 0.8 * contents.height,
        qPrintable(QString("%1..%2 for %3").arg(rows.first).arg(rows.second).arg(contents.height)));
}

void TestSymbolPictures::braceAroundThreeRows()
{
    // Three cases in a column after a left brace.
    TokenBuilder b(m_factory);
    RyEToken* rows = b.token(
        TK_COLUMN, "", { b.number("-1") }, { b.token(TK_COLUMN, "", { b.number("0") }, { b.number("1") }) });
    RyEToken* group = b.token(TK_BRACKETS, "{,#", { rows });
    RyETokenList list = listOf({ b.variable("s"), b.token(TK_EQUAL, "="), group });
    const QImage image = render("brace", list);

    const RyESize column = rows->extent;
    QVERIFY(column.height >= 3 * QFontMetrics(m_options.Font, &image).height());
    const int groupLeft = Margin + list.GetAt(0)->extent.width + list.GetAt(1)->extent.width;
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&probe);
    const int brace = RyEBracketsRender::GetExtent(&painter, "{", column, m_options.Font).width;
    QVERIFY(brace > 0);
    QCOMPARE(group->extent.width, brace + column.width);
    const QPair<int, int> dark = darkRows(image, QRect(groupLeft, 0, brace, image.height()));
    QVERIFY2(dark.second - dark.first >= 0.8 * column.height,
        qPrintable(QString("%1..%2 for %3").arg(dark.first).arg(dark.second).arg(column.height)));
}

void TestSymbolPictures::integralWithLimits()
{
    // The integral of x^2 dx from 0 to 1.
    TokenBuilder b(m_factory);
    RyEToken* integral = b.token(TK_CODEDRAW2, "int", { b.number("0") }, { b.number("1") },
        { b.variable("x"), b.token(TK_POWER, "^", { b.number("2") }), b.token(TK_SPACE, " "), b.variable("d"),
            b.variable("x") });
    RyETokenList list = listOf({ integral });
    const QImage image = render("integral", list);

    // A sign about two lines of the equation font tall at the left.
    const int line = QFontMetrics(m_options.Font, &image).height();
    const QPair<int, int> sign
        = darkRows(image, QRect(Margin, 0, integral->operatorExtent.width / 2, image.height()));
    QVERIFY2(sign.second - sign.first >= 1.5 * line,
        qPrintable(QString("%1..%2").arg(sign.first).arg(sign.second)));
    QVERIFY(integral->extent.width > integral->operatorExtent.width);
}

void TestSymbolPictures::sum()
{
    // The sum of k^2 for k from 1 to n.
    TokenBuilder b(m_factory);
    RyEToken* sum = b.token(TK_CODEDRAW2, "sum", { b.variable("k"), b.token(TK_EQUAL, "="), b.number("1") },
        { b.variable("n") }, { b.variable("k"), b.token(TK_POWER, "^", { b.number("2") }) });
    RyETokenList list = listOf({ sum });
    int baseline = 0;
    const QImage image = render("sum", list, &baseline);

    const int line = QFontMetrics(m_options.Font, &image).height();
    QVERIFY(sum->operatorExtent.height > 2 * line);
    // Ink above the baseline (sign and upper limit) and below it (lower limit).
    const QPair<int, int> column
        = darkRows(image, QRect(Margin, 0, sum->operatorExtent.width, image.height()));
    QVERIFY(column.first < baseline - line);
    QVERIFY(column.second > baseline + line / 2);
}

void TestSymbolPictures::vectors()
{
    // AB = u + v, with arrows over AB and over u + v, and a vector letter.
    TokenBuilder b(m_factory);
    RyEToken* ab = b.token(TK_ABVECTOR, "AB");
    RyEToken* indicated = b.token(TK_IVRIGHT, "", { b.variable("u"), b.token(TK_ADD, "+"), b.variable("v") });
    RyETokenList list
        = listOf({ ab, b.token(TK_EQUAL, "="), indicated, b.token(TK_ADD, "+"), b.token(TK_LCVECTOR, "w") });
    int baseline = 0;
    const QImage image = render("vectors", list, &baseline);

    // Ink above the capitals' top: the arrow.
    const int capitals = QFontMetrics(m_options.Font, &image).capHeight();
    const QPair<int, int> arrow
        = darkRows(image, QRect(Margin, 0, ab->extent.width, baseline - capitals - 1));
    QVERIFY(arrow.first >= 0);
    QVERIFY(ab->extent.height > QFontMetrics(m_options.Font, &image).height());
}

void TestSymbolPictures::arc()
{
    // arc AB = 5
    TokenBuilder b(m_factory);
    RyEToken* arc = b.token(TK_ARC, "", { b.variable("A"), b.variable("B") });
    RyETokenList list = listOf({ arc, b.token(TK_EQUAL, "="), b.number("5") });
    int baseline = 0;
    const QImage image = render("arc", list, &baseline);

    const int capitals = QFontMetrics(m_options.Font, &image).capHeight();
    const QPair<int, int> mark
        = darkRows(image, QRect(Margin, 0, arc->extent.width, baseline - capitals - 1));
    QVERIFY(mark.first >= 0);
}

QTEST_MAIN(TestSymbolPictures)
#include "tst_symbolpictures.moc"
