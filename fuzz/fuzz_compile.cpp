// The compile of a typed entry, in 2D and 3D, with a stand-in algebra
// program that answers every command at once with a failure (so that a run
// tries thousands of entries a second and nothing depends on what the real
// program can solve). A recompile that reuses the kept compile must equal a
// full compile of a new function, and every compiled array evaluates to a
// finite value or the undefined number.
//
// An entry may also be made the way people type it (TypedEntries.h), from
// choices the input gives, together with its value written out on its own:
// on a 2D page in radians the program draws it, when it is made of the
// notations the program has always read, and whatever it draws has that
// value at every place read.
//
// A made entry may also be a chain of two inequalities in y between made
// bounds (TypedChains.h): drawn when its bounds typed alone are, each bound
// read as typed alone, and checked by the side tests below, between and
// above its bounds against the band a textbook means.
//
// A made entry followed by two factorial signs, (…)!!, is never drawn: read
// as a double factorial by some and as (n!)! by others, it has no one
// reading, and the two signs must not cancel.
//
// Every entry drawn is shown as its tip shows it, with the page's constants
// put in (the d and m of the exercises, 0.5 and 1.5, beside those of the
// made entries), and that text, typed as an entry, is drawn as the same
// function: the same kind, the same domain and, for each compiled curve,
// the same values at the places read.
//
// An entry that is not made may also be read on a page whose constants are
// no short decimals, typed as a teacher types them (a = 1/3, b = √2, d = π/4,
// m = −2/3): its shown text reads back to the last digits.
//
// Numbers are made with the decimal sign of the locale the target runs in
// (run-fuzz.sh --decimal-comma runs it where that is a comma).
//
// A made entry that is no chain may also name its function at its head, by
// any letter a name may have (k(x) = …, P(x) = …, y(x) = …), which reads as
// y = …, also after the curve's letter as books print it (y = k(x) = …), or
// call a name after its expression (y = … + g(x)), which is no name there
// and has no value: that entry is not drawn.
//
// Input: one byte of switches (1: the 3D view, 2: angles in radians rather
// than degrees, 4: a made entry, 8 with 4: a made chain, 16 without 4: the
// page of typed constants), then the entry as
// UTF-8; for a made entry, a byte of its form (its depth, from 1 to 3, and
// 4: with the textbook signs "÷" and the "/" with a blank beside it, raised
// digits, also before a "/", mixed numerals and powers on function names;
// 16: named at its head, 32: a name called after it, each with a byte of
// the letter; 64 with 16: the head after "y="), then one byte for each
// choice of the maker.

#include "FuzzTarget.h"
#include "TypedChains.h"
#include "TypedEntries.h"

#include "function/AlgebraProgram.h"
#include "function/Evaluator.h"

