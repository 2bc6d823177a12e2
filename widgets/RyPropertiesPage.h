#pragma once

#include <QWidget>

// The base of every properties, preferences and option page. A page edits one
// option record, handed to its constructor; the dialog that shows it
// (RyTreeProperties) decides when the page writes its widgets into that record
// and when it reloads them. Pages are normally built without a parent: the
// dialog that adds them takes them over.
class RyPropertiesPage : public QWidget
{
    Q_OBJECT

public:
    explicit RyPropertiesPage(QWidget* parent = nullptr);

public slots:
    // Writes the page's widgets into the record it edits. Base: nothing.
    virtual void update();
    // Stores the page's state as the program's defaults. Base: update(), so
    // the record is written and nothing goes to the settings store.
    virtual void updateDefaults();
    // Loads the page's widgets from the record. Base: nothing.
    virtual void updateWidgets();
    // Gives the keyboard focus to the page's main entry widget. Base: nothing.
    virtual void setDefaultFocus();
};
