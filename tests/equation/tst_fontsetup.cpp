#include "equation/RyEOptions.h"
#include "equation/RyFontSetup.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QTextLayout>
#include <QtTest>

class TestFontSetup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RyFontSetup::install(); }
    void substitutesCarryTheGlyphs() { QCOMPARE(RyFontSetup::problems(), QStringList()); }
    void namedFamiliesResolveToTheirSubstitutes_data();
    void namedFamiliesResolveToTheirSubstitutes();
    void circledNumbersHaveGlyphs_data();
    void circledNumbersHaveGlyphs();
};

void TestFontSetup::namedFamiliesResolveToTheirSubstitutes_data()
{
    // clang-format off
    QTest::addColumn<QString>("family");
    QTest::newRow("Symbol") << "Symbol";
    QTest::newRow("Cambria Math") << "Cambria Math";
    QTest::newRow("Cambria") << "Cambria";
    QTest::newRow("Times New Roman") << "Times New Roman";
    QTest::newRow("Arial") << "Arial";
    // clang-format on
}

void TestFontSetup::namedFamiliesResolveToTheirSubstitutes()
{
    QFETCH(QString, family);
    const QFont font(family, 12);
    QCOMPARE(QFontInfo(font).family(), RyFontSetup::substituteFor(family));
    // The integral piece must come from the font itself, not from a fallback.
    if (family == QLatin1String("Symbol"))
        QVERIFY(QFontMetrics(font).inFont(QChar(0x23AE)));
}

void TestFontSetup::circledNumbersHaveGlyphs_data()
{
    // The circled numbers of the annotation text, "(0)" to "(20)", as their
    // table gives them: typed text and character code in turn.
    QTest::addColumn<QString>("character");
    const QStringList table = RyEOptions(EP_TEXT).CircledNumbers.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QVERIFY(table.size() >= 2);
    for (int i = 0; i + 1 < table.size(); i += 2)
        QTest::newRow(qPrintable(table.at(i))) << QString(QChar(table.at(i + 1).toUShort()));
}

void TestFontSetup::circledNumbersHaveGlyphs()
{
    // They are drawn in the symbol font; a character it lacks comes from
    // whichever installed font has it, as with any drawn text. Glyph 0 is the
    // missing-glyph box.
    QFETCH(QString, character);
    QTextLayout layout(character, QFont(QStringLiteral("Cambria Math"), 12));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QVERIFY(!runs.isEmpty());
    for (const QGlyphRun& run : runs)
        for (quint32 glyph : run.glyphIndexes())
            QVERIFY2(glyph != 0, qPrintable(QStringLiteral("U+%1").arg(character.at(0).unicode(), 4, 16)));
}

QTEST_MAIN(TestFontSetup)
#include "tst_fontsetup.moc"
