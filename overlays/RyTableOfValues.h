#pragma once

#include "canvas/RyGraphOverlay.h"
#include "core/AngleSystem.h"
#include "core/RyPoint.h"
#include "overlays/RyOptionTableOfValues.h"
#include "overlays/RyTypesetCells.h"

#include <QDataStream>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>

#include <optional>

class RyFunction5;

// A table of one function's values at evenly spaced arguments, placed at a
// fixed pixel position of a graph page and typeset cell by cell, so that
// exact arguments such as pi/6 show as fractions with π.
//
// The function is the page's function `functionIndex`. What the three value
// lists and the three headers hold depends on its kind:
//   y = f(x):  x title, y title;    first list the arguments, second the values
//   x = f(y):  x title, y title;    first list the values, second the arguments
//   r = f(θ):  r title, th title;   first list the values, second the arguments
//   θ = f(r):  r title, th title;   first list the arguments, second the values
//   parametric: t, x and y titles;  the arguments t, then x(t), then y(t)
// Any other kind gives empty lists (the headers stay as they were). The
// third list is either empty or as long as the first; the first and second
// are always equally long.
//
// Styles 0 to 3 are vertical tables (value list k is column k, the headers
// the top row), anchored at the right edge of their first column; styles 4
// to 7 are horizontal (value list k is row k, the headers the left column),
// with their top-left corner at the origin. Within an orientation the styles
// add rulings: Line (0, 4) underlines the headers, Tee (1, 5) adds the lines
// between the value lists, Ladder (2, 6) the lines between entries, Grid (3,
// 7) the border.
//
// The table stays at its pixel position when the plane is zoomed or panned,
// and the arrow keys do not move it. Owned by the page's table list, an undo
// record or a dialog's working copy.
class RyTableOfValues : public RyGraphOverlay
{
public:
    // No function, not valid; start "-5", increment "1", 11 entries,
    // automatic; factory look; anchor and origin (0, 0).
    RyTableOfValues();
    // The target of an assignment of a whole table: empty start and
    // increment, otherwise as the default constructor (the record is not
    // used: the look keeps its factory values).
    explicit RyTableOfValues(RyOptionTableOfValues& options);
    ~RyTableOfValues() override;
    // Copies function, look, automatic flag, start, increment, count,
    // bounding rectangle, anchor, origin, value lists, headers and the valid
    // flag; not the selected flag nor anything measured by a drawing.
    RyTableOfValues& operator=(const RyTableOfValues& other);

