/*
 * Tests a wizard of twelve pages that asks for graphing preferences with picture radio buttons,
 * and the code that moves those answers to and from an option object. Most tests follow one path:
 * addInterviewPages() fills a QWizard and registers its fields, presetInterviewFields() checks the
 * buttons that match some options, setField() may change an answer, and applyInterviewFields()
 * writes the answers back. The pages must be added before fields are read or set, because QWizard
 * knows a field only once it is registered. The tests share no state except the list of field
 * names. The last ones look at the pictures, which can be loaded only after addInterviewPages()
 * has brought in their bundles.
 */
#include "canvas/RyOptionGraph4.h"
#include "dialogs/InterviewAnswers.h"
#include "widgets/InterviewPages.h"

#include "InterviewPictures.h"
#include "RyTestSupport.h"
#include "scripts/picture-bundle/PictureBundle.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QWizard>
#include <QtTest>

namespace
{

// The names follow the order of the pages. checkedFields() returns its result in this order, so an
// expected list must keep it too. A field left out here would go unnoticed by the tests that read
// the whole list.
const QStringList AllFields = { "shadeAgree", "shadeNotAgree", "domainJoin", "domainNotJoin", "domainSize1",
    "domainSize2", "domainSize3", "outOfRangeOn", "outOfRangeOff", "vertAsymptotesOn", "vertAsymptotesOff",
    "otherAsymptotesOn", "otherAsymptotesOff", "feasibleRegionOn", "feasibleRegionOff", "arrowsBoth",
    "arrowsPositive", "arrowsNone", "gridEdgeOff", "gridEdgeOn", "origin1", "origin2", "origin3",
    "brokenNone", "broken1", "broken2", "broken3" };

// An unknown field name gives an invalid QVariant, which toBool() turns into false. A misspelt
// name would therefore look like an unchecked button; pagesAndFields() rules that out by checking
// isValid() for each name.
QStringList checkedFields(const QWizard& wizard)
{
    QStringList checked;
    for (const QString& field : AllFields) {
        if (wizard.field(field).toBool())
            checked << field;
    }
    return checked;
}

} // namespace

class TestInterview : public QObject
{
    Q_OBJECT

private slots:
    void pagesAndFields();
    void pageTexts_data();
    void pageTexts();
    void presetFactoryDefaults();
    void presetArrowsWithoutSpace();
    void presetUnmatchedKeepsPreviousAnswer();
    void finishingUnchanged();
    void largeMarks();
    void arrowsNoneClearsOnlySpace();
    void brokenNoneKeepsStyle();
    void gridAlwaysWritten();
    void picturesOfThePages();
    void storedPicturesInTheBundles();
    void storedPicturesAreTheirDrawings();
};

// Walks from the first page to the last without giving an answer, which shows that no question is
// compulsory: each page is complete and its forward button enabled while its radio buttons are all
// unchecked.
void TestInterview::pagesAndFields()
{
    QWizard wizard;
    addInterviewPages(wizard);
    QCOMPARE(wizard.pageIds().size(), 12);
    for (const QString& field : AllFields)
        QVERIFY2(wizard.field(field).isValid(), qPrintable(field));

    // A wizard that was never shown has no current page; restart() moves it to the first one, so
    // that currentPage() below is not null.
    wizard.restart();
    for (int i = 0; i < 12; ++i) {
        QWizardPage* page = wizard.currentPage();
        const auto buttons = page->findChildren<QRadioButton*>();
        // Page 0 is the introduction. It has neither style sheet nor buttons, so both checks start
        // at page 1.
        if (i > 0) {
            QCOMPARE(page->styleSheet(), interviewPageStyleSheet());
            QVERIFY(!buttons.isEmpty());
        }
        for (QRadioButton* button : buttons) {
            QVERIFY(button->text().isEmpty());
            QVERIFY(button->isChecked() == false); // nothing preset yet
        }
        QVERIFY(page->isComplete());
        // Pages 0 to 10 go on with Next; page 11 is the last and offers Finish instead.
        const QWizard::WizardButton forward = i < 11 ? QWizard::NextButton : QWizard::FinishButton;
        QVERIFY(wizard.button(forward)->isEnabled());
        wizard.next();
    }
    // The loop calls next() once more on page 11. As no page follows, the wizard stays there, and
    // the title must still be that of the last page.
    QCOMPARE(QStringLiteral("Broken Scales"), wizard.currentPage()->title());
}

