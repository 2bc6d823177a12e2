/*
 * Pins down the factory values of seven overlay option records and how they pass through
 * QSettings, the current binary stream and two older archive layouts. The settings, version and
 * archive tests are table driven: a _data slot fills rows, and a shared template helper fetches
 * one row, reads it into a starting record and compares the result. The binary tests check the
 * bytes taken as well as the values, because whatever follows a record in a stream starts where
 * its reader stopped. Expected bytes are built here by hand, so a mistake shared by a record's
 * writer and reader still shows. The settings store is emptied before each test row, and the last
 * test feeds cut and altered records to the readers.
 */
#include "core/Fonts.h"

#include "OverlayOptionSamples.h"
#include "RyTestSupport.h"

#include <QtTest>

#include <functional>

// The version and archive tables hold whole records in a test column. QTest::addColumn and QFETCH
// work through Qt's meta-type system, so a record used as a column type must be declared here, or
// the templates further down do not compile.
Q_DECLARE_METATYPE(RyOptionIntegral)
Q_DECLARE_METATYPE(RyOptionTableOfValues)
Q_DECLARE_METATYPE(RyOptionPOI)
Q_DECLARE_METATYPE(RyOptionDerivative)
Q_DECLARE_METATYPE(RyOptionMarkedPoint)
Q_DECLARE_METATYPE(RyOptionGraphRuler)
Q_DECLARE_METATYPE(RyOptionGraphArcLength)

// ---------------------------------------------------------------------------
// Values as a settings test compares them: pens and brushes by their colour,
// style and width, fonts by their description.

static QString penText(const RyPen& pen)
{
    // The width appears twice, as the number and as the pen's own width text, so a pen whose two
    // widths disagree fails the comparison. A solid one-point pen gives: #ff00c864 1pt style 1
    // "1pt".
    return QStringLiteral("%1 %2pt style %3 \"%4\"")
        .arg(pen.color().name(QColor::HexArgb))
        .arg(pen.widthF())
        .arg(int(pen.style()))
        .arg(pen.widthString());
}

// HexArgb puts the alpha first: #3c00c864 is alpha 60 with red 0, green 200 and blue 100. Leaving
// the alpha out would make a translucent fill equal to an opaque one.
static QString brushText(const QBrush& brush)
{
    return QStringLiteral("%1 style %2").arg(brush.color().name(QColor::HexArgb)).arg(int(brush.style()));
}

// The expected texts use Qt 5's weight scale, where 50 is normal and 75 is bold. pointSize() gives
// -1 for a font sized in pixels, so such a font would show up as "-1pt".
static QString fontText(const QFont& font)
{
    return QStringLiteral("%1 %2pt weight %3%4")
        .arg(font.family())
        .arg(font.pointSize())
        .arg(font.weight())
        .arg(font.italic() ? QStringLiteral(" italic") : QString());
}

// ---------------------------------------------------------------------------
// The records laid out field by field as documents hold them, independently
// of the records' own writers. A version is written as its byte.

static const QString Closing = QStringLiteral("/%1/");

// The tag in the current stream is the short word "integral", not the class name, unlike in the
// six builders below. The pen and saveAsDefault are not part of this layout.
static QByteArray integralBytes(const RyOptionIntegral& o, int version, const QString& tag = "integral")
{
    RecordBytes b;
    b << tag;
    // A foreign tag ends the bytes at once. The rows that use this expect the reader to stop right
    // behind the tag, so they append further data themselves when they need some.
    if (tag != QLatin1String("integral"))
        return b.bytes();
    // The cast keeps the low eight bits, so 200 stays 200 and a version of -1 would be stored as
    // 255.
    b << quint8(version);
    // Versions 0 and 1 carry no fields but still get the closing text. The builders below differ
    // here: for their early versions they stop behind the version byte.
    if (version >= 2)
        b << o.brush << o.showArea << o.renderType << o.divisions;
    b << QStringLiteral("/integral/");
    return b.bytes();
}

// Versions below 3 end after the version byte. Version 3 and everything above it carry the same
// fields in the same order, apart from the pen. The two text colours are left out.
static QByteArray tableBytes(
    const RyOptionTableOfValues& o, int version, const QString& tag = "RyOptionTableOfValues")
{
    RecordBytes b;
    b << tag;
    if (tag != QLatin1String("RyOptionTableOfValues"))
        return b.bytes();
    b << quint8(version);
    if (version < 3)
        return b.bytes();
    b << o.font << o.headerFont << o.gutter << o.marginTop << o.marginBottom << o.marginLeft << o.marginRight
      << o.xTitle << o.yTitle << o.rTitle << o.tTitle << o.thTitle << o.style << o.backgroundBrush;
    // The pen is the one difference between the layouts: version 3 holds a plain QPen, later ones
    // the RyPen itself. A number such as 200 takes the second branch, which is what the "version
    // 200 as 4" row relies on.
    if (version == 3)
        b << o.pen.qPen();
    else
        b << o.pen;
    b << o.colorFromFunction << o.decimalPlaces << QStringLiteral("/RyOptionTableOfValues/");
    return b.bytes();
}

// Twelve counts in a fixed order, and everything from version 2 up uses this layout. The lists in
// factoryValues() and oldPOI_data() follow the same order, so a change of order has to be made in
// all three.
static QByteArray poiBytes(const RyOptionPOI& o, int version, const QString& tag = "RyOptionPOI")
{
    RecordBytes b;
    b << tag;
    if (tag != QLatin1String("RyOptionPOI"))
        return b.bytes();
    b << quint8(version);
    if (version < 2)
        return b.bytes();
    b << o.DPyInt << o.DPxInt << o.DPHInflect << o.DPLocalMax << o.DPLocalMin << o.DPInterSect << o.DPVInflect
      << o.DPPInflect << o.DPPolarTurn << o.DPPointDiscont << o.DPHAsym << o.DPVAsym
      << QStringLiteral("/RyOptionPOI/");
    return b.bytes();
}

static QByteArray derivativeBytes(
    const RyOptionDerivative& o, int version, const QString& tag = "RyOptionDerivative")
{
    RecordBytes b;
    b << tag;
    if (tag != QLatin1String("RyOptionDerivative"))
        return b.bytes();
    b << quint8(version);
    // Exact numbers instead of a lower bound: this record's reader takes versions 2 and 3 and
    // nothing newer. Asking for version 4 therefore yields the tag and the version byte, and rows
    // that need more data behind such a version patch the byte instead.
    if (version != 2 && version != 3)
        return b.bytes();
    // As in the table of values, the older version holds a plain QPen and the newer one a RyPen.
    if (version == 2)
        b << o.pen.qPen();
    else
        b << o.pen;
    b << o.kind << QStringLiteral("/RyOptionDerivative/");
    return b.bytes();
}

static QByteArray markedPointBytes(
    const RyOptionMarkedPoint& o, int version, const QString& tag = "RyOptionMarkedPoint")
{
    RecordBytes b;
    b << tag;
    if (tag != QLatin1String("RyOptionMarkedPoint"))
        return b.bytes();
    b << quint8(version);
    // Versions below 3 have nothing behind the version byte, while 4 and above reuse the layout of
    // 3.
    if (version < 3)
        return b.bytes();
    b << o.style << o.size << o.color << o.showConstruction << QStringLiteral("/RyOptionMarkedPoint/");
    return b.bytes();
}

static QByteArray rulerBytes(
    const RyOptionGraphRuler& o, int version, const QString& tag = "RyOptionGraphRuler")
{
    RecordBytes b;
    b << tag;
    if (tag != QLatin1String("RyOptionGraphRuler"))
        return b.bytes();
    b << quint8(version);
    // Zero is the single version without fields; 255 gets the same layout as 1.
    if (version == 0)
        return b.bytes();
    // The text colour is part of the stream although the settings leave it out, so a ruler keeps
    // its text colour in a document but not in its saved defaults.
    b << o.font << o.textColor << o.pen << o.arrowStyle << o.arrowSize << o.decimalPlaces << o.showLength
      << QStringLiteral("/RyOptionGraphRuler/");
    return b.bytes();
}

static QByteArray arcLengthBytes(
    const RyOptionGraphArcLength& o, int version, const QString& tag = "RyOptionGraphArcLength")
{
    RecordBytes b;
    b << tag;
    if (tag != QLatin1String("RyOptionGraphArcLength"))
        return b.bytes();
    b << quint8(version);
    if (version == 0)
        return b.bytes();
    b << o.pen << o.arrowStyle << o.arrowSize << QStringLiteral("/RyOptionGraphArcLength/");
    return b.bytes();
}

