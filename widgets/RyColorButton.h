#pragma once

#include <QColor>
#include <QPushButton>

class QColorDialog;
class QPaintEvent;

// The colour picker of the properties pages: a push button that shows its
// colour as a filled rectangle and opens the toolkit's colour dialog when
// clicked. The dialog's sixteen custom colours are kept in the settings store
// (array "CustomColors"), so they carry over between dialogs and runs.
class RyColorButton : public QPushButton
{
    Q_OBJECT

public:
    explicit RyColorButton(QWidget* parent = nullptr);
    ~RyColorButton() override;

    // Alpha included; emits nothing.
    void setColor(QColor colour);
    QColor color() const { return m_color; }

signals:
    // The user closed the colour dialog with OK (whether or not the colour
    // changed); color() already holds the choice.
    void colorChange();

public slots:
    // Runs the colour dialog modally.
    void changeColor();
    // Installs the program's standard colours. The standard and custom colours
    // are tables shared by every colour dialog of the process, so the
    // argument is not used.
    void setStandardColors(QColorDialog* dlg);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};
