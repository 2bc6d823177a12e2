/*
 * Tests the entry dialogs that turn a few typed fields into annotation notation, working up from
 * the plain notation functions to the editor slots that run a dialog. The form, tab order and sign
 * tests get a dialog from makeDialog() and reach its fields by object name, so those names are
 * part of what is tested. The slot tests go through a real editor: text and selection are
 * prepared, a callback answers the modal dialog, and then text, caret and focus are checked.
 * Stored settings are cleared before each data row, so rows do not depend on what an earlier one
 * saved.
 */
#include "ModalAnswer.h"
#include "RyTestSupport.h"

#include "annotation/RyAnnotation.h"
#include "dialogs/EntryNotation.h"
#include "dialogs/EntrySign.h"
#include "dialogs/RyAnnotation3Properties.h"
#include "dialogs/RyEBoundsWizard.h"
#include "dialogs/RyEDerivativeAtPointWizard.h"
#include "dialogs/RyEIntegralWizard.h"
#include "dialogs/RyELimitWizard.h"
#include "dialogs/RyERootWizard.h"
#include "dialogs/RyEScientificNotationWizard.h"
#include "dialogs/RyESummationWizard.h"
#include "equation/RyFontSetup.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

#include <memory>

RY_ALSO_DECIMAL_COMMA

namespace
{

// The dialogs by the editor slot that runs them.
enum Entry { Root, Limit, Integral, Bounds, DerivativeAtPoint, Sum, Product, Scientific };

// The result is owned by the caller and has not been shown yet. Data rows carry the Entry as an
// int because QFETCH needs a metatype. Product has no class of its own: it is the summation dialog
// switched over by setAsProduct(). A number outside the enum ends in the default branch and yields
// the scientific dialog, so a new Entry needs its own case or it is tested as the wrong dialog.
std::unique_ptr<QDialog> makeDialog(int entry)
{
    switch (entry) {
    case Root:
        return std::make_unique<RyERootWizard>();
    case Limit:
        return std::make_unique<RyELimitWizard>();
    case Integral:
        return std::make_unique<RyEIntegralWizard>();
    case Bounds:
        return std::make_unique<RyEBoundsWizard>();
    case DerivativeAtPoint:
        return std::make_unique<RyEDerivativeAtPointWizard>();
    case Sum:
        return std::make_unique<RyESummationWizard>();
    case Product: {
        auto dialog = std::make_unique<RyESummationWizard>();
        dialog->setAsProduct();
        return dialog;
    }
    default:
        return std::make_unique<RyEScientificNotationWizard>();
    }
}

// Answers null when the dialog has no line edit of that name. slotInserts() relies on this to tell
// whether the dialog it meets has a "decimal" field, while the form and tab order tests expect the
// field to exist.
QLineEdit* field(QDialog* dialog, const QString& name)
{
    return dialog->findChild<QLineEdit*>(name);
}

// QApplication::focusWidget() is null as long as no window of the program is active, so the tests
// that ask for the focus or send Tab have to get through this first. It answers false when
// activation times out.
bool showActive(QWidget& widget)
{
    widget.show();
    QApplication::setActiveWindow(&widget);
    return QTest::qWaitForWindowActive(&widget);
}

// The anchor stays at `from` and the caret ends at `to`. With from equal to to this just places
// the caret, which is how the rows that insert without replacing anything are set up.
void select(QTextEdit* editor, int from, int to)
{
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

// Pixels darker than the white page, counted inside `box` and outside
// `box` grown by `margin` pixels.
struct InkCount {
    int inside = 0;
    int outside = 0;
};

// A pixel counts as ink when its grey value is 200 or less, which leaves out the faintest
// antialiasing. Pixels in the ring between `box` and the grown box count on neither side: with a
// box from x = 10 and a margin of 4, ink at x = 7 is ignored and ink at x = 5 is outside.
InkCount countInk(const QImage& image, const QRect& box, int margin)
{
    InkCount count;
    const QRect grown = box.adjusted(-margin, -margin, margin, margin);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 200)
                continue;
            if (box.contains(x, y))
                ++count.inside;
            else if (!grown.contains(x, y))
                ++count.outside;
        }
    return count;
}

} // namespace