// The bytes a data stream needs for a text.
static qint64 textSize(const QString& text)
{
    // QDataStream writes a QString as a four-byte length followed by two bytes per UTF-16 unit.
    // "RyOptionPOI" has 11 letters and takes 4 + 22 = 26 bytes, so in its record byte 26, counted
    // from 0, is the version.
    return 4 + 2 * text.size();
}

// ---------------------------------------------------------------------------

class TestOverlayOptions : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the tests; if it fails, the test functions are not run.
    void initTestCase();
    void init();

    void factoryValues();
    // Qt Test calls the slot ending in _data first and then runs the slot of the plain name once
    // per row, with init() before each row. The two names must match apart from the suffix, or the
    // test finds no table.
    void integralSettings_data();
    void integralSettings();
    void tableSettings_data();
    void tableSettings();
    void poiSettings_data();
    void poiSettings();
    void derivativeSettings_data();
    void derivativeSettings();
    void markedPointSettings_data();
    void markedPointSettings();
    void rulerSettings_data();
    void rulerSettings();
    void arcLengthSettings_data();
    void arcLengthSettings();
    void settingsRoundTrips();

    void goldenLayouts();
    void integralVersions_data();
    void integralVersions();
    void tableVersions_data();
    void tableVersions();
    void poiVersions_data();
    void poiVersions();
    void derivativeVersions_data();
    void derivativeVersions();
    void markedPointVersions_data();
    void markedPointVersions();
    void rulerVersions_data();
    void rulerVersions();
    void arcLengthVersions_data();
    void arcLengthVersions();

    void oldIntegral_data();
    void oldIntegral();
    void oldTable_data();
    void oldTable();
    void oldPOI_data();
    void oldPOI();
    void oldDerivative_data();
    void oldDerivative();
    void oldMarkedPoint_data();
    void oldMarkedPoint();

    void damagedRecordsStaySafe();
};

void TestOverlayOptions::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestOverlayOptions::init()
{
    // A default-constructed QSettings opens the store of the application-wide organisation and
    // application names, so it is the same store the helpers below write to.
    QSettings settings;
    // Rows marked as missing depend on this. Without it the number stored by the "RenderType 7"
    // row would still be there when "RenderType missing" runs, and the default would not be seen.
    settings.clear();
    settings.sync();
}

// Compares default-constructed records with numbers and texts spelled out here, so an altered
// default has to be changed in this test on purpose. The second half checks what resetting a used
// record touches.
void TestOverlayOptions::factoryValues()
{
    const RyOptionIntegral integral;
    // The fill is the pen's colour at alpha 60 (hex 3c), so the curve shows through it, while the
    // pen below is fully opaque. Style 1 is Qt::SolidPattern for a brush and Qt::SolidLine for a
    // pen.
    QCOMPARE(brushText(integral.brush), QStringLiteral("#3c00c864 style 1"));
    QCOMPARE(penText(integral.pen), QStringLiteral("#ff00c864 1pt style 1 \"1pt\""));
    QCOMPARE(integral.renderType, 0);
    QCOMPARE(integral.divisions, QStringLiteral("10"));
    QVERIFY(integral.showArea);
    QVERIFY(!integral.saveAsDefault);

    const RyOptionTableOfValues table;
    QCOMPARE(fontText(table.font), QStringLiteral("Times New Roman 8pt weight 50"));
    QCOMPARE(fontText(table.headerFont), QStringLiteral("Times New Roman 8pt weight 75"));
    // An invalid QColor means that no colour has been chosen. It is not black, so a comparison
    // with QColor(0, 0, 0) would fail here.
    QVERIFY(!table.fontColor.isValid());
    QVERIFY(!table.headerFontColor.isValid());
    QCOMPARE(QList<int>(
                 { table.gutter, table.marginTop, table.marginBottom, table.marginLeft, table.marginRight }),
        QList<int>({ 0, 3, 3, 5, 5 }));
    QCOMPARE(penText(table.pen), QStringLiteral("#ff86b95c 0.5pt style 1 \"0.5pt\""));
    QCOMPARE(QStringList({ table.xTitle, table.yTitle, table.rTitle, table.tTitle, table.thTitle }),
        QStringList({ "x", "y", "r", "t", "th" }));
    QCOMPARE(table.style, 7);
    QCOMPARE(brushText(table.backgroundBrush), QStringLiteral("#f0ebffeb style 1"));
    QVERIFY(table.colorFromFunction);
    QCOMPARE(table.decimalPlaces, 6);

    RyOptionPOI poi;
    // One count is moved away from its default first, so the comparison with a fresh record proves
    // that Initialise() puts it back. This record spells the method with an s, the integral and
    // the table with a z.
    poi.DPLocalMax = 9;
    poi.Initialise();
    const RyOptionPOI fresh;
    QCOMPARE(poi, fresh);
    // Comparing two lists checks all twelve counts in one statement, and QCOMPARE reports the
    // index of the first one that differs.
    QCOMPARE(QList<int>({ fresh.DPyInt, fresh.DPxInt, fresh.DPHInflect, fresh.DPLocalMax, fresh.DPLocalMin,
                 fresh.DPInterSect, fresh.DPVInflect, fresh.DPPInflect, fresh.DPPolarTurn,
                 fresh.DPPointDiscont, fresh.DPHAsym, fresh.DPVAsym }),
        QList<int>({ 8, 6, 4, 4, 4, 6, 4, 3, 3, 4, 4, 4 }));

    const RyOptionDerivative derivative;
    QCOMPARE(penText(derivative.pen), QStringLiteral("#ffff0000 0.5pt style 1 \"0.5pt\""));
    QCOMPARE(derivative.kind, 0);

    const RyOptionMarkedPoint point;
    QCOMPARE(point.style, 3);
    QCOMPARE(point.size, 6);
    QCOMPARE(point.color, QColor(0, 0, 255));
    QVERIFY(!point.showConstruction);
    QVERIFY(!point.saveAsDefault);

    const RyOptionGraphRuler ruler;
    QCOMPARE(fontText(ruler.font), QStringLiteral("Times New Roman 8pt weight 50"));
    QVERIFY(!ruler.textColor.isValid());
    QCOMPARE(penText(ruler.pen), QStringLiteral("#ff000000 0.5pt style 1 \"0.5pt\""));
    // The casts turn the ruler's fields into int, so that QCOMPARE gets two arguments of one type.
    QCOMPARE(int(ruler.decimalPlaces), 6);
    QCOMPARE(int(ruler.arrowStyle), 8);
    QCOMPARE(int(ruler.arrowSize), 5);
    QVERIFY(ruler.showLength);

    const RyOptionGraphArcLength arc;
    QCOMPARE(penText(arc.pen), QStringLiteral("#ffff0000 0.5pt style 1 \"0.5pt\""));
    // This 6 and the half-point pen above hold for a constructed record. A read from an empty
    // settings group gives 8 and 4 pt instead, as the rows in arcLengthSettings_data() expect.
    QCOMPARE(int(arc.arrowStyle), 6);
    QCOMPARE(int(arc.arrowSize), 5);

    // Initialize resets what it owns and leaves the rest.
    RyOptionIntegral changed = changedIntegral();
    // The flag is set on both sides, so the comparison passes if Initialize() restores the other
    // members and leaves the flag alone.
    changed.saveAsDefault = true;
    changed.Initialize();
    RyOptionIntegral expected;
    expected.saveAsDefault = true;
    QCOMPARE(changed, expected);
    // The colour must survive while the style goes back to 7. Looking at both shows that the reset
    // really ran and did not just leave the whole record unchanged.
    RyOptionTableOfValues coloured = changedTable();
    coloured.headerFontColor = Qt::red;
    coloured.Initialize();
    QCOMPARE(coloured.headerFontColor, QColor(Qt::red));
    QCOMPARE(coloured.style, 7);
}

// ---------------------------------------------------------------------------
// Settings: one table per record. A row stores a value under a key (none:
// the key is missing) and names what the record reads. Each read starts
// from a record whose members all differ from the defaults, so a missing key
// shows that its default is a fixed value.

