/*
 * Builds the dialog for the properties of an annotation: its text, formatting buttons, lines and
 * background, equation helpers and a few options, with the dialog buttons in a column at the
 * right. Small templates and functions make the repeated parts, and setupUi puts them together
 * from top to bottom, keeping the controls in the form's fields and the layouts only in local
 * variables. It then calls retranslateUi, which sets the texts and also fills the list of decimal
 * places. Only slots found by name are connected; the controls get no other behaviour here.
 */
#include "dialogs/Ui_RyAnnotation3Properties.h"

#include "dialogs/OverlayFormParts.h"
#include "dialogs/PreferenceFields.h"
#include "widgets/ResourceIcons.h"
#include "widgets/RyAnchorStyleCombo.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyFontSizeCombo.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyLineWidthCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// Makes a named layout without a parent. A negative margin, the default, leaves the style's
// margins or, for a nested layout, none; the top-level layouts of the dialog and its groups pass
// theirs explicitly. The caller has to install the layout with setLayout or addLayout, or nothing
// owns it.
template <typename Layout> Layout* makeLayout(const char* name, int spacing, int margins = -1)
{
    auto* layout = new Layout;
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(spacing);
    if (margins >= 0)
        layout->setContentsMargins(margins, margins, margins, margins);
    return layout;
}

