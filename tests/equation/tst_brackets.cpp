#include "equation/DisplayFactor.h"
#include "equation/RyEBracketsRender.h"
#include "equation/RyFontSetup.h"

#include "RyTestSupport.h"
#include "TypesetTestSupport.h"

#include <QtTest>

#include <cmath>

namespace
{

const QChar BraceBottom(0x23A9), BraceMiddle(0x23A8), BraceExtension(0x23AA), BraceTop(0x23A7);
const QChar ParenBottom(0x239D), ParenExtension(0x239C), ParenTop(0x239B);

RyESize contentsOf(int height, int align = 0, int width = 0)
{
    RyESize size;
    size.width = width;
    size.height = height;
    size.align = align;
    return size;
}

// What fitting may change of a font.
QString fontText(const QFont& font)
{
    return QStringLiteral("%1 %2pt weight %3").arg(font.family()).arg(font.pointSizeF()).arg(font.weight());
}

} // namespace

class TestBrackets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RyFontSetup::install(); }
    void init();
    void cleanup() { GLOBAL_DisplayFactor = 1.0; }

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
    void fitFontToHeight_data();
    void fitFontToHeight();
    void fitFontNeverLoopsOrShrinksBelowOnePoint();

private:
    RyEOptions m_options { EP_TEXT };
    RyETokenFactory m_factory;
};

void TestBrackets::init()
{
    m_options = RyEOptions(EP_TEXT);
    m_options.Font = testEquationFont();
    m_factory.Clear();
}

void TestBrackets::displayFactorStartsAtOne()
{
    QCOMPARE(GLOBAL_DisplayFactor, 1.0);
}

void TestBrackets::shortUpToOnePointTwoLines()
{
    ImageCanvas canvas;
    const QFont bracket = bracketFontOf(m_options.Font);
    const QFontMetrics font(bracket, &canvas.image);
    const int limit = static_cast<int>(std::floor(1.2 * font.height()));

    const RyESize shortSize
        = RyEBracketsRender::GetExtent(&canvas.painter, "(", contentsOf(limit, 3), m_options.Font);
    QCOMPARE(shortSize.width, font.horizontalAdvance(QLatin1Char('(')));
    QCOMPARE(shortSize.height, font.height());
    QCOMPARE(shortSize.align, 3);
    QString text = "(";
    QVERIFY(!RyEBracketsRender::Draw(
        &canvas.painter, 0, 100, text, contentsOf(limit, 3), m_options.Font, Qt::black));

    const RyESize tall
        = RyEBracketsRender::GetExtent(&canvas.painter, "(", contentsOf(limit + 1, 3), m_options.Font);
    QCOMPARE(tall.height, limit + 1 + font.descent());
    QCOMPARE(tall.align, 3 + font.descent() / 2);
    QVERIFY(tall.width > 0);
    QVERIFY(RyEBracketsRender::Draw(
        &canvas.painter, 0, 100, text, contentsOf(limit + 1, 3), m_options.Font, Qt::black));
}

void TestBrackets::tallBracketStacksPieces_data()
{
    QTest::addColumn<QString>("bracket");
    QTest::addColumn<int>("pieces");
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

    RecordingCanvas canvas;
    const QFontMetrics font(bracketFontOf(m_options.Font), &canvas.device);
    // Contents exactly `pieces` ascents of the bracket font high.
    const RyESize contents = contentsOf(pieces * font.ascent(), 4);
    QString text = bracket;
    QVERIFY(RyEBracketsRender::Draw(&canvas.painter, 10, 200, text, contents, m_options.Font, Qt::black));

    const QList<DrawnText> drawn = drawnTexts(canvas);
    QCOMPARE(drawn.size(), pieces);
    QString glyphs;
    for (const DrawnText& t : drawn)
        glyphs += t.text;
    QCOMPARE(glyphs, bottomToTop);

    // One column, pieces of equal height upwards from the bottom one.
    const int step = contents.height / pieces;
    for (int i = 1; i < drawn.size(); ++i) {
        QCOMPARE(drawn.at(i).x, drawn.first().x);
        QCOMPARE(drawn.at(i).y, drawn.at(i - 1).y - step);
    }
    QVERIFY(drawn.first().x >= 10);
}