// The entry dialogs of the annotation editor: the notation built from their
// fields, the dialogs' forms, the painted signs and the editor's slots that
// run them.
class TestEntryDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void notation_data();
    void notation();
    void scientificNotation_data();
    void scientificNotation();

    void dialogForms_data();
    void dialogForms();
    void tabOrder_data();
    void tabOrder();
    void sumAndProductSigns();

    void paintedSign_data();
    void paintedSign();
    void signOnNothing();
    void pictures();

    void slotInserts_data();
    void slotInserts();
    void escapeInsertsNothing_data();
    void escapeInsertsNothing();
};

void TestEntryDialogs::initTestCase()
{
    // When this check fails, Qt Test runs no test function, and so init() does not clear any
    // settings either.
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

// Qt Test calls this before each test function and, for the data-driven ones, before each row.
void TestEntryDialogs::init()
{
    // Without arguments QSettings opens the store that belongs to the application's current
    // organisation and application name, so clear() empties whichever store those names select.
    // sync() writes the empty state out at once instead of leaving it to the event loop.
    QSettings settings;
    settings.clear();
    settings.sync();
}

// The notation functions run here, while the table is built, and notation() just compares two
// strings. Rows with empty arguments show that brackets, commas and arrows are written regardless
// of whether there is anything to put between them.
void TestEntryDialogs::notation_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("root 3 of x") << rootNotation("3", "x") << "(3)root(x)";
    QTest::newRow("root, empty index") << rootNotation("", "2x") << "()root(2x)";
    QTest::newRow("root, all empty") << rootNotation("", "") << "()root()";
    QTest::newRow("limit") << limitNotation("x", "0") << "lim(x->0)";
    QTest::newRow("integral") << integralNotation("0", "1") << "int(0,1)";
    // Arguments are neither trimmed nor escaped. The lower bound keeps its outer blanks and inner
    // comma, and an upper bound of "," directly follows the separating comma, which gives the two
    // commas before the closing bracket.
    QTest::newRow("integral, blanks brackets commas verbatim")
        << integralNotation(" (a, b) ", ",") << "int( (a, b) ,,)";
    QTest::newRow("bounds") << boundsNotation("F", "0", "1") << "[F]0,1";
    QTest::newRow("bounds, both empty") << boundsNotation("g", "", "") << "[g],";
    QTest::newRow("bounds, all empty") << boundsNotation("", "", "") << "[],";
    QTest::newRow("d/dx at x=2") << derivativeAtPointNotation("g", "x=2") << "d/dx g @(x=2)";
    // The empty function leaves both of its surrounding blanks, hence the double space. The "d/dx"
    // is fixed text and does not follow the variable named in the point, here t.
    QTest::newRow("d/dx, empty function") << derivativeAtPointNotation("", "t=0") << "d/dx  @(t=0)";
    QTest::newRow("sum") << sumNotation("k=0", "n") << "sigma(k=0,n)";
    QTest::newRow("sum, lower emptied") << sumNotation("", "5") << "sigma(,5)";
    QTest::newRow("sum, both emptied") << sumNotation("", "") << "sigma(,)";
    QTest::newRow("product") << productNotation("j=2", "10") << "product(j=2,10)";
    // clang-format on
}

void TestEntryDialogs::notation()
{
    QFETCH(QString, built);
    QFETCH(QString, expected);
    QCOMPARE(built, expected);
}

