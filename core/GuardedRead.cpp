#include "core/GuardedRead.h"

#include <QColor>
#include <QIODevice>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{

// The largest brush pattern taken from a stream (64 MB of pixels).
constexpr quint64 maximumPatternPixels = 4096 * 4096;

// The last radial gradient a walk met, as stored.
struct StoredRadial {
    bool walked = false;
    QPointF centre;
    QPointF focalPoint;
    double radius = 0;
};

// Walks the fields of a record from the device's position, checking that each
// lies within the device, without handing anything to the toolkit. The
// device's position is restored when the walker goes.
class RecordWalker
{
public:
    explicit RecordWalker(QDataStream& stream)
        : m_stream(stream)
        , m_device(stream.device())
        , m_start(m_device ? m_device->pos() : 0)
        , m_end(m_device ? m_device->size() : 0)
        , m_at(m_start)
    {
    }
    ~RecordWalker()
    {
        if (m_device)
            m_device->seek(m_start);
    }

    int version() const { return m_stream.version(); }
    // Bytes of a double: the single-precision setting counts from version 12 on.
    int doubleSize() const
    {
        return version() >= QDataStream::Qt_4_6
                && m_stream.floatingPointPrecision() == QDataStream::SinglePrecision
            ? 4
            : 8;
    }

    bool skip(qint64 bytes)
    {
        if (bytes < 0 || bytes > m_end - m_at)
            return false;
        m_at += bytes;
        return true;
    }
    bool skipDoubles(qint64 count)
    {
        return count >= 0 && count <= (m_end - m_at) / doubleSize() && skip(count * doubleSize());
    }

    // An unsigned integer of `bytes` bytes in the stream's byte order.
    bool read(int bytes, quint64& value)
    {
        if (bytes > m_end - m_at || !m_device->seek(m_at))
            return false;
        const QByteArray data = m_device->read(bytes);
        if (data.size() != bytes)
            return false;
        value = 0;
        for (int i = 0; i < bytes; ++i) {
            const int index = m_stream.byteOrder() == QDataStream::BigEndian ? i : bytes - 1 - i;
            value = (value << 8) | static_cast<quint8>(data.at(index));
        }
        m_at += bytes;
        return true;
    }
    // Raw bytes, in the order they stand.
    bool readRaw(int bytes, QByteArray& data)
    {
        if (bytes > m_end - m_at || !m_device->seek(m_at))
            return false;
        data = m_device->read(bytes);
        if (data.size() != bytes)
            return false;
        m_at += bytes;
        return true;
    }

    // From version 7 on a colour is its QColor::Spec byte, then five 16-bit
    // fields; before, four bytes of red, green, blue and alpha.
    bool color()
    {
        if (version() < 7)
            return skip(4);
        quint64 spec = 0;
        return read(1, spec) && ryColourSpecValid(int(spec)) && skip(10);
    }
    bool pointF() { return skipDoubles(2); }
    // A double (or, at single precision, a float) in the stream's byte order.
    bool readDouble(double& value)
    {
        quint64 bits = 0;
        if (!read(doubleSize(), bits))
            return false;
        if (doubleSize() == 4) {
            const quint32 narrow = quint32(bits);
            float f;
            std::memcpy(&f, &narrow, sizeof f);
            value = f;
        } else {
            std::memcpy(&value, &bits, sizeof value);
        }
        return true;
    }

    StoredRadial radial;

    bool png();
    bool image();
    bool brush();
    bool pen();

private:
    QDataStream& m_stream;
    QIODevice* m_device;
    qint64 m_start;
    qint64 m_end;
    qint64 m_at;
};

