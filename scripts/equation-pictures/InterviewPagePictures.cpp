// The pictures of the equation-convention interview pages: each shows a
// short entry typeset under the choice its button stands for, large, for
// buttons of 90 to 240 pixels.

#include "EquationPictures.h"

namespace
{

const QSize Square(183, 183);

// Pictures of one page share size and baseline; they keep clear of the
// edges so that the green of a checked button frames them.
RyEquationPicture choicePicture(
    const char* path, const char* text, const char* page, std::function<void(RyEOptions&)> option)
{
    RyEquationPicture picture = equationPicture(path, Square, text, "", std::move(option));
    // Group names are shared by every picture of the tool: these keep apart
    // from the option pages' groups.
    picture.group = QStringLiteral("interview ") + QLatin1String(page);
    picture.margin = 12;
    picture.largestPointSize = 100;
    return picture;
}

} // namespace

QVector<RyEquationPicture> interviewPagePictures()
{
    QVector<RyEquationPicture> pictures;

    // The combination buttons come in another order than the styles page's.
    const char* combination[] = { ":/Interview/Resources/RyEComb1.png", ":/Interview/Resources/RyEComb2.png",
        ":/Interview/Resources/RyEComb3.png" };
    const int combinationStyle[] = { 2, 0, 1 };
    for (int i = 0; i < 3; ++i)
        pictures << choicePicture(
            combination[i], "4C3", "combination", [style = combinationStyle[i]](RyEOptions& o) {
                o.CombPermNotation = true;
                o.PermCombStyle = style;
            });

    const char* integral[]
        = { ":/Interview/Resources/RyEIntegral1.png", ":/Interview/Resources/RyEIntegral2.png" };
    for (int style = 0; style < 2; ++style)
        pictures << choicePicture(integral[style], "int(-2,3) x^2 dx", "integral",
            [style](RyEOptions& o) { o.IntegralStyle = style; });

    const char* decimal[]
        = { ":/Interview/Resources/RyEDecimal1.png", ":/Interview/Resources/RyEDecimal2.png" };
    for (int raised = 0; raised < 2; ++raised)
        pictures << choicePicture(
            decimal[raised], "2.3", "decimal", [raised](RyEOptions& o) { o.RaiseDecimal = raised; });

    const char* multiply[] = { ":/Interview/Resources/RyEMultiply1.png",
        ":/Interview/Resources/RyEMultiply2.png", ":/Interview/Resources/RyEMultiply3.png" };
    for (int style = 0; style < 3; ++style)
        pictures << choicePicture(
            multiply[style], "2*4", "multiply", [style](RyEOptions& o) { o.MultiplyStyle = style; });

    const char* negative[] = { ":/Interview/Resources/RyENegative1.png",
        ":/Interview/Resources/RyENegative2.png", ":/Interview/Resources/RyENegative3.png" };
    for (int style = 0; style < 3; ++style)
        pictures << choicePicture(
            negative[style], "-2", "negative", [style](RyEOptions& o) { o.NegativeNumberStyle = style; });

    const char* vector[] = { ":/Interview/Resources/RyEVector1.png", ":/Interview/Resources/RyEVector2.png",
        ":/Interview/Resources/RyEVector3.png", ":/Interview/Resources/RyEVector4.png" };
    for (int mark = 0; mark < 4; ++mark)
        pictures << choicePicture(vector[mark], "r", "vector", [mark](RyEOptions& o) {
            o.UseAutomaticVectors = true;
            o.LowerCase = 2;
            o.Letters_R = true;
            o.DisplayVect = mark;
        });
    return pictures;
}
