#pragma once

#include <QComboBox>

// Picks the break style of a broken axis scale (0 to 4 as item data).
class RyBreakCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit RyBreakCombo(QWidget* parent = nullptr);
    ~RyBreakCombo() override;
};
