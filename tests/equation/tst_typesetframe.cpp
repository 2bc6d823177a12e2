/*
 * Checks how token lists and whole equations are measured and painted, mostly by comparing
 * recorded paint calls with places worked out from font metrics and token extents. The private
 * base TypesetFixture supplies the options, token builder, equation, painter and paint record that
 * the tests share. A typical test builds tokens, hands them to the equation with setTree, then
 * measures or draws. Expected places are computed after that step, because the layout is what
 * fills in the extents. Where pixels matter rather than calls, a test paints on a QImage of its
 * own.
 */
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyEquation6.h"
#include "equation/RyFontSetup.h"
#include "equation/RyStrikeOutInfo.h"

#include "RyTestSupport.h"
#include "TypesetFixture.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

// Laying out, measuring and painting lists and whole equations.
class TestTypesetFrame : public QObject, private TypesetFixture
{
    Q_OBJECT
private slots:
    // Runs once before the first test, so the font setup is done before any metrics are taken.
    void initTestCase() { RyFontSetup::install(); }
    void init();
    // Qt Test calls this after each row, even when a failed check has left the test early.
    void cleanup() { endFixture(); }

    void emptyListTakesTheFontsDescent_data();
    void emptyListTakesTheFontsDescent();
    void tabStopsCountFromTheListStart_data();
    void tabStopsCountFromTheListStart();
    void listStacksAscentsAndDescents();
    void kindsWithoutRoutineTakeNoRoom();
    void drawingPlacesTokensSideBySide();
    void strikeOutIsOneStrokePerRun();
    void strikeOutRunReachingTheEndIsStroked();
    void powerAfterBracketsIsLifted();
    void alignmentPlacesTheReferencePoint_data();
    void alignmentPlacesTheReferencePoint();
    void wipingFillsTheBox();
    void getExtentNeedsAnActivePainter();
    void emptyEquation();
    void drawEquationOnBaselineMatchesDraw();
    void drawEquationPlacesTheBox_data();
    void drawEquationPlacesTheBox();
    void drawInRectShrinksToFit();
    void drawInRectCentresWhatFits();
    void deepNestingIsSafe();
};

void TestTypesetFrame::init()
{
    resetFixture();
}

void TestTypesetFrame::emptyListTakesTheFontsDescent_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("measuredAs");
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Times New Roman";
    // The mathematics font's lines are tall; its text font gives the descent.
    QTest::newRow("Cambria Math") << "Cambria Math"
                                  << "Cambria";
}

void TestTypesetFrame::emptyListTakesTheFontsDescent()
{
    QFETCH(QString, family);
    QFETCH(QString, measuredAs);
    m_options.Font = QFont(family, 14);
    RyETokenList empty;
    const RyESize size = measure(empty);
    // An empty list takes no room, but its align still carries a descent taken from the font.
    QCOMPARE(size.width, 0);
    QCOMPARE(size.height, 0);
    QCOMPARE(size.align, metricsOf(QFont(measuredAs, 14)).descent());
    // Guards the Cambria Math row: if both fonts had the same descent, the check above would pass
    // whichever one was used. The Times New Roman row compares a font with itself and is let
    // through.
    QVERIFY(
        metricsOf(QFont(family, 14)).descent() != metricsOf(QFont(QStringLiteral("Cambria"), 14)).descent()
        || family == measuredAs);
}

void TestTypesetFrame::tabStopsCountFromTheListStart_data()
{
    QTest::addColumn<int>("tabWidth");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("expected");
    // Stops lie at multiples of the tab width. From 100 the next one is 160, so the tab is 60
    // wide.
    QTest::newRow("after 100 pixels") << 80 << 100 << 60;
    QTest::newRow("at the start") << 80 << 0 << 80;
    // A tab that starts on a stop goes on to the next one, 160 to 240, instead of shrinking to
    // nothing.
    QTest::newRow("on a stop") << 80 << 160 << 80;
    // A width of 0 has no next stop to work out, so the tab takes no room.
    QTest::newRow("tab width 0") << 0 << 100 << 0;
    QTest::newRow("tab width 0 at the start") << 0 << 0 << 0;
}

