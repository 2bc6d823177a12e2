#include "overlays/RyTableOfValues.h"

#include "canvas/RyGraphWidget.h"
#include "core/Colors.h"
#include "core/DebugLog.h"
#include "core/Geometry.h"
#include "core/NumberText.h"
#include "core/Painting.h"
#include "core/ReadOld.h"
#include "core/RyEExtendedFraction.h"
#include "core/RyLocaleInfo.h"
#include "equation/RyEOptions.h"
#include "function/Evaluator.h"
#include "function/RyFunction5.h"
#include "function/TypedNumberReader.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace
{

// Whether the exact fractions step by the text: an exact typed number that
// names no constant (the fractions would count a constant's letter as 1,
// and hold a decimal only to six places).
bool steppedByFractions(const QString& text, const RyConstantSet* constants, RyAngleSystem angles)
{
    const TypedNumberReading reading = ReadTypedNumber(text, constants, angles);
    return reading.form == TypedNumberReading::Exact && !reading.namesConstants
        && RyEExtendedFraction::TestNum(text) == 2;
}

// Arguments up to this size are taken at the decimal of six places they
// lie within rounding of.
constexpr double SnappedArguments = 1e9;

// The options of the value cells (numbers) and of the headers (function
// text) in the table's fonts and colours; an invalid colour keeps the
// preset's.
RyEOptions cellOptionsOf(int preset, const QFont& font, const QColor& colour)
{
    RyEOptions options(preset);
    options.Font = font;
    if (colour.isValid())
        options.FontColor = colour;
    return options;
}

// The part of the painter's coordinates that reaches its picture, widened by
// a margin for glyphs that reach beyond their boxes; null where that is not
// known (pictures that record or print), and then every cell is drawn.
// The picture is the one the painter's engine paints on: a widget painted
// into a printer or another picture (printing, grabbing) still names the
// widget as its device, whose size says nothing about the sheet.
QRect visibleArea(QPainter* painter)
{
    const QPaintEngine* engine = painter->paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device)
        return QRect();
    const int type = device->devType();
    if (type != QInternal::Image && type != QInternal::Pixmap && type != QInternal::Widget)
        return QRect();
    bool invertible = false;
    const QTransform inverse = painter->deviceTransform().inverted(&invertible);
    if (!invertible)
        return QRect();
    QRectF area = inverse.mapRect(QRectF(0, 0, device->width(), device->height()));
    if (painter->hasClipping())
        area &= painter->clipBoundingRect();
    constexpr double Margin = 16;
    return area.adjusted(-Margin, -Margin, Margin, Margin).toAlignedRect();
}

// How far a table edge within 20 pixels of the page's edge pushes it.
constexpr int EdgeReach = 20;
// The width of the frame round a selected table, in pixels.
constexpr double SelectionFrameWidth = 4;

} // namespace

RyTableOfValues::RyTableOfValues()
    : start(QStringLiteral("-5"))
    , increment(QStringLiteral("1"))
{
}

RyTableOfValues::RyTableOfValues(RyOptionTableOfValues&) { }

RyTableOfValues::~RyTableOfValues()
{
    qCDebug(ryDebug) << "~RyTableOfValues(void)";
}

RyTableOfValues& RyTableOfValues::operator=(const RyTableOfValues& other)
{
    if (this == &other)
        return *this;
    functionIndex = other.functionIndex;
    options = other.options;
    automatic = other.automatic;
    start = other.start;
    increment = other.increment;
    count = other.count;
    boundingRect = other.boundingRect;
    anchor = other.anchor;
    origin = other.origin;
    firstValues = other.firstValues;
    secondValues = other.secondValues;
    thirdValues = other.thirdValues;
    firstHeader = other.firstHeader;
    secondHeader = other.secondHeader;
    thirdHeader = other.thirdHeader;
    valid = other.valid;
    m_filledFrom.reset();
    return *this;
}

// Filling

bool RyTableOfValues::FilledFrom::operator==(const FilledFrom& o) const
{
    return functionIndex == o.functionIndex && samplingSerial == o.samplingSerial && start == o.start
        && increment == o.increment && startValue == o.startValue && incrementValue == o.incrementValue
        && count == o.count && automatic == o.automatic && options == o.options
        && decimalSign == o.decimalSign;
}

