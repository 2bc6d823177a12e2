/*
 * Checks the matrix page of the equation options on its own, without the dialog around it. Each
 * test edits the page's widgets, calls update() to write them into a RyEOptions record, or
 * updateWidgets() to load them from it, and compares the two sides. The gaps are whole hundredths
 * in the record and plain decimal numbers in the fields, so much of the work is about rounding,
 * the locale's decimal sign and input that has to be refused.
 */
#include "dialogs/RyEOptionsMatixPage.h"
#include "equation/RyEOptions.h"

#include "RyTestSupport.h"
#include "equation/options/OptionPageTesting.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <memory>

// Runs again under a decimal-comma locale: RY_ALSO_DECIMAL_COMMA.

namespace
{

struct MatrixPage {
    // Loads the widgets straight away, as the page does not do so for its caller here. The record
    // is declared before the page because the page is built on its address, and it is destroyed
    // after the page for the same reason.
    explicit MatrixPage(int preset = EP_TEXT)
        : record(preset)
        , page(std::make_unique<RyEOptionsMatixPage>(&record))
    {
        page->updateWidgets();
    }
    QLineEdit* field(const char* name) { return pageWidget<QLineEdit>(page.get(), name); }
    QRadioButton* radio(const char* name) { return pageWidget<QRadioButton>(page.get(), name); }

    RyEOptions record;
    std::unique_ptr<RyEOptionsMatixPage> page;
};

} // namespace

class TestMatrixPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOptionTests(); }

    void everyPresetShowsFiveMillimetresCentred_data();
    void everyPresetShowsFiveMillimetresCentred();
    void typedGapsAreStoredInHundredths_data();
    void typedGapsAreStoredInHundredths();
    void eachFieldWritesItsOwnGap();
    void alignmentFollowsTheButtons();
    void pageWithoutRecordStaysEmpty();
};

void TestMatrixPage::everyPresetShowsFiveMillimetresCentred_data()
{
    QTest::addColumn<int>("preset");
    // Covers the presets 0 to 6, seven rows, and passes each number to the record's constructor.
    for (int preset = 0; preset <= 6; ++preset)
        QTest::addRow("preset %d", preset) << preset;
}

void TestMatrixPage::everyPresetShowsFiveMillimetresCentred()
{
    QFETCH(int, preset);
    MatrixPage f(preset);
    QCOMPARE(f.field("columnGap")->text(), QStringLiteral("5"));
    QCOMPARE(f.field("rowGap")->text(), QStringLiteral("5"));
    QVERIFY(f.radio("center")->isChecked());
    QVERIFY(!f.radio("left")->isChecked() && !f.radio("right")->isChecked());
    // Only a hint to input methods such as on-screen keyboards. It does not keep letters out,
    // which is why the row that types "wide" is possible.
    QVERIFY(f.field("columnGap")->inputMethodHints() & Qt::ImhFormattedNumbersOnly);
}

void TestMatrixPage::typedGapsAreStoredInHundredths_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown"); // with a decimal point; the locale's sign is shown
    QTest::newRow("the locale's decimal sign") << ryLocalised("1.75") << 175 << "1.75";
    // Typed with a point in any locale, so the point has to be understood beside the locale's own
    // sign. The field then shows the locale's sign and drops the trailing zero.
    QTest::newRow("decimal point") << "2.50" << 250 << "2.5";
    // In binary floating point 0.29 * 100 comes out just below 29, and 1.15 * 100 just below 115.
    // Cutting off the fraction would store 28 and 114, so these two rows hold the page to
    // rounding.
    QTest::newRow("nearest hundredth") << "0.29" << 29 << "0.29";
    QTest::newRow("1.15 stays 1.15") << "1.15" << 115 << "1.15";
    QTest::newRow("below a hundredth") << "0.004" << 0 << "0";
    QTest::newRow("negative") << "-3" << -300 << "-3";
    QTest::newRow("large") << "25" << 2500 << "25";
    QTest::newRow("constant expression") << "sqrt(2)" << 141 << "1.41";
    // Refused: the gap stays, and the field keeps the text, marked.
    QTest::newRow("empty keeps the gap") << "" << 500 << "";
    QTest::newRow("text keeps the gap") << "wide" << 500 << "wide";
    QTest::newRow("two numbers keep the gap") << "2 3" << 500 << "2 3";
    // In hundredths this would be 3,000,000,000, more than a 32-bit int can hold (2,147,483,647).
    QTest::newRow("too large keeps the gap") << "30000000" << 500 << "30000000";
}

void TestMatrixPage::typedGapsAreStoredInHundredths()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    MatrixPage f;
    // Typed: a refused text the user typed stays in the field.
    QLineEdit* gap = f.field("columnGap");
    // The Delete key is needed for the empty row: keyClicks() with no text sends nothing, so the
    // selected "5" would stay in the field.
    gap->selectAll();
    QTest::keyClick(gap, Qt::Key_Delete);
    QTest::keyClicks(gap, typed);
    f.page->update();
    QCOMPARE(f.record.MatrixHorizontalSpacing, stored);
    QCOMPARE(f.field("columnGap")->text(), ryLocalised(shown));
    // The rows that keep the value are refused, and only they are marked.
    const bool refused = QByteArray(QTest::currentDataTag()).contains("keep");
    QCOMPARE(f.field("columnGap")->toolTip().isEmpty(), !refused);
    // Shown again and left without an edit, the gap stays.
    f.page->update();
    QCOMPARE(f.record.MatrixHorizontalSpacing, stored);
}

void TestMatrixPage::eachFieldWritesItsOwnGap()
{
    MatrixPage f;
    const RyEOptions before(f.record);
    f.field("columnGap")->setText(QStringLiteral("1"));
    f.page->update();
    // Only the one key may differ, although update() writes the whole page. The row gap still
    // shows its old value and has to come back unchanged.
    QCOMPARE(differingKeys(before, f.record), QStringList({ "MatrixHorizontalSpacing" }));
    f.field("rowGap")->setText(QStringLiteral("7"));
    f.page->update();
    QCOMPARE(f.record.MatrixHorizontalSpacing, 100);
    QCOMPARE(f.record.MatrixVerticalSpacing, 700);
}

void TestMatrixPage::alignmentFollowsTheButtons()
{
    MatrixPage f;
    f.radio("left")->click();
    // 1 is centred, the value from the preset. The click alone does not touch the record; update()
    // then stores 0 for left, and 2 loaded from the record selects right.
    QCOMPARE(f.record.MatrixAlign, 1); // until the dialog asks
    f.page->update();
    QCOMPARE(f.record.MatrixAlign, 0);
    f.record.MatrixAlign = 2;
    f.page->updateWidgets();
    QVERIFY(f.radio("right")->isChecked());
    QVERIFY(!f.radio("left")->isChecked());
}

void TestMatrixPage::pageWithoutRecordStaysEmpty()
{
    // With a null record both directions do nothing: updateWidgets() leaves the fields empty, and
    // update() leaves the typed "3" as it is.
    RyEOptionsMatixPage page(nullptr);
    page.updateWidgets();
    auto* column = pageWidget<QLineEdit>(&page, "columnGap");
    QVERIFY(column->text().isEmpty());
    QVERIFY(pageWidget<QLineEdit>(&page, "rowGap")->text().isEmpty());
    column->setText(QStringLiteral("3"));
    page.update();
    QCOMPARE(column->text(), QStringLiteral("3"));
}

QTEST_MAIN(TestMatrixPage)
#include "tst_equationmatrixpage.moc"
