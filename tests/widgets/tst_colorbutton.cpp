/*
 * Tests a colour button through its public calls, the pixels it paints, the dialog it opens and
 * the settings it leaves behind. Tests that need the dialog hand a callback to runDialog(), which
 * queues it on a timer and clicks the button; the callback then runs inside the dialog's own event
 * loop and must close the dialog so that click() can return. Two things outlive a button, the
 * QSettings store and the toolkit's process-wide custom colour table, so init() resets both before
 * each test.
 */
#include "widgets/RyColorButton.h"

#include "RyTestSupport.h"

#include <QApplication>
#include <QColorDialog>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace
{

// Answers the next modal dialog from the event loop of its exec(): a zero-time
// timer takes the active modal widget (trying again for a while until the
// dialog is up), lets `answer` act on it and close it. Whether a colour dialog
// was found is written to `found`.
void answerColorDialog(std::function<void(QColorDialog*)> answer, bool* found, int triesLeft = 200)
{
    // The first look happens as soon as an event loop runs. Later looks are 10 ms apart, so 200
    // retries give the dialog about two seconds to appear.
    QTimer::singleShot(triesLeft == 200 ? 0 : 10, [answer, found, triesLeft] {
        // The cast gives null both when nothing is modal and when the modal widget is of another
        // type; either case leads to a retry.
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (triesLeft > 0)
                answerColorDialog(answer, found, triesLeft - 1);
            return;
        }
        *found = true;
        // The flag is set before the callback runs, so it records that the dialog was found,
        // whatever the callback does next.
        answer(dialog);
    });
}

// Opens the button's colour dialog and answers it; false when no dialog
// showed.
bool runDialog(RyColorButton& button, std::function<void(QColorDialog*)> answer)
{
    bool found = false;
    // The timer has to be queued before the click: click() blocks in the dialog's exec(), and
    // nothing after it would run until the dialog was closed.
    answerColorDialog(answer, &found);
    button.click();
    return found;
}

// The rectangle of the swatch colour on a grab of the button: the pixels of
// exactly that colour, scanned along the middle row and column.
QRect swatchRect(RyColorButton& button, QColor colour)
{
    // The grab is in device pixels, so the result equals widget coordinates only at a device pixel
    // ratio of 1.
    const QImage image = button.grab().toImage();
    // rgb() drops the colour's alpha and reports it as opaque, so the match is against fully
    // opaque pixels.
    const QRgb rgb = colour.rgb();
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(image.width() / 2, y) == rgb) {
            // The first match fixes the near edge and the last one the far edge; a gap between
            // them would go unnoticed.
            top = top < 0 ? y : top;
            bottom = y;
        }
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, image.height() / 2) == rgb) {
            left = left < 0 ? x : left;
            right = x;
        }
    if (top < 0 || left < 0)
        return QRect();
    // This constructor counts both corners as inside: matches in rows 6 to 17 give a height of 12.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot with a matching _data function
// runs once per row, with init() called before each row.
class TestColorButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void newButtonIsOpaqueBlue();
    void swatchMarginFollowsTheHeight_data();
    void swatchMarginFollowsTheHeight();
    void setColorKeepsAlphaPaintsOpaqueAndEmitsNothing();
    void okEmitsOnceAndStoresSixteenCustomColours();
    void okTakesTheDialogsColour();
    void cancelChangesNothing();
    void customColoursCarryOverFromAcceptedDialogsOnly();
    void storedCustomColoursAreReadWhateverTheStoreHolds_data();
    void storedCustomColoursAreReadWhateverTheStoreHolds();
    void standardColoursAreInstalled();
};

void TestColorButton::initTestCase()
{
    // When this check fails, Qt Test runs no test function, so init() never gets to clear a
    // settings store.
    QVERIFY(ryUseProgramSettings());
}

void TestColorButton::init()
{
    QSettings settings;
    settings.clear();
    settings.sync();
    // The toolkit's custom colours are shared by the whole process; start
    // every test from a table that no stored colour matches.
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, QColor(1, 2, 3));
}

void TestColorButton::newButtonIsOpaqueBlue()
{
    RyColorButton button;
    QCOMPARE(button.color(), QColor(0, 0, 255));
    QCOMPARE(button.color().alpha(), 255);
    QVERIFY(button.text().isEmpty());
    button.resize(80, 30);
    QVERIFY(!swatchRect(button, QColor(0, 0, 255)).isEmpty());
}

void TestColorButton::swatchMarginFollowsTheHeight_data()
{
    // The rows pin the margin as a quarter of the height in whole pixels, but at least 5. Height
    // 23 gives 23 / 4 = 5, 27 gives 6, and 12 would give 3 and is raised to 5.
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("margin");
    QTest::newRow("23 pixels: 5") << 23 << 5;
    QTest::newRow("24 pixels: a quarter") << 24 << 6;
    QTest::newRow("27 pixels: a quarter, truncated") << 27 << 6;
    QTest::newRow("40 pixels: a quarter") << 40 << 10;
    QTest::newRow("12 pixels: 5") << 12 << 5;
}

