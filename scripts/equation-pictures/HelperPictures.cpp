// The icons of the annotation editor's "Equation Helpers" row: each shows
// the notation its button or menu entry puts into the text, typeset by the
// program's equation engine. Where the user types an operand into the
// inserted notation, an empty box stands for it ("sr(box())": a root sign
// over a box); a mark drawn over an operand sits on a sample letter, as a
// teacher would write it (x with a hat, the arc over AB); the entry dialogs'
// notation is shown with short sample fields.

#include "EquationPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace
{

const QSize ButtonSize(24, 24); // the row's buttons show 24 x 24 icons
const QSize EntrySize(16, 16); // menus show their entries' icons small

// Structures with thin rules are drawn four times as large and shrunk.
constexpr int Supersample = 4;

// Structures: the rules of boxes, bars and brackets twice as thick as in
// running text, and capitals set as typed (two capitals would otherwise be
// read as a vector and get an arrow of their own).
void structureOptions(RyEOptions& options)
{
    options.ThickVinculum = true;
    options.UseAutomaticVectors = false;
}

// Letters and symbols of one named group share their font size and
// baseline, so that a column of them reads alike; they are drawn at their
// size, where the font's hinting keeps them sharp.
RyEquationPicture lettersPicture(const char* path, QSize size, const char* text, const char* group)
{
    RyEquationPicture picture = equationPicture(path, size, text, "", nullptr);
    // Group names are shared by every picture of the tool: these keep apart
    // from the option and interview pages' groups.
    picture.group = QStringLiteral("helper ") + QLatin1String(group);
    return picture;
}

// A structure, as large as it fits.
RyEquationPicture structurePicture(const char* path, QSize size, const char* text)
{
    RyEquationPicture picture = equationPicture(path, size, text, "", structureOptions);
    picture.supersample = Supersample;
    return picture;
}

// Equation numbers as typed, "(1)": the circled digits the annotation may
// show instead have no zero in the installed fonts.
void plainNumbers(RyEOptions& options)
{
    options.UseWingdings = false;
}

// The options button: the notation shrunk into the upper left, and a gear,
// the sign of settings, in the lower right.
void addGear(QImage& image, const QRect&, const RyEOptions&)
{
    const QImage notation = image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double side = image.width();
    painter.drawImage(QRectF(side * 0.04, side * 0.04, side * 0.68, side * 0.68), notation);

    const QPointF centre(side * 0.68, side * 0.68);
    const double outer = side * 0.25;
    const double inner = side * 0.18;
    const int teeth = 8;
    QPainterPath gear;
    for (int i = 0; i < 2 * teeth; ++i) {
        // Each tooth and each gap spans half a step; the tooth's flanks
        // narrow a little towards its tip.
        const double step = 2 * M_PI / teeth;
        const double start = i * step / 2;
        const bool tooth = i % 2 == 0;
        const double radius = tooth ? outer : inner;
        const double narrowing = tooth ? step * 0.06 : -step * 0.06;
        const QPointF from = centre + radius * QPointF(qCos(start + narrowing), qSin(start + narrowing));
        const QPointF to = centre
            + radius * QPointF(qCos(start + step / 2 - narrowing), qSin(start + step / 2 - narrowing));
        if (i == 0)
            gear.moveTo(from);
        else
            gear.lineTo(from);
        gear.lineTo(to);
    }
    gear.closeSubpath();
    gear.addEllipse(centre, side * 0.09, side * 0.09);
    gear.setFillRule(Qt::OddEvenFill);

    // A clear ring keeps the gear apart from the notation it overlaps.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(QPen(Qt::black, side * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::black);
    painter.drawPath(gear);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 60, 60));
    painter.drawPath(gear);
}

} // namespace

