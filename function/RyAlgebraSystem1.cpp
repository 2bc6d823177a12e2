#include "function/RyAlgebraSystem1.h"

#include "core/NumberText.h"
#include "core/RyLocaleInfo.h"
#include "function/Mathomatic.h"
#include "function/RyMathomaticSession.h"

#include <QStringList>

#include <algorithm>

RyAlgebraSystem1 CAS;

namespace
{

// Appended before asking for one part of a value: it adds only to the other
// part, so the part asked for is never empty.
const QLatin1String ImaginaryMarker("+1.23456789554157785447845*i#");
const QLatin1String RealMarker("+1.23456789554157785447845");

// Bounds the memory of remembered groups; a full cache starts again.
constexpr int CacheCapacity = 4096;

// In the order _relationship looks for them; zero-terminated for in().
const QChar RelationSigns[]
    = { QLatin1Char('='), QChar(0x2265), QChar(0x2264), QLatin1Char('>'), QLatin1Char('<'), QChar(0) };

bool isWholeIdentifierAt(const QString& text, int at, int length)
{
    const int end = at + length;
    return (at == 0 || !RyMathomaticSession::isIdentifierCharacter(text[at - 1]))
        && (end == text.size() || !RyMathomaticSession::isIdentifierCharacter(text[end]));
}

bool containsIdentifier(const QString& text, const QString& name)
{
    for (int at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        if (isWholeIdentifierAt(text, at, name.size()))
            return true;
    }
    return false;
}

// Replaces `name` wherever it stands as a whole identifier (not inside sign,
// pi# or y_imag).
void replaceIdentifier(QString& text, const QString& name, const QString& by)
{
    int at = 0;
    while ((at = text.indexOf(name, at)) >= 0) {
        if (isWholeIdentifierAt(text, at, name.size())) {
            text.replace(at, name.size(), by);
            at += by.size();
        } else {
            at += name.size();
        }
    }
}

// The end of the run of identifier characters that starts at `at`.
int identifierEnd(const QString& text, int at)
{
    while (at < text.size() && RyMathomaticSession::isIdentifierCharacter(text[at]))
        ++at;
    return at;
}

// The names in a text: runs of identifier characters that do not begin with
// a digit (those are numbers).
QStringList namesIn(const QString& text)
{
    QStringList names;
    for (int at = 0; at < text.size();) {
        if (!RyMathomaticSession::isIdentifierCharacter(text[at])) {
            ++at;
            continue;
        }
        const int end = identifierEnd(text, at);
        if (!text[at].isDigit())
            names << text.mid(at, end - at);
        at = end;
    }
    return names;
}

// The library's own names of a ± it brings into an answer: sign, sign0,
// sign1 ...; and its constants.
bool isLibraryName(const QString& name)
{
    if (name == QLatin1String("e#") || name == QLatin1String("pi#") || name == QLatin1String("i#"))
        return true;
    if (!name.startsWith(QLatin1String("sign")))
        return false;
    for (int i = 4; i < name.size(); ++i)
        if (!name[i].isDigit())
            return false;
    return true;
}

// The branches of a solution's right side: one for every choice of the
// library's plus-minus signs (sign, sign1, …; each name one choice), none
// where it has more than three.
QStringList branchesOf(const QString& right)
{
    QStringList signs;
    for (const QString& name : namesIn(right))
        if (name.startsWith(QLatin1String("sign")) && isLibraryName(name) && !signs.contains(name))
            signs << name;
    QStringList branches;
    if (signs.size() > 3)
        return branches;
    for (int choice = 0; choice < (1 << signs.size()); ++choice) {
        QString branch = right;
        for (int k = 0; k < signs.size(); ++k)
            replaceIdentifier(
                branch, signs.at(k), (choice >> k) & 1 ? QStringLiteral("(-1)") : QStringLiteral("1"));
        branches << branch;
    }
    return branches;
}

// Whether a text of the library holds x, y or z.
bool holdsCoordinate(const QString& text)
{
    const QStringList names = namesIn(text);
    return names.contains(QLatin1String("x")) || names.contains(QLatin1String("y"))
        || names.contains(QLatin1String("z"));
}

// Whether a text of the library may divide by something that holds x, y or
// z: a quotient whose divisor holds one, or a negative power (which the
// library writes as a quotient, but an answer might not).
bool mayDivideByCoordinate(const QString& text)
{
    if (text.contains(QLatin1String("^-")) || text.contains(QLatin1String("^(-")))
        return true;
    for (int at = text.indexOf(QLatin1Char('/')); at >= 0; at = text.indexOf(QLatin1Char('/'), at + 1)) {
        const int from = at + 1;
        int end = from;
        if (from < text.size() && text[from] == QLatin1Char('(')) {
            int depth = 0;
            for (; end < text.size(); ++end) {
                depth += text[end] == QLatin1Char('(') ? 1 : text[end] == QLatin1Char(')') ? -1 : 0;
                if (depth == 0)
                    break;
            }
            ++end;
        } else {
            while (end < text.size() && RyMathomaticSession::isIdentifierCharacter(text[end]))
                ++end;
        }
        if (holdsCoordinate(text.mid(from, end - from)))
            return true;
    }
    return false;
}

// The expression of an answer "answer=…".
QString simplified(const QString& answer)
{
    const int at = answer.indexOf(QLatin1Char('='));
    return at < 0 ? answer : answer.mid(at + 1);
}

// A number for the library: always "." as the decimal sign.
QString libraryNumber(double value)
{
    QString text = RyC(value, -1);
    const QChar decimalSign = RyLocaleInfo().decimalSign;
    if (decimalSign != QLatin1Char('.'))
        text.replace(decimalSign, QLatin1Char('.'));
    return text;
}

int transportFailures()
{
    return RyMathomaticSession::instance().transportFailures();
}

} // namespace

