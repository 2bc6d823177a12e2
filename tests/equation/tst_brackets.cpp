/*
 * Checks brackets at three levels: the renderer called directly with invented content sizes, whole
 * bracket tokens laid out and drawn through the fixture, and the fitting of the painter's font to
 * a height. The height of the contents decides between a short bracket, which is one character,
 * and a tall one, which is stacked from pieces. Direct calls and tokens share one painter, and its
 * recorded calls are what the tests read back. The display factor is a global that outlives a
 * test, so it is put back after each one.
 */
#include "equation/DisplayFactor.h"
#include "equation/RyEBracketsRender.h"
#include "equation/RyFontSetup.h"

#include "TypesetFixture.h"

#include <QtTest>

#include <cmath>

namespace
{

// The pieces of an opening brace and parenthesis. The brace's extension also serves the closing
// brace and the tall bar, as the table of stacked pieces shows.
const QChar BraceBottom(0x23A9), BraceMiddle(0x23A8), BraceExtension(0x23AA), BraceTop(0x23A7);
const QChar ParenBottom(0x239D), ParenExtension(0x239C), ParenTop(0x239B);

RyESize contentsOf(int height, int align = 0)
{
    // The width is left as RyESize sets it, since the tests using this look at heights only. The
    // align is the part of the height that lies below the baseline.
    RyESize size;
    size.height = height;
    size.align = align;
    return size;
}

// What fitting may change of a font.
QString fontText(const QFont& font)
{
    // Compared as one string, a mismatch prints family, size and weight of both fonts in the test
    // log.
    return QStringLiteral("%1 %2pt weight %3").arg(font.family()).arg(font.pointSizeF()).arg(font.weight());
}

} // namespace

// Bracket groups, the bracket renderer and the fitting of a font to a height.
class TestBrackets : public QObject, private TypesetFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { RyFontSetup::install(); }
    void init() { resetFixture(); }
    void cleanup();

    // Must stay the first test. QtTest runs the slots in the order of their declaration, and
    // cleanup() assigns 1.0 after each, so only here is the global's own starting value still
    // seen.
    void displayFactorStartsAtOne();
    void shortUpToOnePointTwoLines();
    void tallBracketStacksPieces_data();
    void tallBracketStacksPieces();
    void tallWidthFollowsDisplayFactor();
    void unknownStringsShortAsTextTallAsNothing();
    void doubleSquareBracketsAreLinesAroundOneCharacter();
    void plainBarsAroundShortContents();
    void emptyTextIsTheContents();
    void missingClosingBracketAddsNothing();
    void onlyTwoLimitTokensMakeLimits_data();
    void onlyTwoLimitTokensMakeLimits();
    void limitsHangFromTheBracket();
    void barModifierSpansTheGroup();
    void tallClosingBracketKeepsTheTokenPen();
    void casesBraceAlignsItsMatrixLeft();
    void fitFontToHeight_data();
    void fitFontToHeight();
    void fitFontNeverLoopsOrShrinksBelowOnePoint();

private:
    QFont bracketFont() const
    {
        // Works on a copy, so the options keep their font. Short brackets are measured in this
        // bold Symbol font at the size of the options, which is why expected widths are taken from
        // it.
        QFont font = m_options.Font;
        font.setFamily(QStringLiteral("Symbol"));
        font.setWeight(QFont::Bold);
        return font;
    }
};

void TestBrackets::cleanup()
{
    endFixture();
    // QtTest runs cleanup() after a failed test too, so a factor changed by one test cannot widen
    // the brackets of the next.
    GLOBAL_DisplayFactor = 1.0;
}

void TestBrackets::displayFactorStartsAtOne()
{
    QCOMPARE(GLOBAL_DisplayFactor, 1.0);
}

