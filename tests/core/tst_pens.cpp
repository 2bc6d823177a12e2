/*
 * Checks the pen type that keeps a width in three forms, as points, as the user's text and inside
 * a QPen, together with the pen's stream record and several colour, clamping and font helpers.
 * Much of the work is showing when the three widths agree and which one gives way when they do
 * not. Records are built by hand or written by the pen, read back through readPen and compared
 * both as objects and as bytes. Writer and reader must use the same stream version, as the layout
 * of a streamed QPen depends on it. The colour tests fix exact channel values, so they also pin
 * truncation.
 */
#include "core/Colors.h"
#include "core/Fonts.h"
#include "core/RyPen.h"
#include "core/RyPenBrush.h"
#include "core/SettingsClamp.h"

#include "RyTestSupport.h"

#include <QtTest>

#include <cmath>
#include <limits>

RY_ALSO_DECIMAL_COMMA

// Number texts as written in a decimal-point locale, in the running locale's form.
static QString localised(QString text)
{
    // Each point in the text is replaced, so this suits a single number with a unit, such as
    // 1.1pt, which becomes 1,1pt.
    if (ryDecimalComma())
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

// The bytes of a pen record: toolkit pen, points, width text.
static QByteArray penRecord(const QPen& pen, double points, const QString& text)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Must equal the version set in readPen, or the bytes would be read with another layout.
    out.setVersion(QDataStream::Qt_4_6);
    out << pen << points << text;
    return bytes;
}

static RyPen readPen(const QByteArray& bytes, QDataStream::Status* status = nullptr)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_6);
    // Starts from a dashed pen, which differs from the default one. A failed read that left the
    // pen untouched would therefore show up when compared with RyPen().
    RyPen pen(Qt::DashLine);
    in >> pen;
    if (status)
        *status = in.status();
    return pen;
}

class TestPens : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void assignment();
    void widthFromText_data();
    void widthFromText();
    void readPenRecord_data();
    void readPenRecord();
    void damagedPenRecordGivesTheDefaultPen();
    void penAndPenBrushRoundTrip();
    void reloadedPenEqualsItself_data();
    void reloadedPenEqualsItself();
    void equalityComparesWhatTheRecordHolds();
    void setters();
    void settingsClamp();
    void lightenColor_data();
    void lightenColor();
    void colorShade();
    void otherColours();
    void defaultFont();
};

void TestPens::construction()
{
    const RyPen pen;
    QCOMPARE(pen.widthF(), 1.0);
    QCOMPARE(pen.widthString(), QStringLiteral("1pt"));
    QCOMPARE(pen.qPen().widthF(), 1.0);
    QCOMPARE(pen.style(), Qt::SolidLine);
    QCOMPARE(pen.color(), QColor(Qt::black));
    QCOMPARE(pen.resolution(), 72.0);
    QVERIFY(pen.dataValid());

    const RyPen red(QColor(Qt::red));
    QCOMPARE(red.widthF(), 1.0);
    QCOMPARE(red.widthString(), QStringLiteral("1pt"));
    QCOMPARE(red.color(), QColor(Qt::red));

    const RyPen dashed(Qt::DashLine);
    QCOMPARE(dashed.style(), Qt::DashLine);
    QCOMPARE(dashed.widthF(), 1.0);

    // From a toolkit pen the points follow its width unrounded.
    QPen thin(Qt::blue);
    thin.setWidthF(1.1);
    const RyPen fromPen(thin);
    QCOMPARE(fromPen.widthF(), 1.1);
    QCOMPARE(fromPen.widthString(), localised("1.1pt"));
    QCOMPARE(fromPen.qPen(), thin);

    const RyPen copy(fromPen);
    QCOMPARE(copy, fromPen);
}

