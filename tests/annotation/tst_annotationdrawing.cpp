// The annotation as the page draws it: where the box goes at each zoom, its
// outline, the anchor line and marker of every anchor style, the hit test of
// box and line, drags, rubber-band selection, and a picture of every style.

#include "RichTextFixture.h"
#include "RyTestSupport.h"
#include "core/RecordingPaintDevice.h"

#include "annotation/RyAnnotation.h"
#include "canvas/RyAllFormatPoint.h"
#include "core/Painting.h"
#include "core/RyPen.h"
#include "equation/RyFontSetup.h"

#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QtTest>

#include <cmath>

RY_ALSO_DECIMAL_COMMA

namespace
{

const QColor AnchorColour(190, 0, 0);

// What one Draw hands to the paint engine: as the screen shows the
// annotation, its selection marked, or with `screen` false as a picture of
// the page does.
QList<RecordedShape> drawn(RyAnnotation& annotation, double zoom, bool screen = true)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    if (screen) {
        const RyScreenPainting onScreen;
        annotation.Draw(&painter, zoom);
    } else {
        annotation.Draw(&painter, zoom);
    }
    painter.end();
    return device.shapes();
}

QList<RecordedShape> withPrefix(const QList<RecordedShape>& shapes, const QString& prefix)
{
    QList<RecordedShape> found;
    for (const RecordedShape& shape : shapes)
        if (shape.text.startsWith(prefix))
            found.append(shape);
    return found;
}

QList<RecordedShape> inAnchorColour(const QList<RecordedShape>& shapes)
{
    QList<RecordedShape> found;
    for (const RecordedShape& shape : shapes)
        if (shape.pen.style() != Qt::NoPen && shape.pen.color() == AnchorColour)
            found.append(shape);
    return found;
}

// The points of a recorded line or polygon text ("line 1,2 3,4").
QVector<QPointF> points(const RecordedShape& shape)
{
    QVector<QPointF> result;
    const QStringList parts = shape.text.split(QLatin1Char(' '));
    for (const QString& part : parts) {
        const QStringList xy = part.split(QLatin1Char(','));
        if (xy.size() == 2)
            result.append(QPointF(xy.at(0).toDouble(), xy.at(1).toDouble()));
    }
    return result;
}

// The centre of a recorded ellipse ("ellipse left,top wxh").
QPointF ellipseCentre(const RecordedShape& shape)
{
    const QStringList parts = shape.text.split(QLatin1Char(' '));
    const QStringList corner = parts.value(1).split(QLatin1Char(','));
    const QStringList size = parts.value(2).split(QLatin1Char('x'));
    return QPointF(corner.value(0).toDouble() + size.value(0).toDouble() / 2,
        corner.value(1).toDouble() + size.value(1).toDouble() / 2);
}

bool near(const QPointF& a, const QPointF& b, double tolerance = 1e-6)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

QByteArray text(const QPointF& p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()).toUtf8();
}

// A note of two lines: a placeholder and an underlined equation.
QString noteText()
{
    RichTextFixture fixture(QFont(QStringLiteral("DejaVu Serif"), 11));
    fixture.run(QStringLiteral("Vertex $p"))
        .paragraph()
        .run(QStringLiteral("y = (x - 1)^2 + 3"), underlined(QColor(0, 0, 150)));
    return fixture.html();
}

// A shown note whose box does not follow its anchor: at (100, 40) with the
// anchor at (20, 110), both at zoom 1; a red anchor pen of 1 pt, a blue
// outline of 1 pt and a solid fill.
RyAnnotation note(RyAnchorType style)
{
    RyAnnotation annotation;
    annotation.Html = noteText();
    annotation.AddReplacement(QStringLiteral("$p"), QStringLiteral("(1, 3)"));
    annotation.Options.MoveWithPoint = false;
    annotation.Options.AnchorType = style;
    annotation.Options.AnchorPen.setColor(AnchorColour);
    annotation.Options.AnchorPen.setWidthF(1);
    annotation.Options.RectPen.setColor(QColor(0, 0, 160));
    annotation.Options.RectPen.setWidthF(1);
    annotation.Options.RectBrush = QBrush(QColor(255, 255, 255, 220), Qt::SolidPattern);
    annotation.Offset = RyVector(100, 40);
    annotation.Anchor = QPointF(20, 110);
    annotation.ShowAnchorMarker = true;
    annotation.Show(true);
    return annotation;
}

// Puts the box's centre at height y (zoom 1) beside an anchor at (20, y), so
// that the anchor line is horizontal.
void levelWithAnchor(RyAnnotation& annotation, double y)
{
    drawn(annotation, 1);
    annotation.Offset.dy = y - (annotation.TextSize.height + annotation.Margin) / 2.0;
    annotation.Anchor = QPointF(20, y);
    drawn(annotation, 1);
}

} // namespace

class TestAnnotationDrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void nothingUntilShown();
    void boxAtEachZoom();
    void moveWithPoint();
    void boxKeptInsideAnArea_data();
    void boxKeptInsideAnArea();
    void boxDrawnInsideThePage_data();
    void boxDrawnInsideThePage();
    void rendererOptions_data();
    void rendererOptions();
    void outline_data();
    void outline();
    void anchorStyles_data();
    void anchorStyles();
    void anchorInsideBox();
    void markerOffPage_data();
    void markerOffPage();
    void lineHit();
    void lineHitNeedsADrawnLine();
    void dragFromThePress();
    void rubberBand();
    void anchorForms();
    void picture();
};

void TestAnnotationDrawing::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

void TestAnnotationDrawing::init()
{
    QSettings().clear();
}

void TestAnnotationDrawing::nothingUntilShown()
{
    RyAnnotation annotation;
    QCOMPARE(annotation.Offset, RyVector(10, 20));
    QCOMPARE(annotation.Margin, 14);
    QCOMPARE(annotation.Zoom, 1.0);
    QCOMPARE(annotation.EquationMode, AutomaticEquations);
    QVERIFY(annotation.Border);
    annotation.setFromPlainText(QStringLiteral("Root"));
    QVERIFY(drawn(annotation, 2).isEmpty());
    QCOMPARE(annotation.Zoom, 2.0);
    QCOMPARE(annotation.Renderer.layoutCount(), 0);
    annotation.Visible = true; // both switches are needed
    QVERIFY(drawn(annotation, 1).isEmpty());
    annotation.Show(true);
    QVERIFY(!drawn(annotation, 1).isEmpty());
}

void TestAnnotationDrawing::boxAtEachZoom()
{
    RyAnnotation annotation;
    annotation.setFromPlainText(QStringLiteral("Local maximum\n(2, 4)"));
    annotation.Options.MoveWithPoint = false;
    annotation.Show(true);
    const QList<RecordedShape> shapes = drawn(annotation, 1.5);

    // The corner is zoomed, the size is not: text size plus the margin.
    QCOMPARE(annotation.Rect.topLeft(), QPointF(15, 30));
    QVERIFY(annotation.TextSize.width > 50 && annotation.TextSize.height > 20);
    QCOMPARE(annotation.Rect.size(), QSizeF(annotation.TextSize.width + 14, annotation.TextSize.height + 14));
    QCOMPARE(withPrefix(shapes, QStringLiteral("rect")).first().text,
        QStringLiteral("rect 15,30 %1x%2").arg(annotation.Rect.width()).arg(annotation.Rect.height()));

    // The text goes 7 in from the corner: at (22, 37).
    RecordingPaintDevice device;
    QPainter painter(&device);
    annotation.Renderer.drawText(&painter, 22, 37, 0x21, 0, false);
    painter.end();
    const QList<RecordedShape> texts = withPrefix(shapes, QStringLiteral("text"));
    const QList<RecordedShape> expected = withPrefix(device.shapes(), QStringLiteral("text"));
    QVERIFY(!texts.isEmpty());
    QCOMPARE(texts.size(), expected.size());
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(texts.at(i).text, expected.at(i).text);
}

void TestAnnotationDrawing::moveWithPoint()
{
    RyAnnotation annotation;
    annotation.setFromPlainText(QStringLiteral("Intercept"));
    annotation.Show(true);
    annotation.Anchor = QPointF(40, 15);
    QVERIFY(annotation.Options.MoveWithPoint);
    drawn(annotation, 2);
    QCOMPARE(annotation.Rect.topLeft(), QPointF(100, 70));

    // The box stays where it is at the switch.
    annotation.SetMoveWithPoint(false);
    QCOMPARE(annotation.Offset, RyVector(50, 35));
    QVERIFY(!annotation.Options.MoveWithPoint);
    drawn(annotation, 2);
    QCOMPARE(annotation.Rect.topLeft(), QPointF(100, 70));
    annotation.SetMoveWithPoint(false); // no change
    QCOMPARE(annotation.Offset, RyVector(50, 35));

    // Now the anchor moves alone; switching back keeps that place too.
    annotation.Anchor = QPointF(0, 5);
    drawn(annotation, 2);
    QCOMPARE(annotation.Rect.topLeft(), QPointF(100, 70));
    annotation.SetMoveWithPoint(true);
    QCOMPARE(annotation.Offset, RyVector(50, 30));
    annotation.Anchor = QPointF(40, 15);
    annotation.SetMoveWithPoint(false);
    annotation.SetMoveWithPoint(true);
    QCOMPARE(annotation.Offset, RyVector(50, 30));

    annotation.Offset = RyVector(50, 35);
    annotation.Options.MoveWithPoint = false;
    annotation.SetMoveWithPoint(true);
    QCOMPARE(annotation.Offset, RyVector(10, 20));
}