QString ToLibraryNotation(QString text)
{
    // The tokenizer reads a decimal point in every locale, as the library
    // does.
    const QChar decimalSign = RyLocaleInfo().decimalSign;
    if (decimalSign != QLatin1Char('.'))
        text.replace(decimalSign, QLatin1Char('.'));
    return text.replace(QChar(0x03C0), QLatin1String("pi#"));
}

QString FromLibraryNotation(QString text)
{
    // The library's own names end in "#", which no other name holds; pi# is
    // taken before the i# it ends with.
    const QString pi(QChar(0x03C0));
    text.replace(QLatin1String("pi#"), pi);
    text.replace(QLatin1String("e#"), QLatin1String("e"));
    text.replace(QLatin1String("i#"), QLatin1String("i"));
    replaceIdentifier(text, QStringLiteral("pi"), pi);
    return text;
}

RyAlgebraSystem1::RyAlgebraSystem1()
{
    matho_init();
    commandBuffer.assign(size_t(bufferSize), '\0');
}

RyAlgebraSystem1::~RyAlgebraSystem1()
{
    commandBuffer.clear();
    answerText = nullptr;
    clear_all();
}

bool RyAlgebraSystem1::Process(const QString& command, QString& answer, bool stripBlanks)
{
    answer.clear();
    // The library reads up to the first zero byte: a character above U+00FF
    // ends the command there.
    int length = 0;
    while (length < command.size() && command[length].unicode() != 0 && command[length].unicode() <= 0xFF)
        ++length;
    if (length >= bufferSize) {
        answerText = nullptr;
        return false;
    }
    for (int i = 0; i < length; ++i)
        commandBuffer[size_t(i)] = char(command[i].unicode());
    commandBuffer[size_t(length)] = '\0';

    const bool success = matho_process(commandBuffer.data(), &answerText) != 0;
    if (answerText)
        answer = QString::fromUtf8(answerText);
    if (stripBlanks)
        answer.remove(QLatin1Char(' '));
    return success;
}

QString RyAlgebraSystem1::_cacheKey(const char* operation, std::initializer_list<QString> inputs)
{
    // Each input with its length first, so that no two input lists give the
    // same key.
    QString key = QLatin1String(operation);
    for (const QString& input : inputs)
        key += QLatin1Char(' ') + QString::number(input.size()) + QLatin1Char(':') + input;
    return key;
}

