/*
 * Holds the option set of a graph page and moves it between memory, the settings store and three
 * document layouts. A default-constructed object takes factory values first and then lets the
 * saved settings overwrite them. One template lists the settings keys, so loading and saving walk
 * the same list. Each document reader fills a separate working copy and assigns it back after the
 * stream has proved good, so a failed read leaves the object's own options alone. Assignment
 * deliberately covers part of the members, so the readers pair it with _copyOverlayOptions, once
 * to build the working copy and once to hand it back.
 */
#include "canvas/RyOptionGraph4.h"

#include "core/GuardedRead.h"
#include "core/ReadOld.h"
#include "core/RyRecordFieldReader.h"
#include "core/RySettingsKeyReader.h"
#include "core/RySettingsKeyWriter.h"
#include "core/SettingsClamp.h"

namespace
{

// Both generations of the record begin with this tag: loadAsV4 looks for it in the old archive
// layout, operator>> in the data-stream layout. The caller chooses the layout; the tag alone does
// not tell them apart.
const QString RecordTag = QStringLiteral("RyOptionGraph4");
const QString ClosingTag = QStringLiteral("/RyOptionGraph4/");
// A new field needs a higher number here, a matching FirstVersionWith... constant and a version
// test in _readRecord. Without the test, the reader would take the closing text of older records
// for the new field.
constexpr qint8 RecordVersion = 7;
// Versions 5 and 6 lack the fields that later versions added.
constexpr quint8 FirstVersionRead = 5;
constexpr quint8 FirstVersionWithExactValues = 6;
constexpr quint8 FirstVersionWithSpace = 7;
// The record of the oldest documents.
const QString OldestTag = QStringLiteral("RyOptionGraph3");

const QString DefaultsGroup = QStringLiteral("RyG");

QBrush factoryRegionBrush()
{
    // Alpha 60 of 255 makes the fill about 24 % opaque. Initialize and the settings fallback both
    // use this function; the member initialiser of FRBrush in the class repeats the numbers and
    // has to be changed along with it.
    return QBrush(QColor(0, 200, 0, 60), Qt::SolidPattern);
}

// Read in this order; the writer walks it as well. Every key read is also
// written.
template <typename Graph, typename Keys> void visitSettings(Graph& o, Keys& keys)
{
    // Graph is deduced as const when writeSettings calls this and as non-const when readSettings
    // does, so one list serves both directions. A key added here is loaded and saved at once.
    keys.record(QStringLiteral("-Axes"), o.planeOptions);
    keys.record(QStringLiteral("-Space"), o.spaceOptions);
    // The index is passed as well, because the ten styles share one group name and need it to stay
    // apart.
    for (int i = 0; i < RyOptionGraph4::FunctionStyles; ++i)
        keys.record(QStringLiteral("-Functions"), o.functionStyles[i], i);
    keys.record(QStringLiteral("-Derivative"), o.derivativeOptions);
    keys.record(QStringLiteral("-Integral"), o.integralOptions);
    keys.record(QStringLiteral("-Ruler"), o.rulerOptions);
    keys.record(QStringLiteral("-MarkedPoint"), o.markedPointOptions);
    keys.record(QStringLiteral("-TableOfValues"), o.tableOfValuesOptions);
    keys.record(QStringLiteral("-ArcLength"), o.arcLengthOptions);
    keys.flag(QStringLiteral("FRAgree"), o.FRAgree, false);
    keys.flag(QStringLiteral("FROnly"), o.FROnly, true);
    // A fixed value, not the record's current brush.
    keys.brush(QStringLiteral("FRBrush"), o.FRBrush, factoryRegionBrush());
    keys.integer(QStringLiteral("FRDivisions"), o.FRDivisions, 200, RyOptionGraph4::FewestDivisions,
        RyOptionGraph4::MostDivisions);
    keys.flag(QStringLiteral("FRSolid"), o.FRSolid, true);
    keys.flag(QStringLiteral("ReplacePlusMinusOnDisplay"), o.ReplacePlusMinusOnDisplay, true);
    keys.flag(QStringLiteral("RightClickOnAxes"), o.RightClickOnAxes, true);
    keys.flag(QStringLiteral("typeToEnter"), o.typeToEnter, true);
    keys.flag(QStringLiteral("JoinDomainJumps"), o.JoinDomainJumps, true);
    keys.flag(QStringLiteral("findExactValues"), o.findExactValues, true);
    keys.record(QStringLiteral("-POI"), o.poiOptions);
    keys.integer(QStringLiteral("DPArea"), o.DPArea, 4, 0, 10);
}

// The home frames are these decimals exactly, as the page's own home commands
// set them; they are not renormalised.
constexpr double a = 0.447214;
constexpr double b = 0.774596690245918;
constexpr double c = 0.707107;

// The dot columns bound a loop of the region builder.
qint32 clampedDivisions(qint32 divisions)
{
    // FRDivisions read from a document has not passed the range check that the settings keys make.
    // A stored 900, for example, must not reach the region builder as 900 columns.
    return checkSetting(divisions, RyOptionGraph4::FewestDivisions, RyOptionGraph4::MostDivisions);
}

} // namespace

