/*
 * Decodes the little-endian fields of an archive record by record from a QDataStream into Qt
 * values. Numbers and fixed records come down to readBytes, which turns a short read into zeros, a
 * ReadPastEnd status and a false result; the record readers gather those results and swap a partly
 * read record for a default as a whole. Fields carry no tags, so callers must read them in the
 * order they were stored. The navigation functions work on the stream's device directly and share
 * its read position with the readers, so a move or search decides what the next reader sees.
 */
#include "core/ReadOld.h"

#include "core/DebugLog.h"
#include "core/Fonts.h"
#include "core/NumberText.h"
#include "core/RyPen.h"

#include <QDebug>
#include <QIODevice>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{

// Hundredths of a millimetre per point, and the old drawing units per point.
constexpr double hiMetricPerPoint = 35.27777777777777;
// Pen widths are divided by this as a double and keep their fraction; font sizes cast it to int
// first and come out in whole points.
constexpr double logicalUnitsPerPoint = 47;
// Longest text read; a longer count is taken for damage.
constexpr quint64 longestText = 9999;

// Reads n raw bytes. When fewer remain, every byte is 0, the stream is marked
// ReadPastEnd and the result is false.
bool readBytes(QDataStream& stream, quint8* bytes, int n)
{
    std::fill(bytes, bytes + n, quint8(0));
    if (n == 0)
        return true;
    // Raw reads ignore the stream's byte order setting. Without a device the call gives -1, which
    // takes the same failure path as a short read.
    const int got = stream.readRawData(reinterpret_cast<char*>(bytes), n);
    if (got == n)
        return true;
    // Cleared again because a short read may have filled the front part, and a half-filled number
    // would pass for a real value.
    std::fill(bytes, bytes + n, quint8(0));
    stream.setStatus(QDataStream::ReadPastEnd);
    return false;
}

