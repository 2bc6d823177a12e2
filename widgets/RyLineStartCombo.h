#pragma once

#include <QComboBox>

// Picks the marker at the ends of an arc length or ruler (RyArrowType as item
// data, 0 for none); the pictures show it at the start of a line.
class RyLineStartCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit RyLineStartCombo(QWidget* parent = nullptr);
    ~RyLineStartCombo() override;
};
