// The pictures of the equation option pages: each shows a short entry typed
// under one choice of the option its button or label stands for.

#include "EquationPictures.h"

#include "core/RyArrowMark1.h"
#include "core/RyPen.h"
#include "core/RyPoint.h"
#include "equation/RyEquation6.h"

#include <QPainter>

#include <functional>

namespace
{

const QColor MarkColour(0, 70, 160); // the gap arrows and their letters, apart from the notation

// Runs of consecutive indices for which `inked` holds, as (first, last).
QVector<QPair<int, int>> inkedRuns(int from, int to, const std::function<bool(int)>& inked)
{
    QVector<QPair<int, int>> runs;
    for (int i = from; i <= to; ++i) {
        if (!inked(i))
            continue;
        if (!runs.isEmpty() && runs.last().second == i - 1)
            runs.last().second = i;
        else
            runs.append({ i, i });
    }
    return runs;
}

bool columnInked(const QImage& image, int x, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y)
        if (qAlpha(image.pixel(x, y)) > 64)
            return true;
    return false;
}

bool rowInked(const QImage& image, int y, int left, int right)
{
    for (int x = left; x <= right; ++x)
        if (qAlpha(image.pixel(x, y)) > 64)
            return true;
    return false;
}

// A line with a small arrowhead at either end.
void gapArrow(QPainter& painter, QPointF from, QPointF to)
{
    painter.save();
    painter.setPen(QPen(MarkColour, 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
    RyArrowMark1 mark;
    mark.pen = RyPen(MarkColour);
    mark.brush = QBrush(MarkColour);
    const RyPoint a(from.x(), from.y());
    const RyPoint b(to.x(), to.y());
    mark.Draw(&painter, a, b, ArrowTriangle, 4, false);
    mark.Draw(&painter, b, a, ArrowTriangle, 4, false);
    painter.restore();
}

// A letter typeset like a variable of the notation, at `pointSize`, its box
// placed by the alignment flags at `at`.
void drawLetter(QPainter& painter, const QString& letter, const RyEOptions& notation, double pointSize,
    QPoint at, int horizontal, int vertical)
{
    RyEOptions options(notation);
    options.Font.setPointSizeF(pointSize);
    options.FontColor = MarkColour;
    options.VariableColor = MarkColour;
    RyEquation6 equation;
    equation.Set(letter, options);
    equation.GetExtent(&painter, options);
    equation.horizontalAlignment = horizontal;
    equation.verticalAlignment = vertical;
    equation.Draw(&painter, at.x(), at.y(), options);
}

// The two gaps of the matrix "1 2 / 3 4", found in its ink: an arrow a across
// the gap between the columns at the height of the first row, an arrow b
// across the gap between the rows below the first column.
void markMatrixGaps(QImage& image, const QRect& box, const RyEOptions& options)
{
    const QRect inside = box.intersected(image.rect());
    // Across the first row: the left bracket, 1, 2 and the right bracket.
    const int firstRowBottom = inside.top() + inside.height() / 2;
    const auto columns = inkedRuns(inside.left(), inside.right(),
        [&](int x) { return columnInked(image, x, inside.top(), firstRowBottom); });
    if (columns.size() != 4)
        return;
    const QPair<int, int> one = columns.at(1);
    const QPair<int, int> two = columns.at(2);
    // Down the first column: 1 and 3.
    const auto rows = inkedRuns(
        inside.top(), inside.bottom(), [&](int y) { return rowInked(image, y, one.first, one.second); });
    if (rows.size() != 2)
        return;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double letterSize = options.Font.pointSizeF() * 0.55;
    const double rowMiddle = (rows.at(0).first + rows.at(0).second + 1) / 2.0;
    const QPointF aFrom(one.second + 2.5, rowMiddle);
    const QPointF aTo(two.first - 1.5, rowMiddle);
    gapArrow(painter, aFrom, aTo);
    drawLetter(painter, QStringLiteral("a"), options, letterSize,
        QPoint(qRound((aFrom.x() + aTo.x()) / 2), qRound(rowMiddle) - 2), Qt::AlignHCenter, Qt::AlignBottom);

    const double columnMiddle = (one.first + one.second + 1) / 2.0;
    const QPointF bFrom(columnMiddle, rows.at(0).second + 2.5);
    const QPointF bTo(columnMiddle, rows.at(1).first - 1.5);
    gapArrow(painter, bFrom, bTo);
    drawLetter(painter, QStringLiteral("b"), options, letterSize,
        QPoint(qRound(columnMiddle) + 4, qRound((bFrom.y() + bTo.y()) / 2)), Qt::AlignLeft, Qt::AlignVCenter);
}

} // namespace

QVector<RyEquationPicture> optionPagePictures()
{
    const QSize square(24, 24);
    const QSize tall(24, 48);
    QVector<RyEquationPicture> pictures;

    // Styles page. The multiplication buttons show their icons at the
    // toolkit's small size, where "2*4" would be too small to read: the sign
    // alone, which the engine sets as the chosen sign.
    const char* multiply[] = { ":/Options/mult1.png", ":/Options/mult2.png", ":/Options/mult3.png" };
    for (int style = 0; style < 3; ++style)
        pictures << equationPicture(multiply[style], QSize(16, 16), "*", "multiply",
            [style](RyEOptions& o) { o.MultiplyStyle = style; });
    const char* negative[]
        = { ":/Options/negStyle1.png", ":/Options/negStyle2.png", ":/Options/negStyle3.png" };
    for (int style = 0; style < 3; ++style)
        pictures << equationPicture(negative[style], square, "-2", "negative",
            [style](RyEOptions& o) { o.NegativeNumberStyle = style; });
    const char* combination[]
        = { ":/Options/CPStyle1.png", ":/Options/CPStyle2.png", ":/Options/CPStyle3.png" };
    for (int style = 0; style < 3; ++style)
        pictures << equationPicture(combination[style], square, "nCr", "combination", [style](RyEOptions& o) {
            o.CombPermNotation = true;
            o.PermCombStyle = style;
        });
    const char* integral[] = { ":/Options/integralStyle1.png", ":/Options/integralStyle2.png" };
    for (int style = 0; style < 2; ++style)
        pictures << equationPicture(integral[style], tall, "int(a,b)", "integral",
            [style](RyEOptions& o) { o.IntegralStyle = style; });

    // Vectors page: two capitals, and a lower-case letter chosen as a vector.
    const char* doubleCaps[] = { ":/Options/DCNone.png", ":/Options/DCVector.png",
        ":/Options/DCLineSegment.png", ":/Options/DCLine.png" };
    for (int reading = 0; reading < 4; ++reading)
        pictures << equationPicture(
            doubleCaps[reading], square, "AB", "double capitals", [reading](RyEOptions& o) {
                o.UseAutomaticVectors = true;
                o.DoubleCaps = reading;
            });
    const char* lowerCase[] = { ":/Options/LCBold.png", ":/Options/LCLineBelow.png",
        ":/Options/LCTildeBelow.png", ":/Options/LCArrow.png" };
    for (int mark = 0; mark < 4; ++mark)
        pictures << equationPicture(lowerCase[mark], square, "r", "lower case", [mark](RyEOptions& o) {
            o.UseAutomaticVectors = true;
            o.LowerCase = 2;
            o.Letters_R = true;
            o.DisplayVect = mark;
        });

    // Matrix page: the cells are typed column by column.
    RyEquationPicture matrix
        = equationPicture(":/Options/matrixOptions.png", QSize(96, 96), "[1&3 2&4]", "", [](RyEOptions& o) {
              o.MatrixNotation = true;
              o.MatrixHorizontalSpacing = 700;
              o.MatrixVerticalSpacing = 700;
          });
    matrix.margin = 4;
    matrix.decorate = markMatrixGaps;
    pictures << matrix;
    return pictures;
}
