#include "app/RyGraphicThumbnails.h"

#include "canvas/RyGraphWidget.h"
#include "canvas/RyGraphicBase.h"
#include "core/NumberText.h"

#include <QDataStream>

#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{
bool askReallyDelete(QWidget* parent)
{
    return QMessageBox::warning(parent, RyGraphicThumbnails::tr("Confirm Delete"),
               RyGraphicThumbnails::tr("Really Delete?"), QMessageBox::Yes | QMessageBox::No,
               QMessageBox::NoButton)
        == QMessageBox::Yes;
}

// Cells alternate between a pale green and a pale blue.
QColor cellBackground(int i)
{
    return i % 2 == 0 ? QColor(240, 255, 240) : QColor(220, 220, 255);
}

const QColor NumberColour(255, 128, 128);
}

RyGraphicThumbnails::RyGraphicThumbnails(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RyGraphicThumbnails"));
    resize(16, 16);
    setWindowTitle(tr("RyGraphicThumbnails"));
    setContextMenuPolicy(Qt::NoContextMenu);
    setDeleteQuestion({});
}

void RyGraphicThumbnails::setDeleteQuestion(DeleteQuestion question)
{
    m_deleteQuestion = question ? std::move(question) : DeleteQuestion(askReallyDelete);
}

void RyGraphicThumbnails::addWidget(RyGraphicBase* page)
{
    m_pages.append(page);
    m_offset = 0;
    m_selected = m_pages.size() - 1;
    _fitOffset(true);
    // Shown when the window next paints, whoever filled the row.
    update();
    if (!page || m_watches.contains(page))
        return;
    Watch& watch = m_watches[page];
    watch.changed = connect(page, &RyGraphicBase::needUpdate, this, [this, page] {
        const auto kept = m_pictures.find(page);
        if (kept != m_pictures.end())
            kept->stale = true;
        _updateCell(page);
    });
    // Not every change of a page announces itself (the function editor
    // does not), but every change the user sees draws the page again.
    if (auto* graph = qobject_cast<RyGraphWidget*>(page))
        watch.drawn
            = connect(graph, &RyGraphWidget::setRectCalled, this, [this, page] { _updateCell(page); });
    // A page deleted behind the row's back is never drawn.
    watch.deleted = connect(page, &QObject::destroyed, this, [this, page] {
        m_pages.removeAll(page);
        _forget(page);
    });
}

void RyGraphicThumbnails::setSelected(RyGraphicBase* page)
{
    const int index = m_pages.indexOf(page);
    if (index >= 0)
        m_selected = index;
    else if (!page)
        m_selected = -1;
    m_offset = double(std::max(m_selected, 0)) * CellWidth;
    _fitOffset(true);
    update();
    if (m_selected >= 0 && m_selected < m_pages.size())
        emit selectionChanged(m_pages.at(m_selected));
}

void RyGraphicThumbnails::clear()
{
    for (RyGraphicBase* page : qAsConst(m_pages))
        _forget(page);
    m_pages.clear();
    update();
}

void RyGraphicThumbnails::_forget(RyGraphicBase* page)
{
    // The page may be gone already (the document deletes its pages before
    // the row is cleared): only the connection is touched.
    m_pictures.remove(page);
    const Watch watch = m_watches.take(page);
    disconnect(watch.changed);
    disconnect(watch.drawn);
    disconnect(watch.deleted);
}

void RyGraphicThumbnails::_updateCell(RyGraphicBase* page)
{
    const int i = m_pages.indexOf(page);
    if (i < 0 || !isVisible())
        return;
    const int x = int(m_dragDelta + double(i) * CellWidth - m_offset);
    const QRect cell(x - 1, -1, CellWidth + 2, CellHeight + 2);
    if (cell.intersects(rect()))
        update(cell);
}

void RyGraphicThumbnails::_fitOffset(bool keepSelected)
{
    if (m_pages.isEmpty())
        return;
    const double room = width();
    double low = 0;
    double high = std::max(0.0, double(m_pages.size()) * CellWidth - room);
    if (keepSelected && m_selected >= 0 && m_selected < m_pages.size()) {
        const double left = double(m_selected) * CellWidth;
        low = std::max(low, left + CellWidth - room);
        high = std::min(high, left);
        low = std::min(low, high);
    }
    m_offset = std::clamp(m_offset, low, high);
}

