#pragma once

// The program's one road to the symbolic algebra library: solving a relation
// for a variable, finding the denominator of an explicit function, splitting a
// complex entry into real and imaginary parts and rewriting a relation on the
// magnitude of z in x and y. Everything is text. Texts sent to the library
// write the imaginary unit "i#"; its answers write pi#, e# and i#. Decimal
// signs are always ".".
//
// Every failure is a false result; an out parameter is written only as each
// operation describes and means nothing after a false result.
//
// Each command group starts from an empty library, so its result depends only
// on its input texts: whole groups are remembered (every paint recompiles
// every function), except those that failed because the library could not be
// reached.
//
// Only the GUI thread uses it; calls never overlap.

#include <QHash>
#include <QString>
#include <QVector>

#include <optional>
#include <vector>

class RyAlgebraSystem1
{
public:
    RyAlgebraSystem1();
    ~RyAlgebraSystem1();
    RyAlgebraSystem1(const RyAlgebraSystem1&) = delete;
    RyAlgebraSystem1& operator=(const RyAlgebraSystem1&) = delete;

    // One command line as it is, in the library's current state.
    bool Process(const QString& command, QString& answer, bool stripBlanks);

    // The equation solved for `variable`, such as y=2*x+1. The library reads
    // no functions: a call whose brackets do not hold `variable`, such as
    // sin(x) in y+1=(sin(x)) solved for y, is handed to it as a name of its
    // own and comes back in brackets, (sin(x)), wherever the answer holds
    // that name: y=(sin(x))-1. An equation with a call that holds the
    // variable is sent as it is.
    bool Solve(const QString& equation, const QString& variable, QString& answer);
    // An entered expression comes back as "answer=" and the expression.
    bool Simplify(const QString& text, QString& answer);
    // The factor that solving the equation L=R for `variable` divided out,
    // given the library's `solution` of it ("y=…", its plus-minus signs
    // written sign, sign1, …): the difference L-R over the product of
    // (variable - branch) for every branch. It is a factor of its own only
    // where it holds x, y or z and divides L-R with no remainder, neither
    // having a denominator in a variable: then the equation holds wherever
    // it is 0, whatever the variable. x*y-x=0 solved as y=1 gives x, and
    // x*y=1 solved as y=1/x none (x*y-1 over x is no product). False, with
    // `factor` left alone, where nothing was divided out.
    bool FactorDividedOut(
        const QString& equation, const QString& variable, const QString& solution, QString& factor);
    // The denominator "(D)" of a text "(N)/(D)", directly or after the
    // library has brought the text to one fraction in x or y.
    bool FindDenominator(const QString& text, QString& denominator);
    // `equation` is B^n=R with i# for the imaginary unit. Gives the real and
    // imaginary parts of R and of the y that makes B zero (each as "y=..."),
    // and n. False only when the right side cannot be solved or simplified;
    // when the left side cannot, the left outputs are left as they were.
    bool SimplifyComplex(const QString& equation, QString& rightReal, QString& rightImaginary,
        QString& leftReal, QString& leftImaginary, QString& exponent);
    // abs(z-c) compared with a number becomes (x-(Re c))^(2)+(y-(Im c))^(2)
    // compared with its square. `converted` is written only on success.
    bool ConvertZMagnitude(const QString& relation, QString& converted);
    // The modulus of an expression in z as a text in x and y, with z = x + iy:
    // sqrt((Re)^(2)+(Im)^(2)) of the library's real and imaginary parts. Any
    // other name than z, x, y and the library's constants stays as it is.
    // `modulus` is written only on success.
    bool ModulusInPlane(const QString& expression, QString& modulus);
    // The n-th roots of a+b*i, one a line.
    bool Roots(int n, double a, double b, QString& answer);
    bool FindVariables(const QString& text, QString& answer);

    // Text helpers; they never call the library.
    bool _extractdenominator(const QString& text, QString& denominator) const;
    QString _lhs(const QString& text) const;
    QString _rhs(const QString& text) const;
    // Index of the relation sign: the first "=", else "≥", "≤", ">", "<"; -1.
    int _relationship(const QString& text) const;
    bool _extractpower(const QString& text, QString& exponent, QString& base) const;
    QString _extractexpressionat(const QString& text, int position, bool forward) const;
    int _findmatchingbracket(const QString& text, int position) const;
    void replaceSqrt(QString& text) const;

