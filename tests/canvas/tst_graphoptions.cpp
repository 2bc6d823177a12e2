/*
 * Checks how RyOptionGraph4 is built, saved, loaded, assigned and copied, how it sets three home
 * orientations, and how SameRank compares two RankOrder values. The settings tests share one
 * store, the default QSettings of the process, which is emptied before every test row. They plant
 * values there or let a record write them, then compare what a record or the file holds.
 * Constructing a record reads the store too, so whether a record is made before or after a value
 * is stored decides what it starts with.
 */
#include "canvas/RankOrder.h"
#include "canvas/RyOptionGraph4.h"

#include "GraphOptionSamples.h"
#include "RyTestSupport.h"

#include <QSettings>
#include <QtTest>

// The group a newly built record reads its saved defaults from. The record's own keys sit directly
// in it, and the embedded records use sibling groups whose names start with the same text, such as
// RyG-Axes-x.
static const QString Defaults = QStringLiteral("RyG");

// The part of the key before the slash becomes the group, so RyG/FRDivisions lands as FRDivisions
// in the group RyG. Records constructed earlier keep their values until they read again.
static void store(const QString& key, const QVariant& value)
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
}

// The value of `key` in `group` as the store's file on disk holds it, empty
// when the file does not hold it. A store made writes what others hold
// unwritten to its file first: `fileName` spares making one.
static QString onDisk(
    const QString& group, const QString& key, const QString& fileName = QSettings().fileName())
{
    // The file is read as plain text because a QSettings object would also answer with values that
    // are still in memory. Text mode turns CRLF into LF; a carriage return left on a header would
    // spoil the removal of its brackets.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QString current;
    // A header sets the group for the lines after it: [RyG-Axes-x] has 12 characters, and the 10
    // from index 1 are the name. The equals sign is part of the key match, so a longer key with
    // the same beginning does not match. The value comes back as the file spells it, with no
    // unescaping.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            current = line.mid(1, line.size() - 2);
        else if (current == group && line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    // A key stored with an empty value gives the same result as a missing one, so tests should
    // look for values that are not empty.
    return QString();
}

// Turns a brush into text that fits a QVariant column and reads well in a failure message. Alpha
// comes first in the colour: #3c00c800 is alpha 3c, green c8, and style 1 is Qt::SolidPattern.
// Gradients and textures are not told apart.
static QString brushText(const QBrush& brush)
{
    return QStringLiteral("%1 style %2").arg(brush.color().name(QColor::HexArgb)).arg(int(brush.style()));
}

// Qt Test calls the private slots by name: initTestCase once, init before every test function and
// every data row, and a slot ending in _data to fill the table for the slot it is named after.
class TestGraphOptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void newRecordHoldsTheSavedDefaults();
    void ownKeys_data();
    void ownKeys();
    void embeddedGroups_data();
    void embeddedGroups();
    void settingsRoundTrip();
    void writtenRecordIsOnDisk();
    void embeddedRecordWritesToTheStoreItIsHanded();

    void assignmentLeavesOverlayOptions();
    void copyHoldsBuiltInOverlayOptions();

    void homeOrientations_data();
    void homeOrientations();

    void sameRank_data();
    void sameRank();
};

void TestGraphOptions::initTestCase()
{
    // If this fails, Qt Test runs none of the test functions, and init does not get to clear a
    // store either.
    QVERIFY(ryUseProgramSettings());
}

// Record constructors read the store, so a value left by an earlier row would change what the next
// one starts with. The sync empties the file as well, which the checks through onDisk depend on.
void TestGraphOptions::init()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