// The rows fix an order of precedence. Mantissa or exponent, if either is filled, are joined
// around an "E" as typed; otherwise the decimal is evaluated and normalised; with nothing entered,
// the sample 1.2E5 is appended to the selection. A decimal that gives no usable number returns the
// selection unchanged.
void TestEntryDialogs::scientificNotation_data()
{
    QTest::addColumn<QString>("mantissa");
    QTest::addColumn<QString>("exponent");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("selection");
    // A number the program writes: its "." is the running locale's sign.
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("1234.5") << "" << "" << "1234.5" << "" << true << "1.2345E3";
    // Under a locale with a decimal comma this is the number 1234.5 and is normalised. Under a
    // decimal point the comma does not make a number, so the selection "xy" comes back. The row
    // therefore computes its expectation from the running locale.
    QTest::newRow("1234,5 reads as the entry") << "" << "" << "1234,5" << "xy" << ryDecimalComma()
                                               << (ryDecimalComma() ? "1.2345E3" : "xy");
    QTest::newRow("0.125") << "" << "" << "0.125" << "" << true << "1.25E-1";
    QTest::newRow("1/8") << "" << "" << "1/8" << "" << true << "1.25E-1";
    // Results without a decimal sign, such as 5E-1, read the same in each locale, so their rows
    // can leave `written` false.
    QTest::newRow("0.5") << "" << "" << "0.5" << "" << false << "5E-1";
    QTest::newRow("1000") << "" << "" << "1000" << "" << false << "1E3";
    QTest::newRow("5") << "" << "" << "5" << "" << false << "5E0";
    QTest::newRow("0.00012") << "" << "" << "0.00012" << "" << true << "1.2E-4";
    QTest::newRow("2pi") << "" << "" << "2pi" << "" << true << "6.283185E0";
    QTest::newRow("1.2E5 again") << "" << "" << "1.2E5" << "" << true << "1.2E5";
    // A capital E marks a power of ten, whereas a small e is Euler's number, here with 5 as its
    // exponent: 1.2 times e to the 5th is 1.2 * 148.41316 = 178.0958, written 1.780958E2. The row
    // above, with the capital letter, stays 1.2E5.
    QTest::newRow("1.2e5 is 1.2 e to the 5th") << "" << "" << "1.2e5" << "" << true << "1.780958E2";
    QTest::newRow("1/3") << "" << "" << "1/3" << "" << true << "3.333333E-1";
    QTest::newRow("pi") << "" << "" << "pi" << "" << true << "3.141593E0";
    // The mantissa is rounded to seven significant digits: 1.2345678 becomes 1.234568. Trailing
    // zeros are dropped, as 1000 giving 1E3 shows.
    QTest::newRow("12345678") << "" << "" << "12345678" << "" << true << "1.234568E7";
    // The exponent is settled before the mantissa is rounded. 0.0999999999 is 9.99999999 times 10
    // to the -2, the mantissa rounds to 10, and the exponent is not raised afterwards. The next
    // row does the same from below 100000 and gives 10E4 rather than 1E5.
    QTest::newRow("mantissa rounds up to 10") << "" << "" << "0.0999999999" << "" << false << "10E-2";
    QTest::newRow("99999.99999") << "" << "" << "99999.99999" << "" << false << "10E4";
    QTest::newRow("small e is Euler's number") << "" << "" << "2e1" << "" << true << "5.436564E0";
    QTest::newRow("a constant expression") << "" << "" << "sqrt(2)" << "" << true << "1.414214E0";
    QTest::newRow("negative") << "" << "" << "-1234.5" << "" << true << "-1.2345E3";
    // The power 1E-308 is itself below the smallest normal double, about 2.2E-308, and so is held
    // with reduced precision. The row requires that the mantissa still comes out as 2.5.
    QTest::newRow("near the smallest normal double") << "" << "" << "2.5E-308" << "" << true << "2.5E-308";
    QTest::newRow("not a number keeps the selection") << "" << "" << "abc" << "xy" << false << "xy";
    QTest::newRow("zero keeps the selection") << "" << "" << "0" << "xy" << false << "xy";
    QTest::newRow("nan keeps the selection") << "" << "" << "nan" << "xy" << false << "xy";
    QTest::newRow("inf keeps the selection") << "" << "" << "inf" << "xy" << false << "xy";
    QTest::newRow("-inf keeps the selection") << "" << "" << "-inf" << "xy" << false << "xy";
    QTest::newRow("division by zero keeps the selection") << "" << "" << "1/0" << "xy" << false << "xy";
    QTest::newRow("two numbers keep the selection") << "" << "" << "2 3" << "xy" << false << "xy";
    QTest::newRow("mantissa and exponent") << "6.02" << "23" << "" << "" << false << "6.02E23";
    // A single filled field is enough to take the mantissa and exponent path; the empty one simply
    // contributes nothing on its side of the "E".
    QTest::newRow("exponent empty") << "6.02" << "" << "" << "" << false << "6.02E";
    QTest::newRow("mantissa empty") << "" << "3" << "" << "" << false << "E3";
    QTest::newRow("fields win over decimal") << "2.3" << "3" << "99" << "99" << false << "2.3E3";
    // The sample is fixed text and keeps its "." under each locale, so `written` is false although
    // the result has a decimal sign.
    QTest::newRow("all empty") << "" << "" << "" << "" << false << "1.2E5";
    QTest::newRow("all empty after a selection") << "" << "" << "" << "xy" << false << "xy1.2E5";
    // clang-format on
}

