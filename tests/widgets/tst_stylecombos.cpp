/*
 * Pins down what the style combos hold and show: the codes, texts and pictures of their items in
 * order, the index found for a code, the tooltips and the icon sizes. Five of the tests are table
 * driven: a _data function fills rows with a ComboFactory and the expected values, and the test of
 * the same name builds a fresh combo from each row and compares. Icon sizes depend on the global
 * GLOBAL_ReportedDPI, which init() sets back to 0 so that no test sees a value left by another.
 * Lookups yield positions, so a change in item order touches the lookup table as well as the item
 * table.
 */
#include "core/PlatformUtilities.h"
#include "widgets/RyAnchorStyleCombo.h"
#include "widgets/RyArrowCombo.h"
#include "widgets/RyBreakCombo.h"
#include "widgets/RyFontSizeCombo.h"
#include "widgets/RyLineEndCombo.h"
#include "widgets/RyLineMidCombo.h"
#include "widgets/RyLineStartCombo.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyLineWidthCombo.h"
#include "widgets/RyPointStyleCombo.h"
#include "widgets/RyShadeStyleCombo.h"

#include "RyTestSupport.h"

#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

namespace
{

using ComboFactory = std::function<QComboBox*()>;

// Wraps a combo type as a value that fits a table cell, so that one test body can build different
// combos. Each call makes a new combo without a parent and the caller owns it; the tests here hand
// it to a unique_ptr.
template <typename Combo> ComboFactory factory()
{
    return [] { return new Combo; };
}

// The codes of a combo's items in order; -1 for an item without data.
QVector<int> codes(const QComboBox& combo)
{
    QVector<int> result;
    for (int i = 0; i < combo.count(); ++i) {
        const QVariant data = combo.itemData(i);
        // Reading an invalid QVariant as an int gives 0, which is a real code in several combos,
        // so an item without data needs a value of its own.
        result.append(data.isValid() ? data.toInt() : -1);
    }
    return result;
}

QStringList texts(const QComboBox& combo)
{
    QStringList result;
    for (int i = 0; i < combo.count(); ++i)
        result.append(combo.itemText(i));
    return result;
}

// The codes of the three line-marker combos, in item order.
const QVector<int> LineMarkerCodes
    = { 0, 1, 2, 3, 4, 5, 19, 20, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21, 17, 18 };

} // namespace

// QtTest keeps table cells by their meta-type, so the type of the "make" column has to be declared
// to Qt. The macro belongs at global scope, ahead of the first addColumn() or QFETCH with this
// type.
Q_DECLARE_METATYPE(ComboFactory)

class TestStyleCombos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void itemsInOrder_data();
    void itemsInOrder();
    void lookupsFindTheirIndex_data();
    void lookupsFindTheirIndex();
    void failedLookupLeavesNoCurrentItem_data();
    void failedLookupLeavesNoCurrentItem();
    void lineWidthAddZeroKeepsTheCurrentItem();
    void pointStyleAddNone();
    void shadeItemsCarryTheirTextAsTooltip();
    void combosOwnTooltip_data();
    void combosOwnTooltip();
    void iconSizesFollowTheReportedResolution_data();
    void iconSizesFollowTheReportedResolution();
    void iconSizesBeforeAnyPaintUseTheScreen();
};

void TestStyleCombos::initTestCase()
{
    qRegisterMetaType<ComboFactory>();
}

void TestStyleCombos::init()
{
    // QtTest calls this before each test function and again for each of its data rows.
    // iconSizesFollowTheReportedResolution() leaves 96 behind; without the reset,
    // iconSizesBeforeAnyPaintUseTheScreen() would start from that value instead of from none
    // reported.
    GLOBAL_ReportedDPI = 0;
}