void TestBrackets::tallWidthFollowsDisplayFactor()
{
    ImageCanvas canvas;
    const RyESize contents = contentsOf(200, 10);
    const int natural = RyEBracketsRender::GetExtent(&canvas.painter, "(", contents, m_options.Font).width;
    // The width of the bottom piece in the font the measuring leaves behind.
    QCOMPARE(natural, QFontMetrics(canvas.painter.font(), &canvas.image).horizontalAdvance(ParenBottom));
    GLOBAL_DisplayFactor = 2.5;
    const int scaled = RyEBracketsRender::GetExtent(&canvas.painter, "(", contents, m_options.Font).width;
    QCOMPARE(scaled, static_cast<int>(natural * 2.5));
}

void TestBrackets::unknownStringsShortAsTextTallAsNothing()
{
    RecordingCanvas canvas;
    const QFontMetrics font(bracketFontOf(m_options.Font), &canvas.device);
    QCOMPARE(RyEBracketsRender::GetExtent(&canvas.painter, "<", contentsOf(5), m_options.Font).width,
        font.horizontalAdvance(QLatin1Char('<')));
    QCOMPARE(RyEBracketsRender::GetExtent(&canvas.painter, "<", contentsOf(300), m_options.Font).width, 0);
    QString text = "<";
    QVERIFY(
        RyEBracketsRender::Draw(&canvas.painter, 0, 300, text, contentsOf(300), m_options.Font, Qt::black));
    QVERIFY(canvas.recordsOf("text").isEmpty());
}

void TestBrackets::doubleSquareBracketsAreLinesAroundOneCharacter()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyETokenList list
        = TokenBuilder::listOf({ b.token(TK_BRACKETS, "[|,|]", { b.variable("x") }) }, m_options);
    Typesetter typesetter { &canvas.painter, m_options, &m_factory, {} };
    typesetter.measure(list);
    const RyESize contents = list.GetAt(0)->firstList.extent;
    typesetter.draw(list, 10, 100);

    // Only the letter is text; each bracket is four lines spanning the contents.
    const QList<DrawnText> texts = drawnTexts(canvas);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first().text, QStringLiteral("x"));
    const QList<DrawnLine> lines = drawnLines(canvas);
    QCOMPARE(lines.size(), 8);
    const double top = 100 - contents.height + contents.align;
    const double bottom = 100 + contents.align;
    QCOMPARE(lines.at(1).from, QPointF(10, bottom)); // "[|": left stroke upwards
    QCOMPARE(lines.at(1).to, QPointF(10, top));
    for (const DrawnLine& line : lines) {
        QVERIFY(line.from.y() >= top && line.from.y() <= bottom);
        QVERIFY(line.to.y() >= top && line.to.y() <= bottom);
    }
    // The closing bracket stands right of the letter.
    QCOMPARE(lines.at(4).from.x(), texts.first().x + contents.width);
}

void TestBrackets::plainBarsAroundShortContents()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyETokenList list
        = TokenBuilder::listOf({ b.token(TK_BRACKETS, "|[,]|", { b.variable("x") }) }, m_options);
    Typesetter typesetter { &canvas.painter, m_options, &m_factory, {} };
    typesetter.measure(list);
    typesetter.draw(list, 0, 100);
    QStringList glyphs;
    for (const DrawnText& t : drawnTexts(canvas))
        glyphs << t.text;
    QCOMPARE(glyphs, QStringList({ "|", "x", "|" }));
    QVERIFY(canvas.recordsOf("line").isEmpty());
}

void TestBrackets::emptyTextIsTheContents()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyETokenList list = TokenBuilder::listOf({ b.token(TK_BRACKETS, "", { b.variable("x") }) }, m_options);
    Typesetter typesetter { &canvas.painter, m_options, &m_factory, {} };
    typesetter.measure(list);
    RyEToken* group = list.GetAt(0);
    QCOMPARE(group->extent, group->firstList.extent);
    typesetter.draw(list, 0, 100);
    QCOMPARE(drawnTexts(canvas).size(), 1);
}

