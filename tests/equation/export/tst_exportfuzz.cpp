#include "equation/RyEOptions.h"
#include "equation/RyEquation6.h"

#include "equation/FuzzTexts.h"
#include "equation/export/XmlCheck.h"

#include <QtTest>

#include <limits>

// Whatever tree the parser builds from bad or odd input, every export
// converter gives some text without a crash or a read outside a list (the
// sanitizer build checks the last), and the XML formats give well-formed
// XML, from plain and from formatted text. Deterministic: the texts come
// from fixed seeds.

namespace
{

// One export format: its entry on the equation and, for an XML format, the
// check that its fragment is well-formed (null for a format of plain text).
struct Exporter {
    const char* name;
    QString (*convert)(const RyEquation6& equation);
    QString (*xmlError)(const QString& fragment);
};

const Exporter exporters[] = {
    { "MathML", [](const RyEquation6& equation) { return equation.GetMathML(); }, &mathMlFragmentError },
    { "Office Math", [](const RyEquation6& equation) { return equation.GetOMML(1.5); },
        &officeMathFragmentError },
    { "LibreOffice", [](const RyEquation6& equation) { return equation.GetLibreOffice(); }, nullptr },
    { "LaTeX", [](const RyEquation6& equation) { return equation.GetLatex(); }, nullptr },
};

// Converts the equation with every exporter; false, with a test failure
// naming the text, when an XML format's output is not well-formed. The
// MathML goes to `mathMl` when given, so that a test reading it does not
// convert the equation again.
bool exportEverything(const RyEquation6& equation, const QString& text, QString* mathMl = nullptr)
{
    for (const Exporter& exporter : exporters) {
        const QString output = exporter.convert(equation);
        if (mathMl && QLatin1String(exporter.name) == QLatin1String("MathML"))
            *mathMl = output;
        if (!exporter.xmlError)
            continue;
        const QString error = exporter.xmlError(output);
        if (!error.isEmpty()) {
            QTest::qFail(qPrintable(QStringLiteral("%1 of \"%2\": %3\n%4")
                                        .arg(QString::fromUtf8(exporter.name), text.left(80), error,
                                            output.left(400))),
                __FILE__, __LINE__);
            return false;
        }
    }
    return true;
}

// The long runs of one sign, each cut to `runLength` characters, then
// `count` texts of the three kinds in turn.
QStringList fuzzTexts(int preset, int runLength, int count)
{
    FuzzTexts::TextSource source(4711u + static_cast<unsigned>(preset));
    QStringList texts;
    for (const QString& run : FuzzTexts::longRuns())
        texts << run.left(runLength);
    for (int i = 0; i < count; ++i) {
        switch (i % 3) {
        case 0:
            texts << source.randomText();
            break;
        case 1:
            texts << source.mutatedText();
            break;
        default:
            texts << source.balancedText();
        }
    }
    return texts;
}

// Parses the text as formatted mathematics: cut into spans of one to four
// characters, each with one of a few character formats (bold, italic,
// coloured, sized in pixels, a family holding XML's special characters).
void setFormatted(RyEquation6& equation, const QString& text, const RyEOptions& options)
{
    static const QList<RyFontColor> formats = [] {
        QFont pixels(QStringLiteral("Arial"));
        pixels.setPixelSize(20);
        return QList<RyFontColor> {
            { QFont(QStringLiteral("Arial"), 12), QColor(Qt::black) },
            { QFont(QStringLiteral("Times New Roman"), 9, QFont::Bold, true), QColor(Qt::blue) },
            { QFont(QStringLiteral("O'Brien & <Sons> \"Serif\""), 11, QFont::DemiBold), QColor(Qt::red) },
            { pixels, QColor() },
        };
    }();
    QList<QString> spans;
    QList<RyFontColor> spanFormats;
    for (int start = 0, length = 1; start < text.size(); start += length, length = length % 4 + 1) {
        spans << text.mid(start, length);
        spanFormats << formats.at(spans.size() % formats.size());
    }
    equation.Set(text, spans, spanFormats, options);
}

} // namespace

class TestExportFuzz : public QObject
{
    Q_OBJECT
private slots:
    void generatedTexts_data() { FuzzTexts::presetRows(); }
    void generatedTexts();
    void formattedTexts_data() { FuzzTexts::presetRows(); }
    void formattedTexts();
    void thousandNestedBrackets_data() { FuzzTexts::presetRows(); }
    void thousandNestedBrackets();
};

void TestExportFuzz::generatedTexts()
{
    QFETCH(int, preset);
    const RyEOptions options(preset);
    RyEquation6 equation;
    for (const QString& text : fuzzTexts(preset, std::numeric_limits<int>::max(), 1200)) {
        equation.Set(text, options);
        if (!exportEverything(equation, text))
            return;
    }
}

void TestExportFuzz::formattedTexts()
{
    // Fewer and shorter texts: a formatted text costs many times more to
    // parse, and 150 characters nest deep enough.
    QFETCH(int, preset);
    const RyEOptions options(preset);
    RyEquation6 equation;
    for (const QString& text : fuzzTexts(preset, 150, 300)) {
        setFormatted(equation, text, options);
        if (!exportEverything(equation, text + QStringLiteral(" (formatted)")))
            return;
    }
}

void TestExportFuzz::thousandNestedBrackets()
{
    QFETCH(int, preset);
    const QString text = QString(1000, QLatin1Char('(')) + QLatin1Char('x') + QString(1000, QLatin1Char(')'));
    RyEquation6 equation;
    equation.Set(text, RyEOptions(preset));
    QString mathMl;
    if (!exportEverything(equation, text, &mathMl))
        return;
    // Under the annotation preset the thousand groups are all written.
    if (preset == EP_TEXT)
        QCOMPARE(mathMl.count(QLatin1String("<mml:mfenced open=\"(\"")), 1000);
}

QTEST_MAIN(TestExportFuzz)
#include "tst_exportfuzz.moc"
