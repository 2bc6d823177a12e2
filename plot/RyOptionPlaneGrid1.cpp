/*
 * Carries the look of a graph's grid between the object and three outside forms: settings keys,
 * the current data-stream record and the older archive record. One field list, visitRecord, runs
 * with either a reader or a writer, and visitSettings does the same for the keys, so loading and
 * saving cannot drift apart in order, names or ranges. Both record loaders end in readRecord,
 * which fills a copy and commits it only when the stream is still good. Settings are read straight
 * into the object instead, and Initialise needs neither source.
 */
#include "plot/RyOptionPlaneGrid1.h"

#include "core/PlatformUtilities.h"
#include "core/ReadOld.h"
#include "core/RyRecordFieldReader.h"
#include "core/RyRecordFieldWriter.h"
#include "core/RySettingsKeyReader.h"
#include "core/RySettingsKeyWriter.h"
#include "core/SettingsClamp.h"

#include <climits>

namespace
{

// The version written; readers take 2 and later.
constexpr qint8 RecordVersion = 4;
// Version 2 holds plain toolkit pens.
constexpr int FirstRyPenVersion = 3;

// Shared by Initialise and the defaults for missing keys, so a change here moves both.
const QColor MajorGrey(150, 150, 150);
const QColor MinorGrey(200, 200, 200);

// Style, width and colour are the only properties set; everything else about the pen keeps its
// RyPen default.
RyPen gridPen(const QColor& colour, double points)
{
    RyPen pen;
    pen.setStyle(Qt::SolidLine);
    pen.setWidthF(points);
    pen.setColor(colour);
    return pen;
}

// The stored fields in the order of every layout. The old archive stores the
// dot sizes in twentieths and never held the z pens and the coordinate-plane
// flags.
template <typename Grid, typename Fields> void visitRecord(Grid& o, Fields& f)
{
    // This order is the file format. Moving or inserting a field shifts every value behind it in
    // existing documents, so a new field belongs at the end, behind its own holds check and with a
    // higher RecordVersion.
    f.flag(o.ShowGrid);
    f.flag(o.ShowGridDots);
    f.flag(o.UsePolarGrid);
    f.integer(o.PolarRays);
    f.pen(o.xGridMajorPen);
    f.pen(o.xGridMinorPen);
    f.pen(o.yGridMajorPen);
    f.pen(o.yGridMinorPen);
    f.integer(o.MinorDot);
    f.integer(o.MajorDot);
    f.colour(o.MinorDotColor);
    f.colour(o.MajorDotColor);
    // The 20 matters to the old archive only: a dot size of 3 is held there as 60.
    f.size(o.MinorDotSize, 20);
    f.size(o.MajorDotSize, 20);
    // The first number is the data-stream version that brought the five fields below; INT_MAX
    // shuts them out for the old archive. A version 3 record therefore ends here.
    if (!f.holds(4, INT_MAX))
        return;
    f.pen(o.zGridMajorPen);
    f.pen(o.zGridMinorPen);
    f.flag(o.showGridxy);
    f.flag(o.showGridyz);
    f.flag(o.showGridxz);
}

// Every key has a fixed value for when it is missing; three of them differ
// from the factory values (grey z pens, a grey minor dot colour, major dots
// of size 3).
template <typename Grid, typename Keys> void visitSettings(Grid& o, Keys& keys)
{
    // Default pens are thinner on the desktop.
    const double points = desktop() ? 0.5 : 1.0;
    const RyPen majorPen = gridPen(MajorGrey, points);
    const RyPen minorPen = gridPen(MinorGrey, points);

    // Keys are found by name, so their order is free, unlike in visitRecord. Renaming one makes
    // the stored value count as missing, and the default given here replaces it.
    keys.flag(QStringLiteral("ShowGrid"), o.ShowGrid, true);
    keys.flag(QStringLiteral("showGridxy"), o.showGridxy, true);
    keys.flag(QStringLiteral("showGridyz"), o.showGridyz, false);
    keys.flag(QStringLiteral("showGridxz"), o.showGridxz, false);
    keys.flag(QStringLiteral("ShowGridDots"), o.ShowGridDots, false);
    keys.flag(QStringLiteral("UsePolarGrid"), o.UsePolarGrid, false);
    keys.integer(QStringLiteral("PolarRays"), o.PolarRays, 24, 0, RyOptionPlaneGrid1::MostPolarRays);
    keys.pen(QStringLiteral("xGridMajorPen"), o.xGridMajorPen, majorPen);
    keys.pen(QStringLiteral("yGridMajorPen"), o.yGridMajorPen, majorPen);
    keys.pen(QStringLiteral("zGridMajorPen"), o.zGridMajorPen, majorPen);
    keys.pen(QStringLiteral("xGridMinorPen"), o.xGridMinorPen, minorPen);
    keys.pen(QStringLiteral("yGridMinorPen"), o.yGridMinorPen, minorPen);
    keys.pen(QStringLiteral("zGridMinorPen"), o.zGridMinorPen, minorPen);
    keys.integer(QStringLiteral("MinorDot"), o.MinorDot, 2, 0, 10);
    keys.integer(QStringLiteral("MajorDot"), o.MajorDot, 1, 0, 10);
    keys.colour(QStringLiteral("MinorDotColor"), o.MinorDotColor, MinorGrey);
    keys.colour(QStringLiteral("MajorDotColor"), o.MajorDotColor, MajorGrey);
    keys.integer(QStringLiteral("MinorDotSize"), o.MinorDotSize, 3, 0, 15);
    keys.integer(QStringLiteral("MajorDotSize"), o.MajorDotSize, 3, 0, 15);
}

// Reads the fields into a copy and keeps it only when the stream is still
// good; the number of rays is kept in range.
void readRecord(QDataStream& stream, RyOptionPlaneGrid1& options, RyRecordFieldReader& fields)
{
    // The copy starts from the current values rather than from a fresh grid, so fields that the
    // stored version does not hold, such as the z pens of version 3, come through unchanged.
    RyOptionPlaneGrid1 read(options);
    visitRecord(read, fields);
    if (stream.status() != QDataStream::Ok)
        return;
    read.PolarRays = checkSetting(read.PolarRays, 0, RyOptionPlaneGrid1::MostPolarRays);
    options = read;
}

} // namespace