RyTableOfValues::FilledFrom RyTableOfValues::_filledFrom(
    const RyFunction5& function, const RyConstantSet* constants, RyAngleSystem angles) const
{
    return { functionIndex, function.samplingSerial, start, increment,
        TypedNumberValue(start, constants, angles), TypedNumberValue(increment, constants, angles), count,
        automatic, options, RyLocaleInfo().decimalSign };
}

void RyTableOfValues::RegeneratePoints(RyGraphWidget* page, RyConstantSet*)
{
    valid = false;
    if (page && functionIndex >= 0 && functionIndex < page->functions().size()) {
        RyFunction5* function = &page->functions()[functionIndex];
        // The page's constants, which start and increment may name, and its
        // angle unit, in which an expression's angles are.
        const RyConstantSet* constants = page->constants();
        const RyAngleSystem angles = page->plane().AngleSystem();
        if (m_filledFrom && function->samplingSerial != 0
            && *m_filledFrom == _filledFrom(*function, constants, angles)) {
            // Filling leaves the function's first array active when it
            // evaluated anything: so does a table kept as it was.
            if (function->isValid && !firstValues.isEmpty())
                function->SetActiveExec(0, false);
            valid = true;
            return;
        }
        firstValues.clear();
        secondValues.clear();
        thirdValues.clear();
        _fillheaders(function);
        _loadstart(function);
        _fillpoints(function, constants, angles);
        m_filledFrom = _filledFrom(*function, constants, angles);
    }
    valid = true;
}

void RyTableOfValues::_fillheaders(RyFunction5* function)
{
    switch (function ? function->components.GetType() : FT_NONE) {
    case FT_CARTESIAN:
    case FT_INVERSE:
        firstHeader = options.xTitle;
        secondHeader = options.yTitle;
        break;
    case FT_POLAR:
    case FT_INVERSEPOLAR:
        firstHeader = options.rTitle;
        secondHeader = options.thTitle;
        break;
    case FT_PARAMETRIC:
        firstHeader = options.tTitle;
        secondHeader = options.xTitle;
        thirdHeader = options.yTitle;
        break;
    default:
        break;
    }
}

void RyTableOfValues::_loadstart(RyFunction5* function)
{
    if (!automatic || !function)
        return;
    start = function->GetTableOfValuesStart();
    increment = function->GetTableOfValuesInc();
    count = function->GetTableOfValuesCount();
}

void RyTableOfValues::_fillpoints(RyFunction5* function, const RyConstantSet* constants, RyAngleSystem angles)
{
    if (!function)
        return;
    const RyFunctionType kind = function->components.GetType();
    if (kind < FT_CARTESIAN || kind > FT_PARAMETRIC)
        return;
    const int entries = std::min(count, qint32(MaxEntries));
    const int places = options.decimalPlaces;
    RyFunctionDomain domain;
    const bool restricted = function->isValid && function->WrittenDomain(domain);
    // Exact texts step by the exact fractions, so that steps of pi/4 stay
    // 'pi/4', 'pi/2'. Any other text (a decimal, an expression, a constant's
    // letter) steps by its value, shown as a decimal: entry i is at start +
    // i step, not at a running sum, so that no rounding adds up, and where
    // that lies within rounding of a decimal of six places (-10 + 100 x 0.1)
    // or of an end of the domain, it is there. A text nothing reads gives no
    // arguments.
    const double startValue = TypedNumberValue(start, constants, angles);
    const double step = TypedNumberValue(increment, constants, angles);
    const bool exactSteps
        = steppedByFractions(start, constants, angles) && steppedByFractions(increment, constants, angles);
    RyEExtendedFraction argument(start);
    argument.showAsTime = false;
    argument.use24HourTime = true;
    for (int i = 0; i < entries; ++i) {
        double a = UndefinedNumber;
        QString argumentText;
        if (exactSteps) {
            a = argument.Value();
            argumentText = argument.text;
            argument.Add(increment);
        } else {
            if (HasValue(startValue) && HasValue(step))
                a = startValue + i * step;
            if (!HasValue(a))
                a = UndefinedNumber;
            const double decimal = std::round(a * 1e6) / 1e6;
            if (std::abs(a) < SnappedArguments && RyFunctionDomain::SameArgument(a, decimal))
                a = decimal;
            if (restricted) {
                for (const double end : { domain.low, domain.high })
                    if (RyFunctionDomain::SameArgument(a, end))
                        a = end;
            }
            argumentText = ResultText(a, -1);
        }
        // A function that did not compile has no values (its evaluator
        // would answer 0 everywhere), and neither has a curve outside the
        // domain its entry gives, nor an argument that is no number.
        const RyPoint p = function->isValid && HasValue(a) && (!restricted || domain.Contains(a))
            ? function->GetFox(a)
            : RyPoint(UndefinedNumber, UndefinedNumber);
        switch (kind) {
        case FT_CARTESIAN:
        case FT_INVERSEPOLAR:
            firstValues << argumentText;
            secondValues << ResultText(p.y, places);
            break;
        case FT_INVERSE:
        case FT_POLAR:
            secondValues << argumentText;
            firstValues << ResultText(p.y, places);
            break;
        default: // parametric
            firstValues << argumentText;
            secondValues << ResultText(p.x, places);
            thirdValues << ResultText(p.y, places);
            break;
        }
    }
}

