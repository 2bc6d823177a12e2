#include "equation/RyFontSetup.h"

#include "RyTestSupport.h"
#include "TypesetTestSupport.h"

#include <QtTest>

namespace
{

// The first point of each recorded polygon (an arrow head's tip).
QList<QPointF> polygonTips(const RecordingCanvas& canvas)
{
    QList<QPointF> tips;
    for (const QString& record : canvas.recordsOf("polygon")) {
        const QStringList corner = record.section(' ', 1, 1).split(',');
        tips << QPointF(corner.at(0).toDouble(), corner.at(1).toDouble());
    }
    return tips;
}

DrawnText findText(const RecordingCanvas& canvas, const QString& text)
{
    for (const DrawnText& t : drawnTexts(canvas)) {
        if (t.text == text)
            return t;
    }
    return DrawnText { 0, 0, QStringLiteral("(not drawn)") };
}

} // namespace

class TestAccents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RyFontSetup::install(); }
    void init();

    void accentBaseOfALoneLetter_data();
    void accentBaseOfALoneLetter();
    void dotSitsLowerOverAShortLetter();
    void accentOverNothingUsesOneCharacter();
    void accentOverSeveralTokensUsesTheListHeight();
    void hatTakesHalfAnAscentMore();
    void abVectorMarks_data();
    void abVectorMarks();
    void lowerCaseVectorMarksBelowTheLetter_data();
    void lowerCaseVectorMarksBelowTheLetter();
    void lowerCaseVectorArrowIsAlwaysFilled();
    void lowerCaseVectorLetterCentredOnTheAverageWidth();
    void indicatedVectorsMeasureAlikeAndDifferInHeads();
    void arcOverLetters();

private:
    // Measures and draws one token alone in a list at (x, y).
    RyEToken* typeset(RecordingCanvas& canvas, RyEToken* token, int x = 20, int y = 100)
    {
        RyETokenList list = TokenBuilder::listOf({ token }, m_options);
        Typesetter typesetter { &canvas.painter, m_options, &m_factory, {} };
        typesetter.measure(list);
        typesetter.draw(list, x, y);
        return token;
    }
    QFontMetrics metricsOf(const RecordingCanvas& canvas, bool bold = false) const
    {
        QFont font = m_options.Font;
        font.setBold(bold);
        return QFontMetrics(font, &canvas.device);
    }

    RyEOptions m_options { EP_TEXT };
    RyETokenFactory m_factory;
};

void TestAccents::init()
{
    m_options = RyEOptions(EP_TEXT);
    m_options.Font = testEquationFont();
    m_options.ArrowHeadStyle = 0;
    m_factory.Clear();
}

void TestAccents::accentBaseOfALoneLetter_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("lowered");
    QTest::newRow("x: no ascender") << "x" << true;
    QTest::newRow("z: no ascender") << "z" << true;
    QTest::newRow("b: ascender") << "b" << false;
    QTest::newRow("p: not in the table") << "p" << false;
}

void TestAccents::accentBaseOfALoneLetter()
{
    QFETCH(QString, letter);
    QFETCH(bool, lowered);
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* variable = b.variable(letter);
    RyEToken* accent = typeset(canvas, b.token(TK_MODIFIER, ":", { variable }));
    const int letterHeight = variable->extent.height;
    QCOMPARE(accent->firstList.extent.height, lowered ? static_cast<int>(letterHeight * 0.75) : letterHeight);
    QCOMPARE(accent->extent.height, accent->firstList.extent.height + metricsOf(canvas).descent());
}

void TestAccents::dotSitsLowerOverAShortLetter()
{
    RecordingCanvas overX, overB;
    TokenBuilder b(m_factory);
    typeset(overX, b.token(TK_MODIFIER, ":", { b.variable("x") }));
    typeset(overB, b.token(TK_MODIFIER, ":", { b.variable("b") }));
    const DrawnText dotX = findText(overX, ".");
    const DrawnText dotB = findText(overB, ".");
    QVERIFY(dotX.y > dotB.y);
    QVERIFY(dotX.y < 100); // still above the baseline
}