// A box drawn with an area (the hover tip on its page) lies inside it where
// it fits, clear of its anchor, and stays put at the next drawing.
void TestAnnotationDrawing::boxKeptInsideAnArea_data()
{
    QTest::addColumn<QString>("text");
    // The anchor at zoom 1; the area is 200 x 150 at zoom 2.
    QTest::addColumn<QPointF>("anchor");
    QTest::addColumn<bool>("fits");
    QTest::newRow("room below and right") << "Root" << QPointF(10, 10) << true;
    QTest::newRow("right edge") << "Root" << QPointF(90, 10) << true;
    QTest::newRow("bottom edge") << "Root" << QPointF(10, 70) << true;
    QTest::newRow("bottom right corner") << "Root\n(2, 0)" << QPointF(95, 72) << true;
    QTest::newRow("top left corner, offset up and left") << "Root" << QPointF(2, 2) << true;
    QTest::newRow("wider than the area") << QString(300, QLatin1Char('x')) << QPointF(50, 30) << false;
}

void TestAnnotationDrawing::boxKeptInsideAnArea()
{
    QFETCH(QString, text);
    QFETCH(QPointF, anchor);
    QFETCH(bool, fits);
    const QRectF area(0, 0, 200, 150);
    const double zoom = 2;
    RyAnnotation annotation;
    annotation.setFromPlainText(text);
    annotation.Show(true);
    annotation.Anchor = anchor;
    if (QByteArray(QTest::currentDataTag()).startsWith("top left"))
        annotation.Offset = RyVector(-30, -20);
    RecordingPaintDevice device;
    QPainter painter(&device);
    annotation.Draw(&painter, zoom, area);
    const QRectF box = annotation.Rect;
    // The offset follows the box, so that a copy of the annotation (Add
    // Annotation from the tip) stands where the box was drawn.
    QCOMPARE(box.topLeft(),
        QPointF((anchor.x() + annotation.Offset.dx) * zoom, (anchor.y() + annotation.Offset.dy) * zoom));
    annotation.Draw(&painter, zoom, area);
    QCOMPARE(annotation.Rect, box);
    if (fits) {
        QVERIFY2(area.contains(box),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        QVERIFY(!box.contains(anchor * zoom));
    } else {
        QCOMPARE(box.left(), area.left());
        QVERIFY(box.top() >= area.top() && box.bottom() <= area.bottom());
    }
}

// A note of the page's list is drawn whole on the page, wherever its stored
// offset puts it, and keeps that offset; a press on the box as it is drawn
// drags it from there.
void TestAnnotationDrawing::boxDrawnInsideThePage_data()
{
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("on the page: where it is") << QPointF(100, 40) << "Area = 4" << false;
    QTest::newRow("across the right edge") << QPointF(380, 40) << "Area = 4" << false;
    QTest::newRow("above and left of the page") << QPointF(-60, -30) << "Area = 4\nx = 2" << false;
    QTest::newRow("far below the page") << QPointF(50, 5000) << "Area = 4" << false;
    QTest::newRow("wider than the page")
        << QPointF(10, 10) << QStringLiteral("Area under the curve ").repeated(8) << true;
    QTest::newRow("taller than the page, beyond it")
        << QPointF(900, 900) << QStringLiteral("row\n").repeated(40) << true;
}

void TestAnnotationDrawing::boxDrawnInsideThePage()
{
    QFETCH(QPointF, offset);
    QFETCH(QString, text);
    QFETCH(bool, smaller);
    // The page lies inside the picture, so that anything drawn beyond it
    // shows.
    const QRectF page(60, 50, 400, 300);
    RyAnnotation annotation;
    annotation.setFromPlainText(text);
    annotation.EquationMode = PlainTextEquations;
    annotation.Options.MoveWithPoint = false;
    annotation.Options.AnchorType = NoAnchor;
    annotation.Options.RectPen = RyPen(QColor(0, 0, 160));
    annotation.Options.RectPen.setWidthF(2);
    annotation.Options.RectBrush = QBrush(QColor(255, 255, 200));
    annotation.Offset = RyVector(offset.x() + page.left(), offset.y() + page.top());
    annotation.Show(true);
    const RyVector stored = annotation.Offset;
    const auto drawnInside = [&annotation, &page] {
        QImage image(560, 440, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        annotation.DrawInside(&painter, 1.0, page);
        return image;
    };
    const QImage image = drawnInside();
    image.save(ryTestOutputPath(QStringLiteral("annotation-inside-%1.png").arg(QTest::currentDataTag())));
    const QSizeF natural(
        annotation.TextSize.width + annotation.Margin, annotation.TextSize.height + annotation.Margin);
    const QRectF box = annotation.Rect;
    QCOMPARE(annotation.Offset, stored);
    QVERIFY2(page.contains(box), rectText(box));
    // Every pixel drawn (the outline included) lies on the page, and the
    // text is drawn: inside the outline, pixels darker than the fill.
    QRect ink;
    int textPixels = 0;
    const QRectF inside = box.adjusted(3, 3, -3, -3);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
            if (inside.contains(QPointF(x + 0.5, y + 0.5)) && qBlue(pixel) < 160)
                ++textPixels;
        }
    QVERIFY2(page.contains(QRectF(ink)), rectText(QRectF(ink)));
    QVERIFY(textPixels > 0);
    if (smaller) {
        QVERIFY(box.width() < natural.width() || box.height() < natural.height());
        QVERIFY(std::abs(box.width() / box.height() - natural.width() / natural.height()) < 1e-9);
        return;
    }
    QCOMPARE(box.size(), natural);
    if (QByteArray(QTest::currentDataTag()).startsWith("on the page"))
        QCOMPARE(box.topLeft(), QPointF(stored.dx, stored.dy));

    // Dragged from where it is drawn, towards the middle of the page.
    const QPointF towards = page.center() - box.center();
    const RyVector step(towards.x() > 0 ? 10 : -10, towards.y() > 0 ? 5 : -5);
    QVERIFY(annotation.PointInRect(box.center().toPoint()));
    annotation.MoveRect(step);
    QCOMPARE(annotation.Offset, RyVector(box.left() + step.dx, box.top() + step.dy));
    drawnInside();
    QCOMPARE(annotation.Rect.topLeft(), box.topLeft() + QPointF(step.dx, step.dy));
}

void TestAnnotationDrawing::rendererOptions_data()
{
    QTest::addColumn<RyEquationMode>("mode");
    QTest::addColumn<bool>("recognised");
    QTest::newRow("plain text") << PlainTextEquations << false;
    QTest::newRow("marked equations, recognised as automatic") << MarkedEquations << true;
    QTest::newRow("automatic") << AutomaticEquations << true;
}

void TestAnnotationDrawing::rendererOptions()
{
    QFETCH(RyEquationMode, mode);
    QFETCH(bool, recognised);
    RyAnnotation annotation = note(2);
    annotation.EquationMode = mode;
    RyEOptions& own = annotation.Options.EquationOptions;
    own.useStandardFont = true;
    own.useStandardFontSize = true;
    own.DetectColumnVectors = true;
    own.AlignEquals = true;
    own.UseAutomaticVectors = true;
    own.MultiplyStyle = 2;
    const RyEOptions before = own;
    drawn(annotation, 1);

    // Annotation mathematics is typeset without the options that do not
    // suit prose, and with "#" allowed as an equation marker; the
    // annotation's own options stay as they are.
    const RyEOptions& used = annotation.Renderer.options();
    QCOMPARE(annotation.Renderer.autoDetect(), recognised);
    QVERIFY(!used.useStandardFont);
    QVERIFY(used.useStandardFontSize);
    QVERIFY(!used.DetectColumnVectors);
    QVERIFY(!used.AlignEquals);
    QVERIFY(!used.UseAutomaticVectors);
    QVERIFY(used.EquationMarkers);
    QCOMPARE(used.MultiplyStyle, 2);
    QCOMPARE(own, before);
    QVERIFY(own.useStandardFont && own.AlignEquals && own.UseAutomaticVectors && !own.EquationMarkers);
    // The placeholder is filled in what the renderer reads.
    QVERIFY(annotation.Renderer.editorPlainText().startsWith(QStringLiteral("Vertex (1, 3)")));
    QVERIFY(annotation.Html.contains(QStringLiteral("$p")));
}

void TestAnnotationDrawing::outline_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("screen"); // drawn on the screen, else in a picture
    QTest::addColumn<double>("outlineWidth"); // 0: no outline
    QTest::addColumn<QColor>("outlineColour");

    const QColor pale(210, 220, 230);
    const QColor cyan(200, 255, 255);
    const QColor lightgrey(QStringLiteral("lightgrey"));
    QTest::newRow("pale outline, selected: light grey") << pale << 1.0 << true << true << 4.0 << lightgrey;
    QTest::newRow("pale outline, not selected") << pale << 1.0 << false << true << 1.0 << pale;
    QTest::newRow("red 200 is not above 200: its own colour") << cyan << 0.5 << true << true << 4.0 << cyan;
    QTest::newRow("width 0, not selected: none")
        << QColor(Qt::blue) << 0.0 << false << true << 0.0 << QColor();
    QTest::newRow("width 0, selected") << QColor(Qt::blue) << 0.0 << true << true << 4.0 << QColor(Qt::blue);
    QTest::newRow("quarter point") << QColor(Qt::black) << 0.25 << false << true << 0.25 << QColor(Qt::black);
    QTest::newRow("pale outline, selected, in a picture: its own")
        << pale << 1.0 << true << false << 1.0 << pale;
    QTest::newRow("width 0, selected, in a picture: none")
        << QColor(Qt::blue) << 0.0 << true << false << 0.0 << QColor();
}

