#include "function/RyFunction5.h"

#include "core/AngleSystem.h"
#include "core/NumberText.h"
#include "core/ReadOld.h"
#include "core/RyLocaleInfo.h"
#include "core/TypedNumber.h"
#include "function/CIntStack.h"
#include "function/TokenSets.h"

namespace
{

// Character classes of the execute-text scanner. A token collects characters
// of one class; where the class changes, the token is finished.
enum CharacterClass {
    NumberClass = 0, // 0-9 and "."
    OperatorClass = 1, // + * / ^ ! ~ , ; × ≠ ±
    LetterClass = 2, // the letters that stand alone: X T Y R A B C D M P E I Z S
    NameClass = 3, // everything else: code letters, other letters, Greek letters, ":"
    EndClass = 4, // the end of the text or a NUL, and the empty token at the start
    OpeningClass = 5,
    ClosingClass = 6,
    MinusClass = 7,
    RelationClass = 8, // > = < ≥ ≤
};

int characterClass(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= '0' && u <= '9') || u == '.')
        return NumberClass;
    switch (u) {
    case '+':
    case '*':
    case '/':
    case '^':
    case '!':
    case '~':
    case ',':
    case ';':
    case 0x00D7:
    case 0x2260:
    case 0x00B1:
        return OperatorClass;
    case 'X':
    case 'T':
    case 'Y':
    case 'R':
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'M':
    case 'P':
    case 'E':
    case 'I':
    case 'Z':
    case 'S':
        return LetterClass;
    case 0:
        return EndClass;
    case '(':
        return OpeningClass;
    case ')':
        return ClosingClass;
    case '-':
        return MinusClass;
    case '>':
    case '=':
    case '<':
    case 0x2265:
    case 0x2264:
        return RelationClass;
    default:
        return NameClass;
    }
}

// Operation-code sets of the postfix conversion.
bool isOperand(int op)
{
    switch (op) {
    case OP_X:
    case OP_T:
    case OP_A:
    case OP_B:
    case OP_C:
    case OP_D:
    case OP_M:
    case OP_S:
    case OP_NUMBER:
    case OP_PI:
    case OP_E:
    case OP_I:
    case OP_FACTORIAL:
    case OP_K:
        return true;
    default:
        return false;
    }
}

bool isLowOperator(int op)
{
    return op == OP_ADD || op == OP_SUBTRACT || op == OP_SIGN;
}

bool isMiddleOperator(int op)
{
    return op == OP_MULTIPLY || op == OP_DIVIDE;
}

bool isPoppedByMiddleOperator(int op)
{
    return op == OP_MULTIPLY || op == OP_DIVIDE || op == OP_POWER;
}

// What a closing bracket leaves on the stack under its opening bracket;
// anything else there (a function name, a relation, ...) is written out.
bool isKeptUnderClosingBracket(int op)
{
    switch (op) {
    case OP_END:
    case OP_X:
    case OP_NUMBER:
    case OP_MULTIPLY:
    case OP_DIVIDE:
    case OP_ADD:
    case OP_SUBTRACT:
    case OP_POWER:
    case OP_OPEN:
        return true;
    default:
        return false;
    }
}

} // namespace

RyOpCode RyFunction5::Translate(const QString& token)
{
    if (token.size() != 1)
        return OP_END;
    const ushort c = token.at(0).unicode();

    if (c >= 'a' && c <= 'z') {
        RyOpCode op = OP_END;
        bool found = false;
        for (const RyTokenSet& set : TokenSets) {
            if (set.code != c)
                continue;
            if (!found)
                op = set.op;
            found = true;
            if (set.angle)
                usesTrig = true;
            if (set.op == OP_SGN)
                usesSgn = true;
        }
        if (found)
            return op;
    }

    auto constant = [this](bool& flag, RyOpCode op) {
        usesConstant = true;
        flag = true;
        return op;
    };
    // clang-format off
    switch (c) {
    case 'X': return OP_X;
    case 'Y': return OP_Y;
    case 'Z': return OP_Z;
    case 'R': return OP_R;
    case 'T': return OP_T;
    case 'S': return OP_S;
    case 'Q': case 0x03B8: case 0x0398: return OP_THETA; // θ Θ
    case 0x03C6: case 0x03A6: return OP_PHI; // φ Φ
    case 'A': return constant(usesA, OP_A);
    case 'B': return constant(usesB, OP_B);
    case 'C': return constant(usesC, OP_C);
    case 'D': return constant(usesD, OP_D);
    case 'M': return constant(usesM, OP_M);
    case 'K': return constant(usesK, OP_K);
    case 'P': case 0x03C0: case 0x03A0: return OP_PI; // π Π
    case 'E': return OP_E;
    case 'I': return OP_I;
    case 'F': return OP_F;
    case '*': return OP_MULTIPLY;
    case '/': return OP_DIVIDE;
    case '+': return OP_ADD;
    case '-': return OP_SUBTRACT;
    case '^': return OP_POWER;
    case '!': return OP_FACTORIAL;
    case '~': return OP_TILDE;
    case '(': return OP_OPEN;
    case ')': return OP_CLOSE;
    case '=': return OP_EQUAL;
    case '>': return OP_GREATER;
    case 0x2265: return OP_GREATEREQUAL; // ≥
    case '<': return OP_LESS;
    case 0x2264: return OP_LESSEQUAL; // ≤
    case 0x2260: return OP_NOTEQUAL; // ≠
    case ';': case ':': return OP_SEPARATOR;
    case ',': return OP_COMMA;
    case 0x00B1: return OP_SIGN; // ±
    default: return OP_END;
    }
    // clang-format on
}

