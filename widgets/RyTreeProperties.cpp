/*
 * Drives the pages of a dialog from the list beside them: each list item carries a pointer to its
 * page, and a change of the current item writes back the page left, then loads the page chosen.
 * m_currentPage remembers which page to write when the dialog is accepted. m_shownPages holds the
 * pages loaded so far, and so decides whose fields are searched for refused texts and keep them
 * while a page operation runs.
 */
#include "widgets/RyTreeProperties.h"

#include "widgets/RefusedFields.h"
#include "widgets/RyPropertiesPage.h"
#include "widgets/ScreenFit.h"

#include <QLineEdit>
#include <QListWidgetItem>

RyTreeProperties::RyTreeProperties(bool showSetAsDefault, QWidget* parent)
    : RyFieldsDialog(parent)
    , m_showSetAsDefault(showSetAsDefault)
{
    ui.setupUi(this);
    connect(ui.tree, &QListWidget::currentItemChanged, this, &RyTreeProperties::currentItemChanged);
    connect(ui.setAsDefault, &QPushButton::clicked, this, &RyTreeProperties::setAsDefault);
    ui.setAsDefault->setVisible(m_showSetAsDefault);
}

RyTreeProperties::~RyTreeProperties()
{
    // The list outlives the pages (children die after this body runs): no
    // change of its current item may reach a page that is gone.
    disconnect(ui.tree, nullptr, this, nullptr);
    m_currentPage = nullptr;
    for (RyPropertiesPage* page : qAsConst(m_pages))
        delete page;
    m_pages.clear();
}

void RyTreeProperties::addWidget(QString title, RyPropertiesPage* page)
{
    ui.stackedWidget->addWidget(page);
    ui.stackedWidget->setCurrentWidget(page);
    m_pages.append(page);
    auto* item = new QListWidgetItem(title);
    // The pointer is stored as void* made from a RyPropertiesPage*, and _pageOf must cast back to
    // exactly that type.
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(page)));
    ui.tree->addItem(item);
}

void RyTreeProperties::resizeandlock() { }

void RyTreeProperties::setCurrentItem(RyPropertiesPage* page)
{
    if (!page)
        return;
    for (int row = 0; row < ui.tree->count(); ++row)
        if (_pageOf(ui.tree->item(row)) == page)
            ui.tree->setCurrentRow(row);
    // The list sends no signal when the row is already current, yet addWidget may have left a
    // newer page on top of the stack, so the page is raised here as well.
    if (ui.stackedWidget->indexOf(page) >= 0)
        ui.stackedWidget->setCurrentWidget(page);
    page->setDefaultFocus();
}

void RyTreeProperties::currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    // The page left writes first, so a page that edits the same record loads the new values. On
    // the first selection there is no previous item and nothing is written.
    if (RyPropertiesPage* left = _pageOf(previous))
        _keepingRefusedTexts(left, &RyPropertiesPage::update);
    if (RyPropertiesPage* shown = _pageOf(current)) {
        ui.stackedWidget->setCurrentWidget(shown);
        _keepingRefusedTexts(shown, &RyPropertiesPage::updateWidgets);
        m_currentPage = shown;
        // Entered only after the load: the first updateWidgets runs plainly, and later ones keep
        // refused texts.
        m_shownPages.insert(shown);
    }
}

QLineEdit* RyTreeProperties::refusedField() const
{
    for (const RyPropertiesPage* page : m_pages) {
        if (!m_shownPages.contains(page))
            continue;
        if (QLineEdit* field = firstRefusedField(page))
            return field;
    }
    return nullptr;
}

void RyTreeProperties::acceptFields()
{
    // Only the page on show still has to be written, as the others wrote when they were left.
    updateFromPage();
    QDialog::accept();
}

void RyTreeProperties::showField(QLineEdit* field)
{
    // The page on show is skipped, because setCurrentItem would move the focus to its default
    // widget.
    for (RyPropertiesPage* page : qAsConst(m_pages))
        if (page != m_currentPage && page->isAncestorOf(field))
            setCurrentItem(page);
    // On a screen smaller than the page, the page scrolls to the field.
    ui.pageScroller->ensureWidgetVisible(field);
}

void RyTreeProperties::updateFromPage()
{
    if (m_currentPage)
        _keepingRefusedTexts(m_currentPage, &RyPropertiesPage::update);
}

void RyTreeProperties::updateDefaultsFromPage()
{
    if (m_currentPage)
        _keepingRefusedTexts(m_currentPage, &RyPropertiesPage::updateDefaults);
}

void RyTreeProperties::_keepingRefusedTexts(RyPropertiesPage* page, void (RyPropertiesPage::*operation)())
{
    // The fields of a page never loaded hold nothing typed.
    if (m_shownPages.contains(page))
        keepingRefusedTexts(page, [page, operation]() { (page->*operation)(); });
    else
        (page->*operation)();
}

RyPropertiesPage* RyTreeProperties::_pageOf(const QListWidgetItem* item)
{
    if (!item)
        return nullptr;
    return static_cast<RyPropertiesPage*>(item->data(Qt::UserRole).value<void*>());
}