void TestTypesetFrame::tabStopsCountFromTheListStart()
{
    QFETCH(int, tabWidth);
    QFETCH(int, before);
    QFETCH(int, expected);
    m_options.TabWidth = tabWidth;
    RyETokenList list;
    // With nothing before it the tab is the first token, so no gap of width 0 is added.
    if (before > 0) {
        RyEToken* gap = m_build->token(TK_DELTA);
        // The value of a TK_DELTA is its width in pixels, which puts the tab at an exact distance
        // from the list start.
        gap->tokenValue = before;
        list.Add(gap);
    }
    RyEToken* tab = m_build->token(TK_TAB);
    list.Add(tab);
    const RyESize size = measure(list);
    QCOMPARE(tab->extent.width, expected);
    QCOMPARE(tab->extent.height, 0);
    QCOMPARE(size.width, before + expected);
}

void TestTypesetFrame::listStacksAscentsAndDescents()
{
    // A tall token with a small descent beside one with a deep descent: the
    // list takes the largest ascent and the largest descent.
    RyETokenList list;
    list.Add(m_build->sized(10, 30, 2));
    list.Add(m_build->sized(7, 12, 9));
    list.Add(m_build->sized(5, 4, 0));
    const RyESize size = measure(list);
    QCOMPARE(size.width, 22);
    // The ascent is height less align: 28, 3 and 4 here. The largest ascent and the largest
    // descent come from different tokens, so the list is 37 high, more than its tallest token at
    // 30.
    QCOMPARE(size.height, 28 + 9);
    QCOMPARE(size.align, 9);
    QCOMPARE(size.adjust, 0);
    QCOMPARE(size.raise, 0);

    // A single token shallower than the font's descent still sets the list's.
    RyETokenList shallow;
    shallow.Add(m_build->sized(5, 6, 1));
    QCOMPARE(measure(shallow).align, 1);
    QCOMPARE(measure(shallow).height, 6);
}

void TestTypesetFrame::kindsWithoutRoutineTakeNoRoom()
{
    // The bare numbers are cast in to show that a value need not be a named type to get through
    // measuring and drawing.
    for (int type : { int(TK_ERROR), int(TK_ROOTBASE), int(TK_DIVIDE), int(TK_NOSPACE), int(TK_OPENLOGICAL),
             int(TK_PARAMETER), int(TK_ABS), int(TK_EQUATIONMARKER), int(TK_COLUMNBREAK), 60, 1000, -3 }) {
        // The text would have a width and be painted if one of these kinds were treated as
        // ordinary text.
        RyEToken* token = m_build->token(static_cast<RyETokenTypes>(type), QStringLiteral("abc"));
        const RyESize size
            = token->GetExtent(m_painter.get(), 0, RyESize(), m_options, &m_equation->factory, {});
        QCOMPARE(size, RyESize());
        // Taking no room still counts as measured.
        QVERIFY(!token->dirty);
        RyStrikeOutInfo strikeOut;
        token->Draw(m_painter.get(), 0, 50, true, m_options, &m_equation->factory, {}, strikeOut);
    }
    // One look after the loop covers all the kinds, as the record is not reset in between.
    QVERIFY(recorded().ofKind(PaintRecord::Text).isEmpty());
}

void TestTypesetFrame::drawingPlacesTokensSideBySide()
{
    RyEToken* x = m_build->variable("x");
    RyEToken* gap = m_build->token(TK_DELTA);
    gap->tokenValue = 37;
    RyEToken* two = m_build->number("2");
    setTree(*m_equation, "x 2", { x, gap, two }, m_options);
    // Without an alignment set, the point handed to Draw is the left end of the baseline. No
    // GetExtent call is needed first: Draw measures the tokens itself, and the checks below read
    // the extents it leaves.
    m_equation->Draw(m_painter.get(), 100, 200, m_options);

    const PaintRecord first = recorded().text("x");
    const PaintRecord second = recorded().text("2");
    QCOMPARE(first.at, QPointF(100, 200));
    QCOMPARE(second.at, QPointF(100 + x->extent.width + 37, 200));
    QCOMPARE(x->extent.width, metricsOf(x).horizontalAdvance("x"));
    // The gap of aligned equations is invisible.
    QCOMPARE(recorded().ofKind(PaintRecord::Text).size(), 2);
}

