#pragma once

class QVBoxLayout;
class QWidget;
class RyColorButton;
class RyLineStyleCombo;
class RyLineWidthCombo;
class RyPen;

// The three widgets of one pen in the overlay dialogs: style and editable
// width side by side, the colour button (no text) under them. The widgets
// belong to the parent they are built on.
struct RyPenWidgets {
    RyLineStyleCombo* penStyle = nullptr;
    RyLineWidthCombo* penWidth = nullptr;
    RyColorButton* penColor = nullptr;

    // Builds the widgets named "penStyle" + suffix, "penWidth" + suffix and
    // "penColor" + suffix, laid out in the returned column; the width is
    // marked while its text is refused (markUnreadableWidthField).
    QVBoxLayout* build(QWidget* parent, const char* suffix = "");
    void load(const RyPen& pen) const { load(pen, penStyle, penWidth, penColor); }
    void store(RyPen& pen) const { store(pen, penStyle, penWidth, penColor); }

    // Colour, width text (showWidthField) and style from the pen; a style no
    // item carries leaves the style combo without a current item.
    static void load(
        const RyPen& pen, RyLineStyleCombo* style, RyLineWidthCombo* width, RyColorButton* colour);
    // The width as storeWidthField stores it, keeping the text as typed (a
    // refused text leaves the width as it was), the style of the current
    // item (kept when none is current) and the colour.
    static void store(RyPen& pen, const RyLineStyleCombo* style, const RyLineWidthCombo* width,
        const RyColorButton* colour);
};
