#pragma once

#include "widgets/RyTreeProperties.h"

#include <QString>

class RyGraphWidget;
class RyGraphicCollection;

// The "Ry Graph Preferences" dialog: Axes, Graph, General and Reset pages,
// opening on Axes. It keeps no copy: the Axes and Graph pages edit the live
// graph options of the selected page and the General page the live document
// settings, each whenever the user leaves it and on OK, so what a page wrote
// before it was left stays after Cancel. On Accepted the caller stores the
// selected page's graph options and the document settings and hands the
// preference fields to every page. Without a selected page the Axes and Graph
// pages edit nothing. "Set As Default" is not shown; "Apply" is shown and
// does nothing.
class RyGraphPreferencesTree : public RyTreeProperties
{
    Q_OBJECT

public:
    RyGraphPreferencesTree(RyGraphicCollection* document, RyGraphWidget* selectedPage, QString settingsFile,
        QWidget* parent = nullptr);

public slots:
    // Does nothing.
    void setAsDefault() override;

private:
    RyGraphWidget* m_selectedPage; // not owned
    QString m_settingsFile;
};
