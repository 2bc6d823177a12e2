#pragma once

#include "annotation/RyAnnotation.h"
#include "dialogs/Ui_RyAnnotation3Properties.h"
#include "widgets/RyFieldsDialog.h"

#include <QChar>
#include <QColor>
#include <QFont>
#include <QString>

#include <array>

class QAction;
class QIcon;
class QMenu;
class QShortcut;
class QToolButton;

// The annotation editor "Annotation Properties": the rich text of one
// annotation with a formatting row (in which underlining marks mathematics:
// the button "Equation" switches underline), the look of its box (rectangle
// line, anchor line and mark, background colour and opacity), moving with
// the anchor point, the decimal places of live values, "Auto" recognition of
// mathematics, and slots that insert pieces of the equation notation.
//
// It edits the annotation it is given in place and never owns it: the
// annotation list hands it a copy and keeps the copy only when the dialog
// is accepted. Widgets are read back only at OK and "Set As Default"; the
// formatting lives in the editor's HTML. "Set As Default" writes the box
// options under "Annotation" and the default font and colour under "Default
// Annotation Font" at once, whatever the dialog's result, and sets
// setAsDefaultPressed for the caller. OK with a width or the size marked as
// refused stays open at that field (RyFieldsDialog).
class RyAnnotation3Properties : public RyFieldsDialog
{
    Q_OBJECT

public:
    // Set by the first "Set As Default" and never cleared; read by the
    // caller after exec().
    bool setAsDefaultPressed = false;

    // `annotation` (not owned, may be null) must outlive the dialog.
    RyAnnotation3Properties(RyAnnotation* annotation, QWidget* parent = nullptr);
    ~RyAnnotation3Properties() override;

    // The editor hook of the annotation list: runs the dialog modally on
    // `copy` after loadDefaults(defaultsGroup), sets `setAsDefault` when
    // "Set As Default" was pressed and answers whether OK closed it.
    static bool runEditor(RyAnnotation& copy, const QString& defaultsGroup, bool& setAsDefault);

    // The font and colour a blank text takes, from the settings group
    // `group` ("Font", default Times New Roman 12 pt; "FontColor", default
    // black). The widgets already filled stay as they are.
    void loadDefaults(QString group);
    // The text becomes one blank in the default font and colour, left
    // selected so that the first typed character replaces it.
    void setToBlank();
    // 2 while "Auto" is checked, else 1 while "Equation" is checked, else 0.
    RyEquationMode currentMode() const;
    // The keyboard focus to the text, then the toolbar follows the format
    // there.
    void focusTextEdit();

    // The text's editor and the other widgets, by their object names.
    const Ui_RyAnnotation3Properties& form() const { return m_ui; }

    // Notation insertion into the text. sendText inserts `text` as plain
    // text at the cursor, replacing a selection; surroundSelection puts the
    // selected text where the template's "<*>" stands, or, with nothing
    // selected, inserts the template without the marker and leaves the
    // cursor where the marker stood. Both give the text the focus.
    void sendText(QString text);
    void surroundSelection(QString notationTemplate);

    // Grid entry dialogs (RyAnnotation3PropertiesGrids.cpp): each runs its
    // dialog and, at OK only, inserts the notation of the filled cells by
    // sendText; a rejected dialog inserts nothing and leaves the focus.
    // _m is one cell with the list separator (see gridCell).
private slots:
    void matrix();
    void columnVector();
    void PDF();
    QString _m(QString val, bool addSep = true);

signals:
    // After every formatting action, change of the text and click on
    // "Auto": the editor's HTML, its plain text, currentMode() and true.
    void needUpdate(QString html, QString plainText, RyEquationMode mode, bool forceUpdate);
    void fontItalic(bool on);
    void fontBold(bool on);
    void fontUnderline(bool on);
    void fontStrikeOut(bool on);
    void fontFamily(QString family);
    void fontSize(double points);
    void fontColor(QColor colour);
    // Emitted by a click on "Auto".
    void fontAutoequate(bool on);
    void justifyLeft();
    void justifyCenter();
    void justifyRight();