void TestStyleCombos::itemsInOrder_data()
{
    QTest::addColumn<ComboFactory>("make");
    QTest::addColumn<QVector<int>>("codes");
    QTest::addColumn<QStringList>("texts"); // empty: every text is empty
    QTest::addColumn<int>("picturesFrom"); // the items from this index on show a picture

    // The codes are Qt::PenStyle values: solid, dots, dashes, dash-dot, dash-dot-dot and, last, no
    // pen. Dots (3) stand before dashes (2), so an index can't be used as a code.
    QTest::newRow("line style") << factory<RyLineStyleCombo>() << QVector<int> { 1, 3, 2, 4, 5, 0 }
                                << QStringList() << 0;
    QTest::newRow("point style") << factory<RyPointStyleCombo>()
                                 << QVector<int> { 3, 9, 10, 1, 2, 4, 8, 6, 5 } << QStringList() << 0;
    // The codes are Qt::BrushStyle values, with the forward diagonal (13) ahead of the backward
    // one (12).
    QTest::newRow("shade style") << factory<RyShadeStyleCombo>()
                                 << QVector<int> { 0, 1, 13, 12, 9, 10, 11, 14 }
                                 << QStringList { "No Shading/Transparent", "Solid Shading",
                                        "Forward Diagonal Pattern", "Backward Diagonal Pattern",
                                        "Horizontal Pattern", "Vertical Pattern", "Cross Pattern",
                                        "Diagonal Cross Pattern" }
                                 << 0;
    // The 1 at the end says that item 0, None, has to be without a picture and items 1 to 7 have
    // to show one.
    QTest::newRow("anchor style") << factory<RyAnchorStyleCombo>() << QVector<int> { 0, 1, 2, 3, 4, 5, 6, 7 }
                                  << QStringList { "None", "", "", "", "", "", "", "" } << 1;
    QTest::newRow("break") << factory<RyBreakCombo>() << QVector<int> { 0, 1, 2, 3, 4 } << QStringList() << 0;
    // QVector<int>(18, -1) stands for 18 items without data. The 18 at the end lies past the last
    // index, 17, so no item may have a picture.
    QTest::newRow("line width") << factory<RyLineWidthCombo>() << QVector<int>(18, -1)
                                << QStringList { "0.25pt", "0.5pt", "0.75pt", "1pt", "1.25pt", "1.5pt",
                                       "1.75pt", "2pt", "2.25pt", "2.5pt", "2.75pt", "3pt", "3.25pt", "3.5pt",
                                       "3.75pt", "4pt", "5pt", "6pt" }
                                << 18;
    QTest::newRow("font size") << factory<RyFontSizeCombo>() << QVector<int>(16, -1)
                               << QStringList { "8", "9", "10", "11", "12", "14", "16", "18", "20", "22",
                                      "24", "26", "28", "36", "48", "72" }
                               << 16;
    QTest::newRow("arrow") << factory<RyArrowCombo>() << QVector<int> { 1, 2, 3, 4 } << QStringList() << 0;
    QTest::newRow("line start") << factory<RyLineStartCombo>() << LineMarkerCodes << QStringList() << 0;
    QTest::newRow("line mid") << factory<RyLineMidCombo>() << LineMarkerCodes << QStringList() << 0;
    QTest::newRow("line end") << factory<RyLineEndCombo>() << LineMarkerCodes << QStringList() << 0;
}

// Items, codes, texts and pictures of every combo, and index 0 current after
// construction. The combos register their picture bundle themselves.
void TestStyleCombos::itemsInOrder()
{
    QFETCH(ComboFactory, make);
    QFETCH(QVector<int>, codes);
    QFETCH(QStringList, texts);
    QFETCH(int, picturesFrom);
    std::unique_ptr<QComboBox> combo(make());
    for (int i = 0; i < combo->count(); ++i) {
        // An item without an icon gives a null pixmap. The comparison works both ways: a picture
        // where none belongs fails just as a missing one does.
        const QPixmap picture = combo->itemIcon(i).pixmap(combo->iconSize());
        QVERIFY2(picture.isNull() == (i < picturesFrom), qPrintable(QStringLiteral("item %1").arg(i)));
    }
    // The :: is needed because the fetched variable hides the helper function of the same name.
    // Comparing whole lists also checks the number of items, which the loop above takes from the
    // combo itself.
    QCOMPARE(::codes(*combo), codes);
    // An empty list in the table stands for one empty text per code, so the six line styles are
    // compared with six empty strings.
    if (texts.isEmpty())
        for (int i = 0; i < codes.size(); ++i)
            texts.append(QString());
    QCOMPARE(::texts(*combo), texts);
    QCOMPARE(combo->currentIndex(), 0);
    // The text-only combos have -1 as their first code and must give no current data; a first code
    // of 0 still counts as data.
    QCOMPARE(combo->currentData().isValid(), codes[0] >= 0);
}

