#pragma once

#include <QComboBox>

// Picks a font size in points. Every form makes it editable; the value
// exchanged is the text in its edit field. The items carry no data.
class RyFontSizeCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit RyFontSizeCombo(QWidget* parent = nullptr);
    ~RyFontSizeCombo() override;
};