// With an empty store a new record holds the factory values, then the
// defaults of the settings readers where they differ: typeToEnter is set
// false and read true, and the arc length takes the settings' 4 pt pen.
void TestGraphOptions::newRecordHoldsTheSavedDefaults()
{
    const RyOptionGraph4 fresh;
    QVERIFY(fresh.typeToEnter);
    QVERIFY(fresh.FROnly);
    QVERIFY(!fresh.FRAgree);
    // With alpha 3c the default brush is translucent, and the comparison covers alpha as well as
    // colour and pattern.
    QCOMPARE(brushText(fresh.FRBrush), QStringLiteral("#3c00c800 style 1"));
    QCOMPARE(fresh.FRDivisions, 200);
    QCOMPARE(fresh.DPArea, 4);
    QCOMPARE(fresh.arcLengthOptions.pen.widthF(), 4.0);
    QCOMPARE(int(fresh.arcLengthOptions.arrowStyle), 8);
    // For the marked point, reading an empty store gives the same values as its default
    // constructor, unlike the arc length with its pen.
    QCOMPARE(fresh.markedPointOptions, RyOptionMarkedPoint());
    QVERIFY(!fresh.mode3D && !fresh.autoRotate && !fresh.rotateZ2Auto);
    QCOMPARE(fresh.planeSizeFactor, 1.0);

    // These are stored after the first record was built, so the second one can have them from its
    // constructor alone. Style 6 is checked next to style 7 to show that the index in the group
    // name keeps the styles apart.
    store(QStringLiteral("RyG/FRDivisions"), 300);
    store(QStringLiteral("RyG-Integral/RenderType"), 4);
    store(QStringLiteral("RyG-Functions-7/VAsym"), false);
    const RyOptionGraph4 saved;
    QCOMPARE(saved.FRDivisions, 300);
    QCOMPARE(saved.integralOptions.renderType, 4);
    QVERIFY(!saved.functionStyles[7].VAsym);
    QVERIFY(saved.functionStyles[6].VAsym);
}

// The record's own keys, read into a record whose members all differ from
// the defaults: a missing key gives its default, not the current value.
void TestGraphOptions::ownKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("read");
    // An invalid QVariant tells ownKeys to store nothing, so the row tests the reader's default
    // for that key.
    const QVariant missing;
    // A number outside the range becomes the nearer limit, not the default: FRDivisions is held to
    // 50 to 500, so 10 reads as 50 and not 200. DPArea is held to 0 to 10 in the same way.
    QTest::newRow("FRDivisions 10") << "FRDivisions" << QVariant(10) << QVariant(50);
    QTest::newRow("FRDivisions 10000") << "FRDivisions" << QVariant(10000) << QVariant(500);
    QTest::newRow("FRDivisions missing") << "FRDivisions" << missing << QVariant(200);
    QTest::newRow("DPArea -3") << "DPArea" << QVariant(-3) << QVariant(0);
    QTest::newRow("DPArea 99") << "DPArea" << QVariant(99) << QVariant(10);
    QTest::newRow("DPArea missing") << "DPArea" << missing << QVariant(4);
    QTest::newRow("FRBrush missing") << "FRBrush" << missing << QVariant("#3c00c800 style 1");
    // The expected side uses the form of brushText: opaque blue is #ff0000ff and Qt::CrossPattern
    // is style 11.
    QTest::newRow("FRBrush stored") << "FRBrush" << QVariant(QBrush(Qt::blue, Qt::CrossPattern))
                                    << QVariant("#ff0000ff style 11");
    QTest::newRow("typeToEnter missing") << "typeToEnter" << missing << QVariant(true);
    QTest::newRow("FROnly missing") << "FROnly" << missing << QVariant(true);
    QTest::newRow("FRAgree missing") << "FRAgree" << missing << QVariant(false);
    QTest::newRow("FRSolid missing") << "FRSolid" << missing << QVariant(true);
    QTest::newRow("ReplacePlusMinusOnDisplay missing")
        << "ReplacePlusMinusOnDisplay" << missing << QVariant(true);
    QTest::newRow("RightClickOnAxes missing") << "RightClickOnAxes" << missing << QVariant(true);
    QTest::newRow("JoinDomainJumps missing") << "JoinDomainJumps" << missing << QVariant(true);
    QTest::newRow("findExactValues missing") << "findExactValues" << missing << QVariant(true);
    // A stored false has to win over the default of true.
    QTest::newRow("findExactValues stored") << "findExactValues" << QVariant(false) << QVariant(false);
}

