#pragma once

// Overlay option records with every stored member away from its factory
// value, the golden files of the record layouts, and the places a damage
// test tries; shared by the overlay and graph option tests. The stream
// helpers (written, RecordBytes, readWith) come from the plane option tests.

#include "overlays/RyOptionDerivative.h"
#include "overlays/RyOptionGraphArcLength.h"
#include "overlays/RyOptionGraphRuler.h"
#include "overlays/RyOptionIntegral.h"
#include "overlays/RyOptionMarkedPoint.h"
#include "overlays/RyOptionPOI.h"
#include "overlays/RyOptionTableOfValues.h"

#include "OldArchiveBytes.h"
#include "plot/OptionRecordSamples.h"

#include <QFile>
#include <QtTest>

#include <algorithm>

namespace QTest
{
template <> inline char* toString(const RyOptionIntegral& value)
{
    return debugText(value);
}
template <> inline char* toString(const RyOptionTableOfValues& value)
{
    return debugText(value);
}
template <> inline char* toString(const RyOptionPOI& value)
{
    return debugText(value);
}
template <> inline char* toString(const RyOptionDerivative& value)
{
    return debugText(value);
}
template <> inline char* toString(const RyOptionMarkedPoint& value)
{
    return debugText(value);
}
template <> inline char* toString(const RyOptionGraphRuler& value)
{
    return debugText(value);
}
template <> inline char* toString(const RyOptionGraphArcLength& value)
{
    return debugText(value);
}
template <> inline char* toString(const QBrush& value)
{
    return debugText(value);
}
template <> inline char* toString(const QFont& value)
{
    return debugText(value);
}
} // namespace QTest

// Every stored member away from its factory value and within the ranges of
// the settings; pens in quarter points and none of 1 pt (see
// OptionRecordSamples.h), fonts as the settings store gives them back.
inline RyOptionIntegral changedIntegral()
{
    RyOptionIntegral o;
    o.brush = QBrush(QColor(10, 20, 30, 40), Qt::Dense4Pattern);
    o.pen = samplePen(QColor(200, 100, 50), Qt::DashLine, 2.5);
    o.renderType = 6;
    o.divisions = QStringLiteral("2n+1");
    o.showArea = false;
    return o;
}

inline RyOptionTableOfValues changedTable()
{
    RyOptionTableOfValues o;
    o.font = sampleFont(11);
    o.headerFont = sampleFont(14);
    o.gutter = 2;
    o.marginTop = 4;
    o.marginBottom = 6;
    o.marginLeft = 8;
    o.marginRight = 9;
    o.pen = samplePen(QColor(1, 2, 3), Qt::DotLine, 0.75);
    o.xTitle = QStringLiteral("a");
    o.yTitle = QStringLiteral("f(a)");
    o.rTitle = QStringLiteral("ρ");
    o.tTitle = QStringLiteral("time");
    o.thTitle = QStringLiteral("phi");
    o.style = 2;
    o.backgroundBrush = QBrush(QColor(250, 250, 200, 128), Qt::SolidPattern);
    o.colorFromFunction = false;
    o.decimalPlaces = -3;
    return o;
}

inline RyOptionPOI changedPOI()
{
    RyOptionPOI o;
    o.DPyInt = 1;
    o.DPxInt = 2;
    o.DPHInflect = 3;
    o.DPLocalMax = 5;
    o.DPLocalMin = 6;
    o.DPInterSect = 7;
    o.DPVInflect = 8;
    o.DPPInflect = 9;
    o.DPPolarTurn = 10;
    o.DPPointDiscont = 0;
    o.DPHAsym = 1;
    o.DPVAsym = 2;
    return o;
}

inline RyOptionDerivative changedDerivative()
{
    RyOptionDerivative o;
    o.pen = samplePen(QColor(0, 128, 255), Qt::DashDotLine, 1.25);
    o.kind = 1;
    return o;
}

inline RyOptionMarkedPoint changedMarkedPoint()
{
    RyOptionMarkedPoint o;
    o.style = 9;
    o.size = 12;
    o.color = QColor(255, 128, 0);
    o.showConstruction = true;
    return o;
}