void TestTypesetFrame::strikeOutIsOneStrokePerRun()
{
    QFont struck = m_options.Font;
    struck.setStrikeOut(true);
    // A token's formatIndex picks its entry here: 0 is plain, 1 is struck out.
    m_equation->spanFormats = { { m_options.Font, Qt::black }, { struck, Qt::black } };
    RyEToken* a = m_build->variable("a");
    RyEToken* b = m_build->variable("b");
    RyEToken* c = m_build->variable("c");
    RyEToken* brackets = m_build->sized(0, 0, 0);
    brackets->type = TK_BRACKETS;
    RyEToken* d = m_build->variable("d");
    b->formatIndex = 1;
    c->formatIndex = 1;
    brackets->formatIndex = 1; // a struck bracket group does not open a run
    d->formatIndex = 0;
    // The plain d ends the run of b and c before the struck brackets come, so a second line could
    // come only from the brackets.
    setTree(*m_equation, "a b c () d", { a, b, c, d, brackets, m_build->variable("e") }, m_options);
    m_equation->Draw(m_painter.get(), 10, 100, m_options);

    const QVector<PaintRecord> lines = recorded().ofKind(PaintRecord::Line);
    QCOMPARE(lines.size(), 1);
    const int left = 10 + a->extent.width;
    // The stroke is a diagonal from the top left of the run to its bottom right. As y grows
    // downwards, the largest ascent is taken from the baseline at 100 and the largest descent is
    // added to it.
    const QPointF topLeft(
        left, 100 - std::max(b->extent.height - b->extent.align, c->extent.height - c->extent.align));
    const QPointF bottomRight(
        left + b->extent.width + c->extent.width, 100 + std::max(b->extent.align, c->extent.align));
    QCOMPARE(lines.first().line, QLineF(topLeft, bottomRight));
    // The glyphs themselves are painted without strike-out.
    for (const PaintRecord& r : recorded().ofKind(PaintRecord::Text))
        QVERIFY(!r.font.strikeOut());
}

void TestTypesetFrame::strikeOutRunReachingTheEndIsStroked()
{
    QFont struck = m_options.Font;
    struck.setStrikeOut(true);
    m_equation->spanFormats = { { struck, Qt::black } };
    RyEToken* x = m_build->variable("x");
    RyEToken* two = m_build->number("2");
    RyEToken* power = m_build->power({ two });
    x->formatIndex = 0;
    two->formatIndex = 0;
    // Both the power and the digit inside it are struck, so the run is not broken on the way into
    // the exponent.
    power->formatIndex = 0;
    // The a keeps the format index the builder gave it and stays out of the run, so the stroke
    // starts at its right edge.
    setTree(*m_equation, "x^2", { m_build->variable("a"), x, power }, m_options);
    m_equation->Draw(m_painter.get(), 0, 100, m_options);

    // The run goes on through the exponent's list and is closed at the end,
    // from the top of the exponent to the bottom of x.
    const QVector<PaintRecord> lines = recorded().ofKind(PaintRecord::Line);
    QCOMPARE(lines.size(), 1);
    const QLineF stroke = lines.first().line;
    const RyESize& first = m_equation->rootList.GetAt(0)->extent;
    const RyESize& whole = m_equation->rootList.extent;
    QCOMPARE(stroke.p1(), QPointF(first.width, 100 - (power->extent.height - power->extent.align)));
    QCOMPARE(stroke.p2(), QPointF(whole.width, 100 + x->extent.align));
}

void TestTypesetFrame::powerAfterBracketsIsLifted()
{
    RyEToken* brackets = m_build->sized(30, 40, 8);
    brackets->type = TK_BRACKETS;
    // A flat exponent keeps the power lower than the brackets.
    RyEToken* power = m_build->power({ m_build->sized(5, 2, 0) });
    RyEToken* plain = m_build->power({ m_build->number("3") });
    RyETokenList list;
    list.Add(brackets);
    list.Add(power);
    list.Add(m_build->variable("x"));
    list.Add(plain);
    const RyESize size = measure(list);
    // Measuring alone leaves the power where it is; the lift comes from SetInternalLevels, which
    // needs the measured extents.
    QCOMPARE(power->extent.adjust, 0);
    list.SetInternalLevels(m_options);
    // Makes sure the case is the intended one: a power lower than the brackets, which are 40 high.
    QVERIFY(power->extent.height < 40);
    // The lift is the list's descent plus the brackets' ascent, less four fifths of the power's
    // height, cut to whole pixels. With a descent of 8 and a power 10 high it is 8 + 32 - 8 = 32.
    QCOMPARE(power->extent.adjust, int(size.align + (40 - 8) - 0.8 * power->extent.height));
    // This power follows an x, not brackets, so it is not lifted.
    QCOMPARE(plain->extent.adjust, 0);

    // Measuring again puts it back.
    power->dirty = true;
    power->GetExtent(m_painter.get(), 30, brackets->extent, m_options, &m_equation->factory, {});
    QCOMPARE(power->extent.adjust, 0);
}