template <typename Group>
bool RyAlgebraSystem1::_remembered(const QString& key, std::initializer_list<QString*> outputs, Group group)
{
    const auto hit = m_cache.constFind(key);
    if (hit != m_cache.constEnd()) {
        size_t i = 0;
        for (QString* output : outputs) {
            if (hit->outputs[i])
                *output = *hit->outputs[i];
            ++i;
        }
        return hit->result;
    }

    // The group works on copies that start unset, so that the cache learns
    // which outputs it wrote.
    Outputs written(outputs.size());
    const int failuresBefore = transportFailures();
    const bool result = group(written);
    size_t i = 0;
    for (QString* output : outputs) {
        if (written[i])
            *output = *written[i];
        ++i;
    }
    // A group that could not reach the library says nothing about its input.
    if (transportFailures() == failuresBefore) {
        if (m_cache.size() >= CacheCapacity)
            m_cache.clear();
        m_cache.insert(key, CachedGroup { result, std::move(written) });
    }
    return result;
}

template <typename Group>
bool RyAlgebraSystem1::_rememberedAnswer(
    const QString& key, QString& answer, bool writtenOnFailure, Group group)
{
    return _remembered(key, { &answer }, [&](Outputs& out) {
        QString result;
        const bool ok = group(result);
        if (ok || writtenOnFailure)
            out[0] = result;
        return ok;
    });
}

bool RyAlgebraSystem1::_enterThenCommand(const QString& text, const QString& command, QString& answer)
{
    clear_all();
    if (!Process(text, answer, false))
        return false;
    return Process(command, answer, true);
}

bool RyAlgebraSystem1::_solve(const QString& equation, const QString& variable, QString& answer)
{
    return _enterThenCommand(equation, QLatin1String("solve ") + variable, answer);
}

bool RyAlgebraSystem1::Solve(const QString& equation, const QString& variable, QString& answer)
{
    return _rememberedAnswer(_cacheKey("Solve", { equation, variable }), answer, true,
        [&](QString& result) { return _solveNamingCalls(equation, variable, result); });
}

bool RyAlgebraSystem1::_nameFunctionCalls(
    const QString& equation, const QString& variable, QString& named, std::vector<NamedCall>& calls) const
{
    return _nameCalls(equation, variable, true, named, calls);
}

bool RyAlgebraSystem1::_nameCalls(const QString& text, const QString& variable, bool refuseCallOfVariable,
    QString& named, std::vector<NamedCall>& calls) const
{
    named.clear();
    calls.clear();
    int copied = 0; // text[0, copied) is in `named`
    int lastNumber = 0; // of the names given so far, fn_1, fn_2 ...
    for (int at = 0; at < text.size();) {
        if (!RyMathomaticSession::isIdentifierCharacter(text[at])) {
            ++at;
            continue;
        }
        const int nameEnd = identifierEnd(text, at);
        // A name right before a bracket is a call: the library has no
        // other reading of it. Its argument is every bracket group that
        // follows at once, so log\(b)(x) is one call with its base.
        if (text[at].isDigit() || nameEnd == text.size() || text[nameEnd] != QLatin1Char('(')) {
            at = nameEnd;
            continue;
        }
        int end = nameEnd;
        while (end < text.size() && text[end] == QLatin1Char('(')) {
            const int close = _findmatchingbracket(text, end);
            if (close < 0)
                return false;
            end = close + 1;
        }
        const QString argument = text.mid(nameEnd, end - nameEnd);
        if (containsIdentifier(argument, variable)) {
            if (refuseCallOfVariable)
                return false;
            at = nameEnd; // the call stays; calls inside it may be named
            continue;
        }
        // A function of a complex number may have a complex value, which a
        // name the library takes for a real number would lose.
        if (!refuseCallOfVariable
            && (containsIdentifier(argument, QStringLiteral("i"))
                || containsIdentifier(argument, QStringLiteral("i#")))) {
            at = nameEnd;
            continue;
        }

        // The same call is the same name, so that the library can gather it.
        const QString call = text.mid(at, end - at);
        auto found
            = std::find_if(calls.cbegin(), calls.cend(), [&](const NamedCall& c) { return c.call == call; });
        if (found == calls.cend()) {
            // A name of the library's ordinary kind (not e, pi, i, answer or
            // a sign... or integer... variable) that the text does not use.
            QString name;
            while (name.isEmpty()) {
                const QString candidate = QLatin1String("fn_") + QString::number(++lastNumber);
                if (candidate != variable && !containsIdentifier(text, candidate))
                    name = candidate;
            }
            calls.push_back({ name, call });
            found = calls.cend() - 1;
        }
        named += text.midRef(copied, at - copied);
        named += found->name;
        copied = end;
        at = end;
    }
    named += text.midRef(copied);
    return !calls.empty();
}