void TestAnnotationDrawing::outline()
{
    QFETCH(QColor, colour);
    QFETCH(double, points);
    QFETCH(bool, selected);
    QFETCH(bool, screen);
    QFETCH(double, outlineWidth);
    QFETCH(QColor, outlineColour);
    RyAnnotation annotation = note(8);
    annotation.Options.RectPen.setColor(colour);
    annotation.Options.RectPen.setWidthF(points);
    annotation.Options.RectPen.setStyle(Qt::DashLine);
    annotation.Selected = selected;
    const QList<RecordedShape> rects = withPrefix(drawn(annotation, 1, screen), QStringLiteral("rect"));

    // The fill first, without outline; then at most one outline, unfilled.
    QVERIFY(!rects.isEmpty());
    QCOMPARE(rects.at(0).pen.style(), Qt::NoPen);
    QCOMPARE(rects.at(0).brush, annotation.Options.RectBrush);
    if (outlineWidth == 0) {
        QCOMPARE(rects.size(), 1);
        return;
    }
    QCOMPARE(rects.size(), 2);
    QCOMPARE(rects.at(1).text, rects.at(0).text);
    QCOMPARE(rects.at(1).brush.style(), Qt::NoBrush);
    QCOMPARE(rects.at(1).pen.widthF(), outlineWidth);
    QCOMPARE(rects.at(1).pen.color(), outlineColour);
    QCOMPARE(rects.at(1).pen.style(), Qt::DashLine);
}

