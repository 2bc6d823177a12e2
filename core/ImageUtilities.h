#pragma once

// Free functions on 32-bit ARGB pictures used by picture export, the clipboard
// copy and the office link: cropping to content, lowering to a baseline,
// fingerprints for recognising a graph's picture, hatch flood fill and the
// names of picture formats.
//
// Pixel values are QRgb: alpha in bits 24-31, red 16-23, green 8-15, blue 0-7.
// Pictures in other formats are read through a 32-bit ARGB copy; functions
// that write pixels turn such a picture into Format_ARGB32 first.

#include <QColor>
#include <QIODevice>
#include <QImage>
#include <QList>
#include <QLoggingCategory>
#include <QRect>
#include <QString>

// Diagnostics of the picture functions (debug level, "ry.images").
Q_DECLARE_LOGGING_CATEGORY(ryImages)

// Opaque red 255, green 255, blue 254: the baseline marker drawn by the
// annotation renderer, the gap colour of hatch fills, never flood-filled.
constexpr QRgb MarkerWhite = 0xFFFFFFFEu;
constexpr QRgb OpaqueWhite = 0xFFFFFFFFu;

// Returned by compareFingerprints when a picture is null: above any sum of two
// 30 x 30 fingerprints.
constexpr unsigned int NullFingerprintDifference = 1316134912u;

// Replaces the picture by its content (pixels equal to neither background
// value) grown by `margin` pixels on each side and clipped to the picture.
// Returns that rectangle (inclusive corners) in the coordinates of the
// picture before cropping; an empty rectangle leaves a null picture. A picture
// with a side below 1 is left unchanged.
QRect closeCrop(QImage& picture, int margin, unsigned int background1, unsigned int background2);

// True when the first `count` pixels of column x (rows 0..count-1) or of row y
// (columns 0..count-1) are all background. Pixels outside the picture do not
// count, so a column or row outside it and a count of 0 give true.
bool checkCol(QImage& picture, unsigned short x, unsigned short count, unsigned int background1,
    unsigned int background2);
bool checkRow(QImage& picture, unsigned short y, unsigned short count, unsigned int background1,
    unsigned int background2);

// A picture over the source's own pixel memory showing the rectangle
// (inclusive corners) clipped to the source; no pixels are copied. Valid only
// while the source keeps that memory. A missing source or an empty rectangle
// gives a null picture.
QImage createSubImage(QImage* source, const QRect& rect);

// The marker row: the row of the first MarkerWhite pixel, columns left to
// right, each top to bottom; -1 when the picture has none.
int markerRow(const QImage& picture);

// Extends the picture at the bottom with transparent rows so that the rows
// from the marker row (first MarkerWhite pixel, columns left to right, each
// top to bottom; row 1 without a marker) to the bottom edge make a whole
// number of points at `dpi`. Returns minus that number of points (0 or less):
// how far an office program lowers the picture to put the marker row on the
// text baseline. Resolutions below 72 dpi count one pixel per point.
int loweringPoints(QImage& picture, int dpi);

// Replaces the picture by its 30 x 30 smooth reduction, aspect ratio ignored.
void fingerPrint(QImage& picture);

// Sum of the squared differences of the two pictures' bytes (over the shorter
// pixel memory), stopped as soon as it reaches `bound`: a result at or above
// the bound only says "at least that different". 0 when the bound is 0;
// NullFingerprintDifference when a picture is null.
unsigned int compareFingerprints(QImage& a, QImage& b, unsigned int bound);

// Grid fingerprint: n x n values of averageColor, column by column, each box
// its grid cell widened by a tenth to the left and upward. Empty for n <= 0.
// Transparent pixels of the picture become opaque white.
QList<unsigned short> fingerPrint(QImage& picture, int n);

// The same bounded sum over the entries of two grid fingerprints (the length
// of the shorter one).
unsigned int compareFingerprints(QList<unsigned short>& a, QList<unsigned short>& b, unsigned int bound);

// Sum of the average red, green and blue of the box (x, y, width, height),
// each average taken over the whole box area although only its part inside
// the picture is read: 0..765. Transparent pixels (value 0) inside the box are
// turned into opaque white first. A box of zero area gives 0.
unsigned short averageColor(QImage& picture, int x, int y, int width, int height);

// True when red, green and blue each differ by at most 5; alpha is ignored.
bool wt(unsigned int a, unsigned int b);

// Every fully transparent pixel (value 0) becomes opaque white.
void replaceTransparentWithWhite(QImage& picture);

// Sets pixel (x, y) to `value`, or to MarkerWhite when the pixel lies off the
// 8-pixel hatch lines of `style` (Qt::HorPattern .. Qt::DiagCrossPattern);
// any other style always sets the value. Pixels outside the picture are ignored.
void setPixel(QImage* picture, int x, int y, int value, Qt::BrushStyle style);

// Fills the 4-connected region of the seed's colour with `colour` under the
// hatch `style`. True when the region closed without reaching the picture's
// border; false for a missing picture, a seed outside it, a seed already of
// the fill colour or of MarkerWhite, and a region that reaches the border
// (the pixels recoloured until then stay recoloured).
bool floodfill(QImage* picture, int x, int y, QColor colour, Qt::BrushStyle style);

int binarize(int value);

// Display name of a picture format ("png" gives "Portable Network Graphics"),
// empty for an unknown one.
QString supportedImageFormatDescription(QString format);

// File-dialog filter: "Portable Network Graphics (*.png)".
QString supportedImageFormatFilter(QString format);

// The suffix of the first pattern of a file-dialog filter, without its dot:
// "png" for "Portable Network Graphics (*.png)"; empty when the filter names
// no suffix ("Files (*.*)").
QString filterSuffix(const QString& filter);

// The format, lower case, in which an image writer writes the file: the
// file name's suffix when the writer knows it, otherwise `chosenFormat`.
QString imageFormatWritten(const QString& fileName, const QString& chosenFormat);

// A picture of `width` x `height` pixels of a 32-bit `format`, its pixels
// not yet set (as QImage's own constructor leaves them). A large picture's
// memory is taken from the system whole, at once, rather than page by page
// as painting first touches it: far fewer trips into the system, which
// dominate the time of a short process such as the office picture's. Null
// when the memory cannot be had.
QImage newPicture(int width, int height, QImage::Format format);

// Writes a 32-bit picture (RGB32, ARGB32 or ARGB32 premultiplied) whose
// pixels are all opaque as the 24-bit BMP file the toolkit's image writer
// makes of it, byte for byte, without loading the toolkit's image-format
// plugins. False for a null picture, another format, a pixel that is not
// opaque or a device that refuses a write: the device may then hold part
// of the picture, and the toolkit's writer is the one to ask.
bool writeOpaqueBmp(const QImage& picture, QIODevice& device);

// Writes the picture to the file in `format` (lower case, as
// imageFormatWritten gives it) whole or not at all (core/RyWholeFile.h):
// a failure leaves the earlier file as it was. False with `reason` set to
// why, the system's reason where the file system refused.
bool writePictureFile(const QImage& picture, const QString& fileName, const QString& format, QString* reason);
