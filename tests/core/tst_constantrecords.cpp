/*
 * Checks how RyConstant and RyConstantSet are written to a QDataStream and read back from the
 * layouts of several document generations. Records are built in memory, by saveTo or field by
 * field, and handed to the loader of their generation; then the object is compared with what went
 * in. The loaders depend on the global LoadingVersion, so a test sets it before reading, and init
 * clears it before the next test. Other cases feed cut, altered or out-of-range records and check
 * what the set holds afterwards.
 */
#include "core/LoadingGeneration.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"

#include "RyTestSupport.h"

#include <QBuffer>
#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <limits>

RY_ALSO_DECIMAL_COMMA

// Document streams are written and read at version 12.
static void prepare(QDataStream& stream)
{
    // Without a fixed version the stream takes the default of the Qt in use, and the bytes written
    // could vary with the library. Writer and reader both need the call.
    stream.setVersion(QDataStream::Qt_4_6);
}

static QByteArray written(const RyConstantSet& set)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    prepare(stream);
    set.saveTo(stream);
    return bytes;
}

// Reads a whole set record of generation 5 or later into `set`.
static bool readWhole(const QByteArray& bytes, RyConstantSet& set, int generation)
{
    // Both globals must be set before the load, because the loader checks LoadingVersion. They
    // keep these values after the return, which roundTrip relies on for its second read.
    LoadingVersion = generation;
    FileFromQT = true;
    QDataStream stream(bytes);
    prepare(stream);
    // A load that succeeds but leaves bytes over counts as a failure too, so a field that is
    // written but not read is noticed here.
    return set.loadFromV5(stream) && stream.atEnd();
}

// A set record as saveTo lays it out for the family of a, graded, with the
// given fade, speed and steps.
static QByteArray familyRecord(double fade, qint32 speed, qint32 steps)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    prepare(out);
    // QStringLiteral matters: a bare literal would go out as a counted 8-bit string instead of a
    // QString, and the tag would not match.
    out << QStringLiteral("RyConstantSet");
    const RyConstantSet source;
    for (int i = 0; i < 5; ++i)
        source.constant(i)->saveTo(out);
    // The casts to qint32 fix each integer at four bytes. The last one is the family index, 0 for
    // a, and the closing string is the animated name.
    out << qint32(0) << false << fade << speed << steps << true << true << qint32(0) << QStringLiteral("a");
    return bytes;
}

// Fields of the older archive layout: little-endian, strings with a one-byte count.
static void appendOldDouble(QByteArray& bytes, double value)
{
    char raw[8];
    qToLittleEndian(value, raw);
    bytes.append(raw, 8);
}

static void appendOldString(QByteArray& bytes, const QByteArray& text)
{
    // The count is a single byte, so a text may have at most 255 characters; those passed here
    // have up to four.
    bytes.append(char(text.size()));
    bytes.append(text);
}

static void appendOldInt(QByteArray& bytes, qint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

// A set that differs from a new one in every stored field.
static void fill(RyConstantSet& set)
{
    const char* values[] = { "pi/4", "-2", "1/3", "0.5", "7" };
    for (int i = 0; i < 5; ++i) {
        RyConstant* constant = set.constant(i);
        // setValue has to come first: called after adjustValue it would replace texts such as pi/4
        // and 1/3 with the whole numbers 10 to 14.
        constant->setValue(i + 10);
        constant->adjustValue(QLatin1String(values[i]));
        constant->setDeltaText(QStringLiteral("1/%1").arg(i + 2));
        constant->setSubstitute(i % 2 == 0);
        constant->setActive(i % 2 == 1);
    }
    set.constant(5)->setValue(8);
    set.constant(6)->setValue(12);
    set.setSpeed(7);
    set.setSteps(9);
    set.setReverse(false);
    set.setGraded(false);
    set.setFamilyFade(0.75);
    // setFamily has to precede startAnimation, since it stops a running animation, while
    // startAnimation leaves the family set. The later setAnimate clears the family and starts the
    // counter anew, so the set ends with b animated, two ticks done and no family.
    set.setFamily(3);
    set.startAnimation(QStringLiteral("th"));
    for (int i = 0; i < 3; ++i)
        set.animateTimer();
    set.setAnimate(QStringLiteral("b"));
    set.animateTimer();
    set.animateTimer();
}

// Qt Test runs the private slots as tests, in the order declared. init is called before each test
// and each data row, and a slot ending in _data supplies the rows for the slot of the same name.
class TestConstantRecords : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void constantRecordLayout();
    void previousConstantRecord();
    void unknownConstantTag();
    void olderGenerationReadsNothingHere();
    void generation4();
    void generation3();
    void damagedRecords();
    void familyFadeIsBounded_data();
    void familyFadeIsBounded();
    void animationSettingsAreReadWithinTheControls_data();
    void animationSettingsAreReadWithinTheControls();
};

