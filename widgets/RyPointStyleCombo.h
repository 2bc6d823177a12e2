#pragma once

#include <QComboBox>

// Picks a point marker (the code of RyPointMark1 as item data).
class RyPointStyleCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit RyPointStyleCombo(QWidget* parent = nullptr);
    ~RyPointStyleCombo() override;

    // Puts "None" (code 0, no picture) in front.
    void addNone();
};