// A 20 x 20 button of the formatting row that shows only its icon. Buttons
// that take no keyboard focus leave it in the text editor when clicked.
QPushButton* makeFormatButton(
    QWidget* parent, const char* name, const char* icon, bool checkable, bool takesFocus)
{
    // A format button has a fixed size and no text, so the icon is all it shows; a tool tip has to
    // be set separately.
    auto* button = makeNamed<QPushButton>(parent, name);
    button->setFixedSize(20, 20);
    button->setIcon(resourceIcon(QStringLiteral(":/RyFontCombo/") + QString::fromLatin1(icon)));
    button->setCheckable(checkable);
    // Push buttons in a dialog are auto-default from the start, which would let Enter press this
    // one.
    button->setAutoDefault(false);
    if (!takesFocus)
        button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Local to this file and takes a plain C string as name.
QFrame* makeSunkenLine(QWidget* parent, const char* name)
{
    auto* line = makeNamed<QFrame>(parent, name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A box group with its inner layout (spacing 2, margins 4).
template <typename Layout>
QGroupBox* makeBoxGroup(QWidget* parent, const char* name, const char* layoutName, Layout*& layout)
{
    // Hands the new layout back through the reference, so the caller can go on adding to it.
    // setLayout gives it to the group, which also becomes the parent of widgets added later.
    auto* group = makeNamed<QGroupBox>(parent, name);
    layout = makeLayout<Layout>(layoutName, 2, 4);
    group->setLayout(layout);
    return group;
}

// Style, editable width and colour of one line, in a row.
void makePenRow(QGroupBox* group, QHBoxLayout* row, const char* suffix, RyLineStyleCombo*& style,
    RyLineWidthCombo*& width, RyColorButton*& colour)
{
    // The suffix keeps the names of the pen rows apart: "_2" gives penStyle_2, penWidth_2 and
    // penColor_2. The three widgets come back through the references and go into the row in the
    // order style, width, colour.
    const QString tail = QString::fromLatin1(suffix);
    style = new RyLineStyleCombo(group);
    style->setObjectName(QStringLiteral("penStyle") + tail);
    // Wide enough to show the line of the current style.
    style->setMinimumWidth(70);
    width = makeWidthField(group, QStringLiteral("penWidth") + tail);
    colour = new RyColorButton(group);
    colour->setObjectName(QStringLiteral("penColor") + tail);
    row->addWidget(style);
    row->addWidget(width);
    row->addWidget(colour);
}

// A template because the helpers are partly push buttons and partly tool buttons. Auto-default is
// not touched here, as QToolButton has no such property; the callers switch it off for the push
// buttons.
template <typename Button> Button* makeHelperButton(QWidget* parent, const char* name)
{
    auto* button = makeNamed<Button>(parent, name);
    button->setIconSize(QSize(24, 24));
    return button;
}

} // namespace

void Ui_RyAnnotation3Properties::setupUi(QDialog* dialog)
{
    // Keeps a name that the caller has already set.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("RyAnnotation3Properties"));
    dialog->resize(439, 419);
    auto* verticalLayout_2 = makeLayout<QVBoxLayout>("verticalLayout_2", 6, 11);
    dialog->setLayout(verticalLayout_2);
    // Splits the dialog in two: everything up to the decimal places goes into the left column,
    // verticalLayout_6, and the dialog buttons go into the right one, which is added at the end.
    auto* horizontalLayout_10 = makeLayout<QHBoxLayout>("horizontalLayout_10", 6);
    verticalLayout_2->addLayout(horizontalLayout_10);
    auto* verticalLayout_6 = makeLayout<QVBoxLayout>("verticalLayout_6", 2);
    horizontalLayout_10->addLayout(verticalLayout_6);

    // The text.
    QHBoxLayout* horizontalLayout_5 = nullptr;
    groupBox_7 = makeBoxGroup(dialog, "groupBox_7", "horizontalLayout_5", horizontalLayout_5);
    // Caps the text box, so that a taller dialog does not give it all the extra height.
    groupBox_7->setMaximumHeight(190);
    textEdit = makeNamed<QTextEdit>(groupBox_7, "textEdit");
    textEdit->setFrameShape(QFrame::NoFrame);
    textEdit->setFrameShadow(QFrame::Plain);
    // Hides the bar but not the scrolling: text longer than the box can still be reached by moving
    // the cursor.
    textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalLayout_5->addWidget(textEdit);
    verticalLayout_6->addWidget(groupBox_7);

    // The formatting toolbar.
    groupBox_8 = makeNamed<QGroupBox>(dialog, "groupBox_8");
    auto* verticalLayout_3 = makeLayout<QVBoxLayout>("verticalLayout_3", 2, 2);
    groupBox_8->setLayout(verticalLayout_3);
    auto* horizontalLayout = makeLayout<QHBoxLayout>("horizontalLayout", 6);
    FontName = makeNamed<QFontComboBox>(groupBox_8, "FontName");
    FontSize = makeNamed<RyFontSizeCombo>(groupBox_8, "FontSize");
    // Lets sizes be typed that are not in the list.
    FontSize->setEditable(true);
    horizontalLayout->addWidget(FontName);
    horizontalLayout->addWidget(FontSize);
    verticalLayout_3->addLayout(horizontalLayout);

    auto* horizontalLayout_8 = makeLayout<QHBoxLayout>("horizontalLayout_8", 1);
    // Bold, Italic, StrikeOut and Equation are checkable because they show a state that is on or
    // off. Increase and Decrease are single actions and so are not.
    Bold = makeFormatButton(groupBox_8, "Bold", "fontBold.png", true, false);
    // This is the font of the button itself and has no effect on the text being edited.
    QFont boldFont(QStringLiteral("Times New Roman"), 10);
    boldFont.setBold(true);
    Bold->setFont(boldFont);
    Italic = makeFormatButton(groupBox_8, "Italic", "fontItalic.png", true, false);
    QFont italicFont(QStringLiteral("Times New Roman"), 10);
    italicFont.setItalic(true);
    Italic->setFont(italicFont);
    StrikeOut = makeFormatButton(groupBox_8, "StrikeOut", "fontStrikeOut.png", true, false);
    Increase = makeFormatButton(groupBox_8, "Increase", "fontIncrease.png", false, false);
    Decrease = makeFormatButton(groupBox_8, "Decrease", "fontDecrease.png", false, false);
    // The justify buttons keep the normal focus policy, unlike the buttons before them, so
    // clicking one can take the focus from the text editor. Code that handles their clicks cannot
    // count on the editor still having it.
    justifyLeft = makeFormatButton(groupBox_8, "justifyLeft", "justifyLeft.png", false, true);
    justifyCentre = makeFormatButton(groupBox_8, "justifyCentre", "justifyCentre.png", false, true);
    justifyRight = makeFormatButton(groupBox_8, "justifyRight", "justifyRight.png", false, true);
    FontColor = makeNamed<RyColorButton>(groupBox_8, "FontColor");
    FontColor->setFixedSize(35, 23);
    autoequate = makeNamed<QCheckBox>(groupBox_8, "autoequate");
    // Puts the check box to the right of its text, next to the Equation button that follows it.
    autoequate->setLayoutDirection(Qt::RightToLeft);
    Equation = makeFormatButton(groupBox_8, "Equation", "fontEquation.png", true, false);
    // The order of this list is the order on screen from left to right. The casts are needed
    // because a braced list in a range-for must have one element type, and these pointers have
    // several.
    for (QWidget* widget :
        { static_cast<QWidget*>(Bold), static_cast<QWidget*>(Italic), static_cast<QWidget*>(StrikeOut),
            static_cast<QWidget*>(Increase), static_cast<QWidget*>(Decrease),
            static_cast<QWidget*>(justifyLeft), static_cast<QWidget*>(justifyCentre),
            static_cast<QWidget*>(justifyRight), static_cast<QWidget*>(FontColor),
            static_cast<QWidget*>(autoequate), static_cast<QWidget*>(Equation) })
        horizontalLayout_8->addWidget(widget);
    verticalLayout_3->addLayout(horizontalLayout_8);
    verticalLayout_6->addWidget(groupBox_8);

    line = makeSunkenLine(dialog, "line");
    verticalLayout_6->addWidget(line);

    // The box: lines, anchor mark and background.
    auto* gridLayout_2 = makeLayout<QGridLayout>("gridLayout_2", 2);
    QHBoxLayout* horizontalLayout_7 = nullptr;
    groupBox_9 = makeBoxGroup(dialog, "groupBox_9", "horizontalLayout_7", horizontalLayout_7);
    // This row draws the anchor line; the row with the suffix "_2" is for the rectangle. The names
    // do not say so, only the group titles do, so take care not to swap them.
    makePenRow(groupBox_9, horizontalLayout_7, "", penStyle, penWidth, penColor);
    gridLayout_2->addWidget(groupBox_9, 0, 0);
    QVBoxLayout* verticalLayout_8 = nullptr;
    groupBox_10 = makeBoxGroup(dialog, "groupBox_10", "verticalLayout_8", verticalLayout_8);
    anchorStyle = makeNamed<RyAnchorStyleCombo>(groupBox_10, "anchorStyle");
    verticalLayout_8->addWidget(anchorStyle);
    gridLayout_2->addWidget(groupBox_10, 0, 1);
    QHBoxLayout* horizontalLayout_11 = nullptr;
    groupBox_11 = makeBoxGroup(dialog, "groupBox_11", "horizontalLayout_11", horizontalLayout_11);
    makePenRow(groupBox_11, horizontalLayout_11, "_2", penStyle_2, penWidth_2, penColor_2);
    gridLayout_2->addWidget(groupBox_11, 1, 0);
    QHBoxLayout* horizontalLayout_12 = nullptr;
    groupBox_12 = makeBoxGroup(dialog, "groupBox_12", "horizontalLayout_12", horizontalLayout_12);
    ShadeColor = makeNamed<RyColorButton>(groupBox_12, "ShadeColor");
    horizontalLayout_12->addWidget(ShadeColor);
    // Stacks the opacity caption over its slider, so that the two stand together beside the colour
    // button.
    auto* verticalLayout_9 = makeLayout<QVBoxLayout>("verticalLayout_9", 2);
    label_10 = makeCentredLabel(groupBox_12, "label_10");
    // No range is set here, so the slider has QSlider's default of 0 to 99 until one is set.
    ShadeOpacity = makeNamed<QSlider>(groupBox_12, "ShadeOpacity");
    ShadeOpacity->setOrientation(Qt::Horizontal);
    verticalLayout_9->addWidget(label_10);
    verticalLayout_9->addWidget(ShadeOpacity);
    horizontalLayout_12->addLayout(verticalLayout_9);
    gridLayout_2->addWidget(groupBox_12, 1, 1);
    verticalLayout_6->addLayout(gridLayout_2);

    line_2 = makeSunkenLine(dialog, "line_2");
    verticalLayout_6->addWidget(line_2);

    // The equation helpers; their icons and menus are fitted by the dialog.
    groupBox = makeNamed<QGroupBox>(dialog, "groupBox");
    auto* verticalLayout = makeLayout<QVBoxLayout>("verticalLayout", 2, 2);
    groupBox->setLayout(verticalLayout);
    auto* horizontalLayout_2 = makeLayout<QHBoxLayout>("horizontalLayout_2", 6);
    // degrees and options are push buttons and need auto-default switched off, so that Enter does
    // not press them; the tool buttons between them do not take part in that.
    degrees = makeHelperButton<QPushButton>(groupBox, "degrees");
    degrees->setAutoDefault(false);
    symbols = makeHelperButton<QToolButton>(groupBox, "symbols");
    greekLetters = makeHelperButton<QToolButton>(groupBox, "greekLetters");
    UCGreekLetters = makeHelperButton<QToolButton>(groupBox, "UCGreekLetters");
    equationTools = makeHelperButton<QToolButton>(groupBox, "equationTools");
    wizards = makeHelperButton<QToolButton>(groupBox, "wizards");
    equationNumbers = makeHelperButton<QToolButton>(groupBox, "equationNumbers");
    grids = makeHelperButton<QToolButton>(groupBox, "grids");
    options = makeHelperButton<QPushButton>(groupBox, "options");
    options->setAutoDefault(false);
    // Order on screen from left to right, with casts to a common type as in the formatting row.
    for (QWidget* widget :
        { static_cast<QWidget*>(degrees), static_cast<QWidget*>(symbols), static_cast<QWidget*>(greekLetters),
            static_cast<QWidget*>(UCGreekLetters), static_cast<QWidget*>(equationTools),
            static_cast<QWidget*>(wizards), static_cast<QWidget*>(equationNumbers),
            static_cast<QWidget*>(grids), static_cast<QWidget*>(options) })
        horizontalLayout_2->addWidget(widget);
    // Keeps the helper buttons together at the left. The layout takes ownership of the spacer, so
    // no pointer to it is kept.
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout_2);
    verticalLayout_6->addWidget(groupBox);

    // Moving with the point and the decimal places of live values.
    auto* horizontalLayout_3 = makeLayout<QHBoxLayout>("horizontalLayout_3", 6);
    moveWithPoint = makeNamed<QCheckBox>(dialog, "moveWithPoint");
    label = makeNamed<QLabel>(dialog, "label");
    decimalPoints = makeNamed<QComboBox>(dialog, "decimalPoints");
    decimalPoints->setMaximumWidth(50);
    horizontalLayout_3->addWidget(moveWithPoint);
    // Separates the check box at the left from the label and its list at the right.
    horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_3->addWidget(label);
    horizontalLayout_3->addWidget(decimalPoints);
    verticalLayout_6->addLayout(horizontalLayout_3);

    // The right-hand column.
    auto* verticalLayout_10 = makeLayout<QVBoxLayout>("verticalLayout_10", 2);
    // Equal spacers above and below setAsDefault let both gaps grow alike, which keeps the button
    // apart from Ok and Cancel.
    verticalLayout_10->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setAsDefault = makeNamed<QPushButton>(dialog, "setAsDefault");
    // Keeps Enter from storing defaults by accident.
    setAsDefault->setAutoDefault(false);
    verticalLayout_10->addWidget(setAsDefault);
    verticalLayout_10->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = makeNamed<QDialogButtonBox>(dialog, "buttonBox");
    // Stacks Ok and Cancel to suit the narrow column.
    buttonBox->setOrientation(Qt::Vertical);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout_10->addWidget(buttonBox);
    // Added after the left column, which is what puts it on the right.
    horizontalLayout_10->addLayout(verticalLayout_10);

    // Needs the controls created above, and has to run before a decimal place is chosen, because
    // it refills that list.
    retranslateUi(dialog);
    // Connects slots of the dialog by their names, so a slot called on_setAsDefault_clicked would
    // be found through the object name given above. Changing a name here without changing the slot
    // breaks the link with only a warning at run time.
    QMetaObject::connectSlotsByName(dialog);
}

// Can be called again after a change of language, but not before setupUi. A repeated call also
// resets the chosen number of decimal places.
void Ui_RyAnnotation3Properties::retranslateUi(QDialog* dialog)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("RyAnnotation3Properties", text); };
    dialog->setWindowTitle(tr("Annotation Properties"));
    groupBox_7->setTitle(QString());
    groupBox_8->setTitle(tr("Font"));
    Bold->setToolTip(tr("Bold font"));
    Italic->setToolTip(tr("Italic font"));
    FontColor->setToolTip(tr("Font color"));
    autoequate->setText(tr("Auto"));
    groupBox_9->setTitle(tr("Anchor Line"));
    groupBox_10->setTitle(tr("Anchor Style"));
    groupBox_11->setTitle(tr("Rectangle Line"));
    groupBox_12->setTitle(tr("Background"));
    label_10->setText(tr("Opacity"));
    groupBox->setTitle(tr("Equation Helpers"));
    // Only the tool buttons get this text; degrees and options are push buttons and get none here.
    // An icon-only tool button shows its text just as long as it has no icon.
    for (QToolButton* button :
        { symbols, greekLetters, UCGreekLetters, equationTools, wizards, equationNumbers, grids })
        button->setText(tr("..."));
    moveWithPoint->setText(tr("Move With Point"));
    label->setText(tr("Decimal Places"));
    // Without clearing, a second call would add the numbers twice. Clearing also loses the current
    // choice, so the caller has to select it again afterwards.
    decimalPoints->clear();
    // Adds eleven entries, 0 to 10, so the index of an entry equals its number: index 3 is "3".
    // Starting at another number or leaving one out would break that match.
    for (int places = 0; places <= 10; ++places)
        decimalPoints->addItem(QString::number(places));
    setAsDefault->setText(tr("Set As Default"));
}