void TestConstantRecords::init()
{
    // The tests leave their generation in these globals; without the reset one test's reading
    // would depend on which test ran before it.
    LoadingVersion = 0;
    FileFromQT = false;
}

void TestConstantRecords::roundTrip_data()
{
    QTest::addColumn<int>("generation");
    QTest::newRow("generation 5") << 5;
    QTest::newRow("generation 6") << 6;
}

void TestConstantRecords::roundTrip()
{
    QFETCH(int, generation);
    RyConstantSet source;
    fill(source);
    RyConstantSet target;
    QVERIFY(readWhole(written(source), target, generation));
    for (int i = 0; i < 5; ++i) {
        const RyConstant* from = source.constant(i);
        const RyConstant* to = target.constant(i);
        QCOMPARE(to->valueText(), from->valueText());
        QCOMPARE(to->deltaText(), from->deltaText());
        QCOMPARE(to->savedValueText(), from->savedValueText());
        QCOMPARE(to->substitute(), from->substitute());
        QCOMPARE(to->active(), from->active());
        QCOMPARE(to->name(), from->name());
    }
    // The record holds the first five constants. Those at 5 and 6 were set to 8 and 12 in the
    // source, yet the target keeps the 1 and 36 of a new set.
    QCOMPARE(target.constant(5)->valueText(), QStringLiteral("1"));
    QCOMPARE(target.constant(6)->valueText(), QStringLiteral("36"));
    QCOMPARE(target.stepCounter(), source.stepCounter());
    // Two ticks of b give 2. Comparing with the source alone would also pass if both counters were
    // 0.
    QCOMPARE(target.stepCounter(), 2);
    QCOMPARE(target.countingDown(), source.countingDown());
    QCOMPARE(target.familyFade(), 0.75);
    QCOMPARE(target.speed(), 7);
    QCOMPARE(target.steps(), 9);
    QVERIFY(!target.reverse());
    QVERIFY(!target.graded());
    QCOMPARE(target.familyIndex(), -1);
    QCOMPARE(target.animatedName(), QStringLiteral("b"));
    // Reading restores the settings but starts nothing.
    QVERIFY(!target.animating());
    QVERIFY(!target.findChild<QTimer*>()->isActive());

    // A family index survives too.
    source.setFamily(2);
    QDataStream again(written(source));
    prepare(again);
    QVERIFY(target.loadFromV5(again));
    QCOMPARE(target.familyIndex(), 2);
    // setFamily(2) ended the animation of b, and U+00FF is the name a set carries after a stop. It
    // replaces the b that the target held from the first read.
    QCOMPARE(target.animatedName(), QString(QChar(0x00FF)));
}

