/*
 * Puts the interview pages on a plain QWizard and checks what they show, what they answer and how
 * their pictures look. The tests reach the answers through the wizard's named fields and the
 * controls through findChildren, so both the field names and the order of the child widgets matter
 * here. The table of picture pages drives the checks of titles, buttons and icon sizes, and its
 * rows run parallel to the pages that addPages returns, one place behind. The picture tests build
 * a page first, because that makes the pictures loadable, and then compare the stored images with
 * the list from interviewPagePictures. The last test saves a sheet of page grabs and checks only
 * that the sheet could be written.
 */
#include "equation/options/RyEWizardPageCombination.h"
#include "equation/options/RyEWizardPageDecimal.h"
#include "equation/options/RyEWizardPageIntegral.h"
#include "equation/options/RyEWizardPageIntro.h"
#include "equation/options/RyEWizardPageMultiply.h"
#include "equation/options/RyEWizardPageNegative.h"
#include "equation/options/RyEWizardPageStandardFont.h"
#include "equation/options/RyEWizardPageVector.h"

#include "EquationPictures.h"
#include "OptionPageTesting.h"
#include "RyTestSupport.h"
#include "widgets/InterviewPages.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QWizard>
#include <QtTest>

#include <memory>

namespace
{

// The picture pages in wizard order, with their fields in button order.
struct PicturePage {
    // Compared with the page title as Latin-1 text, so it has to stay plain characters.
    const char* title;
    // One name per radio button: the test compares the two counts and then pairs name b with
    // button b.
    QStringList fields;
    // Side of the square icon, in pixels.
    int iconSize;
};

// Built at the first call and shared from then on, so callers may hold references into it.
const QVector<PicturePage>& picturePages()
{
    // Row i describes page i + 1 of addPages, because the introduction stands at 0 and has no row.
    // "Multiplication Sign" is row 3 and its page is at 4. A new row has to go in at the place its
    // page has in the wizard.
    static const QVector<PicturePage> pages = {
        { "Combinations and Permutations", { "comb1", "comb2", "comb3" }, 160 },
        { "Integral Style", { "integral1", "integral2" }, 240 },
        { "Decimal Point Location", { "decimal1", "decimal2" }, 240 },
        { "Multiplication Sign", { "multiply1", "multiply2", "multiply3" }, 160 },
        { "Negative Numbers", { "negative1", "negative2", "negative3" }, 160 },
        { "Lowercase Vectors", { "vector1", "vector2", "vector3", "vector4" }, 90 },
    };
    return pages;
}

// The order is that of StandardFontWidgets::all(). The font size has to stay last, because
// standardFontPage takes the first five names as the ones that start out false.
const QStringList StandardFontFields
    = { "useStandardFont", "cambria", "timesNewRoman", "arialHelvetica", "useStandardSize", "fontSize" };

// The eight pages on a plain wizard, in interview order; the wizard owns them.
QVector<QWizardPage*> addPages(QWizard& wizard)
{
    // The tests pick pages by their place in this list: 1 for combinations, 4 for multiplication,
    // 6 for vectors, and the last for the standard font. Moving a page here moves those numbers
    // and the rows of picturePages too.
    const QVector<QWizardPage*> pages = { new RyEWizardPageIntro, new RyEWizardPageCombination,
        new RyEWizardPageIntegral, new RyEWizardPageDecimal, new RyEWizardPageMultiply,
        new RyEWizardPageNegative, new RyEWizardPageVector, new RyEWizardPageStandardFont };
    // A page's fields can be asked of the wizard only once the page has been added, so this comes
    // before any call of field() or setField().
    for (QWizardPage* page : pages)
        wizard.addPage(page);
    return pages;
}

// The six widgets of the standard-font page, in field order.
struct StandardFontWidgets {
    // Finds the widgets by type and position, not by name. The page must therefore keep the font
    // box before the size box, and the fonts in the order Cambria, Times New Roman, Arial.
    explicit StandardFontWidgets(QWizardPage* page)
    {
        const auto boxes = page->findChildren<QCheckBox*>();
        const auto fonts = page->findChildren<QRadioButton*>();
        // value() gives a null pointer when there are too few widgets, where at() would assert, so
        // a missing widget shows up at its first use in a test.
        useFont = boxes.value(0);
        useSize = boxes.value(1);
        cambria = fonts.value(0);
        times = fonts.value(1);
        arial = fonts.value(2);
        size = page->findChild<QSpinBox*>();
    }
    // Fixes which digit of enabled() belongs to which widget. "111110" means that all but the font
    // size can be used.
    QVector<QWidget*> all() const { return { useFont, cambria, times, arial, useSize, size }; }
    // Which of all() are enabled, as a string of 1 and 0.
    QString enabled() const
    {
        QString state;
        for (QWidget* widget : all())
            state += widget->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return state;
    }