void TestBrackets::shortUpToOnePointTwoLines()
{
    const QFontMetrics font = metricsOf(bracketFont());
    // The last height that still counts as short. For a line of 19 the bound is 22.8, so contents
    // 22 high are short and 23 are tall; the two halves of the test sit on either side of this
    // step.
    const int limit = static_cast<int>(std::floor(1.2 * font.height()));
    QPainter* painter = m_painter.get();

    const RyESize shortSize
        = RyEBracketsRender::GetExtent(painter, "(", contentsOf(limit, 3), m_options.Font);
    QCOMPARE(shortSize.width, font.horizontalAdvance(QLatin1Char('(')));
    QCOMPARE(shortSize.height, font.height());
    QCOMPARE(shortSize.align, 3);
    QString text = "(";
    // Draw() returns false for short contents and true for tall ones, so its result tells the two
    // cases apart.
    QVERIFY(!RyEBracketsRender::Draw(painter, 0, 100, text, contentsOf(limit, 3), m_options.Font, Qt::black));

    const RyESize tall = RyEBracketsRender::GetExtent(painter, "(", contentsOf(limit + 1, 3), m_options.Font);
    // A tall bracket stands out by one descent in all, half of it below the contents. Contents of
    // 23 with align 3 and a descent of 5 give a height of 28 and an align of 3 + 2 = 5.
    QCOMPARE(tall.height, limit + 1 + font.descent());
    QCOMPARE(tall.align, 3 + font.descent() / 2);
    QVERIFY(tall.width > 0);
    QVERIFY(
        RyEBracketsRender::Draw(painter, 0, 100, text, contentsOf(limit + 1, 3), m_options.Font, Qt::black));
}

void TestBrackets::tallBracketStacksPieces_data()
{
    QTest::addColumn<QString>("bracket");
    QTest::addColumn<int>("pieces");
    // Pieces are listed in the order they are drawn, from the bottom up. A brace keeps its middle
    // piece at each size here: with four pieces the one extension goes above the middle, with five
    // there is one on either side.
    QTest::addColumn<QString>("bottomToTop");
    QTest::newRow("brace over 3") << "{" << 3 << QString() + BraceBottom + BraceMiddle + BraceTop;
    QTest::newRow("brace over 4") << "{" << 4
                                  << QString() + BraceBottom + BraceMiddle + BraceExtension + BraceTop;
    QTest::newRow("brace over 5") << "{" << 5
                                  << QString() + BraceBottom + BraceExtension + BraceMiddle + BraceExtension
            + BraceTop;
    QTest::newRow("parenthesis over 2") << "(" << 2 << QString() + ParenBottom + ParenTop;
    QTest::newRow("parenthesis over 4")
        << "(" << 4 << QString() + ParenBottom + ParenExtension + ParenExtension + ParenTop;
    QTest::newRow("closing brace over 5")
        << "}" << 5
        << QString() + QChar(0x23AD) + BraceExtension + QChar(0x23AC) + BraceExtension + QChar(0x23AB);
    QTest::newRow("bar over 3") << "|" << 3 << QString(3, BraceExtension);
    QTest::newRow("integral over 3") << QString(QChar(0x222B)) << 3
                                     << QString() + QChar(0x2321) + QChar(0x23AE) + QChar(0x2320);
}

void TestBrackets::tallBracketStacksPieces()
{
    QFETCH(QString, bracket);
    QFETCH(int, pieces);
    QFETCH(QString, bottomToTop);

    // Contents exactly `pieces` ascents of the bracket font high.
    const RyESize contents = contentsOf(pieces * metricsOf(bracketFont()).ascent(), 4);
    QString text = bracket;
    QVERIFY(RyEBracketsRender::Draw(m_painter.get(), 10, 200, text, contents, m_options.Font, Qt::black));

    const QVector<PaintRecord> drawn = recorded().ofKind(PaintRecord::Text);
    // A failed comparison leaves the test function, so the calls to first() below are not reached
    // with an empty list.
    QCOMPARE(drawn.size(), pieces);
    QCOMPARE(drawnTexts().join(QString()), bottomToTop);
    // One column, pieces of equal height upwards from the bottom one.
    const int step = contents.height / pieces;
    // Starts at the second piece, as each is compared with the one below it. The contents are a
    // whole number of ascents, so the step has no remainder: four pieces of 15 in a height of 60
    // stand 15 apart.
    for (int i = 1; i < drawn.size(); ++i) {
        QCOMPARE(drawn.at(i).at.x(), drawn.first().at.x());
        QCOMPARE(drawn.at(i).at.y(), drawn.at(i - 1).at.y() - step);
    }
    QVERIFY(drawn.first().at.x() >= 10);
}

void TestBrackets::tallWidthFollowsDisplayFactor()
{
    // A height of 200 is meant to be well past the short limit, since the width checked here is
    // that of a stacked piece.
    const RyESize contents = contentsOf(200, 10);
    const int natural = RyEBracketsRender::GetExtent(m_painter.get(), "(", contents, m_options.Font).width;
    // The width of the bottom piece in the font the measuring leaves behind.
    QCOMPARE(natural, metricsOf(m_painter->font()).horizontalAdvance(ParenBottom));
    GLOBAL_DisplayFactor = 2.5;
    const int scaled = RyEBracketsRender::GetExtent(m_painter.get(), "(", contents, m_options.Font).width;
    // The scaled width is cut to an int, so a natural width of 7 becomes 17 and not 17.5.
    QCOMPARE(scaled, static_cast<int>(natural * 2.5));
}