void RyTableOfValues::GenerateDummyPoints()
{
    m_filledFrom.reset();
    firstValues = QStringList { QStringLiteral("1"), QStringLiteral("2") };
    secondValues = QStringList { QStringLiteral("5"), QStringLiteral("8") };
    thirdValues.clear();
    firstHeader = options.xTitle;
    secondHeader = options.yTitle;
}

// Measuring and drawing

int RyTableOfValues::_entries() const
{
    // Lists read from elsewhere may break the invariant; draw what all hold.
    int n = std::min(firstValues.size(), secondValues.size());
    if (!thirdValues.isEmpty())
        n = std::min(n, thirdValues.size());
    return std::min(n, int(MaxEntries));
}

void RyTableOfValues::Draw(QPainter* painter, RyPlane5*, RyConstantSet*, double zoom, bool, bool hidden)
{
    if (!valid || !painter || !painter->isActive())
        return;
    const RyEOptions headerOptions = cellOptionsOf(EP_FUNCTIONS, options.headerFont, options.headerFontColor);
    const RyEOptions cellOptions = cellOptionsOf(EP_NUMBERS, options.font, options.fontColor);
    painter->save();
    painter->setFont(options.font);
    std::fill(std::begin(m_sizes), std::end(m_sizes), 0);
    m_headerSize = 0;
    m_drawnOrigin = QPoint(RyPixel(origin.x() * zoom), RyPixel(origin.y() * zoom));
    m_headerCells.begin(painter, headerOptions);
    m_valueCells.begin(painter, cellOptions);
    const QString* headers[3] = { &firstHeader, &secondHeader, &thirdHeader };
    for (int k = 0; k < 3; ++k) {
        const RyESize extent = m_headerCells.extent(*headers[k], painter);
        m_headerExtents[k] = QSize(extent.width, extent.height);
    }
    if (_fillsizes(painter)) {
        const bool vertical = isVertical(options.style);
        // Where the page has no room for the table at its origin it is drawn
        // at the nearest place that has, smaller when the page is smaller than
        // the table; the origin stays. What the drawing leaves in the drawn
        // origin and the rectangle is where it is drawn, for hit tests and
        // drags.
        const QTransform placed = _placement(vertical);
        const bool scaled = !placed.isIdentity();
        if (scaled)
            painter->setTransform(placed, true);
        m_visible = visibleArea(painter);
        if (vertical)
            _drawvertical(painter, zoom, hidden);
        else
            _drawhorizontal(painter, zoom, hidden);
        if (scaled) {
            boundingRect = placed.mapRect(QRectF(boundingRect)).toAlignedRect();
            m_drawnOrigin = placed.map(QPointF(m_drawnOrigin)).toPoint();
        }
    }
    m_headerCells.end();
    m_valueCells.end();
    painter->restore();
}

QRect RyTableOfValues::_frame(const Geometry& g, bool vertical) const
{
    const int n = _entries();
    if (n == 0)
        return boundingRect;
    const bool third = !thirdValues.isEmpty();
    const int x = g.origin.x();
    const int top = g.origin.y();
    if (vertical) {
        const int left = x - g.marginRight - g.marginLeft - g.firstSize;
        int right = x + g.columnPadding() + g.secondSize;
        if (third)
            right += g.thirdSize + g.columnPadding();
        const int height = g.headerSize + g.rowPadding() + m_positions[n] + n * g.rowPadding();
        return QRect(QPoint(left, top), QPoint(right - 1, top + height - 1)).normalized();
    }
    const int width
        = g.headerSize + g.marginLeft + g.gutter + g.marginRight + m_positions[n - 1] + n * g.columnPadding();
    int height = g.firstSize + g.secondSize + 2 * g.rowPadding();
    if (third)
        height += g.thirdSize + g.rowPadding();
    return QRect(QPoint(x, top), QPoint(x + width - 1, top + height - 1)).normalized();
}