void RyOptionPlaneGrid1::Initialise(QString)
{
    ShowGrid = true;
    showGridxy = true;
    showGridyz = false;
    showGridxz = false;
    ShowGridDots = false;
    UsePolarGrid = false;
    PolarRays = 24;
    // One pen serves both kinds of line: only its colour changes before the minor pens are copied
    // from it. The width is 0.5 on every platform, whereas a missing pen key gives 1.0 away from
    // the desktop.
    RyPen pen = gridPen(MajorGrey, 0.5);
    xGridMajorPen = pen;
    yGridMajorPen = pen;
    pen.setColor(MinorGrey);
    xGridMinorPen = pen;
    yGridMinorPen = pen;
    MinorDot = 2;
    MajorDot = 1;
    MinorDotColor = QColor(255, 0, 0);
    MajorDotColor = MajorGrey;
    MinorDotSize = 3;
    MajorDotSize = 6;
}

void RyOptionPlaneGrid1::readSettings(QString group, QSettings* store)
{
    // The keys go directly into this object, and a missing one takes its fixed default, so values
    // set earlier by Initialise or a record do not survive the call.
    RySettingsKeyReader keys(group, store);
    visitSettings(*this, keys);
}

void RyOptionPlaneGrid1::writeSettings(QString group, QSettings* store) const
{
    RySettingsKeyWriter keys(group, store);
    visitSettings(*this, keys);
}

bool RyOptionPlaneGrid1::loadAsV4(QDataStream& stream)
{
    short version = 0;
    readOld(stream, version);
    if (version <= 0)
        return true;
    // The archive counts its versions separately from the data stream. OldArchive mode is what
    // makes visitRecord scale the dot sizes and stop before the z pens.
    RyRecordFieldReader fields(stream, RyRecordFieldReader::OldArchive, version);
    readRecord(stream, *this, fields);
    return true;
}

bool RyOptionPlaneGrid1::operator==(const RyOptionPlaneGrid1& o) const
{
    // Covers all the fields, the z pens and plane flags included, so two grids that look alike in
    // a plane can still differ. A field added to the class has to be added here too.
    return ShowGrid == o.ShowGrid && showGridxy == o.showGridxy && showGridyz == o.showGridyz
        && showGridxz == o.showGridxz && ShowGridDots == o.ShowGridDots && UsePolarGrid == o.UsePolarGrid
        && PolarRays == o.PolarRays && xGridMajorPen == o.xGridMajorPen && xGridMinorPen == o.xGridMinorPen
        && yGridMajorPen == o.yGridMajorPen && yGridMinorPen == o.yGridMinorPen
        && zGridMajorPen == o.zGridMajorPen && zGridMinorPen == o.zGridMinorPen && MinorDot == o.MinorDot
        && MajorDot == o.MajorDot && MinorDotColor == o.MinorDotColor && MajorDotColor == o.MajorDotColor
        && MinorDotSize == o.MinorDotSize && MajorDotSize == o.MajorDotSize;
}

QDataStream& operator<<(QDataStream& stream, const RyOptionPlaneGrid1& options)
{
    stream << RecordVersion;
    RyRecordFieldWriter fields(stream);
    visitRecord(options, fields);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RyOptionPlaneGrid1& options)
{
    // Compared as unsigned: the bytes of negative versions read as later ones.
    quint8 version = 0;
    stream >> version;
    // For example, a stored -1 arrives as 255, passes this test and is read in the version 4
    // layout.
    if (stream.status() != QDataStream::Ok || version < 2)
        return stream;
    RyRecordFieldReader fields(stream, RyRecordFieldReader::DataStream, version, FirstRyPenVersion);
    readRecord(stream, options, fields);
    return stream;
}

QDebug operator<<(QDebug debug, const RyOptionPlaneGrid1& o)
{
    QDebugStateSaver saver(debug);
    // Without automatic spaces neighbouring flags run together: the default planes print as
    // truefalsefalse.
    debug.nospace() << "RyOptionPlaneGrid1(show " << o.ShowGrid << ", planes " << o.showGridxy << o.showGridyz
                    << o.showGridxz << ", dots " << o.ShowGridDots << ", polar " << o.UsePolarGrid << " rays "
                    << o.PolarRays << ", pens " << o.xGridMajorPen << o.xGridMinorPen << o.yGridMajorPen
                    << o.yGridMinorPen << o.zGridMajorPen << o.zGridMinorPen << ", dots " << o.MinorDot << "/"
                    << o.MajorDot << " " << o.MinorDotColor << o.MajorDotColor << " sizes " << o.MinorDotSize
                    << "/" << o.MajorDotSize << ")";
    return debug;
}
