#pragma once

#include "app/Ui_RyFilmStrip.h"

#include <QWidget>

class RyGraphicBase;
class RyGraphicThumbnails;

// The film strip under the graph: the row of page thumbnails between two
// arrow buttons that step to the previous or next page. It passes the row's
// selection and edit requests on to the main window.
class RyFilmStrip : public QWidget
{
    Q_OBJECT

public:
    explicit RyFilmStrip(QWidget* parent = nullptr);

    RyGraphicThumbnails* thumbnails() const { return ui.thumbs; }
    void addWidget(RyGraphicBase* page);
    void clear();
    void setSelection(RyGraphicBase* page);

    Ui_RyFilmStrip ui;

signals:
    void selectionChanged(RyGraphicBase* newWidget);
    void selectionEdited(RyGraphicBase* page);

public slots:
    // Schedules a repaint of the strip and its row.
    void update();
    void changeSelection(RyGraphicBase* page);
    void editSelection(RyGraphicBase* page);
};
