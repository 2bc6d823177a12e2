#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QVector>
#include <QWidget>

#include <functional>

class RyGraphicBase;

// The row of page thumbnails of the film strip: one cell per page of the
// document, numbered from 1, the selected cell framed with a small delete
// cross at its top right. A click selects a page, a right click opens its
// editor, a left drag scrolls the row. The pages belong to the document.
//
// The row shows as many cells as fit: it keeps the selected cell in view
// and never leaves blank room at its right while cells are scrolled out on
// the left (the scroll offset stays between 0 and the offset at which the
// last cell ends at the right edge).
//
// Each cell's picture is kept while its page stays as it was drawn: the
// page's stored record (graph, options, overlays, annotations, constants and
// drawing area) is the key of the picture, and a page that announces a
// change (needUpdate) is drawn again too. Whenever a page is drawn in the
// document, whatever changed it, its cell is repainted and checked against
// its key. A repaint without change draws no page again, and a repaint of
// some cells looks at those cells alone.
class RyGraphicThumbnails : public QWidget
{
    Q_OBJECT

public:
    static constexpr int CellWidth = 112;
    static constexpr int CellHeight = 75;

    explicit RyGraphicThumbnails(QWidget* parent = nullptr);

    // Appends the page, selects the new cell and scrolls it into view; no
    // signal. This and the other changes of the row schedule its repaint.
    void addWidget(RyGraphicBase* page);
    // Selects the cell of `page` (nothing changes for a page not in the row;
    // none selects no cell) and scrolls it to the front, or as far as the
    // row's room allows; selectionChanged with the selected page when a
    // cell is selected.
    void setSelected(RyGraphicBase* page);
    // Empties the row; selection and scroll offset stay.
    void clear();
    // After "Really Delete?" answered Yes: the selection moves one cell to
    // the left (it stays on the first cell when that is deleted while others
    // remain), selectionChanged names the page at the new selection (taken
    // before the removal), the page leaves the row and deleteWidget names
    // it. Nothing without a selected cell.
    void deleteSelection();

    const QVector<RyGraphicBase*>& pages() const { return m_pages; }
    int selectedIndex() const { return m_selected; }
    // Pixels of the row scrolled out on the left (-1 before the first page).
    double scrollOffset() const { return m_offset; }
    void setScrollOffset(double offset) { m_offset = offset; }
    // The 6 x 6 pixel area of the delete cross, set by each paint.
    QRect deleteBox() const { return m_deleteBox; }

    // Draw each cell from its kept picture (true, the default) or draw every
    // visible page again at every repaint.
    void setKeepPictures(bool on);
    bool keepPictures() const { return m_keepPictures; }
    // The picture kept for `page`'s cell (null when none), how many pages
    // have one, and page i's cell drawn now as a repaint would draw it.
    QImage keptPicture(RyGraphicBase* page) const { return m_pictures.value(page).picture; }
    int keptPictureCount() const { return m_pictures.size(); }
    QImage drawnPicture(int i);

    // The question this row asks before a page is deleted: true to delete.
    // The default asks with a warning box; tests install their own answer
    // on the row they made. Empty restores the default.
    using DeleteQuestion = std::function<bool(QWidget* parent)>;
    void setDeleteQuestion(DeleteQuestion question);

signals:
    void selectionChanged(RyGraphicBase* newWidget);
    void deleteWidget(RyGraphicBase* deletedWidget);
    void editSelection(RyGraphicBase* selectedWidget);
    // The page's cell was drawn anew; drawing may have regenerated the page.
    void pageDrawn(RyGraphicBase* page);

public slots:
    // The arrow buttons: the row and the selection step one cell right or
    // left. They do nothing on an empty row.
    void incStart();
    void decStart();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Brings the scroll offset into the row's room: no blank room at the
    // right while cells are hidden on the left and, with `keepSelected`,
    // the whole selected cell in view (its left part in a row narrower than
    // a cell). An empty row keeps its offset.
    void _fitOffset(bool keepSelected);
    // Selects the cell under the horizontal widget position x and names its
    // page (none for an empty row).
    void _selectFrom(int x);
    void _emitSelected();
    // The kept picture of page i's cell, drawn anew when missing, stale or
    // made from another state of the page.
    const QImage& _cellPicture(int i);
    void _forget(RyGraphicBase* page);
    // Schedules a repaint of the page's cell when it is in view.
    void _updateCell(RyGraphicBase* page);

    struct CellPicture {
        QImage picture;
        // What the page was when the picture was drawn.
        QByteArray key;
        // The page announced a change since.
        bool stale = false;
    };
    // Everything the picture of page i's cell is made from: the cell's
    // background and the page's record and drawing area.
    QByteArray _pictureKey(int i) const;

    QVector<RyGraphicBase*> m_pages; // not owned
    QHash<RyGraphicBase*, CellPicture> m_pictures;
    // The page's needUpdate marks its kept picture stale; that and its
    // drawing in the document repaint its cell alone. The picture is only
    // replaced while no painter draws into it.
    struct Watch {
        QMetaObject::Connection changed;
        QMetaObject::Connection drawn;
        QMetaObject::Connection deleted;
    };
    QHash<RyGraphicBase*, Watch> m_watches;
    double m_offset = -1.0;
    int m_selected = -1;
    int m_pressX = 0;
    int m_dragDelta = 0;
    bool m_dragging = false;
    bool m_keepPictures = true;
    QRect m_deleteBox;
    // Never empty: the warning box by default.
    DeleteQuestion m_deleteQuestion;
};