    QCheckBox* useFont;
    QCheckBox* useSize;
    QRadioButton* cambria;
    QRadioButton* times;
    QRadioButton* arial;
    QSpinBox* size;
};

} // namespace

// The eight pages of the equation-convention interview and their pictures.
class TestConventionPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyFieldAnswers();
    void introduction();
    void picturePagesStartClear();
    void choosingAPictureDeselectsOnlyItsPage();
    void standardFontPage();
    void enablingRule_data();
    void enablingRule();
    void theBundleHoldsEveryPicture();
    void everyPictureIsTheDrawingOfItsChoice();
    void picturesAreSquareClearAndDiffer();
    void pageGrabs();
};

// Qt Test runs this once before the other slots, so the shared setup is done before any page is
// built.
void TestConventionPages::initTestCase()
{
    setUpOptionTests();
}

void TestConventionPages::everyFieldAnswers()
{
    QWizard wizard;
    addPages(wizard);
    QStringList names = StandardFontFields;
    for (const PicturePage& page : picturePages())
        names += page.fields;
    // Six fields of the font page and 3 + 2 + 2 + 3 + 3 + 4 = 17 of the picture pages. The count
    // catches a name dropped from a table, which the loop below could not notice.
    QCOMPARE(names.size(), 23);
    // field() returns an invalid QVariant for a name no page registered, so a misspelt or missing
    // field fails here with its name.
    for (const QString& name : names)
        QVERIFY2(wizard.field(name).isValid(), qPrintable(name));
    // The size has an answer before anyone touches it: the lowest value its spin box takes.
    QCOMPARE(wizard.field(QStringLiteral("fontSize")).toInt(), 3);
}

void TestConventionPages::introduction()
{
    // This page needs no wizard, since the test reads no fields from it.
    RyEWizardPageIntro page;
    QCOMPARE(page.title(), QStringLiteral("Initial Preference Selection"));
    QVERIFY(page.styleSheet().isEmpty());
    const auto labels = page.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 3);
    QCOMPARE(labels.at(0)->text(),
        QStringLiteral(
            "School systems are very varied and have different \"standards\".  All options presented "
            "in this wizard are used in one or more locations around the world.  The wizard will help "
            "you customize Ry Formula so that it renders equations exactly the way <b>YOU</b> need it "
            "to."));
    QCOMPARE(labels.at(1)->text(),
        QStringLiteral("Your choices will become your <b>default</b> settings.  You can always override your "
                       "defaults for individual equations."));
    QCOMPARE(
        labels.at(2)->text(), QStringLiteral("You can re-run this selection process from the Tools menu."));
    for (QLabel* label : labels)
        QVERIFY(label->wordWrap());
}

void TestConventionPages::picturePagesStartClear()
{
    QWizard wizard;
    const QVector<QWizardPage*> pages = addPages(wizard);
    for (int i = 0; i < picturePages().size(); ++i) {
        const PicturePage& expected = picturePages().at(i);
        // Skips the introduction, which has no row in the table.
        QWizardPage* page = pages.at(i + 1);
        QCOMPARE(page->title(), QLatin1String(expected.title));
        QVERIFY(page->subTitle().isEmpty());
        QCOMPARE(page->styleSheet(), interviewPageStyleSheet());
        // No picture is chosen yet, and the page is complete all the same: an answer is not
        // required to go on.
        QVERIFY(page->isComplete());
        const auto buttons = page->findChildren<QRadioButton*>();
        QCOMPARE(buttons.size(), expected.fields.size());
        for (int b = 0; b < buttons.size(); ++b) {
            QVERIFY(buttons.at(b)->text().isEmpty());
            // The button has no text, so without its icon there would be nothing to tell the
            // choices apart.
            QVERIFY(!buttons.at(b)->icon().isNull());
            QCOMPARE(buttons.at(b)->iconSize(), QSize(expected.iconSize, expected.iconSize));
            QVERIFY(!buttons.at(b)->isChecked());
            QCOMPARE(wizard.field(expected.fields.at(b)), QVariant(false));
        }
    }
}

