#pragma once

#include <QComboBox>

// Picks a line marker (RyArrowType as item data, 0 for none); the pictures
// show it in the middle of a line.
class RyLineMidCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit RyLineMidCombo(QWidget* parent = nullptr);
    ~RyLineMidCombo() override;
};