QTransform RyTableOfValues::_placement(bool vertical)
{
    if (pageArea.isNull() || _entries() == 0)
        return QTransform();
    // The ink reaches beyond the rectangle by half the widest line drawn on
    // its edges (the rulings end one pixel beyond it).
    const double widest
        = std::max({ options.pen.qPen().widthF(), drawnSelected() ? SelectionFrameWidth : 0.0, 1.0 });
    const double reach = std::ceil(widest / 2);
    const QRectF ink = QRectF(_frame(_geometry(vertical), vertical)).adjusted(-reach, -reach, reach, reach);
    const RyBoxPlacement placed = PlaceBoxInside(ink, QRectF(pageArea));
    if (placed.scale == 1) {
        m_drawnOrigin += (placed.topLeft - ink.topLeft()).toPoint();
        return QTransform();
    }
    QTransform transform;
    transform.translate(placed.topLeft.x(), placed.topLeft.y());
    transform.scale(placed.scale, placed.scale);
    transform.translate(-ink.left(), -ink.top());
    return transform;
}

bool RyTableOfValues::_fillsizes(QPainter* painter)
{
    const bool vertical = isVertical(options.style);
    if (!vertical && !isHorizontal(options.style))
        return false;
    const int n = _entries();
    const QStringList* lists[3] = { &firstValues, &secondValues, &thirdValues };
    const int listCount = thirdValues.isEmpty() ? 2 : 3;
    m_positions.clear();
    m_positions.reserve(n + 1);
    if (vertical) {
        m_positions << 0;
        for (int k = 0; k < 3; ++k)
            m_headerSize = std::max(m_headerSize, m_headerExtents[k].height());
    } else {
        for (int k = 0; k < 3; ++k)
            m_headerSize = std::max(m_headerSize, m_headerExtents[k].width());
    }
    int position = 0;
    for (int i = 0; i < n; ++i) {
        // Row height (vertical) or column width (horizontal) of entry i.
        int across = 0;
        for (int k = 0; k < listCount; ++k) {
            const RyESize extent = m_valueCells.extent(shownText(lists[k]->at(i)), painter);
            across = std::max(across, vertical ? extent.height : extent.width);
            m_sizes[k] = std::max(m_sizes[k], vertical ? extent.width : extent.height);
        }
        position += across;
        m_positions << position;
    }
    return true;
}

void RyTableOfValues::_drawBackground(QPainter* painter, bool hidden)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(options.backgroundBrush);
    painter->drawRect(boundingRect);
    QPen pen = options.pen.qPen();
    if (hidden)
        pen.setColor(QColor(QStringLiteral("snow")));
    painter->setBrush(Qt::NoBrush);
    if (drawnSelected()) {
        QPen frame = pen;
        frame.setWidthF(SelectionFrameWidth);
        painter->setPen(frame);
        painter->drawRect(boundingRect);
    }
    painter->setPen(options.pen.qPen());
}

void RyTableOfValues::_drawHeader(QPainter* painter, int k, int x, int y)
{
    const QString& text = k == 0 ? firstHeader : k == 1 ? secondHeader : thirdHeader;
    m_headerCells.drawRightTop(painter, text, x, y);
}

void RyTableOfValues::_drawCell(QPainter* painter, const QString& cell, int x, int y)
{
    const QString text = shownText(cell);
    if (!m_visible.isNull()) {
        // Measured already: the extent is kept.
        const RyESize size = m_valueCells.extent(text, painter);
        if (!m_visible.intersects(QRect(x - size.width, y, size.width, size.height)))
            return;
    }
    m_valueCells.drawRightTop(painter, text, x, y);
}

