/*
 * Checks that a page's graph options come through their stream forms intact: the current record,
 * its earlier versions, two older layouts and damaged bytes. In the version and old-layout tests
 * one record is read into, while a second starts from the same values and is given by hand what
 * the bytes should deliver; comparing the two shows a field that is lost, swapped or wrongly
 * touched. The shared records are filled in initTestCase, which Qt Test runs before the tests;
 * these work on copies.
 */
#include "canvas/RyOptionGraph4.h"
#include "core/ReadOld.h"

#include "GraphOptionSamples.h"
#include "OldGraphOptionBytes.h"
#include "RyTestSupport.h"

#include <QtTest>

// The record laid out field by field as a document of `version` holds it,
// independently of the record's own writer; embedded records in their own
// stream form.
static QByteArray graphBytes(const RyOptionGraph4& o, int version, const QString& tag = "RyOptionGraph4")
{
    RecordBytes b;
    b << tag;
    if (tag != QLatin1String("RyOptionGraph4"))
        return b.bytes();
    // One byte, straight after the tag: the version 4 row of versions_data relies on this when it
    // replaces a single byte there.
    b << quint8(version);
    if (version < 5)
        return b.bytes();
    // The stream carries no field names, so position alone tells which value is which. This order
    // has to match the record's writer; golden() compares the two byte by byte.
    b << o.planeOptions;
    for (const RyOptionFunction4& style : o.functionStyles)
        b << style;
    b << o.derivativeOptions << o.integralOptions << o.markedPointOptions << o.tableOfValuesOptions
      << o.FROnly << o.FRAgree << o.FRBrush << o.FRDivisions << o.FRSolid << o.ReplacePlusMinusOnDisplay
      << o.RightClickOnAxes << o.poiOptions << o.DPArea << o.JoinDomainJumps;
    // The conditions add up: version 5 has neither group, 6 has this one, 7 and 9 have both. The
    // bytes for 9 thus differ from those for 7 in the version byte alone.
    if (version >= 6)
        b << o.findExactValues;
    if (version >= 7)
        b << o.spaceOptions << o.mode3D << o.typeToEnter << o.rulerOptions << o.arcLengthOptions;
    b << QStringLiteral("/RyOptionGraph4/");
    return b.bytes();
}

// Size of a text as QDataStream writes a QString: a 32-bit byte count, then two bytes per UTF-16
// unit. The 14 characters of "RyOptionGraph4" give 4 + 28 = 32.
static qint64 textSize(const QString& text)
{
    return 4 + 2 * text.size();
}

// `expected` takes from `source` what a record of `version` holds (the text
// colours of the table options are the same in both).
static void takeStoredFields(RyOptionGraph4& expected, const RyOptionGraph4& source, int version)
{
    if (version < 5)
        return;
    expected.planeOptions = source.planeOptions;
    for (int i = 0; i < RyOptionGraph4::FunctionStyles; ++i)
        expected.functionStyles[i] = source.functionStyles[i];
    expected.derivativeOptions = source.derivativeOptions;
    // The integral's record holds neither its pen nor saveAsDefault.
    const RyOptionIntegral integral = expected.integralOptions;
    // This overwrites the whole struct, so the copy has to be taken before it; the two members are
    // then put back from that copy.
    expected.integralOptions = source.integralOptions;
    expected.integralOptions.pen = integral.pen;
    expected.integralOptions.saveAsDefault = integral.saveAsDefault;
    expected.markedPointOptions = source.markedPointOptions;
    expected.tableOfValuesOptions = source.tableOfValuesOptions;
    expected.FROnly = source.FROnly;
    expected.FRAgree = source.FRAgree;
    expected.FRBrush = source.FRBrush;
    expected.FRDivisions = source.FRDivisions;
    expected.FRSolid = source.FRSolid;
    expected.ReplacePlusMinusOnDisplay = source.ReplacePlusMinusOnDisplay;
    expected.RightClickOnAxes = source.RightClickOnAxes;
    expected.poiOptions = source.poiOptions;
    expected.DPArea = source.DPArea;
    expected.JoinDomainJumps = source.JoinDomainJumps;
    if (version < 6)
        return;
    expected.findExactValues = source.findExactValues;
    if (version < 7)
        return;
    expected.spaceOptions = source.spaceOptions;
    expected.mode3D = source.mode3D;
    expected.typeToEnter = source.typeToEnter;
    expected.rulerOptions = source.rulerOptions;
    expected.arcLengthOptions = source.arcLengthOptions;
}

