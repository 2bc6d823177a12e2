#pragma once

#include "dialogs/Ui_RyESummationWizard.h"

#include <QDialog>

class QFont;

// The sum dialog of the annotation editor, or after setAsProduct() the
// product dialog: the lower and upper bounds typed below and above a large
// capital sigma or pi. The dialog only collects texts and has OK only
// (Escape or the window's close button rejects it).
//
// The sign is the letter "S" or "P" in the family "Symbol", where those
// letters are the capital sigma and pi; when that family resolves to no
// symbol font the label shows the Greek capital in its default family.
class RyESummationWizard : public QDialog
{
    Q_OBJECT

public:
    explicit RyESummationWizard(QWidget* parent = nullptr);
    ~RyESummationWizard() override;

    // The title "Product" and the capital pi; the fields keep their texts.
    // Called before the dialog is shown.
    void setAsProduct();

    // True when the font system shows `font` in a symbol font, whose name
    // carries "Symbol" ("Symbol", "Standard Symbols PS"); any other family
    // would show the Latin letters.
    static bool showsSymbolFont(const QFont& font);

    // The fields and the sign, by their object names.
    const Ui_RyESummationWizard& form() const { return m_ui; }

private:
    // `symbolLetter` when the label's family is a symbol font, else
    // `greekCapital` in the application's default family.
    void _showSign(const QString& symbolLetter, QChar greekCapital);

    Ui_RyESummationWizard m_ui;
};