// The page column is a position in pageIds(), not an id. In the label lists, adjacent string
// literals join into one text, so only a comma starts a new label: the introduction has three
// labels, the other pages one each.
void TestInterview::pageTexts_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("intro")
        << 0 << "Initial Preference Selection"
        << QStringList { "School systems are very varied and have different \"standards\".  All options "
                         "presented in this wizard are used in one or more locations around the world.  The "
                         "wizard will help you customize Ry Graph so that it graphs exactly the way "
                         "<b>YOU</b> need it to.",
               "Your choices will become your <b>default</b> settings.  You can always override "
               "your defaults for individual graphs.",
               "You can re-run this selection process from the Tools menu." };
    QTest::newRow("shading") << 1 << "Inequation Shading" << QStringList { "Which side should be shaded?" };
    QTest::newRow("join") << 2 << "Piecewise Defined Functions"
                          << QStringList {
                                 "Should I join domain end points on piecewise defined functions?"
                             };
    QTest::newRow("size") << 3 << "Domains and Point Discontinuities"
                          << QStringList {
                                 "What size should I draw domain marks and point discontinuities?"
                             };
    QTest::newRow("out of range") << 4 << "Out of Range Arrows"
                                  << QStringList {
                                         "Should I add arrowheads to functions which leave the plane?"
                                     };
    QTest::newRow("vertical") << 5 << "Vertical Asymptotes"
                              << QStringList { "Should I draw vertical asymptotes?" };
    QTest::newRow("other") << 6 << "Horizontal and Oblique Asymptotes"
                           << QStringList { "Should I detect and draw horizontal and oblique asymptotes by "
                                            "default?  Please note that sometimes I might detect asymptotes "
                                            "erroneously" };
    QTest::newRow("feasible") << 7 << "Systems of Inequations"
                              << QStringList {
                                     "When drawing systems of inequations (for linear programming), "
                                     "should I graph half-planes or just the feasible region?"
                                 };
    QTest::newRow("arrows") << 8 << "Axis Arrows"
                            << QStringList { "Select the style of axis arrows you prefer" };
    QTest::newRow("grid") << 9 << "Grid"
                          << QStringList { "Should I extend the grid to the edge of the plane?" };
    QTest::newRow("origin") << 10 << "Origin Marking"
                            << QStringList { "How do you prefer the origin to be marked?" };
    QTest::newRow("broken") << 11 << "Broken Scales"
                            << QStringList {
                                   "Should I allow broken scales?  If so, how would you like them shown?"
                               };
}

// The texts of each page, and the green background of the checked picture
// on every page with pictures.
void TestInterview::pageTexts()
{
    QFETCH(int, page);
    QFETCH(QString, title);
    QFETCH(QStringList, labels);

    QWizard wizard;
    addInterviewPages(wizard);
    const QWizardPage* shown = wizard.page(wizard.pageIds().at(page));
    QCOMPARE(shown->title(), title);
    QVERIFY(shown->subTitle().isEmpty());
    QStringList texts;
    for (const QLabel* label : shown->findChildren<QLabel*>()) {
        QVERIFY(label->wordWrap());
        texts << label->text();
    }
    // Comparing whole lists also catches an additional label, a missing one or a changed order,
    // since findChildren() collects the labels of the page at any depth.
    QCOMPARE(texts, labels);
    QCOMPARE(shown->styleSheet(),
        page == 0 ? QString() : QStringLiteral("QRadioButton::checked {background-color:rgb(220,255,220);}"));
}