void TestStyleCombos::lookupsFindTheirIndex_data()
{
    QTest::addColumn<ComboFactory>("make");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");

    QTest::newRow("line style: dots") << factory<RyLineStyleCombo>() << int(Qt::DotLine) << 1;
    QTest::newRow("line style: dashes") << factory<RyLineStyleCombo>() << int(Qt::DashLine) << 2;
    QTest::newRow("line style: no pen") << factory<RyLineStyleCombo>() << int(Qt::NoPen) << 5;
    QTest::newRow("point style: circle") << factory<RyPointStyleCombo>() << 3 << 0;
    QTest::newRow("point style: square") << factory<RyPointStyleCombo>() << 5 << 8;
    // No item has code 0 until addNone() is called; pointStyleAddNone() checks the index after
    // that.
    QTest::newRow("point style: none") << factory<RyPointStyleCombo>() << 0 << -1;
    QTest::newRow("point style: second dot") << factory<RyPointStyleCombo>() << 7 << -1;
    // Runs through codes 2 to 8, the dense patterns, none of which the shade combo offers.
    for (int style = Qt::Dense1Pattern; style <= Qt::Dense7Pattern; ++style)
        QTest::addRow("shade style: dense %d", style) << factory<RyShadeStyleCombo>() << style << -1;
    QTest::newRow("shade style: linear gradient")
        << factory<RyShadeStyleCombo>() << int(Qt::LinearGradientPattern) << -1;
    for (int code = 0; code <= 7; ++code)
        QTest::addRow("anchor %d", code) << factory<RyAnchorStyleCombo>() << code << code;
    for (int code = 0; code <= 4; ++code)
        QTest::addRow("break %d", code) << factory<RyBreakCombo>() << code << code;
    QTest::newRow("break 5") << factory<RyBreakCombo>() << 5 << -1;
    QTest::newRow("arrow: none") << factory<RyArrowCombo>() << 0 << -1;
    QTest::newRow("arrow: bar") << factory<RyArrowCombo>() << 5 << -1;
    // Where a line marker's index is not its code.
    const struct {
        int code;
        int index;
    } markers[] = { { 5, 5 }, { 6, 8 }, { 16, 18 }, { 17, 20 }, { 18, 21 }, { 19, 6 }, { 20, 7 }, { 21, 19 },
        { 22, -1 }, { 100, -1 }, { -1, -1 } };
    // The expected indexes follow LineMarkerCodes. Codes 19 and 20 sit at 6 and 7, which moves
    // code 6 to index 8 and code 16 to 18; code 21 sits at 19, which moves 17 to 20 and 18 to 21.
    // No item carries 22, 100 or -1.
    for (const auto& marker : markers) {
        QTest::addRow("line start %d", marker.code)
            << factory<RyLineStartCombo>() << marker.code << marker.index;
        QTest::addRow("line end %d", marker.code) << factory<RyLineEndCombo>() << marker.code << marker.index;
    }
    QTest::newRow("line mid 21") << factory<RyLineMidCombo>() << 21 << 19;
    QTest::newRow("line mid 22") << factory<RyLineMidCombo>() << 22 << -1;
}

// How pages show a stored code: the index findData gives, with the default
// role and match flags.
void TestStyleCombos::lookupsFindTheirIndex()
{
    QFETCH(ComboFactory, make);
    QFETCH(int, code);
    QFETCH(int, index);
    std::unique_ptr<QComboBox> combo(make());
    QCOMPARE(combo->findData(code), index);
}

void TestStyleCombos::failedLookupLeavesNoCurrentItem_data()
{
    QTest::addColumn<ComboFactory>("make");
    QTest::addColumn<int>("code");
    QTest::newRow("line style") << factory<RyLineStyleCombo>() << 6;
    QTest::newRow("point style") << factory<RyPointStyleCombo>() << 7;
    QTest::newRow("shade style") << factory<RyShadeStyleCombo>() << 2;
    QTest::newRow("arrow") << factory<RyArrowCombo>() << 0;
    QTest::newRow("line start") << factory<RyLineStartCombo>() << 22;
}