void TestPens::assignment()
{
    QPen source(Qt::green);
    source.setWidthF(1.1);
    RyPen pen;
    pen = source;
    QCOMPARE(pen.widthF(), 1.0);
    QCOMPARE(pen.widthString(), QStringLiteral("1pt"));
    QCOMPARE(pen.qPen().widthF(), 1.1); // the toolkit width stays as it came
    QCOMPARE(pen.color(), QColor(Qt::green));

    // 1.125 is 4.5 quarters, which rounds to 5 quarters, or 1.25 points.
    source.setWidthF(1.125); // half a quarter rounds away from zero
    pen = source;
    QCOMPARE(pen.widthF(), 1.25);

    // 0.1 is 0.4 quarters and rounds down to 0, so a thin pen can end up with a width of 0 points.
    source.setWidthF(0.1);
    pen = source;
    QCOMPARE(pen.widthF(), 0.0);
    QCOMPARE(pen.widthString(), QStringLiteral("0pt"));

    RyPen other(Qt::DotLine);
    // A text in millimetres must survive the copy and not be turned into points.
    other.setWidthF(QStringLiteral("2mm"));
    pen = other;
    QCOMPARE(pen, other);
    QCOMPARE(pen.widthString(), QStringLiteral("2mm"));

    pen.setWidthF(3.3);
    // Uses the same rounding as assignment: 3.3 is 13.2 quarters, giving 13 quarters, or 3.25
    // points, and the text follows.
    pen.setPointSizeFromQPenSize();
    QCOMPARE(pen.widthF(), 3.25);
    QCOMPARE(pen.widthString(), localised("3.25pt"));
}

void TestPens::widthFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    // A point is 1/72 inch, or 35.2777 hundredths of a millimetre, so 50 hundredths come to about
    // 1.417 points.
    QTest::newRow("millimetres") << "0.5mm" << 50 / 35.2777777777;
    QTest::newRow("bare number is points") << "2" << 2.0;
    QTest::newRow("points") << "1.5pt" << 1.5;
    QTest::newRow("points with a blank") << "3 pt" << 3.0;
    QTest::newRow("decimal comma") << "1,5pt" << 1.5;
    // An inch has 72 points: 0.01 times 72 is 0.72.
    QTest::newRow("inch") << "0.01in" << 0.72;
    // Texts that give no finite number fall back to 0.25 points. That covers words, an empty text,
    // a division by zero and nan.
    QTest::newRow("unreadable") << "thick" << 0.25;
    QTest::newRow("empty") << "" << 0.25;
    QTest::newRow("infinite") << "1/0" << 0.25;
    QTest::newRow("not a number") << "nan" << 0.25;
}

void TestPens::widthFromText()
{
    QFETCH(QString, text);
    QFETCH(double, points);
    RyPen pen;
    pen.setWidthF(text);
    // An absolute tolerance is used and 17 digits are printed on failure, enough to show a double
    // exactly as it is.
    QVERIFY2(std::fabs(pen.widthF() - points) < 1e-9, qPrintable(QString::number(pen.widthF(), 'g', 17)));
    // The text is kept just as typed, even when it could not be read as a width.
    QCOMPARE(pen.widthString(), text);
    QCOMPARE(pen.qPen().widthF(), pen.widthF());
    // An unreadable text stands for 0.25 points, so it still agrees.
    QVERIFY(pen.dataValid());

    RyPen whole;
    // For a text, setWidth and setWidthF must give equal pens.
    whole.setWidth(text);
    QCOMPARE(whole, pen);
}

