/*
 * Caches typeset texts across drawings by stamping each cell with the number of the drawing that
 * last used it. begin() advances that number and empties the cache if the layout or resolution
 * changed; extent() and drawRightTop() fill cells on demand and stamp them; end() compares the
 * stamps to decide what survives. Measuring goes through one shared scratch equation, so only
 * drawn texts own a parse.
 */
#include "overlays/RyTypesetCells.h"

#include "equation/RyEquation6.h"

#include <QPaintDevice>
#include <QPainter>

RyTypesetCells::RyTypesetCells() = default;

RyTypesetCells::~RyTypesetCells() = default;

// Members keep their in-class defaults, so the copy's first begin() finds no layout and sets one
// up.
RyTypesetCells::RyTypesetCells(const RyTypesetCells&) { }

RyTypesetCells& RyTypesetCells::operator=(const RyTypesetCells&)
{
    // The target keeps its own cells and takes nothing from the source.
    return *this;
}

void RyTypesetCells::begin(QPainter* painter, const RyEOptions& options)
{
    // The first drawing is number 1, so the zero stamps of a new cell never match a running
    // drawing.
    ++m_drawing;
    const QPaintDevice* device = painter ? painter->device() : nullptr;
    const int dpiX = device ? device->logicalDpiX() : 0;
    const int dpiY = device ? device->logicalDpiY() : 0;
    // RyEOptions' equality compares exactly the options that change a
    // layout; its copy keeps the preset.
    if (dpiX != m_dpiX || dpiY != m_dpiY || !m_layout || *m_layout != options
        || m_layout->Preset != options.Preset) {
        m_cells.clear();
        // Its last text would otherwise keep the old extent.
        m_scratch.reset();
        m_layout = std::make_unique<RyEOptions>(options);
    }
    m_dpiX = dpiX;
    m_dpiY = dpiY;
    m_options = &options;
}

RyTypesetCells::Cell& RyTypesetCells::_cell(const QString& text)
{
    Cell& cell = m_cells[text];
    cell.measuredIn = m_drawing;
    return cell;
}

RyESize RyTypesetCells::extent(const QString& text, QPainter* painter)
{
    if (!m_options)
        return RyESize();
    Cell& cell = _cell(text);
    if (!cell.measured) {
        RyEquation6* equation = cell.equation.get();
        if (!equation) {
            if (!m_scratch)
                m_scratch = std::make_unique<RyEquation6>();
            equation = m_scratch.get();
            equation->Set(text, *m_options);
        }
        cell.extent = equation->GetExtentEx(painter, *m_options);
        cell.measured = true;
    }
    return cell.extent;
}

void RyTypesetCells::drawRightTop(QPainter* painter, const QString& text, int x, int y)
{
    if (!m_options)
        return;
    Cell& cell = _cell(text);
    // _cell() has already stamped measuredIn, so a text that is drawn but never measured also
    // survives end().
    cell.drawnIn = m_drawing;
    if (!cell.equation) {
        cell.equation = std::make_shared<RyEquation6>();
        cell.equation->horizontalAlignment = Qt::AlignRight;
        cell.equation->verticalAlignment = Qt::AlignTop;
        cell.equation->Set(text, *m_options);
        cell.extent = cell.equation->GetExtentEx(painter, *m_options);
        cell.measured = true;
    }
    cell.equation->Draw(painter, x, y, *m_options);
}

void RyTypesetCells::end()
{
    m_options = nullptr;
    for (auto i = m_cells.begin(); i != m_cells.end();) {
        if (i->measuredIn != m_drawing) {
            i = m_cells.erase(i);
            continue;
        }
        // A text drawn in drawing 4 but only measured in 5 loses its equation here and keeps its
        // extent; drawing it in 6 parses it again.
        if (i->drawnIn != m_drawing)
            i->equation.reset();
        ++i;
    }
}

int RyTypesetCells::equations() const
{
    int n = 0;
    for (const Cell& cell : m_cells)
        n += cell.equation != nullptr;
    return n;
}
