#pragma once

#include <QtGlobal>

class QGroupBox;
class QSlider;
class QWidget;
class RyLineStartCombo;

// The "Arrows" group of the arc length and ruler dialogs: "arrowStyle"
// (tool tip "Arrowhead style") above "arrowSize", a slider from 1 to 30
// with a page step of 2 and tick marks above it every 2 (tool tip "Size of
// arrows"). The widgets belong to the parent they are built on.
struct RyArrowWidgets {
    QGroupBox* group = nullptr;
    RyLineStartCombo* arrowStyle = nullptr;
    QSlider* arrowSize = nullptr;

    // The group box "groupBox_3" with its column "verticalLayout_4".
    QGroupBox* build(QWidget* parent);
    // Title and tool tips, translated in `context`.
    void retranslate(const char* context) const;
    // The item carrying the style becomes current (none when no item does);
    // the slider keeps the size within its range.
    void load(qint8 style, qint8 size) const;
    // The style of the current item, kept when none is current; the size
    // the slider shows.
    void store(qint8& style, qint8& size) const;
};
