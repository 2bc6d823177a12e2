#pragma once

#include "equation/RyESize.h"

#include <QHash>
#include <QString>

#include <memory>

class QPainter;
class RyEOptions;
class RyEquation6;

// Typeset texts kept from one drawing to the next, one equation per distinct
// text, for a painter that draws many short texts under the same options
// (the cells of a table of values). A text is parsed and measured once and
// then only drawn, as long as it is drawn at every drawing, the options'
// layout (the font) stays and the painter's device keeps its resolution;
// a text not used by a drawing is dropped at its end.
//
// Every text of one cache must be typeset under options of one preset: the
// parse of a kept text is reused whenever the font is the same.
//
// A copy starts empty: the kept equations belong to one owner.
class RyTypesetCells
{
public:
    RyTypesetCells();
    ~RyTypesetCells();
    RyTypesetCells(const RyTypesetCells&);
    RyTypesetCells& operator=(const RyTypesetCells&);

    // Starts a drawing on the painter; drops everything kept when its device
    // has another resolution than at the last drawing.
    void begin(QPainter* painter);
    // The extent of the typeset text (pixels of the painter's device).
    RyESize extent(const QString& text, const RyEOptions& options, QPainter* painter);
    // Draws the text with its right edge at x and its top at y.
    void drawRightTop(QPainter* painter, const QString& text, int x, int y, const RyEOptions& options);
    // Drops the texts not used since begin().
    void end();
    // How many texts are kept.
    int size() const { return m_cells.size(); }

private:
    struct Cell {
        std::shared_ptr<RyEquation6> equation;
        quint64 drawing = 0;
    };
    RyEquation6& _equation(const QString& text, const RyEOptions& options);

    QHash<QString, Cell> m_cells;
    quint64 m_drawing = 0;
    int m_dpiX = -1;
    int m_dpiY = -1;
};