void RyFunction5::String2RawExec(QString text, RyExecArray& out)
{
    // The decimal sign first: with a decimal comma, "1,5;2" reads 1.5,2.
    const RyLocaleInfo locale;
    text.replace(locale.decimalSign, QLatin1Char('.'));
    text.replace(locale.argumentSeparator, QLatin1Char(','));
    text = text.toUpper();
    for (const RyTokenSet& set : TokenSets)
        text.replace(QLatin1String(set.name), QString(QLatin1Char(set.code)));
    text.replace(QChar(0x03C0), QLatin1Char('P')); // π

    out.Reset();
    if (text.isEmpty())
        return;

    QString token;
    int tokenClass = EndClass;
    int classBeforeMinus = EndClass; // of the token before the minus being decided
    int previousClass = -1; // of the character before, which a blank takes over
    const int length = text.size();
    for (int i = 0; i <= length; ++i) {
        const QChar c = i < length ? text.at(i) : QChar(0);
        int k = characterClass(c);
        if (c == QLatin1Char(' ')) {
            if (previousClass < 0)
                continue; // a blank before anything else is ignored
            k = previousClass;
        }

        // Two letters in a row are a product; a letter after a name is part of it.
        if (k == LetterClass) {
            if (tokenClass == LetterClass) {
                out.AddExec(Translate(token));
                out.AddExec(OP_MULTIPLY);
                token.clear();
            } else if (tokenClass == NameClass)
                k = NameClass;
        }
        previousClass = k;
        if (c == QLatin1Char('-'))
            classBeforeMinus = tokenClass;

        if (k == tokenClass || tokenClass == EndClass) {
            if (k != EndClass)
                token += c;
            tokenClass = k;
            continue;
        }

        // The token is finished; unless told otherwise it is then replaced
        // by c alone.
        bool startNewToken = true;
        switch (tokenClass) {
        case NumberClass:
            out.AddExec(OP_NUMBER, double(EvaluateEx(token)));
            // "2X", "2(" and "2SIN" are products.
            if (k == LetterClass || k == NameClass || k == OpeningClass)
                out.AddExec(OP_MULTIPLY);
            break;
        case LetterClass:
            if (k == NameClass) {
                token += c;
                tokenClass = NameClass;
                startNewToken = false;
            } else
                out.AddExec(Translate(token));
            break;
        case OpeningClass:
        case ClosingClass:
            for (QChar bracket : qAsConst(token))
                if (bracket == QLatin1Char('('))
                    out.AddExec(OP_OPEN);
                else if (bracket == QLatin1Char(')'))
                    out.AddExec(OP_CLOSE);
            if (tokenClass == ClosingClass && k == OpeningClass)
                out.AddExec(OP_MULTIPLY); // ")(" is a product
            break;
        case MinusClass: {
            // A minus with nothing to apply to after it waits for the next
            // character; c is lost.
            if (k == OperatorClass || k == EndClass || k == ClosingClass || k == RelationClass) {
                startNewToken = false;
                break;
            }
            const int b = classBeforeMinus;
            if (b == NumberClass || b == LetterClass || b == ClosingClass || b == NameClass)
                out.AddExec(OP_SUBTRACT); // after an operand: a difference
            else if (b == MinusClass)
                startNewToken = false; // "--": everything after it is lost
            else if (k == NumberClass) {
                // A sign before a number: the number is read negative.
                token = QLatin1Char('-');
                token += c;
                tokenClass = NumberClass;
                startNewToken = false;
            } else {
                out.AddExec(OP_NUMBER, -1);
                out.AddExec(OP_MULTIPLY);
            }
            break;
        }
        default: // operators, names and relations
            out.AddExec(Translate(token));
            break;
        }
        if (startNewToken) {
            token = k == EndClass ? QString() : QString(c);
            tokenClass = k;
        }
    }
}