// A PNG file: the signature, then chunks (length, type, data, checksum) up to
// and including IEND. The toolkit decodes it straight from the device and, on
// damaged image data, stops at a different place than IEND, so the image must
// also decode here; and it must be of a size a brush pattern can have, since
// a few bytes of compressed data can stand for gigabytes of pixels.
bool RecordWalker::png()
{
    QByteArray file;
    if (!readRaw(8, file) || file != QByteArray("\x89PNG\r\n\x1a\n", 8))
        return false;
    for (;;) {
        QByteArray header;
        if (!readRaw(8, header))
            return false;
        const quint32 length = (quint32(quint8(header[0])) << 24) | (quint32(quint8(header[1])) << 16)
            | (quint32(quint8(header[2])) << 8) | quint32(quint8(header[3]));
        if (length > quint32(std::numeric_limits<int>::max() - 4))
            return false;
        QByteArray data;
        if (!readRaw(int(length) + 4, data))
            return false;
        const QByteArray type = header.mid(4, 4);
        if (file.size() == 8) {
            // The first chunk gives the size: width and height, big-endian.
            if (type != "IHDR" || length < 8)
                return false;
            auto word = [&data](int at) {
                return (quint64(quint8(data[at])) << 24) | (quint64(quint8(data[at + 1])) << 16)
                    | (quint64(quint8(data[at + 2])) << 8) | quint64(quint8(data[at + 3]));
            };
            if (word(0) * word(4) > maximumPatternPixels)
                return false;
        }
        file += header;
        file += data;
        if (type == "IEND")
            break;
    }
    QImage image;
    return image.loadFromData(file, "PNG");
}

bool RecordWalker::image()
{
    if (version() >= 5) {
        quint64 notNull = 0;
        if (!read(4, notNull))
            return false;
        if (notNull == 0)
            return true;
    }
    return png();
}

bool RecordWalker::brush()
{
    quint64 style = 0;
    if (!read(1, style) || !color())
        return false;
    if (style == Qt::TexturePattern) {
        if (!image())
            return false;
    } else if (style == Qt::LinearGradientPattern || style == Qt::RadialGradientPattern
        || style == Qt::ConicalGradientPattern) {
        quint64 type = 0;
        if (!read(4, type))
            return false;
        // The spread, coordinate mode and interpolation mode: the toolkit
        // takes any number into its enumerations, where one it does not have
        // is undefined.
        quint64 mode = 0;
        if (version() >= QDataStream::Qt_4_3) {
            if (!read(4, mode) || mode > QGradient::RepeatSpread)
                return false;
            if (!read(4, mode) || mode > QGradient::ObjectMode)
                return false;
        }
        if (version() >= QDataStream::Qt_4_5 && (!read(4, mode) || mode > QGradient::ComponentInterpolation))
            return false;
        quint64 stops = 0;
        if (!read(4, stops))
            return false;
        const qint64 stopSize = doubleSize() + (version() >= 7 ? 11 : 4);
        if (qint64(stops) > (m_end - m_at) / stopSize)
            return false;
        for (quint64 i = 0; i < stops; ++i)
            if (!skipDoubles(1) || !color())
                return false; // position, colour
        if (type == 0) { // linear: start and final stop
            if (!pointF() || !pointF())
                return false;
        } else if (type == 1) { // radial: centre, focal point, radius
            double v[5];
            for (double& d : v)
                if (!readDouble(d))
                    return false;
            radial = { true, QPointF(v[0], v[1]), QPointF(v[2], v[3]), v[4] };
        } else { // conical: centre, angle
            if (!pointF() || !skipDoubles(1))
                return false;
        }
    }
    if (version() >= QDataStream::Qt_4_3 && !skipDoubles(9))
        return false; // transform
    return true;
}

bool RecordWalker::pen()
{
    if (!skip(version() >= QDataStream::Qt_4_3 ? 3 : 1))
        return false; // style with cap and join, from 4.3 on also the cosmetic flag
    if (version() < 7)
        return skip(1) && color();
    if (!skipDoubles(1) || !brush() || !skipDoubles(1))
        return false; // width, brush, miter limit
    quint64 dashes = 0;
    if (!read(4, dashes) || !skipDoubles(qint64(dashes)))
        return false;
    if (version() >= 9 && !skipDoubles(1))
        return false; // dash offset
    if (version() >= QDataStream::Qt_5_0 && !skip(1))
        return false; // default-width flag
    return true;
}

bool trustedStream(QDataStream& stream)
{
    return !stream.device() || stream.device()->isSequential();
}

void refuse(QDataStream& stream)
{
    stream.setStatus(QDataStream::ReadCorruptData);
    stream.device()->seek(stream.device()->size());
}

} // namespace

bool ryColourSpecValid(int spec)
{
    switch (spec) {
    case QColor::Invalid:
    case QColor::Rgb:
    case QColor::Hsv:
    case QColor::Cmyk:
    case QColor::Hsl:
    case QColor::ExtendedRgb:
        return true;
    default:
        return false;
    }
}

bool ryPenRecordFits(QDataStream& stream)
{
    if (trustedStream(stream))
        return true;
    return RecordWalker(stream).pen();
}