void TestBrackets::missingClosingBracketAddsNothing()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyETokenList list = TokenBuilder::listOf({ b.token(TK_BRACKETS, "(,#", { b.variable("x") }) }, m_options);
    Typesetter typesetter { &canvas.painter, m_options, &m_factory, {} };
    typesetter.measure(list);
    RyEToken* group = list.GetAt(0);
    const QFontMetrics bracket(bracketFontOf(m_options.Font), &canvas.device);
    QCOMPARE(
        group->extent.width, group->firstList.extent.width + bracket.horizontalAdvance(QLatin1Char('(')));
    typesetter.draw(list, 0, 100);
    QStringList glyphs;
    for (const DrawnText& t : drawnTexts(canvas))
        glyphs << t.text;
    QCOMPARE(glyphs, QStringList({ "(", "x" }));
}

void TestBrackets::onlyTwoLimitTokensMakeLimits_data()
{
    QTest::addColumn<int>("limitCount");
    QTest::addColumn<bool>("widened");
    QTest::newRow("one") << 1 << false;
    QTest::newRow("two") << 2 << true;
    QTest::newRow("three") << 3 << false;
}

void TestBrackets::onlyTwoLimitTokensMakeLimits()
{
    QFETCH(int, limitCount);
    QFETCH(bool, widened);
    ImageCanvas canvas;
    TokenBuilder b(m_factory);
    Typesetter typesetter { &canvas.painter, m_options, &m_factory, {} };

    RyETokenList plain
        = TokenBuilder::listOf({ b.token(TK_BRACKETS, "[,]", { b.variable("x") }) }, m_options);
    RyEToken* limited = b.token(TK_BRACKETS, "[,]", { b.variable("x") });
    for (int i = 0; i < limitCount; ++i)
        limited->secondList.Add(b.number(QString::number(100 * (i + 1))));
    RyETokenList withLimits = TokenBuilder::listOf({ limited }, m_options);

    const int plainWidth = typesetter.measure(plain).width;
    const int width = typesetter.measure(withLimits).width;
    if (widened)
        QVERIFY(width > plainWidth);
    else
        QCOMPARE(width, plainWidth);
}

void TestBrackets::limitsHangFromTheBracket()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* group = b.token(TK_BRACKETS, "[,]", { b.variable("x") }, { b.number("5"), b.number("1") });
    RyETokenList list = TokenBuilder::listOf({ group }, m_options);
    Typesetter typesetter { &canvas.painter, m_options, &m_factory, {} };
    typesetter.measure(list);
    typesetter.draw(list, 0, 100);

    // Limits at the right of the group: upper above the baseline, lower below.
    const QList<DrawnText> texts = drawnTexts(canvas);
    DrawnText upper, lower, letter;
    for (const DrawnText& t : texts) {
        if (t.text == QLatin1String("5"))
            upper = t;
        else if (t.text == QLatin1String("1"))
            lower = t;
        else if (t.text == QLatin1String("x"))
            letter = t;
    }
    QVERIFY(upper.x > letter.x);
    QCOMPARE(upper.x, lower.x);
    QVERIFY(upper.y < 100);
    QVERIFY(lower.y > 100);
}

void TestBrackets::barModifierSpansTheGroup()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* group = b.token(TK_BRACKETS, "(,)", { b.variable("x") });
    group->modifier = 4;
    RyETokenList list = TokenBuilder::listOf({ group }, m_options);
    Typesetter typesetter { &canvas.painter, m_options, &m_factory, {} };
    typesetter.measure(list);
    typesetter.draw(list, 20, 100);

    const QList<DrawnLine> lines = drawnLines(canvas);
    QCOMPARE(lines.size(), 1);
    const double top = 100 - group->extent.height + group->extent.align;
    QCOMPARE(lines.first().from, QPointF(20, top));
    QCOMPARE(lines.first().to.y(), top);
    // From the left of "(" to the right of ")".
    double closingRight = 0;
    for (const DrawnText& t : drawnTexts(canvas)) {
        if (t.text == QLatin1String(")"))
            closingRight = t.x + QFontMetrics(canvas.painter.font(), &canvas.device).horizontalAdvance(')');
    }
    QVERIFY(closingRight > 20);
    QVERIFY(qAbs(lines.first().to.x() - closingRight) <= 3);
}

