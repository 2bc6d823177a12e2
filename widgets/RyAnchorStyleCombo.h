#pragma once

#include <QComboBox>

// Picks the anchor style of an annotation (0 to 7 as item data).
class RyAnchorStyleCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit RyAnchorStyleCombo(QWidget* parent = nullptr);
    ~RyAnchorStyleCombo() override;
};