// A page that selects the index of a code no item carries leaves the combo
// without a current item, and reads 0 back.
void TestStyleCombos::failedLookupLeavesNoCurrentItem()
{
    QFETCH(ComboFactory, make);
    QFETCH(int, code);
    std::unique_ptr<QComboBox> combo(make());
    // Starts from a real item other than the first, so that the -1 below can only come from the
    // failed lookup. Each combo in the table has at least four items, so index 2 exists.
    combo->setCurrentIndex(2);
    combo->setCurrentIndex(combo->findData(code));
    QCOMPARE(combo->currentIndex(), -1);
    // The 0 read back below is also a genuine code of the line style, shade and line start combos;
    // only the validity of the data tells "nothing selected" from "code 0 selected".
    QVERIFY(!combo->currentData().isValid());
    QCOMPARE(combo->currentData().toInt(), 0);
}

void TestStyleCombos::lineWidthAddZeroKeepsTheCurrentItem()
{
    RyLineWidthCombo combo;
    QCOMPARE(combo.count(), 18);
    QCOMPARE(combo.currentText(), QStringLiteral("0.25pt"));
    // The new item goes in at the front while 0.25pt stays selected, so the current index moves
    // from 0 to 1. Code that keeps an index across this call would point one item too early.
    combo.addZero();
    QCOMPARE(combo.count(), 19);
    QCOMPARE(combo.itemText(0), QStringLiteral("0pt"));
    QVERIFY(!combo.itemData(0).isValid());
    QVERIFY(combo.itemIcon(0).isNull());
    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(combo.currentText(), QStringLiteral("0.25pt"));

    // As the forms use it: editable, exchanged as text, a typed width taken
    // as typed.
    combo.setEditable(true);
    // No item has this text. An editable combo returns what is in its edit field as the current
    // text, so the typed width comes back unchanged.
    combo.setEditText(QStringLiteral("2.2mm"));
    QCOMPARE(combo.currentText(), QStringLiteral("2.2mm"));
}

void TestStyleCombos::pointStyleAddNone()
{
    RyPointStyleCombo combo;
    // Taken before the call, so that the last check can show that the nine old items keep their
    // order behind the new one.
    const QVector<int> before = codes(combo);
    combo.addNone();
    QCOMPARE(combo.count(), 10);
    QCOMPARE(combo.findData(0), 0);
    QCOMPARE(combo.itemText(0), QStringLiteral("None"));
    QVERIFY(combo.itemIcon(0).isNull());
    QCOMPARE(codes(combo).mid(1), before);
}

void TestStyleCombos::shadeItemsCarryTheirTextAsTooltip()
{
    RyShadeStyleCombo combo;
    QCOMPARE(combo.itemText(2), QStringLiteral("Forward Diagonal Pattern"));
    // Text, tooltip and code sit under separate roles of the same item: the tooltip repeats the
    // text, while the default role of itemData() holds the brush style.
    QCOMPARE(combo.itemData(2, Qt::ToolTipRole).toString(), QStringLiteral("Forward Diagonal Pattern"));
    QCOMPARE(combo.itemData(2).toInt(), 13);
    for (int i = 0; i < combo.count(); ++i)
        QCOMPARE(combo.itemData(i, Qt::ToolTipRole).toString(), combo.itemText(i));
}

void TestStyleCombos::combosOwnTooltip_data()
{
    QTest::addColumn<ComboFactory>("make");
    QTest::addColumn<QString>("tooltip");
    // The tooltip of the combo as a whole, apart from those of its items. An empty string in a row
    // means that the combo must not set one.
    QTest::newRow("line style") << factory<RyLineStyleCombo>() << "Line Style";
    QTest::newRow("line width") << factory<RyLineWidthCombo>() << "Line Width";
    QTest::newRow("shade style") << factory<RyShadeStyleCombo>() << "Brush Style";
    QTest::newRow("point style") << factory<RyPointStyleCombo>() << "";
    QTest::newRow("arrow") << factory<RyArrowCombo>() << "";
}

void TestStyleCombos::combosOwnTooltip()
{
    QFETCH(ComboFactory, make);
    QFETCH(QString, tooltip);
    std::unique_ptr<QComboBox> combo(make());
    QCOMPARE(combo->toolTip(), tooltip);
}