void TestConstantRecords::constantRecordLayout()
{
    RyConstant constant(nullptr);
    constant.setName(QStringLiteral("a"));
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    prepare(stream);
    QVERIFY(constant.saveTo(stream));
    // A QString is stored as a four-byte big-endian byte count followed by UTF-16: the tag has 11
    // characters, hence 22 bytes or 0x16. A one-character text has count 2, and a bool takes one
    // byte.
    const QByteArray expected = QByteArray::fromHex("00000016"
                                                    "005200790043006f006e007300740061006e00740032"
                                                    "00000002"
                                                    "0031" // delta
                                                    "00000002"
                                                    "0031" // value
                                                    "00000002"
                                                    "0031" // saved value
                                                    "01"
                                                    "00" // substitute, active
                                                    "00000002"
                                                    "0061");
    QCOMPARE(bytes.toHex(), expected.toHex());
}

void TestConstantRecords::previousConstantRecord()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    prepare(out);
    // The record tagged without the 2 stores delta, value and saved value as doubles rather than
    // texts, so reading has to turn numbers into text: 2.0 becomes 2.
    out << QStringLiteral("RyConstant") << 0.5 << 2.0 << 0.5 << false << true << QStringLiteral("c");
    LoadingVersion = 5;
    RyConstant constant(nullptr);
    QDataStream in(bytes);
    prepare(in);
    in >> constant;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(constant.deltaText(), ryLocalised("0.5"));
    QCOMPARE(constant.valueText(), QStringLiteral("2"));
    QCOMPARE(constant.savedValueText(), ryLocalised("0.5"));
    QVERIFY(!constant.substitute());
    QVERIFY(constant.active());
    QCOMPARE(constant.name(), QStringLiteral("c"));
}

void TestConstantRecords::unknownConstantTag()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    prepare(out);
    out << QStringLiteral("RyConstant3") << qint32(42);
    LoadingVersion = 6;
    RyConstant constant(nullptr);
    QDataStream in(bytes);
    prepare(in);
    // An unknown tag still counts as success: the tag is consumed, what follows is left in the
    // stream, and the constant keeps its value. Reading 42 next proves the position.
    QVERIFY(constant.loadFromV5(in));
    qint32 next = 0;
    in >> next;
    QCOMPARE(next, 42);
    QCOMPARE(constant.valueText(), QStringLiteral("1"));
}

void TestConstantRecords::olderGenerationReadsNothingHere()
{
    const QByteArray bytes = written(RyConstantSet());
    RyConstantSet target;
    QDataStream stream(bytes);
    prepare(stream);
    LoadingVersion = 4;
    // The loaders refuse a generation that is not theirs before reading a byte, so a caller can
    // try them in turn on one stream. The position check at the end covers all five refusals.
    QVERIFY(!target.loadFromV5(stream));
    LoadingVersion = 6;
    QVERIFY(!target.loadFromV4(stream));
    QVERIFY(!target.loadFromV3(stream));
    RyConstant constant(nullptr);
    QVERIFY(!constant.loadFromV4(stream));
    QVERIFY(!constant.loadFromV3(stream));
    QCOMPARE(stream.device()->pos(), 0);
}