RyTableOfValues::Geometry RyTableOfValues::_geometry(bool vertical)
{
    for (int k = 0; k < 3; ++k)
        m_sizes[k]
            = std::max(m_sizes[k], vertical ? m_headerExtents[k].width() : m_headerExtents[k].height());
    Geometry g;
    g.gutter = options.gutter;
    g.marginTop = options.marginTop;
    g.marginBottom = options.marginBottom;
    g.marginLeft = options.marginLeft;
    g.marginRight = options.marginRight;
    g.origin = m_drawnOrigin;
    g.headerSize = m_headerSize;
    g.firstSize = m_sizes[0];
    g.secondSize = m_sizes[1];
    g.thirdSize = m_sizes[2];
    return g;
}

void RyTableOfValues::_drawvertical(QPainter* painter, double zoom, bool hidden)
{
    const int n = _entries();
    if (n == 0)
        return;
    const bool third = !thirdValues.isEmpty();
    const Geometry g = _geometry(true);
    // The first column's cells end at x, the first column line stands a
    // gutter right of it.
    const int x = g.origin.x();
    const int top = g.origin.y();
    // Tops of the rows' texts below the header row.
    const QVector<qint32>& rowTops = m_positions;

    boundingRect = _frame(g, true);
    drawScale = zoom;
    const int left = boundingRect.left();
    const int right = boundingRect.right() + 1;
    const int bottom = boundingRect.bottom() + 1;

    _drawBackground(painter, hidden);
    const int style = options.style;
    if (style == 3) {
        painter->drawRect(boundingRect);
        painter->drawLine(left, top, right, top);
        painter->drawLine(left, top, left, bottom);
        painter->drawLine(left, bottom, right, bottom);
        painter->drawLine(right, top, right, bottom);
    }
    if (style >= 2 && n >= 2) {
        for (int i = 0; i <= n - 2; ++i) {
            const int y = top + g.headerSize + rowTops[i + 1] + (i + 2) * g.rowPadding();
            painter->drawLine(left, y, right, y);
        }
    }
    // Column lines.
    if (style >= 1) {
        painter->drawLine(x + g.gutter, top, x + g.gutter, bottom);
        if (third) {
            const int secondLine = x + g.gutter + g.columnPadding() + g.secondSize;
            painter->drawLine(secondLine, top, secondLine, bottom);
        }
    }
    const int underline = top + g.headerSize + g.rowPadding();
    painter->drawLine(left, underline, right, underline);
    if (hidden)
        return;

    // Each header centred over its column's texts (in floating point), each
    // cell right-aligned in its column.
    const QSize* w = m_headerExtents;
    const int headerY = top + g.marginTop;
    const int secondRight = x + g.columnPadding() - g.marginRight + g.secondSize;
    const int thirdRight = secondRight + g.columnPadding() + g.thirdSize;
    _drawHeader(painter, 0, RyPixel(w[0].width() / 2.0 + x - g.firstSize / 2.0 - g.marginRight), headerY);
    _drawHeader(painter, 1,
        RyPixel(w[1].width() / 2.0 + g.secondSize / 2.0 + x + 2 * g.gutter + g.marginLeft), headerY);
    if (third)
        _drawHeader(painter, 2,
            RyPixel(w[2].width() / 2.0 + g.thirdSize / 2.0 + x + g.secondSize + 2 * g.marginLeft
                + g.marginRight + 4 * g.gutter),
            headerY);
    for (int i = 0; i < n; ++i) {
        const int y = top + g.headerSize + rowTops[i] + g.marginTop + (i + 1) * g.rowPadding();
        _drawCell(painter, firstValues.at(i), x - g.marginRight, y);
        _drawCell(painter, secondValues.at(i), secondRight, y);
        if (third)
            _drawCell(painter, thirdValues.at(i), thirdRight, y);
    }
}