QString RyAlgebraSystem1::_readableByLibrary(
    const QString& text, const QString& variable, std::vector<NamedCall>& calls) const
{
    calls.clear();
    QString readable = text;
    // A square root is a power the library reads, and whose value it knows
    // for a negative number too: √(−4) is 2i.
    const QLatin1String sqrtOpen("sqrt(");
    for (int at = readable.indexOf(sqrtOpen); at >= 0; at = readable.indexOf(sqrtOpen, at + 1)) {
        const int open = at + sqrtOpen.size() - 1;
        const int close = _findmatchingbracket(readable, open);
        if (close < 0)
            break;
        if ((at > 0 && RyMathomaticSession::isIdentifierCharacter(readable[at - 1]))
            || containsIdentifier(readable.mid(open, close - open + 1), variable))
            continue;
        // In brackets: a power after the root, sqrt(3)^2, raises the root.
        readable.replace(at, close - at + 1,
            QLatin1Char('(') + readable.mid(open, close - open + 1) + QLatin1String("^0.5)"));
    }
    QString named;
    if (_nameCalls(readable, variable, false, named, calls))
        readable = named;
    else
        calls.clear();
    return readable;
}

void RyAlgebraSystem1::_putCallsBack(QString& text, const std::vector<NamedCall>& calls)
{
    // In brackets, the call stays whole under a power or a product of the
    // answer: fn_1^2 is (sin(x))^2.
    for (const NamedCall& c : calls)
        replaceIdentifier(text, c.name, QLatin1Char('(') + c.call + QLatin1Char(')'));
}

bool RyAlgebraSystem1::_solveNamingCalls(const QString& equation, const QString& variable, QString& answer)
{
    QString named;
    std::vector<NamedCall> calls;
    if (!_nameFunctionCalls(equation, variable, named, calls))
        return _solve(equation, variable, answer);
    // With the calls named, a variable that stood only in them is not
    // there to solve for.
    if (!containsIdentifier(named, variable))
        return false;
    const bool solved = _solve(named, variable, answer);
    // An answer that names what the equation did not (other than the
    // library's ± and constants) cannot be read back.
    const QStringList known = namesIn(named);
    const QStringList answered = namesIn(answer);
    const bool readable = std::all_of(answered.cbegin(), answered.cend(),
        [&](const QString& name) { return known.contains(name) || isLibraryName(name); });
    _putCallsBack(answer, calls);
    return solved && readable;
}

bool RyAlgebraSystem1::Simplify(const QString& text, QString& answer)
{
    return _rememberedAnswer(_cacheKey("Simplify", { text }), answer, true,
        [&](QString& result) { return _enterThenCommand(text, QStringLiteral("simplify"), result); });
}

bool RyAlgebraSystem1::FactorDividedOut(
    const QString& equation, const QString& variable, const QString& solution, QString& factor)
{
    return _rememberedAnswer(_cacheKey("FactorDividedOut", { equation, variable, solution }), factor, false,
        [&](QString& result) { return _factorDividedOut(equation, variable, solution, result); });
}