void TestEntryDialogs::scientificNotation()
{
    QFETCH(QString, mantissa);
    QFETCH(QString, exponent);
    QFETCH(QString, decimal);
    QFETCH(QString, selection);
    QFETCH(bool, written);
    QFETCH(QString, expected);
    // The leading :: is needed because this member function has the same name as the free function
    // and would hide it. Typed fields are passed through verbatim, so the expectation is localised
    // just for the rows that mark the number as written by the program.
    QCOMPARE(::scientificNotation(mantissa, exponent, decimal, selection),
        written ? ryLocalised(expected) : expected);
}

void TestEntryDialogs::dialogForms_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("initialSize");
    QTest::addColumn<QString>("focus"); // the field that has the focus when shown
    // A flat list read in pairs. The order of the pairs means nothing to the test, since each
    // field is looked up by name; the integral row lists "upper" first although "lower" has the
    // focus.
    QTest::addColumn<QStringList>("texts"); // field, initial text, ...

    const QStringList none;
    // clang-format off
    QTest::newRow("root") << int(Root) << "nth Root" << QSize(206, 225) << "root"
                          << QStringList { "root", "", "subject", "" };
    QTest::newRow("limit") << int(Limit) << "Limit" << QSize(244, 144) << "variable"
                           << QStringList { "variable", "", "limit", "" };
    QTest::newRow("integral") << int(Integral) << "Integral" << QSize(155, 204) << "lower"
                              << QStringList { "upper", "", "lower", "" };
    QTest::newRow("bounds") << int(Bounds) << "RyEBoundsWizard" << QSize(257, 148) << "subject"
                            << QStringList { "subject", "", "upper", "", "lower", "" };
    QTest::newRow("d/dx") << int(DerivativeAtPoint) << "Derivative at a Point" << QSize(300, 162)
                          << "function" << QStringList { "function", "", "point", "x=" };
    QTest::newRow("sum") << int(Sum) << "Sum" << QSize(147, 202) << "lower"
                         << QStringList { "upper", "10", "lower", "i=1" };
    QTest::newRow("product") << int(Product) << "Product" << QSize(147, 202) << "lower"
                             << QStringList { "upper", "10", "lower", "i=1" };
    QTest::newRow("scientific") << int(Scientific) << "Scientific Notation" << QSize(204, 134)
                                << "mantissa"
                                << QStringList { "mantissa", "", "exponent", "", "decimal", "" };
    // clang-format on
}

// Title, size and buttons are read before the dialog is shown, so the size is the one its
// construction leaves and not one a window manager has adjusted.
void TestEntryDialogs::dialogForms()
{
    QFETCH(int, entry);
    QFETCH(QString, title);
    QFETCH(QSize, initialSize);
    QFETCH(QString, focus);
    QFETCH(QStringList, texts);

    std::unique_ptr<QDialog> dialog = makeDialog(entry);
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(dialog->size(), initialSize);
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    // There is no Cancel button to press, so rejecting goes through Escape, which
    // escapeInsertsNothing() covers.
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok);
    QCOMPARE(buttons->buttons().size(), 1);
    for (int i = 0; i + 1 < texts.size(); i += 2) {
        QLineEdit* edit = field(dialog.get(), texts[i]);
        QVERIFY2(edit, qPrintable(texts[i]));
        QCOMPARE(edit->text(), texts[i + 1]);
        // Neither a validator nor an input mask may restrict the fields: bounds, functions and
        // points are free text, and entries such as "i=1" or an empty one have to be accepted.
        QVERIFY(!edit->validator());
        QCOMPARE(edit->inputMask(), QString());
    }
    QVERIFY(showActive(*dialog));
    // Checked separately because the next line dereferences the pointer.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