    // Measures and draws the table at its origin times `zoom` (the display
    // scale), kept whole inside pageArea: a table that would cross an edge
    // of it is drawn slid along against that edge, and one larger than it
    // is drawn smaller, to fit. The origin stays; the bounding rectangle and
    // the drawn origin tell where the table was drawn. `hidden` draws the
    // background and the rulings only, with a "snow" selection frame.
    // Nothing while the table is not valid, has no entries or has a style
    // outside 0..7. The plane, the constants and `provisional` are not used.
    void Draw(QPainter* painter, RyPlane5* plane, RyConstantSet* constants, double zoom, bool provisional,
        bool hidden) override;
    // Refills the headers and the value lists from the page's function
    // (automatic tables first take start, increment and count from it).
    // A function that did not compile gets "Undefined" values. With an
    // index outside the page's functions everything stays as it was. Always
    // leaves the table valid.
    void RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants) override;
    // Whether the pointer's pixel position lies in the bounding rectangle
    // (edges included); records the offset of the pointer from the drawn
    // origin for MoveTo.
    bool AmIClose(RyAllFormatPoint& pointer, RyPlane5* plane) override;
    // Selected when the rectangle holds the table's top-left corner.
    bool SelectRect(QRect rect) override;
    // Places the origin so that the table keeps the offset to `to` that the
    // last AmIClose recorded.
    void MoveTo(RyAllFormatPoint from, RyAllFormatPoint to, double zoom) override;
    // Does nothing.
    void MoveBy(double dx, double dy, double dz) override;
    // Whether the start or the increment follows the constant `name`
    // (TypedNumberNamesConstant); the empty name asks for any of a, b, c, d
    // and m.
    bool ContainsConstant(QString name) const override;

    // With the colour-from-function flag set: the pen takes the colour, the
    // background a pale opaque colour of the same hue (styles kept).
    void SetColor(QColor colour);
    // Vertical to horizontal and back, keeping the rulings (0 <-> 4 ...
    // 3 <-> 7); another style is left alone.
    void ChangeOrientation();
    QRect GetBoundingRect() const { return boundingRect; }
    // Whether the bounding rectangle holds the point, truncated to pixels.
    bool PointInTable(RyPoint point) const;
    // How far the page's drawing rectangle `page` (inclusive edges) must
    // shrink to keep clear of this table: its width (vertical tables) or
    // height (horizontal ones) at display scale 1 when it lies within 20
    // pixels of that edge, else 0.
    int RightOffset(QRect page) const;
    int LeftOffset(QRect page) const;
    int BottomOffset(QRect page) const;
    int TopOffset(QRect page) const;
    // The table's two clipboard forms, as texts that spreadsheets and word
    // processors take: an HTML table (vertical styles wrapped in the
    // "Version:0.9" clipboard envelope, whose four offsets count 16-bit
    // characters from 0, written with 8 digits; horizontal styles the bare
    // table) and tab-separated lines, each ended by CR LF. Texts go in as
    // the table holds them, not escaped. Both are empty for a style outside
    // 0..7.
    QString clipboardHtml() const;
    QString clipboardText() const;

    // The sample of the properties dialog: "1", "2" under the x title and
    // "5", "8" under the y title; the third header keeps its text.
    void GenerateDummyPoints();

    // A cell's text as it is typeset. Negative numbers are drawn with a
    // dash, but a minus before a fraction or a multiple of pi ("-1/2",
    // "-pi/4") is an operator, drawn as a short hyphen that runs into the
    // fraction bar at small sizes ("-1/2" would read as "1/2"): it becomes
    // the dash too.
    static QString shownText(const QString& cell);

    // Reads the record below into the table: false when it is another
    // class's record or the stream failed. A version byte (unsigned) below 3
    // reads nothing after it and keeps every field; from 3 on the fields of
    // the version-3 layout are read and taken only when all of them could be.
    // The valid flag and the value lists are left alone: a new table stays
    // not valid until the page's next regeneration.
    bool readRecord(QDataStream& stream);
    // The table record of the older archive layout (little-endian): false
    // for another tag, a version of 0 or less, a short record or a wrong end
    // tag. The origin is stored there in old units (22 per pixel, y upward)
    // and comes back in page pixels; the table is left not valid.
    bool loadAsV4(QDataStream& stream);

    // Whether the style is a vertical one (0..3) or a horizontal one (4..7).
    static bool isVertical(int style) { return style >= 0 && style <= 3; }
    static bool isHorizontal(int style) { return style >= 4 && style <= 7; }
    // The most entries filled, measured and drawn, whatever the count asks:
    // a count read from a document or typed as 100000000 is kept, but only
    // this many entries are ever built, so that no paint typesets millions
    // of cells.
    static constexpr int MaxEntries = 10000;

    // The first argument and the step, as texts in the equation notation
    // (exact forms such as "pi/6" stay exact in the argument column).
    QString start;
    QString increment;
    // Entries asked for (rows of a vertical table, columns of a horizontal
    // one); 0 or less gives none, more than MaxEntries gives MaxEntries.
    qint32 count = 11;
    // Start, increment and count come from the function (its axis or its
    // domain) at every regeneration.
    bool automatic = true;
    // The table's own look.
    RyOptionTableOfValues options;
    // The grid point of the plane where the table was placed; stored and
    // copied, not used for drawing or hit tests.
    RyPoint anchor { 0, 0 };
    // The table's reference point in page pixels at display scale 1.
    QPoint origin;
    // The page the table is drawn whole inside, in the painter's units; a
    // null rectangle draws it where its origin puts it. The page sets it
    // before each drawing (RyTableOfValuesList::SetPageArea); neither
    // stored nor copied.
    QRect pageArea;

    // Cell texts: argument texts and value texts ("Undefined" where the
    // function has no value).
    QStringList firstValues;
    QStringList secondValues;
    QStringList thirdValues;
    // The header texts in the equation notation; empty until filled.
    QString firstHeader;
    QString secondHeader;
    QString thirdHeader;

    // What the last drawing measured (pixels of its painter's device).
    // The origin times the display scale, truncated.
    QPoint drawnOrigin() const { return m_drawnOrigin; }
    // The pointer position of the last hit test minus the drawn origin.
    RyPoint grabOffset() const { return m_grabOffset; }
    // Width and height of each header text; (-1, -1) before the first drawing.
    QSize headerExtent(int k) const { return k >= 0 && k < 3 ? m_headerExtents[k] : QSize(-1, -1); }

