#include "overlays/RyTypesetCells.h"

#include "equation/RyEOptions.h"
#include "equation/RyEquation6.h"

#include <QPaintDevice>
#include <QPainter>

RyTypesetCells::RyTypesetCells() = default;

RyTypesetCells::~RyTypesetCells() = default;

RyTypesetCells::RyTypesetCells(const RyTypesetCells&) { }

RyTypesetCells& RyTypesetCells::operator=(const RyTypesetCells&)
{
    return *this;
}

void RyTypesetCells::begin(QPainter* painter)
{
    ++m_drawing;
    const QPaintDevice* device = painter ? painter->device() : nullptr;
    const int dpiX = device ? device->logicalDpiX() : 0;
    const int dpiY = device ? device->logicalDpiY() : 0;
    if (dpiX != m_dpiX || dpiY != m_dpiY)
        m_cells.clear();
    m_dpiX = dpiX;
    m_dpiY = dpiY;
}

RyEquation6& RyTypesetCells::_equation(const QString& text, const RyEOptions& options)
{
    Cell& cell = m_cells[text];
    if (!cell.equation) {
        cell.equation = std::make_shared<RyEquation6>();
        cell.equation->horizontalAlignment = Qt::AlignRight;
        cell.equation->verticalAlignment = Qt::AlignTop;
    }
    cell.drawing = m_drawing;
    // Parses again only when the font changed.
    cell.equation->Set(text, options);
    return *cell.equation;
}

RyESize RyTypesetCells::extent(const QString& text, const RyEOptions& options, QPainter* painter)
{
    return _equation(text, options).GetExtentEx(painter, options);
}

void RyTypesetCells::drawRightTop(
    QPainter* painter, const QString& text, int x, int y, const RyEOptions& options)
{
    _equation(text, options).Draw(painter, x, y, options);
}

void RyTypesetCells::end()
{
    for (auto i = m_cells.begin(); i != m_cells.end();) {
        if (i->drawing != m_drawing)
            i = m_cells.erase(i);
        else
            ++i;
    }
}