void TestTypesetFrame::alignmentPlacesTheReferencePoint_data()
{
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    // The numbers are Qt's alignment flags; -1 is none of them and leaves the point on the
    // baseline.
    QTest::newRow("left, baseline") << 1 << -1;
    QTest::newRow("right, top") << 2 << 0x20;
    QTest::newRow("centre, bottom") << 4 << 0x40;
    QTest::newRow("left, centre") << 1 << 0x80;
}

void TestTypesetFrame::alignmentPlacesTheReferencePoint()
{
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    RyEToken* y = m_build->variable("y");
    RyEToken* fraction = m_build->fraction({ m_build->number("1") }, { m_build->number("2") });
    setTree(*m_equation, "y 1/2", { y, fraction }, m_options);
    m_equation->horizontalAlignment = horizontal;
    m_equation->verticalAlignment = vertical;
    // The point (500, 300) is the reference point; the alignment decides which part of the box
    // lies on it.
    m_equation->Draw(m_painter.get(), 500, 300, m_options);

    const RyESize box = m_equation->rootList.extent;
    int left = 500;
    if (horizontal == 2)
        left -= box.width;
    else if (horizontal == 4)
        left -= box.width / 2;
    // Turns the reference point back into the baseline the text is painted on. For a box 40 high
    // with align 10, top moves it down by 30, bottom up by 10 and centre down by int(20 - 10) =
    // 10.
    int baseline = 300;
    if (vertical == 0x20)
        baseline += box.height - box.align;
    else if (vertical == 0x40)
        baseline -= box.align;
    else if (vertical == 0x80)
        baseline += int(0.5 * box.height - box.align);
    QCOMPARE(recorded().text("y").at, QPointF(left, baseline));
}

void TestTypesetFrame::wipingFillsTheBox()
{
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The wipe takes its colour from the painter's background brush, and yellow tells it apart
    // from the white picture.
    painter.setBackground(QBrush(Qt::yellow));
    RyEToken* x = m_build->variable("x");
    setTree(*m_equation, "x", { x, m_build->number("1") }, m_options);

    m_options.WipeBackground = false;
    m_equation->Draw(&painter, 20, 50, m_options);
    QVERIFY(!m_equation->wiped);
    const RyESize box = m_equation->rootList.extent;
    // One pixel inside the top left corner of the box, whose top lies at baseline + align -
    // height. The first draw must leave it white, which also shows that no glyph covers it.
    const QPoint corner(20 + 1, 50 + box.align - box.height + 1);
    QCOMPARE(image.pixelColor(corner), QColor(Qt::white));

    m_options.WipeBackground = true;
    m_equation->Draw(&painter, 20, 50, m_options);
    QVERIFY(m_equation->wiped);
    // The wipe must not leave the painter in opaque mode, which would put a background behind text
    // drawn later.
    QCOMPARE(painter.backgroundMode(), Qt::TransparentMode);
    QCOMPARE(image.pixelColor(corner), QColor(Qt::yellow));
    // Three pixels to the right of the box: the wipe must not reach beyond it.
    QCOMPARE(image.pixelColor(QPoint(20 + box.width + 3, 50)), QColor(Qt::white));
}

void TestTypesetFrame::getExtentNeedsAnActivePainter()
{
    RyEToken* x = m_build->variable("x");
    setTree(*m_equation, "x", { x }, m_options);
    // A painter that was never begun on a device is not active.
    QPainter idle;
    QCOMPARE(m_equation->GetExtent(&idle, m_options), RyESize());
    QCOMPARE(m_equation->GetExtent(nullptr, m_options), RyESize());
    // A refused call leaves the request to measure standing, so a later call with an active
    // painter still does the work.
    QVERIFY(m_equation->measure);

    // Measured anyway, in the font an inactive painter has: the default one.
    const RyESize loose = m_equation->GetExtentEx(&idle, m_options);
    QCOMPARE(loose.width, QFontMetrics(QFont()).horizontalAdvance("x"));
    QVERIFY(!m_equation->measure);
    // The call above has cleared the measure flag. Setting the tree raises it again, so that the
    // next call measures instead of handing back the size it has.
    setTree(*m_equation, "x", { x }, m_options);
    QCOMPARE(m_equation->GetExtentEx(nullptr, m_options), loose);

    setTree(*m_equation, "x", { x }, m_options);
    const RyESize size = m_equation->GetExtent(m_painter.get(), m_options);
    QCOMPARE(size.width, metricsOf(x).horizontalAdvance("x"));
    QCOMPARE(size.height, metricsOf(x).height());
    QCOMPARE(size.align, metricsOf(x).descent());
    QCOMPARE(m_equation->extent, size);
    QVERIFY(!m_equation->measure);
}

