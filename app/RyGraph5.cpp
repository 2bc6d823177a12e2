#include "app/RyGraph5.h"

#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"

#include <QAction>
#include <QToolBar>

RyGraph5::RyGraph5()
    : RyMainWindow(nullptr, Qt::WindowFlags(), false)
{
    // Copied, exported and office pictures keep the page's full size.
    m_cropPictures = false;
}

RyGraph5::~RyGraph5() = default;

RyGraphWidget* RyGraph5::selectedPage() const
{
    return m_document ? qobject_cast<RyGraphWidget*>(m_document->selected()) : nullptr;
}

void RyGraph5::createGraphics()
{
    m_document = new RyGraphCollection(nullptr);
}

void RyGraph5::createActions()
{
    m_editGraphAction = new QAction(tr("Edit Graph"), this);
    m_editGraphAction->setObjectName(QStringLiteral("editGraph"));
    connect(m_editGraphAction, &QAction::triggered, this, &RyGraph5::editGraphic);
}

void RyGraph5::createShortCuts()
{
    m_editGraphAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
}

void RyGraph5::createMenu() { }

void RyGraph5::createToolbar()
{
    m_mainToolbar = addToolBar(tr("Main"));
    m_mainToolbar->setObjectName(QStringLiteral("mainToolbar"));
    m_mainToolbar->addAction(m_editGraphAction);
}

void RyGraph5::focusInExtraProcessing() { }

void RyGraph5::updateMainToolbar() { }

void RyGraph5::newGraphic()
{
    _newGraphicHelper(new RyGraphWidget(nullptr, true, true, m_document->zoom()));
}

void RyGraph5::_newGraphicHelper(RyGraphWidget* page)
{
    page->SetAllChange(true);
    QRect reference = page->referenceRect();
    reference.setSize(QSize(0, 0));
    page->setReferenceRect(reference);
    m_document->addGraphic(page);
    page->setWindowRect(geometry());
    connect(page, &RyGraphicBase::needUpdate, m_document, qOverload<>(&QWidget::update));
    m_document->update();
    updateMainToolbar();
}

void RyGraph5::editGraphic()
{
    if (RyGraphWidget* page = selectedPage())
        page->editGraph(m_document->selectedIndex());
}