    // The entry dialogs: each runs its dialog modally and, only when it is
    // accepted, inserts the notation of its fields as typed (sendText).
private slots:
    void nRoot();
    void limit();
    void integral();
    void bounds();
    void ddx();
    void sum();
    void product();
    // Fills the decimal field with the selected plain text first.
    void scientific();

public slots:
    // The annotation into the widgets: the default font and colour of
    // "Default Annotation Font" into the formatting row, then text, pens,
    // places, background, "Auto", moving and anchor style. A value no item
    // shows leaves its combo without a current item.
    virtual void updateWidgets();
    // The widgets into the annotation (nothing without one): moving, text,
    // places, fresh pens of the shown width text, style and colour (the
    // anchor pen and style only when the annotation has an anchor), a solid
    // background of the shown colour and opacity, mode 2 or 0. A combo
    // without a current item leaves its value as it was.
    virtual void updateOptions();
    // updateOptions(), updateWidgets(), then a repaint.
    virtual void update();
    // Stores the box options and the default font and colour (see the
    // class comment), sets setAsDefaultPressed and beeps; the dialog stays
    // open.
    virtual void setAsDefault();
    // The formatting row from the format at the cursor, without reformatting
    // anything; "Equation" enabled exactly while "Auto" is unchecked.
    void updateToolbar();

private slots:
    // Formatting of the selection, or without one of the text typed next;
    // alignment of the paragraphs touched. The shortcut forms switch on.
    void slotFontItalic(bool on);
    void slotFontItalic();
    void slotFontBold(bool on);
    void slotFontBold();
    void slotFontUnderline(bool on);
    void slotFontStrikeOut(bool on);
    void slotjustifyLeft();
    void slotjustifyCenter();
    void slotjustifyRight();

    // clang-format off
    // The inserted notation, one slot per button or menu entry.
    void degreeSign() { sendText(QStringLiteral("`")); }
    void lessEqual() { sendText(QStringLiteral("<=")); }
    void greaterEqual() { sendText(QStringLiteral(">=")); }
    void notEqual() { sendText(QStringLiteral("<>")); }
    void congruence() { sendText(QStringLiteral("~=")); }
    void approximatelyEqual() { sendText(QStringLiteral("~~")); }
    void congruence2() { sendText(QStringLiteral("-=")); }
    void plusMinus() { sendText(QStringLiteral("+-")); }
    void divide() { sendText(QStringLiteral("/ ")); }
    void arrow() { sendText(QStringLiteral("->")); }
    void implies() { sendText(QStringLiteral("=>")); }
    void inf() { sendText(QStringLiteral("inf")); }
    void tri() { sendText(QStringLiteral("tri")); }
    void ang() { sendText(QStringLiteral("ang")); }
    void perp() { sendText(QStringLiteral("perp")); }
    void setAnd() { sendText(QStringLiteral("$and")); }
    void setOr() { sendText(QStringLiteral("$or")); }
    void element() { sendText(QStringLiteral("element")); }
    void notelement() { sendText(QStringLiteral("notelement")); }
    void subset() { sendText(QStringLiteral("subset")); }
    void notsubset() { sendText(QStringLiteral("notsubset")); }
    void propersubset() { sendText(QStringLiteral("propersubset")); }
    void prop() { sendText(QStringLiteral("prop")); }
    void tf() { sendText(QStringLiteral("tf")); }
    void pd() { sendText(QStringLiteral("pd")); }
    void te() { sendText(QStringLiteral("te")); }
    void fa() { sendText(QStringLiteral("fa")); }
    void nabla() { sendText(QStringLiteral("nabla")); }
    void au() { sendText(QStringLiteral("au")); }
    void dp() { sendText(QStringLiteral("dp")); }