// An unsigned little-endian integer of n bytes (n at most 8); 0 when the data ends.
quint64 readLittleEndian(QDataStream& stream, int n, bool* complete = nullptr)
{
    quint8 bytes[8];
    const bool ok = readBytes(stream, bytes, n);
    if (complete)
        *complete = ok;
    quint64 value = 0;
    // Starts at the most significant byte, the last one stored: the bytes 2C 01 give 1, then 1 *
    // 256 + 44 = 300. Building the value by shifts makes the result independent of the machine's
    // byte order.
    for (int i = n - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

qint32 readInt32(QDataStream& stream, bool* complete = nullptr)
{
    // Goes through quint32 so that the top bit becomes the sign: FF FF FF FF gives -1.
    return static_cast<qint32>(static_cast<quint32>(readLittleEndian(stream, 4, complete)));
}

double readDouble(QDataStream& stream, bool* complete = nullptr)
{
    const quint64 bits = readLittleEndian(stream, 8, complete);
    double value;
    // Copies the bit pattern rather than converting the number. When the data ends the bits are
    // all 0, which is 0.0.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QColor readColourField(QDataStream& stream, bool* complete = nullptr)
{
    quint8 bytes[4];
    const bool ok = readBytes(stream, bytes, 4);
    if (complete)
        *complete = ok;
    // Needed because the zeroed bytes would otherwise give alpha 0, a fully transparent black
    // instead of an opaque one.
    if (!ok)
        return QColor(Qt::black);
    // Stored as blue, green, red, alpha: FF 00 00 80 is a half-transparent blue.
    return QColor(bytes[2], bytes[1], bytes[0], bytes[3]);
}

QColor readColorref(QDataStream& stream, bool* complete = nullptr)
{
    quint8 bytes[4];
    const bool ok = readBytes(stream, bytes, 4);
    if (complete)
        *complete = ok;
    if (!ok)
        return QColor(Qt::black);
    // Red comes first here, the reverse of readColourField, so FF 00 00 00 is an opaque red. The
    // fourth byte is consumed but has no effect on alpha.
    return QColor(bytes[0], bytes[1], bytes[2]);
}

// The face name: 32 bytes of Latin-1 up to the first NUL.
QString readFaceName(QDataStream& stream, bool* complete)
{
    char bytes[32];
    *complete = readBytes(stream, reinterpret_cast<quint8*>(bytes), 32);
    // A name that fills all 32 bytes has no NUL, so the length is then bounded by the array
    // instead of by a terminator.
    const char* end = static_cast<const char*>(std::memchr(bytes, 0, sizeof bytes));
    return QString::fromLatin1(bytes, end ? int(end - bytes) : int(sizeof bytes));
}

// Codes other than 1 to 4, negative ones included, become a solid line, so an unknown style still
// draws.
Qt::PenStyle penStyle(int style)
{
    switch (style) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

// The same four styles as in penStyle, each code larger by 65536. The plain codes 1 to 4 are not
// recognised here and give a solid line, so the two functions can't be exchanged.
Qt::PenStyle logPenStyle(int code)
{
    switch (code) {
    case 65537:
        return Qt::DashLine;
    case 65538:
        return Qt::DotLine;
    case 65539:
        return Qt::DashDotLine;
    case 65540:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

// A pen of the older layout; a width that is not a real non-negative number
// (damaged data) gives 0.
QPen penOf(Qt::PenStyle style, const QColor& colour, double points)
{
    QPen pen(colour);
    pen.setStyle(style);
    // In Qt a pen of width 0 is cosmetic: it is drawn one pixel wide at any scale, so damaged data
    // still leaves a visible line.
    pen.setWidthF(std::isfinite(points) && points >= 0 ? points : 0.0);
    return pen;
}

// Italic, underline and strike-out bytes: 1 to 127 count as set.
bool isFlagByte(quint8 byte)
{
    return static_cast<qint8>(byte) > 0;
}

QFont fontOf(const QString& family, int weight, bool italic, bool underline, bool strikeOut)
{
    QFont font;
    font.setFamily(family);
    // Weights are reduced to two: 400 and below is normal, 401 and above is bold.
    font.setWeight(weight > 400 ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    return font;
}

void skipBytes(QDataStream& stream, quint64 n)
{
    QIODevice* device = stream.device();
    if (!device || n == 0)
        return;
    if (device->isSequential()) {
        while (n > 0) {
            // skipRawData takes an int while n may need 64 bits, so the skip goes in steps of at
            // most 65536 bytes.
            const int step = int(std::min<quint64>(n, 1 << 16));
            if (stream.skipRawData(step) != step) {
                stream.setStatus(QDataStream::ReadPastEnd);
                return;
            }
            n -= quint64(step);
        }
        return;
    }
    const quint64 remaining = quint64(std::max<qint64>(0, device->size() - device->pos()));
    // Compared before any cast to qint64: a damaged count near the top of the 64-bit range would
    // turn negative there and move the position backwards. Past this test n fits within the
    // device.
    if (n > remaining) {
        device->seek(device->size());
        stream.setStatus(QDataStream::ReadPastEnd);
        return;
    }
    device->seek(device->pos() + qint64(n));
}

} // namespace

void readOld(QDataStream& stream, unsigned char& value)
{
    value = static_cast<unsigned char>(readLittleEndian(stream, 1));
}

void readOld(QDataStream& stream, signed char& value)
{
    value = static_cast<signed char>(readLittleEndian(stream, 1));
}

void readOld(QDataStream& stream, bool& value)
{
    value = readLittleEndian(stream, 1) != 0;
}

void readOldBOOL(QDataStream& stream, bool& value)
{
    quint8 bytes[4];
    readBytes(stream, bytes, 4);
    value = bytes[0] != 0;
}

void readOld(QDataStream& stream, short& value)
{
    value = static_cast<short>(static_cast<quint16>(readLittleEndian(stream, 2)));
}

void readOld(QDataStream& stream, unsigned short& value)
{
    value = static_cast<unsigned short>(readLittleEndian(stream, 2));
}

void readOld(QDataStream& stream, int& value)
{
    value = readInt32(stream);
}

void readOld(QDataStream& stream, unsigned int& value)
{
    value = static_cast<unsigned int>(readLittleEndian(stream, 4));
}

void readOld(QDataStream& stream, long long& value)
{
    value = static_cast<long long>(readLittleEndian(stream, 8));
}

void readOld(QDataStream& stream, unsigned long long& value)
{
    value = readLittleEndian(stream, 8);
}

void readOld(QDataStream& stream, double& value)
{
    value = readDouble(stream);
}

// Both coordinates are read even if the first fails, and a half-read point becomes (0, 0) rather
// than keeping its x.
void readOldCPoint(QDataStream& stream, QPoint& point)
{
    bool xComplete, yComplete;
    const int x = readInt32(stream, &xComplete);
    const int y = readInt32(stream, &yComplete);
    point = xComplete && yComplete ? QPoint(x, y) : QPoint();
}

void readOld(QDataStream& stream, QRect& rect)
{
    bool complete[4];
    // Held in 64 bits so that subtracting 1 from the smallest int below can't overflow.
    qint64 edges[4];
    for (int i = 0; i < 4; ++i)
        edges[i] = readInt32(stream, &complete[i]);
    if (!(complete[0] && complete[1] && complete[2] && complete[3])) {
        rect = QRect();
        return;
    }
    // right and bottom lie just outside; keep the inclusive corner within int.
    const qint64 lowest = std::numeric_limits<int>::min();
    // QRect's corner constructor takes inclusive corners: the edges 10, 20, 110, 70 give the
    // corners (10, 20) and (109, 69), hence a width of 100 and a height of 50.
    rect = QRect(QPoint(int(edges[0]), int(edges[1])),
        QPoint(int(std::max(edges[2] - 1, lowest)), int(std::max(edges[3] - 1, lowest))));
}

void readOld(QDataStream& stream, QColor& colour)
{
    colour = readColourField(stream);
}

void readOldColorref(QDataStream& stream, QColor& colour)
{
    colour = readColorref(stream);
}

// Each width has an all-ones value that means a wider count follows: 05 is 5, FF 2C 01 is 300, and
// FF FF FF followed by four bytes takes the count from those four. If the data ends inside the
// prefix, the missing part reads as 0 and ends the chain.
quint64 lenQString(QDataStream& stream)
{
    const quint64 byte = readLittleEndian(stream, 1);
    if (byte != 0xFF)
        return byte;
    quint64 word = readLittleEndian(stream, 2);
    if (word == 0xFFFE) { // the mark of wide text; the count is still in bytes
        // After the wide-text mark the prefix starts over from its one-byte form: FF FE FF 05
        // gives 5.
        const quint64 again = readLittleEndian(stream, 1);
        if (again != 0xFF)
            return again;
        word = readLittleEndian(stream, 2);
    }
    if (word != 0xFFFF)
        return word;
    const quint64 doubleWord = readLittleEndian(stream, 4);
    if (doubleWord != 0xFFFFFFFF)
        return doubleWord;
    return readLittleEndian(stream, 8);
}

void readOld(QDataStream& stream, QString& text)
{
    const quint64 count = lenQString(stream);
    text.clear();
    if (count > longestText) {
        // The oversized text is skipped, not just refused, so that the next field is still read
        // from its own start.
        skipBytes(stream, count);
        return;
    }
    // The limit above guarantees that the count fits an int and keeps a damaged one from causing a
    // huge allocation.
    QByteArray bytes(int(count), '\0');
    if (!readBytes(stream, reinterpret_cast<quint8*>(bytes.data()), int(count)))
        return;
    const int end = bytes.indexOf('\0');
    text = QString::fromUtf8(bytes.constData(), end < 0 ? bytes.size() : end);
}

void readOld(QDataStream& stream, QBrush& brush)
{
    bool styleComplete, colourComplete;
    const int style = readInt32(stream, &styleComplete);
    const QColor colour = readColourField(stream, &colourComplete);
    brush = styleComplete && colourComplete ? QBrushFromRyGDIBrush(style, colour)
                                            : QBrush(Qt::black, Qt::SolidPattern);
}

// A 16-byte record: eight bytes ignored, the colour, four bytes ignored. The colour is in
// blue-first order with alpha, unlike that of readOldLogPen, and the pattern is always solid.
void readOldLogBrush(QDataStream& stream, QBrush& brush)
{
    quint8 unused[8];
    const bool headComplete = readBytes(stream, unused, 8);
    bool colourComplete;
    const QColor colour = readColourField(stream, &colourComplete);
    const bool tailComplete = readBytes(stream, unused, 4);
    brush = QBrush(
        headComplete && colourComplete && tailComplete ? colour : QColor(Qt::black), Qt::SolidPattern);
}

void readOld(QDataStream& stream, QPen& pen)
{
    bool complete[3];
    const int style = readInt32(stream, &complete[0]);
    const QColor colour = readColourField(stream, &complete[1]);
    const double width = readDouble(stream, &complete[2]);
    // One missing field discards the whole pen, so a style or colour that was read is not paired
    // with a made-up width.
    if (!(complete[0] && complete[1] && complete[2]))
        pen = penOf(Qt::SolidLine, Qt::black, 0);
    else
        pen = penOf(penStyle(style), colour, width / hiMetricPerPoint);
}

void readOld(QDataStream& stream, RyPen& pen)
{
    QPen qpen;
    readOld(stream, qpen);
    pen.setFromStoredPen(qpen);
}

// A 20-byte record with four ignored bytes in front. It differs from the plain pen record in its
// style codes, its red-first colour and its width unit: a stored 94 is 94 / 47 = 2 points.
void readOldLogPen(QDataStream& stream, QPen& pen)
{
    quint8 unused[4];
    bool complete[4];
    complete[0] = readBytes(stream, unused, 4);
    const int code = readInt32(stream, &complete[1]);
    const QColor colour = readColorref(stream, &complete[2]);
    const double width = readDouble(stream, &complete[3]);
    if (!(complete[0] && complete[1] && complete[2] && complete[3]))
        pen = penOf(Qt::SolidLine, Qt::black, 0);
    else
        pen = penOf(logPenStyle(code), colour, width / logicalUnitsPerPoint);
}

void readOldLogPen(QDataStream& stream, RyPen& pen)
{
    QPen qpen;
    readOldLogPen(stream, qpen);
    pen.setFromStoredPen(qpen);
}

void readOld(QDataStream& stream, QFont& font, QColor& colour)
{
    quint8 bytes[4];
    bool complete[6];
    const qint64 height = readInt32(stream, &complete[0]);
    const int weight = readInt32(stream, &complete[1]);
    complete[2] = readBytes(stream, bytes, 4); // italic, underline, strike-out, unused
    const QString family = readFaceName(stream, &complete[3]);
    const QColor readColour = readColorref(stream, &complete[4]);
    const int size = readInt32(stream, &complete[5]);
    // Reading goes on after a failed field, so every flag has been set by the time they are
    // tested.
    if (!std::all_of(complete, complete + 6, [](bool b) { return b; })) {
        font = RyDefaultFont();
        colour = QColor(Qt::black);
        return;
    }

    font = fontOf(family, weight, isFlagByte(bytes[0]), isFlagByte(bytes[1]), isFlagByte(bytes[2]));
    colour = readColour;
    const double factor = QSettings().value(QStringLiteral("RyD4TextConvert"), 1.0).toDouble();
    // With the factor at 1, its default, the size is the absolute stored height and the last field
    // goes unused. Otherwise that field counts: 600 with factor 1.5 is 600 / 47 = 12 in whole
    // numbers, then 18. The height is 64 bits wide so that the absolute value of the smallest int
    // exists, and is then capped to int.
    const int points = std::fabs(factor - 1) <= 1e-8
        ? int(std::min<qint64>(std::abs(height), std::numeric_limits<int>::max()))
        : RyToInt(factor * (size / int(logicalUnitsPerPoint)));
    // Qt rejects point sizes of 0 or less, so such a record keeps the default size of a new QFont.
    if (points > 0)
        font.setPointSize(points);
}

void readOldRyLogFontWriteFromRyFigAngleMark(QDataStream& stream, QFont& font, QColor& colour)
{
    bool complete[5];
    int weight = 0;
    complete[0] = true;
    // The first five integers must still be consumed, and one that is cut off fails the record
    // even though its value is dropped.
    for (int i = 0; i < 6; ++i) {
        bool ok;
        weight = readInt32(stream, &ok); // only the sixth is used
        complete[0] = complete[0] && ok;
    }
    quint8 bytes[8];
    complete[1] = readBytes(stream, bytes, 8); // italic, underline, strike-out, five unused
    // Only logs the coming bytes and returns to the same position; the fields around it are read
    // as if it were not there.
    lookAhead(stream, 32);
    const QString family = readFaceName(stream, &complete[2]);
    lookAhead(stream, 32);
    const QColor readColour = readColorref(stream, &complete[3]);
    const int size = readInt32(stream, &complete[4]);
    if (!std::all_of(complete, complete + 5, [](bool b) { return b; })) {
        font = RyDefaultFont();
        colour = QColor(Qt::black);
        return;
    }

    font = fontOf(family, weight, isFlagByte(bytes[0]), isFlagByte(bytes[1]), isFlagByte(bytes[2]));
    colour = readColour;
    // Integer division comes before the conversion to double, so 600 gives 12 points, not 12.77.
    // Unlike in the 52-byte record, the RyD4TextConvert setting plays no part.
    const double points = size / int(logicalUnitsPerPoint);
    if (points > 0)
        font.setPointSizeF(points);
}

bool removeSerializeHeader(QDataStream& stream, const QString& className, bool first)
{
    QIODevice* device = stream.device();
    if (!device)
        return false;
    const qint64 start = device->pos();
    // This moves the read position, and the failure returns below don't restore it; a caller that
    // wants to try another name must go back itself.
    const QByteArray bytes = device->read(500000);

    const QByteArray name = className.toLatin1();
    const QByteArray tag = '/' + name + '/';
    if (name.isEmpty())
        return false;
    int at = bytes.indexOf(name);
    if (at < 0)
        return false;
    if (!first) {
        for (;;) {
            const int next = bytes.indexOf(name, at + 1);
            const int closing = bytes.indexOf(tag, at + 1);
            // A closing tag holds the name one byte after its slash, hence closing + 1. In "xAbc
            // yAbc /Abc/" the name stands at 1, 6 and 11 and the tag at 10: the search moves from
            // 1 to 6, then stops because 11 is 10 + 1. Without a closing tag it runs on to the
            // last occurrence.
            if (next < 0 || (closing >= 0 && next == closing + 1))
                break;
            at = next;
        }
    }
    // The count byte of the name stands in front of it.
    if (at == 0)
        return false;
    // Offsets in the buffer count from the starting position: started at 100 with the name at 7,
    // the next read begins at 106, on the count byte.
    return device->seek(start + at - 1);
}

void moveForward(QDataStream& stream, int n)
{
    if (n <= 0 || quint64(n) > longestText)
        return;
    if (stream.skipRawData(n) != n)
        stream.setStatus(QDataStream::ReadPastEnd);
}

// Moves the device only: a ReadPastEnd status set earlier stays on the stream. It relies on a
// device that can seek.
void moveBack(QDataStream& stream, int n)
{
    QIODevice* device = stream.device();
    if (!device || n < 0)
        return;
    const qint64 position = device->pos() - n;
    device->seek(position > 0 ? position : 0);
}

qint64 markLocation(QDataStream& stream)
{
    const qint64 position = stream.device() ? stream.device()->pos() : 0;
    qCDebug(ryDebug) << "DataStream Position:" << position;
    return position;
}

void lookAhead(QDataStream& stream, int n)
{
    QIODevice* device = stream.device();
    if (!device)
        return;
    const qint64 position = device->pos();
    // One byte more than the largest accepted n, and zero-filled, so the loops below stay inside
    // it and bytes beyond the end of the data show as 0.
    QByteArray buffer(int(longestText) + 1, '\0');
    if (n > 0 && quint64(n) <= longestText)
        device->peek(buffer.data(), n); // reads without consuming

    QString text;
    for (int i = 0; i < n && quint64(i) <= longestText; ++i) {
        const char c = buffer.at(i);
        text += c == 0 ? QChar(' ') : QChar::fromLatin1(c);
    }
    qCDebug(ryDebug).noquote() << "Look ahead:" << text;
    // Prints one row of 32 byte values at least and four at most, a further row only when n
    // reaches into it: n = 40 gives two rows.
    for (int line = 0; line < 4 && (line == 0 || n > 32 * line); ++line) {
        QStringList values;
        for (int i = 32 * line; i < 32 * (line + 1); ++i)
            values << QString::number(quint8(buffer.at(i)));
        qCDebug(ryDebug).noquote() << "Bytes:" << values.join(QLatin1Char(' '));
    }
    qCDebug(ryDebug) << "Position:" << position;
    device->seek(position);
}

// A code outside the table keeps the style and width of a new QPen, a solid line of width 1, with
// the given colour.
QPen QPenFromRyD2Pen(int code, QColor colour)
{
    QPen pen;
    pen.setColor(colour);
    struct Entry {
        int code;
        Qt::PenStyle style;
        double width;
    };
    static const Entry table[] = {
        { 32800, Qt::DotLine, 0.25 },
        { 32801, Qt::SolidLine, 0.25 },
        { 32802, Qt::DashLine, 0.25 },
        { 32803, Qt::DashDotLine, 0.25 },
        { 32804, Qt::DashDotDotLine, 0.25 },
        { 32805, Qt::DotLine, 0.25 },
        { 32806, Qt::DotLine, 0.5 },
        { 32807, Qt::DotLine, 1 },
        { 32808, Qt::DotLine, 1.5 },
        { 32809, Qt::DotLine, 2 },
        { 32810, Qt::DotLine, 3 },
        { 32811, Qt::DotLine, 4 },
    };
    for (const Entry& entry : table) {
        if (entry.code == code) {
            pen.setStyle(entry.style);
            pen.setWidthF(entry.width);
            break;
        }
    }
    return pen;
}

QBrush QBrushFromRyGDIBrush(int style, QColor colour)
{
    // Style 54 means no fill, though the brush still carries the colour; every other code fills
    // solidly.
    return QBrush(colour, style == 54 ? Qt::NoBrush : Qt::SolidPattern);
}

QPen QPenFromRyGDIPen(int style, QColor colour, double width)
{
    // Shares its style codes with the pen record of readOld but not its unit: the width here is
    // divided by 47 instead of being taken as hundredths of a millimetre.
    return penOf(penStyle(style), colour, width / logicalUnitsPerPoint);
}