void RyTableOfValues::_drawhorizontal(QPainter* painter, double zoom, bool hidden)
{
    const int n = _entries();
    if (n == 0)
        return;
    const bool third = !thirdValues.isEmpty();
    const Geometry g = _geometry(false);
    const int left = g.origin.x();
    const int top = g.origin.y();
    // Right edges of the columns' texts after the header column.
    const QVector<qint32>& columnRights = m_positions;

    // The header line, a gutter right of the header column.
    const int headerLine = left + g.marginLeft + g.headerSize + g.marginRight + g.gutter;
    boundingRect = _frame(g, false);
    drawScale = zoom;
    // The rulings end on the normalized rectangle's far edges.
    const int right = left + boundingRect.width();
    const int bottom = top + boundingRect.height();

    _drawBackground(painter, hidden);
    const int style = options.style;
    if (style == 7) {
        painter->drawRect(boundingRect);
        painter->drawLine(left, top, left, bottom);
        painter->drawLine(right, top, right, bottom);
        painter->drawLine(left, bottom, right, bottom);
        painter->drawLine(left, top, right, top);
    }
    if (style >= 6 && n >= 2) {
        for (int i = 0; i <= n - 2; ++i) {
            const int x = headerLine + columnRights[i] + (i + 1) * g.columnPadding();
            painter->drawLine(x, top, x, bottom);
        }
    }
    // Row lines.
    if (style >= 5) {
        const int y = top + g.firstSize + g.rowPadding();
        painter->drawLine(left, y, right, y);
        if (third) {
            const int y3 = y + g.secondSize + g.rowPadding();
            painter->drawLine(left, y3, right, y3);
        }
    }
    painter->drawLine(headerLine, top, headerLine, bottom);
    if (hidden)
        return;

    const int row1 = top + g.marginTop;
    const int row2 = row1 + g.firstSize + g.rowPadding();
    const int row3 = row2 + g.secondSize + g.rowPadding();
    // Every header right-aligned in the header column.
    const int headerRight = left + g.marginLeft + g.headerSize;
    _drawHeader(painter, 0, headerRight, row1);
    _drawHeader(painter, 1, headerRight, row2);
    if (third)
        _drawHeader(painter, 2, headerRight, row3);
    for (int i = 0; i < n; ++i) {
        const int x = headerLine + columnRights[i] + g.marginLeft + g.gutter + i * g.columnPadding();
        _drawCell(painter, firstValues.at(i), x, row1);
        _drawCell(painter, secondValues.at(i), x, row2);
        if (third)
            _drawCell(painter, thirdValues.at(i), x, row3);
    }
}

QString RyTableOfValues::shownText(const QString& cell)
{
    if (cell.size() < 2 || cell.at(0) != QLatin1Char('-'))
        return cell;
    bool plainNumber = true;
    for (int i = 1; i < cell.size() && plainNumber; ++i) {
        const QChar c = cell.at(i);
        plainNumber = c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',');
    }
    return plainNumber ? cell : QChar(0x2013) + cell.mid(1);
}

// Pointer, selection and placement

bool RyTableOfValues::AmIClose(RyAllFormatPoint& pointer, RyPlane5*)
{
    const QPoint at = pointer.pixelPosition;
    m_grabOffset = RyPoint(double(at.x()) - m_drawnOrigin.x(), double(at.y()) - m_drawnOrigin.y());
    return boundingRect.contains(at);
}

bool RyTableOfValues::SelectRect(QRect rect)
{
    selected = rect.contains(boundingRect.topLeft());
    return selected;
}

void RyTableOfValues::MoveTo(RyAllFormatPoint, RyAllFormatPoint to, double)
{
    origin = QPoint(
        RyPixel(to.pixelPosition.x() - m_grabOffset.x), RyPixel(to.pixelPosition.y() - m_grabOffset.y));
}

void RyTableOfValues::MoveBy(double, double, double) { }

bool RyTableOfValues::ContainsConstant(QString name) const
{
    return TypedNumberNamesConstant(start, name) || TypedNumberNamesConstant(increment, name);
}

void RyTableOfValues::SetColor(QColor colour)
{
    if (!options.colorFromFunction)
        return;
    options.pen.setColor(colour);
    options.backgroundBrush.setColor(LightenColor(colour, 0.9));
}

void RyTableOfValues::ChangeOrientation()
{
    if (isVertical(options.style))
        options.style += 4;
    else if (isHorizontal(options.style))
        options.style -= 4;
}

bool RyTableOfValues::PointInTable(RyPoint point) const
{
    return boundingRect.contains(RyPixel(point.x), RyPixel(point.y));
}

namespace
{

// A table extent at display scale 1, truncated toward zero.
int unscaled(int extent, double scale)
{
    return scale > 0 ? RyPixel(extent / scale) : 0;
}

} // namespace

int RyTableOfValues::RightOffset(QRect page) const
{
    if (!isVertical(options.style) || boundingRect.right() <= page.right() - EdgeReach)
        return 0;
    return unscaled(boundingRect.right() - boundingRect.left() + 1, drawScale);
}

int RyTableOfValues::LeftOffset(QRect page) const
{
    if (!isVertical(options.style) || boundingRect.left() >= page.left() + EdgeReach)
        return 0;
    return unscaled(boundingRect.right() - boundingRect.left() + 1, drawScale);
}