bool RyAlgebraSystem1::_factorDividedOut(
    const QString& equation, const QString& variable, const QString& solution, QString& factor)
{
    const int sign = _relationship(equation);
    if (sign < 0 || equation[sign] != QLatin1Char('=') || _relationship(solution) < 0)
        return false;
    const QString difference
        = QLatin1Char('(') + _lhs(equation) + QLatin1String(")-(") + _rhs(equation) + QLatin1Char(')');
    const QStringList branches = branchesOf(_rhs(solution));
    if (branches.isEmpty())
        return false;
    QStringList product;
    for (const QString& branch : branches)
        product << QLatin1Char('(') + variable + QLatin1String("-(") + branch + QLatin1String("))");
    QString answer;
    if (!_enterThenCommand(QLatin1Char('(') + difference + QLatin1String(")/(")
                + product.join(QLatin1Char('*')) + QLatin1Char(')'),
            QStringLiteral("simplify"), answer))
        return false;
    QString quotient = simplified(answer);
    if (mayDivideByCoordinate(quotient))
        return false;
    // A root the solution gives more than once (x = 0 of x^2 = x^3) leaves
    // its factor in the quotient: what remains of it beyond the branches'
    // factors is the one divided out.
    constexpr int MostDivisions = 16;
    bool divided = true;
    for (int division = 0; divided && division < MostDivisions && holdsCoordinate(quotient); ++division) {
        divided = false;
        for (const QString& branch : branches) {
            if (!_enterThenCommand(QLatin1Char('(') + quotient + QLatin1String(")/(") + variable
                        + QLatin1String("-(") + branch + QLatin1String("))"),
                    QStringLiteral("simplify"), answer))
                return false;
            if (!mayDivideByCoordinate(simplified(answer))) {
                quotient = simplified(answer);
                divided = true;
                break;
            }
        }
    }
    if (!holdsCoordinate(quotient))
        return false;
    // The rest of the difference, which the quotient must divide evenly.
    if (!_enterThenCommand(QLatin1Char('(') + difference + QLatin1String(")/(") + quotient + QLatin1Char(')'),
            QStringLiteral("simplify"), answer)
        || mayDivideByCoordinate(simplified(answer)))
        return false;
    factor = quotient;
    return true;
}

bool RyAlgebraSystem1::FindVariables(const QString& text, QString& answer)
{
    return _rememberedAnswer(_cacheKey("FindVariables", { text }), answer, true,
        [&](QString& result) { return _enterThenCommand(text, QStringLiteral("variables c"), result); });
}

bool RyAlgebraSystem1::Roots(int n, double a, double b, QString& answer)
{
    const QString command = QLatin1String("roots ") + libraryNumber(n) + QLatin1Char(' ') + libraryNumber(a)
        + QLatin1Char(' ') + libraryNumber(b);
    return _rememberedAnswer(_cacheKey("Roots", { command }), answer, true, [&](QString& result) {
        clear_all();
        return Process(command, result, true);
    });
}

bool RyAlgebraSystem1::FindDenominator(const QString& text, QString& denominator)
{
    return _rememberedAnswer(_cacheKey("FindDenominator", { text }), denominator, false,
        [&](QString& result) { return _findDenominator(text, result); });
}

bool RyAlgebraSystem1::_findDenominator(const QString& text, QString& denominator)
{
    clear_all();
    if (_extractdenominator(text, denominator))
        return true;
    QString answer;
    if (!Process(text, answer, false))
        return false;
    if (!Process(QStringLiteral("fraction"), answer, true))
        return false;
    // The library answers with a left side ("answer=" for an expression).
    const QString fraction = _relationship(answer) >= 0 ? _rhs(answer) : answer;
    QString found;
    if (!_extractdenominator(fraction, found))
        return false;
    // A denominator without x or y gives no vertical asymptote.
    if (!found.contains(QLatin1Char('x')) && !found.contains(QLatin1Char('y')))
        return false;
    denominator = found;
    return true;
}

bool RyAlgebraSystem1::_imaginaryPart(const QString& value, QString& part)
{
    clear_all();
    QString answer;
    if (!Process(value, answer, false) || !Process(QStringLiteral("imaginary"), answer, true))
        return false;
    // The part is a multiple of the imaginary unit; its factor is wanted.
    replaceIdentifier(answer, QStringLiteral("i#"), QStringLiteral("1"));
    answer.replace(QLatin1String("y_imag"), QLatin1String("y"));
    replaceIdentifier(answer, QStringLiteral("i"), QStringLiteral("1"));
    part = answer;
    return true;
}

