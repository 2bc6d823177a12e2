#pragma once

#include <QComboBox>

// Picks a line marker (RyArrowType as item data, 0 for none); the pictures
// show it at the end of a line.
class RyLineEndCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit RyLineEndCombo(QWidget* parent = nullptr);
    ~RyLineEndCombo() override;
};
