// The readers of every stored record, of the data-stream layout and of the
// older archive layout. Whatever a reader makes of its input is written by
// the present writer, read back and written again: the two writings must be
// the same bytes, and the reading must take exactly the written record.
//
// Input: one byte choosing the record and its reader (modulo the number of
// readers below), then the bytes the reader reads (data-stream version
// Qt_4_6, as documents are written).

#include "FuzzTarget.h"

#include "OldArchiveBytes.h"

#include "core/LoadingGeneration.h"
#include "core/ReadOld.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyPen.h"
#include "core/RyPenBrush.h"
#include "core/RyPoint.h"
#include "core/RyPoint3D.h"
#include "core/RyVector.h"
#include "core/RyVector3D.h"
#include "equation/RyEOptions.h"
#include "function/RyFunction5.h"
#include "function/RyOptionFunction4.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralList.h"

#include <QDataStream>

#include <functional>
#include <memory>

namespace
{

// The loading generation a reader reads under: 6 for the data-stream
// layout, 4 and 3 for the older archive generations.
void setGeneration(int generation)
{
    // Both globals stay as set until the next call, so they have to be set before each read.
    // FileFromQT follows from the number: 6 gives true, 4 and 3 give false.
    LoadingVersion = generation;
    FileFromQT = generation >= 5;
}

// Writing and reading must share one stream version, since Qt serialises some of its own types
// differently from version to version.
void prepare(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_6);
}

// A record type: how to make a new one and the present writer and reader.
template <typename Record> struct Stored {
    static std::unique_ptr<Record> make() { return std::make_unique<Record>(); }
    static void write(QDataStream& stream, const Record& record) { stream << record; }
    static void read(QDataStream& stream, Record& record) { stream >> record; }
};
// RyConstant is made with a null pointer argument and stored by saveTo and loadFromV5, so the
// general template's default constructor and stream operators are replaced.
template <> struct Stored<RyConstant> {
    static std::unique_ptr<RyConstant> make() { return std::make_unique<RyConstant>(nullptr); }
    static void write(QDataStream& stream, const RyConstant& record) { record.saveTo(stream); }
    static void read(QDataStream& stream, RyConstant& record) { record.loadFromV5(stream); }
};
template <> struct Stored<RyConstantSet> {
    static std::unique_ptr<RyConstantSet> make() { return std::make_unique<RyConstantSet>(); }
    static void write(QDataStream& stream, const RyConstantSet& record) { record.saveTo(stream); }
    static void read(QDataStream& stream, RyConstantSet& record) { record.loadFromV5(stream); }
};
// Each record made here starts from the EP_FUNCTIONS preset, so the two records of a round trip
// begin alike.
template <> struct Stored<RyEOptions> {
    static std::unique_ptr<RyEOptions> make() { return std::make_unique<RyEOptions>(EP_FUNCTIONS); }
    static void write(QDataStream& stream, const RyEOptions& record) { stream << record; }
    static void read(QDataStream& stream, RyEOptions& record) { record.loadQT(stream); }
};

// The generation is not set here: roundTrip and ryFuzzSeeds make it 6 before they call this.
template <typename Record> QByteArray written(const Record& record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    prepare(out);
    Stored<Record>::write(out, record);
    return bytes;
}

// Reads `bytes` with `read` under `generation`, then checks the round trip.
template <typename Record>
void roundTrip(const char* name, const QByteArray& bytes, int generation,
    const std::function<void(QDataStream&, Record&)>& read)
{
    // The stream's status is not looked at after this first read: input that is cut short or
    // malformed still leaves some record, and that record is what the round trip is held to.
    const std::unique_ptr<Record> first = Stored<Record>::make();
    {
        QDataStream in(bytes);
        prepare(in);
        setGeneration(generation);
        read(in, *first);
    }
    // The read above may have run under 4 or 3; the second read is of the present layout and needs
    // 6 again.
    setGeneration(6);
    const QByteArray once = written(*first);
    const std::unique_ptr<Record> second = Stored<Record>::make();
    // Reads the bytes just written, not the input, so an older layout need not be reproduced, only
    // the record made from it.
    QDataStream in(once);
    prepare(in);
    Stored<Record>::read(in, *second);
    const QString what = QString::fromLatin1(name) + QStringLiteral(": ") + QString::fromLatin1(once.toHex());
    // A reader that asks for more than was written ends with a status other than Ok, and one that
    // stops early leaves bytes behind and fails atEnd. Either would put whatever is stored after
    // the record out of step.
    RY_FUZZ_CHECK(in.status() == QDataStream::Ok && in.atEnd(), what);
    // Comparing bytes needs no equality operator on the records, and a NaN, unequal to itself as a
    // number, still matches when its bits are kept.
    RY_FUZZ_CHECK(written(*second) == once, what);
}