void TestGraphOptions::ownKeys()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, read);
    // The record is built before the value is stored, so its constructor cannot pick the value up
    // and readSettings has to do the work.
    RyOptionGraph4 o;
    changeStored(o);
    if (stored.isValid())
        store(Defaults + QLatin1Char('/') + key, stored);
    o.readSettings(Defaults);
    // Maps each key to the member it is read into. A new row in ownKeys_data needs an entry here;
    // without one the lookup gives an invalid QVariant and the row fails.
    const QMap<QString, QVariant> fields = {
        { "FRDivisions", o.FRDivisions },
        { "DPArea", o.DPArea },
        { "FRBrush", brushText(o.FRBrush) },
        { "typeToEnter", o.typeToEnter },
        { "FROnly", o.FROnly },
        { "FRAgree", o.FRAgree },
        { "FRSolid", o.FRSolid },
        { "ReplacePlusMinusOnDisplay", o.ReplacePlusMinusOnDisplay },
        { "RightClickOnAxes", o.RightClickOnAxes },
        { "JoinDomainJumps", o.JoinDomainJumps },
        { "findExactValues", o.findExactValues },
    };
    QCOMPARE(fields.value(key), read);
}

// Each embedded record reads its own group, named from the prefix.
void TestGraphOptions::embeddedGroups_data()
{
    // In each row the stored and the expected value differ, so a pass shows both that the right
    // group was read and that the reader corrected the value: shadingOpacity 5 becomes 10 and
    // PointSize 60 becomes 50.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("read");
    QTest::newRow("plane") << "RyG-Axes/ShowOriginStyle" << QVariant(7) << 4;
    // Names build up by nesting: the axis adds -x to the group of its plane, and a function style
    // adds its index to RyG-Functions.
    QTest::newRow("plane's x axis") << "RyG-Axes-x/AxisType" << QVariant(9) << 6;
    QTest::newRow("space") << "RyG-Space/shadingOpacity" << QVariant(5) << 10;
    QTest::newRow("function style 0") << "RyG-Functions-0/PointStyle" << QVariant(20) << 8;
    QTest::newRow("function style 7") << "RyG-Functions-7/PointSize" << QVariant(60) << 50;
    QTest::newRow("function style 9") << "RyG-Functions-9/EndCircleSize" << QVariant(-1) << 0;
    QTest::newRow("tangent") << "RyG-Derivative/Style" << QVariant(7) << 1;
    QTest::newRow("integral") << "RyG-Integral/RenderType" << QVariant(9) << 7;
    QTest::newRow("ruler") << "RyG-Ruler/arrowStyle" << QVariant(30) << 21;
    QTest::newRow("marked point") << "RyG-MarkedPoint/Size" << QVariant(60) << 50;
    QTest::newRow("table") << "RyG-TableOfValues/Style" << QVariant(9) << 7;
    QTest::newRow("arc length") << "RyG-ArcLength/arrowSize" << QVariant(60) << 50;
    QTest::newRow("points of interest") << "RyG-POI/DPyInt" << QVariant(12) << 10;
}

void TestGraphOptions::embeddedGroups()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, read);
    store(key, stored);
    RyOptionGraph4 o;
    o.readSettings(Defaults);
    // Store keys and member names can differ: the derivative's Style is read into kind.
    const QMap<QString, int> fields = {
        { "RyG-Axes/ShowOriginStyle", o.planeOptions.ShowOriginStyle },
        { "RyG-Axes-x/AxisType", o.planeOptions.xAxisOptions.AxisType },
        { "RyG-Space/shadingOpacity", o.spaceOptions.shadingOpacity },
        { "RyG-Functions-0/PointStyle", o.functionStyles[0].PointStyle },
        { "RyG-Functions-7/PointSize", o.functionStyles[7].PointSize },
        { "RyG-Functions-9/EndCircleSize", o.functionStyles[9].EndCircleSize },
        { "RyG-Derivative/Style", o.derivativeOptions.kind },
        { "RyG-Integral/RenderType", o.integralOptions.renderType },
        { "RyG-Ruler/arrowStyle", o.rulerOptions.arrowStyle },
        { "RyG-MarkedPoint/Size", o.markedPointOptions.size },
        { "RyG-TableOfValues/Style", o.tableOfValuesOptions.style },
        { "RyG-ArcLength/arrowSize", o.arcLengthOptions.arrowSize },
        { "RyG-POI/DPyInt", o.poiOptions.DPyInt },
    };
    // The fallback of -1000 is no row's expected value. The usual fallback of 0 would let the
    // EndCircleSize row pass even without an entry in the map.
    QCOMPARE(fields.value(key, -1000), read);
}

