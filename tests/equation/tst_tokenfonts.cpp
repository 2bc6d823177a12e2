/*
 * Checks which font, colour and size a token chooses for itself, and what it sets on a painter,
 * without laying out or drawing an equation. Tests build single tokens or small trees, set options
 * and nesting levels, then compare the result of _fontColor() or the painter's state after
 * SelectGUI(). The shared options, factory and builder are renewed by init() before each test run,
 * so a test may change the options freely. Slots ending in _data supply rows whose columns the
 * slot of the same name fetches by name.
 */
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyFontSetup.h"

#include "PaintRecorder.h"
#include "TypesetTrees.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

// Lets the enum travel in a QVariant, which the "type" column of classFonts_data() and its QFETCH
// rely on. The macro has to stand outside any namespace or class.
Q_DECLARE_METATYPE(RyETokenTypes)

// Fonts and colours of tokens by nesting level and class.
class TestTokenFonts : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, while init() runs again for each test function and each
    // data row.
    void initTestCase() { RyFontSetup::install(); }
    void init();

    void scriptLevelsShrinkTheFont_data();
    void scriptLevelsShrinkTheFont();
    void fractionLevelsShrinkOnlyInsideSmallFractions();
    void shrinkingNeverReachesZero();
    void classFonts_data();
    void classFonts();
    void spanFormatsGiveFontAndColour();
    void useOneFontDropsClassFontsAndColours();
    void penFollowsTheFontSize_data();
    void penFollowsTheFontSize();
    void inactivePainterIsLeftAlone();
    void descenders_data();
    void descenders();

private:
    // Declared before the builder, so it is destroyed after it; the builder is constructed on a
    // reference to this factory.
    std::unique_ptr<RyETokenFactory> m_factory;
    std::unique_ptr<TypesetTreeBuilder> m_build;
    RyEOptions m_options;
};

void TestTokenFonts::init()
{
    m_factory.reset(new RyETokenFactory);
    // Has to follow the factory's reset: the previous builder was made on the factory that was
    // just deleted.
    m_build.reset(new TypesetTreeBuilder(*m_factory));
    m_options = RyEOptions(EP_TEXT);
    // Class fonts and colours apply only while this is off; useOneFontDropsClassFontsAndColours()
    // turns it on to check the opposite.
    m_options.UseOneFont = false;
}

void TestTokenFonts::scriptLevelsShrinkTheFont_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<double>("factor");
    // PowerLevelMax 2, PowerLevelRatio 0.3: each level takes 0.3 off, at most two levels.
    QTest::newRow("base") << 0 << 1.0;
    // One level: 1 - 1 * 0.3 = 0.7 of the base size.
    QTest::newRow("exponent") << 1 << 0.7;
    QTest::newRow("exponent of an exponent") << 2 << 0.4;
    // Depth 3 is capped at PowerLevelMax, so it keeps the 1 - 2 * 0.3 = 0.4 of depth 2.
    QTest::newRow("deeper still") << 3 << 0.4;
    // Depth -1 is only a marker that makes the test pick the subscript token. The factor equals 1
    // - 1.5 * 0.3, so a subscript shrinks by one and a half levels here.
    QTest::newRow("subscript") << -1 << 0.55;
}

void TestTokenFonts::scriptLevelsShrinkTheFont()
{
    QFETCH(int, depth);
    QFETCH(double, factor);
    m_options.PowerLevelMax = 2;
    m_options.PowerLevelRatio = 0.3;
    // x^(y^(z^w)) and x_i
    RyEToken* w = m_build->variable("w");
    // The leaf tokens are kept in variables so that their fonts can be queried after the levels
    // have been set through the root list.
    RyEToken* z = m_build->variable("z");
    RyEToken* y = m_build->variable("y");
    RyEToken* i = m_build->variable("i");
    RyETokenList root;
    root.Add(m_build->variable("x"));
    root.Add(m_build->power({ y, m_build->power({ z, m_build->power({ w }) }) }));
    root.Add(m_build->subscript({ i }));
    // Passes the levels down the tree from 0 at the root. Without this call the nested tokens
    // would not know their depth when asked for a font.
    root.SetPowerParamLevel(0.0, m_options);

    // Indexed by depth: 0 is x on the base line, 1 is y, 2 is z and 3 is w.
    const RyEToken* shown[] = { root.GetAt(0), y, z, w };
    const RyEToken* token = depth < 0 ? i : shown[depth];
    const double size = m_options.Font.pointSizeF();
    QCOMPARE(token->_fontColor(m_options, {}, true).font.pointSizeF(), size * factor);
    // With false as the last argument the nesting level is ignored and the full size comes back,
    // even for the deepest token.
    QCOMPARE(token->_fontColor(m_options, {}, false).font.pointSizeF(), size);
}