static void settingsColumns()
{
    // The columns must exist before a row is added, and their names and types must match the
    // QFETCH lines in checkSettingRead(). QVariant lets one table mix numbers, texts, flags,
    // colours and pens.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("read");
}

// A default-constructed QVariant is invalid, which stands for a key that is not stored.
// QVariant(QString()) is valid although its text is null, so the "Divisions empty" row does store
// something.
static const QVariant Missing;

// Stores at most one key, reads the whole group into a copy of the starting record and compares
// one field. fieldOf turns the key of the row into the value of the matching member.
template <typename Record, typename Field>
static void checkSettingRead(const QString& group, Record reading, Field fieldOf)
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, read);
    // With an invalid value nothing is written, and since init() has emptied the store, the key is
    // really absent when the record reads it.
    if (stored.isValid()) {
        QSettings settings;
        // QSettings takes the slash as its group separator, so "RyG-Integral/RenderType" is the
        // key RenderType inside the group that readSettings() gets below.
        settings.setValue(group + QLatin1Char('/') + key, stored);
        settings.sync();
    }
    reading.readSettings(group);
    QCOMPARE(fieldOf(reading, key), read);
}

void TestOverlayOptions::integralSettings_data()
{
    settingsColumns();
    QTest::newRow("RenderType 7") << "RenderType" << QVariant(7) << QVariant(7);
    // Numbers outside 0 to 7 move to the nearer end: 9 becomes 7 and -1 becomes 0. The stream
    // reader does not do this, as the "method 9 kept" row shows.
    QTest::newRow("RenderType 9") << "RenderType" << QVariant(9) << QVariant(7);
    QTest::newRow("RenderType -1") << "RenderType" << QVariant(-1) << QVariant(0);
    // A text that is no number converts to 0. Here that equals the default, so it looks like a
    // missing key; the points of interest have a row where the two differ.
    QTest::newRow("RenderType text") << "RenderType" << QVariant("many") << QVariant(0);
    QTest::newRow("RenderType missing") << "RenderType" << Missing << QVariant(0);
    // A stored empty text is a value of its own and stays empty. The default "10" applies just
    // when the key is absent.
    QTest::newRow("Divisions empty") << "Divisions" << QVariant(QString()) << QVariant(QString());
    QTest::newRow("Divisions missing") << "Divisions" << Missing << QVariant("10");
    QTest::newRow("ShowArea missing") << "ShowArea" << Missing << QVariant(true);
    QTest::newRow("Brush missing") << "Brush" << Missing << QVariant("#3c00c864 style 1");
    QTest::newRow("Pen missing") << "Pen" << Missing << QVariant("#ff00c864 1pt style 1 \"1pt\"");
    // A plain QPen in the store is accepted, and its width is moved to a step the program uses:
    // 1.3 pt comes back as 1.25 pt, in the number and in the width text alike.
    QTest::newRow("Pen of 1.3 pt") << "Pen" << QVariant(QPen(QBrush(Qt::blue), 1.3))
                                   << QVariant("#ff0000ff 1.25pt style 1 \"1.25pt\"");
}

void TestOverlayOptions::integralSettings()
{
    checkSettingRead(QStringLiteral("RyG-Integral"), changedIntegral(),
        [](const RyOptionIntegral& o, const QString& key) -> QVariant {
            if (key == QLatin1String("RenderType"))
                return o.renderType;
            if (key == QLatin1String("Divisions"))
                return o.divisions;
            if (key == QLatin1String("ShowArea"))
                return o.showArea;
            if (key == QLatin1String("Brush"))
                return brushText(o.brush);
            // Keys without a branch of their own end up here. A row for a new key needs a new
            // branch, or it would be compared with the pen.
            return penText(o.pen);
        });
}

void TestOverlayOptions::tableSettings_data()
{
    settingsColumns();
    // The rows fix the ranges: style 0 to 7, decimal places -10 to 10, gutter and margins 0 to
    // 100. A value outside takes the nearer limit, so a gutter of 150 gives 100 and one of -5
    // gives 0.
    QTest::newRow("Style 9") << "Style" << QVariant(9) << QVariant(7);
    QTest::newRow("Style -1") << "Style" << QVariant(-1) << QVariant(0);
    QTest::newRow("Style missing") << "Style" << Missing << QVariant(7);
    QTest::newRow("DecimalPlaces 11") << "DecimalPlaces" << QVariant(11) << QVariant(10);
    QTest::newRow("DecimalPlaces -20") << "DecimalPlaces" << QVariant(-20) << QVariant(-10);
    QTest::newRow("DecimalPlaces missing") << "DecimalPlaces" << Missing << QVariant(6);
    QTest::newRow("Gutter 150") << "Gutter" << QVariant(150) << QVariant(100);
    QTest::newRow("Gutter -5") << "Gutter" << QVariant(-5) << QVariant(0);
    QTest::newRow("MarginTop 150") << "MarginTop" << QVariant(150) << QVariant(100);
    // The margins do not share one default: top and bottom fall back to 3, left and right to 5.
    // Testing one of each pair catches a mix-up between them.
    QTest::newRow("MarginBottom missing") << "MarginBottom" << Missing << QVariant(3);
    QTest::newRow("MarginLeft -5") << "MarginLeft" << QVariant(-5) << QVariant(0);
    QTest::newRow("MarginRight missing") << "MarginRight" << Missing << QVariant(5);
    QTest::newRow("X missing") << "X" << Missing << QVariant("x");
    QTest::newRow("TH missing") << "TH" << Missing << QVariant("th");
    QTest::newRow("T stored") << "T" << QVariant("time") << QVariant("time");
    QTest::newRow("Font missing") << "Font" << Missing << QVariant("Times New Roman 8pt weight 50");
    QTest::newRow("HeaderFont missing")
        << "HeaderFont" << Missing << QVariant("Times New Roman 8pt weight 75");
    QTest::newRow("BackgroundBrush missing") << "BackgroundBrush" << Missing << QVariant("#f0ebffeb style 1");
    QTest::newRow("Pen missing") << "Pen" << Missing << QVariant("#ff86b95c 0.5pt style 1 \"0.5pt\"");
    QTest::newRow("SetColorFromFunction missing") << "SetColorFromFunction" << Missing << QVariant(true);
}

void TestOverlayOptions::tableSettings()
{
    checkSettingRead(QStringLiteral("RyG-TableOfValues"), changedTable(),
        [](const RyOptionTableOfValues& o, const QString& key) -> QVariant {
            // The map is rebuilt for the record of each row. A key that is not listed gives an
            // invalid QVariant, so a row without an entry here fails instead of being compared
            // with some other field.
            const QMap<QString, QVariant> fields = {
                { "Style", o.style },
                { "DecimalPlaces", o.decimalPlaces },
                { "Gutter", o.gutter },
                { "MarginTop", o.marginTop },
                { "MarginBottom", o.marginBottom },
                { "MarginLeft", o.marginLeft },
                { "MarginRight", o.marginRight },
                { "X", o.xTitle },
                { "TH", o.thTitle },
                { "T", o.tTitle },
                { "Font", fontText(o.font) },
                { "HeaderFont", fontText(o.headerFont) },
                { "BackgroundBrush", brushText(o.backgroundBrush) },
                { "Pen", penText(o.pen) },
                { "SetColorFromFunction", o.colorFromFunction },
            };
            return fields.value(key);
        });
}

void TestOverlayOptions::poiSettings_data()
{
    settingsColumns();
    // Counts are held between 0 and 10 when they come from the settings; the stream keeps them as
    // stored, even 99 or -5.
    QTest::newRow("DPLocalMax 12") << "DPLocalMax" << QVariant(12) << QVariant(10);
    QTest::newRow("DPLocalMax -3") << "DPLocalMax" << QVariant(-3) << QVariant(0);
    // Here unreadable and missing part ways. The text "four" is present and converts to 0, while
    // an absent key gives the default 4.
    QTest::newRow("DPLocalMax text") << "DPLocalMax" << QVariant("four") << QVariant(0);
    QTest::newRow("DPLocalMax missing") << "DPLocalMax" << Missing << QVariant(4);
    QTest::newRow("DPyInt missing") << "DPyInt" << Missing << QVariant(8);
    QTest::newRow("DPInterSect 7") << "DPInterSect" << QVariant(7) << QVariant(7);
    QTest::newRow("DPVAsym missing") << "DPVAsym" << Missing << QVariant(4);
}