// A stand-in for the annotation options that the oldest record carries: it
// reads one old text at its place in the record.
struct AnnotationOptionsStandIn {
    int reads = 0;
    QString text;
    // Reads from the same stream as the record, so the fields behind the text line up only if this
    // is called once and at the right place.
    bool loadAsV3(QDataStream& stream)
    {
        ++reads;
        readOld(stream, text);
        return true;
    }
};

// Qt Test runs a slot ending in _data first and then its namesake once for each row, so the names
// and types in QFETCH must match the addColumn calls.
class TestGraphOptionStreams : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void golden();
    void versions_data();
    void versions();
    void divisionsFromDocuments_data();
    void divisionsFromDocuments();
    void oldGeneration_data();
    void oldGeneration();
    void oldestGeneration_data();
    void oldestGeneration();
    void damagedRecordsStaySafe();

private:
    // The record a reading page holds (an empty store's defaults, copied
    // whole, with run-time switches set) and a record whose stored members
    // all differ from it.
    RyOptionGraph4 m_reading;
    RyOptionGraph4 m_changed;
};

void TestGraphOptionStreams::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    // Emptied before the defaults are built, so that values left by an earlier run cannot get into
    // them or into the bytes of golden().
    QSettings().clear();
    const RyOptionGraph4 defaults;
    copyWhole(m_reading, defaults);
    setRunTimeSwitches(m_reading);
    copyWhole(m_changed, m_reading);
    changeStored(m_changed);
    // Run-time switches, set opposite to the reading record's true, false and 2.5, so that
    // versions() would notice if reading carried them over.
    m_changed.autoRotate = false;
    m_changed.rotateYAuto = true;
    m_changed.planeSizeFactor = 0.5;
}

// A page's record with an empty settings store, as a new document writes it.
void TestGraphOptionStreams::golden()
{
    const RyOptionGraph4 defaults;
    const QByteArray layout = graphBytes(defaults, 7);
    const QByteArray golden = goldenBytes(QStringLiteral("RyOptionGraph4.v12"), layout);
    // Two steps tell the causes apart: first the golden bytes against the layout made by hand,
    // then the record's own writer against the golden bytes.
    QCOMPARE(golden, layout);
    QCOMPARE(written(defaults), golden);
}

void TestGraphOptionStreams::versions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The version whose fields should arrive, 0 for none; in the next column -1 stands for all the
    // bytes.
    QTest::addColumn<int>("restores");
    QTest::addColumn<qint64>("consumed");
    QTest::newRow("version 7") << written(m_changed) << 7 << qint64(-1);
    QTest::newRow("layout of version 7") << graphBytes(m_changed, 7) << 7 << qint64(-1);
    QTest::newRow("version 9 as 7") << graphBytes(m_changed, 9) << 7 << qint64(-1);
    QTest::newRow("version 6: also findExactValues") << graphBytes(m_changed, 6) << 6 << qint64(-1);
    QTest::newRow("version 5: up to JoinDomainJumps") << graphBytes(m_changed, 5) << 5 << qint64(-1);
    // The rest of a version 7 record stays behind the patched byte, so a reader that went on would
    // change fields. It should stop at 32 + 1 = 33 bytes.
    QTest::newRow("version 4: nothing after its byte")
        << graphBytes(m_changed, 7).replace(textSize("RyOptionGraph4"), 1, "\x04") << 0
        << textSize("RyOptionGraph4") + 1;
    // A valid record follows the wrong tag; the reader must stop after the tag's 32 bytes and not
    // search on to it.
    QTest::newRow("another tag") << graphBytes(m_changed, 7, "RyOptionGraph3") + written(m_changed) << 0
                                 << textSize("RyOptionGraph3");
}