void TestTokenFonts::fractionLevelsShrinkOnlyInsideSmallFractions()
{
    RyEToken* small = m_build->number("1");
    RyEToken* built = m_build->number("2");
    RyETokenList root;
    root.Add(m_build->token(TK_SMALLFRACTION, "/", { small }, { m_build->number("3") }));
    root.Add(m_build->fraction({ built }, { m_build->number("4") }));
    // Both fractions sit at level 0 in the same list, so the different sizes below come from the
    // kind of fraction alone.
    root.SetFractionLevel(0, m_options);

    const double size = m_options.Font.pointSizeF();
    QCOMPARE(small->_fontColor(m_options, {}, true).font.pointSizeF(), size * (1 - m_options.FracLevelRatio));
    QCOMPARE(built->_fontColor(m_options, {}, true).font.pointSizeF(), size);
}

void TestTokenFonts::shrinkingNeverReachesZero()
{
    // Ten levels at 0.3 each would give a negative size; the font stays usable.
    m_options.FracLevelMax = 10;
    // Both maxima are raised to 10, or the cap would stop the shrinking before the size could go
    // below zero.
    m_options.PowerLevelMax = 10;
    RyEToken* deep = m_build->variable("x");
    // The levels are written straight into the token, which spares building ten nested lists.
    deep->fractionLevel = 10;
    deep->powerParamLevel = 10;
    const QFont font = deep->_fontColor(m_options, {}, true).font;
    QVERIFY(font.pointSizeF() > 0);
    // The lower bound is exactly one point, not merely some positive size.
    QCOMPARE(font.pointSizeF(), 1.0);
}

// QtTest calls this before init(), when the options member may still hold an earlier test's
// settings. The main family is therefore read from a fresh RyEOptions.
void TestTokenFonts::classFonts_data()
{
    QTest::addColumn<RyETokenTypes>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("sizeFactor");

    // Options set in classFonts(): FunctionsBold, UnitsItalic off, FunctionFont
    // "Arial", class colours all distinct, redTicks, MultiplyStyle 1.
    const QString main = RyEOptions(EP_TEXT).Font.family();
    QTest::newRow("function") << TK_FUNCTION << "sin"
                              << "Arial" << true << false << QColor(Qt::darkGreen) << 1.0;
    QTest::newRow("unit") << TK_UNIT << "cm"
                          << "Times New Roman" << true << false << QColor(Qt::darkCyan) << 1.0;
    QTest::newRow("greek") << TK_GREEK << "π"
                           << "Cambria Math" << false << false << QColor(Qt::magenta) << 1.0;
    QTest::newRow("variable") << TK_VARIABLE << "x" << main << false << true << QColor(Qt::darkBlue) << 1.0;
    QTest::newRow("symbol") << TK_SYMBOL << "∞"
                            << "Cambria Math" << true << false << QColor(Qt::black) << 1.0;
    QTest::newRow("spaced symbol") << TK_SPACEDSYMBOL << "≤"
                                   << "Cambria Math" << true << false << QColor(Qt::black) << 1.0;
    // Depends on MultiplyStyle 1, set in classFonts(); the "*" is then expected in the same bold
    // font as the symbols.
    QTest::newRow("middle dot") << TK_MULTIPLY << "*"
                                << "Cambria Math" << true << false << QColor(Qt::black) << 1.0;
    QTest::newRow("unbold symbol") << TK_UNBOLDSYMBOL << "°"
                                   << "Cambria Math" << false << false << QColor(Qt::black) << 1.0;
    QTest::newRow("tick") << TK_WDSYMBOL << "✓"
                          << "Cambria Math" << false << false << QColor("red") << 1.0;
    QTest::newRow("lower-case vector")
        << TK_LCVECTOR << "v" << main << true << false << QColor(Qt::black) << 1.0;
    // Shares its text with the "number" row at the end, so the token type alone accounts for the
    // factor 1.45.
    QTest::newRow("whole number") << TK_WHOLENUMBER << "2" << main << false << false << QColor(Qt::black)
                                  << 1.45;
    // This row and the next have the same type; the text decides between three times the size for
    // "sum" and the normal size for "lim".
    QTest::newRow("sum") << TK_CODEDRAW2 << "sum" << main << false << false << QColor(Qt::black) << 3.0;
    QTest::newRow("limit") << TK_CODEDRAW2 << "lim" << main << false << false << QColor(Qt::black) << 1.0;
    QTest::newRow("number") << TK_NUMBER << "2" << main << false << false << QColor(Qt::black) << 1.0;
}

