#include "equation/RyFontSetup.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QtTest>

class TestFontSetup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RyFontSetup::install(); }
    void substitutesCarryTheGlyphs() { QCOMPARE(RyFontSetup::problems(), QStringList()); }
    void namedFamiliesResolveToTheirSubstitutes_data();
    void namedFamiliesResolveToTheirSubstitutes();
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

QTEST_MAIN(TestFontSetup)
#include "tst_fontsetup.moc"
