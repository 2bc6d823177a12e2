#pragma once

#include <QComboBox>

// Picks a pen style (Qt::PenStyle as item data).
class RyLineStyleCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit RyLineStyleCombo(QWidget* parent = nullptr);
    ~RyLineStyleCombo() override;
};
