#pragma once

// The identifier of the graph that made a picture, written into nearly
// invisible cells along the picture's four edges so that the program can find
// the graph again from the picture alone (after an office program has
// rotated it by quarter turns or damaged up to two edges).
//
// Layout: 153 bits, the marker digits "C0B4A", one digit of product code
// (0..15), the UUID's 32 digits in text order, and a final 0 bit; three bits
// per cell colour (red, green, blue), so 51 colours. Each edge is divided into
// 61 cells; read clockwise, every edge carries colours 0..50 starting 5 cells
// after the corner at which it begins.

#include <QBitArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QUuid>

// A decoded identifier and product code; (null UUID, -1) when none was found.
using RyImageID = QPair<QUuid, int>;

constexpr int ImageIDBitCount = 153;
constexpr int ImageIDColorCount = 51;

// Paints the cells, `thickness` pixels deep, onto the picture. Opaque cells
// use channels 255 and 253; transparent cells 255 and 0 at opacity 1/255,
// blended over the picture.
void encodeImageID(QImage& picture, QUuid id, bool transparent, int productCode, int thickness);

QList<QColor> idToColors(QUuid id, bool transparent, int productCode);
QBitArray idToBits(QUuid id, int productCode);

// Reads the four edges and takes their majority.
RyImageID decodeImageID(QImage& picture);

// One edge's colours: the transparent reading first, then the opaque one.
RyImageID colorsToId(QList<QColor>& colours);

// One edge's colours under one reading: a channel is a 1 bit when above 0
// (transparent reading) or exactly 255 (opaque reading). Missing colours
// leave their bits 0; colours beyond the 51st are not read.
RyImageID _colorsToId(QList<QColor>& colours, bool transparentReading);

// The upper-case hexadecimal digit of n modulo 16 (the low four bits, so
// negative numbers wrap as in two's complement).
QString hexChar(int n);