void TestBrackets::tallClosingBracketKeepsTheTokenPen()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    // A tall group whose last token is drawn in a colour of its own.
    RyEToken* column = b.token(TK_COLUMN, "", { b.number("1") },
        { b.token(TK_COLUMN, "", { b.number("2") },
            { b.token(TK_COLUMN, "", { b.number("3") }, { b.number("4") }) }) });
    RyEToken* coloured = b.variable("x");
    RyETokenList list
        = TokenBuilder::listOf({ b.token(TK_BRACKETS, "(,)", { column, coloured }) }, m_options);
    m_options.VariableColor = Qt::red;
    m_options.FontColor = Qt::blue;
    m_options.UseOneFont = false;
    Typesetter typesetter { &canvas.painter, m_options, &m_factory, {} };
    typesetter.measure(list);
    typesetter.draw(list, 0, 200);

    // Every piece of the closing parenthesis is drawn in the group's colour.
    const QString closingPieces = QString() + QChar(0x239E) + QChar(0x239F) + QChar(0x23A0);
    int closing = 0;
    for (const RecordedShape& shape : canvas.device.shapes()) {
        if (!shape.text.startsWith(QLatin1String("text ")) || !closingPieces.contains(shape.text.right(1)))
            continue;
        ++closing;
        QCOMPARE(shape.pen.color(), QColor(Qt::blue));
    }
    QVERIFY(closing >= 2);
}

void TestBrackets::fitFontToHeight_data()
{
    QTest::addColumn<int>("extra"); // target height minus the font's ascent
    QTest::addColumn<double>("grownPoints"); // -1: shrunk, checked by ascent
    QTest::newRow("equal: unchanged") << 0 << 0.0;
    QTest::newRow("much taller: at most 2.5 pt more") << 100 << 2.5;
    QTest::newRow("shorter: shrinks") << -6 << -1.0;
}

void TestBrackets::fitFontToHeight()
{
    QFETCH(int, extra);
    QFETCH(double, grownPoints);
    ImageCanvas canvas;
    const QFont start(QStringLiteral("DejaVu Sans"), 20);
    canvas.painter.setFont(start);
    const int ascent = QFontMetrics(start, &canvas.image).ascent();
    const int target = ascent + extra;
    SetFontFromHeight(&canvas.painter, target);
    const QFont fitted = canvas.painter.font();

    if (extra == 0) {
        QCOMPARE(fontText(fitted), fontText(start));
    } else if (grownPoints > 0) {
        QCOMPARE(fitted.pointSizeF(), start.pointSizeF() + grownPoints);
        QCOMPARE(fitted.weight(), 99);
    } else {
        // The smallest quarter-point size whose ascent still exceeds the target.
        QVERIFY(QFontMetrics(fitted, &canvas.image).ascent() > target);
        QFont smaller = fitted;
        smaller.setPointSizeF(fitted.pointSizeF() - 0.25);
        QVERIFY(QFontMetrics(smaller, &canvas.image).ascent() <= target);
    }
}

void TestBrackets::fitFontNeverLoopsOrShrinksBelowOnePoint()
{
    ImageCanvas canvas;
    const QFont start(QStringLiteral("DejaVu Sans"), 12);
    for (int target : { 0, -5 }) {
        canvas.painter.setFont(start);
        SetFontFromHeight(&canvas.painter, target);
        QCOMPARE(fontText(canvas.painter.font()), fontText(start));
    }
    canvas.painter.setFont(start);
    SetFontFromHeight(&canvas.painter, 1);
    QVERIFY(canvas.painter.font().pointSizeF() >= 1.0);
    SetFontFromHeight(nullptr, 10); // no painter: nothing to do
}

QTEST_MAIN(TestBrackets)
#include "tst_brackets.moc"