void RyGraphicThumbnails::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _fitOffset(true);
}

void RyGraphicThumbnails::setKeepPictures(bool on)
{
    m_keepPictures = on;
    m_pictures.clear();
}

void RyGraphicThumbnails::deleteSelection()
{
    if (m_selected < 0 || m_selected >= m_pages.size())
        return;
    // A copy: an answer may install another question while it runs.
    if (const DeleteQuestion question = m_deleteQuestion; !question(this))
        return;
    RyGraphicBase* removed = m_pages.at(m_selected);
    if (!(m_selected == 0 && m_pages.size() >= 2))
        --m_selected;
    update();
    // Deleting the first page names the deleted page itself; the window's
    // deletion then selects the first remaining one.
    if (m_selected >= 0)
        emit selectionChanged(m_pages.at(m_selected));
    m_pages.removeOne(removed);
    _forget(removed);
    _fitOffset(true);
    emit deleteWidget(removed);
}

void RyGraphicThumbnails::incStart()
{
    if (m_pages.isEmpty())
        return;
    m_offset += CellWidth;
    if (m_offset >= double(m_pages.size()) * CellWidth)
        m_offset -= CellWidth;
    m_selected = std::min(m_selected + 1, int(m_pages.size()) - 1);
    _fitOffset(true);
    update();
    _emitSelected();
}

void RyGraphicThumbnails::decStart()
{
    if (m_pages.isEmpty())
        return;
    m_offset -= CellWidth;
    if (m_offset < 0)
        m_offset += CellWidth;
    m_selected = std::max(m_selected - 1, 0);
    _fitOffset(true);
    update();
    _emitSelected();
}

void RyGraphicThumbnails::_emitSelected()
{
    emit selectionChanged(m_selected >= 0 && m_selected < m_pages.size() ? m_pages.at(m_selected) : nullptr);
}

void RyGraphicThumbnails::_selectFrom(int x)
{
    const int count = m_pages.size();
    int index = int(std::floor((x + m_offset) / CellWidth));
    index = std::min(index, count - 1);
    if (index < 0 && count > 0)
        index = 0;
    m_selected = index;
    // A cell partly out of the row scrolls in; a whole one stays put.
    _fitOffset(true);
    update();
    _emitSelected();
}

QByteArray RyGraphicThumbnails::_pictureKey(int i) const
{
    RyGraphicBase* page = m_pages.at(i);
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    // A picture is drawn for the pixels of the screen the row stands on.
    stream << cellBackground(i) << page->referenceRect() << devicePixelRatioF();
    if (const auto* graph = qobject_cast<const RyGraphWidget*>(page))
        stream << *graph;
    return key;
}

