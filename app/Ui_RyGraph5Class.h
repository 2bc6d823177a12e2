#pragma once

class QMainWindow;
class QMenuBar;
class QStatusBar;
class QWidget;

// The form of the main window: a plain central widget (the document takes
// its place at start-up), the menu bar and the status bar. The widgets
// belong to the window the form is set up on.
class Ui_RyGraph5Class
{
public:
    QWidget* centralWidget = nullptr;
    QMenuBar* menuBar = nullptr;
    QStatusBar* statusBar = nullptr;

    void setupUi(QMainWindow* window);
    // The title, translated in the context "RyGraph5Class".
    void retranslateUi(QMainWindow* window);
};
