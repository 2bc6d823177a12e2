#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;
class RyGraphicThumbnails;

// The form of the film strip: the row of thumbnails between a left and a
// right arrow button. The widgets belong to the widget the form is set up
// on.
class Ui_RyFilmStrip
{
public:
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* left = nullptr;
    RyGraphicThumbnails* thumbs = nullptr;
    QPushButton* right = nullptr;

    void setupUi(QWidget* filmStrip);
    // The title, translated in the context "RyFilmStrip".
    void retranslateUi(QWidget* filmStrip);
};