void TestTypesetFrame::emptyEquation()
{
    QVERIFY(m_equation->Empty());
    m_equation->Draw(m_painter.get(), 10, 10, m_options);
    drawEquation(m_painter.get(), 10, 10, 0, *m_equation, m_options, 30);
    QVERIFY(recorded().ofKind(PaintRecord::Text).isEmpty());

    // Empty is about the text, not the tokens.
    setTree(*m_equation, QString(), { m_build->variable("x") }, m_options);
    QVERIFY(m_equation->Empty());
    m_equation->sourceText = QStringLiteral("x");
    QVERIFY(!m_equation->Empty());
}

void TestTypesetFrame::drawEquationOnBaselineMatchesDraw()
{
    const auto render = [this](bool rotated) {
        QImage image(300, 150, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        RyEquation6 equation;
        buildTypicalEntry(equation, QStringLiteral("y=(x+1)/(x-2)"), m_options);
        if (rotated)
            drawEquation(&painter, 40, 90, 0x10 | 1, equation, m_options, 0);
        else
            equation.Draw(&painter, 40, 90, m_options);
        return image;
    };
    const QImage drawn = render(false);
    QCOMPARE(render(true), drawn);
    // Two blank pictures would be equal as well, so this makes sure that something was painted.
    QVERIFY(drawn != [] {
        QImage blank(300, 150, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::white);
        return blank;
    }());
}

void TestTypesetFrame::drawEquationPlacesTheBox_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<double>("angle");
    // With no flag set the box is centred on the anchor both ways.
    QTest::newRow("centred") << 0 << 0.0;
    QTest::newRow("left, top") << (1 | 0x20) << 0.0;
    QTest::newRow("right, bottom") << (2 | 0x40) << 0.0;
    // Where flags clash, right beats left, bottom beats top, and in the row after this one
    // baseline beats bottom.
    QTest::newRow("right wins, bottom wins") << (1 | 2 | 0x20 | 0x40) << 0.0;
    QTest::newRow("baseline wins") << (0x10 | 0x40) << 0.0;
    QTest::newRow("centred, turned") << 0 << 90.0;
}

void TestTypesetFrame::drawEquationPlacesTheBox()
{
    QFETCH(int, flags);
    QFETCH(double, angle);
    RyEToken* y = m_build->variable("y");
    RyEToken* fraction = m_build->fraction({ m_build->number("1") }, { m_build->number("2") });
    setTree(*m_equation, "y 1/2", { y, fraction }, m_options);
    drawEquation(m_painter.get(), 400, 300, flags, *m_equation, m_options, angle);
    // The equation is left aligned left and top whatever the flags were; a caller that draws it
    // again afterwards starts from these values.
    QCOMPARE(m_equation->horizontalAlignment, 1);
    QCOMPARE(m_equation->verticalAlignment, 0x20);

    // The box, in the turned coordinates about the anchor.
    const RyESize box = m_equation->extent;
    QVERIFY(box.width > 0 && box.height > 0);
    // The tests below run in order of precedence, so that clashing flags pick the same side as
    // drawEquation does.
    double left = -0.5 * box.width;
    if (flags & 2)
        left = -box.width;
    else if (flags & 1)
        left = 0;
    double top = -0.5 * box.height;
    if (flags & 0x10)
        top = -(box.height - box.align);
    else if (flags & 0x40)
        top = -box.height;
    else if (flags & 0x20)
        top = 0;
    // The corner is cut to whole pixels towards zero before the baseline is added. A centred box
    // 35 wide and 40 high with align 10 starts at (-17, -20), which puts the text at (-17, 10).
    const QPointF local(int(left), int(top) + box.height - box.align); // where "y" starts
    QTransform turn;
    // Translating first makes the anchor the centre of the turn. At 90 degrees a local (x, y)
    // lands on (400 - y, 300 + x), so (-17, 10) becomes (390, 283).
    turn.translate(400, 300);
    turn.rotate(angle);
    const QPointF expected = turn.map(local);
    const QPointF at = recorded().text("y").at;
    QVERIFY2(qAbs(at.x() - expected.x()) < 1e-6 && qAbs(at.y() - expected.y()) < 1e-6,
        qPrintable(
            QStringLiteral("%1,%2 != %3,%4").arg(at.x()).arg(at.y()).arg(expected.x()).arg(expected.y())));
}