void TestPens::readPenRecord_data()
{
    QTest::addColumn<double>("storedPoints");
    QTest::addColumn<QString>("storedText");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("text");
    // Points from a record are repaired when out of range: a negative width becomes 0, while 30
    // becomes 2. The text is rewritten to match, since it would otherwise still name the old
    // width.
    QTest::newRow("negative") << -3.0 << "-3pt" << 0.0 << "0pt";
    QTest::newRow("too wide") << 30.0 << "30pt" << 2.0 << "2pt";
    QTest::newRow("consistent") << 1.5 << "1.5pt" << 1.5 << "1.5pt";
    // When text and points disagree, the points are kept and the text is made anew, this time in
    // the locale's form. A text that agrees stays as stored, as the next row shows with its
    // millimetres.
    QTest::newRow("text disagrees") << 1.5 << "3pt" << 1.5 << localised("1.5pt");
    QTest::newRow("text in millimetres kept")
        << 50 / 35.2777777777 << "0.5mm" << 50 / 35.2777777777 << "0.5mm";
    // An unreadable text stands for 0.25 points, which disagrees with 4, so it is replaced.
    QTest::newRow("unreadable text") << 4.0 << "wide" << 4.0 << "4pt";
}

void TestPens::readPenRecord()
{
    QFETCH(double, storedPoints);
    QFETCH(QString, storedText);
    QFETCH(double, points);
    QFETCH(QString, text);
    QPen stored(Qt::DashDotLine);
    stored.setColor(Qt::magenta);
    stored.setWidthF(7); // disagrees with the points: the points win
    QDataStream::Status status;
    const RyPen pen = readPen(penRecord(stored, storedPoints, storedText), &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(pen.widthF(), points);
    QCOMPARE(pen.widthString(), text);
    QCOMPARE(pen.style(), Qt::DashDotLine);
    QCOMPARE(pen.color(), QColor(Qt::magenta));
    // A record whose text is kept also keeps its QPen width, here 7. Once the text has to be
    // rewritten, the QPen width is set to the points as well.
    if (text == storedText)
        QCOMPARE(pen.qPen().widthF(), 7.0);
    else
        QCOMPARE(pen.qPen().widthF(), points);
}

// Reading is all or nothing. Each cut from 0 bytes to one short of the full record must set an
// error status and yield the default pen, with no style or colour left over from the part that was
// read.
void TestPens::damagedPenRecordGivesTheDefaultPen()
{
    QPen stored(Qt::DotLine);
    stored.setColor(Qt::red);
    const QByteArray record = penRecord(stored, 2, QStringLiteral("2pt"));
    for (int length = 0; length < record.size(); ++length) {
        QDataStream::Status status;
        const RyPen pen = readPen(record.left(length), &status);
        QVERIFY(status != QDataStream::Ok);
        QCOMPARE(pen, RyPen());
    }
    // This record is complete, but its points are not a number, and the whole pen is dropped
    // rather than just the width.
    const RyPen notANumber = readPen(penRecord(stored, std::numeric_limits<double>::quiet_NaN(), "2pt"));
    QCOMPARE(notANumber, RyPen());
}

void TestPens::penAndPenBrushRoundTrip()
{
    RyPenBrush original;
    // The last argument replaces the alpha of the colour: 128 instead of the opaque 255.
    SetRyPen(original, Qt::DashLine, 2.5, QColor(10, 20, 30), 128);
    original.brush = QBrush(Qt::yellow, Qt::Dense4Pattern);
    original.highlight = true;

    RyPen plain(Qt::DotLine);
    plain.setWidthF(QStringLiteral("5mm"));

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << original << plain;
    }
    // The record is the pen, the points, the text and the brush, nothing else.
    {
        QByteArray expected;
        QDataStream out(&expected, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << original.qPen() << 2.5 << localised("2.5pt") << original.brush;
        out << plain.qPen() << plain.widthF() << QStringLiteral("5mm");
        QCOMPARE(bytes, expected);
    }

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_6);
    RyPenBrush back;
    RyPen plainBack;
    in >> back >> plainBack;
    QCOMPARE(in.status(), QDataStream::Ok);
    // The casts compare just the pen part; the brush has its own check below.
    QCOMPARE(static_cast<const RyPen&>(back), static_cast<const RyPen&>(original));
    QCOMPARE(back.brush, original.brush);
    QVERIFY(!back.highlight); // not streamed
    QCOMPARE(plainBack, plain);

    const RyPenBrush fresh;
    QCOMPARE(fresh.brush, QBrush(QColor("lightgray"), Qt::SolidPattern));
    QCOMPARE(static_cast<const RyPen&>(fresh), RyPen());
    QVERIFY(!fresh.highlight);
}