template <typename Record> void present(const char* name, const QByteArray& bytes)
{
    roundTrip<Record>(name, bytes, 6, Stored<Record>::read);
}

// std::function hides the record type, which lets readers of different records share one list. The
// name goes back into run for messages and is also the key by which seeds find their reader.
struct Reader {
    const char* name;
    std::function<void(const char*, const QByteArray&)> run;
};

// An input's first byte selects a position in this list, so inserting or reordering entries
// changes which reader a saved input reaches. With the 27 entries here, byte 28 gives 28 % 27 = 1,
// the older archive point. The list is built on the first call and kept, so references to its
// entries stay good.
const QVector<Reader>& readers()
{
    static const QVector<Reader> list = {
        { "point", present<RyPoint> },
        { "point, older archive",
            [](const char* name, const QByteArray& bytes) {
                // The record type is spelled out because it cannot be deduced from a lambda passed
                // as a std::function. Only the first read uses loadAsV4; the second goes through
                // the present reader.
                roundTrip<RyPoint>(name, bytes, 4, [](QDataStream& s, RyPoint& r) { r.loadAsV4(s); });
            } },
        { "vector", present<RyVector> },
        { "vector, older archive",
            [](const char* name, const QByteArray& bytes) {
                roundTrip<RyVector>(name, bytes, 4, [](QDataStream& s, RyVector& r) { r.loadAsV4(s); });
            } },
        { "3D point", present<RyPoint3D> },
        { "3D vector", present<RyVector3D> },
        { "pen", present<RyPen> },
        { "pen, older archive",
            [](const char* name, const QByteArray& bytes) {
                roundTrip<RyPen>(name, bytes, 4, [](QDataStream& s, RyPen& r) { readOld(s, r); });
            } },
        { "logical pen, older archive",
            [](const char* name, const QByteArray& bytes) {
                // Fills the same RyPen as the two pen readers above, so all three are held to one
                // present layout.
                roundTrip<RyPen>(name, bytes, 4, [](QDataStream& s, RyPen& r) { readOldLogPen(s, r); });
            } },
        { "pen and brush", present<RyPenBrush> },
        { "constant", present<RyConstant> },
        { "constant, generation 4",
            [](const char* name, const QByteArray& bytes) {
                roundTrip<RyConstant>(name, bytes, 4, [](QDataStream& s, RyConstant& r) { r.loadFromV4(s); });
            } },
        { "constant, generation 3",
            [](const char* name, const QByteArray& bytes) {
                // The generation passed has to agree with the reader called: 3 with loadFromV3, 4
                // with loadFromV4 above.
                roundTrip<RyConstant>(name, bytes, 3, [](QDataStream& s, RyConstant& r) { r.loadFromV3(s); });
            } },
        { "constant set", present<RyConstantSet> },
        { "constant set, generation 4",
            [](const char* name, const QByteArray& bytes) {
                roundTrip<RyConstantSet>(
                    name, bytes, 4, [](QDataStream& s, RyConstantSet& r) { r.loadFromV4(s); });
            } },
        { "constant set, generation 3",
            [](const char* name, const QByteArray& bytes) {
                roundTrip<RyConstantSet>(
                    name, bytes, 3, [](QDataStream& s, RyConstantSet& r) { r.loadFromV3(s); });
            } },
        { "equation options", present<RyEOptions> },
        { "equation options, older archive",
            [](const char* name, const QByteArray& bytes) {
                roundTrip<RyEOptions>(name, bytes, 4, [](QDataStream& s, RyEOptions& r) { r.loadPreQT(s); });
            } },
        { "function options", present<RyOptionFunction4> },
        { "function options, generation 4",
            [](const char* name, const QByteArray& bytes) {
                roundTrip<RyOptionFunction4>(
                    name, bytes, 4, [](QDataStream& s, RyOptionFunction4& r) { r.loadAsV4(s); });
            } },
        { "function options, generation 3",
            [](const char* name, const QByteArray& bytes) {
                roundTrip<RyOptionFunction4>(
                    name, bytes, 3, [](QDataStream& s, RyOptionFunction4& r) { r.loadAsV3(s); });
            } },
        { "function", present<RyFunction5> },
        { "function, generation 4",
            [](const char* name, const QByteArray& bytes) {
                roundTrip<RyFunction5>(name, bytes, 4, [](QDataStream& s, RyFunction5& r) { r.loadAsV4(s); });
            } },
        { "function, generation 3",
            [](const char* name, const QByteArray& bytes) {
                roundTrip<RyFunction5>(name, bytes, 3, [](QDataStream& s, RyFunction5& r) { r.loadAsV3(s); });
            } },
        { "integral list", present<RyIntegralList> },
        { "integral list, generation 4",
            [](const char* name, const QByteArray& bytes) {
                roundTrip<RyIntegralList>(
                    name, bytes, 4, [](QDataStream& s, RyIntegralList& r) { r.loadAsV4(s); });
            } },
        { "integral list, generation 3",
            [](const char* name, const QByteArray& bytes) {
                roundTrip<RyIntegralList>(
                    name, bytes, 3, [](QDataStream& s, RyIntegralList& r) { r.loadAsV3(s); });
            } },
    };
    return list;
}