// The expected list holds one answer for each of the eleven questions. FRAgree false, for example,
// checks shadeNotAgree, and FROnly true checks feasibleRegionOn.
void TestInterview::presetFactoryDefaults()
{
    const RyOptionGraph4 options;
    // The factory values the interview's pictures are matched against.
    QVERIFY(!options.FRAgree && options.JoinDomainJumps && options.FROnly);
    // Size 5 is what checks domainSize2 below. Applying domainSize3 writes 8 instead, and a size
    // such as 6 matches no button.
    QCOMPARE(options.functionStyles[0].EndCircleSize, 5);

    QWizard wizard;
    addInterviewPages(wizard);
    presetInterviewFields(wizard, options);
    QCOMPARE(checkedFields(wizard),
        (QStringList { "shadeNotAgree", "domainJoin", "domainSize2", "outOfRangeOn", "vertAsymptotesOn",
            "otherAsymptotesOff", "feasibleRegionOn", "arrowsBoth", "gridEdgeOff", "origin2", "broken1" }));
}

// ExpandScaleForArrows decides before the arrow flags do: with both arrows shown but no space made
// for them, the preset answer is arrowsNone. That is also the state which choosing arrowsNone
// leaves behind in arrowsNoneClearsOnlySpace().
void TestInterview::presetArrowsWithoutSpace()
{
    RyOptionGraph4 options;
    options.planeOptions.xAxisOptions.ShowNegativeArrow = true;
    options.planeOptions.xAxisOptions.ShowPositiveArrow = true;
    options.planeOptions.xAxisOptions.ExpandScaleForArrows = false;
    QWizard wizard;
    addInterviewPages(wizard);
    presetInterviewFields(wizard, options);
    QVERIFY(wizard.field("arrowsNone").toBool());
    QVERIFY(!wizard.field("arrowsBoth").toBool());
}

// Size 6 and origin style 2 belong to no button, so their pages open without an answer. The two
// then differ on finishing: the mark size falls back to 3, while the origin style stays 2.
void TestInterview::presetUnmatchedKeepsPreviousAnswer()
{
    RyOptionGraph4 options;
    options.functionStyles[0].EndCircleSize = 6;
    options.planeOptions.ShowOriginStyle = 2;
    QWizard wizard;
    addInterviewPages(wizard);
    presetInterviewFields(wizard, options);
    const QStringList none = checkedFields(wizard);
    QVERIFY(!none.contains("domainSize1") && !none.contains("domainSize2") && !none.contains("domainSize3"));
    QVERIFY(!none.contains("origin1") && !none.contains("origin2") && !none.contains("origin3"));

    // Finishing without a choice: small marks, the origin style kept.
    RyOptionGraph4 applied = options;
    applyInterviewFields(wizard, applied);
    // Reading style 9, although only style 0 was set above, shows that the size is written beyond
    // the first style.
    QCOMPARE(applied.functionStyles[9].EndCircleSize, 3);
    QCOMPARE(applied.planeOptions.ShowOriginStyle, 2);

    // A later showing keeps the earlier answer where the options match none.
    wizard.setField("origin3", true);
    presetInterviewFields(wizard, options);
    QVERIFY(wizard.field("origin3").toBool());
}