void TestBrackets::unknownStringsShortAsTextTallAsNothing()
{
    QPainter* painter = m_painter.get();
    QCOMPARE(RyEBracketsRender::GetExtent(painter, "<", contentsOf(5), m_options.Font).width,
        metricsOf(bracketFont()).horizontalAdvance(QLatin1Char('<')));
    // There are no pieces for "<", so a tall one has no width. Draw() still returns true while
    // nothing is recorded, so that result does not prove that something was painted.
    QCOMPARE(RyEBracketsRender::GetExtent(painter, "<", contentsOf(300), m_options.Font).width, 0);
    QString text = "<";
    QVERIFY(RyEBracketsRender::Draw(painter, 0, 300, text, contentsOf(300), m_options.Font, Qt::black));
    QVERIFY(recorded().records.isEmpty());
}

void TestBrackets::doubleSquareBracketsAreLinesAroundOneCharacter()
{
    // The text of a group holds the opening and the closing bracket, separated by a comma.
    RyEToken* group = m_build->token(TK_BRACKETS, "[|,|]", { m_build->variable("x") });
    draw({ group }, 10, 100);
    const RyESize contents = group->firstList.extent;

    // Only the letter is text; each bracket is four lines spanning the contents.
    QCOMPARE(drawnTexts(), QStringList("x"));
    const QVector<PaintRecord> lines = recorded().ofKind(PaintRecord::Line);
    // Lines come in drawing order: 0 to 3 belong to the opening bracket and 4 to 7 to the closing
    // one. The indexes used below depend on that.
    QCOMPARE(lines.size(), 8);
    const double top = 100 - contents.height + contents.align;
    const double bottom = 100 + contents.align;
    QCOMPARE(lines.at(1).line, QLineF(10, bottom, 10, top)); // "[|": the left stroke
    for (const PaintRecord& r : lines) {
        QVERIFY(r.line.y1() >= top && r.line.y1() <= bottom);
        QVERIFY(r.line.y2() >= top && r.line.y2() <= bottom);
    }
    // The closing bracket starts right after the letter.
    QCOMPARE(lines.at(4).line.x1(), recorded().text("x").at.x() + contents.width);
}

void TestBrackets::plainBarsAroundShortContents()
{
    draw({ m_build->token(TK_BRACKETS, "|[,]|", { m_build->variable("x") }) });
    // Around short contents "|[" and "]|" each come out as one plain "|" character, without the
    // square part and without painter lines.
    QCOMPARE(drawnTexts(), QStringList({ "|", "x", "|" }));
    QVERIFY(recorded().ofKind(PaintRecord::Line).isEmpty());
}

void TestBrackets::emptyTextIsTheContents()
{
    RyEToken* group = m_build->token(TK_BRACKETS, "", { m_build->variable("x") });
    draw({ group });
    QCOMPARE(group->extent, group->firstList.extent);
    QCOMPARE(drawnTexts(), QStringList("x"));
    QVERIFY(recorded().ofKind(PaintRecord::Line).isEmpty());

    // A group whose brackets gave way to a bar ("(x+1)_") is the contents
    // under the bar.
    m_recorder.engine.records.clear();
    RyEToken* barred = m_build->token(
        TK_BRACKETS, "", { m_build->variable("x"), m_build->token(TK_ADD, "+"), m_build->number("1") });
    // Modifier 4 is the bar over a group. It adds nothing to the extent here: the line lies on the
    // top edge of the contents, at 100 - 20 + 4 = 84 for a height of 20 and an align of 4.
    barred->modifier = 4;
    draw({ barred }, 20, 100);
    QCOMPARE(barred->extent, barred->firstList.extent);
    const QVector<PaintRecord> lines = recorded().ofKind(PaintRecord::Line);
    QCOMPARE(lines.size(), 1);
    const double top = 100 - barred->extent.height + barred->extent.align;
    QCOMPARE(lines.first().line, QLineF(20, top, 20 + barred->extent.width, top));
}

