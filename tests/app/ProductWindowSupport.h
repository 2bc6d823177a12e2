#pragma once

// The product window as the flow tests drive it: started at the size a
// teacher's screen gives it, painted as the screen paints it, and its page
// pressed, dragged and right-clicked at points of the plane.

#include "RyTestSupport.h"

#include "app/RyFilmStrip.h"
#include "app/RyGraph5.h"
#include "app/RyGraphicThumbnails.h"
#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyOverlayKinds.h"
#include "dialogs/ModalAnswer.h"
#include "dialogs/RyGraphProperties5.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <memory>

// The window and its film strip painted, with what was deleted later gone.
inline void paintProductWindow(RyGraph5& window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.document()->repaint();
    window.filmStrip()->thumbnails()->repaint();
    QCoreApplication::processEvents();
}

// A new product window, 1000 x 760, shown and painted; false when the
// window system never showed it.
inline bool startProductWindow(std::unique_ptr<RyGraph5>& window)
{
    window = std::make_unique<RyGraph5>();
    window->setArguments({ QStringLiteral("rygraph") });
    window->create();
    window->resize(1000, 760);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return false;
    paintProductWindow(*window);
    return true;
}

// Where the plane point lies on the document widget of the selected page.
inline QPoint documentPosition(RyGraph5& window, QPointF planePoint)
{
    RyGraphWidget* page = window.selectedPage();
    const QPointF pixel = page->plane().S(RyPoint(planePoint.x(), planePoint.y())).toQPointF();
    return (pixel * window.document()->zoom()).toPoint();
}

// A press at `start`, a move halfway and on to `end`, and the release there.
inline void dragOnDocument(QWidget* document, QPoint start, QPoint end)
{
    QTest::mouseMove(document, start);
    QTest::mousePress(document, Qt::LeftButton, Qt::NoModifier, start);
    const QPoint middle = (start + end) / 2;
    QMouseEvent move(QEvent::MouseMove, middle, document->mapToGlobal(middle), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(document, &move);
    QMouseEvent last(
        QEvent::MouseMove, end, document->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(document, &last);
    QTest::mouseRelease(document, Qt::LeftButton, Qt::NoModifier, end);
}

// The pointer moved to `position` and the right button clicked there.
inline void rightClickOnDocument(QWidget* document, QPoint position)
{
    QMouseEvent move(QEvent::MouseMove, position, document->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(document, &move);
    QTest::mousePress(document, Qt::RightButton, Qt::NoModifier, position);
    QTest::mouseRelease(document, Qt::RightButton, Qt::NoModifier, position);
}

// "Edit Graph" of the window, whose function editor hook runs `nextEdit`
// (the flow's own), answered by the Graph Properties dialog of the page
// with `answer`; true when the answer ran and the dialog closed without
// the watchdog.
inline bool answerGraphProperties(RyGraph5& window, std::function<void(RyGraphWidget*)>& nextEdit,
    const std::function<void(QDialog*)>& answer)
{
    bool answered = false;
    nextEdit = [&](RyGraphWidget* edited) {
        ModalAnswer modal(answer);
        RyGraphProperties5::runEditor(edited, QString());
        answered = modal.answered && !modal.stuck;
    };
    window.editGraphic();
    nextEdit = nullptr;
    return answered;
}

// The window closed, every hook a flow may install taken away, and the
// settings it wrote forgotten.
inline void closeProductWindow(std::unique_ptr<RyGraph5>& window)
{
    window.reset();
    RyG5UiInterface::setFunctionEditor({});
    RyG5UiInterface::setMenuRunner({});
    RyG5UiInterface::setToolNotice({});
    for (const RyOverlayKind kind : AllOverlayKinds)
        RyG5UiInterface::setOverlayEditor(kind, {});
    RyMainWindow::setMessageQuestion({});
    RyMainWindow::setFileNameQuestion({});
    RyGraphicThumbnails::setDeleteQuestion({});
    QSettings settings;
    settings.clear();
    settings.sync();
    ryUpdateCheckOff();
}
