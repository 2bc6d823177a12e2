#pragma once

// Records with every stored member away from its factory value, the stream
// helpers and the builders of old archive fields that the option record
// tests share.

#include "plot/RyOptionAxis5.h"
#include "plot/RyOptionPlane5.h"
#include "plot/RyOptionPlaneGrid1.h"
#include "plot/RyOptionSpace3D.h"

#include "OldArchiveBytes.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QtTest>

// QCOMPARE prints both sides of a failed comparison of records.
namespace QTest
{
template <typename T> char* debugText(const T& value)
{
    QString text;
    QDebug(&text) << value;
    return qstrdup(text.toUtf8().constData());
}
template <> inline char* toString(const RyOptionAxis5& value)
{
    return debugText(value);
}
template <> inline char* toString(const RyOptionPlaneGrid1& value)
{
    return debugText(value);
}
template <> inline char* toString(const RyOptionPlane5& value)
{
    return debugText(value);
}
template <> inline char* toString(const RyOptionSpace3D& value)
{
    return debugText(value);
}
template <> inline char* toString(const RyPen& value)
{
    return debugText(value);
}
} // namespace QTest

inline RyPen samplePen(const QColor& colour, Qt::PenStyle style, double points)
{
    RyPen pen(colour);
    pen.setStyle(style);
    pen.setWidthF(points);
    return pen;
}