void TestConstantRecords::generation4()
{
    QByteArray bytes;
    const char* deltas[] = { "1", "0.5", "pi/4", "2", "1/3" };
    const char* values[] = { "3", "-1.5", "pi", "10", "2/3" };
    for (int i = 0; i < 5; ++i) {
        // These two doubles precede the texts and must not end up in the constant; 99 and -99
        // would stand out if they did.
        appendOldDouble(bytes, 99.0);
        appendOldDouble(bytes, -99.0);
        appendOldString(bytes, deltas[i]);
        appendOldString(bytes, values[i]);
    }
    LoadingVersion = 4;
    FileFromQT = false;
    RyConstantSet set;
    QDataStream stream(bytes);
    prepare(stream);
    QVERIFY(!set.loadFromV5(stream));
    QVERIFY(set.loadFromV4(stream));
    QVERIFY(stream.atEnd());
    for (int i = 0; i < 5; ++i) {
        const RyConstant* constant = set.constant(i);
        // Texts are kept as stored, so 0.5 is compared without ryLocalised, unlike in
        // previousConstantRecord, where it comes from a double.
        QCOMPARE(constant->deltaText(), QLatin1String(deltas[i]));
        QCOMPARE(constant->valueText(), QLatin1String(values[i]));
        // The range centres on the loaded value.
        QCOMPARE(constant->savedValueText(), QLatin1String(values[i]));
    }
    // Value 3 plus five steps of delta 1 gives 8; the bytes above carry neither steps nor speed,
    // so the set keeps its own.
    QCOMPARE(set.constant(0)->highStr(), QStringLiteral("8"));
    QCOMPARE(set.speed(), 4);

    // Cut inside the second constant: the first is read, the rest keep their texts.
    RyConstantSet cut;
    // The first constant takes 20 bytes: two doubles and two strings of two bytes each. A cut at
    // 30 falls two bytes into the second double of the next constant.
    QDataStream shortStream(bytes.left(30));
    prepare(shortStream);
    QVERIFY(!cut.loadFromV4(shortStream));
    QCOMPARE(cut.constant(0)->valueText(), QStringLiteral("3"));
    QCOMPARE(cut.constant(1)->valueText(), QStringLiteral("1"));
    QCOMPARE(cut.constant(1)->deltaText(), QStringLiteral("1"));
}

void TestConstantRecords::generation3()
{
    QByteArray constantBytes;
    appendOldInt(constantBytes, 7);
    constantBytes.append('\1');
    constantBytes.append('\0');
    // A constant here is 4 + 1 + 1 bytes and then five groups of 4 + 8 + 1, together 71 bytes.
    for (int group = 0; group < 5; ++group) {
        appendOldString(constantBytes, "abc");
        appendOldDouble(constantBytes, 1.5);
        constantBytes.append('\1');
    }
    QByteArray bytes;
    for (int i = 0; i < 5; ++i)
        bytes += constantBytes;
    // The loader has to pass over exactly 5 * 71 = 355 bytes and take no value from them. A wrong
    // length anywhere would eat into this marker or leave record bytes in front of it.
    bytes += "tail";
    LoadingVersion = 3;
    RyConstantSet set;
    QDataStream stream(bytes);
    prepare(stream);
    QVERIFY(!set.loadFromV4(stream));
    QVERIFY(set.loadFromV3(stream));
    QCOMPARE(stream.device()->readAll(), QByteArray("tail"));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(set.constant(i)->valueText(), QStringLiteral("1"));
        QCOMPARE(set.constant(i)->deltaText(), QStringLiteral("1"));
    }
}

// Every shortened copy and every copy with one bit flipped: the readers end,
// never crash, and the set stays usable.
void TestConstantRecords::damagedRecords()
{
    RyConstantSet source;
    fill(source);
    const QByteArray bytes = written(source);
    QVector<QByteArray> copies;
    for (int length = 0; length < bytes.size(); ++length)
        copies << bytes.left(length);
    for (int bit = 0; bit < bytes.size() * 8; ++bit) {
        QByteArray copy = bytes;
        // Bit 13, for example, lies in byte 1 and is flipped with the mask 1 << 5.
        copy[bit / 8] = char(copy.at(bit / 8) ^ (1 << (bit % 8)));
        copies << copy;
    }
    RyQuietMessages quiet;
    for (const int generation : { 5, 6 }) {
        LoadingVersion = generation;
        int failures = 0;
        for (const QByteArray& copy : copies) {
            RyConstantSet set;
            QDataStream stream(copy);
            prepare(stream);
            // The source has speed 7 and 9 steps, so finding 4 and 5 after a failed load shows
            // that settings are not taken over from a record that turns out bad.
            if (!set.loadFromV5(stream)) {
                ++failures;
                // The set's own settings stay those of a new set.
                QCOMPARE(set.speed(), 4);
                QCOMPARE(set.steps(), 5);
            }
            // A flipped bit may pass the loader and leave an odd name, index or counter in the
            // set. These calls work with whatever was read.
            set.rangeString();
            for (int i = 0; i < 3; ++i)
                set.animateTimer();
            set.setAnimate(set.animatedName());
        }
        // Every shortened copy is found out.
        QVERIFY(failures >= bytes.size());
    }
}

