#pragma once

#include <QComboBox>

// Picks a shading brush (Qt::BrushStyle as item data). Every item also
// carries its text as its tooltip.
class RyShadeStyleCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit RyShadeStyleCombo(QWidget* parent = nullptr);
    ~RyShadeStyleCombo() override;
};