int RyTableOfValues::BottomOffset(QRect page) const
{
    if (!isHorizontal(options.style) || boundingRect.bottom() <= page.bottom() - EdgeReach)
        return 0;
    return unscaled(boundingRect.bottom() - boundingRect.top() + 1, drawScale);
}

int RyTableOfValues::TopOffset(QRect page) const
{
    if (!isHorizontal(options.style) || boundingRect.top() >= page.top() + EdgeReach)
        return 0;
    return unscaled(boundingRect.bottom() - boundingRect.top() + 1, drawScale);
}

namespace
{

QString htmlCell(const QString& text)
{
    return QStringLiteral("<td>") + text + QStringLiteral("</td>");
}

// Ends a tab-separated line: the tabs at the end of the text go (so empty
// cells at the end of a line lose their separators too), then CR LF.
void endLine(QString& text)
{
    while (text.endsWith(QLatin1Char('\t')))
        text.chop(1);
    text += QStringLiteral("\r\n");
}

// Replaces the placeholder by the number in 8 digits, which keeps every
// position in the text where it was.
void fillPlaceholder(QString& text, const QString& placeholder, int number)
{
    text.replace(placeholder, QStringLiteral("%1").arg(number, 8, 10, QLatin1Char('0')));
}

} // namespace

QString RyTableOfValues::clipboardHtml() const
{
    if (isVertical(options.style))
        return _addtablevertical();
    if (isHorizontal(options.style))
        return _addtablehorizontal();
    return QString();
}

QString RyTableOfValues::clipboardText() const
{
    if (isVertical(options.style))
        return _addclipvertical();
    if (isHorizontal(options.style))
        return _addcliphorizontal();
    return QString();
}

void RyTableOfValues::_copytoclip() const
{
    QString html = clipboardHtml();
    const int htmlStart = html.indexOf(QStringLiteral("<html>"));
    if (htmlStart > 0)
        html.remove(0, htmlStart);
    auto* data = new QMimeData;
    data->setHtml(html);
    data->setText(clipboardText());
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(data);
}

QString RyTableOfValues::_addtablevertical() const
{
    const bool third = !thirdValues.isEmpty();
    QString text = QStringLiteral("Version:0.9\r\n"
                                  "StartHTML:xxxx0000\r\n"
                                  "EndHTML:xxxx0001\r\n"
                                  "StartFragment:xxxx0002\r\n"
                                  "EndFragment:xxxx0003\r\n"
                                  "<html><body>\r\n"
                                  "<!--StartFragment -->\r\n"
                                  "<table>");
    text += QStringLiteral("<tr>") + htmlCell(firstHeader) + htmlCell(secondHeader);
    if (third)
        text += htmlCell(thirdHeader);
    text += QStringLiteral("</tr>");
    for (int i = 0; i < firstValues.size(); ++i) {
        text += QStringLiteral("<tr>") + htmlCell(firstValues[i]) + htmlCell(secondValues.value(i));
        if (third)
            text += htmlCell(thirdValues.value(i));
        text += QStringLiteral("</tr>");
    }
    text += QStringLiteral("</table>\r\n"
                           "<!--EndFragment-->\r\n"
                           "</body>\r\n"
                           "</html>");
    fillPlaceholder(text, QStringLiteral("xxxx0000"), text.indexOf(QStringLiteral("<html>")));
    fillPlaceholder(text, QStringLiteral("xxxx0001"), text.size());
    fillPlaceholder(text, QStringLiteral("xxxx0002"), text.indexOf(QStringLiteral("<!--StartFrag")));
    fillPlaceholder(text, QStringLiteral("xxxx0003"), text.indexOf(QStringLiteral("<!--EndFrag")));
    return text;
}

QString RyTableOfValues::_addtablehorizontal() const
{
    QString text = QStringLiteral("<table>");
    const auto row = [&](const QString& header, const QStringList& cells) {
        text += QStringLiteral("<tr>") + htmlCell(header);
        // As many entries as the first list holds.
        for (int i = 0; i < firstValues.size(); ++i)
            text += htmlCell(cells.value(i));
        text += QStringLiteral("</tr>");
    };
    row(firstHeader, firstValues);
    row(secondHeader, secondValues);
    if (!thirdValues.isEmpty())
        row(thirdHeader, thirdValues);
    return text + QStringLiteral("</table>");
}