void TestPens::reloadedPenEqualsItself_data()
{
    QTest::addColumn<RyPen>("pen");
    QTest::newRow("default") << RyPen();
    // Each pen from here on has something a reload could easily lose or normalise, such as a width
    // of 0, or a width changed and then set back.
    RyPen hairline;
    hairline.setWidthF(0.0);
    QTest::newRow("width 0") << hairline;
    QTest::newRow("toolkit pen of width 1") << RyPen(QPen(Qt::red));
    RyPen backToOne(Qt::DashLine);
    backToOne.setWidthF(2.0);
    backToOne.setWidthF(1.0);
    QTest::newRow("width 1 after 2") << backToOne;
    QPen custom(Qt::blue);
    // Lengths alternate between dash and gap, in units of the pen width: 3 drawn, 2 empty, 1
    // drawn, 2 empty. Setting a pattern also turns the style into Qt::CustomDashLine.
    custom.setDashPattern({ 3, 2, 1, 2 });
    custom.setDashOffset(1.5);
    custom.setCapStyle(Qt::RoundCap);
    custom.setJoinStyle(Qt::MiterJoin);
    custom.setMiterLimit(4);
    custom.setCosmetic(true);
    QTest::newRow("custom dashes, caps, joins, cosmetic") << RyPen(custom);
    RyPen millimetres(Qt::DotLine);
    millimetres.setWidthF(QStringLiteral("0.5mm"));
    QTest::newRow("width in millimetres") << millimetres;
}