void TestColorButton::swatchMarginFollowsTheHeight()
{
    QFETCH(int, height);
    QFETCH(int, margin);
    RyColorButton button;
    const QColor colour(200, 30, 90);
    button.setColor(colour);
    button.resize(100, height);
    // The margin applies to all four sides. For height 27 and margin 6 the swatch is 88 by 15
    // pixels at (6, 6).
    QCOMPARE(swatchRect(button, colour), QRect(margin, margin, 100 - 2 * margin, height - 2 * margin));
}

void TestColorButton::setColorKeepsAlphaPaintsOpaqueAndEmitsNothing()
{
    RyColorButton button;
    QSignalSpy changes(&button, &RyColorButton::colorChange);
    const QColor translucent(10, 200, 30, 100);
    button.setColor(translucent);
    QCOMPARE(button.color(), translucent);
    QCOMPARE(button.color().alpha(), 100);
    button.resize(80, 23);
    // The search colour has no alpha: a swatch blended with the background at alpha 100 would not
    // match. Height 23 gives margin 5, hence 70 by 13.
    QCOMPARE(swatchRect(button, QColor(10, 200, 30)), QRect(5, 5, 70, 13));
    QCOMPARE(changes.count(), 0);
}

void TestColorButton::okEmitsOnceAndStoresSixteenCustomColours()
{
    RyColorButton button;
    button.setColor(QColor(10, 20, 30));
    QSignalSpy changes(&button, &RyColorButton::colorChange);
    QVERIFY(runDialog(button, [](QColorDialog* dialog) {
        // The table is changed while the dialog is open, because opening it reloads the table from
        // the store and would overwrite an earlier change.
        QColorDialog::setCustomColor(3, QColor(250, 128, 0));
        dialog->accept();
    }));
    // The colour was not changed in the dialog, yet accepting it must still emit the signal once.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(button.color(), QColor(10, 20, 30));

    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("CustomColors/size")).toInt(), 16);
    const int size = settings.beginReadArray(QStringLiteral("CustomColors"));
    QCOMPARE(size, 16);
    for (int i = 0; i < 16; ++i) {
        settings.setArrayIndex(i);
        // The store was empty, so the slots that were not touched are saved as white and not as
        // the (1, 2, 3) that init() put in the table.
        const QColor expected = i == 3 ? QColor(250, 128, 0) : QColor(Qt::white);
        QCOMPARE(settings.value(QStringLiteral("color")).value<QColor>(), expected);
    }
    settings.endArray();
}

void TestColorButton::okTakesTheDialogsColour()
{
    RyColorButton button;
    QSignalSpy changes(&button, &RyColorButton::colorChange);
    QColor colourWhenSignalled;
    // Reading the button inside the handler proves that the new colour is already in place when
    // the signal goes out.
    connect(&button, &RyColorButton::colorChange, [&] { colourWhenSignalled = button.color(); });
    QColor initial;
    QVERIFY(runDialog(button, [&initial](QColorDialog* dialog) {
        initial = dialog->currentColor();
        QVERIFY(dialog->testOption(QColorDialog::DontUseNativeDialog));
        QVERIFY(!dialog->testOption(QColorDialog::ShowAlphaChannel));
        dialog->setCurrentColor(QColor(0, 160, 80));
        dialog->accept();
    }));
    QCOMPARE(initial, QColor(0, 0, 255));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(button.color(), QColor(0, 160, 80));
    QCOMPARE(colourWhenSignalled, QColor(0, 160, 80));
}