void TestAccents::accentOverNothingUsesOneCharacter()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* accent = typeset(canvas, b.token(TK_MODIFIER, "_"), 20, 100);
    const QFontMetrics font = metricsOf(canvas);
    QCOMPARE(accent->extent.width, font.averageCharWidth());
    QCOMPARE(accent->extent.height, font.height() + font.descent());
    const QList<DrawnLine> lines = drawnLines(canvas);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().from, QPointF(20, 100 - font.height()));
    QCOMPARE(lines.first().to, QPointF(20 + font.averageCharWidth(), 100 - font.height()));
}

void TestAccents::accentOverSeveralTokensUsesTheListHeight()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* accent = typeset(canvas, b.token(TK_MODIFIER, "::", { b.variable("x"), b.variable("x") }));
    RyETokenList alone = TokenBuilder::listOf({ b.variable("x"), b.variable("x") }, m_options);
    Typesetter typesetter { &canvas.painter, m_options, &m_factory, {} };
    const RyESize list = typesetter.measure(alone);
    QCOMPARE(accent->firstList.extent, list);
    QCOMPARE(accent->extent.height, list.height + metricsOf(canvas).descent());
    QCOMPARE(canvas.recordsOf("text").filter(QRegularExpression(" \\.$")).size(), 2); // two dots
}

void TestAccents::hatTakesHalfAnAscentMore()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* accent = typeset(canvas, b.token(TK_MODIFIER, "^^", { b.number("7") }));
    const QFontMetrics font = metricsOf(canvas);
    QCOMPARE(accent->extent.height, accent->firstList.extent.height + font.descent() + font.ascent() / 2);
    QVERIFY(findText(canvas, "^").y < 100);
}

void TestAccents::abVectorMarks_data()
{
    QTest::addColumn<int>("doubleCaps");
    QTest::addColumn<int>("headStyle");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("heads"); // filled
    QTest::newRow("0: letters only") << 0 << 0 << 0 << 0;
    QTest::newRow("1: arrow") << 1 << 0 << 1 << 1;
    QTest::newRow("2: bar") << 2 << 0 << 1 << 0;
    QTest::newRow("3: arrows both ways") << 3 << 0 << 1 << 2;
    QTest::newRow("3 with open heads") << 3 << 1 << 5 << 0;
}

void TestAccents::abVectorMarks()
{
    QFETCH(int, doubleCaps);
    QFETCH(int, headStyle);
    QFETCH(int, lines);
    QFETCH(int, heads);
    m_options.DoubleCaps = doubleCaps;
    m_options.ArrowHeadStyle = headStyle;
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* vector = typeset(canvas, b.token(TK_ABVECTOR, "AB"));

    const QFontMetrics font = metricsOf(canvas);
    const int d = font.descent();
    const int room = doubleCaps == 0 ? 0 : std::max(d, static_cast<int>(1.33 * d));
    QCOMPARE(vector->extent.width, std::max(font.horizontalAdvance("AB"), font.averageCharWidth()));
    QCOMPARE(vector->extent.height, font.height() + room);
    QCOMPARE(vector->extent.align, d);
    QCOMPARE(drawnLines(canvas).size(), lines);
    QCOMPARE(canvas.recordsOf("polygon").size(), heads);
    QCOMPARE(findText(canvas, "AB").x, 20.0);
}

void TestAccents::lowerCaseVectorMarksBelowTheLetter_data()
{
    QTest::addColumn<int>("displayVect");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<double>("descents"); // below the baseline
    QTest::newRow("tilde under x") << 2 << "x" << 2.5;
    QTest::newRow("tilde under y") << 2 << "y" << 3.5;
    QTest::newRow("underline of x") << 1 << "x" << 2.0 / 3;
    QTest::newRow("underline of y") << 1 << "y" << 4.0 / 3;
}

void TestAccents::lowerCaseVectorMarksBelowTheLetter()
{
    QFETCH(int, displayVect);
    QFETCH(QString, letter);
    QFETCH(double, descents);
    m_options.DisplayVect = displayVect;
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    typeset(canvas, b.token(TK_LCVECTOR, letter), 20, 100);
    const int d = metricsOf(canvas, true).descent(); // vector letters are bold
    if (displayVect == 2) {
        QCOMPARE(findText(canvas, "~").y, 100.0 + static_cast<int>(d * descents));
    } else {
        const QList<DrawnLine> lines = drawnLines(canvas);
        QCOMPARE(lines.size(), 1);
        const int k = static_cast<int>(std::lround(descents * 3)) * d / 3;
        QCOMPARE(lines.first().from.y(), 100.0 + k);
    }
}

