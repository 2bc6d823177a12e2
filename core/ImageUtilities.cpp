#include "core/ImageUtilities.h"

#include "core/RyWholeFile.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

Q_LOGGING_CATEGORY(ryImages, "ry.images", QtWarningMsg)

// The formats whose pixel memory holds one QRgb per pixel.
static bool isRgb32(const QImage& picture)
{
    switch (picture.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

// The picture itself (shared, not copied) when its memory already holds QRgb
// values, otherwise an ARGB32 copy to read from.
static QImage readable(const QImage& picture)
{
    return isRgb32(picture) ? picture : picture.convertToFormat(QImage::Format_ARGB32);
}

// Gives a picture that is about to be written pixel by pixel QRgb memory.
static void makeWritable(QImage& picture)
{
    if (!isRgb32(picture))
        picture = picture.convertToFormat(QImage::Format_ARGB32);
}

static const QRgb* pixelRow(const QImage& picture, int y)
{
    return reinterpret_cast<const QRgb*>(picture.constScanLine(y));
}

namespace
{
struct Background {
    QRgb first;
    QRgb second;
    bool operator()(QRgb value) const { return value == first || value == second; }
};
} // namespace

// Index of the first content pixel of line[from, to), or `to`.
static int firstContent(const QRgb* line, int from, int to, Background background)
{
    for (int x = from; x < to; ++x)
        if (!background(line[x]))
            return x;
    return to;
}

// Index of the last content pixel of line[from, to), or from - 1.
static int lastContent(const QRgb* line, int from, int to, Background background)
{
    for (int x = to - 1; x >= from; --x)
        if (!background(line[x]))
            return x;
    return from - 1;
}

static int clampToInt(qint64 value, qint64 low, qint64 high)
{
    return int(std::max(low, std::min(value, high)));
}

QRect closeCrop(QImage& picture, int margin, unsigned int background1, unsigned int background2)
{
    const int width = picture.width();
    const int height = picture.height();
    if (width < 1 || height < 1)
        return QRect(QPoint(0, 0), QPoint(width - 1, height - 1));

    const Background background { background1, background2 };
    const QImage source = readable(picture);

    // Rows are read whole and in memory order; the column limits are narrowed
    // row by row instead of walking columns, which would stride through memory.
    int top = height;
    for (int y = 0; y < height; ++y)
        if (firstContent(pixelRow(source, y), 0, width, background) < width) {
            top = y;
            break;
        }
    int bottom = -1;
    for (int y = height - 1; y >= top; --y)
        if (firstContent(pixelRow(source, y), 0, width, background) < width) {
            bottom = y;
            break;
        }
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* line = pixelRow(source, y);
        left = firstContent(line, 0, left, background);
        right = std::max(right, lastContent(line, right + 1, width, background));
    }

    const qint64 m = margin;
    const int cropTop = clampToInt(top - m, 0, INT_MAX);
    const int cropBottom = clampToInt(bottom + m, INT_MIN, height - 1);
    const int cropLeft = clampToInt(left - m, 0, INT_MAX);
    const int cropRight = clampToInt(right + m, INT_MIN, width - 1);
    qCDebug(ryImages) << "Closecrop top" << top << top - m << 0;
    qCDebug(ryImages) << "Closecrop bottom" << bottom << bottom + m << height - 1;
    qCDebug(ryImages) << "Closecrop left" << left << left - m << 0;
    qCDebug(ryImages) << "Closecrop right" << right << right + m << width - 1;

    const QRect rect(QPoint(cropLeft, cropTop), QPoint(cropRight, cropBottom));
    picture = rect.isValid() ? picture.copy(rect) : QImage();
    return rect;
}

bool checkCol(QImage& picture, unsigned short x, unsigned short count, unsigned int background1,
    unsigned int background2)
{
    if (x >= picture.width())
        return true;
    const Background background { background1, background2 };
    const QImage source = readable(picture);
    const int rows = std::min<int>(count, source.height());
    for (int y = 0; y < rows; ++y)
        if (!background(pixelRow(source, y)[x]))
            return false;
    return true;
}

bool checkRow(QImage& picture, unsigned short y, unsigned short count, unsigned int background1,
    unsigned int background2)
{
    if (y >= picture.height())
        return true;
    const QImage source = readable(picture);
    const int columns = std::min<int>(count, source.width());
    return firstContent(pixelRow(source, y), 0, columns, Background { background1, background2 }) == columns;
}

QImage createSubImage(QImage* source, const QRect& rect)
{
    if (!source || source->isNull())
        return QImage();
    // Outside the source there is no memory to show.
    const QRect shown = rect.normalized() & source->rect();
    if (shown.isEmpty())
        return QImage();
    const qsizetype bytesPerLine = source->bytesPerLine();
    uchar* bits = source->bits(); // detaches: the view must not share another picture's pixels
    const qsizetype start = qsizetype(shown.left()) * source->depth() / 8 + shown.top() * bytesPerLine;
    return QImage(bits + start, shown.width(), shown.height(), int(bytesPerLine), source->format());
}

int markerRow(const QImage& picture)
{
    if (picture.isNull())
        return -1;
    // The first marker pixel in column order: the one of smallest x, topmost.
    int markerColumn = picture.width();
    int row = -1;
    const QImage source = readable(picture);
    for (int y = 0; y < source.height() && markerColumn > 0; ++y) {
        const QRgb* line = pixelRow(source, y);
        for (int x = 0; x < markerColumn; ++x)
            if (line[x] == MarkerWhite) {
                markerColumn = x;
                row = y;
                break;
            }
    }
    return row;
}

int loweringPoints(QImage& picture, int dpi)
{
    if (picture.isNull())
        return 0;
    const int width = picture.width();
    const int height = picture.height();
    const int marker = markerRow(picture);

    const int pixelsPerPoint = std::max(1, dpi / 72);
    int rows = height - (marker >= 0 ? marker : 1);
    const int rest = rows % pixelsPerPoint;
    if (rest > 0) {
        const int added = pixelsPerPoint - rest;
        if (!picture.hasAlphaChannel() || !isRgb32(picture))
            picture = picture.convertToFormat(QImage::Format_ARGB32);
        picture = picture.copy(0, 0, width, height + added);
        for (int y = height; y < height + added; ++y)
            std::memset(picture.scanLine(y), 0, size_t(picture.bytesPerLine()));
        rows += added;
    }
    return -rows / pixelsPerPoint;
}

void fingerPrint(QImage& picture)
{
    picture = picture.scaled(30, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Sum of (a[i] - b[i])^2 for i < count, stopped once it reaches the bound.
// Summed in 64 bits and saturated, so a large difference is never reported
// as a small one.
template <typename Sequence>
static unsigned int boundedSquareSum(
    const Sequence& a, const Sequence& b, qsizetype count, unsigned int bound)
{
    if (bound == 0)
        return 0;
    quint64 sum = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qint64 difference = qint64(a[i]) - qint64(b[i]);
        sum += quint64(difference * difference);
        if (sum >= bound)
            break;
    }
    return unsigned(std::min<quint64>(sum, UINT_MAX));
}

unsigned int compareFingerprints(QImage& a, QImage& b, unsigned int bound)
{
    if (a.isNull() || b.isNull())
        return NullFingerprintDifference;
    const qsizetype count = std::min(a.sizeInBytes(), b.sizeInBytes());
    return boundedSquareSum(a.constBits(), b.constBits(), count, bound);
}

QList<unsigned short> fingerPrint(QImage& picture, int n)
{
    QList<unsigned short> grid;
    if (n <= 0)
        return grid;
    makeWritable(picture);
    const int cellWidth = int(double(picture.width()) / n);
    const int cellHeight = int(double(picture.height()) / n);
    const int widenX = cellWidth / 10;
    const int widenY = cellHeight / 10;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            grid.append(averageColor(picture, i * cellWidth - widenX, j * cellHeight - widenY,
                cellWidth + widenX, cellHeight + widenY));
    return grid;
}

unsigned int compareFingerprints(QList<unsigned short>& a, QList<unsigned short>& b, unsigned int bound)
{
    return boundedSquareSum(a, b, std::min(a.size(), b.size()), bound);
}

unsigned short averageColor(QImage& picture, int x, int y, int width, int height)
{
    const double area = double(width) * double(height);
    if (area <= 0)
        return 0;
    makeWritable(picture);
    const int left = std::max(0, x);
    const int right = int(std::min<qint64>(picture.width(), qint64(x) + width));
    const int top = std::max(0, y);
    const int bottom = int(std::min<qint64>(picture.height(), qint64(y) + height));

    quint64 red = 0;
    quint64 green = 0;
    quint64 blue = 0;
    for (int row = top; row < bottom; ++row) {
        const QRgb* line = pixelRow(picture, row);
        for (int column = left; column < right; ++column) {
            QRgb value = line[column];
            if (value == 0) {
                value = OpaqueWhite;
                reinterpret_cast<QRgb*>(picture.scanLine(row))[column] = value;
                line = pixelRow(picture, row); // the write may have detached the picture
            }
            red += quint64(qRed(value));
            green += quint64(qGreen(value));
            blue += quint64(qBlue(value));
        }
    }
    return static_cast<unsigned short>(int(green / area + red / area + blue / area));
}

bool wt(unsigned int a, unsigned int b)
{
    return std::abs(qRed(a) - qRed(b)) <= 5 && std::abs(qGreen(a) - qGreen(b)) <= 5
        && std::abs(qBlue(a) - qBlue(b)) <= 5;
}

void replaceTransparentWithWhite(QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return;
    makeWritable(picture);
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::replace(line, line + picture.width(), QRgb(0), OpaqueWhite);
    }
}

// The value a hatch fill gives pixel (x, y): the fill value on the lines that
// repeat every 8 pixels, MarkerWhite between them. The low three bits decide,
// so negative coordinates continue the pattern.
static QRgb hatchValue(int x, int y, QRgb value, Qt::BrushStyle style)
{
    const bool onColumn = (x & 7) == 0;
    const bool onRow = (y & 7) == 0;
    const bool onBackward = ((unsigned(x) + unsigned(y)) & 7u) == 0;
    const bool onForward = ((unsigned(x) - unsigned(y)) & 7u) == 0;
    bool onLine = true;
    switch (style) {
    case Qt::HorPattern:
        onLine = onRow;
        break;
    case Qt::VerPattern:
        onLine = onColumn;
        break;
    case Qt::CrossPattern:
        onLine = onColumn || onRow;
        break;
    case Qt::BDiagPattern:
        onLine = onBackward;
        break;
    case Qt::FDiagPattern:
        onLine = onForward;
        break;
    case Qt::DiagCrossPattern:
        onLine = onForward || onBackward;
        break;
    default:
        break;
    }
    return onLine ? value : MarkerWhite;
}

void setPixel(QImage* picture, int x, int y, int value, Qt::BrushStyle style)
{
    if (!picture || !picture->valid(x, y))
        return;
    picture->setPixel(x, y, hatchValue(x, y, QRgb(value), style));
}

bool floodfill(QImage* picture, int x, int y, QColor colour, Qt::BrushStyle style)
{
    if (!picture || !picture->valid(x, y))
        return false;
    makeWritable(*picture);
    const int width = picture->width();
    const int height = picture->height();
    const QRgb fill = colour.rgb();
    uchar* const bits = picture->bits();
    const qsizetype bytesPerLine = picture->bytesPerLine();
    auto pixel = [bits, bytesPerLine](int px, int py) -> QRgb& {
        return reinterpret_cast<QRgb*>(bits + py * bytesPerLine)[px];
    };

    const QRgb target = pixel(x, y);
    if (target == fill || target == MarkerWhite)
        return false;

    // A pixel is recoloured when it enters the list, so no pixel enters twice
    // and the list never holds more than the picture's pixels: reserved once
    // (untouched memory costs nothing until used). Entries are y * width + x.
    std::vector<quint32> work;
    work.reserve(size_t(width) * size_t(height));
    work.push_back(quint32(y) * quint32(width) + quint32(x));
    pixel(x, y) = fill;
    auto visit = [&](int px, int py) {
        QRgb& value = pixel(px, py);
        if (value == target) {
            value = hatchValue(px, py, fill, style);
            work.push_back(quint32(py) * quint32(width) + quint32(px));
        }
    };

    for (;;) {
        const quint32 entry = work.front();
        work.front() = work.back();
        work.pop_back();
        const int px = int(entry % quint32(width));
        const int py = int(entry / quint32(width));
        bool edge = false;
        if (px == 0)
            edge = true;
        else
            visit(px - 1, py);
        if (py == 0)
            edge = true;
        else
            visit(px, py - 1);
        if (px >= width - 1)
            edge = true;
        else
            visit(px + 1, py);
        if (py >= height - 1)
            return false;
        visit(px, py + 1);
        if (edge)
            return false;
        if (work.empty())
            return true;
    }
}

int binarize(int value)
{
    return value;
}

QString supportedImageFormatDescription(QString format)
{
    struct Entry {
        const char* name;
        const char* description;
    };
    static const Entry table[] = {
        { "BMP", "Windows Bitmap" },
        { "GIF", "Graphic Interchange Format" },
        { "JPG", "Joint Photographic Experts Group File" },
        { "JPEG", "Joint Photographic Experts Group File" },
        { "MNG", "Multiple-image Network Graphics File" },
        { "PNG", "Portable Network Graphics" },
        { "PBM", "Portable Bitmap" },
        { "PGM", "Portable Graymap" },
        { "PPM", "Portable Pixmap" },
        { "TIF", "Tagged Image File Format" },
        { "TIFF", "Tagged Image File Format" },
        { "XBM", "X11 Bitmap" },
        { "XPM", "X11 Pixmap" },
        { "SVG", "Scalable Vector Graphics" },
    };
    const QString name = format.toUpper();
    for (const Entry& entry : table)
        if (name == QLatin1String(entry.name))
            return QString::fromLatin1(entry.description);
    return QString();
}

QString supportedImageFormatFilter(QString format)
{
    return QStringLiteral("%1 (*.%2)").arg(supportedImageFormatDescription(format), format.toLower());
}

QString filterSuffix(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

QString imageFormatWritten(const QString& fileName, const QString& chosenFormat)
{
    // The formats the toolkit writes itself: naming one spares loading every
    // image-format plugin only to ask what it writes.
    static const char* const builtInFormats[] = { "bmp", "png", "ppm", "pgm", "pbm", "xbm", "xpm" };
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix.isEmpty())
        return chosenFormat.toLower();
    for (const char* format : builtInFormats) {
        if (suffix == QLatin1String(format))
            return suffix;
    }
    if (QImageWriter::supportedImageFormats().contains(suffix.toLatin1()))
        return suffix;
    return chosenFormat.toLower();
}

namespace
{

#ifdef Q_OS_LINUX
// Memory mapped for a picture, unmapped with the last picture sharing it.
struct PictureMemory {
    void* address;
    size_t size;
};

void releasePictureMemory(void* memory)
{
    auto* mapped = static_cast<PictureMemory*>(memory);
    munmap(mapped->address, mapped->size);
    delete mapped;
}
#endif

} // namespace

QImage newPicture(int width, int height, QImage::Format format)
{
#ifdef Q_OS_LINUX
    // Below a megabyte the few pages are not worth a mapping of their own.
    constexpr qint64 SmallestMapped = 1 << 20;
    const qint64 bytesPerLine = qint64(width) * 4;
    const qint64 size = bytesPerLine * height;
    if (QImage::toPixelFormat(format).bitsPerPixel() == 32 && width > 0 && height > 0
        && size >= SmallestMapped && bytesPerLine <= INT_MAX) {
        void* address = mmap(
            nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (address != MAP_FAILED) {
            auto* memory = new PictureMemory { address, size_t(size) };
            QImage picture(static_cast<uchar*>(address), width, height, int(bytesPerLine), format,
                releasePictureMemory, memory);
            if (!picture.isNull())
                return picture;
            releasePictureMemory(memory);
        }
    }
#endif
    return QImage(width, height, format);
}

namespace
{

// Little-endian fields of the BMP headers.
char* putBmp16(char* out, quint16 value)
{
    out[0] = char(value & 0xFF);
    out[1] = char(value >> 8);
    return out + 2;
}

char* putBmp32(char* out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = char((value >> (8 * i)) & 0xFF);
    return out + 4;
}

} // namespace

bool writeOpaqueBmp(const QImage& picture, QIODevice& device)
{
    if (picture.isNull() || !isRgb32(picture))
        return false;
    // Only an RGB32 picture is known to be opaque without looking.
    const bool check = picture.format() != QImage::Format_RGB32;
    const qint64 width = picture.width();
    const qint64 height = picture.height();
    // Rows of blue, green and red bytes padded to whole 32-bit words, bottom
    // row first, after a file header of 14 bytes and an information header
    // of 40, without a colour table.
    const qint64 rowBytes = (width * 24 + 31) / 32 * 4;
    constexpr qint64 headerBytes = 14 + 40;
    if (headerBytes + rowBytes * height > INT_MAX)
        return false;
    // Resolutions of 0 mean "not set", written as 72 dots per inch.
    const auto perMeter = [](int dots) { return quint32(dots ? dots : 2834); };
    char header[headerBytes];
    char* out = header;
    *out++ = 'B';
    *out++ = 'M';
    out = putBmp32(out, quint32(headerBytes + rowBytes * height));
    out = putBmp32(out, 0);
    out = putBmp32(out, quint32(headerBytes));
    out = putBmp32(out, 40);
    out = putBmp32(out, quint32(width));
    out = putBmp32(out, quint32(height));
    out = putBmp16(out, 1);
    out = putBmp16(out, 24);
    out = putBmp32(out, 0);
    out = putBmp32(out, quint32(rowBytes * height));
    out = putBmp32(out, perMeter(picture.dotsPerMeterX()));
    out = putBmp32(out, perMeter(picture.dotsPerMeterY()));
    out = putBmp32(out, 0);
    putBmp32(out, 0);
    if (device.write(header, headerBytes) != headerBytes)
        return false;

    // Whole rows are gathered into writes of up to 64 kilobytes: few calls
    // into the system, and few fresh pages of memory. Two bytes of slack
    // take the zeros that a row's last pair of pixels writes past it.
    const qint64 rowsPerWrite = std::max<qint64>(1, (64 * 1024) / rowBytes);
    std::vector<char> chunk(size_t(rowBytes * rowsPerWrite + 2), 0);
    // Two pixels give the low six bytes of a little-endian word, B0 G0 R0
    // B1 G1 R1, and two zeros above them: the next pixels overwrite those,
    // or they fall on the row's padding (zeros as well), on the next row
    // (written after) or on the slack.
    const auto readPair = [](const QRgb* two) {
        quint64 value = 0;
        std::memcpy(&value, two, sizeof value);
        // two[0] in the low half.
        return Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? value : value << 32 | value >> 32;
    };
    const auto putPair = [](quint64 two, uchar* target) {
        qToLittleEndian<quint64>((two & 0xFFFFFFu) | ((two >> 8) & 0xFFFFFF000000u), target);
    };
    qint64 y = height - 1;
    while (y >= 0) {
        const qint64 rows = std::min(rowsPerWrite, y + 1);
        for (qint64 r = 0; r < rows; ++r, --y) {
            const auto* pixel = reinterpret_cast<const QRgb*>(picture.constScanLine(int(y)));
            auto* target = reinterpret_cast<uchar*>(chunk.data() + r * rowBytes);
            quint64 pairsAlpha = 0xFF000000FF000000u;
            qint64 x = 0;
            for (; x + 4 <= width; x += 4) {
                const quint64 first = readPair(pixel + x);
                const quint64 second = readPair(pixel + x + 2);
                pairsAlpha &= first & second;
                putPair(first, target);
                putPair(second, target + 6);
                target += 12;
            }
            QRgb alpha = QRgb(pairsAlpha) & QRgb(pairsAlpha >> 32);
            for (; x < width; ++x) {
                const QRgb value = pixel[x];
                alpha &= value;
                target[0] = uchar(value);
                target[1] = uchar(value >> 8);
                target[2] = uchar(value >> 16);
                target += 3;
            }
            // A translucent premultiplied pixel would need its colour
            // recovered first: the toolkit's writer does that.
            if (check && alpha != 0xFF000000u)
                return false;
        }
        if (device.write(chunk.data(), rows * rowBytes) != rows * rowBytes)
            return false;
    }
    return true;
}

bool writePictureFile(const QImage& picture, const QString& fileName, const QString& format, QString* reason)
{
    RyWholeFile file(fileName);
    bool written = false;
    if (file.open(QIODevice::WriteOnly)) {
        // An opaque picture (on white, as office pictures are) is written as
        // BMP without the toolkit's writer, which would first load every
        // image-format plugin and, for a premultiplied picture, start a pool
        // of threads to convert it. The file is the same, byte for byte.
        written = format == QLatin1String("bmp") && writeOpaqueBmp(picture, file);
        if (!written && file.restart()) {
            // Encoded in memory, then written: the toolkit's encoders do not
            // all give back what they hold when a device refuses a write part
            // way, as a full disk does.
            QBuffer encoded;
            encoded.open(QIODevice::WriteOnly);
            QImageWriter writer(&encoded, format.toLatin1());
            written = writer.write(picture);
            if (!written)
                file.discard(writer.errorString());
            else
                written = file.write(encoded.data()) == encoded.data().size();
        }
        written = written && file.commit();
    }
    if (!written && reason)
        *reason = file.reason();
    return written;
}