void TestColorButton::cancelChangesNothing()
{
    RyColorButton button;
    button.setColor(QColor(10, 20, 30, 40));
    QSignalSpy changes(&button, &RyColorButton::colorChange);
    QVERIFY(runDialog(button, [](QColorDialog* dialog) {
        dialog->setCurrentColor(QColor(255, 0, 0));
        QColorDialog::setCustomColor(0, QColor(255, 0, 0));
        dialog->reject();
    }));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(button.color(), QColor(10, 20, 30, 40));
    // init() emptied the store, so a key found here would have been written by the cancelled
    // dialog.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void TestColorButton::customColoursCarryOverFromAcceptedDialogsOnly()
{
    RyColorButton first;
    RyColorButton second;
    QColor seen[16];
    // Rejecting keeps this helper a pure observer: it copies the sixteen colours without causing a
    // save.
    auto look = [&seen](QColorDialog* dialog) {
        for (int i = 0; i < 16; ++i)
            seen[i] = QColorDialog::customColor(i);
        dialog->reject();
    };

    // First use: sixteen white custom colours.
    QVERIFY(runDialog(first, look));
    for (const QColor& colour : seen)
        QCOMPARE(colour, QColor(Qt::white));

    QVERIFY(runDialog(first, [](QColorDialog* dialog) {
        QColorDialog::setCustomColor(5, QColor(12, 34, 56));
        dialog->accept();
    }));
    // A cancelled dialog's custom colours live only until the next opening.
    QVERIFY(runDialog(first, [](QColorDialog* dialog) {
        QColorDialog::setCustomColor(5, QColor(99, 99, 99));
        QColorDialog::setCustomColor(6, QColor(99, 99, 99));
        dialog->reject();
    }));
    // A different button is used to show that the colours come from the shared store. Slot 5
    // returns to the accepted (12, 34, 56) and slot 6 to the white saved with it, although the
    // cancelled dialog had set both to (99, 99, 99).
    QVERIFY(runDialog(second, look));
    QCOMPARE(seen[5], QColor(12, 34, 56));
    QCOMPARE(seen[6], QColor(Qt::white));
}

void TestColorButton::storedCustomColoursAreReadWhateverTheStoreHolds_data()
{
    QTest::addColumn<QString>("recordedSize");
    QTest::addColumn<QVariant>("entry7");
    QTest::addColumn<QColor>("expected7");
    QTest::addColumn<QColor>("expected15");
    // Entry 15 holds dark green in every row.
    QTest::newRow("size 16") << "16" << QVariant(QColor(1, 2, 3)) << QColor(1, 2, 3) << QColor(0, 90, 0);
    // Slots 7 and 15 lie beyond the recorded size of 3 and must be read all the same; the size is
    // not a limit.
    QTest::newRow("size smaller than the entries")
        << "3" << QVariant(QColor(1, 2, 3)) << QColor(1, 2, 3) << QColor(0, 90, 0);
    QTest::newRow("size unreadable") << "many" << QVariant(QColor(1, 2, 3)) << QColor(1, 2, 3)
                                     << QColor(0, 90, 0);
    QTest::newRow("entry a colour name")
        << "16" << QVariant(QStringLiteral("#ff8000")) << QColor(255, 128, 0) << QColor(0, 90, 0);
    // An entry that gives no colour falls back to white, and the expected green in slot 15 shows
    // that reading goes on past it.
    QTest::newRow("entry not a colour")
        << "16" << QVariant(QStringLiteral("garbage")) << QColor(Qt::white) << QColor(0, 90, 0);
    QTest::newRow("entry a number") << "16" << QVariant(12) << QColor(Qt::white) << QColor(0, 90, 0);
}

void TestColorButton::storedCustomColoursAreReadWhateverTheStoreHolds()
{
    QFETCH(QString, recordedSize);
    QFETCH(QVariant, entry7);
    QFETCH(QColor, expected7);
    QFETCH(QColor, expected15);
    {
        // The inner scope destroys this object, which writes out its pending changes, before the
        // button opens its dialog.
        QSettings settings;
        settings.setValue(QStringLiteral("CustomColors/size"), recordedSize);
        // QSettings numbers array entries from 1 in its keys, so key 8 is slot 7 and key 16 is
        // slot 15.
        settings.setValue(QStringLiteral("CustomColors/8/color"), entry7);
        settings.setValue(QStringLiteral("CustomColors/16/color"), QColor(0, 90, 0));
    }
    RyColorButton button;
    QColor seen7, seen15, seen0;
    QVERIFY(runDialog(button, [&](QColorDialog* dialog) {
        seen0 = QColorDialog::customColor(0);
        seen7 = QColorDialog::customColor(7);
        seen15 = QColorDialog::customColor(15);
        dialog->reject();
    }));
    // Slot 0 has no entry in the store, so white here also shows that the table left by init() was
    // replaced.
    QCOMPARE(seen0, QColor(Qt::white));
    QCOMPARE(seen7, expected7);
    QCOMPARE(seen15, expected15);
}

void TestColorButton::standardColoursAreInstalled()
{
    RyColorButton button;
    // Opening the dialog once is enough, even when it is cancelled; the standard colours are
    // static in QColorDialog and can be read after it closes.
    QVERIFY(runDialog(button, [](QColorDialog* dialog) { dialog->reject(); }));
    const QPair<int, QRgb> expected[] = { { 0, 0x000000 }, { 1, 0x808080 }, { 2, 0xa0a0a0 }, { 3, 0xc8c8c8 },
        { 4, 0xe6e6e6 }, { 5, 0xffffff }, { 13, 0x0000ff }, { 47, 0xdcffe6 } };
    // Only these eight slots are checked. QColor ignores the top byte of a QRgb, so 0x0000ff
    // compares as opaque blue.
    for (const auto& slot : expected)
        QCOMPARE(QColorDialog::standardColor(slot.first), QColor(slot.second));
}

QTEST_MAIN(TestColorButton)
#include "tst_colorbutton.moc"