void TestTokenFonts::classFonts()
{
    QFETCH(RyETokenTypes, type);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, colour);
    QFETCH(double, sizeFactor);

    m_options.FunctionsBold = true;
    m_options.UnitsItalic = false;
    m_options.FunctionFont = QStringLiteral("Arial");
    m_options.FunctionColor = Qt::darkGreen;
    m_options.UnitColor = Qt::darkCyan;
    m_options.GreekColor = Qt::magenta;
    m_options.VariableColor = Qt::darkBlue;
    m_options.redTicks = true;
    m_options.MultiplyStyle = 1;

    RyEToken* token = m_build->token(type, text);
    const RyFontColor result = token->_fontColor(m_options, {}, true);
    QCOMPARE(result.font.family(), family);
    QCOMPARE(result.font.bold(), bold);
    QCOMPARE(result.font.italic(), italic);
    QCOMPARE(result.color, colour);
    // The token stands alone with no nesting levels set, so any difference from the base size is
    // the class's own factor.
    QCOMPARE(result.font.pointSizeF(), m_options.Font.pointSizeF() * sizeFactor);
    QVERIFY(!result.font.strikeOut());
}

void TestTokenFonts::spanFormatsGiveFontAndColour()
{
    QFont spanFont(QStringLiteral("Arial"), 20);
    spanFont.setUnderline(true);
    spanFont.setStrikeOut(true);
    // A token's formatIndex is a position in this list; with one entry, 0 is the only valid index.
    const QList<RyFontColor> spans { { spanFont, QColor(Qt::darkRed) } };
    m_options.GreekColor = Qt::magenta;
    m_options.VariableColor = Qt::darkBlue;
    m_options.MultiplyStyle = 1;

    RyEToken* variable = m_build->variable("x");
    variable->formatIndex = 0;
    const RyFontColor v = variable->_fontColor(m_options, spans, true);
    QCOMPARE(v.font.family(), QStringLiteral("Arial"));
    QCOMPARE(v.font.pointSizeF(), 20.0);
    // The span's family and size are taken over, but its underline and strike-out are dropped.
    QVERIFY(!v.font.underline());
    QVERIFY(!v.font.strikeOut());
    QCOMPARE(v.color, QColor(Qt::darkRed));

    // A Greek letter takes its class colour even inside a span.
    RyEToken* greek = m_build->token(TK_GREEK, "π");
    greek->formatIndex = 0;
    QCOMPARE(greek->_fontColor(m_options, spans, true).color, QColor(Qt::magenta));

    // Inside a span the middle dot is not made bold.
    RyEToken* dot = m_build->token(TK_MULTIPLY, "*");
    dot->formatIndex = 0;
    // Contrast with the "middle dot" row of classFonts_data(), where the same token without a span
    // is bold.
    QVERIFY(!dot->_fontColor(m_options, spans, true).font.bold());

    // An index past the span list falls back to the options.
    variable->formatIndex = 1;
    QCOMPARE(variable->_fontColor(m_options, spans, true).color, m_options.VariableColor);
    QCOMPARE(variable->_fontColor(m_options, spans, true).font.pointSizeF(), m_options.Font.pointSizeF());
}