// Everything that is read comes back; mode3D, the rotation switches and
// planeSizeFactor never reach the store and keep the reader's values.
void TestGraphOptions::settingsRoundTrip()
{
    RyOptionGraph4 source;
    // Built before anything is written, so it starts from the defaults and can get the source's
    // values through readSettings alone.
    RyOptionGraph4 reading;
    setRunTimeSwitches(reading);
    // Inverting the value makes it differ from the default whatever that default is.
    source.functionStyles[7].VAsym = !source.functionStyles[7].VAsym;
    source.functionStyles[7].PointStyle = 5;
    source.planeOptions.ShowOriginStyle = 3;
    source.planeOptions.xAxisOptions.Max = QStringLiteral("2pi");
    source.spaceOptions.shadingOpacity = 200;
    source.derivativeOptions = changedDerivative();
    source.integralOptions = changedIntegral();
    source.rulerOptions = changedRuler();
    source.markedPointOptions = changedMarkedPoint();
    source.tableOfValuesOptions = changedTable();
    source.arcLengthOptions = changedArcLength();
    source.poiOptions = changedPOI();
    source.FROnly = false;
    source.FRAgree = true;
    source.FRBrush = QBrush(QColor(200, 0, 0, 90), Qt::Dense3Pattern);
    source.FRDivisions = 321;
    source.FRSolid = false;
    source.ReplacePlusMinusOnDisplay = false;
    source.RightClickOnAxes = false;
    source.typeToEnter = false;
    source.findExactValues = false;
    source.JoinDomainJumps = false;
    source.DPArea = 7;
    // This and the next three members are set to show that they are not carried over by the store.
    source.mode3D = true;
    source.autoRotate = true;
    source.rotateXAuto = true;
    source.planeSizeFactor = 3.0;
    source.writeSettings(Defaults);
    reading.readSettings(Defaults);

    // The copy constructor leaves the overlay options at their built-in values, so copyWhole
    // follows to give the expected record those of the source.
    RyOptionGraph4 expected(source);
    copyWhole(expected, source);
    expected.mode3D = reading.mode3D;
    expected.autoRotate = reading.autoRotate;
    expected.rotateXAuto = reading.rotateXAuto;
    expected.rotateY2Auto = reading.rotateY2Auto;
    expected.rotateZAuto = reading.rotateZAuto;
    expected.planeSizeFactor = reading.planeSizeFactor;
    // Needed besides the whole comparison: expected took mode3D from the reader, so the two would
    // agree even if the source's true had come through the store.
    QVERIFY(!reading.mode3D);
    QCOMPARE(reading, expected);

    QSettings settings;
    settings.beginGroup(Defaults);
    QStringList keys = settings.childKeys();
    keys.sort();
    // The list is exact, so a new key of the record itself must be added here. The sort is case
    // sensitive, which puts the two names starting in lower case last.
    QCOMPARE(keys,
        QStringList({ "DPArea", "FRAgree", "FRBrush", "FRDivisions", "FROnly", "FRSolid", "JoinDomainJumps",
            "ReplacePlusMinusOnDisplay", "RightClickOnAxes", "findExactValues", "typeToEnter" }));
    settings.endGroup();
    // childGroups works relative to the current group, so endGroup has to come first. Unlike the
    // keys, the groups are tested for presence, and further ones are allowed.
    const QStringList groups = settings.childGroups();
    for (const char* group : { "RyG-Axes", "RyG-Axes-x", "RyG-Axes-Grid", "RyG-Space", "RyG-Space-z",
             "RyG-Functions-0", "RyG-Functions-9", "RyG-Derivative", "RyG-Integral", "RyG-Ruler",
             "RyG-MarkedPoint", "RyG-TableOfValues", "RyG-ArcLength", "RyG-POI" })
        QVERIFY2(groups.contains(QLatin1String(group)), group);
}