void RyFunction5::ReplaceFunctionNotation(RyExecArray& array)
{
    QVector<RyExec>& execs = array.execs;
    for (int i = 0; i + 5 <= execs.size(); ++i) {
        const RyOpCode variable = execs.at(i + 3).op;
        if (execs.at(i).op == OP_F && execs.at(i + 1).op == OP_MULTIPLY && execs.at(i + 2).op == OP_OPEN
            && (variable == OP_X || variable == OP_Y || variable == OP_THETA)
            && execs.at(i + 4).op == OP_CLOSE) {
            execs[i] = RyExec(variable == OP_X ? OP_Y : variable == OP_Y ? OP_X : OP_R, 0);
            for (int j = i + 1; j <= i + 4; ++j)
                execs[j] = RyExec(OP_DELETED, 0);
        }
        array.StripDeleted();
    }
}

void RyFunction5::RawExec2FunctionExec(RyExecArray& array, bool secondAsFirst)
{
    const QVector<RyExec> input = array.execs;
    QVector<RyExec>& output = array.execs;
    output.clear();
    output.reserve(input.size());

    // An empty stack pops as 0 (OP_END), which also serves as a bottom mark.
    CIntStack stack;
    bool overflow = false;
    auto push = [&](int op) {
        if (!stack.Push(op))
            overflow = true;
    };
    auto write = [&](int op) { output.append(RyExec(RyOpCode(op), 0)); };

    for (const RyExec& exec : input) {
        if (overflow)
            break;
        const int op = exec.op;
        if (op == OP_END)
            break;
        if (isOperand(op))
            output.append(exec);
        else if (isLowOperator(op)) {
            int top;
            while ((top = stack.Pop()) != OP_END && top != OP_OPEN)
                write(top);
            if (top == OP_OPEN)
                push(OP_OPEN);
            push(op);
        } else if (isMiddleOperator(op)) {
            int top = stack.Pop();
            while (isPoppedByMiddleOperator(top)) {
                write(top);
                top = stack.Pop();
            }
            push(top); // an empty stack's 0 goes back as a bottom mark
            push(op);
        } else if (op == OP_CLOSE) {
            int top;
            while ((top = stack.Pop()) != OP_END && top != OP_OPEN)
                write(top);
            // A function waiting under the bracket follows its argument.
            top = stack.Pop();
            if (isKeptUnderClosingBracket(top))
                push(top);
            else
                write(top);
        } else if (op == OP_Y || op == OP_PHI)
            write(secondAsFirst ? OP_X : OP_Y);
        else if (op == OP_THETA)
            write(OP_X);
        else
            push(op);
    }
    if (overflow) {
        output.clear();
        return;
    }
    int top;
    while ((top = stack.Pop()) != OP_END && top != OP_OPEN)
        write(top);
}

namespace
{

// One zeroed drawing scratch shared by every new function until the sampler
// first writes to its own.
const QVector<QPointF>& zeroScreenPoints()
{
    static const QVector<QPointF> zeros(RyFunction5::ScreenPointCount);
    return zeros;
}

const QString OldRecordTag = QStringLiteral("RyFunctionData3");
const QString OldClosingTag = QStringLiteral("/RyFunctionData3/");

} // namespace

RyFunction5::RyFunction5()
    : screenPoints(zeroScreenPoints())
{
    options.closestPOI = -1;
}

RyFunction5::RyFunction5(RyPlane5* boundPlane)
    : RyFunction5()
{
    plane = boundPlane;
}

RyFunction5::RyFunction5(const RyFunction5& other)
    : options(other.options) // building the factory style first would cost more than the whole copy
{
    _copyFrom(other);
}

RyFunction5& RyFunction5::operator=(const RyFunction5& other)
{
    _copyFrom(other);
    return *this;
}

RyFunction5::~RyFunction5() = default;

