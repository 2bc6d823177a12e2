#pragma once

#include "dialogs/Ui_RyMarkedPointProperties.h"

#include <QDialog>

class RyGraphWidget;
class RyMarkedPoint;
class RyOptionMarkedPoint;

// The look of the page's current marked point: marker style, size, colour
// and construction lines. The point is edited in place, and only by OK; its
// position is not edited here. "Set As Default" makes the shown look the
// page's default for new marked points, stores it in the settings group
// "RyG-MarkedPoint" and beeps; the dialog stays open and the point itself
// is not changed by it.
//
// The editing dispatch builds it after the page has made a marked point
// current, runs it and records the undo group on OK.
class RyMarkedPointProperties : public QDialog
{
    Q_OBJECT

public:
    // `page` (not owned) must outlive the dialog; its current marked point
    // index is taken now. Without a page or a current point the widgets
    // stay at their initial state and nothing is applied.
    explicit RyMarkedPointProperties(RyGraphWidget* page, QWidget* parent = nullptr);
    ~RyMarkedPointProperties() override;

    // The point edited; null when the index taken names no active point.
    RyMarkedPoint* markedPoint() const;

public slots:
    // The point's look into the widgets. A style no item carries leaves the
    // style combo without a current item; the slider keeps the size within
    // 1 to 30.
    virtual void updateWidgets();
    // The widgets into the point; a style combo without a current item
    // leaves the point's style as it was.
    virtual void updateOptions();
    void accept() override;
    virtual void setAsDefault();

private:
    // The widgets' look into `look`, as updateOptions does for the point.
    void _storeLook(RyOptionMarkedPoint& look) const;

    Ui_RyMarkedPointProperties ui;
    RyGraphWidget* m_page; // not owned
    int m_pointIndex; // the page's current marked point when built; -1 none
};
