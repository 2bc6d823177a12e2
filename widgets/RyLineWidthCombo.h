#pragma once

#include <QComboBox>

// Picks a line width. Every form makes it editable; the value exchanged is the
// width text in its edit field ("1.5pt"), so a typed width not in the list is
// taken as typed. The items carry no data.
class RyLineWidthCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit RyLineWidthCombo(QWidget* parent = nullptr);
    ~RyLineWidthCombo() override;

    // Puts "0pt" in front (no data); the current item stays current.
    void addZero();
};