void TestOverlayOptions::poiSettings()
{
    RyOptionPOI reading = changedPOI();
    // The two fields get values away from 4, which is what their missing rows expect. If they
    // started at 4, a reader that skipped an absent key would pass unnoticed.
    reading.DPLocalMax = 7;
    reading.DPVAsym = 9;
    checkSettingRead(
        QStringLiteral("RyG-POI"), reading, [](const RyOptionPOI& o, const QString& key) -> QVariant {
            if (key == QLatin1String("DPLocalMax"))
                return o.DPLocalMax;
            if (key == QLatin1String("DPyInt"))
                return o.DPyInt;
            if (key == QLatin1String("DPInterSect"))
                return o.DPInterSect;
            return o.DPVAsym;
        });
}

void TestOverlayOptions::derivativeSettings_data()
{
    settingsColumns();
    // There are two kinds, 0 and 1, so 7 is brought down to 1. The key is called Style, but the
    // value lands in the member kind.
    QTest::newRow("Style 7") << "Style" << QVariant(7) << QVariant(1);
    QTest::newRow("Style -1") << "Style" << QVariant(-1) << QVariant(0);
    QTest::newRow("Style missing") << "Style" << Missing << QVariant(0);
    QTest::newRow("Pen missing") << "Pen" << Missing << QVariant("#ffff0000 0.5pt style 1 \"0.5pt\"");
}

void TestOverlayOptions::derivativeSettings()
{
    checkSettingRead(QStringLiteral("RyG-Derivative"), changedDerivative(),
        [](const RyOptionDerivative& o, const QString& key) -> QVariant {
            // Both branches are wrapped in QVariant because the conditional operator finds no
            // common type for an int and a QString.
            return key == QLatin1String("Style") ? QVariant(o.kind) : QVariant(penText(o.pen));
        });
}

void TestOverlayOptions::markedPointSettings_data()
{
    settingsColumns();
    // Style is held between 0 and 10, and a size of 60 is cut to 50. The stream reader leaves both
    // as they are, see the row with style 40 and size 500.
    QTest::newRow("Style 11") << "Style" << QVariant(11) << QVariant(10);
    QTest::newRow("Style -1") << "Style" << QVariant(-1) << QVariant(0);
    QTest::newRow("Style missing") << "Style" << Missing << QVariant(3);
    QTest::newRow("Size 60") << "Size" << QVariant(60) << QVariant(50);
    QTest::newRow("Size missing") << "Size" << Missing << QVariant(6);
    QTest::newRow("Colour missing") << "Colour" << Missing << QVariant(QColor(0, 0, 255));
    QTest::newRow("ShowConstruction missing") << "ShowConstruction" << Missing << QVariant(false);
}

void TestOverlayOptions::markedPointSettings()
{
    checkSettingRead(QStringLiteral("RyG-MarkedPoint"), changedMarkedPoint(),
        [](const RyOptionMarkedPoint& o, const QString& key) -> QVariant {
            if (key == QLatin1String("Style"))
                return o.style;
            if (key == QLatin1String("Size"))
                return o.size;
            // The key has the British spelling and the member the American one. The key is what
            // stored settings contain, so renaming it would make saved colours read as missing.
            if (key == QLatin1String("Colour"))
                return o.color;
            return o.showConstruction;
        });
}

void TestOverlayOptions::rulerSettings_data()
{
    settingsColumns();
    QTest::newRow("arrowStyle 30") << "arrowStyle" << QVariant(30) << QVariant(21);
    QTest::newRow("arrowStyle missing") << "arrowStyle" << Missing << QVariant(8);
    QTest::newRow("arrowSize -3") << "arrowSize" << QVariant(-3) << QVariant(0);
    // 300 cut to eight bits would be 44, which lies inside the range. Expecting 50 shows that the
    // limit is applied to the whole number before it goes into the field.
    QTest::newRow("arrowSize 300") << "arrowSize" << QVariant(300) << QVariant(50);
    QTest::newRow("DecimalPlaces -20") << "DecimalPlaces" << QVariant(-20) << QVariant(-10);
    QTest::newRow("DecimalPlaces missing") << "DecimalPlaces" << Missing << QVariant(6);
    QTest::newRow("Font missing") << "Font" << Missing << QVariant("Times New Roman 8pt weight 50");
    QTest::newRow("Pen missing") << "Pen" << Missing << QVariant("#ff000000 0.5pt style 1 \"0.5pt\"");
    QTest::newRow("showLength missing") << "showLength" << Missing << QVariant(true);
}

void TestOverlayOptions::rulerSettings()
{
    checkSettingRead(QStringLiteral("RyG-Ruler"), changedRuler(),
        [](const RyOptionGraphRuler& o, const QString& key) -> QVariant {
            // The casts to int give the QVariant the same type as the number in the row.
            if (key == QLatin1String("arrowStyle"))
                return int(o.arrowStyle);
            if (key == QLatin1String("arrowSize"))
                return int(o.arrowSize);
            if (key == QLatin1String("DecimalPlaces"))
                return int(o.decimalPlaces);
            if (key == QLatin1String("Font"))
                return fontText(o.font);
            if (key == QLatin1String("Pen"))
                return penText(o.pen);
            return o.showLength;
        });
}

void TestOverlayOptions::arcLengthSettings_data()
{
    settingsColumns();
    QTest::newRow("arrowStyle 30") << "arrowStyle" << QVariant(30) << QVariant(21);
    // The fallbacks in readSettings() are fixed numbers of their own here: style 8 and a 4 pt pen,
    // against 6 and 0.5 pt in a constructed record. The size agrees at 5. Bringing the two sets
    // into line would break either these rows or factoryValues().
    QTest::newRow("arrowStyle missing: not the factory 6") << "arrowStyle" << Missing << QVariant(8);
    QTest::newRow("arrowSize 60") << "arrowSize" << QVariant(60) << QVariant(50);
    QTest::newRow("arrowSize missing") << "arrowSize" << Missing << QVariant(5);
    QTest::newRow("Pen missing: 4 pt, not the factory 0.5")
        << "Pen" << Missing << QVariant("#ffff0000 4pt style 1 \"4pt\"");
}

void TestOverlayOptions::arcLengthSettings()
{
    checkSettingRead(QStringLiteral("RyG-ArcLength"), changedArcLength(),
        [](const RyOptionGraphArcLength& o, const QString& key) -> QVariant {
            if (key == QLatin1String("arrowStyle"))
                return int(o.arrowStyle);
            if (key == QLatin1String("arrowSize"))
                return int(o.arrowSize);
            return penText(o.pen);
        });
}

// Writes `source`, reads the group into `reading` and expects `expected`;
// the group then holds exactly `keys`.
template <typename Record>
static void checkSettingsRoundTrip(
    const QString& group, const Record& source, Record reading, const Record& expected, QStringList keys)
{
    // The source is const, so saving may not alter it. `reading` comes in by value and decides
    // what the members without a key should look like after the read.
    source.writeSettings(group);
    reading.readSettings(group);
    QCOMPARE(reading, expected);
    QSettings settings;
    // Inside the group childKeys() lists bare names, without the "RyG-..." prefix, which is the
    // form the callers pass.
    settings.beginGroup(group);
    QStringList written = settings.childKeys();
    // The order of childKeys() need not be that of the list, so both are sorted. Comparing the
    // full lists catches an unexpected extra key as well as a missing one.
    written.sort();
    keys.sort();
    QCOMPARE(written, keys);
}