void TestBrackets::missingClosingBracketAddsNothing()
{
    // "#" stands for a bracket that is absent. It adds no width and draws no text, so the group is
    // the opening bracket plus its contents.
    RyEToken* group = m_build->token(TK_BRACKETS, "(,#", { m_build->variable("x") });
    draw({ group });
    QCOMPARE(group->extent.width,
        group->firstList.extent.width + metricsOf(bracketFont()).horizontalAdvance(QLatin1Char('(')));
    QCOMPARE(drawnTexts(), QStringList({ "(", "x" }));
}

void TestBrackets::onlyTwoLimitTokensMakeLimits_data()
{
    QTest::addColumn<int>("limitCount");
    QTest::addColumn<bool>("widened");
    // Limits come as a pair. With one or three tokens in the second list the group is as wide as
    // without any.
    QTest::newRow("one") << 1 << false;
    QTest::newRow("two") << 2 << true;
    QTest::newRow("three") << 3 << false;
}

void TestBrackets::onlyTwoLimitTokensMakeLimits()
{
    QFETCH(int, limitCount);
    QFETCH(bool, widened);
    RyEToken* plain = m_build->token(TK_BRACKETS, "[,]", { m_build->variable("x") });
    draw({ plain });
    RyEToken* limited = m_build->token(TK_BRACKETS, "[,]", { m_build->variable("x") });
    // Adds 100, 200 and so on, numbers wide enough to show in the width of the group if they were
    // laid out.
    for (int i = 0; i < limitCount; ++i)
        limited->secondList.Add(m_build->number(QString::number(100 * (i + 1))));
    draw({ limited });
    if (widened)
        QVERIFY(limited->extent.width > plain->extent.width);
    else
        QCOMPARE(limited->extent.width, plain->extent.width);
}

void TestBrackets::limitsHangFromTheBracket()
{
    // The first token of the second list is the upper limit and the second token the lower one.
    draw({ m_build->token(TK_BRACKETS, "[,]", { m_build->variable("x") },
             { m_build->number("5"), m_build->number("1") }) },
        0, 100);
    // Limits at the right of the group: the upper above the baseline, the
    // lower below it.
    const PaintRecord upper = recorded().text("5");
    const PaintRecord lower = recorded().text("1");
    QVERIFY(upper.at.x() > recorded().text("x").at.x());
    QCOMPARE(upper.at.x(), lower.at.x());
    QVERIFY(upper.at.y() < 100);
    QVERIFY(lower.at.y() > 100);
    QVERIFY(upper.font.pointSizeF() < m_options.Font.pointSizeF()); // drawn smaller
}

void TestBrackets::barModifierSpansTheGroup()
{
    RyEToken* group = m_build->token(TK_BRACKETS, "(,)", { m_build->variable("x") });
    group->modifier = 4;
    draw({ group }, 20, 100);

    const QVector<PaintRecord> lines = recorded().ofKind(PaintRecord::Line);
    QCOMPARE(lines.size(), 1);
    const double top = 100 - group->extent.height + group->extent.align;
    QCOMPARE(lines.first().line.p1(), QPointF(20, top));
    QCOMPARE(lines.first().line.y2(), top);
    // From the left of "(" to the right of ")".
    const PaintRecord closing = recorded().text(")");
    // The right edge is taken from the font recorded with the character, the one it was really
    // drawn in.
    const double closingRight = closing.at.x() + metricsOf(closing.font).horizontalAdvance(QLatin1Char(')'));
    // The end of the bar may be up to three pixels off that edge; its left end and its height
    // above are compared exactly.
    QVERIFY(qAbs(lines.first().line.x2() - closingRight) <= 3);
}

void TestBrackets::tallClosingBracketKeepsTheTokenPen()
{
    // A tall group whose last token is drawn in a colour of its own.
    RyEToken* rows = m_build->token(TK_COLUMN, "", { m_build->number("1") },
        { m_build->token(TK_COLUMN, "", { m_build->number("2") }, { m_build->number("3") }) });
    // Two colours show which pen was used. The variable "x" is drawn in red just before the
    // closing parenthesis, so pieces that took over the pen left by the contents would come out
    // red instead of blue.
    m_options.UseOneFont = false;
    m_options.VariableColor = Qt::red;
    m_options.FontColor = Qt::blue;
    draw({ m_build->token(TK_BRACKETS, "(,)", { rows, m_build->variable("x") }) });

    QCOMPARE(recorded().text("x").pen.color(), QColor(Qt::red));
    // Every piece of the closing parenthesis is drawn in the group's colour.
    const QString closingPieces = QString() + QChar(0x239E) + QChar(0x239F) + QChar(0x23A0);
    // Counted because the loop alone would also pass if no piece had been found.
    int closing = 0;
    for (const PaintRecord& r : recorded().ofKind(PaintRecord::Text)) {
        if (!closingPieces.contains(r.text))
            continue;
        ++closing;
        QCOMPARE(r.pen.color(), QColor(Qt::blue));
    }
    QVERIFY(closing >= 2);
}