void TestTypesetFrame::drawInRectShrinksToFit()
{
    m_equation->Set(QStringLiteral("x+1+x+1+x"), m_options);
    const RyESize natural = m_equation->GetExtent(m_painter.get(), m_options);
    // Half the natural width but ample height, so the width alone forces the font to shrink.
    const QRect narrow(50, 40, natural.width / 2, 200);
    m_equation->DrawInRect(m_painter.get(), narrow, m_options);

    // One step: the font scaled by the width ratio (text widths of hinted
    // fonts are not quite proportional, so the result only comes close).
    QCOMPARE(m_equation->equationOptions.Font.pointSizeF(),
        m_options.Font.pointSizeF() * narrow.width() / natural.width);
    const RyESize fitted = m_equation->extent;
    QVERIFY(fitted.width < natural.width);
    const QVector<PaintRecord> texts = recorded().ofKind(PaintRecord::Text);
    QVERIFY(!texts.isEmpty());
    QCOMPARE(texts.first().at.x(), qreal(50));
    // After shrinking, the box starts at the top of the rectangle and is not centred in its
    // height.
    QCOMPARE(texts.first().at.y(), qreal(40 + fitted.height - fitted.align));
    // The caller's options keep their font.
    QCOMPARE(m_options.Font.pointSizeF(), RyEOptions(EP_TEXT).Font.pointSizeF());
}

void TestTypesetFrame::drawInRectCentresWhatFits()
{
    m_equation->Set(QStringLiteral("x+1"), m_options);
    const RyESize natural = m_equation->GetExtent(m_painter.get(), m_options);
    // The extra pixel leaves an odd remainder: for a height h, 3h + 1 - h is 2h + 1, and half of
    // that is cut down to h.
    const QRect roomy(10, 20, 3 * natural.width, 3 * natural.height + 1);
    m_equation->DrawInRect(m_painter.get(), roomy, m_options);
    // Room to spare must not enlarge the font.
    QCOMPARE(m_equation->equationOptions.Font.pointSizeF(), m_options.Font.pointSizeF());
    const int offset = (roomy.height() - natural.height) / 2;
    // The box is centred in the height alone; across, it starts at the left edge, 10.
    QCOMPARE(recorded().ofKind(PaintRecord::Text).first().at,
        QPointF(10, 20 + offset + natural.height - natural.align));

    // Nothing to fit: drawn at its own size, nothing painted.
    RyEquation6 empty;
    // Both the rectangle and the equation have no width here, so the width ratio would be 0 / 0;
    // the font has to keep its size.
    empty.DrawInRect(m_painter.get(), QRect(0, 0, 0, 0), m_options);
    QCOMPARE(empty.equationOptions.Font.pointSizeF(), m_options.Font.pointSizeF());
}

void TestTypesetFrame::deepNestingIsSafe()
{
    // Twenty thousand exponents, each inside the one before.
    RyEToken* outer = m_build->variable("x");
    // Points at the list that takes the next power. It starts at the root and then moves into the
    // exponent just added, so each level holds an x followed by the power with the next level.
    RyETokenList* list = &m_equation->rootList;
    list->Add(outer);
    for (int i = 0; i < 20000; ++i) {
        RyEToken* power = m_build->power({ m_build->variable("x") });
        list->Add(power);
        list = &power->firstList;
    }
    // The tree is built without setTree, so the text and the measure flag are set by hand. Without
    // the text the equation would count as empty.
    m_equation->sourceText = QStringLiteral("x^x^...");
    m_equation->measure = true;
    // A walk that recursed once per level without a limit could run out of stack here. The checks
    // ask just for a width and some painted text, not for exact places at such a depth.
    const RyESize size = m_equation->GetExtent(m_painter.get(), m_options);
    QVERIFY(size.width > 0);
    m_equation->Draw(m_painter.get(), 0, 500, m_options);
    QVERIFY(!recorded().ofKind(PaintRecord::Text).isEmpty());
}

// Font metrics and text painting need a GUI application object, which this main creates.
QTEST_MAIN(TestTypesetFrame)
#include "tst_typesetframe.moc"
