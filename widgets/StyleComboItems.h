#pragma once

// The items of the style combo boxes, and the frame that fills every one of
// them. The picture combos show pictures from the resource bundle RyCombos
// and carry an integer code per item (a pen style, a marker code, a brush
// style ...), which is the value a page exchanges with them; the text combos
// list texts and carry no item data.

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class QComboBox;

// One item of a picture combo.
struct RyStyleComboItem {
    QString picture; // resource path; empty for an item without a picture
    QString text; // shown beside the picture, translated; mostly empty
    int code;
};

// Where a line marker sits in the pictures of a line-marker combo.
enum class RyMarkerPlace { Start, Mid, End };

QVector<RyStyleComboItem> lineStyleComboItems();
QVector<RyStyleComboItem> pointStyleComboItems();
QVector<RyStyleComboItem> shadeStyleComboItems();
QVector<RyStyleComboItem> anchorStyleComboItems();
QVector<RyStyleComboItem> breakComboItems();
// The same codes in the same order for the three places; only the pictures
// differ.
QVector<RyStyleComboItem> lineMarkerComboItems(RyMarkerPlace place);
QVector<RyStyleComboItem> arrowComboItems();

QStringList lineWidthComboTexts();
QStringList fontSizeComboTexts();

// Makes the bundle RyCombos known to the resource system. The folder
// libraries are static, so the linker keeps the bundle only because this
// refers to it. Every picture combo calls it before it loads a picture.
void initComboPictures();

// Sets the icon size (`nominal` at 96 dots per inch, scaled to the resolution
// last painted on) and the size policy of a picture combo, then appends the
// items with their pictures, texts and codes.
void fillPictureCombo(QComboBox* combo, QSize nominal, const QVector<RyStyleComboItem>& items);
// Appends text items without item data; icon size and policy stay the
// toolkit's.
void fillTextCombo(QComboBox* combo, const QStringList& texts);