    void pi() { sendText(QStringLiteral("pi")); }
    void th() { sendText(QStringLiteral("th")); }
    void al() { sendText(QStringLiteral("al")); }
    void be() { sendText(QStringLiteral("be")); }
    void ch() { sendText(QStringLiteral("ch")); }
    void de() { sendText(QStringLiteral("de")); }
    void ep() { sendText(QStringLiteral("ep")); }
    void ph() { sendText(QStringLiteral("ph")); }
    void ga() { sendText(QStringLiteral("ga")); }
    void la() { sendText(QStringLiteral("la")); }
    void mu() { sendText(QStringLiteral("mu")); }
    void rh() { sendText(QStringLiteral("rh")); }
    void si() { sendText(QStringLiteral("si")); }
    void ze() { sendText(QStringLiteral("ze")); }
    void om() { sendText(QStringLiteral("om")); }
    void et() { sendText(QStringLiteral("et")); }
    void io() { sendText(QStringLiteral("io")); }
    void ka() { sendText(QStringLiteral("ka")); }
    void nu() { sendText(QStringLiteral("nu")); }
    void xi() { sendText(QStringLiteral("xi")); }
    void ta() { sendText(QStringLiteral("ta")); }
    void up() { sendText(QStringLiteral("up")); }
    void ps() { sendText(QStringLiteral("ps")); }
    void SI() { sendText(QStringLiteral("SI")); }
    void DE() { sendText(QStringLiteral("DE")); }
    void OM() { sendText(QStringLiteral("OM")); }
    void GA() { sendText(QStringLiteral("GA")); }
    void TH() { sendText(QStringLiteral("TH")); }
    void PI() { sendText(QStringLiteral("PI")); }
    void LA() { sendText(QStringLiteral("LA")); }
    void XI() { sendText(QStringLiteral("XI")); }
    void UP() { sendText(QStringLiteral("UP")); }
    void PH() { sendText(QStringLiteral("PH")); }
    void PS() { sendText(QStringLiteral("PS")); }

    void e0() { sendText(QStringLiteral(" (0) ")); }
    void e1() { sendText(QStringLiteral(" (1) ")); }
    void e2() { sendText(QStringLiteral(" (2) ")); }
    void e3() { sendText(QStringLiteral(" (3) ")); }
    void e4() { sendText(QStringLiteral(" (4) ")); }
    void e5() { sendText(QStringLiteral(" (5) ")); }
    void e6() { sendText(QStringLiteral(" (6) ")); }
    void e7() { sendText(QStringLiteral(" (7) ")); }
    void e8() { sendText(QStringLiteral(" (8) ")); }
    void e9() { sendText(QStringLiteral(" (9) ")); }

    // Marks replace a selection; they never wrap it.
    void hat() { sendText(QStringLiteral("^^")); }
    void dot() { sendText(QStringLiteral(":")); }
    void doubleDot() { sendText(QStringLiteral("::")); }
    void shortDivision() { sendText(QStringLiteral("div")); }

    void squareRoot() { surroundSelection(QStringLiteral("sr(<*>)")); }
    void power() { surroundSelection(QStringLiteral("^(<*>)")); }
    void subscript() { surroundSelection(QStringLiteral("\\(<*>)")); }
    void bar() { surroundSelection(QStringLiteral("(<*>)_")); }
    void arc() { surroundSelection(QStringLiteral("arc(<*>)")); }
    void box() { surroundSelection(QStringLiteral("box(<*>)")); }
    void vectorLeft() { surroundSelection(QStringLiteral("<--(<*>)")); }
    void vectorRight() { surroundSelection(QStringLiteral("-->(<*>)")); }
    void vectorBoth() { surroundSelection(QStringLiteral("<->(<*>)")); }
    // clang-format on

    // The "Equation Options" dialog on a copy of the annotation's equation
    // options (a default record without an annotation), without "Apply";
    // the copy replaces the annotation's options only at OK. Either way
    // needUpdate follows. The options reach the page only with the
    // annotation, when this dialog is accepted too.
    void editOptions();