RyOptionGraph4::RyOptionGraph4()
{
    Initialize();
}

// Members that assignment skips come from their own default constructors or initialisers. Code
// that needs a whole copy must call _copyOverlayOptions afterwards, as the three document readers
// do.
RyOptionGraph4::RyOptionGraph4(const RyOptionGraph4& other)
{
    *this = other;
}

// A new member belongs either here or in _copyOverlayOptions. If it is in neither, a value that a
// reader puts into its working copy is lost when the copy is handed back.
RyOptionGraph4& RyOptionGraph4::operator=(const RyOptionGraph4& other)
{
    if (this == &other)
        return *this;
    planeOptions = other.planeOptions;
    spaceOptions = other.spaceOptions;
    for (int i = 0; i < FunctionStyles; ++i)
        functionStyles[i] = other.functionStyles[i];
    FROnly = other.FROnly;
    FRAgree = other.FRAgree;
    FRBrush = other.FRBrush;
    FRDivisions = other.FRDivisions;
    FRSolid = other.FRSolid;
    ReplacePlusMinusOnDisplay = other.ReplacePlusMinusOnDisplay;
    RightClickOnAxes = other.RightClickOnAxes;
    typeToEnter = other.typeToEnter;
    JoinDomainJumps = other.JoinDomainJumps;
    mode3D = other.mode3D;
    poiOptions = other.poiOptions;
    DPArea = other.DPArea;
    findExactValues = other.findExactValues;
    autoRotate = other.autoRotate;
    rotateXAuto = other.rotateXAuto;
    rotateX2Auto = other.rotateX2Auto;
    rotateYAuto = other.rotateYAuto;
    rotateY2Auto = other.rotateY2Auto;
    rotateZAuto = other.rotateZAuto;
    rotateZ2Auto = other.rotateZ2Auto;
    return *this;
}

void RyOptionGraph4::_copyOverlayOptions(const RyOptionGraph4& other)
{
    derivativeOptions = other.derivativeOptions;
    integralOptions = other.integralOptions;
    rulerOptions = other.rulerOptions;
    markedPointOptions = other.markedPointOptions;
    tableOfValuesOptions = other.tableOfValuesOptions;
    arcLengthOptions = other.arcLengthOptions;
    // No document reader changes this factor. It is carried into the working copy and back so that
    // the object ends with the value it had.
    planeSizeFactor = other.planeSizeFactor;
}

void RyOptionGraph4::Initialize()
{
    planeOptions.Initialise(PT_PLANE, QStringLiteral("Plane"));
    spaceOptions.Initialise(PT_SPACE, QStringLiteral("Space"));
    // Set after planeOptions.Initialise, so that this page's choice for the x axis has the last
    // word over that call.
    planeOptions.xAxisOptions.DetectAngleCues = true;
    for (int i = 0; i < FunctionStyles; ++i)
        functionStyles[i].Initialize(i);
    derivativeOptions.Initialize();
    integralOptions.Initialize();
    rulerOptions.Initialize();
    markedPointOptions = RyOptionMarkedPoint();
    tableOfValuesOptions.Initialize();
    arcLengthOptions.Initialize();
    FRBrush = factoryRegionBrush();
    FRDivisions = 200;
    FRSolid = true;
    ReplacePlusMinusOnDisplay = true;
    RightClickOnAxes = true;
    typeToEnter = false;
    autoRotate = false;
    rotateXAuto = false;
    rotateX2Auto = false;
    rotateYAuto = false;
    rotateY2Auto = false;
    rotateZAuto = false;
    rotateZ2Auto = false;
    findExactValues = true;
    JoinDomainJumps = true;
    mode3D = false;
    poiOptions.Initialise();
    DPArea = 4;
    // Has to follow the factory values, since the stored settings are meant to replace them. The
    // rotation switches and mode3D have no key in visitSettings and keep the values set above.
    readSettings(DefaultsGroup);
    planeSizeFactor = 1.0;
}