// Every key read is written, and nothing else: saveAsDefault and the text
// colours stay where they are.
void TestOverlayOptions::settingsRoundTrips()
{
    RyOptionIntegral integral = changedIntegral();
    // The flag is true in the source alone. The expected record does not have it, so the test
    // fails if the flag is saved and read back.
    integral.saveAsDefault = true;
    RyOptionIntegral integralExpected = changedIntegral();
    checkSettingsRoundTrip(QStringLiteral("RyG-Integral"), integral, RyOptionIntegral(), integralExpected,
        { "Brush", "Pen", "RenderType", "Divisions", "ShowArea" });

    RyOptionTableOfValues table = changedTable();
    table.fontColor = Qt::red;
    table.headerFontColor = Qt::red;
    RyOptionTableOfValues tableReading;
    // Three values tell the cases apart. The source is red and the reading record blue; blue
    // afterwards means that the header colour was neither stored nor reset by the read.
    tableReading.headerFontColor = Qt::blue;
    RyOptionTableOfValues tableExpected = changedTable();
    tableExpected.headerFontColor = Qt::blue;
    checkSettingsRoundTrip(QStringLiteral("RyG-TableOfValues"), table, tableReading, tableExpected,
        { "Font", "HeaderFont", "Gutter", "MarginTop", "MarginBottom", "MarginLeft", "MarginRight", "X", "Y",
            "R", "T", "TH", "Style", "DecimalPlaces", "BackgroundBrush", "Pen", "SetColorFromFunction" });

    checkSettingsRoundTrip(QStringLiteral("RyG-POI"), changedPOI(), RyOptionPOI(), changedPOI(),
        { "DPyInt", "DPxInt", "DPHInflect", "DPLocalMax", "DPLocalMin", "DPInterSect", "DPVInflect",
            "DPPInflect", "DPPolarTurn", "DPPointDiscont", "DPHAsym", "DPVAsym" });

    checkSettingsRoundTrip(QStringLiteral("RyG-Derivative"), changedDerivative(), RyOptionDerivative(),
        changedDerivative(), { "Pen", "Style" });

    RyOptionMarkedPoint point = changedMarkedPoint();
    point.saveAsDefault = true;
    checkSettingsRoundTrip(QStringLiteral("RyG-MarkedPoint"), point, RyOptionMarkedPoint(),
        changedMarkedPoint(), { "Style", "Size", "Colour", "ShowConstruction" });

    RyOptionGraphRuler ruler = changedRuler();
    // Green is set in the source alone, and the expected ruler lacks it. rulerVersions_data()
    // checks the opposite for the stream, which does carry the text colour.
    ruler.textColor = Qt::green;
    checkSettingsRoundTrip(QStringLiteral("RyG-Ruler"), ruler, RyOptionGraphRuler(), changedRuler(),
        { "Font", "arrowStyle", "arrowSize", "DecimalPlaces", "Pen", "showLength" });

    checkSettingsRoundTrip(QStringLiteral("RyG-ArcLength"), changedArcLength(), RyOptionGraphArcLength(),
        changedArcLength(), { "Pen", "arrowStyle", "arrowSize" });
}

// ---------------------------------------------------------------------------
// Streams.

// The factory record written at the document's stream version is the golden
// file, and the golden file is the layout built field by field.
template <typename Record> static void checkGolden(const QString& name, const QByteArray& layout)
{
    const QByteArray golden = goldenBytes(name, layout);
    // The first comparison ties the golden bytes to the layout built in this file, the second ties
    // the record's writer to the golden bytes. Which one fails tells whether the builder or the
    // writer has moved.
    QCOMPARE(golden, layout);
    QCOMPARE(written(Record()), golden);
}

void TestOverlayOptions::goldenLayouts()
{
    // The last number is the version the record's writer puts out at present: 3 here, 4 for the
    // table, 1 for the ruler. Raising a record's version means a new number here and a new case in
    // its builder.
    checkGolden<RyOptionIntegral>("RyOptionIntegral.v12", integralBytes(RyOptionIntegral(), 3));
    checkGolden<RyOptionTableOfValues>("RyOptionTableOfValues.v12", tableBytes(RyOptionTableOfValues(), 4));
    checkGolden<RyOptionPOI>("RyOptionPOI.v12", poiBytes(RyOptionPOI(), 2));
    checkGolden<RyOptionDerivative>("RyOptionDerivative.v12", derivativeBytes(RyOptionDerivative(), 3));
    checkGolden<RyOptionMarkedPoint>("RyOptionMarkedPoint.v12", markedPointBytes(RyOptionMarkedPoint(), 3));
    checkGolden<RyOptionGraphRuler>("RyOptionGraphRuler.v12", rulerBytes(RyOptionGraphRuler(), 1));
    checkGolden<RyOptionGraphArcLength>(
        "RyOptionGraphArcLength.v12", arcLengthBytes(RyOptionGraphArcLength(), 1));
}

// A version table: the bytes, the record read from them into `reading`, and
// how many bytes the reader takes (-1: all of them).
template <typename Record> static void versionColumns()
{
    QTest::addColumn<QByteArray>("bytes");
    // The expected record has its own type in the column, so QFETCH in checkVersion() must name
    // the same type; each pair of slots below uses one record for both.
    QTest::addColumn<Record>("expected");
    QTest::addColumn<qint64>("consumed");
}

template <typename Record> static void checkVersion(Record reading)
{
    QFETCH(QByteArray, bytes);
    QFETCH(Record, expected);
    QFETCH(qint64, consumed);
    // readInto() fills `reading` in place, which is why the record itself is compared two lines
    // further on.
    const ReadResult result = readInto(bytes, reading);
    // The status must be Ok even in the rows where the tag or version is not accepted. Such a
    // record is passed over without marking the stream as failed, and the reading record keeps its
    // values.
    QCOMPARE(result.status, QDataStream::Ok);
    QCOMPARE(reading, expected);
    // Taking too few or too many bytes would leave the stream at the wrong place for whatever
    // comes next, even if the fields are right.
    QCOMPARE(result.consumed, consumed < 0 ? qint64(bytes.size()) : consumed);
}

void TestOverlayOptions::integralVersions_data()
{
    versionColumns<RyOptionIntegral>();
    const RyOptionIntegral reading;
    // The pen is not in the record: the reading record keeps its own.
    RyOptionIntegral stored = changedIntegral();
    stored.pen = reading.pen;
    const QString tag = QStringLiteral("integral");
    // written() uses the record's own writer, while the next row uses the layout built by hand.
    // Together they show that the reader understands both.
    QTest::newRow("version 3") << written(changedIntegral()) << stored << qint64(-1);
    QTest::newRow("layout of version 3") << integralBytes(changedIntegral(), 3) << stored << qint64(-1);
    QTest::newRow("version 2") << integralBytes(changedIntegral(), 2) << stored << qint64(-1);
    // A version above the known ones is read by the newest layout. The derivative record is the
    // exception and takes nothing beyond version 3.
    QTest::newRow("version 200 as 3") << integralBytes(changedIntegral(), 200) << stored << qint64(-1);
    // No field is read, yet the whole record is taken, so the closing text is consumed for this
    // version too.
    QTest::newRow("version 1: closing text only")
        << integralBytes(changedIntegral(), 1) << reading << qint64(-1);
    QTest::newRow("version 0") << integralBytes(changedIntegral(), 0) << reading << qint64(-1);
    // The stream keeps the number 9, although the settings would bring it down to 7. Limiting it
    // while reading would change the record when a document is loaded and saved again.
    RyOptionIntegral method9 = stored;
    method9.renderType = 9;
    QTest::newRow("method 9 kept") << integralBytes(method9, 3) << method9 << qint64(-1);
    // The class name is a foreign tag here, since this record's own tag is "integral". Its 16
    // letters take 4 + 32 = 36 bytes. A complete valid record follows and must stay unread, so the
    // reader may not go on searching for its tag.
    QTest::newRow("another tag") << integralBytes(changedIntegral(), 3, "RyOptionIntegral")
            + written(changedIntegral())
                                 << reading << textSize("RyOptionIntegral");
}

void TestOverlayOptions::integralVersions()
{
    checkVersion(RyOptionIntegral());
}