// Fields a version lacks keep the reading page's values, and the run-time
// switches are never touched.
void TestGraphOptionStreams::versions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, restores);
    QFETCH(qint64, consumed);
    RyOptionGraph4 reading(m_reading);
    copyWhole(reading, m_reading);
    const ReadResult result = readInto(bytes, reading);
    QCOMPARE(result.status, QDataStream::Ok);
    QCOMPARE(result.consumed, consumed < 0 ? qint64(bytes.size()) : consumed);
    RyOptionGraph4 expected(m_reading);
    copyWhole(expected, m_reading);
    takeStoredFields(expected, m_changed, restores);
    QCOMPARE(reading, expected);
    // Checked directly as well, so that the result does not rest on operator== comparing these
    // switches.
    QVERIFY(reading.autoRotate && !reading.rotateYAuto && reading.planeSizeFactor == 2.5);
}

void TestGraphOptionStreams::divisionsFromDocuments_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("read");
    // Values outside 50 to 500 move to the nearer end: 0, -7 and 49 become 50, and 2147483647
    // becomes 500. The stream's status stays Ok.
    QTest::newRow("0") << 0 << 50;
    QTest::newRow("-7") << -7 << 50;
    QTest::newRow("49") << 49 << 50;
    QTest::newRow("50") << 50 << 50;
    QTest::newRow("500") << 500 << 500;
    QTest::newRow("2^31 - 1") << 2147483647 << 500;
}

// The number of dot columns bounds a loop of the region builder: a document
// cannot ask for more than the settings allow, nor for none.
void TestGraphOptionStreams::divisionsFromDocuments()
{
    QFETCH(int, stored);
    QFETCH(int, read);
    RyOptionGraph4 source(m_changed);
    copyWhole(source, m_changed);
    source.FRDivisions = stored;
    RyOptionGraph4 reading(m_reading);
    QCOMPARE(readInto(written(source), reading).status, QDataStream::Ok);
    QCOMPARE(reading.FRDivisions, read);
}

// What the old record above gives a reading page.
static void takeOldFields(RyOptionGraph4& expected, int divisions)
{
    expected.integralOptions.brush = QBrush(QColor(0x30, 0x20, 0x10, 0x40), Qt::SolidPattern);
    expected.integralOptions.showArea = false;
    expected.integralOptions.renderType = 4;
    expected.integralOptions.divisions = QStringLiteral("8");
    expected.FROnly = false;
    expected.FRAgree = true;
    expected.FRBrush = QBrush(QColor(0, 0, 0xff, 0xff), Qt::SolidPattern);
    expected.FRDivisions = divisions;
    expected.FRSolid = false;
    expected.ReplacePlusMinusOnDisplay = false;
    expected.RightClickOnAxes = false;
    // The list gives the order of the counts. Each gets its own index, from 0 for DPyInt to 11 for
    // DPVAsym, so two counts read in swapped order cannot pass as equal.
    qint32* counts[] = { &expected.poiOptions.DPyInt, &expected.poiOptions.DPxInt,
        &expected.poiOptions.DPHInflect, &expected.poiOptions.DPLocalMax, &expected.poiOptions.DPLocalMin,
        &expected.poiOptions.DPInterSect, &expected.poiOptions.DPVInflect, &expected.poiOptions.DPPInflect,
        &expected.poiOptions.DPPolarTurn, &expected.poiOptions.DPPointDiscont, &expected.poiOptions.DPHAsym,
        &expected.poiOptions.DPVAsym };
    for (int i = 0; i < 12; ++i)
        *counts[i] = i;
    expected.DPArea = 9;
}