void RyFunction5::_copyFrom(const RyFunction5& other)
{
    if (this == &other) {
        SetActiveExec(0, true);
        return;
    }
    options = other.options;
    components = other.components;
    plane = other.plane;
    hasPlusMinus = other.hasPlusMinus;
    isSystemRelation = other.isSystemRelation;
    relation = other.relation;
    intersections = other.intersections;
    pointsOfInterest = other.pointsOfInterest;
    screenPoints = other.screenPoints;
    sampleStep = other.sampleStep;
    execArrays = other.execArrays;
    // Assignment of an array takes its instructions only.
    leftSideExec = other.leftSideExec;
    rightSideExec = other.rightSideExec;
    pointLists = other.pointLists;
    // The point list selected before belonged to the lists just replaced.
    currentPoints = nullptr;
    SetActiveExec(0, true);
    denominatorExec = other.denominatorExec;
    domain = other.domain;
    drawLow = other.drawLow;
    drawHigh = other.drawHigh;
    usesConstant = other.usesConstant;
    usesA = other.usesA;
    usesB = other.usesB;
    usesC = other.usesC;
    usesD = other.usesD;
    usesM = other.usesM;
    usesK = other.usesK;
    usesSgn = other.usesSgn;
    zMagnitudeRewritten = other.zMagnitudeRewritten;
    usesTrig = other.usesTrig;
}

void RyFunction5::FindClosePOI(QPointF, QVector<RyPointOfInterest>&, int)
{
    // Hit testing needs the plane's screen mapping, which the curve sampler
    // brings; until then nothing is near.
}

void RyFunction5::SetClosest(int n)
{
    options.closestPOI = n;
}

double RyFunction5::nx(double)
{
    // The plane's screen mapping comes with the curve sampler.
    return UndefinedNumber;
}

double RyFunction5::ny(double)
{
    return UndefinedNumber;
}

void RyFunction5::Initialize(RyPlane5* newPlane)
{
    options.closestPOI = -1;
    plane = newPlane;
    pointsOfInterest.clear();
    execArrays.clear();
    activeExecIndex = -1;
    activeExec = nullptr;
    currentPoints = nullptr;
    sampleStep = 0.0001;
    relation = OP_EQUAL;
    usesA = usesB = usesC = usesD = usesM = usesK = false;
    usesSgn = false;
    zMagnitudeRewritten = false;
}

void RyFunction5::LoadData(RyOptionFunction4 newOptions)
{
    options = newOptions;
}

void RyFunction5::SetActiveExec(int n, bool withPoints)
{
    activeExecIndex = n;
    activeExec = nullptr;
    if (n < 0 || n >= execArrays.size()) {
        if (withPoints)
            currentPoints = nullptr;
        return;
    }
    // Non-const access detaches a vector shared with a copy, so the pointer
    // refers to this function's own array.
    activeExec = &execArrays[n];
    if (withPoints) {
        const int list = activeExec->pointListIndex;
        if (list >= 0 && list < pointLists.size())
            currentPoints = &pointLists[list];
    }
}

void RyFunction5::priv_ClearRegenExecFlags()
{
    components.ClearFlags();
    hasPlusMinus = false;
    usesConstant = false;
    usesA = usesB = usesC = usesD = usesM = usesK = false;
    usesTrig = false;
    usesSgn = false;
}

bool RyFunction5::loadAsV4(QDataStream& stream)
{
    return options.loadAsV4(stream);
}

bool RyFunction5::loadAsV3(QDataStream& stream)
{
    QString tag;
    readOld(stream, tag);
    if (tag != OldRecordTag)
        return false;
    short version = 0;
    readOld(stream, version);
    if (version < 3)
        return false;
    readOld(stream, options.Entered);
    QString unusedText;
    readOld(stream, unusedText);
    options.loadAsV3(stream); // the function record's own closing tag decides
    readOld(stream, options.ShowDerivative);
    readOld(stream, options.ShowSecondDerivative);
    bool unusedFlag = false;
    int unusedNumber = 0;
    readOld(stream, unusedFlag);
    readOld(stream, unusedNumber);
    readOld(stream, unusedFlag);
    QString closing;
    readOld(stream, closing);
    return closing == OldClosingTag;
}

void RyFunction5::writeXML(RyXmlStreamWriter& writer) const
{
    options.writeXML(writer);
}

QDataStream& operator<<(QDataStream& stream, const RyFunction5& function)
{
    return stream << function.options;
}

QDataStream& operator>>(QDataStream& stream, RyFunction5& function)
{
    return stream >> function.options;
}
