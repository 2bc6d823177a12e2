/*
 * Writes a UUID and a four-bit product code into the border of a picture and reads them back.
 * Digits become bits, three bits become one colour, and the same run of colours is painted
 * clockwise along all four edges. Reading samples one pixel per cell, decodes each edge by itself
 * and compares the results. Both directions rely on the same marker, bit order and cell layout, so
 * they must change together.
 */
#include "core/ImageIdentifier.h"

#include "core/ImageUtilities.h"
#include "core/NumberText.h"

#include <QDebug>
#include <QPainter>

static const QLatin1String IdentifierMarker("C0B4A");
constexpr int CellsPerEdge = 61;
constexpr int FirstCell = 5;
constexpr int DigitCount = 38; // 5 marker digits, the product code, 32 UUID digits

// Only the low four bits count, so 16 gives 0. Letters are upper case, as the case-sensitive
// marker test in _colorsToId needs.
QString hexChar(int n)
{
    const int digit = n & 15;
    return QString(QChar(digit < 10 ? '0' + digit : 'A' + digit - 10));
}

QBitArray idToBits(QUuid id, int productCode)
{
    QString digits = id.toString().toUpper();
    digits.remove(QLatin1Char('{'));
    digits.remove(QLatin1Char('-'));
    digits.remove(QLatin1Char('}'));
    digits.prepend(IdentifierMarker + hexChar(productCode));

    QBitArray bits(ImageIDBitCount);
    for (int j = 0; j < digits.size() && j < DigitCount; ++j) {
        // Each digit goes in highest bit first: the marker's leading C is 12, binary 1100, so bits
        // 0 and 1 are set and bits 2 and 3 stay clear.
        const int value = hexToInt(digits.at(j));
        for (int b = 0; b < 4; ++b)
            bits.setBit(4 * j + b, (value >> (3 - b)) & 1);
    }

    QString text;
    for (int i = 0; i < bits.size(); ++i)
        text += bits.testBit(i) ? QLatin1Char('1') : QLatin1Char('0');
    qCDebug(ryImages) << "GUID Bit Array" << text;
    return bits;
}

QList<QColor> idToColors(QUuid id, bool transparent, int productCode)
{
    const QBitArray bits = idToBits(id, productCode);
    // Opaque marks differ by only 2 in a channel, 253 against 255; transparent ones use the full 0
    // or 255, but at alpha 1 they barely tint what lies beneath.
    const int zero = transparent ? 0 : 253;
    const int alpha = transparent ? 1 : 255;
    auto channel = [&](int bit) { return bits.testBit(bit) ? 255 : zero; };
    QList<QColor> colours;
    for (int k = 0; k < ImageIDColorCount; ++k) {
        colours.append(QColor(channel(3 * k), channel(3 * k + 1), channel(3 * k + 2), alpha));
        qCDebug(ryImages) << "Color" << k << colours.last();
    }
    return colours;
}

void encodeImageID(QImage& picture, QUuid id, bool transparent, int productCode, int thickness)
{
    const QList<QColor> colours = idToColors(id, transparent, productCode);
    const int width = picture.width();
    const int height = picture.height();
    const double cellWidth = width / double(CellsPerEdge);
    const double cellHeight = height / double(CellsPerEdge);

    QPainter painter(&picture);
    if (!painter.isActive())
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Every edge starts from its own corner, going clockwise. At 610 pixels wide a cell is 10
    // wide, so colour 0 covers x 50 to 59 at the top and 550 to 559 at the bottom.
    for (int k = 0; k < ImageIDColorCount; ++k) {
        const QColor& colour = colours.at(k);
        const int top = k + FirstCell; // cell counted from the start of the edge
        const int bottom = k + FirstCell + 1; // cell end counted from the far corner
        painter.fillRect(int(top * cellWidth), 0, int(cellWidth), thickness, colour);
        painter.fillRect(width - thickness, int(top * cellHeight), thickness, int(cellHeight), colour);
        painter.fillRect(
            int(width - bottom * cellWidth), height - thickness, int(cellWidth), thickness, colour);
        painter.fillRect(0, int(height - bottom * cellHeight), thickness, int(cellHeight), colour);
    }
}

