#pragma once

#include <QLineEdit>

// The value or step field of a constant row: at least 30 pixels wide, and
// as wide as its text asks where the row has the room, which its two
// fields share by what their texts need ("sqrt(2)" beside a "1"). A text
// wider than the room shows its start once the field is left.
class RyRowField : public QLineEdit
{
public:
    static constexpr int LeastWidth = 30;

    explicit RyRowField(QWidget* parent = nullptr);
    // The text whole, with the frame and margins the style draws around it
    // and the cursor after it; never below LeastWidth.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