void TestEntryDialogs::tabOrder_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("order"); // from the first field to OK

    QTest::newRow("limit") << int(Limit) << QStringList { "variable", "limit" };
    QTest::newRow("integral") << int(Integral) << QStringList { "lower", "upper" };
    QTest::newRow("bounds") << int(Bounds) << QStringList { "subject", "lower", "upper" };
    QTest::newRow("sum") << int(Sum) << QStringList { "lower", "upper" };
}

// For the sum row the focus is put on "lower", one Tab has to reach "upper", and a second one has
// to reach OK.
void TestEntryDialogs::tabOrder()
{
    QFETCH(int, entry);
    QFETCH(QStringList, order);

    std::unique_ptr<QDialog> dialog = makeDialog(entry);
    QVERIFY(showActive(*dialog));
    // Setting the focus explicitly keeps this test independent of the initial focus, which
    // dialogForms() checks. takeFirst() also removes the name, so the loop below sees just the
    // fields still to be reached.
    field(dialog.get(), order.takeFirst())->setFocus(Qt::OtherFocusReason);
    for (const QString& name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field(dialog.get(), name));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), standardButton(dialog.get(), QDialogButtonBox::Ok));
}

void TestEntryDialogs::sumAndProductSigns()
{
    RyESummationWizard sum;
    RyESummationWizard product;
    product.setAsProduct();
    // An ordinary text font has to be told apart from a symbol font; otherwise the dialogs would
    // show a plain Latin S or P as their sign.
    QVERIFY(!RyESummationWizard::showsSymbolFont(QFont(QStringLiteral("DejaVu Sans"))));
    // Whether a real Symbol font exists depends on the machine, so the test asks the dialog's own
    // check and accepts the label that goes with the answer.
    const bool symbolFont = RyESummationWizard::showsSymbolFont(QFont(QStringLiteral("Symbol")));
    // With the symbol font the Latin letters are the Greek capitals there.
    QCOMPARE(sum.form().label->text(), symbolFont ? QStringLiteral("S") : QString(QChar(0x03A3)));
    QCOMPARE(product.form().label->text(), symbolFont ? QStringLiteral("P") : QString(QChar(0x03A0)));
    QCOMPARE(product.form().label->font().pointSize(), 60);
    // Switching to the product changes the sign and the title but leaves the prefilled lower bound
    // as the sum has it.
    QCOMPARE(product.form().lower->text(), QStringLiteral("i=1"));
}

void TestEntryDialogs::paintedSign_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("widthFactor");

    // The height stays the same for both factors, so the wider placeholder has different
    // proportions and the sign has to be fitted and centred again.
    for (int factor : { 1, 2 }) {
        const QByteArray size = factor == 1 ? " at the initial size" : " twice as wide";
        QTest::newRow("root" + size) << int(Root) << "groupBox"
                                     << "sr( )" << factor;
        QTest::newRow("limit" + size) << int(Limit) << "groupBox"
                                      << "lim(->)" << factor;
        QTest::newRow("integral" + size) << int(Integral) << "frame"
                                         << "int" << factor;
    }
}