inline RyOptionGraphRuler changedRuler()
{
    RyOptionGraphRuler o;
    o.font = sampleFont(10);
    o.pen = samplePen(QColor(90, 90, 200), Qt::SolidLine, 1.5);
    o.decimalPlaces = -2;
    o.arrowStyle = 21;
    o.arrowSize = 12;
    o.showLength = false;
    return o;
}

inline RyOptionGraphArcLength changedArcLength()
{
    RyOptionGraphArcLength o;
    o.pen = samplePen(QColor(40, 160, 40), Qt::DashLine, 3.25);
    o.arrowStyle = 14;
    o.arrowSize = 9;
    return o;
}

// A font as the old archive reader builds it.
inline QFont oldReadFont(const QString& family, int points, bool bold, bool italic)
{
    QFont font;
    font.setFamily(family);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setPointSize(points);
    return font;
}

// An old archive record "RyOptionTableOfValues" of the given version; the
// decimal places are stored from version 2 on. Read, it gives
// oldTableOptionsRead() (with `places` kept within -10..10).
inline QByteArray oldTableOptionsRecord(int version, int places)
{
    const QByteArray tag = "RyOptionTableOfValues";
    QByteArray bytes = oldHead(tag, version) + oldFont("Arial", 11, true, false, QColor(10, 20, 30))
        + oldFont("Courier New", 14, false, true, QColor(40, 50, 60)) + oldInt(40, 4);
    // Top, bottom, left and right margins in old units.
    for (int margin : { 100, 100, 50, 59 })
        bytes += oldInt(margin, 4);
    bytes += oldText("a") + oldText("b") + oldText("c") + oldText("d") + oldText("e") + oldInt(9, 4)
        + oldBrush(0, QColor(70, 80, 90, 100)) + oldPlainPen(2, QColor(1, 2, 3), 2.0) + oldBool(false);
    if (version >= 2)
        bytes += oldInt(places, 4);
    return bytes + oldClosing(tag);
}

// What oldTableOptionsRecord(2, 3) reads as.
inline RyOptionTableOfValues oldTableOptionsRead()
{
    RyOptionTableOfValues expected;
    expected.font = oldReadFont(QStringLiteral("Arial"), 11, true, false);
    expected.fontColor = QColor(10, 20, 30);
    expected.headerFont = oldReadFont(QStringLiteral("Courier New"), 14, false, true);
    expected.headerFontColor = QColor(40, 50, 60);
    expected.gutter = 40;
    expected.marginTop = 5;
    expected.marginBottom = 5;
    expected.marginLeft = 2;
    expected.marginRight = 2;
    expected.xTitle = QStringLiteral("a");
    expected.yTitle = QStringLiteral("b");
    expected.rTitle = QStringLiteral("c");
    expected.tTitle = QStringLiteral("d");
    expected.thTitle = QStringLiteral("e");
    expected.style = 9;
    expected.backgroundBrush = QBrush(QColor(70, 80, 90, 100), Qt::SolidPattern);
    expected.pen = samplePen(QColor(1, 2, 3), Qt::DotLine, 2.0);
    expected.colorFromFunction = false;
    expected.decimalPlaces = 3;
    return expected;
}

// Which places of a record of `size` bytes a damage test tries: the first
// and last `ends`, and about `spread` evenly spaced between; a fifth of that
// under the address sanitizer, which makes every allocation slow.
class TriedPlaces
{
public:
    TriedPlaces(int size, int ends, int spread)
        : m_size(size)
        , m_ends(ends)
#ifdef __SANITIZE_ADDRESS__
        , m_stride(std::max(1, 5 * size / std::max(1, spread)))
#else
        , m_stride(std::max(1, size / std::max(1, spread)))
#endif
    {
    }
    bool tried(int i) const
    {
        return i < m_ends || i >= m_size - m_ends || i % m_stride == 0;
    }

private:
    int m_size;
    int m_ends;
    int m_stride;
};

// Reads `bytes` into a copy of `fresh` with `read` and tells whether the
// outcome is sound: the stream failed and the record is unchanged, or the
// stream is good and `rangesHold` accepts the record.
template <typename Record, typename Read, typename Ranges>
bool readsSafely(
    const QByteArray& bytes, const Record& fresh, Read read, Ranges rangesHold, QDataStream::Status& status)
{
    Record record(fresh);
    status = readWith(bytes, record, read).status;
    return status == QDataStream::Ok ? rangesHold(record) : record == fresh;
}