void TestAnnotationDrawing::anchorStyles_data()
{
    QTest::addColumn<RyAnchorType>("style");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("showMarker");
    QTest::addColumn<QString>("line"); // "none", "anchor" (from it) or "gap"
    QTest::addColumn<QString>("marker"); // "none", "point", "arrow at anchor" or "arrow at gap"

    struct Style {
        RyAnchorType style;
        const char* line; // "selected": from the anchor while selected
        const char* marker;
    };
    // clang-format off
    const Style styles[] = {
        { 0, "selected", "none" }, { 1, "selected", "point" },
        { 2, "anchor", "none" },   { 3, "anchor", "point" },  { 4, "anchor", "arrow at anchor" },
        { 5, "gap", "none" },      { 6, "gap", "point" },     { 7, "gap", "arrow at gap" },
        { 8, "none", "none" },
    };
    // clang-format on
    for (const Style& s : styles) {
        for (const bool selected : { false, true }) {
            for (const double zoom : { 1.0, 2.0 }) {
                QString line = QString::fromLatin1(s.line);
                if (line == QLatin1String("selected"))
                    line = selected ? QStringLiteral("anchor") : QStringLiteral("none");
                QTest::addRow("style %d%s at zoom %g", s.style, selected ? ", selected" : "", zoom)
                    << s.style << selected << zoom << true << line << QString::fromLatin1(s.marker);
            }
        }
        if (qstrcmp(s.marker, "none") != 0)
            QTest::addRow("style %d without its marker", s.style)
                << s.style << false << 2.0 << false
                << QString::fromLatin1(s.line).replace(QStringLiteral("selected"), QStringLiteral("none"))
                << QStringLiteral("none");
    }
    const QString none = QStringLiteral("none");
    QTest::newRow("style 9 of a stored record: nothing") << 9 << true << 1.0 << true << none << none;
    QTest::newRow("style -1 of a stored record: nothing") << -1 << true << 1.0 << true << none << none;
}

