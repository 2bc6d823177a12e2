#pragma once

#include "equation/options/RyEOptionsPage.h"

#include "ui_RyEOptionsLogicPage.h"

#include <QString>
#include <QVector>

struct RyEOptionValues;

// "Logic Symbols": the sign shown for the logic words _and, _imp, _not and
// _iff. Each box offers a few signs; its items carry the sign's code point
// as decimal text, the form the record keeps. The signs of _or, _qed and
// _nor are not on the page.
class RyEOptionsLogicPage : public RyEOptionsPage
{
    Q_OBJECT

public:
    explicit RyEOptionsLogicPage(RyEOptions* options, QWidget* parent = nullptr);

public slots:
    void updateWidgets() override;
    // A box without a current item (its member's code is none of its signs)
    // leaves its member as it was.
    void updateOptions() override;

private:
    struct Symbol {
        QComboBox* box;
        QString RyEOptionValues::*member;
    };
    QVector<Symbol> _symbols() const;

    Ui_RyEOptionsLogicPage m_ui;
};