QString RyTableOfValues::_addclipvertical() const
{
    const QChar tab(QLatin1Char('\t'));
    const bool third = !thirdValues.isEmpty();
    QString text = firstHeader + tab + secondHeader + tab;
    if (third)
        text += thirdHeader + tab;
    endLine(text);
    for (int i = 0; i < firstValues.size(); ++i) {
        text += firstValues[i] + tab + secondValues.value(i) + tab;
        if (third)
            text += thirdValues.value(i) + tab;
        endLine(text);
    }
    return text;
}

QString RyTableOfValues::_addcliphorizontal() const
{
    const QChar tab(QLatin1Char('\t'));
    QString text;
    const auto line = [&](const QString& header, const QStringList& cells) {
        text += header + tab;
        for (const QString& cell : cells)
            text += cell + tab;
        endLine(text);
    };
    line(firstHeader, firstValues);
    line(secondHeader, secondValues);
    if (!thirdValues.isEmpty())
        line(thirdHeader, thirdValues);
    return text;
}

namespace
{
const QString RecordTag = QStringLiteral("RyTableOfValues");
constexpr qint8 RecordVersion = 3;
// The old archive stores origins in its own units: 22 per pixel, y upward.
constexpr int OldUnitsPerPixel = 22;

QString recordClosing()
{
    return QLatin1Char('/') + RecordTag + QLatin1Char('/');
}

// The fields both record layouts store, read apart from the table so that a
// record cut short changes nothing.
struct StoredFields {
    qint32 functionIndex = -1;
    QString start;
    QString increment;
    qint32 count = 0;
    bool automatic = false;
    RyOptionTableOfValues options;
    RyPoint anchor { 0, 0 };
    QPoint origin;
};
} // namespace

bool RyTableOfValues::readRecord(QDataStream& stream)
{
    QString tag;
    stream >> tag;
    if (stream.status() != QDataStream::Ok || tag != RecordTag)
        return false;
    quint8 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok)
        return false;
    // Records of version 1 and 2 hold nothing this table reads.
    if (version < quint8(RecordVersion))
        return true;
    StoredFields read;
    read.options = options;
    QString closing;
    stream >> read.functionIndex >> read.start >> read.increment >> read.count >> read.automatic
        >> read.options >> read.anchor >> read.origin >> closing;
    if (stream.status() != QDataStream::Ok)
        return false;
    functionIndex = read.functionIndex;
    start = read.start;
    increment = read.increment;
    count = read.count;
    automatic = read.automatic;
    options = read.options;
    anchor = read.anchor;
    origin = read.origin;
    return true;
}

bool RyTableOfValues::loadAsV4(QDataStream& stream)
{
    QString tag;
    readOld(stream, tag);
    if (stream.status() != QDataStream::Ok || tag != RecordTag)
        return false;
    short version = 0;
    readOld(stream, version);
    if (stream.status() != QDataStream::Ok || version <= 0)
        return false;
    StoredFields read;
    read.options = options;
    int index = 0;
    int entries = 0;
    readOld(stream, index);
    readOld(stream, read.start);
    readOld(stream, read.increment);
    readOld(stream, entries);
    readOld(stream, read.automatic);
    read.options.loadAsV4(stream);
    read.anchor.loadAsV4(stream);
    readOldCPoint(stream, read.origin);
    if (version >= 2) {
        int ignored = 0;
        readOld(stream, ignored);
    }
    QString closing;
    readOld(stream, closing);
    if (stream.status() != QDataStream::Ok)
        return false;
    functionIndex = index;
    start = read.start;
    increment = read.increment;
    count = entries;
    automatic = read.automatic;
    options = read.options;
    anchor = read.anchor;
    // Integer division truncates toward zero, as the old program did.
    origin = QPoint(read.origin.x() / OldUnitsPerPixel, read.origin.y() / -OldUnitsPerPixel);
    valid = false;
    return closing == recordClosing();
}

QDataStream& operator<<(QDataStream& stream, const RyTableOfValues& table)
{
    stream << RecordTag << RecordVersion << table.functionIndex << table.start << table.increment
           << table.count << table.automatic << table.options << table.anchor << table.origin
           << recordClosing();
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyTableOfValues& table)
{
    table.readRecord(stream);
    return stream;
}