void TestAnnotationDrawing::anchorStyles()
{
    QFETCH(RyAnchorType, style);
    QFETCH(bool, selected);
    QFETCH(double, zoom);
    QFETCH(bool, showMarker);
    QFETCH(QString, line);
    QFETCH(QString, marker);
    RyAnnotation annotation = note(style);
    annotation.Selected = selected;
    annotation.ShowAnchorMarker = showMarker;
    const QList<RecordedShape> anchorShapes = inAnchorColour(drawn(annotation, zoom));
    const QPointF anchor = annotation.Anchor * zoom;
    const QPointF centre = annotation.Rect.center();

    const QList<RecordedShape> lines = withPrefix(anchorShapes, QStringLiteral("line"));
    if (line == QLatin1String("none")) {
        QVERIFY(lines.isEmpty());
    } else {
        QCOMPARE(lines.size(), 1);
        const QVector<QPointF> ends = points(lines.at(0));
        QCOMPARE(ends.size(), 2);
        QVERIFY2(near(ends.at(0), annotation.LineStart.toQPointF()), text(ends.at(0)));
        QVERIFY2(near(ends.at(1), annotation.LineEnd.toQPointF()), text(ends.at(1)));
        QCOMPARE(lines.at(0).pen.widthF(), 1.0);
        // The line starts at the anchor, or the gap's length (10 at zoom 1)
        // from it toward the box ...
        const double start = QLineF(anchor, annotation.LineStart.toQPointF()).length();
        QCOMPARE(start, line == QLatin1String("gap") ? 10 * zoom : 0.0);
        QVERIFY(near(annotation.GapPoint.toQPointF(),
            anchor + (centre - anchor) * (10 * zoom / QLineF(anchor, centre).length())));
        // ... and ends just outside the box, on the way to its centre.
        const QPointF end = annotation.LineEnd.toQPointF();
        QCOMPARE(annotation.EdgePoint.toQPointF(), end);
        QVERIFY2(!annotation.Rect.contains(end), text(end));
        QVERIFY(annotation.Rect.adjusted(-8 * zoom, -8 * zoom, 8 * zoom, 8 * zoom).contains(end));
        const QPointF along = end - anchor;
        const QPointF toCentre = centre - anchor;
        QVERIFY(std::abs(along.x() * toCentre.y() - along.y() * toCentre.x())
            < 1e-6 * QLineF(anchor, centre).length());
    }

    QList<RecordedShape> marks = withPrefix(anchorShapes, QStringLiteral("ellipse"));
    marks += withPrefix(anchorShapes, QStringLiteral("polygon"));
    if (marker == QLatin1String("none")) {
        QVERIFY(marks.isEmpty());
    } else if (marker == QLatin1String("point")) {
        QCOMPARE(marks.size(), 1);
        QVERIFY(marks.at(0).text.startsWith(QLatin1String("ellipse")));
        QVERIFY2(near(ellipseCentre(marks.at(0)), anchor), marks.at(0).text.toUtf8());
        QCOMPARE(marks.at(0).brush.color(), QColor(190, 0, 0, 180));
        QCOMPARE(marks.at(0).pen.widthF(), 0.75);
    } else {
        QCOMPARE(marks.size(), 1);
        QVERIFY(marks.at(0).text.startsWith(QLatin1String("polygon")));
        const QVector<QPointF> corners = points(marks.at(0));
        QCOMPARE(corners.size(), 4);
        const QPointF tip
            = marker == QLatin1String("arrow at anchor") ? anchor : annotation.GapPoint.toQPointF();
        QVERIFY2(near(corners.at(1), tip), marks.at(0).text.toUtf8());
        // It points from the box toward its tip: the back lies nearer the box.
        QVERIFY(QLineF(corners.at(3), centre).length() < QLineF(tip, centre).length());
        QCOMPARE(marks.at(0).brush.color(), AnchorColour);
        QCOMPARE(marks.at(0).pen.widthF(), 1.0);
    }
}

void TestAnnotationDrawing::anchorInsideBox()
{
    // The edge walk stops within 1 of the anchor: at most a dot of a line,
    // and a line of length 0 when the anchor is the box's centre.
    RyAnnotation annotation = note(7);
    drawn(annotation, 1);
    const QPointF centre = annotation.Rect.center();
    annotation.Anchor = centre + QPointF(13, -4);
    drawn(annotation, 1);
    QVERIFY(QLineF(annotation.Anchor, annotation.EdgePoint.toQPointF()).length() <= 1.0);
    annotation.Anchor = centre;
    const QList<RecordedShape> shapes = inAnchorColour(drawn(annotation, 1));
    QCOMPARE(annotation.EdgePoint.toQPointF(), centre);
    QCOMPARE(annotation.GapPoint.toQPointF(), centre);
    QCOMPARE(annotation.LineStart, annotation.LineEnd);
    // Only the box is hit then.
    QVERIFY(annotation.PointInRect(centre.toPoint()));
    QVERIFY(!annotation.PointInRect(annotation.Rect.topLeft().toPoint() - QPoint(3, 0)));
    QCOMPARE(withPrefix(shapes, QStringLiteral("polygon")).size(), 1);
}