void TestGraphOptionStreams::oldGeneration_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("result");
    // Kept apart from `result` because the two can differ: a wrong closing tag is met after the
    // fields were taken, so loading returns false though the record has changed.
    QTest::addColumn<bool>("readsFields");
    QTest::addColumn<int>("divisionsRead");
    // True is the reading page's own value, false the one from the version 4 bytes, so the column
    // shows whether the field was read.
    QTest::addColumn<bool>("joinDomainJumps");
    const QByteArray closing = "/RyOptionGraph4/";
    QTest::newRow("version 4") << oldGraphBytes(4, 120, false, closing) << true << true << 120 << false;
    QTest::newRow("version 3: JoinDomainJumps kept")
        << oldGraphBytes(3, 120, false, closing) << true << true << 120 << true;
    QTest::newRow("version 2: steps 6 and 7 skipped")
        << oldGraphBytes(2, 120, false, closing) << true << true << 120 << true;
    QTest::newRow("divisions kept in range")
        << oldGraphBytes(4, 7, false, closing) << true << true << 50 << false;
    QTest::newRow("wrong closing tag")
        << oldGraphBytes(4, 120, false, "/RyOptionGraph3/") << false << true << 120 << false;
    QTest::newRow("version 0") << oldGraphBytes(0, 120, false, closing) << false << false << 0 << true;
    // The first 15 bytes, the old form of the tag, give way to another tag; the valid record
    // behind it must be left alone.
    QTest::newRow("another tag") << oldText("RyOptionGraph5") + oldGraphBytes(4, 120, false, closing).mid(15)
                                 << false << false << 0 << true;
}

void TestGraphOptionStreams::oldGeneration()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, result);
    QFETCH(bool, readsFields);
    QFETCH(int, divisionsRead);
    QFETCH(bool, joinDomainJumps);
    RyOptionGraph4 reading(m_reading);
    copyWhole(reading, m_reading);
    // The lambda hands back what loadAsV4 returns: a refusal is reported there, while the stream's
    // status stays Ok.
    const ReadResult outcome = readWith(
        bytes, reading, [](QDataStream& in, RyOptionGraph4& record) { return record.loadAsV4(in); });
    QCOMPARE(outcome.status, QDataStream::Ok);
    QCOMPARE(outcome.result, result);
    RyOptionGraph4 expected(m_reading);
    copyWhole(expected, m_reading);
    if (readsFields) {
        QCOMPARE(outcome.consumed, qint64(bytes.size()));
        takeOldFields(expected, divisionsRead);
    }
    expected.JoinDomainJumps = joinDomainJumps;
    QCOMPARE(reading, expected);
}

void TestGraphOptionStreams::oldestGeneration_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("divisionsRead");
    QTest::newRow("version 1") << oldestGraphBytes(1, 300) << true << 300;
    QTest::newRow("divisions kept in range") << oldestGraphBytes(1, 100000) << true << 500;
    QTest::newRow("version 0") << oldestGraphBytes(0, 300) << false << 0;
}

// The oldest record holds no marked point, table, ruler, arc length or space
// options, findExactValues, JoinDomainJumps, typeToEnter or mode3D; its
// integral options are the brush and showArea alone.
void TestGraphOptionStreams::oldestGeneration()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, result);
    QFETCH(int, divisionsRead);
    // Starts from m_changed, unlike oldGeneration, so that fields this layout lacks must keep
    // values other than the defaults; a loader that reset them would fail.
    RyOptionGraph4 reading(m_changed);
    copyWhole(reading, m_changed);
    AnnotationOptionsStandIn annotation;
    const ReadResult outcome = readWith(bytes, reading,
        [&annotation](QDataStream& in, RyOptionGraph4& record) { return record.loadAsV3(in, annotation); });
    QCOMPARE(outcome.status, QDataStream::Ok);
    QCOMPARE(outcome.result, result);
    RyOptionGraph4 expected(m_changed);
    copyWhole(expected, m_changed);
    if (result) {
        QCOMPARE(outcome.consumed, qint64(bytes.size()));
        QCOMPARE(annotation.reads, 1);
        QCOMPARE(annotation.text, QStringLiteral("annotation look"));
        const RyOptionIntegral integral = expected.integralOptions;
        // This also sets two integral fields that the oldest layout lacks, so they are restored
        // from the copy taken just before.
        takeOldFields(expected, divisionsRead);
        expected.integralOptions.renderType = integral.renderType;
        expected.integralOptions.divisions = integral.divisions;
    } else {
        // A refused version must be turned away before the annotation options are asked to read.
        QCOMPARE(annotation.reads, 0);
    }
    QCOMPARE(reading, expected);
}

