/*
 * Prepares the Qt environment that fuzz targets run in and supplies sample lines to build inputs
 * from. The start-up works in a fixed order: platform choice, application object, then equation
 * fonts. The sample lines are plain strings and need none of it.
 */
#include "FuzzTarget.h"

#include "equation/RyFontSetup.h"

#include <QApplication>
#include <QLocale>

void ryFuzzStart()
{
    // Makes repeated calls harmless: Qt allows one application object per process.
    static bool started = false;
    if (started)
        return;
    started = true;
    // Must precede the QApplication constructor, which picks the platform plugin. A non-empty
    // value already in the environment wins, so a run can still use a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QApplication keeps a reference to argc and uses argv for as long as it lives.
    static int argc = 1;
    static char name[] = "ry-fuzz";
    static char* argv[] = { name, nullptr };
    // Lives until the program ends: libFuzzer never returns to a caller. A
    // widget application, since document pages are widgets.
    new QApplication(argc, argv);
    RyFontSetup::install();
}

// Unfinished lines such as "sqrt(x+1" and "y=((x)" are deliberate input. QString decodes these
// literals as UTF-8, so the file must stay in that encoding.
QStringList ryFuzzTypedLines()
{
    // clang-format off
    return {
        "y=x^2", "y=2x^2+3sin(x)/(x-1)", "y=sqrt(x+1)", "y=2√3x-√sin x", "y=√√(x+1)", "y=|x-1|/(x^2+1)",
        "y=e^-(x^2)", "y=ln(x)",
        "y=log2 x", "y=3root8", "y=sin^2 x", "y=x^(1/3)", "y=x!", "y=gint(x)", "y=sgn(x)", "y=normal(x)",
        "y=arcsin(x)", "y=sec(x)+cot(x)", "y=sinh(x)/cosh(x)", "y=a*x^2+b*x+c", "y=m x+k", "y=d/x",
        "y=1/(x-2)", "y=x+1/(x-2)", "y=x^2 (0,5]", "y=x^2 [-1,1] <1,2>", "y=±sqrt(4-x^2)",
        "y<x", "y≥x^2-3", "x^2+y^2=1", "x^2+y^2<9", "x^2/4+y^2/9≤1", "x=y^2", "x=sin(y)",
        "r=2", "r=2sin(3θ)", "r=θ [0,4pi]", "θ=pi/4", "x=cos(t); y=sin(t)", "x=t^2; y=t; z=t",
        "(1,2)", "(1,2,3)", "<1,2>", "(1,2) <3,4>", "|z-3|=2", "abs(z)=2", "arg(z)=pi/4", "(z-1)^3=8i",
        "z=x*y", "z=sin(x)cos(y)", "f(x)=x^3", "y'=x+y", "f'(x)", "y=6.02E23x", "y=0.1_6",
        "a = 3i + 4j", "int(0,1) x^2 dx", "sum(i=1,n) i^2", "lim(x->0+) f", "(1&2 3&4)", "2 3/4",
        "nCr", "(n+1)C(2)", "1 + (2 1/2) + 3", "-->AB", "[x]2&1/2", "x\\1/2", "box(a) so b",
        "arc AB", "12div3", "a \"hi\" b", "x::^^", "sqrt(x+1", "y=((x)",
        "y = sin x / x", "y = 2 sin x / 3 + 1 / 2 x", "y = x / 2 / 2", "y = 1 / 2x", "y=x³/3−x",
        "y=e^(−x²/2)", "x²/4 + y²/9 = 1", "y=x²2", "y = 2 3/4 x",
        "a(x) = x²", "m(x) = −2x(x − 1)(x + 3)", "int(0,1) a(x)  = x^(2) - [c(x) = x + 3]  dx",
        "(tri)/(trix) m(x)=x^(2)   @(x =1  trix =1) = 3",
    };
    // clang-format on
}