// "Set As Default" relies on a written record being on disk when its writer
// goes, the records it embeds (an axis of the plane, a function style)
// with it.
void TestGraphOptions::writtenRecordIsOnDisk()
{
    RyOptionGraph4 source;
    // One value is taken from each level: an axis inside the plane, an indexed function style, and
    // the record itself.
    source.planeOptions.xAxisOptions.Max = QStringLiteral("2pi");
    source.functionStyles[7].PointStyle = 5;
    source.FRDivisions = 321;
    source.writeSettings(Defaults);
    QCOMPARE(onDisk(QStringLiteral("RyG-Axes-x"), QStringLiteral("Max")), QStringLiteral("2pi"));
    QCOMPARE(onDisk(QStringLiteral("RyG-Functions-7"), QStringLiteral("PointStyle")), QStringLiteral("5"));
    QCOMPARE(onDisk(Defaults, QStringLiteral("FRDivisions")), QStringLiteral("321"));
}

// An embedded record is written to the store the record embedding it hands
// it, which goes to disk once, with the outer record: the embedded writers
// neither open a store of their own nor write the file themselves.
void TestGraphOptions::embeddedRecordWritesToTheStoreItIsHanded()
{
    QSettings outer;
    // Fetched before anything is written, so that the checks ahead of the sync can pass it to
    // onDisk. Leaving it out there would create another store and put the pending values in the
    // file.
    const QString file = outer.fileName();
    RyOptionGraph4 source;
    source.planeOptions.xAxisOptions.Max = QStringLiteral("3pi");
    source.functionStyles[2].PointStyle = 6;
    // The plane is given its complete group name, while a function style is given the prefix and
    // an index and forms RyG-Functions-2 itself.
    source.planeOptions.writeSettings(QStringLiteral("RyG-Axes"), &outer);
    source.functionStyles[2].writeSettings(QStringLiteral("RyG-Functions"), 2, &outer);
    QCOMPARE(outer.value(QStringLiteral("RyG-Axes-x/Max")).toString(), QStringLiteral("3pi"));
    // The value is visible through outer but not yet in the file. QSettings also saves by itself
    // from the event loop, so running one between the writes and this check would break the test.
    QCOMPARE(onDisk(QStringLiteral("RyG-Axes-x"), QStringLiteral("Max"), file), QString());
    QCOMPARE(onDisk(QStringLiteral("RyG-Functions-2"), QStringLiteral("PointStyle"), file), QString());
    // One sync brings both embedded records to disk, after which onDisk may look up the file name
    // itself.
    outer.sync();
    QCOMPARE(onDisk(QStringLiteral("RyG-Axes-x"), QStringLiteral("Max")), QStringLiteral("3pi"));
    QCOMPARE(onDisk(QStringLiteral("RyG-Functions-2"), QStringLiteral("PointStyle")), QStringLiteral("6"));

    // Read back through the store handed to the readers.
    RyOptionGraph4 read;
    read.planeOptions.readSettings(QStringLiteral("RyG-Axes"), &outer);
    read.functionStyles[2].readSettings(QStringLiteral("RyG-Functions"), 2, &outer);
    QCOMPARE(read.planeOptions.xAxisOptions.Max, QStringLiteral("3pi"));
    QCOMPARE(read.functionStyles[2].PointStyle, 6);
}