void RyOptionGraph4::readSettings(QString prefix)
{
    RySettingsKeyReader keys(prefix);
    visitSettings(*this, keys);
}

void RyOptionGraph4::writeSettings(QString prefix) const
{
    RySettingsKeyWriter keys(prefix);
    visitSettings(*this, keys);
}

// Changes two vectors of the space options and nothing else: mode3D and the rotation switches stay
// as they are, so setting a home view does not itself switch the page to 3D or stop a rotation.
void RyOptionGraph4::_setHomeFrame(const double right[3], const double down[3])
{
    spaceOptions.viewRight = RyVector3D(right[0], right[1], right[2]);
    spaceOptions.viewDown = RyVector3D(down[0], down[1], down[2]);
}

// The z axis has component 0 along viewRight and -b along viewDown, so it runs straight against
// viewDown. The two vectors are perpendicular (-c*a + c*a = 0) and of unit length to about six
// decimals: 2*a*a + b*b is 1.0000008. A changed constant must keep both properties.
void RyOptionGraph4::zUp()
{
    const double right[] = { -c, c, 0 };
    const double down[] = { a, a, -b };
    _setHomeFrame(right, down);
}

// Here the y axis is the one that runs straight against viewDown (0 and -b), while the z axis has
// -c along viewRight and a along viewDown. The vectors stay perpendicular, as c*a - c*a = 0.
void RyOptionGraph4::zLeft()
{
    const double right[] = { c, 0, -c };
    const double down[] = { a, -b, a };
    _setHomeFrame(right, down);
}

// Mirrors zLeft: the z axis now has +c along viewRight, with the same a along viewDown. The sign
// of the first component of `down` flips too, which keeps the product at -c*a + c*a = 0.
void RyOptionGraph4::zRight()
{
    const double right[] = { c, 0, c };
    const double down[] = { -a, -b, a };
    _setHomeFrame(right, down);
}

bool RyOptionGraph4::loadAsV4(QDataStream& stream)
{
    short version = 0;
    if (!RyRecordFieldReader::readOldTag(stream, RecordTag, version))
        return false;

    // Fields that this layout does not hold, such as the space, ruler and arc length options,
    // mode3D and typeToEnter, keep the object's present values because the working copy starts
    // from them.
    RyOptionGraph4 read(*this);
    read._copyOverlayOptions(*this);
    // The embedded records' results are not looked at: a damaged one shows
    // in the stream's status.
    read.planeOptions.loadAsV4(stream);
    for (RyOptionFunction4& style : read.functionStyles)
        style.loadAsV4(stream);
    read.derivativeOptions.loadAsV4(stream);
    read.integralOptions.loadAsV4(stream);
    read.markedPointOptions.loadAsV4(stream);
    read.tableOfValuesOptions.loadAsV4(stream);
    // This reader and the embedded loadAsV4 calls take their bytes from the same stream, so the
    // order of the statements is the layout of the record and must not be rearranged.
    RyRecordFieldReader f(stream, RyRecordFieldReader::OldArchive, version);
    f.flag(read.FROnly);
    f.flag(read.FRAgree);
    f.brush(read.FRBrush);
    f.integer(read.FRDivisions);
    f.flag(read.FRSolid);
    f.flag(read.ReplacePlusMinusOnDisplay);
    f.flag(read.RightClickOnAxes);
    read.poiOptions.loadAsV4(stream);
    f.integer(read.DPArea);
    if (version >= 3) {
        // A number, two integers and two flags no longer used.
        double unusedNumber = 0;
        qint32 unusedInteger = 0;
        bool unusedFlag = false;
        // The values are dropped, but their bytes have to be consumed. Version 2 goes from DPArea
        // straight to the closing tag, version 3 passes these five fields first, and version 4 has
        // JoinDomainJumps after them.
        f.real(unusedNumber);
        f.integer(unusedInteger);
        f.integer(unusedInteger);
        f.flag(unusedFlag);
        f.flag(unusedFlag);
    }
    if (version >= 4)
        f.flag(read.JoinDomainJumps);
    const bool closed = f.closingTag(RecordTag);
    // Tested after the closing tag has been read, so a stream that ends inside the tag also counts
    // as cut short and changes nothing.
    if (stream.status() != QDataStream::Ok)
        return false;
    read.FRDivisions = clampedDivisions(read.FRDivisions);
    *this = read;
    // The assignment before this leaves out the overlay options; without this call the derivative,
    // integral, marked point and table options just read would be thrown away.
    _copyOverlayOptions(read);
    // A wrong closing tag on a readable stream gives false although the options have been taken
    // over, so false does not by itself mean that the object is unchanged.
    return closed;
}

