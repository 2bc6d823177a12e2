/*
 * Parses every corpus entry, converts it to MathML and checks the result twice: for well-formed
 * XML entry by entry, then against the DTD in one batch. Two further tests feed both checkers with
 * known good and bad fragments, so that a checker that accepts everything is noticed. The last one
 * compares two typings of the same matrix.
 */
#include "equation/RyEOptions.h"
#include "equation/RyEquation6.h"

#include "equation/export/ExportCorpus.h"
#include "equation/export/XmlCheck.h"

#include <QtTest>

// The MathML of typical entries is valid against the MathML 3 DTD, checked
// by xmllint. What the export writes on purpose although the DTD does not
// allow it (pinned in tst_mathml) stays out of the corpus, and the check is
// shown to catch it.

class TestMathMlCorpus : public QObject
{
    Q_OBJECT
private slots:
    void wellFormednessCheck_data();
    void wellFormednessCheck();
    void corpusIsValidAgainstTheDtd();
    void dtdCheckCatchesWhatTheExportWritesLiterally();
    void matrixTypedWithTwoBlanksIsTheOneBlankTable();
};

void TestMathMlCorpus::wellFormednessCheck_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<bool>("wellFormed");
    // clang-format off
    QTest::newRow("elements") << "<mml:mrow><mml:mi>x</mml:mi></mml:mrow>" << true;
    // A fragment needs no single root element: text between elements passes, and so does an empty
    // fragment.
    QTest::newRow("text beside elements") << "<mml:mn>1</mml:mn>*<mml:mn>2</mml:mn>" << true;
    QTest::newRow("entities") << "<mml:mo>&lt;&amp;&gt;</mml:mo>" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("a raw <") << "<mml:mtext>a<b</mml:mtext>" << false;
    QTest::newRow("a raw &") << "<mml:mtext>R&D</mml:mtext>" << false;
    QTest::newRow("unclosed") << "<mml:mrow><mml:mi>x</mml:mi>" << false;
    // The mml prefix is known to the check although no fragment declares it; any other prefix is
    // an error.
    QTest::newRow("undeclared prefix") << "<m:r>x</m:r>" << false;
    QTest::newRow("a control character") << "<mml:mtext>a\x01</mml:mtext>" << false;
    // clang-format on
}

void TestMathMlCorpus::wellFormednessCheck()
{
    QFETCH(QString, fragment);
    QFETCH(bool, wellFormed);
    // Only the presence of an error counts, not its wording.
    QCOMPARE(mathMlFragmentError(fragment).isEmpty(), wellFormed);
}

void TestMathMlCorpus::corpusIsValidAgainstTheDtd()
{
    const RyEOptions options(EP_TEXT);
    QStringList fragments;
    for (const ExportCorpusEntry& entry : exportCorpus) {
        RyEquation6 equation;
        equation.Set(QString::fromUtf8(entry.text), options);
        const QString markup = equation.GetMathML();
        // Checked per entry, so that a failure names the structure concerned before the batch
        // below is reached.
        const QString error = mathMlFragmentError(markup);
        QVERIFY2(
            error.isEmpty(), qPrintable(QString::fromUtf8(entry.structure) + QStringLiteral(": ") + error));
        fragments << markup;
    }
    // Guards against a loop that skips entries, since an empty batch would have no problems to
    // report.
    QCOMPARE(fragments.size(), exportCorpusCount);
    const QStringList problems = mathMlDtdProblems(fragments);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestMathMlCorpus::dtdCheckCatchesWhatTheExportWritesLiterally()
{
    RyEquation6 adjacentNumbers;
    adjacentNumbers.Set(QStringLiteral("12!!5"), RyEOptions(EP_TEXT));
    // The order matters: the three invalid fragments come first, so that problem i belongs to
    // fragment i in the loop below. The valid one at the end must add nothing.
    const QStringList literal {
        adjacentNumbers.GetMathML(), // a bare "*" between the numbers
        QStringLiteral(
            "<mml:msub><mml:mrow><mml:mn>1</mml:mn></mml:mrow></mml:msub>"), // a subscript first in its list
        QStringLiteral("<mml:mrow>TK_ROOTBASE</mml:mrow>"),
        QStringLiteral("<mml:mrow><mml:mn>1</mml:mn></mml:mrow>"), // valid, for contrast
    };
    // Makes sure that fragment 0 really holds the bare sign. Text between elements is well formed,
    // so only the DTD check can object to it.
    QVERIFY(adjacentNumbers.GetMathML().contains(QLatin1String("</mml:mn>*<mml:mn>")));
    const QStringList problems = mathMlDtdProblems(literal);
    QCOMPARE(problems.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(
            problems.at(i).startsWith(QStringLiteral("fragment %1 ").arg(i)), qPrintable(problems.at(i)));
}

void TestMathMlCorpus::matrixTypedWithTwoBlanksIsTheOneBlankTable()
{
    // The parser keeps every blank between the columns.
    const RyEOptions options(EP_TEXT);
    RyEquation6 oneBlank;
    oneBlank.Set(QStringLiteral("(1&2&3 4&5&6)"), options);
    RyEquation6 twoBlanks;
    twoBlanks.Set(QStringLiteral("(1&2&3  4&5&6  )"), options);
    // The second entry also has two blanks before its closing bracket; neither pair may add an
    // empty column.
    QCOMPARE(twoBlanks.GetMathML(), oneBlank.GetMathML());
    // Equality alone would also hold for two empty results. The first row pairs 1 with 4, because
    // & separates the cells of a column and the blank separates the columns.
    QVERIFY(oneBlank.GetMathML().contains(
        QLatin1String("<mml:mtr><mml:mtd><mml:mrow><mml:mn>1</mml:mn></mml:mrow></mml:mtd>"
                      "<mml:mtd><mml:mrow><mml:mn>4</mml:mn></mml:mrow></mml:mtd></mml:mtr>")));
}

// This defines a main() of its own, so the tests cannot be linked into one program with
// tst_mathml.
QTEST_MAIN(TestMathMlCorpus)
#include "tst_mathmlcorpus.moc"