// Every copy of the record cut short leaves the reading record as it was,
// with the stream failed; a byte flipped or set to 0xff gives either that or
// a record whose numbers that feed loops and texts lie in range; never a
// crash or a hang (the sanitizer build checks the rest).
void TestGraphOptionStreams::damagedRecordsStaySafe()
{
    RyQuietMessages quiet;
    const RyOptionGraph4 fresh(m_reading);
    const QByteArray bytes = written(m_changed);
    auto read = [](QDataStream& in, RyOptionGraph4& record) {
        in >> record;
        return true;
    };
    auto rangesHold = [](const RyOptionGraph4& o) {
        auto raysHold = [](const RyOptionPlaneGrid1& grid) {
            return grid.PolarRays >= 0 && grid.PolarRays <= RyOptionPlaneGrid1::MostPolarRays;
        };
        return o.FRDivisions >= RyOptionGraph4::FewestDivisions
            && o.FRDivisions <= RyOptionGraph4::MostDivisions
            && o.tableOfValuesOptions.decimalPlaces >= RyOptionTableOfValues::FewestDecimalPlaces
            && o.tableOfValuesOptions.decimalPlaces <= RyOptionTableOfValues::MostDecimalPlaces
            && o.functionStyles[3].slopeRatio >= 0.1 && raysHold(o.planeOptions.gridOptions)
            && raysHold(o.spaceOptions.gridOptions);
    };
    QDataStream::Status status = QDataStream::Ok;
    // The undamaged bytes go first: if they did not read with status Ok, the failures demanded
    // below would prove nothing.
    QVERIFY(readsSafely(bytes, fresh, read, rangesHold, status));
    QCOMPARE(status, QDataStream::Ok);
    const TriedPlaces places(bytes.size(), 64, 1500);
    for (int length = 0; length < bytes.size(); ++length) {
        if (!places.tried(length))
            continue;
        const QString what = QStringLiteral("cut to %1 bytes").arg(length);
        QVERIFY2(readsSafely(bytes.left(length), fresh, read, rangesHold, status), qPrintable(what));
        QVERIFY2(status != QDataStream::Ok, qPrintable(what));
    }
    // Bits are picked by the count of places tried, not by the index: with places 8 apart, i % 8
    // would pick the same bit every time.
    int triedCount = 0;
    for (int i = 0; i < bytes.size(); ++i) {
        if (!places.tried(i))
            continue;
        // A different bit from one place tried to the next.
        const int bit = triedCount++ % 8;
        QByteArray flipped = bytes;
        flipped[i] = char(flipped[i] ^ (1 << bit));
        QByteArray set = bytes;
        set[i] = char(0xff);
        // No status is demanded here: a changed byte may still decode, say into another colour,
        // and then the ranges are what must hold.
        QVERIFY2(readsSafely(flipped, fresh, read, rangesHold, status),
            qPrintable(QStringLiteral("bit %1 of byte %2 flipped").arg(bit).arg(i)));
        QVERIFY2(readsSafely(set, fresh, read, rangesHold, status),
            qPrintable(QStringLiteral("byte %1 set to 0xff").arg(i)));
    }
}

QTEST_MAIN(TestGraphOptionStreams)
#include "tst_graphoptionstreams.moc"