void TestAnnotationDrawing::markerOffPage_data()
{
    QTest::addColumn<QPointF>("anchor");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("on the page") << QPointF(30, 60) << 2.0 << true;
    QTest::newRow("left of the page") << QPointF(-2, 60) << 1.0 << false;
    QTest::newRow("on the top edge") << QPointF(30, 0) << 1.0 << false;
    QTest::newRow("beyond 50000 only when zoomed") << QPointF(30000, 60) << 2.0 << false;
    QTest::newRow("30000 at zoom 1") << QPointF(30000, 60) << 1.0 << true;
}

void TestAnnotationDrawing::markerOffPage()
{
    QFETCH(QPointF, anchor);
    QFETCH(double, zoom);
    QFETCH(bool, drawn);
    RyAnnotation annotation = note(3);
    annotation.Anchor = anchor;
    const QList<RecordedShape> shapes = inAnchorColour(::drawn(annotation, zoom));
    QCOMPARE(withPrefix(shapes, QStringLiteral("ellipse")).size(), drawn ? 1 : 0);
    QCOMPARE(withPrefix(shapes, QStringLiteral("line")).size(), 1); // the line is drawn anyway
}

void TestAnnotationDrawing::lineHit()
{
    // A horizontal line at y = 100.1 from x = 20 to the box's left edge.
    RyAnnotation annotation = note(2);
    levelWithAnchor(annotation, 100.1);
    QVERIFY(std::abs(annotation.LineStart.y - 100.1) < 1e-9);
    QVERIFY(std::abs(annotation.LineEnd.y - 100.1) < 1e-9);
    QVERIFY(annotation.LineEnd.x > 90 && annotation.LineEnd.x < 100);
    QVERIFY(annotation.PointInRect(QPoint(60, 110))); // 9.9 away
    QVERIFY(annotation.PointInRect(QPoint(60, 91)));
    QVERIFY(annotation.PointInRect(QPoint(20, 100))); // at the anchor
    QVERIFY(!annotation.PointInRect(QPoint(60, 111)));
    QVERIFY(!annotation.PointInRect(QPoint(-25, 100))); // beyond the anchor end

    // Exactly 10 away: only the box is hit.
    levelWithAnchor(annotation, 100);
    QVERIFY(!annotation.PointInRect(QPoint(60, 110)));
    QVERIFY(!annotation.PointInRect(QPoint(60, 90)));
    QVERIFY(annotation.PointInRect(QPoint(105, 110)));
    QVERIFY(annotation.PointInRect(QPoint(60, 100)));
    // The box's edges count as inside.
    const QRectF box = annotation.Rect;
    QVERIFY(annotation.PointInRect(QPoint(RyPixel(box.right()), RyPixel(box.bottom()))));
    QVERIFY(!annotation.PointInRect(QPoint(RyPixel(box.right()) + 1, RyPixel(box.bottom()))));
}

void TestAnnotationDrawing::lineHitNeedsADrawnLine()
{
    RyAnnotation annotation = note(0);
    levelWithAnchor(annotation, 100);
    QVERIFY(!annotation.PointInRect(QPoint(60, 100))); // no line has been drawn
    QVERIFY(!annotation.PointInRect(QPoint(0, 0))); // nor one at the start values

    // Pictures of the page show no selection, and no line with it.
    annotation.Selected = true;
    QVERIFY(withPrefix(inAnchorColour(drawn(annotation, 1, false)), QStringLiteral("line")).isEmpty());
    QVERIFY(!annotation.PointInRect(QPoint(60, 100)));

    // The screen shows the line of a selection; the line stays hittable
    // after it.
    drawn(annotation, 1);
    annotation.Selected = false;
    drawn(annotation, 1);
    QVERIFY(annotation.PointInRect(QPoint(60, 100)));

    // A copy has drawn no line of its own.
    const RyAnnotation copy(annotation);
    RyAnnotation fresh(copy);
    drawn(fresh, 1);
    QVERIFY(!fresh.PointInRect(QPoint(60, 100)));
}

void TestAnnotationDrawing::dragFromThePress()
{
    RyAnnotation annotation = note(2);
    drawn(annotation, 1);
    annotation.Offset = RyVector(10, 20);
    QVERIFY(!annotation.PointInRect(QPoint(5000, 5000))); // a miss also sets the base
    annotation.MoveRect(RyVector(5, 5));
    QCOMPARE(annotation.Offset, RyVector(15, 25));
    annotation.MoveRect(RyVector(7, -3));
    QCOMPARE(annotation.Offset, RyVector(17, 17));
    annotation.PointInRect(QPoint(0, 0));
    annotation.MoveRect(RyVector(1, 1));
    QCOMPARE(annotation.Offset, RyVector(18, 18));
}

