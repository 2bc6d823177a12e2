#pragma once

#include "app/Ui_RyAboutDialog.h"

#include <QDialog>

// The about box: the program's icon, name and full version. OK, the close
// button and Escape all end it.
class RyAboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RyAboutDialog(QWidget* parent = nullptr);

    Ui_RyAboutDialog ui;
};