    // Switches "Equation" off while "Auto" is checked, on otherwise.
    void autoequate(bool on);
    // The size typed or picked in "FontSize" (points when bare, a unit
    // allowed); a text the field marks as no size (readFontSize) applies
    // nothing, and the size typed before it gives way to the one before the
    // typing. The focus stays in the field while the user types and returns
    // to the text after a pick from the list.
    void fontSize();
    void fontFamily();
    void fontColor();
    // The next larger or smaller size step of the size field; a field that
    // shows no size it takes is left alone.
    void increaseFont();
    void decreaseFont();
    // An emptied text becomes a blank in the default font, or, while
    // "Equation" is checked and "Auto" is not, an underlined insertion
    // point, so that what is typed next is an equation.
    void textChanged();

protected:
    // updateOptions(), then the dialog closes with Accepted.
    void acceptFields() override;

private:
    // The "Equation Helpers" row (RyAnnotation3PropertiesHelpers.cpp): the
    // degree and options buttons and the seven menus of notation, built once
    // by the constructor. Every entry is a checkable action owned by the
    // dialog; its tick flips at each choice and nothing reads it.
    void createEquationToolbars();
    // A new menu owned by the dialog becomes `button`'s menu, opened at once
    // by a press; the button shows `iconPath` and names the menu in its tool
    // tip.
    void _createToolButton(QToolButton*& button, QMenu*& menu, QString iconPath, QString toolTip);
    // A new checkable action owned by the dialog, appended to `menu` when
    // there is one, whose triggered() runs `slot` (a SLOT() string naming a
    // slot of this class). `button` is not used.
    void _createToolsAction(QAction*& action, const QIcon& icon, const QString& text, QMenu* menu,
        QToolButton* button, const char* slot);

    // Steps 1 to 5 of a formatting slot around `apply`, which formats the
    // editor; nothing while the toolbar follows the text.
    template <typename Apply> void _format(Apply apply, bool focusText = true);
    void _emitNeedUpdate();
    // The size field as points, or 0 when it shows no size it takes
    // (readFontSize).
    double _typedSize() const;
    void _setTypedSize(double points);
    // The size field shows a size the program put there: the typing of a
    // size into it starts afresh.
    void _sizeShown();
    void _readDefaultFont(const QString& group);

    Ui_RyAnnotation3Properties m_ui;
    RyAnnotation* m_annotation; // the caller's copy, not owned
    // True while the formatting row is set from the text: the formatting
    // slots then do nothing.
    bool m_updatingToolbar = false;
    // True while textChanged() refills an emptied text, whose own format
    // change reports a text change again.
    bool m_refilling = false;
    QShortcut* m_boldShortcut = nullptr; // child of the text editor
    QShortcut* m_italicShortcut = nullptr; // child of the text editor
    // "," with a decimal point, ";" with a decimal comma: separates the
    // cells of the matrix and vector notations.
    QChar m_listSeparator;
    QFont m_defaultFont; // what a blank text is set in
    QColor m_defaultFontColor;
    QString m_defaultsGroup; // the group last given to loadDefaults
    // While a size is typed into the size field: the point size of the text
    // at the cursor before the first key, and whether a readable text typed
    // since applied a size to the text.
    bool m_typingSize = false;
    double m_sizeBeforeTyping = 0;
    bool m_typedSizeApplied = false;

    // The menus of the "Equation Helpers" row and their entries in menu
    // order; children of the dialog.
    QMenu* m_symbolsMenu = nullptr;
    QMenu* m_greekMenu = nullptr;
    QMenu* m_UCGreekMenu = nullptr;
    QMenu* m_equationNumbersMenu = nullptr;
    QMenu* m_equationToolsMenu = nullptr;
    QMenu* m_wizardsMenu = nullptr;
    QMenu* m_gridsMenu = nullptr;
    std::array<QAction*, 29> m_symbolActions {};
    std::array<QAction*, 23> m_greekActions {};
    std::array<QAction*, 11> m_UCGreekActions {};
    std::array<QAction*, 10> m_equationNumberActions {};
    std::array<QAction*, 13> m_equationToolActions {};
    std::array<QAction*, 8> m_wizardActions {};
    std::array<QAction*, 3> m_gridActions {};
};