void TestAnnotationDrawing::rubberBand()
{
    RyAnnotation annotation = note(2);
    drawn(annotation, 1.5);
    const QRectF box = annotation.Rect;
    const QRect whole(QPoint(RyPixel(box.left()), RyPixel(box.top())),
        QPoint(RyPixel(box.left() + box.width()), RyPixel(box.top() + box.height())));
    QVERIFY(annotation.SelectRect(whole));
    QVERIFY(annotation.Selected);
    QVERIFY(annotation.SelectRect(whole.adjusted(-50, -50, 50, 50)));
    QVERIFY(!annotation.SelectRect(whole.adjusted(0, 0, -1, 0)));
    QVERIFY(!annotation.Selected);
    annotation.Selected = true;
    QVERIFY(!annotation.SelectRect(whole.adjusted(0, 1, 0, 0)));
    QVERIFY(!annotation.Selected);
}

void TestAnnotationDrawing::anchorForms()
{
    RyAnnotation annotation;
    QVERIFY(annotation.Show(QPoint(30, 40)));
    QVERIFY(annotation.Shown && annotation.Visible);
    QCOMPARE(annotation.Anchor, QPointF(30, 40));
    QVERIFY(!annotation.Show(RyAllFormatPoint(QPoint(900, 900), QPoint(12, 13), RyPoint(2, 4))));
    QCOMPARE(annotation.Anchor, QPointF(12, 13));
    QCOMPARE(annotation.AnchorPoint, RyPoint(2, 4));
    annotation.Zoom = 2;
    QCOMPARE(annotation.GetScreenPoint(), RyPoint(24, 26));
    annotation.scaleAnchor(0.5);
    QCOMPARE(annotation.Anchor, QPointF(6, 6.5));
    annotation.SetOffsetx(-7);
    QCOMPARE(annotation.Offset, RyVector(-7, 20));
}

void TestAnnotationDrawing::picture()
{
    // Every anchor style (rows), unselected and selected at zoom 1, then at
    // zoom 2 (columns), with the page's look: 1 pt black pens and a solid
    // translucent fill. A grey cross marks each anchor.
    RyOptionsAnnotation look;
    look.readSettings(QStringLiteral("Annotation"));
    const QSize cell(340, 150);
    QImage image(4 * cell.width(), 9 * cell.height(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QVector<QRectF> boxes;
    for (int style = 0; style <= 8; ++style) {
        for (int column = 0; column < 4; ++column) {
            const double zoom = column < 2 ? 1 : 2;
            RyAnnotation annotation(&look);
            annotation.Html = noteText();
            annotation.AddReplacement(QStringLiteral("$p"), QStringLiteral("(1, 3)"));
            annotation.Options.AnchorType = style;
            annotation.Anchor = QPointF(12, 62);
            annotation.Offset = RyVector(38, -42);
            annotation.ShowAnchorMarker = true;
            annotation.Selected = column % 2 == 1;
            annotation.Show(true);
            const RyScreenPainting onScreen;

            const QPoint origin(column * cell.width(), style * cell.height());
            painter.save();
            painter.translate(origin);
            painter.setClipRect(QRect(QPoint(), cell));
            painter.fillRect(QRect(QPoint(), cell), QColor(236, 241, 247));
            const QPointF anchor = annotation.Anchor * zoom;
            painter.setPen(QPen(QColor(150, 150, 150), 1));
            painter.drawLine(anchor - QPointF(4, 4), anchor + QPointF(4, 4));
            painter.drawLine(anchor - QPointF(4, -4), anchor + QPointF(4, -4));
            painter.setPen(Qt::darkGray);
            painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
            painter.drawText(QPoint(4, cell.height() - 5),
                QStringLiteral("style %1%2, zoom %3")
                    .arg(style)
                    .arg(annotation.Selected ? ", selected" : "")
                    .arg(zoom));
            annotation.Draw(&painter, zoom);
            painter.restore();
            boxes.append(annotation.Rect.translated(origin));
            QVERIFY(QRectF(QPointF(), cell).contains(annotation.Rect));
        }
    }
    painter.end();
    QVERIFY(image.save(ryTestOutputPath(QStringLiteral("annotation-anchorstyles.png"))));

    // Each box is filled and holds its text: ink well inside it.
    for (const QRectF& box : qAsConst(boxes)) {
        int ink = 0;
        const QRect inner = box.toRect().adjusted(8, 8, -8, -8);
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                if (qGray(image.pixel(x, y)) < 100)
                    ++ink;
        QVERIFY2(ink > 200, qPrintable(QString::number(ink)));
    }
}

QTEST_MAIN(TestAnnotationDrawing)
#include "tst_annotationdrawing.moc"