bool ryBrushRecordFits(QDataStream& stream)
{
    if (trustedStream(stream))
        return true;
    return RecordWalker(stream).brush();
}

namespace
{

// The gradient of a brush as its record stores it. The toolkit's reader
// rebuilds a gradient rather than keeping it: it moves a radial gradient's
// focal point into the circle (and, for a radius of 0 or below, through the
// centre), and drops stops at positions outside 0 to 1, sorting the rest;
// stops at a position that is not a number it keeps in the reverse order.
// So a gradient read, written and read again could change at every reading.
// Here the radial gradient takes its stored centre, radius and focal point
// as they are, and stops that are not at a number are left out; what
// remains reads back the same.
QBrush keptAsStored(const QBrush& brush, const StoredRadial& stored)
{
    const QGradient* read = brush.gradient();
    if (!read)
        return brush;
    QGradientStops stops;
    for (const QGradientStop& stop : read->stops())
        if (!std::isnan(stop.first))
            stops.append(stop);
    QGradient gradient;
    switch (read->type()) {
    case QGradient::LinearGradient:
        gradient = *static_cast<const QLinearGradient*>(read);
        break;
    case QGradient::RadialGradient: {
        const auto* radial = static_cast<const QRadialGradient*>(read);
        if (stored.walked)
            gradient = QRadialGradient(stored.centre, stored.radius, stored.focalPoint, 0);
        else
            gradient = QRadialGradient(radial->center(), radial->radius(), radial->focalPoint(), 0);
        break;
    }
    case QGradient::ConicalGradient:
        gradient = *static_cast<const QConicalGradient*>(read);
        break;
    default:
        return brush;
    }
    gradient.setSpread(read->spread());
    gradient.setCoordinateMode(read->coordinateMode());
    gradient.setInterpolationMode(read->interpolationMode());
    gradient.setStops(stops);
    QBrush kept(gradient);
    kept.setTransform(brush.transform());
    return kept;
}

void keepAsStored(QBrush& brush, const StoredRadial& stored)
{
    brush = keptAsStored(brush, stored);
}

void keepAsStored(QPen& pen, const StoredRadial& stored)
{
    if (pen.brush().gradient())
        pen.setBrush(keptAsStored(pen.brush(), stored));
}

// Reads a toolkit value whose record `fits` (a walk of RecordWalker) has
// checked, or leaves the default.
template <typename T> QDataStream& readChecked(QDataStream& stream, T& value, bool (RecordWalker::*fits)())
{
    value = T();
    if (stream.status() != QDataStream::Ok)
        return stream;
    StoredRadial stored;
    if (!trustedStream(stream)) {
        bool fit;
        {
            // The walker moves the device back to the record's start when
            // it goes.
            RecordWalker walker(stream);
            fit = (walker.*fits)();
            stored = walker.radial;
        }
        if (!fit) {
            refuse(stream);
            return stream;
        }
    }
    stream >> value;
    keepAsStored(value, stored);
    return stream;
}

} // namespace

QDataStream& ryReadPen(QDataStream& stream, QPen& pen)
{
    return readChecked(stream, pen, &RecordWalker::pen);
}

QDataStream& ryReadBrush(QDataStream& stream, QBrush& brush)
{
    return readChecked(stream, brush, &RecordWalker::brush);
}

QDataStream& ryReadColour(QDataStream& stream, QColor& colour)
{
    colour = QColor();
    if (stream.status() != QDataStream::Ok)
        return stream;
    if (stream.version() >= 7 && stream.device()) {
        // The QColor::Spec byte is looked at before the toolkit copies it
        // into its enumeration, where a value it does not know is undefined.
        char spec = 0;
        if (stream.device()->peek(&spec, 1) == 1 && !ryColourSpecValid(quint8(spec))) {
            stream.setStatus(QDataStream::ReadCorruptData);
            if (!stream.device()->isSequential())
                stream.device()->seek(stream.device()->size());
            return stream;
        }
    }
    return stream >> colour;
}

bool ryCountFits(QDataStream& stream, qint64 count, qint64 leastBytesEach)
{
    if (count <= 0 || leastBytesEach <= 0 || trustedStream(stream))
        return true;
    const QIODevice* device = stream.device();
    const qint64 remaining = std::max<qint64>(0, device->size() - device->pos());
    if (count <= remaining / leastBytesEach)
        return true;
    refuse(stream);
    return false;
}