// A chosen picture takes its field; another of the same page takes over,
// and the answers of the other pages stay.
void TestConventionPages::choosingAPictureDeselectsOnlyItsPage()
{
    QWizard wizard;
    const QVector<QWizardPage*> pages = addPages(wizard);
    const auto multiply = pages.at(4)->findChildren<QRadioButton*>();
    const auto vector = pages.at(6)->findChildren<QRadioButton*>();
    // The vector page is answered first, so that the two clicks on the multiplication page have an
    // earlier answer they could disturb.
    vector.at(3)->click();
    multiply.at(0)->click();
    QCOMPARE(wizard.field(QStringLiteral("multiply1")), QVariant(true));
    // Moves the choice from the first to the third button. The first field has to turn false by
    // itself, as nothing else clears it.
    multiply.at(2)->click();
    QCOMPARE(wizard.field(QStringLiteral("multiply1")), QVariant(false));
    QCOMPARE(wizard.field(QStringLiteral("multiply2")), QVariant(false));
    QCOMPARE(wizard.field(QStringLiteral("multiply3")), QVariant(true));
    QCOMPARE(wizard.field(QStringLiteral("vector4")), QVariant(true));
    // A field set by the wizard shows on its button.
    wizard.setField(QStringLiteral("comb2"), true);
    QVERIFY(pages.at(1)->findChildren<QRadioButton*>().at(1)->isChecked());
}

void TestConventionPages::standardFontPage()
{
    QWizard wizard;
    QWizardPage* page = addPages(wizard).last();
    QCOMPARE(page->title(), QStringLiteral("Standard Equation Font"));
    QCOMPARE(page->styleSheet(), interviewPageStyleSheet());
    StandardFontWidgets widgets(page);
    QCOMPARE(widgets.useFont->text(), QStringLiteral("Use Standard Font"));
    QCOMPARE(widgets.cambria->text(), QStringLiteral("Cambria"));
    QCOMPARE(widgets.times->text(), QStringLiteral("Times New Roman"));
    QCOMPARE(widgets.arial->text(), QStringLiteral("Arial/Helvetica"));
    QCOMPARE(widgets.useSize->text(), QStringLiteral("Use Standard Font Size"));
    // Before any click the whole page is enabled, although neither box is checked. The enabling
    // rule acts only once a box has been clicked.
    QCOMPARE(widgets.enabled(), QStringLiteral("111111"));
    for (const QString& field : StandardFontFields.mid(0, 5))
        QCOMPARE(wizard.field(field), QVariant(false));
    QCOMPARE(widgets.size->minimum(), 3);
    QCOMPARE(widgets.size->maximum(), 48);
    // QSpinBox pulls a value outside its range to the nearest end, so 2 becomes 3 and 60 becomes
    // 48, and the field reports the corrected number.
    widgets.size->setValue(2);
    QCOMPARE(wizard.field(QStringLiteral("fontSize")).toInt(), 3);
    widgets.size->setValue(60);
    QCOMPARE(wizard.field(QStringLiteral("fontSize")).toInt(), 48);
    // The fields follow the widgets, and setting one runs no rule.
    widgets.times->click();
    QCOMPARE(wizard.field(QStringLiteral("timesNewRoman")), QVariant(true));
    // Switched on and off again through the field alone. The same two steps made by clicks end in
    // "100000", as the row "font on and off" shows, so an unchanged "111111" proves that the rule
    // did not run.
    wizard.setField(QStringLiteral("useStandardFont"), true);
    wizard.setField(QStringLiteral("useStandardFont"), false);
    QCOMPARE(widgets.enabled(), QStringLiteral("111111"));
}

void TestConventionPages::enablingRule_data()
{
    // Check boxes clicked in turn ("F" Use Standard Font, "S" Use Standard
    // Font Size), then which of font box, three fonts, size box and size are
    // enabled.
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("enabled");
    // The font box is still off when the rule runs, so it disables everything else, including the
    // size box that was just clicked.
    QTest::newRow("size box first") << "S"
                                    << "100000";
    // Opens the fonts and the size box; the size itself waits for its own box.
    QTest::newRow("font on") << "F"
                             << "111110";
    QTest::newRow("both on") << "FS"
                             << "111111";
    // The second S unchecks the size box, which takes back only the size.
    QTest::newRow("size off again") << "FSS"
                                    << "111110";
    // The font box rules over the size box: switching it off disables the size even though the
    // size box was checked before.
    QTest::newRow("font off with the size box on") << "FSF"
                                                   << "100000";
    QTest::newRow("font on and off") << "FF"
                                     << "100000";
}

// Each row gets a new wizard, because the result depends on all clicks since the page was built.
void TestConventionPages::enablingRule()
{
    QFETCH(QString, clicks);
    QFETCH(QString, enabled);
    QWizard wizard;
    StandardFontWidgets widgets(addPages(wizard).last());
    for (QChar click : clicks) {
        // A disabled box takes no click: the rule turns it back on first.
        QCheckBox* box = click == QLatin1Char('F') ? widgets.useFont : widgets.useSize;
        // click() on a disabled button does nothing. Without this check a row could lose a click
        // and still go on to compare the state.
        QVERIFY(box->isEnabled());
        box->click();
    }
    QCOMPARE(widgets.enabled(), enabled);
}