QVector<RyEquationPicture> equationHelperPictures()
{
    QVector<RyEquationPicture> pictures;

    // The row's buttons, in the row's order: the degree mark after a
    // number, an equation with a gear for the options, then a sample of
    // each menu. The letters and signs of the row share one size.
    pictures << lettersPicture(":/ToolButtons/toolsDegree.png", ButtonSize, "90`", "row");
    RyEquationPicture options = structurePicture(":/ToolButtons/optionsEquation.png", ButtonSize, "x^(2)");
    options.decorate = addGear;
    pictures << options;
    pictures << lettersPicture(":/ToolButtons/toolSymbols.png", ButtonSize, "<>", "row");
    pictures << lettersPicture(":/ToolButtons/toolsGreek.png", ButtonSize, "albe", "row");
    pictures << lettersPicture(":/ToolButtons/toolsUCGreek.png", ButtonSize, "DEOM", "row");
    RyEquationPicture number = lettersPicture(":/ToolButtons/toolsNumber.png", ButtonSize, "(1)", "row");
    number.option = plainNumbers;
    pictures << number;
    pictures << structurePicture(":/ToolButtons/toolsTools.png", ButtonSize, "sr(box())");
    pictures << structurePicture(":/ToolButtons/toolsWizards.png", ButtonSize, "int(a,b)");
    pictures << structurePicture(":/ToolButtons/toolsGrid.png", ButtonSize, "[1&3 2&4]");

    // The entries insert the words "and" and "or", which the engine sets as
    // typed; the icons show the intersection and union signs the entries
    // are named for, which the engine sets for "$and" and "$or".
    // clang-format off
    const char* symbols[][2] = {
        { ":/Symbols/lessThanEqual.png", "<=" }, { ":/Symbols/greaterThanEqual.png", ">=" },
        { ":/Symbols/notEqual.png", "<>" }, { ":/Symbols/congruent.png", "~=" },
        { ":/Symbols/similar.png", "~~" }, { ":/Symbols/threeLine.png", "-=" },
        { ":/Symbols/plusMinus.png", "+-" }, { ":/Symbols/divide.png", "/ " },
        { ":/Symbols/arrow.png", "->" }, { ":/Symbols/implies.png", "=>" },
        { ":/Symbols/infinity.png", "inf" }, { ":/Symbols/tri.png", "tri" },
        { ":/Symbols/ang.png", "ang" }, { ":/Symbols/perp.png", "perp" },
        { ":/Symbols/and.png", "$and" }, { ":/Symbols/or.png", "$or" },
        { ":/Symbols/element.png", "element" }, { ":/Symbols/notElement.png", "notelement" },
        { ":/Symbols/subset.png", "subset" }, { ":/Symbols/notSubset.png", "notsubset" },
        { ":/Symbols/properSubset.png", "propersubset" }, { ":/Symbols/prop.png", "prop" },
        { ":/Symbols/tf.png", "tf" }, { ":/Symbols/pd.png", "pd" },
        { ":/Symbols/te.png", "te" }, { ":/Symbols/fa.png", "fa" },
        { ":/Symbols/nabla.png", "nabla" }, { ":/Symbols/au.png", "au" },
        { ":/Symbols/dp.png", "dp" },
    };
    // clang-format on
    for (const auto& symbol : symbols)
        pictures << lettersPicture(symbol[0], EntrySize, symbol[1], "symbols");

    const char* greek[] = { "pi", "th", "al", "be", "ch", "de", "ep", "ph", "ga", "la", "mu", "rh", "si",
        "ze", "om", "et", "io", "ka", "nu", "xi", "ta", "up", "ps" };
    for (const char* letter : greek)
        pictures << lettersPicture(qPrintable(QStringLiteral(":/Greek/%1.png").arg(QLatin1String(letter))),
            EntrySize, letter, "greek");
    const char* UCGreek[] = { "SI", "DE", "OM", "GA", "TH", "PI", "LA", "XI", "UP", "PH", "PS" };
    for (const char* letter : UCGreek)
        pictures << lettersPicture(qPrintable(QStringLiteral(":/Greek/UC%1.png").arg(QLatin1String(letter))),
            EntrySize, letter, "capital greek");

    // The digit 0 comes last, as in the menu.
    for (const char* digit : { "1", "2", "3", "4", "5", "6", "7", "8", "9", "0" }) {
        RyEquationPicture picture
            = lettersPicture(qPrintable(QStringLiteral(":/Equations/e%1.png").arg(QLatin1String(digit))),
                EntrySize, qPrintable(QStringLiteral("(%1)").arg(QLatin1String(digit))), "numbers");
        picture.option = plainNumbers;
        pictures << picture;
    }

    // At menu size the entry dialogs' notation is shown short: "lim" without
    // its variable; of scientific notation ("2E3", set as 2 × 10 cubed) the
    // power of ten, as the whole is too wide to read; the matrix in its short
    // form, one row after the other, which sets its entries larger than the
    // dialog's column-by-column form.
    // clang-format off
    const char* tools[][2] = {
        { ":/Tools/squareRoot.png", "sr(box())" }, { ":/Tools/root.png", "(n)root(box())" },
        { ":/Tools/power.png", "x^(box())" }, { ":/Tools/subscript.png", "x\\(box())" },
        { ":/Tools/lineOver.png", "(A)_" }, { ":/Tools/hatOver.png", "x^^" },
        { ":/Tools/dotOver.png", "x:" }, { ":/Tools/doubleDotOver.png", "x::" },
        { ":/Tools/arcOver.png", "arc(AB)" }, { ":/Tools/box.png", "box(x)" },
        { ":/Tools/vectorLeft.png", "<--(AB)" }, { ":/Tools/vectorRight.png", "-->(AB)" },
        { ":/Tools/vectorBoth.png", "<->(AB)" },
    };
    const char* wizards[][2] = {
        { ":/Wizards/limit.png", "lim" }, { ":/Wizards/integral.png", "int(a,b)" },
        { ":/Wizards/bounds.png", "[F]a,b" }, { ":/Wizards/dxAt.png", "d/dx @(a)" },
        { ":/Wizards/summation.png", "sigma(1,n)" }, { ":/Wizards/product.png", "product(1,n)" },
        { ":/Wizards/scientificNotation.png", "10^(3)" }, { ":/Wizards/shortDivision.png", "3div6" },
        { ":/Wizards/matrix.png", "[1&3 2&4]" }, { ":/Wizards/vectorColumn.png", "((1),(2)  )" },
        { ":/Wizards/piecewiseDefined.png", "{  (a),(b)  (c),(d)  #" },
    };
    // clang-format on
    for (const auto& tool : tools)
        pictures << structurePicture(tool[0], EntrySize, tool[1]);
    for (const auto& wizard : wizards)
        pictures << structurePicture(wizard[0], EntrySize, wizard[1]);
    return pictures;
}