void TestOverlayOptions::tableVersions_data()
{
    versionColumns<RyOptionTableOfValues>();
    RyOptionTableOfValues reading;
    // Blue in the reading record and red in the source: blue in the expected records shows that
    // the two colours come from neither the bytes nor a reset.
    reading.fontColor = Qt::blue;
    reading.headerFontColor = Qt::blue;
    RyOptionTableOfValues source = changedTable();
    source.fontColor = Qt::red;
    source.headerFontColor = Qt::red;
    // The text colours are not in the record.
    RyOptionTableOfValues stored = changedTable();
    stored.fontColor = Qt::blue;
    stored.headerFontColor = Qt::blue;
    QTest::newRow("version 4") << written(source) << stored << qint64(-1);
    QTest::newRow("layout of version 4") << tableBytes(source, 4) << stored << qint64(-1);
    // The expected record is the same as for version 4, so the sample pen has to come through the
    // plain QPen form without loss.
    QTest::newRow("version 3, plain pen") << tableBytes(source, 3) << stored << qint64(-1);
    QTest::newRow("version 200 as 4") << tableBytes(source, 200) << stored << qint64(-1);
    // Takes a full version 4 record and turns its version byte into 2. The tag has 21 letters, so
    // that byte lies at 4 + 42 = 46 and the reader may take 47. The fields stay behind it, which
    // shows that it stops and does not merely run out of data.
    QTest::newRow("version 2: nothing more")
        << tableBytes(source, 4).replace(textSize("RyOptionTableOfValues"), 1, "\x02") << reading
        << textSize("RyOptionTableOfValues") + 1;
    RyOptionTableOfValues manyPlaces = source;
    // The decimal places are limited by the stream reader as well, so a billion becomes 10. The
    // style below gets no such limit and 12 stays 12.
    manyPlaces.decimalPlaces = 1000000000;
    RyOptionTableOfValues tenPlaces = stored;
    tenPlaces.decimalPlaces = 10;
    QTest::newRow("places kept in range") << tableBytes(manyPlaces, 4) << tenPlaces << qint64(-1);
    RyOptionTableOfValues style12 = source;
    style12.style = 12;
    RyOptionTableOfValues style12Stored = stored;
    style12Stored.style = 12;
    QTest::newRow("style 12 kept") << tableBytes(style12, 4) << style12Stored << qint64(-1);
    QTest::newRow("another tag") << tableBytes(source, 4, "RyTableOfValues") + tableBytes(source, 4)
                                 << reading << textSize("RyTableOfValues");
}

void TestOverlayOptions::tableVersions()
{
    // Must be the same record as `reading` in the data slot above, because the expected rows take
    // their text colours from it.
    RyOptionTableOfValues reading;
    reading.fontColor = Qt::blue;
    reading.headerFontColor = Qt::blue;
    checkVersion(reading);
}

void TestOverlayOptions::poiVersions_data()
{
    versionColumns<RyOptionPOI>();
    QTest::newRow("version 2") << written(changedPOI()) << changedPOI() << qint64(-1);
    QTest::newRow("layout of version 2") << poiBytes(changedPOI(), 2) << changedPOI() << qint64(-1);
    QTest::newRow("version 200 as 2") << poiBytes(changedPOI(), 200) << changedPOI() << qint64(-1);
    // The same patching as for the table: the version byte is at 26, the reader takes 27 bytes and
    // the twelve counts stay unread.
    QTest::newRow("version 1: nothing more")
        << poiBytes(changedPOI(), 2).replace(textSize("RyOptionPOI"), 1, "\x01") << RyOptionPOI()
        << textSize("RyOptionPOI") + 1;
    RyOptionPOI large = changedPOI();
    large.DPxInt = 99;
    large.DPVAsym = -5;
    QTest::newRow("counts kept as stored") << poiBytes(large, 2) << large << qint64(-1);
    // This tag has the right length and differs in its last letter, so a reader that compared the
    // length or the beginning would be caught.
    QTest::newRow("another tag") << poiBytes(changedPOI(), 2, "RyOptionPOJ") << RyOptionPOI()
                                 << textSize("RyOptionPOJ");
}

void TestOverlayOptions::poiVersions()
{
    checkVersion(RyOptionPOI());
}

void TestOverlayOptions::derivativeVersions_data()
{
    versionColumns<RyOptionDerivative>();
    // The tag takes 4 + 36 = 40 bytes, so head is 41 and the version byte lies at head - 1. The
    // later tables compute the same two places.
    const qint64 head = textSize("RyOptionDerivative") + 1;
    QTest::newRow("version 3") << written(changedDerivative()) << changedDerivative() << qint64(-1);
    QTest::newRow("layout of version 3")
        << derivativeBytes(changedDerivative(), 3) << changedDerivative() << qint64(-1);
    QTest::newRow("version 2, plain pen")
        << derivativeBytes(changedDerivative(), 2) << changedDerivative() << qint64(-1);
    // Patched from version 3, because the builder writes nothing behind a version 4. The fields
    // are there and look usable, and the reader must still leave them alone.
    QTest::newRow("version 4: nothing more")
        << derivativeBytes(changedDerivative(), 3).replace(head - 1, 1, "\x04") << RyOptionDerivative()
        << head;
    QTest::newRow("version 1: nothing more")
        << derivativeBytes(changedDerivative(), 3).replace(head - 1, 1, "\x01") << RyOptionDerivative()
        << head;
    QTest::newRow("another tag") << derivativeBytes(changedDerivative(), 3, "RyOptionIntegral")
                                 << RyOptionDerivative() << textSize("RyOptionIntegral");
}

void TestOverlayOptions::derivativeVersions()
{
    checkVersion(RyOptionDerivative());
}

void TestOverlayOptions::markedPointVersions_data()
{
    versionColumns<RyOptionMarkedPoint>();
    const qint64 head = textSize("RyOptionMarkedPoint") + 1;
    QTest::newRow("version 3") << written(changedMarkedPoint()) << changedMarkedPoint() << qint64(-1);
    QTest::newRow("layout of version 3")
        << markedPointBytes(changedMarkedPoint(), 3) << changedMarkedPoint() << qint64(-1);
    // In contrast to the derivative, a newer version is accepted here and read by the layout of 3.
    QTest::newRow("version 4 as 3") << markedPointBytes(changedMarkedPoint(), 4) << changedMarkedPoint()
                                    << qint64(-1);
    QTest::newRow("version 2: nothing more")
        << markedPointBytes(changedMarkedPoint(), 3).replace(head - 1, 1, "\x02") << RyOptionMarkedPoint()
        << head;
    // Both numbers lie beyond the limits of the settings, 10 and 50, and still come back unchanged
    // from the stream.
    RyOptionMarkedPoint odd = changedMarkedPoint();
    odd.style = 40;
    odd.size = 500;
    QTest::newRow("style and size kept as stored") << markedPointBytes(odd, 3) << odd << qint64(-1);
    QTest::newRow("another tag") << markedPointBytes(changedMarkedPoint(), 3, "RyMarkedPoint")
                                 << RyOptionMarkedPoint() << textSize("RyMarkedPoint");
}

void TestOverlayOptions::markedPointVersions()
{
    checkVersion(RyOptionMarkedPoint());
}

void TestOverlayOptions::rulerVersions_data()
{
    versionColumns<RyOptionGraphRuler>();
    RyOptionGraphRuler coloured = changedRuler();
    // The text colour is set explicitly because this record does stream it. The expected record is
    // the same object, so losing the colour would fail the row.
    coloured.textColor = QColor(10, 20, 30);
    const qint64 head = textSize("RyOptionGraphRuler") + 1;
    QTest::newRow("version 1") << written(coloured) << coloured << qint64(-1);
    QTest::newRow("layout of version 1") << rulerBytes(coloured, 1) << coloured << qint64(-1);
    QTest::newRow("version 255 as 1") << rulerBytes(coloured, 255) << coloured << qint64(-1);
    // The zero byte is built as a QByteArray of length one. Passed as a C string, "\0" would count
    // as empty, and replace() would remove the version byte instead of overwriting it.
    QTest::newRow("version 0: nothing more")
        << rulerBytes(coloured, 1).replace(head - 1, 1, QByteArray(1, '\0')) << RyOptionGraphRuler() << head;
    QTest::newRow("another tag") << rulerBytes(coloured, 1, "RyGraphRuler") << RyOptionGraphRuler()
                                 << textSize("RyGraphRuler");
}

void TestOverlayOptions::rulerVersions()
{
    checkVersion(RyOptionGraphRuler());
}

void TestOverlayOptions::arcLengthVersions_data()
{
    versionColumns<RyOptionGraphArcLength>();
    const qint64 head = textSize("RyOptionGraphArcLength") + 1;
    QTest::newRow("version 1") << written(changedArcLength()) << changedArcLength() << qint64(-1);
    QTest::newRow("layout of version 1")
        << arcLengthBytes(changedArcLength(), 1) << changedArcLength() << qint64(-1);
    // 255 is the byte that -1 leaves behind. It must be read as the known version and not be
    // sorted below 1.
    QTest::newRow("version -1 as 1") << arcLengthBytes(changedArcLength(), 255) << changedArcLength()
                                     << qint64(-1);
    QTest::newRow("version 0: nothing more")
        << arcLengthBytes(changedArcLength(), 1).replace(head - 1, 1, QByteArray(1, '\0'))
        << RyOptionGraphArcLength() << head;
    // 100 and -20 come back as stored. The negative size also shows that the field is read as a
    // signed number.
    RyOptionGraphArcLength odd = changedArcLength();
    odd.arrowStyle = 100;
    odd.arrowSize = -20;
    QTest::newRow("arrows kept as stored") << arcLengthBytes(odd, 1) << odd << qint64(-1);
    QTest::newRow("another tag") << arcLengthBytes(changedArcLength(), 1, "RyArcLength")
                                 << RyOptionGraphArcLength() << textSize("RyArcLength");
}