bool RyOptionGraph4::_loadAsV3(
    QDataStream& stream, const std::function<void(QDataStream&)>& readAnnotationOptions)
{
    short version = 0;
    if (!RyRecordFieldReader::readOldTag(stream, OldestTag, version))
        return false;

    // This layout has no marked point, table, ruler, arc length or space options and no
    // JoinDomainJumps; those keep the object's values through the working copy.
    RyOptionGraph4 read(*this);
    read._copyOverlayOptions(*this);
    RyRecordFieldReader f(stream, RyRecordFieldReader::OldArchive, version);
    bool unusedFlag = false;
    f.flag(unusedFlag);
    read.planeOptions.loadAsV3(stream);
    for (RyOptionFunction4& style : read.functionStyles)
        style.loadAsV3(stream);
    // The caller's annotation options lie between the function styles and the derivative options.
    // The callback has to consume exactly its own bytes here, or every later field would start at
    // the wrong place.
    readAnnotationOptions(stream);
    read.derivativeOptions.loadAsV3(stream);
    read.integralOptions.loadAsV3(stream);
    f.flag(read.FROnly);
    f.flag(read.FRAgree);
    // The brush is stored differently in this record than in the one loadAsV4 reads, hence a
    // reader of its own instead of f.brush.
    readOldLogBrush(stream, read.FRBrush);
    f.integer(read.FRDivisions);
    f.flag(read.FRSolid);
    QColor unusedColour;
    f.colour(unusedColour);
    f.flag(read.ReplacePlusMinusOnDisplay);
    f.flag(read.RightClickOnAxes);
    f.flag(unusedFlag);
    read.poiOptions.loadAsV3(stream);
    QString unusedText;
    // Seven texts that are no longer used stand before DPArea and are read to get past them.
    for (int i = 0; i < 7; ++i)
        f.text(unusedText);
    f.integer(read.DPArea);
    const bool closed = f.closingTag(OldestTag);
    if (stream.status() != QDataStream::Ok)
        return false;
    read.FRDivisions = clampedDivisions(read.FRDivisions);
    *this = read;
    _copyOverlayOptions(read);
    return closed;
}

// Compares the overlay options and planeSizeFactor too, which copying leaves out. An object made
// by the copy constructor can therefore differ from its source under this operator.
bool RyOptionGraph4::operator==(const RyOptionGraph4& o) const
{
    for (int i = 0; i < FunctionStyles; ++i) {
        if (functionStyles[i] != o.functionStyles[i])
            return false;
    }
    return planeOptions == o.planeOptions && spaceOptions == o.spaceOptions
        && derivativeOptions == o.derivativeOptions && integralOptions == o.integralOptions
        && rulerOptions == o.rulerOptions && markedPointOptions == o.markedPointOptions
        && tableOfValuesOptions == o.tableOfValuesOptions && arcLengthOptions == o.arcLengthOptions
        && FROnly == o.FROnly && FRAgree == o.FRAgree && FRBrush == o.FRBrush && FRDivisions == o.FRDivisions
        && FRSolid == o.FRSolid && ReplacePlusMinusOnDisplay == o.ReplacePlusMinusOnDisplay
        && RightClickOnAxes == o.RightClickOnAxes && typeToEnter == o.typeToEnter
        && autoRotate == o.autoRotate && rotateXAuto == o.rotateXAuto && rotateX2Auto == o.rotateX2Auto
        && rotateYAuto == o.rotateYAuto && rotateY2Auto == o.rotateY2Auto && rotateZAuto == o.rotateZAuto
        && rotateZ2Auto == o.rotateZ2Auto && findExactValues == o.findExactValues
        && JoinDomainJumps == o.JoinDomainJumps && poiOptions == o.poiOptions && mode3D == o.mode3D
        && DPArea == o.DPArea && planeSizeFactor == o.planeSizeFactor;
}