void TestPens::reloadedPenEqualsItself()
{
    QFETCH(RyPen, pen);
    QByteArray written;
    {
        QDataStream out(&written, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << pen;
    }
    const RyPen back = readPen(written);
    QCOMPARE(back, pen);
    QByteArray again;
    {
        QDataStream out(&again, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << back;
    }
    // Comparing bytes as well catches a property that the equality operator might overlook.
    QCOMPARE(again, written);
}

// Starts from equal copies of the default pen and changes each in its own way, so that a property
// left out of the comparison makes its index fail.
void TestPens::equalityComparesWhatTheRecordHolds()
{
    const RyPen base;
    QVector<RyPen> changed(11, base);
    changed[0].setColor(Qt::red);
    changed[1].setWidthF(2.0);
    changed[2].setStyle(Qt::DashLine);
    changed[3].setCapStyle(Qt::FlatCap);
    changed[4].setJoinStyle(Qt::RoundJoin);
    QPen pen = base.qPen();
    pen.setMiterLimit(7);
    changed[5] = RyPen(pen);
    pen = base.qPen();
    pen.setDashPattern({ 1, 1 });
    changed[6] = RyPen(pen);
    // The pen still has the dash pattern from above, so entries 6 and 7 differ in the offset
    // alone. The last check relies on this.
    pen.setDashOffset(2);
    changed[7] = RyPen(pen);
    pen = base.qPen();
    pen.setCosmetic(true);
    changed[8] = RyPen(pen);
    changed[9].setWidthF(QStringLiteral("1.0pt")); // the same points, another text
    pen = base.qPen();
    // The colour stays black and only the fill pattern differs, so comparing colours would not be
    // enough.
    pen.setBrush(QBrush(Qt::black, Qt::Dense3Pattern));
    changed[10] = RyPen(pen);
    // Guards against an operator that finds all pens different, with which the loop below would
    // pass too.
    QCOMPARE(RyPen(changed[7]), changed[7]);
    for (int i = 0; i < changed.size(); ++i)
        QVERIFY2(changed[i] != base, qPrintable(QString::number(i)));
    QVERIFY(changed[6] != changed[7]); // the dash offset alone
}

void TestPens::setters()
{
    RyPen pen;
    // An alpha of -1 leaves the colour's own alpha, here 40. The call with 200 below replaces it.
    SetRyPen(pen, Qt::DotLine, 0.75, QColor(1, 2, 3, 40), -1);
    QCOMPARE(pen.style(), Qt::DotLine);
    QCOMPARE(pen.widthF(), 0.75);
    QCOMPARE(pen.widthString(), localised("0.75pt"));
    QCOMPARE(pen.color(), QColor(1, 2, 3, 40));
    SetRyPen(pen, Qt::SolidLine, 1, QColor(1, 2, 3, 40), 200);
    QCOMPARE(pen.color().alpha(), 200);

    SetRyPenAlpha(pen, 7);
    QCOMPARE(pen.color(), QColor(1, 2, 3, 7));
    QCOMPARE(pen.widthF(), 1.0);

    QBrush brush(Qt::blue, Qt::CrossPattern);
    SetQBrushAlpha(brush, 9);
    QCOMPARE(brush.color(), QColor(0, 0, 255, 9));
    QCOMPARE(brush.style(), Qt::CrossPattern);

    pen.setWidth(3);
    QCOMPARE(pen.widthF(), 3.0);
    QCOMPARE(pen.widthString(), QStringLiteral("3pt"));
}

void TestPens::settingsClamp()
{
    QCOMPARE(checkSetting(5, 0, 3), 3);
    QCOMPARE(checkSetting(-1, 0, 3), 0);
    // With crossed limits the lower one wins: 2 between 5 and 3 gives 5.
    QCOMPARE(checkSetting(2, 5, 3), 5);
    QCOMPARE(checkSetting(2, 0, 3), 2);
    QCOMPARE(checkSetting(1.7, 1.0, 1.5), 1.5);
    QCOMPARE(checkSetting(0.2, 0.5, 1.5), 0.5);
    // Comparisons with NaN are false, so a plain clamp could let it through. Here it must become
    // the lower limit, while infinity becomes the upper one.
    QCOMPARE(checkSetting(std::numeric_limits<double>::quiet_NaN(), 0.5, 1.5), 0.5);
    QCOMPARE(checkSetting(std::numeric_limits<double>::infinity(), 0.5, 1.5), 1.5);
}

// The amount sets the lowest channel, and the highest goes to 255 for a pure hue. For red and 0.9,
// 255 times 0.9 is 229.5, truncated to 229. Grey has no hue, so all its channels become 229,
// whatever its own level was.
void TestPens::lightenColor_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("red") << QColor(255, 0, 0) << 0.9 << QColor(255, 229, 229);
    QTest::newRow("blue") << QColor(0, 0, 255) << 0.9 << QColor(229, 229, 255);
    QTest::newRow("grey") << QColor(100, 100, 100) << 0.9 << QColor(229, 229, 229);
    QTest::newRow("amount above 1 counts as 0.9") << QColor(255, 0, 0) << 2.0 << QColor(255, 229, 229);
    QTest::newRow("amount not a number counts as 0.9")
        << QColor(255, 0, 0) << std::numeric_limits<double>::quiet_NaN() << QColor(255, 229, 229);
    // Only the hue is taken over: the half-bright green comes back at full brightness even with
    // amount 0.
    QTest::newRow("amount 0 keeps a pure hue") << QColor(0, 128, 0) << 0.0 << QColor(0, 255, 0);
    // Orange keeps its hue: the middle channel lies halfway.
    QTest::newRow("orange") << QColor(255, 128, 0) << 0.5 << QColor(255, 191, 127);
    QTest::newRow("translucent becomes opaque") << QColor(0, 0, 255, 10) << 0.9 << QColor(229, 229, 255);
}

void TestPens::lightenColor()
{
    QFETCH(QColor, colour);
    QFETCH(double, amount);
    QFETCH(QColor, expected);
    QCOMPARE(LightenColor(colour, amount), expected);
}

void TestPens::colorShade()
{
    QCOMPARE(ColorShade(QColor(255, 0, 0), 0.5), QColor(223, 111, 111));
    // Greys have no hue and depend on the shade alone: 40 and 0 both give 127, which is 127.5
    // truncated.
    QCOMPARE(ColorShade(QColor(40, 40, 40), 0.5), QColor(127, 127, 127));
    QCOMPARE(ColorShade(QColor(0, 0, 0), 0.5), QColor(127, 127, 127));
    QCOMPARE(ColorShade(QColor(255, 0, 0), 3), QColor(223, 111, 111)); // out of range counts as 0.5
    QCOMPARE(ColorShade(QColor(0, 0, 0, 77), 0.5).alpha(), 77);
    // Only the hue of the input counts.
    QCOMPARE(ColorShade(QColor(128, 0, 0), 0.5), QColor(223, 111, 111));
    QCOMPARE(ColorShade(QColor(0, 255, 0), 0.5), QColor(111, 223, 111));
    QCOMPARE(ColorShade(QColor(0, 0, 255), 0.5), QColor(111, 111, 223));

    // The dot product moves the shade around 0.5: 0 gives 0.5, 10 gives 0.8 and -10 gives 0.2.
    QCOMPARE(colorShadeFromDotProduct(QColor(255, 0, 0), 10), ColorShade(QColor(255, 0, 0), 0.8));
    QCOMPARE(colorShadeFromDotProduct(QColor(255, 0, 0), -10), ColorShade(QColor(255, 0, 0), 0.2));
    QCOMPARE(colorShadeFromDotProduct(QColor(255, 0, 0), 0), ColorShade(QColor(255, 0, 0), 0.5));
}

void TestPens::otherColours()
{
    const QColor black(0, 0, 0), white(255, 255, 255), red(255, 0, 0), blue(0, 0, 255);
    // The colours belong to the corners (0,0), (1,0), (0,1) and (1,1), in the order of the
    // arguments.
    QCOMPARE(colorGrid(black, white, red, blue, 0, 0), black);
    QCOMPARE(colorGrid(black, white, red, blue, 1, 0), white);
    QCOMPARE(colorGrid(black, white, red, blue, 0, 1), red);
    QCOMPARE(colorGrid(black, white, red, blue, 1, 1), blue);
    // The centre is the mean of the corners, truncated: red is 510/4 = 127.5, green 255/4 = 63.75
    // and blue 510/4 = 127.5.
    QCOMPARE(colorGrid(black, white, red, blue, 0.5, 0.5), QColor(127, 63, 127));
    QCOMPARE(
        colorGrid(black, white, red, blue, std::numeric_limits<double>::quiet_NaN(), 0.5).isValid(), true);

    // QColor's equality also compares the colour model, hence toRgb() before comparing. The hue
    // moves to the opposite side, greys stay as they are and alpha is kept.
    QCOMPARE(complementaryColor(QColor(255, 0, 0)).toRgb(), QColor(0, 255, 255));
    QCOMPARE(complementaryColor(QColor(90, 90, 90)).toRgb(), QColor(90, 90, 90));
    QCOMPARE(complementaryColor(QColor(0, 0, 255, 30)).toRgb(), QColor(255, 255, 0, 30));
    QCOMPARE(InvertColor(QColor(10, 20, 30, 40)), QColor(245, 235, 225, 40));
    // The value is random, so only its validity and full opacity can be checked.
    const QColor random = randomColor();
    QVERIFY(random.isValid());
    QCOMPARE(random.alpha(), 255);
}

void TestPens::defaultFont()
{
    const QFont font = RyDefaultFont();
    // family() returns the name that was asked for, so the test does not need the font to be
    // installed.
    QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(font.pointSize(), 12);
    QCOMPARE(font.weight(), int(QFont::Normal));
    QVERIFY(!font.italic());
}

QTEST_MAIN(TestPens)
#include "tst_pens.moc"