// Compares the text of the names and needs an exact match, commas included. A name not in the list
// gives -1, so renaming an entry means renaming it in the seeds too.
int readerIndex(const char* name)
{
    const QVector<Reader>& list = readers();
    for (int i = 0; i < list.size(); ++i)
        if (qstrcmp(list[i].name, name) == 0)
            return i;
    return -1;
}

} // namespace

// libFuzzer calls this over and over in one process, so no run may lean on the generation an
// earlier one left; roundTrip sets it anew.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ryFuzzStart();
    RyFuzzInput input(data, size);
    // The choosing byte has to be taken before restBytes, which hands on what follows it. The
    // modulo keeps the index inside the list.
    const Reader& reader = readers().at(input.byte() % readers().size());
    reader.run(reader.name, input.restBytes());
    return 0;
}

// Builds inputs in the form the entry point takes: the index of a reader, then a body. Present
// bodies come from the present writer; older ones are mostly put together field by field.
QVector<QByteArray> ryFuzzSeeds()
{
    ryFuzzStart();
    setGeneration(6);
    QVector<QByteArray> seeds;
    // The index is below the list size, so the modulo gives it back unchanged: "vector" is entry
    // 2, and 2 % 27 is 2 when the seed is run.
    auto add = [&seeds](const char* reader, const QByteArray& bytes) {
        seeds << ryFuzzByte(readerIndex(reader)) + bytes;
    };
    add("point", written(RyPoint(1.5, -2)));
    add("point, older archive", oldDouble(1.5) + oldDouble(-2));
    add("vector", written(RyVector(3, 4)));
    add("vector, older archive", oldDouble(3) + oldDouble(4));
    add("3D point", written(RyPoint3D(1, 2, 3)));
    // 1e300 lies far beyond the range of a float, so a coordinate narrowed on the way would not
    // survive.
    add("3D vector", written(RyVector3D(-1, 0.5, 1e300)));

    RyPen pen(Qt::DashDotLine);
    pen.setColor(QColor(10, 20, 30, 128));
    pen.setWidthF(QStringLiteral("0.5mm"));
    add("pen", written(pen));
    add("pen", written(RyPen()));
    RyPenBrush penBrush;
    penBrush.brush = QBrush(Qt::yellow, Qt::Dense4Pattern);
    add("pen and brush", written(penBrush));
    // Style, width in hundredths of a millimetre, colour (blue, green, red,
    // alpha); a logical pen: style, width as a point, colour reference.
    add("pen, older archive", oldInt(1, 4) + oldInt(35, 4) + oldInt(0x00FF0000, 4));
    // The width is a point of two numbers, here (2, 0), so this body has four numbers where the
    // older pen above has three.
    add("logical pen, older archive", oldInt(0, 4) + oldInt(2, 4) + oldInt(0, 4) + oldInt(0x0000FF, 4));

    RyConstant constant(nullptr);
    constant.setName(QStringLiteral("a"));
    constant.adjustValue(QStringLiteral("pi/4"));
    constant.setDeltaText(QStringLiteral("1/2"));
    add("constant", written(constant));
    add("constant, generation 4", oldDouble(99) + oldDouble(-99) + oldText("1") + oldText("3"));
    add("constant, generation 3",
        oldInt(7, 4) + oldBool(true) + oldBool(false) + oldText("abc") + oldDouble(1.5));
    RyConstantSet set;
    set.constant(1)->adjustValue(QStringLiteral("-2"));
    set.setSpeed(7);
    add("constant set", written(set));
    // The same body as the generation 4 constant above; only the leading index sends it to the
    // set's reader.
    add("constant set, generation 4", oldDouble(99) + oldDouble(-99) + oldText("1") + oldText("3"));
    add("constant set, generation 3", oldInt(7, 4) + oldBool(true) + oldBool(false));

    for (const int preset : { int(EP_TEXT), int(EP_NUMBERS), int(EP_FUNCTIONS) })
        add("equation options", written(RyEOptions(preset)));
    add("equation options, older archive", oldText("RyEOptions") + oldInt(8, 2));

    RyOptionFunction4 options;
    options.Entered = QStringLiteral("y=x^2 (0,5]");
    options.PointDelta = QStringLiteral("pi/4");
    options.ShadeBrush = QBrush(Qt::blue, Qt::BDiagPattern);
    add("function options", written(options));
    // This seed and the next carry bytes of the present writer to the older readers. A reader may
    // make anything of its bytes, as long as the record it leaves passes the round trip.
    add("function options, generation 4", written(options));
    add("function options, generation 3", written(options));
    RyFunction5 function;
    function.options.Entered = QStringLiteral("x^2+y^2<9");
    add("function", written(function));
    add("function, generation 4", written(function));
    add("function, generation 3", oldText("RyFunctionData3") + oldInt(3, 2) + oldText("y=x^2"));

    RyIntegralList integrals;
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = QStringLiteral("-pi");
    integral->toText = QStringLiteral("2a");
    integral->renderType = RyIntegralFunction::Simpsons;
    integral->rotation = 1;
    integrals.push_back(integral);
    // The second integral keeps its constructed values, so the list holds one changed and one
    // untouched record.
    integrals.push_back(new RyIntegralFunction);
    add("integral list", written(integrals));
    // The fields carry no names, so their order and widths are the whole layout: one left out or
    // of another size shifts everything after it. The same tag opens the record and, between
    // slashes, closes it.
    const QByteArray oldIntegral = oldText("RyIntegralFunction") + oldInt(1, 2) + oldInt(0, 4)
        + oldBool(false) + oldText("0") + oldText("1") + oldInt(0, 4) + oldInt(-1, 4) + oldDouble(0.5)
        + oldDouble(0.5) + oldBool(false)
        + oldBool(false)
        // Pen: style, colour (blue, green, red, alpha), width in hundredths
        // of a millimetre; brush: style, colour.
        + oldInt(0, 4) + oldInt(0xFF0000FF, 4) + oldDouble(35) + oldInt(0, 4) + oldInt(0xFF00FF00, 4)
        + oldBool(true) + oldText("10") + oldInt(6, 4) + oldText("0") + oldText("1")
        + oldText("/RyIntegralFunction/");
    add("integral list, generation 4",
        oldText("RyIntegralList") + oldInt(1, 2) + oldInt(1, 4) + oldIntegral + oldText("/RyIntegralList/"));
    // Parts from the generation 4 integral after the -1: two empty texts stand before the two 0.5
    // values, three flags follow them instead of two, one colour takes the place of pen and brush,
    // and a single flag comes before the closing tag.
    const QByteArray oldestIntegral = oldText("RyIntegralFunction") + oldInt(1, 2) + oldInt(0, 4)
        + oldBool(false) + oldText("0") + oldText("1") + oldInt(0, 4) + oldInt(-1, 4) + oldText("")
        + oldText("") + oldDouble(0.5) + oldDouble(0.5) + oldBool(false) + oldBool(false) + oldBool(false)
        + oldColorref(Qt::red) + oldBool(true) + oldText("/RyIntegralFunction/");
    add("integral list, generation 3",
        oldText("RyIntegralList") + oldInt(1, 2) + oldInt(1, 4) + oldestIntegral
            + oldText("/RyIntegralList/"));
    return seeds;
}