void TestOverlayOptions::arcLengthVersions()
{
    checkVersion(RyOptionGraphArcLength());
}

// ---------------------------------------------------------------------------
// Old archive records. A table gives the bytes, the expected result, the
// expected record and whether the reader takes all the bytes.

template <typename Record> static void oldColumns()
{
    QTest::addColumn<QByteArray>("bytes");
    // The old loaders report through a return value. It is false for a foreign tag, an unaccepted
    // version or a wrong closing tag, while the stream status stays Ok in all of these rows.
    QTest::addColumn<bool>("result");
    QTest::addColumn<Record>("expected");
    QTest::addColumn<qint64>("consumed");
}

template <typename Record, typename Read> static void checkOld(Record reading, Read read)
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, result);
    QFETCH(Record, expected);
    QFETCH(qint64, consumed);
    // The loader is handed in, so the same check serves both old layouts. The record is filled in
    // place and compared even if the loader returned false, because some rows expect fields from a
    // rejected record.
    const ReadResult outcome = readWith(bytes, reading, read);
    QCOMPARE(outcome.status, QDataStream::Ok);
    QCOMPARE(outcome.result, result);
    QCOMPARE(reading, expected);
    QCOMPARE(outcome.consumed, consumed < 0 ? qint64(bytes.size()) : consumed);
}

// Generic lambdas wrap the member functions, so one object can be passed for whichever record type
// a test uses. The damaged-record test reuses loadV4.
static auto loadV4 = [](QDataStream& in, auto& record) { return record.loadAsV4(in); };
static auto loadV3 = [](QDataStream& in, auto& record) { return record.loadAsV3(in); };

void TestOverlayOptions::oldIntegral_data()
{
    oldColumns<RyOptionIntegral>();
    // Tells the slot below which loader to use. The bytes cannot decide that: the two layouts
    // share the tag, and for the points of interest even the version is the same.
    QTest::addColumn<bool>("oldest");
    // The old archives use the class name as the tag, whereas the current stream uses "integral".
    const QByteArray tag = "RyOptionIntegral";
    RyOptionIntegral fields;
    fields.brush = QBrush(QColor(1, 2, 3, 4), Qt::SolidPattern);
    fields.showArea = false;
    fields.renderType = 5;
    fields.divisions = QStringLiteral("24");
    const QByteArray body
        = oldBrush(0, QColor(1, 2, 3, 4)) + oldBool(false) + oldInt(5, 4) + oldText("24") + oldClosing(tag);
    QTest::newRow("v4") << oldHead(tag, 1) + body << true << fields << qint64(-1) << false;
    RyOptionIntegral noFill = fields;
    noFill.brush = QBrush(QColor(1, 2, 3, 4), Qt::NoBrush);
    // body.mid(8) drops the eight bytes of the first brush so that another can take their place.
    // The colour is kept although the brush fills nothing.
    QTest::newRow("v4, brush style 54 fills nothing")
        << oldHead(tag, 1) + oldBrush(54, QColor(1, 2, 3, 4)) + body.mid(8) << true << noFill << qint64(-1)
        << false;
    // The closing tag is checked last, when the fields have already been stored. The loader
    // returns false, but the record holds the values that were read and the bytes are all taken.
    QTest::newRow("v4, wrong closing tag")
        << oldHead(tag, 1) + body.chopped(oldClosing(tag).size()) + oldText("/x/") << false << fields
        << qint64(-1) << false;
    QTest::newRow("v4, version 0") << oldHead(tag, 0) + body << false << RyOptionIntegral()
                                   << qint64(oldHead(tag, 0).size()) << false;
    // The foreign tag has 17 letters behind a one-byte length, 18 bytes in all. That is one letter
    // more than the real tag of 16, hence the + 2.
    QTest::newRow("v4, another tag") << oldHead("RyOptionIntegrals", 1) + body << false << RyOptionIntegral()
                                     << qint64(tag.size() + 2) << false;
    // The oldest layout: a logical brush (always solid) and showArea only.
    RyOptionIntegral oldest;
    // Nothing but these two members is set. The method and the divisions are not part of this
    // layout, so they stay at 0 and "10".
    oldest.brush = QBrush(QColor(9, 8, 7, 6), Qt::SolidPattern);
    oldest.showArea = false;
    QTest::newRow("v3") << oldHead(tag, 2) + oldLogBrush(QColor(9, 8, 7, 6)) + oldBool(false)
            + oldClosing(tag)
                        << true << oldest << qint64(-1) << true;
    // A negative version is rejected. No more bytes follow, so the loader must give up right after
    // the version, or the stream status would no longer be Ok.
    QTest::newRow("v3, version -1") << oldHead(tag, -1) << false << RyOptionIntegral() << qint64(-1) << true;
}

void TestOverlayOptions::oldIntegral()
{
    QFETCH(bool, oldest);
    if (oldest)
        checkOld(RyOptionIntegral(), loadV3);
    else
        checkOld(RyOptionIntegral(), loadV4);
}

void TestOverlayOptions::oldTable_data()
{
    oldColumns<RyOptionTableOfValues>();
    const QByteArray tag = "RyOptionTableOfValues";
    const RyOptionTableOfValues expected = oldTableOptionsRead();
    QTest::newRow("version 2") << oldTableOptionsRecord(2, 3) << true << expected << qint64(-1);
    // Version 1 has no decimal places. The reading record keeps its own 6, which is why the
    // expected value is taken from a fresh record.
    RyOptionTableOfValues version1 = expected;
    version1.decimalPlaces = RyOptionTableOfValues().decimalPlaces;
    QTest::newRow("version 1 keeps the places")
        << oldTableOptionsRecord(1, 0) << true << version1 << qint64(-1);
    // The same limit as in the current stream: two billion places become 10.
    RyOptionTableOfValues tenPlaces = expected;
    tenPlaces.decimalPlaces = 10;
    QTest::newRow("places kept in range")
        << oldTableOptionsRecord(2, 2000000000) << true << tenPlaces << qint64(-1);
    QTest::newRow("version 0") << oldTableOptionsRecord(0, 3) << false << RyOptionTableOfValues()
                               << qint64(oldHead(tag, 0).size());
}

void TestOverlayOptions::oldTable()
{
    checkOld(RyOptionTableOfValues(), loadV4);
}

void TestOverlayOptions::oldPOI_data()
{
    oldColumns<RyOptionPOI>();
    QTest::addColumn<bool>("oldest");
    const QByteArray tag = "RyOptionPOI";
    const RyOptionPOI o = changedPOI();
    const QList<qint32> counts = { o.DPyInt, o.DPxInt, o.DPHInflect, o.DPLocalMax, o.DPLocalMin,
        o.DPInterSect, o.DPVInflect, o.DPPInflect, o.DPPolarTurn, o.DPPointDiscont, o.DPHAsym, o.DPVAsym };
    // Both layouts begin with the same tag and version 1, and differ in the text in front of each
    // count. Read with the wrong loader, the counts would be taken from the wrong bytes.
    QByteArray v4 = oldHead(tag, 1);
    QByteArray v3 = oldHead(tag, 1);
    for (qint32 count : counts) {
        v4 += oldInt(count, 4);
        v3 += oldText("DP") + oldInt(count, 4);
    }
    QTest::newRow("v4") << v4 + oldClosing(tag) << true << o << qint64(-1) << false;
    QTest::newRow("v3, a text before each count") << v3 + oldClosing(tag) << true << o << qint64(-1) << true;
    // The final slash is missing, so the result is false, but the twelve counts read before it
    // remain in the record.
    QTest::newRow("v4, wrong closing tag keeps the counts")
        << v4 + oldText("/RyOptionPOI") << false << o << qint64(-1) << false;
    QTest::newRow("v4, version 0") << oldHead(tag, 0) << false << RyOptionPOI() << qint64(-1) << false;
    // The tag differs in letter case alone, so the comparison must be case sensitive. Its 11
    // letters and the length byte make the 12 bytes taken.
    QTest::newRow("v3, another tag") << oldHead("RyOptionPoi", 1) << false << RyOptionPOI()
                                     << qint64(tag.size() + 1) << true;
}