bool RyAlgebraSystem1::_realPart(const QString& value, QString& part)
{
    clear_all();
    QString answer;
    if (!Process(value, answer, false) || !Process(QStringLiteral("real"), answer, true))
        return false;
    part = answer;
    return true;
}

// The parts of one side of a complex equation, each as "y=...": "0" for a
// part the library could not take.
void RyAlgebraSystem1::_complexParts(const QString& value, QString& real, QString& imaginary)
{
    if (!_imaginaryPart(value + RealMarker, imaginary))
        imaginary = QStringLiteral("0");
    if (!_realPart(value + ImaginaryMarker, real))
        real = QStringLiteral("0");
    real.replace(QLatin1String("y_real"), QLatin1String("y"));
}

bool RyAlgebraSystem1::SimplifyComplex(const QString& equation, QString& rightReal, QString& rightImaginary,
    QString& leftReal, QString& leftImaginary, QString& exponent)
{
    return _remembered(_cacheKey("SimplifyComplex", { equation }),
        { &rightReal, &rightImaginary, &leftReal, &leftImaginary, &exponent }, [&](Outputs& out) {
            QString parts[5];
            bool leftFound = false;
            const bool ok
                = _simplifyComplex(equation, parts[0], parts[1], parts[2], parts[3], parts[4], leftFound);
            for (int i = 0; i < 5; ++i) {
                if (i != 2 && i != 3)
                    out[size_t(i)] = parts[i];
                else if (leftFound)
                    out[size_t(i)] = parts[i];
            }
            return ok;
        });
}

bool RyAlgebraSystem1::_simplifyComplex(const QString& equation, QString& rightReal, QString& rightImaginary,
    QString& leftReal, QString& leftImaginary, QString& exponent, bool& leftFound)
{
    QString s = equation;
    replaceSqrt(s);
    const QString left = _lhs(s);
    const QString right = _rhs(s);
    QString base;
    _extractpower(left, exponent, base);

    // The value of y that makes the base zero; its failures are not reported.
    QString zero;
    leftFound = _solve(base + QLatin1String("= 0"), QStringLiteral("y"), zero)
        && Process(QStringLiteral("simplify"), zero, true);
    if (leftFound)
        _complexParts(zero, leftReal, leftImaginary);

    QString value;
    if (!_solve(QLatin1String("y=") + right, QStringLiteral("y"), value))
        return false;
    if (!Process(QStringLiteral("simplify"), value, true))
        return false;
    _complexParts(value, rightReal, rightImaginary);
    return true;
}

bool RyAlgebraSystem1::ConvertZMagnitude(const QString& relation, QString& converted)
{
    return _rememberedAnswer(_cacheKey("ConvertZMagnitude", { relation }), converted, false,
        [&](QString& result) { return _convertZMagnitude(relation, result); });
}