inline QFont sampleFont(int points)
{
    QFont font(QStringLiteral("DejaVu Sans"), points);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

// Every stored member away from its factory value and within the ranges of
// the settings, so that the record also survives the settings store; pens in
// quarter points, as the settings store keeps them, and none of 1 pt: the
// toolkit pen's flag for its default width is not in the document's stream
// version, so such a pen does not compare equal after a round trip.
inline RyOptionAxis5 changedAxis()
{
    RyOptionAxis5 o;
    o.Initialise(QStringLiteral("Plane-x"), false);
    o.NotateEnd = QStringLiteral("t (s)");
    o.NotateEndAlt = QStringLiteral("Re(w)");
    o.NotateMid = QStringLiteral("Zeit θ");
    o.NotateEndEqn = true;
    o.NotateMidEqn = true;
    o.NotateMidFont = sampleFont(13);
    o.ScaleFont = sampleFont(9);
    o.NotateEndFont = sampleFont(21);
    o.AutoMax = true;
    o.AutoMin = true;
    o.Max = QStringLiteral("2pi");
    o.Min = QStringLiteral("-pi/4");
    o.AutoMajor = false;
    o.AutoMinor = false;
    o.Major = QStringLiteral("pi/4");
    o.Minor = QStringLiteral("pi/12");
    o.ShowNegativeArrow = false;
    o.ShowPositiveArrow = false;
    o.ExpandScaleForArrows = false;
    o.AllowBreakScale = false;
    o.LargeGrid = true;
    o.ReverseDirection = true;
    o.restrictGraphToGrid = true;
    o.BreakType = 3;
    o.BreakWidth = 7;
    o.BreakHeight = 8;
    o.TickStyle = 2;
    o.AxisPipSize = 9;
    o.ArrowType = 4;
    o.ArrowSize = 12;
    o.ArrowRatio = 3.0;
    o.StandardGap = 11;
    o.ScaleGap = 13;
    o.LogScale = true;
    o.ShowAxis = false;
    o.ShowTicks = false;
    o.ShowScale = false;
    o.AxisPen = samplePen(QColor(10, 20, 30), Qt::DashLine, 1.25);
    o.MinorTickPen = samplePen(QColor(40, 50, 60), Qt::DotLine, 0.25);
    o.MajorTickPen = samplePen(QColor(70, 80, 90), Qt::DashDotLine, 2.5);
    o.BlankUnderScale = true;
    o.ShowZero = true;
    o.RotateNotations = false;
    o.RotateScale = false;
    o.AxisType = 3;
    o.LabelTickLocation = false;
    o.ShowTickAtZero = true;
    o.DetectAngleCues = true;
    o.ShowAsTime = true;
    o.Use24HourTime = true;
    o.ShowSeconds = true;
    return o;
}

inline RyOptionPlaneGrid1 changedGrid()
{
    RyOptionPlaneGrid1 o;
    o.Initialise(QString());
    o.ShowGrid = false;
    o.showGridxy = false;
    o.showGridyz = true;
    o.showGridxz = true;
    o.ShowGridDots = true;
    o.UsePolarGrid = true;
    o.PolarRays = 36;
    o.xGridMajorPen = samplePen(QColor(1, 2, 3), Qt::DashLine, 1.5);
    o.xGridMinorPen = samplePen(QColor(4, 5, 6), Qt::DotLine, 0.75);
    o.yGridMajorPen = samplePen(QColor(7, 8, 9), Qt::DashDotLine, 1.75);
    o.yGridMinorPen = samplePen(QColor(10, 11, 12), Qt::SolidLine, 0.25);
    o.zGridMajorPen = samplePen(QColor(13, 14, 15), Qt::DashLine, 2.25);
    o.zGridMinorPen = samplePen(QColor(16, 17, 18), Qt::DotLine, 1.25);
    o.MinorDot = 5;
    o.MajorDot = 7;
    o.MinorDotColor = QColor(19, 20, 21);
    o.MajorDotColor = QColor(22, 23, 24);
    o.MinorDotSize = 4;
    o.MajorDotSize = 9;
    return o;
}

inline RyOptionPlane5 changedPlane()
{
    RyOptionPlane5 o;
    o.Initialise(PT_PLANE, QStringLiteral("Plane"));
    o.xAxisOptions = changedAxis();
    o.yAxisOptions = changedAxis();
    o.yAxisOptions.NotateEnd = QStringLiteral("v");
    o.yAxisOptions.AxisType = 4;
    o.sAxisOptions.Max = QStringLiteral("100");
    o.sAxisOptions.ShowZero = true;
    o.gridOptions = changedGrid();
    o.ShowOriginStyle = 3;
    o.ShowOriginRadius = 7;
    o.ShowOriginPen = samplePen(QColor(30, 40, 50), Qt::DashLine, 1.75);
    o.StandardGap = 9;
    o.AngleSystem = AS_GRADS;
    o.ScaleRestriction = 2;
    o.xScaleMeasurement = 500.0;
    o.yScaleMeasurement = 2540.0;
    o.RectBias = true;
    o.KeyZoomRatio = 1.5;
    o.FillBackground = true;
    o.BackgroundColor = QColor(250, 240, 230);
    o.UseSupplementaryAxis = true;
    o.TriGraph_GridPen = samplePen(QColor(60, 70, 80), Qt::DotLine, 0.75);
    o.TriGraph_A = QStringLiteral("Sand");
    o.TriGraph_B = QStringLiteral("Silt");
    o.TriGraph_C = QStringLiteral("Clay");
    return o;
}

inline RyOptionSpace3D changedSpace()
{
    RyOptionSpace3D o;
    o.Initialise(PT_SPACE, QStringLiteral("Space"));
    o.xAxisOptions.Max = QStringLiteral("3");
    o.yAxisOptions.Min = QStringLiteral("-3");
    o.zAxisOptions = changedAxis();
    o.zAxisOptions.In3D = true;
    o.zAxisOptions.AxisType = 7;
    o.gridOptions = changedGrid();
    o.useShading = false;
    o.shadingOpacity = 200;
    o.surfaceResolution = 80;
    o.ScaleRestriction = 1;
    o.KeyZoomRatio = 2.0;
    o.FillBackground = true;
    o.BackgroundColor = QColor(0, 0, 40);
    o.rotateZ(0.3);
    o.rotateX(-0.2);
    o.screenScale = RyPoint(12.5, 13.25);
    o.centre = RyPoint(320.5, 240.25);
    return o;
}

// The bytes `record` writes, at the document's stream version.
template <typename Record> QByteArray written(const Record& record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << record;
    return bytes;
}

// A stream over `bytes` at the document's stream version, for hand-written
// records.
class RecordBytes
{
public:
    RecordBytes()
        : m_stream(&m_bytes, QIODevice::WriteOnly)
    {
        m_stream.setVersion(QDataStream::Qt_4_6);
    }
    template <typename T> RecordBytes& operator<<(const T& value)
    {
        m_stream << value;
        return *this;
    }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    QDataStream m_stream;
};

// Reads one record from `bytes` into `target` with `read` (the stream
// operator or an old archive reader); the stream's status and the bytes
// consumed come back.
struct ReadResult {
    QDataStream::Status status;
    qint64 consumed;
    bool result;
};

template <typename Record, typename Read>
ReadResult readWith(const QByteArray& bytes, Record& target, Read read)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(QDataStream::Qt_4_6);
    const bool result = read(in, target);
    return { in.status(), buffer.pos(), result };
}

template <typename Record> ReadResult readInto(const QByteArray& bytes, Record& target)
{
    return readWith(bytes, target, [](QDataStream& in, Record& record) {
        in >> record;
        return true;
    });
}

template <typename Record> ReadResult loadAsV4(const QByteArray& bytes, Record& target)
{
    return readWith(bytes, target, [](QDataStream& in, Record& record) { return record.loadAsV4(in); });
}