// The preset reads the first function style and finishing writes its answers to all of them. What
// stays unchanged is thus the first style, the general switches and the plane options, not the
// differences between styles.
void TestInterview::finishingUnchanged()
{
    RyOptionGraph4 options;
    options.FRAgree = true;
    options.JoinDomainJumps = false;
    options.FROnly = false;
    options.functionStyles[0].ShowFunctionArrows = false;
    options.functionStyles[0].VAsym = false;
    options.functionStyles[0].HAsym = true;
    // Styles 4 and 7 disagree with style 0 on purpose: after finishing, 4 has lost its arrows and
    // 7 has gained HAsym, as style 0 has them.
    options.functionStyles[4].ShowFunctionArrows = true;
    options.functionStyles[7].HAsym = false;
    QWizard wizard;
    addInterviewPages(wizard);
    presetInterviewFields(wizard, options);
    RyOptionGraph4 applied = options;
    applyInterviewFields(wizard, applied);
    QCOMPARE(applied.FRAgree, true);
    QCOMPARE(applied.JoinDomainJumps, false);
    QCOMPARE(applied.FROnly, false);
    for (const RyOptionFunction4& style : applied.functionStyles) {
        QCOMPARE(style.ShowFunctionArrows, false);
        QCOMPARE(style.VAsym, false);
        QCOMPARE(style.HAsym, true);
    }
    QVERIFY(applied.planeOptions == options.planeOptions);
}

// One answer sets two sizes, the end circles and the point discontinuities, in every function
// style. The preset had checked domainSize2, so the answer really has to move.
void TestInterview::largeMarks()
{
    RyOptionGraph4 options;
    QWizard wizard;
    addInterviewPages(wizard);
    presetInterviewFields(wizard, options);
    wizard.setField("domainSize3", true);
    applyInterviewFields(wizard, options);
    for (const RyOptionFunction4& style : options.functionStyles) {
        QCOMPARE(style.EndCircleSize, 8);
        QCOMPARE(style.PointDiscontinuitySize, 8);
    }
}

// The y axis starts without its negative arrow, so the two axes differ. After arrowsNone they must
// still differ in the same way: only the space for arrows is cleared, and the arrow flags survive
// for a later change of mind.
void TestInterview::arrowsNoneClearsOnlySpace()
{
    RyOptionGraph4 options;
    options.planeOptions.yAxisOptions.ShowNegativeArrow = false;
    QWizard wizard;
    addInterviewPages(wizard);
    presetInterviewFields(wizard, options);
    wizard.setField("arrowsNone", true);
    applyInterviewFields(wizard, options);
    const RyOptionPlane5& plane = options.planeOptions;
    QVERIFY(!plane.xAxisOptions.ExpandScaleForArrows);
    QVERIFY(!plane.yAxisOptions.ExpandScaleForArrows);
    QVERIFY(plane.xAxisOptions.ShowNegativeArrow && plane.xAxisOptions.ShowPositiveArrow);
    QVERIFY(!plane.yAxisOptions.ShowNegativeArrow && plane.yAxisOptions.ShowPositiveArrow);
}

// Refusing broken scales clears AllowBreakScale on both axes but leaves each BreakType, 4 on x and
// 2 on y, as it was.
void TestInterview::brokenNoneKeepsStyle()
{
    RyOptionGraph4 options;
    options.planeOptions.xAxisOptions.BreakType = 4;
    options.planeOptions.yAxisOptions.BreakType = 2;
    QWizard wizard;
    addInterviewPages(wizard);
    presetInterviewFields(wizard, options);
    QVERIFY(wizard.field("broken3").toBool());
    wizard.setField("brokenNone", true);
    applyInterviewFields(wizard, options);
    QVERIFY(!options.planeOptions.xAxisOptions.AllowBreakScale);
    QVERIFY(!options.planeOptions.yAxisOptions.AllowBreakScale);
    QCOMPARE(options.planeOptions.xAxisOptions.BreakType, 4);
    QCOMPARE(options.planeOptions.yAxisOptions.BreakType, 2);

    // The scales are still switched off from the apply above, so this proves that picking a style
    // turns them on again as well as storing its type, here 0 in place of 2.
    wizard.setField("broken2", true);
    applyInterviewFields(wizard, options);
    QVERIFY(options.planeOptions.yAxisOptions.AllowBreakScale);
    QCOMPARE(options.planeOptions.yAxisOptions.BreakType, 0);
}