private:
    // The page's list puts a table on the clipboard.
    friend class RyTableOfValuesList;

    // Puts clipboardHtml() (from its first "<html>" on: programs of this
    // platform show an envelope's header lines as text) and clipboardText()
    // on the application clipboard.
    void _copytoclip() const;
    QString _addtablevertical() const;
    QString _addtablehorizontal() const;
    QString _addclipvertical() const;
    QString _addcliphorizontal() const;

    void _fillheaders(RyFunction5* function);
    void _loadstart(RyFunction5* function);
    // The entries from the start and increment texts, read with the page's
    // constants and angle unit.
    void _fillpoints(RyFunction5* function, const RyConstantSet* constants, RyAngleSystem angles);
    // Measures every cell; false for a style of neither orientation.
    bool _fillsizes(QPainter* painter);
    // The layouts of the two orientations; nothing without entries.
    // Headers and cells are typeset under the options the drawing gave the
    // two caches.
    void _drawvertical(QPainter* painter, double zoom, bool hidden);
    void _drawhorizontal(QPainter* painter, double zoom, bool hidden);
    // The pixel geometry both layouts place their rulings and cells by,
    // read once per drawing from the options and the measuring.
    struct Geometry {
        // Space either side of a ruling.
        int gutter = 0;
        // Space around each text inside its cell.
        int marginTop = 0;
        int marginBottom = 0;
        int marginLeft = 0;
        int marginRight = 0;
        // The drawn origin: the right end of the first column's cells
        // (vertical) or the top-left corner (horizontal).
        QPoint origin;
        // The header row's height (vertical) or the header column's width
        // (horizontal).
        int headerSize = 0;
        // Per value list, at least as large as its header: the column width
        // (vertical) or the row height (horizontal).
        int firstSize = 0;
        int secondSize = 0;
        int thirdSize = 0;

        // What a row of cells adds to its texts' height: the two margins.
        int rowPadding() const { return marginTop + marginBottom; }
        // What a column adds to its texts' width: the two margins and a
        // gutter either side of its ruling.
        int columnPadding() const { return marginLeft + marginRight + 2 * gutter; }
    };
    // Raises each list's size to its header's extent across the list (width
    // for a vertical table, height for a horizontal one) and returns the
    // geometry.
    Geometry _geometry(bool vertical);
    // The bounding rectangle of the measured table laid out by `g`; the
    // last one drawn when there are no entries.
    QRect _frame(const Geometry& g, bool vertical) const;
    // Keeps the measured table inside pageArea: moves the drawn origin by
    // whole pixels where the table fits, and otherwise returns the
    // transformation that draws it smaller inside (identity when it fits).
    QTransform _placement(bool vertical);
    // Background, selection frame; leaves the pen of the rulings set.
    void _drawBackground(QPainter* painter, bool hidden);
    void _drawHeader(QPainter* painter, int k, int x, int y);
    void _drawCell(QPainter* painter, const QString& text, int x, int y);
    // The number of entries the lists hold for drawing and measuring.
    int _entries() const;

    // What the value lists and headers were filled from: the table's own
    // settings, the decimal sign, the function's sampling named by its
    // serial (equal serials, equal compiled arrays, constants and plane) and
    // the values of start and increment (which may name constants the
    // function does not use). A regeneration from equal inputs fills
    // nothing. Not copied.
    struct FilledFrom {
        qint32 functionIndex = -1;
        quint64 samplingSerial = 0;
        QString start;
        QString increment;
        double startValue = 0;
        double incrementValue = 0;
        qint32 count = 0;
        bool automatic = false;
        RyOptionTableOfValues options;
        QChar decimalSign;
        bool operator==(const FilledFrom& other) const;
    };
    FilledFrom _filledFrom(
        const RyFunction5& function, const RyConstantSet* constants, RyAngleSystem angles) const;
    std::optional<FilledFrom> m_filledFrom;

    QPoint m_drawnOrigin;
    RyPoint m_grabOffset { 0, 0 };
    // Vertical: n + 1 tops of the rows' texts below the header row, from 0;
    // horizontal: n right edges of the columns' texts after the header
    // column (cumulative widths).
    QVector<qint32> m_positions;
    // Per value list: column width (vertical) or row height (horizontal).
    qint32 m_sizes[3] = { 0, 0, 0 };
    // Vertical: height of the header row; horizontal: width of the header
    // column.
    qint32 m_headerSize = 0;
    QSize m_headerExtents[3] = { QSize(-1, -1), QSize(-1, -1), QSize(-1, -1) };
    // The painter's visible area during a drawing (null: draw every cell),
    // so that the rows of a long table beyond the picture are not drawn.
    QRect m_visible;
    // The typeset headers and cells, kept between paints by their texts.
    RyTypesetCells m_headerCells;
    RyTypesetCells m_valueCells;
};

// The record "RyTableOfValues", version 3: the name, the version byte, the
// function index (qint32), start and increment texts, count (qint32), the
// automatic flag, the look (RyOptionTableOfValues), the anchor (two doubles),
// the origin (two qint32) and the closing text "/RyTableOfValues/". Nothing
// measured or computed is stored.
QDataStream& operator<<(QDataStream& stream, const RyTableOfValues& table);
QDataStream& operator>>(QDataStream& stream, RyTableOfValues& table);