void TestBrackets::casesBraceAlignsItsMatrixLeft()
{
    // Two columns of cases, the first cell of the second column narrow.
    m_options.MatrixAlign = 2;
    RyEToken* matrix = m_build->token(TK_MATRIX, "",
        { m_build->number("1"), m_build->number("22222"), m_build->token(TK_SPACE, " "), m_build->number("3"),
            m_build->number("4") });
    draw({ m_build->token(TK_BRACKETS, "{,#", { matrix }) });
    const double left = recorded().text("1").at.x();
    // A cell of one digit and a cell of five in the same column can share their left edge only
    // when aligned left, so the brace has overridden the option.
    QCOMPARE(recorded().text("22222").at.x(), left);
    QCOMPARE(m_options.MatrixAlign, 2); // the options keep their alignment

    // The same matrix without the brace follows the option.
    m_recorder.engine.records.clear();
    RyEToken* alone = m_build->token(TK_MATRIX, "",
        { m_build->number("1"), m_build->number("22222"), m_build->token(TK_SPACE, " "), m_build->number("3"),
            m_build->number("4") });
    draw({ alone });
    // Under alignment 2 the narrow cell is moved to the right of where the wide one starts, which
    // proves that the equal edges above were due to the brace.
    QVERIFY(recorded().text("1").at.x() > recorded().text("22222").at.x());
}

void TestBrackets::fitFontToHeight_data()
{
    QTest::addColumn<int>("extra"); // target height minus the font's ascent
    QTest::newRow("equal: unchanged") << 0;
    QTest::newRow("much taller: at most 2.5 pt more") << 100;
    QTest::newRow("shorter: shrinks") << -6;
}

void TestBrackets::fitFontToHeight()
{
    QFETCH(int, extra);
    const QFont start(QStringLiteral("DejaVu Sans"), 20);
    m_painter->setFont(start);
    // The target is relative to the ascent of the starting font, so the three rows mean the same
    // whatever that ascent is in pixels.
    const int target = metricsOf(start).ascent() + extra;
    SetFontFromHeight(m_painter.get(), target);
    const QFont fitted = m_painter->font();

    if (extra == 0) {
        QCOMPARE(fontText(fitted), fontText(start));
    } else if (extra > 0) {
        // Growth stops at 2.5 points even though the target is far from reached: 20 pt becomes
        // 22.5 pt, and the weight goes up to 99.
        QCOMPARE(fitted.pointSizeF(), start.pointSizeF() + 2.5);
        QCOMPARE(fitted.weight(), 99);
    } else {
        // The smallest quarter-point size whose ascent still exceeds the target.
        QVERIFY(metricsOf(fitted).ascent() > target);
        // One quarter-point step further down must already reach the target or fall below it, so
        // together with the check above this pins the size to a single step.
        QFont smaller = fitted;
        smaller.setPointSizeF(fitted.pointSizeF() - 0.25);
        QVERIFY(metricsOf(smaller).ascent() <= target);
    }
}

void TestBrackets::fitFontNeverLoopsOrShrinksBelowOnePoint()
{
    const QFont start(QStringLiteral("DejaVu Sans"), 12);
    // A target of zero or less cannot be met by any font and has to leave the painter's font as it
    // was.
    for (int target : { 0, -5 }) {
        m_painter->setFont(start);
        SetFontFromHeight(m_painter.get(), target);
        QCOMPARE(fontText(m_painter->font()), fontText(start));
    }
    m_painter->setFont(start);
    // An ascent of one pixel asks for a tiny font; the search must end, and not below a size of
    // one point.
    SetFontFromHeight(m_painter.get(), 1);
    QVERIFY(m_painter->font().pointSizeF() >= 1.0);
    SetFontFromHeight(nullptr, 10); // no painter: nothing to do
}

// The moc output follows the class because Q_OBJECT is used in a source file.
QTEST_MAIN(TestBrackets)
#include "tst_brackets.moc"