bool RyAlgebraSystem1::_convertZMagnitude(const QString& typed, QString& converted)
{
    // Roots and functions of numbers in the centre and the radius, which
    // the library does not read as they are written.
    std::vector<NamedCall> calls;
    const QString s = _readableByLibrary(typed, QStringLiteral("z"), calls);
    const int absAt = s.indexOf(QLatin1String("abs("));
    const int relationAt = _relationship(s);
    if (absAt < 0 || relationAt < 0)
        return false;
    const int open = absAt + 3;
    const int close = _findmatchingbracket(s, open);
    if (close < 0)
        return false;
    const QString inside = _extractexpressionat(s, open, true);
    if (!inside.contains(QLatin1Char('z')))
        return false;

    // The whole relation operator, such as "<=" typed as two characters.
    int operatorStart = relationAt, operatorEnd = relationAt + 1;
    while (operatorStart > 0 && in(s[operatorStart - 1], RelationSigns))
        --operatorStart;
    while (operatorEnd < s.size() && in(s[operatorEnd], RelationSigns))
        ++operatorEnd;
    // The magnitude must stand alone on its side: squaring both sides of
    // 2*abs(w)<3 does not give 2*abs(w)^2<9.
    const bool magnitudeOnLeft = absAt < relationAt;
    if (magnitudeOnLeft ? absAt != 0 || close + 1 != operatorStart
                        : absAt != operatorEnd || close != s.size() - 1)
        return false;

    QString centre;
    if (!_solve(inside + QLatin1String("=0"), QStringLiteral("z"), centre))
        return false;
    if (!Process(QStringLiteral("simplify"), centre, true))
        return false;

    QString imaginary, real;
    imaginary = _imaginaryPart(centre + RealMarker, imaginary) ? _rhs(imaginary) : QStringLiteral("0");
    real = _realPart(centre + ImaginaryMarker, real) ? _rhs(real) : QStringLiteral("0");

    // |k*z-c| = |k|*|z-c/k|: the other side is divided by |k|, which the
    // centre alone does not show. Only an expression linear in z describes a
    // circle. Entered as an equation: a lone variable name would be read as a
    // command to solve for it.
    QString slope;
    if (!_enterThenCommand(QLatin1String("slope=") + inside, QStringLiteral("derivative z"), slope))
        return false;
    slope = _rhs(slope);
    if (slope.isEmpty() || containsIdentifier(slope, QStringLiteral("z"))
        || slope.contains(QLatin1String("sign")))
        return false;
    QString slopeSquared;
    if (slope != QLatin1String("1")) {
        QString slopeReal, slopeImaginary;
        if (!_realPart(QLatin1String("slope=") + slope + ImaginaryMarker, slopeReal)
            || !_imaginaryPart(QLatin1String("slope=") + slope + RealMarker, slopeImaginary))
            return false;
        slopeSquared = QLatin1String("/((") + _rhs(slopeReal) + QLatin1String(")^(2)+(")
            + _rhs(slopeImaginary) + QLatin1String(")^(2))");
    }

    const QString circle
        = QLatin1String("(x-(") + real + QLatin1String("))^(2)+(y-(") + imaginary + QLatin1String("))^(2)");
    const QString relation = s.mid(operatorStart, operatorEnd - operatorStart);
    const QString other = magnitudeOnLeft ? s.mid(operatorEnd) : s.left(operatorStart);
    const QString product
        = QLatin1Char('(') + other + QLatin1String(")*(") + other + QLatin1Char(')') + slopeSquared;
    QString square;
    if (Simplify(product, square))
        square.remove(QLatin1String("answer="));
    else
        square = product;
    converted = magnitudeOnLeft ? circle + relation + square : square + relation + circle;
    _putCallsBack(converted, calls);
    return true;
}

bool RyAlgebraSystem1::ModulusInPlane(const QString& expression, QString& modulus)
{
    return _rememberedAnswer(_cacheKey("ModulusInPlane", { expression }), modulus, false,
        [&](QString& result) { return _modulusInPlane(expression, result); });
}

bool RyAlgebraSystem1::_modulusInPlane(const QString& expression, QString& modulus)
{
    if (!containsIdentifier(expression, QStringLiteral("z"))
        || containsIdentifier(expression, QStringLiteral("w")))
        return false;
    std::vector<NamedCall> calls;
    // Entered as an equation: a lone name would be read as a command.
    QString value = _readableByLibrary(expression, QStringLiteral("z"), calls);
    replaceIdentifier(value, QStringLiteral("z"), QStringLiteral("(x+i#*y)"));
    value.prepend(QLatin1String("w="));
    QString real, imaginary;
    if (!_realPart(value + ImaginaryMarker, real) || !_imaginaryPart(value + RealMarker, imaginary))
        return false;
    real = _rhs(real);
    imaginary = _rhs(imaginary);
    // A part the library could not take apart still holds the unit.
    if (real.isEmpty() || imaginary.isEmpty() || real.contains(QLatin1String("i#")))
        return false;
    modulus = QLatin1String("sqrt((") + real + QLatin1String(")^(2)+(") + imaginary + QLatin1String(")^(2))");
    _putCallsBack(modulus, calls);
    return true;
}