void TestAccents::lowerCaseVectorArrowIsAlwaysFilled()
{
    m_options.DisplayVect = 3;
    m_options.ArrowHeadStyle = 1;
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* vector = typeset(canvas, b.token(TK_LCVECTOR, "v"));
    QCOMPARE(canvas.recordsOf("polygon").size(), 1);
    QCOMPARE(drawnLines(canvas).size(), 1); // the shaft
    const int d = metricsOf(canvas, true).descent();
    QCOMPARE(
        vector->extent.height, metricsOf(canvas, true).height() + std::max(d, static_cast<int>(1.33 * d)));
}

void TestAccents::lowerCaseVectorLetterCentredOnTheAverageWidth()
{
    m_options.DisplayVect = 1;
    TokenBuilder b(m_factory);
    RecordingCanvas narrow, wide;
    typeset(narrow, b.token(TK_LCVECTOR, "i"), 20, 100);
    typeset(wide, b.token(TK_LCVECTOR, "m"), 20, 100);
    const QFontMetrics font = metricsOf(narrow, true);
    QCOMPARE(findText(narrow, "i").x, 20.0 + (font.averageCharWidth() - font.horizontalAdvance('i')) / 2);
    QVERIFY(findText(wide, "m").x < 20);
}

void TestAccents::indicatedVectorsMeasureAlikeAndDifferInHeads()
{
    TokenBuilder b(m_factory);
    RecordingCanvas right, left, both;
    RyEToken* r = typeset(right, b.token(TK_IVRIGHT, "", { b.variable("u"), b.variable("v") }), 20, 100);
    RyEToken* l = typeset(left, b.token(TK_IVLEFT, "", { b.variable("u"), b.variable("v") }), 20, 100);
    RyEToken* o = typeset(both, b.token(TK_IVBOTH, "", { b.variable("u"), b.variable("v") }), 20, 100);
    QCOMPARE(r->extent, l->extent);
    QCOMPARE(r->extent, o->extent);

    const int width = r->firstList.extent.width;
    QCOMPARE(polygonTips(right).size(), 1);
    QCOMPARE(polygonTips(right).first().x(), 20.0 + width);
    QCOMPARE(polygonTips(left).size(), 1);
    QCOMPARE(polygonTips(left).first().x(), 20.0);
    QCOMPARE(polygonTips(both).size(), 2);
    // The shaft runs above the contents.
    const DrawnLine shaft = drawnLines(right).first();
    QCOMPARE(shaft.from.x(), 20.0);
    QCOMPARE(shaft.to.x(), 20.0 + width);
    QVERIFY(shaft.from.y() < 100 - r->firstList.extent.height + r->firstList.extent.align);
}

void TestAccents::arcOverLetters()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* arc = typeset(canvas, b.token(TK_ARC, "", { b.variable("A"), b.variable("B") }));
    const int d = metricsOf(canvas).descent();
    QCOMPARE(arc->extent.height, arc->firstList.extent.height + std::max(d, static_cast<int>(1.33 * d)));
    QCOMPARE(arc->extent.width, arc->firstList.extent.width);
    QCOMPARE(canvas.records().count(QStringLiteral("path")), 1); // the arc
    QCOMPARE(canvas.records().first(), QStringLiteral("path")); // drawn before the letters
    // The upper half of an ellipse over the letters, its ends on their top.
    const QRectF bounds = canvas.device.shapes().first().path.boundingRect();
    const int top = 100 - arc->firstList.extent.height + arc->firstList.extent.align;
    QCOMPARE(qRound(bounds.left()), 21);
    QCOMPARE(qRound(bounds.width()), arc->firstList.extent.width);
    QCOMPARE(qRound(bounds.bottom()), top + 1);
    QCOMPARE(drawnTexts(canvas).size(), 2);
}

QTEST_MAIN(TestAccents)
#include "tst_accents.moc"