QImage RyGraphicThumbnails::drawnPicture(int i)
{
    // A pixel more on every side: the antialiased outline of the cell
    // reaches half a pixel beyond it, as it does when drawn straight into
    // the row. As many pixels as the row's screen shows there (two for each
    // on a screen scaled two times), so that the cell is as sharp as
    // everything around it.
    const qreal ratio = devicePixelRatioF();
    QImage picture(QSize(CellWidth + 2, CellHeight + 2) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    // The page lays itself out for the device it draws on: give the picture
    // the row's own resolution.
    picture.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    picture.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    m_pages.at(i)->drawThumb(&painter, cellBackground(i), 1, 1, CellWidth, CellHeight);
    return picture;
}

const QImage& RyGraphicThumbnails::_cellPicture(int i)
{
    RyGraphicBase* page = m_pages.at(i);
    QByteArray key = _pictureKey(i);
    const auto kept = m_pictures.constFind(page);
    if (kept != m_pictures.constEnd() && !kept->stale && kept->key == key)
        return kept->picture;
    // Drawn into a picture of its own: the page may announce changes while
    // it draws, and the kept picture must not go while a painter is on it.
    QImage picture = drawnPicture(i);
    // Drawing may lay the page out afresh; keep what it is now.
    key = _pictureKey(i);
    CellPicture& cell = m_pictures[page];
    cell.picture = std::move(picture);
    cell.key = std::move(key);
    cell.stale = false;
    emit pageDrawn(page);
    // Looked up again: a receiver may have changed the row.
    return m_pictures[page].picture;
}

void RyGraphicThumbnails::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The pages draw their cells antialiased and leave it on; the frame and
    // the cross look the same whether a cell was drawn or kept.
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    const QPen numberPen(NumberColour);
    painter.setFont(font);
    painter.setPen(numberPen);
    const int ascent = QFontMetrics(font).ascent();

    for (int i = 0; i < m_pages.size(); ++i) {
        const int x = int(m_dragDelta + double(i) * CellWidth - m_offset);
        if (!(-CellWidth < x && x < CellWidth + 1500) || !m_pages.at(i))
            continue;
        // The kept picture reaches a pixel beyond the cell on every side.
        if (!event->rect().intersects(QRect(x - 1, -1, CellWidth + 2, CellHeight + 2)))
            continue;
        if (m_keepPictures)
            painter.drawImage(x - 1, -1, _cellPicture(i));
        else
            m_pages.at(i)->drawThumb(&painter, cellBackground(i), x, 0, CellWidth, CellHeight);
        painter.resetTransform();
        painter.setFont(font);
        painter.setPen(numberPen);
        painter.drawText(x + 3, ascent + 1, RyC(double(i + 1), -1));
    }

    if (m_selected < 0 || m_selected >= m_pages.size()) {
        m_deleteBox = QRect();
        return;
    }
    const double left = m_dragDelta + double(m_selected) * CellWidth - m_offset;
    painter.setPen(QPen(NumberColour, 2));
    painter.setBrush(QColor(0, 0, 0, 0));
    painter.drawRect(QRect(QPoint(int(left + 1), 1), QPoint(int(left) + CellWidth - 2, CellHeight - 2)));

    painter.setPen(QPen(NumberColour, 1));
    const double right = m_dragDelta + double(m_selected + 1) * CellWidth - m_offset;
    const int crossLeft = int(right - 15);
    const int crossRight = int(right - 9);
    painter.drawLine(crossLeft, 9, crossRight, 15);
    painter.drawLine(crossLeft, 15, crossRight, 9);
    m_deleteBox = QRect(QPoint(crossLeft, 9), QPoint(crossLeft + 5, 14));
}

void RyGraphicThumbnails::mousePressEvent(QMouseEvent* event)
{
    m_dragDelta = 0;
    if (event->button() == Qt::LeftButton) {
        m_pressX = qRound(event->screenPos().x());
        m_dragging = true;
    }
}

void RyGraphicThumbnails::mouseMoveEvent(QMouseEvent* event)
{
    // Only a drag begun with the left button scrolls the row.
    if (!m_dragging)
        return;
    m_dragDelta = qRound(event->screenPos().x()) - m_pressX;
    update();
}

void RyGraphicThumbnails::mouseReleaseEvent(QMouseEvent* event)
{
    const int x = qRound(event->localPos().x());
    if (m_dragging && event->button() == Qt::LeftButton) {
        m_dragging = false;
        m_dragDelta = qRound(event->screenPos().x()) - m_pressX;
        m_offset = std::max(0.0, m_offset - m_dragDelta);
        m_offset = std::min(m_offset, double(std::max(0, int(m_pages.size()) - 1)) * CellWidth);
        // The user may drag the selected cell out of view, but not the last
        // cell away from the right edge.
        _fitOffset(false);
    }
    if (event->button() == Qt::LeftButton) {
        if (m_deleteBox.contains(QPoint(x, qRound(event->localPos().y()))))
            deleteSelection();
        if (m_dragDelta == 0)
            _selectFrom(x);
    } else if (event->button() == Qt::RightButton) {
        _selectFrom(x);
        update();
        if (m_selected >= 0 && m_selected < m_pages.size())
            emit editSelection(m_pages.at(m_selected));
    }
    m_dragDelta = 0;
    update();
}

void RyGraphicThumbnails::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        _selectFrom(qRound(event->localPos().x()));
}