// ---- Text helpers ----

int RyAlgebraSystem1::_relationship(const QString& text) const
{
    for (const QChar* sign = RelationSigns; !sign->isNull(); ++sign) {
        const int at = text.indexOf(*sign);
        if (at >= 0)
            return at;
    }
    return -1;
}

QString RyAlgebraSystem1::_lhs(const QString& text) const
{
    const int at = _relationship(text);
    return at < 0 ? text : text.left(at);
}

QString RyAlgebraSystem1::_rhs(const QString& text) const
{
    const int at = _relationship(text);
    return at < 0 ? QString() : text.mid(at + 1);
}

int RyAlgebraSystem1::_findmatchingbracket(const QString& text, int position) const
{
    if (position < 0 || position >= text.size())
        return -1;
    const QChar open = QLatin1Char('('), close = QLatin1Char(')');
    int depth = 0;
    if (text[position] == open) {
        for (int i = position; i < text.size(); ++i) {
            if (text[i] == open)
                ++depth;
            else if (text[i] == close && --depth == 0)
                return i;
        }
    } else if (text[position] == close) {
        for (int i = position; i >= 0; --i) {
            if (text[i] == close)
                ++depth;
            else if (text[i] == open && --depth == 0)
                return i;
        }
    }
    return -1;
}

QString RyAlgebraSystem1::_extractexpressionat(const QString& text, int position, bool forward) const
{
    const bool inside = position >= 0 && position < text.size();
    if (forward) {
        if (inside && text[position] == QLatin1Char('(')) {
            const int match = _findmatchingbracket(text, position);
            return match < 0 ? text.mid(position + 1) : text.mid(position + 1, match - position - 1);
        }
        return position >= text.size() ? QString() : text.mid(qMax(position, 0));
    }
    if (inside && text[position] == QLatin1Char(')')) {
        const int match = _findmatchingbracket(text, position);
        return match < 0 ? text.left(position) : text.mid(match + 1, position - match - 1);
    }
    return position < 0 ? QString() : text.left(position + 1);
}

bool RyAlgebraSystem1::_extractpower(const QString& text, QString& exponent, QString& base) const
{
    const int caret = text.indexOf(QLatin1Char('^'));
    if (caret < 0) {
        exponent = QStringLiteral("1");
        base = text;
        return false;
    }
    exponent = _extractexpressionat(text, caret + 1, true);
    base = _extractexpressionat(text, caret - 1, false);
    return true;
}

bool RyAlgebraSystem1::_extractdenominator(const QString& text, QString& denominator) const
{
    QString t = text;
    while (t.startsWith(QLatin1Char('(')) && _findmatchingbracket(t, 0) == t.size() - 1)
        t = t.mid(1, t.size() - 2);
    const int slash = t.indexOf(QLatin1Char('/'));
    if (slash <= 0 || slash >= t.size() - 1)
        return false;
    // The numerator is one bracket group at the very start ...
    if (t[slash - 1] != QLatin1Char(')') || _findmatchingbracket(t, slash - 1) != 0)
        return false;
    // ... and the denominator one bracket group up to the very end.
    if (t[slash + 1] != QLatin1Char('(') || _findmatchingbracket(t, slash + 1) != t.size() - 1)
        return false;
    denominator = t.mid(slash + 1);
    return true;
}

void RyAlgebraSystem1::replaceSqrt(QString& text) const
{
    const QLatin1String sqrtOpen("sqrt(");
    int at;
    while ((at = text.indexOf(sqrtOpen)) >= 0) {
        const int open = at + sqrtOpen.size() - 1;
        const int close = _findmatchingbracket(text, open);
        // An unmatched bracket ends the rewrite; the rest stays as it is.
        if (close < 0)
            return;
        const QString inside = text.mid(open + 1, close - open - 1);
        text.replace(at, close - at + 1, QLatin1Char('(') + inside + QLatin1String(")^0.5"));
    }
}