// The axes start with different grid settings, which a single answer cannot express. Finishing
// without touching the page still writes it, so y ends up true like x.
void TestInterview::gridAlwaysWritten()
{
    RyOptionGraph4 options;
    options.planeOptions.xAxisOptions.LargeGrid = true;
    options.planeOptions.yAxisOptions.LargeGrid = false;
    QWizard wizard;
    addInterviewPages(wizard);
    presetInterviewFields(wizard, options);
    applyInterviewFields(wizard, options);
    QVERIFY(options.planeOptions.yAxisOptions.LargeGrid);
}

// Every page of the interview, preset from the factory options, side by side
// in one picture for a person to look at; every button carries its picture.
void TestInterview::picturesOfThePages()
{
    QWizard wizard;
    addInterviewPages(wizard);
    presetInterviewFields(wizard, RyOptionGraph4());
    wizard.resize(860, 700);
    // Twelve pages fill four columns and three rows. Page 5, for example, goes to column 5 % 4 = 1
    // and row 5 / 4 = 1, at the point (860, 700). The wizard is resized to the cell size because
    // grab() returns a picture of the widget's own size.
    const int columns = 4;
    QImage sheet(columns * 860, 3 * 700, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    wizard.restart();
    for (int i = 0; i < 12; ++i) {
        for (QRadioButton* button : wizard.currentPage()->findChildren<QRadioButton*>()) {
            const QPixmap picture = button->icon().pixmap(183, 183);
            QVERIFY(!picture.isNull());
            // pixmap() may scale a larger picture down to the size asked for; the available sizes
            // tell whether the icon itself holds one of 183 pixels.
            QCOMPARE(QIcon(button->icon()).availableSizes().value(0), QSize(183, 183));
        }
        painter.drawPixmap((i % columns) * 860, (i / columns) * 700, wizard.grab());
        wizard.next();
    }
    painter.end();
    QVERIFY(sheet.save(ryTestOutputPath(QStringLiteral("interview-pages.png"))));
}

// Every picture the generator knows is in the bundles, 183 pixels square with
// transparency.
void TestInterview::storedPicturesInTheBundles()
{
    QWizard wizard;
    addInterviewPages(wizard); // loads the bundles
    const QStringList paths = interviewPicturePaths();
    // 27 is also the number of names in AllFields, one picture for each answer.
    QCOMPARE(paths.size(), 27);
    for (const QString& path : paths) {
        const QImage stored(path);
        QVERIFY2(!stored.isNull(), qPrintable(path));
        QCOMPARE(stored.size(), QSize(183, 183));
        // With an alpha channel, the green background of a checked button can show through its
        // picture.
        QVERIFY(stored.hasAlphaChannel());
    }
}

// The committed pictures are what the page painting draws from the fixtures;
// after the painting changes, scripts/make-interview-pictures.sh draws them
// again.
void TestInterview::storedPicturesAreTheirDrawings()
{
    QWizard wizard;
    addInterviewPages(wizard);
    for (const QString& path : interviewPicturePaths()) {
        const QImage drawn = drawInterviewPicture(path);
        const QImage stored(path);
        QCOMPARE(drawn.size(), stored.size());
        const int difference = largestPictureDifference(stored, drawn);
        // The new drawing is saved before the check, because a failing QVERIFY2 leaves the
        // function at once and there would be nothing to compare by eye.
        if (difference > 2)
            drawn.save(ryTestOutputPath(QFileInfo(path).fileName()));
        QVERIFY2(difference <= 2,
            qPrintable(path
                + QStringLiteral(" differs from its drawing by %1; run scripts/make-interview-pictures.sh")
                      .arg(difference)));
    }
}

// The class is declared in a source file, so the moc output has to be included here, after the
// declaration, or its meta-object code would be missing.
QTEST_MAIN(TestInterview)
#include "tst_interview.moc"