    // Forgets every remembered command group.
    void clearCache()
    {
        m_cache.clear();
        ++m_cacheGeneration;
    }
    // Changes whenever clearCache is called, so that results built on earlier
    // answers can tell that those are forgotten.
    int cacheGeneration() const { return m_cacheGeneration; }

private:
    // What a remembered command group gave: its result and the final value of
    // each out parameter it wrote (unset: left as the caller passed it).
    struct CachedGroup {
        bool result = false;
        std::vector<std::optional<QString>> outputs;
    };
    using Outputs = std::vector<std::optional<QString>>;

    static QString _cacheKey(const char* operation, std::initializer_list<QString> inputs);
    // Runs `group` unless its result is remembered; writes the outputs back.
    template <typename Group>
    bool _remembered(const QString& key, std::initializer_list<QString*> outputs, Group group);
    // The same for a group with one answer, written back after a failure only
    // when `writtenOnFailure`.
    template <typename Group>
    bool _rememberedAnswer(const QString& key, QString& answer, bool writtenOnFailure, Group group);

    bool _solve(const QString& equation, const QString& variable, QString& answer);
    bool _factorDividedOut(
        const QString& equation, const QString& variable, const QString& solution, QString& factor);
    // One function call and the name it is handed to the library by.
    struct NamedCall {
        QString name;
        QString call; // as written in the equation: name and bracket groups
    };
    // `equation` with every function call named as Solve describes; false,
    // leaving `named` meaningless, when it holds no call, when a call holds
    // `variable` or when a bracket of a call is unmatched.
    bool _nameFunctionCalls(const QString& equation, const QString& variable, QString& named,
        std::vector<NamedCall>& calls) const;
    // `text` with every call named, as _nameFunctionCalls does; a call
    // whose argument holds `variable` fails the whole unless
    // `refuseCallOfVariable` is false: it then stays as it is, as does a
    // call of the imaginary unit, and the calls in them are named.
    bool _nameCalls(const QString& text, const QString& variable, bool refuseCallOfVariable, QString& named,
        std::vector<NamedCall>& calls) const;
    // `text` as the library reads its numbers: a square root of an
    // expression without `variable` as a power, every other call of such an
    // expression (without the imaginary unit) named in `calls`.
    QString _readableByLibrary(
        const QString& text, const QString& variable, std::vector<NamedCall>& calls) const;
    // The named calls back in `text`, each in brackets.
    static void _putCallsBack(QString& text, const std::vector<NamedCall>& calls);
    bool _solveNamingCalls(const QString& equation, const QString& variable, QString& answer);
    bool _enterThenCommand(const QString& text, const QString& command, QString& answer);
    bool _findDenominator(const QString& text, QString& denominator);
    bool _simplifyComplex(const QString& equation, QString& rightReal, QString& rightImaginary,
        QString& leftReal, QString& leftImaginary, QString& exponent, bool& leftFound);
    bool _convertZMagnitude(const QString& relation, QString& converted);
    bool _modulusInPlane(const QString& expression, QString& modulus);
    // The imaginary part of `value` as a factor of i#, or its real part, in a
    // group of its own; false when the library could not take it.
    bool _imaginaryPart(const QString& value, QString& part);
    bool _realPart(const QString& value, QString& part);
    void _complexParts(const QString& value, QString& real, QString& imaginary);

    // The current command line as zero-terminated Latin-1 (a character above
    // U+00FF ends it).
    std::vector<char> commandBuffer;
    // The answer of the last command line as the library set it; null when it
    // gave none. Not owned: valid until the next line.
    char* answerText = nullptr;
    // Size in bytes of commandBuffer; longer command lines are refused.
    int bufferSize = 2000;

    QHash<QString, CachedGroup> m_cache;
    int m_cacheGeneration = 0;
};

// The one instance, shared by every function of every page.
extern RyAlgebraSystem1 CAS;

// The one way between the program's texts and the library's notation. A
// text for the library with π, which would end its command line (a command
// is read as Latin-1), written as the library's pi#, and its numbers with a
// decimal point where the locale's decimal sign is a comma (an execute text
// holds no other comma there).
QString ToLibraryNotation(QString text);
// A text back from the library, or one made of its answers and of the texts
// sent to it, as execute text: the library's pi#, e# and i#, and pi as the
// program writes π in the texts it sends (a call the library was handed as a
// name comes back as it was written), become π, e and i; a pi inside a
// longer name stays.
QString FromLibraryNotation(QString text);