void TestStyleCombos::iconSizesFollowTheReportedResolution_data()
{
    QTest::addColumn<ComboFactory>("make");
    QTest::addColumn<QSize>("at72");
    QTest::addColumn<QSize>("at96");
    // The sizes at 96 are the nominal ones, and those at 72 are three quarters of them with the
    // fraction cut off, not rounded: 55 * 0.75 = 41.25 gives 41, and for the shade combo 77 * 0.75
    // = 57.75 gives 57. The two text-only combos are left out, as they have no pictures.
    QTest::newRow("line style") << factory<RyLineStyleCombo>() << QSize(41, 14) << QSize(55, 19);
    QTest::newRow("point style") << factory<RyPointStyleCombo>() << QSize(11, 11) << QSize(15, 15);
    QTest::newRow("shade style") << factory<RyShadeStyleCombo>() << QSize(57, 16) << QSize(77, 22);
    QTest::newRow("anchor style") << factory<RyAnchorStyleCombo>() << QSize(41, 14) << QSize(55, 19);
    QTest::newRow("break") << factory<RyBreakCombo>() << QSize(41, 14) << QSize(55, 19);
    QTest::newRow("arrow") << factory<RyArrowCombo>() << QSize(41, 14) << QSize(55, 19);
    QTest::newRow("line start") << factory<RyLineStartCombo>() << QSize(41, 14) << QSize(55, 19);
    QTest::newRow("line mid") << factory<RyLineMidCombo>() << QSize(41, 14) << QSize(55, 19);
    QTest::newRow("line end") << factory<RyLineEndCombo>() << QSize(41, 14) << QSize(55, 19);
}

void TestStyleCombos::iconSizesFollowTheReportedResolution()
{
    QFETCH(ComboFactory, make);
    QFETCH(QSize, at72);
    QFETCH(QSize, at96);
    // The resolution has to be set before the combo is built, because the size is read right after
    // construction. The second size is therefore checked on a new combo; whether an existing one
    // follows a later change is not tested.
    GLOBAL_ReportedDPI = 72;
    std::unique_ptr<QComboBox> small(make());
    QCOMPARE(small->iconSize(), at72);
    QCOMPARE(small->sizeAdjustPolicy(), QComboBox::AdjustToMinimumContentsLengthWithIcon);
    GLOBAL_ReportedDPI = 96;
    std::unique_ptr<QComboBox> nominal(make());
    QCOMPARE(nominal->iconSize(), at96);
}

// Before the first paint reports a resolution the combos take the screen's;
// the text combos keep the toolkit's icon size and size policy.
void TestStyleCombos::iconSizesBeforeAnyPaintUseTheScreen()
{
    QVERIFY(QGuiApplication::primaryScreen());
    // The same scaling as in the table, with the screen in place of the reported value. At 120
    // dots per inch the factor is 1.25, and 55 by 19 becomes 68 by 23 after the fractions are cut
    // off.
    const double factor = QGuiApplication::primaryScreen()->logicalDotsPerInchX() / 96.0;
    RyLineEndCombo lineEnd;
    QCOMPARE(lineEnd.iconSize(), QSize(int(55 * factor), int(19 * factor)));
    // With a factor of 0 both sides of the comparison above would be 0 by 0 and agree, so the size
    // is also checked to be usable.
    QVERIFY(!lineEnd.iconSize().isEmpty());
    RyPointStyleCombo point;
    QVERIFY(!point.iconSize().isEmpty());

    // An untouched combo supplies the expected values, since the toolkit's icon size depends on
    // the style in use and can't be written down as a number.
    QComboBox plain;
    RyFontSizeCombo fontSize;
    RyLineWidthCombo lineWidth;
    QCOMPARE(fontSize.iconSize(), plain.iconSize());
    QCOMPARE(fontSize.sizeAdjustPolicy(), plain.sizeAdjustPolicy());
    QCOMPARE(lineWidth.sizeAdjustPolicy(), plain.sizeAdjustPolicy());
}

// The macro supplies main() with the application object that widgets need. The moc output is
// included after it because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TestStyleCombos)
#include "tst_stylecombos.moc"
