#pragma once

#include <QComboBox>

// Picks the arrowhead of the axes: the four heads (RyArrowType 1 to 4 as item
// data), no none item.
class RyArrowCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit RyArrowCombo(QWidget* parent = nullptr);
    ~RyArrowCombo() override;
};
