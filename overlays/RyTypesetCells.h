#pragma once

#include "equation/RyEOptions.h"
#include "equation/RyESize.h"

#include <QHash>
#include <QString>

#include <memory>

class QPainter;
class RyEquation6;

// Typeset texts kept from one drawing to the next, for a painter that
// measures many short texts under the same options and draws those that
// reach the picture (the cells of a table of values).
//
// Each distinct text is parsed and measured once: its extent is kept as long
// as every drawing measures it, the options' layout (font, spacing, column
// and alignment switches) stays and the painter's device keeps its
// resolution. The parsed equation of a text is kept only while every drawing
// draws it, so a long table keeps equations for the cells in view and no
// more. A text a drawing does not use is dropped at its end.
//
// A copy starts empty: the kept equations belong to one owner.
class RyTypesetCells
{
public:
    RyTypesetCells();
    ~RyTypesetCells();
    RyTypesetCells(const RyTypesetCells&);
    RyTypesetCells& operator=(const RyTypesetCells&);

    // Starts a drawing on the painter with the options every text of it is
    // typeset under, which must live until end(); drops everything kept when
    // the preset, the layout options or the resolution of the painter's
    // device changed.
    void begin(QPainter* painter, const RyEOptions& options);
    // The extent of the typeset text (pixels of the painter's device); empty
    // outside begin() and end().
    RyESize extent(const QString& text, QPainter* painter);
    // Draws the text with its right edge at x and its top at y; nothing
    // outside begin() and end().
    void drawRightTop(QPainter* painter, const QString& text, int x, int y);
    // Drops the texts not measured since begin() and the equations of those
    // not drawn.
    void end();
    // How many texts have a kept extent, and how many a kept equation.
    int size() const { return m_cells.size(); }
    int equations() const;

private:
    struct Cell {
        RyESize extent;
        bool measured = false;
        // The parse that draws the text; shared only to keep the hash
        // copyable.
        std::shared_ptr<RyEquation6> equation;
        quint64 measuredIn = 0;
        quint64 drawnIn = 0;
    };
    Cell& _cell(const QString& text);

    QHash<QString, Cell> m_cells;
    // Measures the texts that are not drawn.
    std::unique_ptr<RyEquation6> m_scratch;
    // The options of the running drawing (the caller's), and a copy of
    // those the kept texts were typeset under, for the layout comparison.
    const RyEOptions* m_options = nullptr;
    std::unique_ptr<RyEOptions> m_layout;
    quint64 m_drawing = 0;
    int m_dpiX = -1;
    int m_dpiY = -1;
};