void TestGraphOptions::assignmentLeavesOverlayOptions()
{
    RyOptionGraph4 source;
    changeStored(source);
    setRunTimeSwitches(source);
    RyOptionGraph4 target;
    // A snapshot of the target before assignment. The copy alone would not do: its arc length pen
    // would be 0.5 wide where the target's, read from the empty store, is 4.
    RyOptionGraph4 beforeWhole(target);
    copyWhole(beforeWhole, target);
    // Guards the checks below, which would prove nothing if source and target held equal options
    // from the start.
    QVERIFY(source.integralOptions != target.integralOptions);

    target = source;

    // The overlay options and planeSizeFactor stay the target's own ...
    QCOMPARE(target.integralOptions, beforeWhole.integralOptions);
    QCOMPARE(target.derivativeOptions, beforeWhole.derivativeOptions);
    QCOMPARE(target.rulerOptions, beforeWhole.rulerOptions);
    QCOMPARE(target.markedPointOptions, beforeWhole.markedPointOptions);
    QCOMPARE(target.tableOfValuesOptions, beforeWhole.tableOfValuesOptions);
    QCOMPARE(target.arcLengthOptions, beforeWhole.arcLengthOptions);
    QCOMPARE(target.planeSizeFactor, 1.0);
    // ... and everything else is the source's, the rotation switches too.
    RyOptionGraph4 expected(source);
    copyWhole(expected, source);
    expected.derivativeOptions = beforeWhole.derivativeOptions;
    expected.integralOptions = beforeWhole.integralOptions;
    expected.rulerOptions = beforeWhole.rulerOptions;
    expected.markedPointOptions = beforeWhole.markedPointOptions;
    expected.tableOfValuesOptions = beforeWhole.tableOfValuesOptions;
    expected.arcLengthOptions = beforeWhole.arcLengthOptions;
    expected.planeSizeFactor = beforeWhole.planeSizeFactor;
    QCOMPARE(target, expected);
}

// A copy reads no settings: its overlay options are the built-in ones, not
// the saved defaults (an empty store gives the arc length a 4 pt pen; the
// built-in one is 0.5 pt).
void TestGraphOptions::copyHoldsBuiltInOverlayOptions()
{
    RyOptionGraph4 source;
    changeStored(source);
    // Values that a record built from the store would take up. The copy must show neither of them.
    store(QStringLiteral("RyG-Integral/RenderType"), 5);
    store(QStringLiteral("RyG-MarkedPoint/Size"), 20);

    const RyOptionGraph4 copy(source);
    QCOMPARE(copy.derivativeOptions, RyOptionDerivative());
    QCOMPARE(copy.integralOptions, RyOptionIntegral());
    QCOMPARE(copy.rulerOptions, RyOptionGraphRuler());
    QCOMPARE(copy.markedPointOptions, RyOptionMarkedPoint());
    QCOMPARE(copy.tableOfValuesOptions, RyOptionTableOfValues());
    QCOMPARE(copy.arcLengthOptions, RyOptionGraphArcLength());
    // The pen width tells the two origins apart: 0.5 is built in, 4 would mean that the settings
    // had been read.
    QCOMPARE(copy.arcLengthOptions.pen.widthF(), 0.5);
    // Outside the overlay options the copy follows the source, poiOptions included.
    QCOMPARE(copy.FRDivisions, source.FRDivisions);
    QCOMPARE(copy.planeOptions, source.planeOptions);
    QCOMPARE(copy.functionStyles[4], source.functionStyles[4]);
    QCOMPARE(copy.poiOptions, source.poiOptions);
}

void TestGraphOptions::homeOrientations_data()
{
    QTest::addColumn<QString>("operations");
    QTest::addColumn<QList<double>>("right");
    QTest::addColumn<QList<double>>("down");
    // Here a and c are the square roots of 0.2 and 0.5 to six decimals, and b is that of 0.6 to
    // fifteen. The squared length of a down vector is therefore about 1.0000007, and rounding or
    // normalizing the values would fail the test.
    const double a = 0.447214;
    const double b = 0.774596690245918;
    const double c = 0.707107;
    QTest::newRow("zUp") << "U" << QList<double>({ -c, c, 0 }) << QList<double>({ a, a, -b });
    QTest::newRow("zLeft") << "L" << QList<double>({ c, 0, -c }) << QList<double>({ a, -b, a });
    QTest::newRow("zRight") << "R" << QList<double>({ c, 0, c }) << QList<double>({ -a, -b, a });
    // The last operation decides: LR expects the same vectors as R alone, and RU the same as U.
    QTest::newRow("zLeft then zRight") << "LR" << QList<double>({ c, 0, c }) << QList<double>({ -a, -b, a });
    QTest::newRow("zRight then zUp") << "RU" << QList<double>({ -c, c, 0 }) << QList<double>({ a, a, -b });
}

