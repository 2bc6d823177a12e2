#pragma once

#include "dialogs/Ui_RyGeneralPreferencesPage.h"
#include "widgets/RyPropertiesPage.h"

#include <QPair>
#include <QString>
#include <QVector>

class RyGraphicCollection;

// The "General" page of the preferences: the picture resolutions, PNG
// transparency and view zoom of the document (not owned; without one the
// page shows and stores nothing), edited in place. A stored resolution or
// zoom that no item offers leaves its box without a selection, and such a box
// then keeps the stored value.
class RyGeneralPreferencesPage : public RyPropertiesPage
{
    Q_OBJECT

public:
    explicit RyGeneralPreferencesPage(RyGraphicCollection* document, QWidget* parent = nullptr);

public slots:
    void update() override;
    void updateWidgets() override;
    void updateOptions();

private:
    RyGraphicCollection* m_document;
    QVector<QPair<QString, int>> m_resolutions; // label, dots per inch
    Ui_RyGeneralPreferencesPage ui;
};