// A record holds whatever fade some program wrote; a family is drawn with
// powers of it turned into alpha values, which only a fade of 0 to 1 keeps
// within 0..255.
void TestConstantRecords::familyFadeIsBounded_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("read");
    QTest::newRow("the program's own 0.5") << 0.5 << 0.5;
    QTest::newRow("0: only the middle member") << 0.0 << 0.0;
    QTest::newRow("1: all members alike") << 1.0 << 1.0;
    QTest::newRow("above 1") << 1.25 << 1.0;
    QTest::newRow("2") << 2.0 << 1.0;
    QTest::newRow("negative") << -0.5 << 0.0;
    QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << 1.0;
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << 0.0;
    // NaN compares false with both bounds, so it needs a case of its own; it becomes 0.5, the fade
    // of a new set.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0.5;
}

void TestConstantRecords::familyFadeIsBounded()
{
    QFETCH(double, stored);
    QFETCH(double, read);
    RyConstantSet target;
    QVERIFY(readWhole(familyRecord(stored, 4, 30), target, 6));
    QCOMPARE(target.familyFade(), read);
    QCOMPARE(target.steps(), 30);
    QCOMPARE(target.familyIndex(), 0);
    // What is read is written back as read.
    RyConstantSet again;
    QVERIFY(readWhole(written(target), again, 6));
    QCOMPARE(again.familyFade(), read);
}

// The controls offer speeds 2 to 8 and 1 to 30 steps each way, and write
// what they show into the set: a record holds whatever some program wrote,
// and is read as the controls show it, so that showing it changes nothing.
void TestConstantRecords::animationSettingsAreReadWithinTheControls_data()
{
    QTest::addColumn<int>("storedSpeed");
    QTest::addColumn<int>("storedSteps");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("steps");
    const int most = std::numeric_limits<qint32>::max();
    const int least = std::numeric_limits<qint32>::min();
    QTest::newRow("the program's own") << 4 << 5 << 4 << 5;
    QTest::newRow("the slowest and fewest offered") << 2 << 1 << 2 << 1;
    QTest::newRow("the fastest and most offered") << 8 << 30 << 8 << 30;
    // Speed and steps are each moved to the nearer end of their own range: 1 rises to 2, and 31
    // falls to 30.
    QTest::newRow("speed 1, 31 steps") << 1 << 31 << 2 << 30;
    QTest::newRow("speed 0, no steps") << 0 << 0 << 2 << 1;
    QTest::newRow("speed 9, negative steps") << 9 << -3 << 8 << 1;
    QTest::newRow("the ends of an int") << least << most << 2 << 30;
}

void TestConstantRecords::animationSettingsAreReadWithinTheControls()
{
    QFETCH(int, storedSpeed);
    QFETCH(int, storedSteps);
    QFETCH(int, speed);
    QFETCH(int, steps);
    RyConstantSet target;
    // The limits belong to reading. setSpeed itself keeps a number as given, as timerSpeed in
    // tst_constantset.cpp shows.
    QVERIFY(readWhole(familyRecord(0.5, storedSpeed, storedSteps), target, 6));
    QCOMPARE(target.speed(), speed);
    QCOMPARE(target.steps(), steps);
    QCOMPARE(target.familyIndex(), 0);
    QCOMPARE(target.animatedName(), QStringLiteral("a"));
}

// The main function creates a QCoreApplication, which is enough because no widgets are used. The
// moc output is included below since the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestConstantRecords)
#include "tst_constantrecords.moc"