// The values are exactly the decimals given, not unit vectors, and the first
// frame vector (viewDepth) keeps its value.
void TestGraphOptions::homeOrientations()
{
    QFETCH(QString, operations);
    QFETCH(QList<double>, right);
    QFETCH(QList<double>, down);
    RyOptionGraph4 o;
    // Turning the frame first gives viewDepth a value of its own to keep, and shows that the home
    // vectors replace the current ones instead of being turned from them.
    o.spaceOptions.rotateZ(0.4);
    o.spaceOptions.rotateX(-0.3);
    const RyVector3D depth = o.spaceOptions.viewDepth;
    for (QChar operation : operations) {
        if (operation == 'U')
            o.zUp();
        else if (operation == 'L')
            o.zLeft();
        else
            o.zRight();
    }
    QCOMPARE(o.spaceOptions.viewDepth, depth);
    const RyVector3D& r = o.spaceOptions.viewRight;
    const RyVector3D& d = o.spaceOptions.viewDown;
    QCOMPARE(QList<double>({ r.x, r.y, r.z }), right);
    QCOMPARE(QList<double>({ d.x, d.y, d.z }), down);
    // A plain == allows no tolerance, as QCOMPARE does for two doubles. The long decimal is in z
    // after U and in y after L or R, hence the two alternatives.
    QVERIFY(d.y == -0.774596690245918 || d.z == -0.774596690245918);
}

// The rows spell out the rule: two orders are the same if at every position the ranks are equal,
// either rank is 11, or the flag in a is 1. With 4 against 9 at position 4, a flag of 1 there
// gives true and a flag of 2 gives false.
void TestGraphOptions::sameRank_data()
{
    QTest::addColumn<QList<int>>("ranksA");
    QTest::addColumn<QList<int>>("flagsA");
    QTest::addColumn<QList<int>>("ranksB");
    QTest::addColumn<bool>("same");
    // Each list needs an entry for every index below RankOrder::Positions, because sameRank reads
    // them all without checking their size.
    const QList<int> ranks = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
    const QList<int> noFlags = QVector<int>(11, 0).toList();
    QList<int> other = ranks;
    other[4] = 9;
    QList<int> anyInA = ranks;
    anyInA[4] = 11;
    QList<int> flagged = noFlags;
    flagged[4] = 1;
    QList<int> flagTwo = noFlags;
    flagTwo[4] = 2;
    QList<int> lastDiffers = ranks;
    // Differs at index 10 alone, so a comparison that stops one position early would wrongly
    // report the orders as equal.
    lastDiffers[10] = 0;
    QTest::newRow("equal") << ranks << noFlags << ranks << true;
    QTest::newRow("one rank differs") << ranks << noFlags << other << false;
    QTest::newRow("rank 11 in a") << anyInA << noFlags << other << true;
    QTest::newRow("rank 11 in b") << other << noFlags << anyInA << true;
    QTest::newRow("flag 1 in a") << ranks << flagged << other << true;
    // The counterpart of the row before: with the orders swapped, the flag is on b's side and no
    // longer hides the difference, so SameRank is not symmetric.
    QTest::newRow("flag 1 in b only") << other << noFlags << ranks << false;
    QTest::newRow("flag 2 is no flag") << ranks << flagTwo << other << false;
    QTest::newRow("last position differs") << ranks << noFlags << lastDiffers << false;
}

void TestGraphOptions::sameRank()
{
    QFETCH(QList<int>, ranksA);
    QFETCH(QList<int>, flagsA);
    QFETCH(QList<int>, ranksB);
    QFETCH(bool, same);
    RankOrder a;
    RankOrder b;
    for (int i = 0; i < RankOrder::Positions; ++i) {
        a.ranks[i] = ranksA[i];
        a.flags[i] = quint8(flagsA[i]);
        b.ranks[i] = ranksB[i];
        // Setting them all makes the test strict: if b's flags were honoured, every position would
        // match and the rows expecting false would fail.
        b.flags[i] = 1; // b's flags do not count
    }
    QCOMPARE(SameRank(a, b), same);
}

// Supplies main. The moc output is included after it because a class with Q_OBJECT is defined in
// this .cpp and not in a header.
QTEST_MAIN(TestGraphOptions)
#include "tst_graphoptions.moc"
