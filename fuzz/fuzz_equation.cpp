// The equation parser under every option preset: parse, measure, the flat,
// execute and display forms of the tree, and the text with the constants'
// values put in.
//
// Input: one byte choosing the preset (modulo 7), then the text as UTF-8.

#include "FuzzTarget.h"

#include "core/RyConstantSet.h"
#include "equation/LinearForms.h"
#include "equation/RyEOptions.h"
#include "equation/RyETypesetContext.h"
#include "equation/RyEquation6.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace
{

constexpr int PresetCount = 7;

const RyEOptions& presetOptions(int preset)
{
    // Made once each and kept for the run, like the program's own.
    static std::unique_ptr<RyEOptions> options[PresetCount];
    if (!options[preset])
        options[preset] = std::make_unique<RyEOptions>(preset);
    return *options[preset];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ryFuzzStart();
    RyFuzzInput input(data, size);
    const int preset = input.byte() % PresetCount;
    const QString text = input.restText();
    const RyEOptions& options = presetOptions(preset);

    RyEquation6 equation;
    equation.Set(text, options);
    static QImage canvas(400, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    const RyESize box = equation.GetExtent(&painter, options);
    // Nested limits grow by a factor at every level; the growth stops at a
    // cap. (A power that starts its list may measure a little negative.)
    const int sane = 8 * RyETypeset::MaximumExtent;
    RY_FUZZ_CHECK(
        box.width >= 0 && box.width < sane && qAbs(box.height) < sane && qAbs(box.align) < sane, text);

    equation.GetFlatString();
    equation.GetExecuteText(false).text;
    equation.GetExecuteText(true).text;
    equation.GetDisplayString(false, false);
    equation.GetDisplayString(true, true);
    // The same text again changes nothing.
    RY_FUZZ_CHECK(!equation.Set(text, options), text);

    static RyConstantSet constants;
    Substitute(text, &constants, EquationProducts(preset));
    return 0;
}

QVector<QByteArray> ryFuzzSeeds()
{
    QVector<QByteArray> seeds;
    const QStringList lines = ryFuzzTypedLines();
    for (int preset = 0; preset < PresetCount; ++preset) {
        for (const QString& line : lines)
            seeds << ryFuzzByte(preset) + line.toUtf8();
    }
    return seeds;
}