#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyLocaleInfo.h"
#include "core/RyTypedText.h"
#include "function/RyCompileResults.h"
#include "function/RyFunction5.h"
#include "plot/RyPlane5.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace
{

bool sameCompile(const RyFunction5& a, const RyFunction5& b)
{
    bool same = true;
    VisitCompileResults(a, b, [&same](const auto& first, const auto& second) {
        using Member = std::decay_t<decltype(first)>;
        if constexpr (std::is_same_v<Member, QVector<RyExecArray>>) {
            if (first.size() != second.size()) {
                same = false;
                return;
            }
            for (int i = 0; i < first.size(); ++i)
                same = same && first[i].execs == second[i].execs && first[i].valid == second[i].valid
                    && first[i].pointListIndex == second[i].pointListIndex && first[i].kind == second[i].kind;
        } else if constexpr (std::is_same_v<Member, RyExecArray>) {
            same = same && first.execs == second.execs;
        } else {
            same = same && first == second;
        }
    });
    return same;
}

// Every letter a name may have at the head of an entry.
const QString NameLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
// Letters without a value of their own on every page (all but the
// constants and e): called as names past the head, they have no reading.
const QString LettersWithoutValue = QStringLiteral("fghijlnopqrstuvwxyzFGHIJLNOPQRSTUVWXYZ");

// A made entry on a 2D page in radians, compiled: drawn when made of the
// program's own notations, and drawn only as its value; never drawn where a
// name is called after its expression (`nameCalled`).
void checkAsWritten(const RyFunction5& function, const TypedEntry& entry, bool nameCalled)
{
    if (nameCalled) {
        RY_FUZZ_CHECK(!function.isValid, entry.text + QStringLiteral(" is drawn, a name called in it"));
        return;
    }
    const QString signs = entry.textbookSigns ? QStringLiteral(" (textbook signs)") : QString();
    if (!function.isValid || !function.activeExec) {
        RY_FUZZ_CHECK(entry.textbookSigns, entry.text + QStringLiteral(" is not drawn"));
        return;
    }
    const QString departure = typedEntryDeparture(
        entry, [&function](double x) { return function.Fox(x, SoftUndefinedNumber).y; });
    RY_FUZZ_CHECK(departure.isEmpty(), departure + signs);
}

// The values of the page's constants a, b and c, which made entries name.
const std::vector<TypedEntryConstant>& pageConstants()
{
    static const std::vector<TypedEntryConstant> constants
        = { { QStringLiteral("a"), 2 }, { QStringLiteral("b"), -3 }, { QStringLiteral("c"), 0.5 } };
    return constants;
}

// A made entry with two factorial signs after it is not drawn.
void checkDoubleFactorialRefused(RyPlane5& plane, RyConstantSet& constants, const TypedEntry& entry)
{
    RyFunction5 doubled(&plane);
    doubled.options.Entered = QStringLiteral("y=(") + entry.text.mid(entry.text.indexOf(QLatin1Char('=')) + 1)
        + QStringLiteral(")!!");
    doubled.options.constantSet = &constants;
    doubled.RegenerateExecs(false);
    RY_FUZZ_CHECK(!doubled.isValid, doubled.options.Entered + QStringLiteral(" is drawn"));
}

// The text shown of a drawn entry reads back as the entry.
void checkShownTextReadsBack(RyPlane5& plane, RyConstantSet& constants, RyFunction5& entry, bool in3D)
{
    if (!entry.isValid || !entry.activeExec)
        return;
    const QString shown = entry.GetEnteredString(&constants);
    const QString what = entry.options.Entered + QStringLiteral(" shown as ") + shown;
    RyFunction5 back(&plane);
    back.options.Entered = shown;
    back.options.constantSet = &constants;
    back.RegenerateExecs(in3D);
    RY_FUZZ_CHECK(back.isValid && back.activeExec, what + QStringLiteral(" is not drawn"));
    RY_FUZZ_CHECK(
        back.components.GetType() == entry.components.GetType(), what + QStringLiteral(": another kind"));
    RY_FUZZ_CHECK(back.execArrays.size() == entry.execArrays.size(), what + QStringLiteral(": other curves"));
    RY_FUZZ_CHECK(back.domain == entry.domain, what + QStringLiteral(": another domain"));
    const double places[] = { -2.5, 0.7, 1.3, 30 };
    for (int i = 0; i < entry.execArrays.size(); ++i) {
        entry.SetActiveExec(i, false);
        back.SetActiveExec(i, false);
        for (const double x : places) {
            const double value = back.Fox(x, 0.5).y;
            const double expected = entry.Fox(x, 0.5).y;
            const bool same = value == expected
                || (value != UndefinedNumber && expected != UndefinedNumber
                    && std::abs(value - expected) <= 1e-9 * std::max(1.0, std::abs(expected)));
            RY_FUZZ_CHECK(same,
                what
                    + QStringLiteral(" at %1: %2, the entry %3")
                          .arg(x)
                          .arg(value, 0, 'g', 17)
                          .arg(expected, 0, 'g', 17));
        }
    }
    entry.SetActiveExec(0, false);
}

struct Page {
    Page()
    {
        for (const TypedEntryConstant& constant : pageConstants())
            constants.constant(constant.name)->setValue(constant.value);
        constants.constant(QStringLiteral("d"))->setValue(0.5);
        constants.constant(QStringLiteral("m"))->setValue(1.5);
        // As the constants' fields keep them: the text typed, and the value
        // text it gives (the typed text where the program's number texts
        // read it, else the shortest decimal of the value).
        const std::pair<const char*, const char*> typed[]
            = { { "a", "1/3" }, { "b", "sqrt(2)" }, { "d", "pi/4" }, { "m", "-2/3" } };
        for (const auto& [name, text] : typed) {
            const QString typedText = QString::fromLatin1(text);
            const QString stored = std::string(name) == "b" ? ShortestText(std::sqrt(2.0)) : typedText;
            RyConstant* constant = typedConstants.constant(QString::fromLatin1(name));
            constant->adjustValue(stored);
            constant->setSavedValueText(stored);
            constant->setTypedValue(RyTypedText(typedText, stored));
        }
    }
    RyFailingAlgebraProgram algebra;
    RyPlane5 plane;
    RyConstantSet constants;
    RyConstantSet typedConstants;
    // Compiles entry after entry, as a page's function does while its line
    // is edited, so that the kept compile is put to use; one for each page
    // of constants.
    RyFunction5 function { &plane };
    RyFunction5 typedFunction { &plane };
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ryFuzzStart();
    // Kept for the run, so the stand-in stays on the PATH; taken down at the
    // end, which removes its folder.
    static Page page;
    RyFuzzInput input(data, size);
    const quint8 switches = input.byte();
    const bool made = switches & 4;
    const bool in3D = !made && (switches & 1);
    page.plane.options.AngleSystem = made || (switches & 2) ? AS_RADIANS : AS_DEGREES;
    const bool chained = made && (switches & 8);
    TypedEntry madeEntry;
    TypedChain madeChain;
    bool nameCalled = false;
    if (made) {
        const quint8 form = input.byte();
        const auto choose = [&input](int count) { return input.byte() % count; };
        TypedEntryMaker maker(choose, RyLocaleInfo().decimalSign, form & 4, pageConstants());
        if (chained) {
            madeChain = makeTypedChain(maker, choose, 1 + form % 4 % 3);
            madeEntry.text = madeChain.text;
        } else {
            const QChar head = form & 16 ? NameLetters.at(choose(NameLetters.size())) : QChar('y');
            const QChar called
                = form & 32 ? LettersWithoutValue.at(choose(LettersWithoutValue.size())) : QChar();
            madeEntry = maker.make(1 + form % 4 % 3);
            madeEntry.text.prepend(form & 16 ? QString(head) + QStringLiteral("(x)=") : QStringLiteral("y="));
            if ((form & 16) && (form & 64))
                madeEntry.text.prepend(QStringLiteral("y="));
            if (form & 32) {
                madeEntry.text += QStringLiteral("+") + called + QStringLiteral("(x)");
                nameCalled = true;
            }
        }
    }
    const QString entry = made ? madeEntry.text : input.restText();
    const bool typedConstants = !made && (switches & 16);
    RyConstantSet& constants = typedConstants ? page.typedConstants : page.constants;

    RyFunction5& kept = typedConstants ? page.typedFunction : page.function;
    // An entry without an expression leaves the stored Stripped as it was:
    // the new function starts from the same stored options.
    const QString stripped = kept.options.Stripped;
    kept.options.Entered = entry;
    kept.options.constantSet = &constants;
    kept.RegenerateExecs(in3D);
    kept.RegenerateExecs(in3D); // from the kept compile
    if (kept.activeExec)
        RY_FUZZ_CHECK(kept.activeExecIndex >= 0 && kept.activeExecIndex < kept.execArrays.size()
                && kept.activeExec == &kept.execArrays[kept.activeExecIndex],
            entry);
    if (kept.isValid)
        RY_FUZZ_CHECK(!kept.execArrays.isEmpty(), entry);

    RyFunction5 fresh(&page.plane);
    fresh.options.Entered = entry;
    fresh.options.Stripped = stripped;
    fresh.options.constantSet = &constants;
    fresh.RegenerateExecs(in3D);
    RY_FUZZ_CHECK(sameCompile(kept, fresh), entry);

    if (chained) {
        const QString misread = typedChainMisread(fresh, madeChain);
        RY_FUZZ_CHECK(misread.isEmpty(), misread);
    } else if (made) {
        checkAsWritten(fresh, madeEntry, nameCalled);
        checkDoubleFactorialRefused(page.plane, page.constants, madeEntry);
    }

    checkShownTextReadsBack(page.plane, constants, fresh, in3D);

    const double places[] = { -2.5, 0, 1, 30 };
    for (int i = 0; i < fresh.execArrays.size(); ++i) {
        fresh.SetActiveExec(i, false);
        for (const double x : places) {
            const double value = fresh.Fox(x, 0.5).y;
            RY_FUZZ_CHECK(std::isfinite(value), entry);
        }
    }
    return 0;
}

QVector<QByteArray> ryFuzzSeeds()
{
    QVector<QByteArray> seeds;
    const QStringList lines = ryFuzzTypedLines();
    for (const QString& line : lines) {
        seeds << ryFuzzByte(0) + line.toUtf8();
        seeds << ryFuzzByte(3) + line.toUtf8();
        seeds << ryFuzzByte(2 | 16) + line.toUtf8();
    }
    // Entries once read otherwise than a textbook reader reads them: powers
    // and factorials after a logarithm to a base, doubled factorials, a
    // constant before a bracket in a denominator, a digit after a bracket
    // that is the base of a power, a logarithm's base with a full stop.
    for (const char* text : { "y=log_2(x)^2", "y=log_2(x)\u00B2", "y=log\u2082(x)^2", "y=log_0.5(x)^2",
             "y=log_(1/3) (x)^2", "y=log_2(8)^2", "y=log_10(x)^2", "y=log_2(x)^x", "y=log_2(x)!",
             "y=log_2(4)!", "y=(log_2(x))^2", "y=log(x)^2", "y=ln(x)^2", "y=4!!", "y=5!!", "y=x!!", "y=(x)!!",
             "y=2x!!", "y=(x+1)!!", "y=3!!x", "y=x/4!!", "y=x!!!", "y=(3!)!", "y=1/a(x)", "y=1/a(x+1)",
             "y=1/ax", "y=1/2(x)", "y=a(x)", "g(x) = (x\u00B2 + x)2^x", "y=(x+1)2", "y=x2^x", "y=log_0.5(x)",
             "y=log_1.5(x)", "y=log_(0.5)(x)", "y=0.5x", "y=1.5" })
        seeds << ryFuzzByte(2) + QByteArray(text);
    // Entries as books print them, in 2D and 3D: conditions joined by a
    // comma, chains naming a function, named points in space, ranges after
    // "on", and printed forms the program refuses.
    for (const char* text : { "f(x) = 1 \u2212 (3/4)(x \u2212 1); 1 < x < 3.5, x \u2260 2",
             "y = x; 1 < x < 3, 5", "y = x; x > 1; x < 3", "y = x; [x, 2]", "y = x; x \u2260 1, x \u2260 2",
             "x = cos t; y = sin t; 0 \u2264 t \u2264 \u03C0, t \u2260 1", "y = g(x) = e^(\u22120.25x)",
             "y = z(x) = \u22120.2 ln(2x \u2212 5) + 1", "x = k(y) = y\u00B2", "y = a(x) = a x\u00B2",
             "A(1, 4, 2)", "A = (1, 4, 2)", "M(1, 4, 2) + <1, 0, 0>", "K = (1, 2)",
             "r(t) = \u27E8t, t\u00B2\u27E9 on [\u22122, 2]", "\u27E8cos t, sin t, t\u27E9 on [0, 2\u03C0]",
             "y = x\u00B2 on (0, 4)", "(1, 2) on (3, 4)", "\u1E8F = y(1 \u2212 y)",
             "z = (1 + i) + e^(it); 0 \u2264 t \u2264 2\u03C0" }) {
        seeds << ryFuzzByte(2) + QByteArray(text);
        seeds << ryFuzzByte(3) + QByteArray(text);
    }
    // Entries once read otherwise than a textbook reader reads them: a
    // function's number in brackets before x, a digit after a bracket beside
    // a sign, factorials beside raised digits, printed fractions after a
    // blank, a mixed numeral after a factorial and a minus.
    for (const char* text : { "y = 2 sin \u03C0x + 3 cos (\u03C0/3)x", "y=cos(\u03C0/3)x", "y=cos(x)x",
             "y=ln(2)x", "y=x/(x+1)2", "y=2/sin(x)2", "y=x/|x|2", "y=2/(2/2)2",
             "l(x) = 2/( pi\u00F72\u00F72)2", "dy/dx=(1/2)/(2/2)2", "y=(x+1)2/3", "y=sin(x)2/3",
             "y=(x+1)2\u00F73", "y=(x+1)2*3", "y=x\u00B2!", "y=2\u00B2!", "y=(x+1)\u00B2!", "y=x2!",
             "y=4!\u00B2", "y=x!\u00B2", "y=2x!\u00B2", "y=5 + 3!\u00B2", "x\u00B2!\u2264y", "y\u2265x2!",
             "y=2 \u00BD", "y=-2 \u00BD", "y=1 \u00BDx", "y = 1\u00BD 3", "y=\u00BD 3", "y=2\u00BE 2",
             "y=2.5 \u00BD", "y=3!-2 3/4", "y=3!\u22122 3/4", "y=x-(5!-2 3/4*2-2)" })
        seeds << ryFuzzByte(2) + QByteArray(text);
    // Made entries of each depth, with and without the textbook signs, of
    // choices as a seeded generator gives them.
    QRandomGenerator random(114);
    for (int form = 0; form < 8; ++form)
        for (int n = 0; n < 4; ++n) {
            QByteArray choices = ryFuzzByte(4) + ryFuzzByte(form);
            for (int i = 0; i < 64; ++i)
                choices += ryFuzzByte(int(random.bounded(256)));
            seeds << choices;
        }
    // Made entries named at their heads, as chains y = k(x) = … too, and
    // with a name called after them.
    for (const int names : { 16, 32, 16 | 32, 16 | 64, 16 | 32 | 64 })
        for (int n = 0; n < 4; ++n) {
            QByteArray choices = ryFuzzByte(4) + ryFuzzByte(names | (n % 4));
            for (int i = 0; i < 64; ++i)
                choices += ryFuzzByte(int(random.bounded(256)));
            seeds << choices;
        }
    // Made chains, likewise.
    for (int form = 0; form < 8; ++form)
        for (int n = 0; n < 2; ++n) {
            QByteArray choices = ryFuzzByte(4 | 8) + ryFuzzByte(form);
            for (int i = 0; i < 128; ++i)
                choices += ryFuzzByte(int(random.bounded(256)));
            seeds << choices;
        }
    return seeds;
}