void TestOverlayOptions::oldPOI()
{
    QFETCH(bool, oldest);
    if (oldest)
        checkOld(RyOptionPOI(), loadV3);
    else
        checkOld(RyOptionPOI(), loadV4);
}

void TestOverlayOptions::oldDerivative_data()
{
    oldColumns<RyOptionDerivative>();
    QTest::addColumn<bool>("oldest");
    const QByteArray tag = "RyOptionDerivative";
    RyOptionDerivative v4;
    v4.pen = samplePen(QColor(5, 6, 7), Qt::DashLine, 1.5);
    v4.kind = 1;
    QTest::newRow("v4: plain pen and kind")
        << oldHead(tag, 1) + oldPlainPen(1, QColor(5, 6, 7), 1.5) + oldInt(1, 4) + oldClosing(tag) << true
        << v4 << qint64(-1) << false;
    // This layout holds nothing but the pen, so kind keeps its factory value 0.
    RyOptionDerivative v3;
    v3.pen = samplePen(QColor(5, 6, 7), Qt::DotLine, 3.0);
    QTest::newRow("v3: extended pen only")
        << oldHead(tag, 1) + oldLogPen(QColor(5, 6, 7), 3.0, 65538) + oldClosing(tag) << true << v3
        << qint64(-1) << true;
    QTest::newRow("v4, version 0") << oldHead(tag, 0) << false << RyOptionDerivative() << qint64(-1) << false;
}

void TestOverlayOptions::oldDerivative()
{
    QFETCH(bool, oldest);
    RyOptionDerivative reading;
    if (oldest)
        checkOld(reading, loadV3);
    else
        checkOld(reading, loadV4);
}

void TestOverlayOptions::oldMarkedPoint_data()
{
    oldColumns<RyOptionMarkedPoint>();
    const QByteArray tag = "RyOptionMarkedPoint";
    RyOptionMarkedPoint expected;
    expected.style = 9;
    // The record holds 60 tenths, which gives a size of 6. Taken over without dividing, the size
    // would be 60.
    expected.size = 6;
    expected.color = QColor(200, 100, 0);
    expected.showConstruction = true;
    const QByteArray fields = oldInt(9, 4) + oldInt(60, 4) + oldColorref(QColor(200, 100, 0));
    QTest::newRow("version 2: size in tenths")
        << oldHead(tag, 2) + fields + oldBool(true) + oldClosing(tag) << true << expected << qint64(-1);
    // Version 1 ends after the colour. The member stays false because the reading record starts
    // with false, not because the bytes say so.
    RyOptionMarkedPoint version1 = expected;
    version1.showConstruction = false;
    QTest::newRow("version 1 keeps the construction lines")
        << oldHead(tag, 1) + fields + oldClosing(tag) << true << version1 << qint64(-1);
    // The fields follow the head, but the loader is expected to stop at the version and leave them
    // unread.
    QTest::newRow("version 0") << oldHead(tag, 0) + fields << false << RyOptionMarkedPoint()
                               << qint64(oldHead(tag, 0).size());
}

void TestOverlayOptions::oldMarkedPoint()
{
    checkOld(RyOptionMarkedPoint(), loadV4);
}

// ---------------------------------------------------------------------------

// Every record cut short leaves the reading record as it was with the stream
// failed; any byte flipped or set to 0xff gives either that or a record whose
// numbers that feed drawing lie in range; never a crash or a hang (the
// sanitizer build checks the rest).
void TestOverlayOptions::damagedRecordsStaySafe()
{
    RyQuietMessages quiet;
    // Used for the records without a limit to check here. Several of them keep odd numbers as
    // stored, which the version tables above expect.
    auto anyRanges = [](const auto&) { return true; };
    // The decimal places are limited by the table's reader, so they must hold for damaged bytes
    // too. The style is left out because the reader accepts values such as 12.
    auto tableRanges = [](const RyOptionTableOfValues& o) {
        return o.decimalPlaces >= RyOptionTableOfValues::FewestDecimalPlaces
            && o.decimalPlaces <= RyOptionTableOfValues::MostDecimalPlaces;
    };
    // The stream operator has no result of its own. Returning true gives it the same shape as the
    // old loaders, and damage shows in the stream status instead.
    auto streamed = [](QDataStream& in, auto& record) {
        in >> record;
        return true;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        // std::function hides the record type, so records of different types fit into one list.
        // The status goes out by reference because the loops below judge it separately.
        std::function<bool(const QByteArray&, QDataStream::Status&)> read;
    };
    // `fresh` is captured by value and the lambda is not mutable, so one damaged read cannot leave
    // traces in the starting record of the next.
    auto make = [](const char* name, const QByteArray& bytes, auto fresh, auto read, auto ranges) {
        return Case { name, bytes,
            [fresh, read, ranges](const QByteArray& data, QDataStream::Status& status) {
                return readsSafely(data, fresh, read, ranges, status);
            } };
    };
    const QByteArray integralV4 = oldHead("RyOptionIntegral", 1) + oldBrush(0, Qt::red) + oldBool(true)
        + oldInt(3, 4) + oldText("12") + oldClosing("RyOptionIntegral");
    const QList<Case> cases = {
        make("integral", written(changedIntegral()), RyOptionIntegral(), streamed, anyRanges),
        make("old integral", integralV4, RyOptionIntegral(), loadV4, anyRanges),
        make("table", written(changedTable()), RyOptionTableOfValues(), streamed, tableRanges),
        make("table, version 3", tableBytes(changedTable(), 3), RyOptionTableOfValues(), streamed,
            tableRanges),
        make("points of interest", written(changedPOI()), RyOptionPOI(), streamed, anyRanges),
        make("derivative", written(changedDerivative()), RyOptionDerivative(), streamed, anyRanges),
        make("derivative, version 2", derivativeBytes(changedDerivative(), 2), RyOptionDerivative(), streamed,
            anyRanges),
        make("marked point", written(changedMarkedPoint()), RyOptionMarkedPoint(), streamed, anyRanges),
        make("ruler", written(changedRuler()), RyOptionGraphRuler(), streamed, anyRanges),
        make("arc length", written(changedArcLength()), RyOptionGraphArcLength(), streamed, anyRanges),
    };
    for (const Case& c : cases) {
        QDataStream::Status status = QDataStream::Ok;
        // The undamaged bytes must read cleanly first. Otherwise a failing status further down
        // would say nothing about the damage.
        QVERIFY2(c.read(c.bytes, status) && status == QDataStream::Ok, c.name);
        // Covers every length from the empty array up to one byte short of the full record.
        for (int length = 0; length < c.bytes.size(); ++length) {
            const QString what = QStringLiteral("%1 cut to %2 bytes").arg(c.name).arg(length);
            QVERIFY2(c.read(c.bytes.left(length), status), qPrintable(what));
            // A shortened record must fail the stream, even when just the last byte of the closing
            // text is gone. The records in the list must therefore be read to their end.
            QVERIFY2(status != QDataStream::Ok, qPrintable(what));
        }
        for (int i = 0; i < c.bytes.size(); ++i) {
            QByteArray flipped = c.bytes;
            // One bit changes per byte, and the position moves along with the index: byte 0 loses
            // or gains bit 0, byte 10 bit 2. This touches all eight positions without trying eight
            // variants for each byte.
            flipped[i] = char(flipped[i] ^ (1 << (i % 8)));
            QByteArray set = c.bytes;
            // In the high byte of a text length, 0xff announces more than four billion bytes. The
            // reader has to cope with that without trying to fetch them all.
            set[i] = char(0xff);
            // The status is not tested here. A changed bit may lie in a colour or a count and
            // still give a valid record, so both outcomes are accepted as long as the read itself
            // passes.
            QVERIFY2(c.read(flipped, status),
                qPrintable(QStringLiteral("%1: byte %2 flipped").arg(c.name).arg(i)));
            QVERIFY2(c.read(set, status), qPrintable(QStringLiteral("%1: byte %2 set").arg(c.name).arg(i)));
        }
    }
}

// The test class is declared in a source file, so the moc file has to be included behind it.
// Without that include the meta-object that Qt Test uses to find the slots would be undefined.
QTEST_MAIN(TestOverlayOptions)
#include "tst_overlayoptions.moc"