// The sign fills 90 % of the placeholder's limiting side and is centred on
// it; the box it answers holds what it painted.
void TestEntryDialogs::paintedSign()
{
    QFETCH(int, entry);
    QFETCH(QString, placeholder);
    QFETCH(QString, sign);
    QFETCH(int, widthFactor);

    std::unique_ptr<QDialog> dialog = makeDialog(entry);
    dialog->resize(dialog->width() * widthFactor, dialog->height());
    dialog->show();
    // Child geometry is reliable only after the layouts have run, so the placeholder is measured
    // once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto* holder = dialog->findChild<QWidget*>(placeholder);
    QVERIFY(holder);
    // geometry() is relative to the holder's parent. It is used here directly as a position in the
    // dialog's image, which fits a holder placed directly on the dialog.
    const QRect place = holder->geometry();

    QImage image(dialog->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRect box = paintEntrySign(&painter, place, sign);
    // Painting has to be finished before the image is read pixel by pixel or saved.
    painter.end();
    QVERIFY(!box.isEmpty());

    const QPointF boxCentre = QRectF(box).center();
    const QPointF placeCentre = QRectF(place).center();
    // Both centres are compared as floating-point values, because sides of odd and even length put
    // them half a pixel apart. One pixel of difference is allowed for rounding.
    QVERIFY2(qAbs(boxCentre.x() - placeCentre.x()) <= 1 && qAbs(boxCentre.y() - placeCentre.y()) <= 1,
        qPrintable(QStringLiteral("box %1,%2 %3x%4 on %5,%6 %7x%8")
                       .arg(box.x())
                       .arg(box.y())
                       .arg(box.width())
                       .arg(box.height())
                       .arg(place.x())
                       .arg(place.y())
                       .arg(place.width())
                       .arg(place.height())));
    // The larger ratio belongs to the limiting side. In a place of 100 x 50, a box of 60 x 45
    // gives 0.6 and 0.9, so the height limits and the result is 0.9. The tolerance of 0.05 leaves
    // room for whole pixels and font sizes.
    const double filled = qMax(double(box.width()) / place.width(), double(box.height()) / place.height());
    QVERIFY2(qAbs(filled - 0.9) <= 0.05, qPrintable(QString::number(filled)));

    // Saved before the ink is checked, so a row that fails there still leaves its picture behind.
    // The data tag keeps the rows from overwriting each other.
    image.save(ryTestOutputPath(QStringLiteral("entry-sign %1.png").arg(QTest::currentDataTag())));
    const InkCount ink = countInk(image, box, 4);
    QVERIFY(ink.inside > 50);
    QCOMPARE(ink.outside, 0);

    // The dialog paints the same sign itself, under its child widgets.
    const QImage grabbed = dialog->grab().toImage();
    // The copy starts at the box's corner, so the box moves to the origin. Ink outside is not
    // examined here, since the rest of the dialog holds labels and fields of its own.
    QVERIFY(countInk(grabbed.copy(box), QRect(0, 0, box.width(), box.height()), 0).inside > 50);
}

// A placeholder with no room, a painter that is not painting and a notation
// that typesets to nothing paint nothing and answer an empty box.
void TestEntryDialogs::signOnNothing()
{
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    // Constructed without a device, so it is not active; the null pointer two lines below is the
    // other way of having nothing to paint with.
    QPainter idle;
    QVERIFY(paintEntrySign(&idle, QRect(0, 0, 40, 40), QStringLiteral("int")).isEmpty());
    QVERIFY(paintEntrySign(nullptr, QRect(0, 0, 40, 40), QStringLiteral("int")).isEmpty());
    QPainter painter(&image);
    QVERIFY(paintEntrySign(&painter, QRect(), QStringLiteral("int")).isEmpty());
    // One side without extent is enough for an empty answer, even though the other has 30 pixels.
    QVERIFY(paintEntrySign(&painter, QRect(5, 5, 0, 30), QStringLiteral("int")).isEmpty());
    QVERIFY(paintEntrySign(&painter, QRect(0, 0, 40, 40), QString()).isEmpty());
    // A placeholder of one pixel shrinks the sign to the smallest the font
    // system draws, without a failure.
    const QRect tiny = paintEntrySign(&painter, QRect(20, 20, 1, 1), QStringLiteral("int"));
    QVERIFY(tiny.width() <= 5 && tiny.height() <= 5);
    painter.end();
    // The earlier calls with the active painter drew on this same image, so this also shows that
    // they left no ink away from the tiny sign.
    QCOMPARE(countInk(image, tiny, 4).outside, 0);
}

// Every dialog as shown, in two rows, for a person to look at: the painted
// signs behind their fields and the sum and product signs among them.
void TestEntryDialogs::pictures()
{
    QImage sheet(1000, 480, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QPoint at(0, 0);
    // The order matters for the layout: Bounds has to be the first dialog of the second row. At
    // their initial sizes the first row ends at x = 915 including gaps and the second at 769, both
    // within the sheet's 1000, and the tallest dialog of the first row, 225, stays above the
    // second row at 240.
    for (int entry : { Root, Limit, Integral, Sum, Product, Bounds, DerivativeAtPoint, Scientific }) {
        std::unique_ptr<QDialog> dialog = makeDialog(entry);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        if (entry == Bounds)
            at = QPoint(0, 240);
        painter.drawPixmap(at, dialog->grab());
        at.rx() += dialog->width() + 4;
    }
    painter.end();
    QVERIFY(sheet.save(ryTestOutputPath(QStringLiteral("entry-dialogs.png"))));
}

void TestEntryDialogs::slotInserts_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QStringList>("fields"); // field, text to type, ...
    QTest::addColumn<QString>("text"); // the annotation text before
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectTo");
    QTest::addColumn<QString>("expected");

    // An empty list means that the callback types nothing and accepts the dialog with the values
    // it opened with.
    const QStringList asOpened;
    // clang-format off
    QTest::newRow("nRoot") << QByteArray("nRoot") << QStringList { "root", "3", "subject", "x" }
                           << "a " << 2 << 2 << "a (3)root(x)";
    QTest::newRow("limit") << QByteArray("limit") << QStringList { "variable", "x", "limit", "0" }
                           << "y = " << 4 << 4 << "y = lim(x->0)";
    // Positions 4 to 5 cover the "f", which the notation replaces; the blank after it stays.
    QTest::newRow("integral replaces the selection") << QByteArray("integral")
        << QStringList { "lower", "0", "upper", "1" } << "A = f dx" << 4 << 5 << "A = int(0,1) dx";
    QTest::newRow("bounds") << QByteArray("bounds") << QStringList { "subject", "g" }
                            << "y = " << 4 << 4 << "y = [g],";
    QTest::newRow("ddx") << QByteArray("ddx") << QStringList { "function", "g", "point", "x=2" }
                         << "y = " << 4 << 4 << "y = d/dx g @(x=2)";
    QTest::newRow("sum as opened") << QByteArray("sum") << asOpened << "y = " << 4 << 4 << "y = sigma(i=1,10)";
    QTest::newRow("product") << QByteArray("product") << QStringList { "lower", "j=2" }
                             << "y = " << 4 << 4 << "y = product(j=2,10)";
    // The selected "250" becomes the dialog's decimal on opening and comes back normalised as
    // 2.5E2, in place of the selection.
    QTest::newRow("scientific from the selection") << QByteArray("scientific") << asOpened
                                                   << "N = 250 m" << 4 << 7 << "N = 2.5E2 m";
    QTest::newRow("scientific, decimal cleared for a mantissa") << QByteArray("scientific")
        << QStringList { "decimal", "", "mantissa", "1.2", "exponent", "5" } << "xy" << 0 << 2 << "1.2E5";
    QTest::newRow("scientific, fields") << QByteArray("scientific")
        << QStringList { "mantissa", "6.02", "exponent", "23" } << "y = " << 4 << 4 << "y = 6.02E23";
    // clang-format on
}

// Each slot runs its dialog through exec(); OK inserts the notation in
// place of the selection and gives the text the focus.
void TestEntryDialogs::slotInserts()
{
    QFETCH(QByteArray, slot);
    QFETCH(QStringList, fields);
    QFETCH(QString, text);
    QFETCH(int, selectFrom);
    QFETCH(int, selectTo);
    QFETCH(QString, expected);

    RyAnnotation annotation;
    RyAnnotation3Properties editor(&annotation);
    QTextEdit* textEdit = editor.form().textEdit;
    QVERIFY(showActive(editor));
    textEdit->setPlainText(text);
    select(textEdit, selectFrom, selectTo);
    // The focus is moved off the text first; otherwise the later check that the slot returns it
    // there would hold without the slot doing anything.
    editor.form().moveWithPoint->setFocus(Qt::OtherFocusReason);
    QVERIFY(editor.focusWidget() != textEdit);

    QString openedDecimal;
    // The answer has to be set up before the slot is invoked, because exec() does not return until
    // the dialog is closed. The lambda captures by reference, so what it refers to must outlive
    // the call.
    ModalAnswer answer([&](QDialog* shown) {
        if (QLineEdit* decimal = field(shown, QStringLiteral("decimal")))
            openedDecimal = decimal->text();
        for (int i = 0; i + 1 < fields.size(); i += 2)
            if (QLineEdit* edit = field(shown, fields[i]))
                edit->setText(fields[i + 1]);
        standardButton(shown, QDialogButtonBox::Ok)->click();
    });
    // Editor and caller live in the same thread, so the slot runs directly and has finished,
    // dialog included, when this returns. A name that matches no invokable method makes it answer
    // false.
    QVERIFY(QMetaObject::invokeMethod(&editor, slot.constData()));
    QVERIFY(answer.answered && !answer.stuck);
    // Only a number the program writes takes the locale's decimal sign.
    if (slot == "scientific" && fields.isEmpty())
        expected = ryLocalised(expected);
    QCOMPARE(textEdit->toPlainText(), expected);
    QVERIFY(!textEdit->textCursor().hasSelection());
    // The caret has to stand right behind the inserted notation. The length inserted is the growth
    // of the text plus the length replaced: in the integral row 15 - 8 + 1 = 8, the length of
    // "int(0,1)", so the caret is at 4 + 8 = 12.
    QCOMPARE(textEdit->textCursor().position(),
        selectFrom + expected.size() - text.size() + (selectTo - selectFrom));
    // The editor's window is not active again yet: its focus child tells.
    QCOMPARE(editor.focusWidget(), textEdit);
    // The scientific dialog opens with the selected text as its decimal.
    if (slot == "scientific")
        QCOMPARE(openedDecimal, text.mid(selectFrom, selectTo - selectFrom));
}

void TestEntryDialogs::escapeInsertsNothing_data()
{
    QTest::addColumn<QByteArray>("slot");
    // Each string serves both as the row's name and as the method name for invokeMethod(), so it
    // has to match the slot's spelling exactly.
    for (const char* slot : { "nRoot", "limit", "integral", "bounds", "ddx", "sum", "product", "scientific" })
        QTest::newRow(slot) << QByteArray(slot);
}

// Escape rejects: the text, the selection and the focus stay as they were.
void TestEntryDialogs::escapeInsertsNothing()
{
    QFETCH(QByteArray, slot);

    RyAnnotation annotation;
    RyAnnotation3Properties editor(&annotation);
    QTextEdit* textEdit = editor.form().textEdit;
    QVERIFY(showActive(editor));
    textEdit->setPlainText(QStringLiteral("keep 250 here"));
    // Selects "250", a number the scientific dialog would turn into 2.5E2 if it were accepted, so
    // an insertion by mistake would show in the text.
    select(textEdit, 5, 8);
    editor.form().moveWithPoint->setFocus(Qt::OtherFocusReason);
    QWidget* focused = editor.focusWidget();
    QVERIFY(focused && focused != textEdit);

    // The key goes to the dialog itself, where QDialog answers Escape with reject().
    ModalAnswer answer([](QDialog* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
    QVERIFY(QMetaObject::invokeMethod(&editor, slot.constData()));
    QVERIFY(answer.answered && !answer.stuck);
    QCOMPARE(textEdit->toPlainText(), QStringLiteral("keep 250 here"));
    QCOMPARE(textEdit->textCursor().selectionStart(), 5);
    QCOMPARE(textEdit->textCursor().selectionEnd(), 8);
    QCOMPARE(editor.focusWidget(), focused);
}

// The class is declared in a source file and uses Q_OBJECT, so the moc output has to be included
// below it for its slots and meta-object to be defined.
QTEST_MAIN(TestEntryDialogs)
#include "tst_entrydialogs.moc"