void TestConventionPages::theBundleHoldsEveryPicture()
{
    RyEWizardPageIntegral page; // loads the bundle
    const QStringList drawn = picturePaths(interviewPagePictures());
    // Equals the number of picture buttons on the six picture pages, 3 + 2 + 2 + 3 + 3 + 4.
    QCOMPARE(drawn.size(), 17);
    // Compares the lists whole, so a bundled picture that no choice uses fails just like a missing
    // one.
    QCOMPARE(bundledPictures({ QStringLiteral(":/Interview/Resources") }), drawn);
}

// The committed pictures are what the equation engine typesets for each
// choice; after the typesetting changes, scripts/make-equation-pictures.sh
// draws them again.
void TestConventionPages::everyPictureIsTheDrawingOfItsChoice()
{
    RyEWizardPageIntegral page; // loads the bundle
    // An empty text means that all pictures match; otherwise it is shown as the failure message.
    const QString wrong = firstPictureNotItsDrawing(interviewPagePictures());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestConventionPages::picturesAreSquareClearAndDiffer()
{
    // Not used below, but the pictures can be read from the resources only after a page has been
    // built.
    RyEWizardPageIntegral page;
    const QVector<RyEquationPicture> pictures = interviewPagePictures();
    for (int i = 0; i < pictures.size(); ++i) {
        // One pixel format for all images, so that the alpha test and the comparison further down
        // work on the same layout.
        const QImage stored = QImage(pictures.at(i).picture).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(stored.size(), QSize(183, 183));
        QCOMPARE(qAlpha(stored.pixel(0, 0)), 0);
        // The bounds of the drawn part. An ink side of 45 in a picture of 183 comes out at about
        // 22 pixels when it is shown at 90.
        const QRect ink = equationPictureInk(stored);
        // Still readable shrunk to 90 pixels, and kept off the edges.
        QVERIFY2(std::max(ink.width(), ink.height()) >= 45, qPrintable(pictures.at(i).picture));
        // Leaves 8 pixels free on each side: in a picture 183 wide the ink may use columns 8 to
        // 174.
        QVERIFY2(stored.rect().adjusted(8, 8, -8, -8).contains(ink), qPrintable(pictures.at(i).picture));
        // Starting at i + 1 compares each pair once and no picture with itself. Only choices of
        // one group have to differ.
        for (int j = i + 1; j < pictures.size(); ++j)
            if (pictures.at(i).group == pictures.at(j).group)
                QVERIFY2(stored != QImage(pictures.at(j).picture).convertToFormat(QImage::Format_ARGB32),
                    qPrintable(pictures.at(i).picture + " looks like " + pictures.at(j).picture));
    }
}

// Every page in a plain wizard, one grab each, the first picture of each
// page chosen, in one sheet for a person to look at.
void TestConventionPages::pageGrabs()
{
    QWizard wizard;
    addPages(wizard);
    wizard.resize(760, 520);
    // The wizard has to be on screen and laid out before the grabs, or they would not show the
    // pages as a user sees them.
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QVector<QPixmap> grabs;
    // Goes back to the first page, so that the loop starts at the introduction.
    wizard.restart();
    for (int i = 0; i < 8; ++i) {
        const auto buttons = wizard.currentPage()->findChildren<QRadioButton*>();
        // The introduction is left as it is. On the last page the first radio button is Cambria,
        // which takes the click because the fonts start enabled.
        if (i > 0 && !buttons.isEmpty())
            buttons.first()->click();
        grabs.append(wizard.grab());
        // After the eighth grab there is no next page, so this call leaves the wizard where it is.
        wizard.next();
    }
    // All cells take the size of the first grab; the wizard is not resized between the grabs.
    const QSize cell = grabs.first().size();
    // Two columns and four rows hold the eight grabs. Grab 5 lands in column 5 % 2 = 1 and row 5 /
    // 2 = 2.
    QImage sheet(cell.width() * 2, cell.height() * 4, QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    QPainter painter(&sheet);
    for (int i = 0; i < grabs.size(); ++i)
        painter.drawPixmap((i % 2) * cell.width(), (i / 2) * cell.height(), grabs.at(i));
    // Painting has to be finished before the image is saved.
    painter.end();
    QVERIFY(sheet.save(ryTestOutputPath(QStringLiteral("equation-convention-pages.png"))));
}

// With Qt Widgets in use this makes a QApplication, which has to exist before any widget is built.
QTEST_MAIN(TestConventionPages)
#include "tst_conventionpages.moc"
