/*
 * Builds the strip from its form and wires it as a relay. Presses of the arrow buttons go to the
 * thumbnail row, and the row's selection and edit signals come back through slots that emit the
 * strip's own signals. Page calls are handed straight to the row, so the strip keeps no page list
 * itself.
 */
#include "app/RyFilmStrip.h"

#include "app/RyGraphicThumbnails.h"
#include "canvas/RyGraphicBase.h"
#include "core/DebugLog.h"

#include <QDebug>
#include <QPushButton>

RyFilmStrip::RyFilmStrip(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    setContextMenuPolicy(Qt::NoContextMenu);
    for (QPushButton* button : { ui.left, ui.right }) {
        QPalette palette = button->palette();
        for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
            palette.setColor(group, QPalette::Window, Qt::white);
        button->setPalette(palette);
        button->setAutoFillBackground(true);
    }
    // Connected to pressed and not to clicked, so the row hears of it while the button is still
    // down.
    connect(ui.right, &QPushButton::pressed, ui.thumbs, &RyGraphicThumbnails::incStart);
    connect(ui.left, &QPushButton::pressed, ui.thumbs, &RyGraphicThumbnails::decStart);
    connect(ui.thumbs, &RyGraphicThumbnails::selectionChanged, this, &RyFilmStrip::changeSelection);
    connect(ui.thumbs, &RyGraphicThumbnails::editSelection, this, &RyFilmStrip::editSelection);
}

void RyFilmStrip::addWidget(RyGraphicBase* page)
{
    ui.thumbs->addWidget(page);
}

void RyFilmStrip::clear()
{
    ui.thumbs->clear();
}

void RyFilmStrip::setSelection(RyGraphicBase* page)
{
    ui.thumbs->setSelected(page);
}

void RyFilmStrip::update()
{
    QWidget::update();
    // The row is a child widget: its own picture has to be repainted too.
    ui.thumbs->update();
}

void RyFilmStrip::changeSelection(RyGraphicBase* page)
{
    qCDebug(ryDebug) << "RyFilmStrip::changeSelection" << page;
    emit selectionChanged(page);
}

void RyFilmStrip::editSelection(RyGraphicBase* page)
{
    emit selectionEdited(page);
}