RyImageID _colorsToId(QList<QColor>& colours, bool transparentReading)
{
    // Opaque marks need exactly 255, since their zero is 253; for transparent marks a zero is 0,
    // so anything above it counts as one.
    auto isOne
        = [transparentReading](int channel) { return transparentReading ? channel > 0 : channel == 255; };
    QBitArray bits(ImageIDBitCount);
    for (int k = 0; k < colours.size() && k < ImageIDColorCount; ++k) {
        const QColor& colour = colours.at(k);
        bits.setBit(3 * k, isOne(colour.red()));
        bits.setBit(3 * k + 1, isOne(colour.green()));
        bits.setBit(3 * k + 2, isOne(colour.blue()));
    }

    QString digits;
    int productCode = 0;
    for (int j = 0; j < DigitCount; ++j) {
        const int value = 8 * bits.testBit(4 * j) + 4 * bits.testBit(4 * j + 1) + 2 * bits.testBit(4 * j + 2)
            + bits.testBit(4 * j + 3);
        // The digit at index 5, right after the marker, is the product code; the last 32 are the
        // UUID.
        if (j == IdentifierMarker.size())
            productCode = value;
        digits += hexChar(value);
        qCDebug(ryImages) << "Byte:" << j << digits.back();
    }
    qCDebug(ryImages) << "Raw ID: " << digits;

    if (!digits.startsWith(IdentifierMarker, Qt::CaseSensitive))
        return RyImageID(QUuid(), -1);
    const QString hex = digits.right(32);
    const QString text = QLatin1Char('{') + hex.mid(0, 8) + QLatin1Char('-') + hex.mid(8, 4)
        + QLatin1Char('-') + hex.mid(12, 4) + QLatin1Char('-') + hex.mid(16, 4) + QLatin1Char('-')
        + hex.mid(20, 12) + QLatin1Char('}');
    const QUuid id(text);
    qCDebug(ryImages) << id << "Product Code" << productCode;
    return RyImageID(id, productCode);
}

RyImageID colorsToId(QList<QColor>& colours)
{
    // On opaque marks 253 and 255 both exceed 0, so this reading sees leading digits of F, fails
    // the marker test and leaves the decision to the opaque reading.
    const RyImageID transparentReading = _colorsToId(colours, true);
    if (!transparentReading.first.isNull())
        return transparentReading;
    return _colorsToId(colours, false);
}

RyImageID decodeImageID(QImage& picture)
{
    const RyImageID none(QUuid(), -1);
    const int width = picture.width();
    const int height = picture.height();
    qCDebug(ryImages) << "decodeImageID w" << width << "h" << height;
    if (width < 1 || height < 1)
        return none;
    const double cellWidth = width / double(CellsPerEdge);
    const double cellHeight = height / double(CellsPerEdge);

    auto colourAt = [&picture](int x, int y) {
        const QRgb value = picture.pixel(x, y);
        return QColor(qRed(value), qGreen(value), qBlue(value));
    };
    QList<QColor> edges[4];
    for (int i = FirstCell; i < FirstCell + ImageIDColorCount; ++i) {
        // Samples the middle of a cell, away from its rounded borders: at 610 wide the first top
        // sample is x 55 and the first bottom one 555.
        edges[0].append(colourAt(int(cellWidth * i + cellWidth * 0.5), 0));
        edges[1].append(colourAt(width - 1, int(cellHeight * 0.5 + cellHeight * i)));
        edges[2].append(colourAt(int(width - cellWidth * i - cellWidth * 0.5), height - 1));
        edges[3].append(colourAt(0, int(height - cellHeight * i - cellHeight * 0.5)));
    }

    QList<QUuid> ids;
    QList<int> codes;
    for (int edge = 0; edge < 4; ++edge) {
        const RyImageID found = colorsToId(edges[edge]);
        qCDebug(ryImages) << "Image ID" << edge << found.first << found.second;
        // An edge without the marker gives a null id and -1, so it adds to neither list.
        if (!found.first.isNull())
            ids.append(found.first);
        if (found.second != -1)
            codes.append(found.second);
    }

    switch (ids.size()) {
    case 1:
        return RyImageID(ids.at(0), codes.value(0, -1));
    case 2:
        return ids.at(0) == ids.at(1) ? RyImageID(ids.at(1), codes.value(1, -1)) : none;
    case 3:
    case 4:
        // Trying the first three is enough even for four ids, since any matching pair has a member
        // among them. If two different pairs match, the one met first wins.
        for (int i = 0; i < 3; ++i)
            if (ids.count(ids.at(i)) >= 2)
                return RyImageID(ids.at(i), codes.value(i, -1));
        return none;
    default:
        return none;
    }
}