// Must match _readRecord field by field. The rotation switches and planeSizeFactor are left out,
// so reading a document does not alter them.
QDataStream& operator<<(QDataStream& stream, const RyOptionGraph4& o)
{
    stream << RecordTag << RecordVersion;
    stream << o.planeOptions;
    for (const RyOptionFunction4& style : o.functionStyles)
        stream << style;
    stream << o.derivativeOptions << o.integralOptions << o.markedPointOptions << o.tableOfValuesOptions;
    stream << o.FROnly << o.FRAgree << o.FRBrush << o.FRDivisions << o.FRSolid << o.ReplacePlusMinusOnDisplay
           << o.RightClickOnAxes;
    stream << o.poiOptions << o.DPArea << o.JoinDomainJumps;
    // Fields of later versions stand behind those of version 5, just before the closing text. That
    // lets the reader skip them by version number without disturbing the earlier ones.
    stream << o.findExactValues;
    stream << o.spaceOptions << o.mode3D << o.typeToEnter << o.rulerOptions << o.arcLengthOptions;
    stream << ClosingTag;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyOptionGraph4& options)
{
    quint8 version = 0;
    if (!RyRecordFieldReader::readTag(stream, RecordTag, version) || version < FirstVersionRead)
        return stream;
    options._readRecord(stream, version);
    return stream;
}

void RyOptionGraph4::_readRecord(QDataStream& stream, int version)
{
    // Starting from the present options gives a field missing from an older record a defined
    // value: it stays as it was.
    RyOptionGraph4 read(*this);
    read._copyOverlayOptions(*this);
    stream >> read.planeOptions;
    for (RyOptionFunction4& style : read.functionStyles)
        stream >> style;
    stream >> read.derivativeOptions >> read.integralOptions >> read.markedPointOptions
        >> read.tableOfValuesOptions;
    stream >> read.FROnly >> read.FRAgree;
    ryReadBrush(stream, read.FRBrush);
    stream >> read.FRDivisions >> read.FRSolid >> read.ReplacePlusMinusOnDisplay >> read.RightClickOnAxes;
    stream >> read.poiOptions >> read.DPArea >> read.JoinDomainJumps;
    // A version 5 record goes straight to the closing text, version 6 adds findExactValues, and
    // version 7 also has the group below.
    if (version >= FirstVersionWithExactValues)
        stream >> read.findExactValues;
    if (version >= FirstVersionWithSpace) {
        stream >> read.spaceOptions >> read.mode3D >> read.typeToEnter >> read.rulerOptions
            >> read.arcLengthOptions;
    }
    QString closing;
    // Reading the closing text moves the stream past the record and makes one that stops before it
    // fail the status test below.
    stream >> closing;
    if (stream.status() != QDataStream::Ok)
        return;
    read.FRDivisions = clampedDivisions(read.FRDivisions);
    *this = read;
    _copyOverlayOptions(read);
}

// The saver gives the caller's debug stream its spacing mode back on return, since nospace()
// changes it. Neighbouring switches are printed without a separator, so true, true, false appears
// as "truetruefalse" and has to be read in the order of the fields below.
QDebug operator<<(QDebug debug, const RyOptionGraph4& o)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyOptionGraph4(plane " << o.planeOptions << ", space " << o.spaceOptions
                    << ", styles";
    for (const RyOptionFunction4& style : o.functionStyles)
        debug << " " << style;
    debug << ", " << o.derivativeOptions << ", " << o.integralOptions << ", " << o.rulerOptions << ", "
          << o.markedPointOptions << ", " << o.tableOfValuesOptions << ", " << o.arcLengthOptions
          << ", regions only " << o.FROnly << " agree " << o.FRAgree << " " << o.FRBrush << " divisions "
          << o.FRDivisions << " solid " << o.FRSolid << ", switches " << o.ReplacePlusMinusOnDisplay
          << o.RightClickOnAxes << o.typeToEnter << ", rotation " << o.autoRotate << o.rotateXAuto
          << o.rotateX2Auto << o.rotateYAuto << o.rotateY2Auto << o.rotateZAuto << o.rotateZ2Auto
          << ", exact " << o.findExactValues << ", join " << o.JoinDomainJumps << ", " << o.poiOptions
          << ", 3D " << o.mode3D << ", area places " << o.DPArea << ", size factor " << o.planeSizeFactor
          << ")";
    return debug;
}