void TestTokenFonts::useOneFontDropsClassFontsAndColours()
{
    m_options.UseOneFont = true;
    m_options.FunctionsItalic = true;
    m_options.FunctionFont = QStringLiteral("Arial");
    m_options.FunctionColor = Qt::darkGreen;
    m_options.GreekColor = Qt::magenta;
    m_options.FontColor = Qt::darkGray;

    const RyFontColor function = m_build->token(TK_FUNCTION, "sin")->_fontColor(m_options, {}, true);
    QCOMPARE(function.font.family(), m_options.Font.family());
    // One font for all still leaves the style to the class: the family and colour are the common
    // ones, yet FunctionsItalic keeps its effect.
    QVERIFY(function.font.italic());
    QCOMPARE(function.color, QColor(Qt::darkGray));
    QCOMPARE(m_build->token(TK_GREEK, "π")->_fontColor(m_options, {}, true).color, QColor(Qt::darkGray));

    // An italic variable is not drawn in "Cambria": it takes a serif italic.
    m_options.Font.setFamily(QStringLiteral("Cambria"));
    m_options.VariablesItalic = true;
    QCOMPARE(m_build->variable("x")->_fontColor(m_options, {}, true).font.family(),
        QStringLiteral("Times New Roman"));
    m_options.VariablesItalic = false;
    // With italics off the Cambria family is kept, so the replacement depends on the style as well
    // as the family.
    QCOMPARE(
        m_build->variable("x")->_fontColor(m_options, {}, true).font.family(), QStringLiteral("Cambria"));
}

void TestTokenFonts::penFollowsTheFontSize_data()
{
    QTest::addColumn<bool>("thick");
    QTest::addColumn<double>("width");
    // At the 12 points set by the test, 0.75 is a sixteenth of the font size; the thick vinculum
    // doubles it to 1.5.
    QTest::newRow("normal") << false << 0.75;
    QTest::newRow("thick vinculum") << true << 1.5;
}

void TestTokenFonts::penFollowsTheFontSize()
{
    QFETCH(bool, thick);
    QFETCH(double, width);
    m_options.Font.setPointSizeF(12);
    m_options.ThickVinculum = thick;
    m_options.FunctionColor = Qt::darkGreen;
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    RyEToken* token = m_build->token(TK_FUNCTION, "sin");
    token->SelectGUI(&painter, m_options, {});
    QCOMPARE(painter.pen().widthF(), width);
    QCOMPARE(painter.pen().color(), QColor(Qt::darkGreen));
    QCOMPARE(painter.brush().color(), QColor(Qt::darkGreen));
    QCOMPARE(painter.brush().style(), Qt::SolidPattern);
    // SelectGUI() has to put the same font on the painter that _fontColor() reports with levels
    // applied.
    const QFont expected = token->_fontColor(m_options, {}, true).font;
    QCOMPARE(painter.font().family(), expected.family());
    QCOMPARE(painter.font().pointSizeF(), expected.pointSizeF());
}

void TestTokenFonts::inactivePainterIsLeftAlone()
{
    // A painter begun on no device is inactive. SelectGUI() must return without starting it, and
    // must accept a null painter as well.
    QPainter idle;
    RyEToken* token = m_build->variable("x");
    token->SelectGUI(&idle, m_options, {});
    token->SelectGUI(nullptr, m_options, {});
    QVERIFY(!idle.isActive());
    // With no painter to ask, the metrics fall back to those of the default QFont.
    QCOMPARE(RyEToken::_currentFontMetrics(nullptr).height(), QFontMetrics(QFont()).height());
}

void TestTokenFonts::descenders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("descends");
    for (const char* t : { "g", "j", "p", "q", "y" })
        QTest::newRow(t) << QString::fromLatin1(t) << true;
    QTest::newRow("capital") << "G" << false;
    // Both letters descend, yet the answer is false: a text of two letters does not count, unlike
    // the single letters above.
    QTest::newRow("two letters") << "gy" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("x") << "x" << false;
}

void TestTokenFonts::descenders()
{
    QFETCH(QString, text);
    QFETCH(bool, descends);
    QCOMPARE(RyEToken::HasDescender(text), descends);
}

// Supplies main() with the application object that fonts and painting need. The moc output is
// included after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestTokenFonts)
#include "tst_tokenfonts.moc"
