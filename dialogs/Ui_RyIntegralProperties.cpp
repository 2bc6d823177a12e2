/*
 * Assembles the dialog for an integral between two functions: what to integrate, how to
 * approximate it, how to draw it and whether to rotate it into a solid. setupUi arranges three
 * columns, with the main settings on the left, the rotation choices in the middle and the buttons
 * on the right, then calls retranslateUi for the texts. Radio buttons are grouped by their parent
 * box, so the parent passed to each one matters as much as its layout. No button is checked and no
 * signal is connected here; the code using the form does that.
 */
#include "dialogs/Ui_RyIntegralProperties.h"

#include "dialogs/OverlayFormParts.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyShadeStyleCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

void Ui_RyIntegralProperties::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("RyIntegralProperties"));
    // Only the starting size; the layout may still enforce a larger minimum, and the user can
    // resize the dialog.
    dialog->resize(633, 466);
    // Keeps the dialog modal even when it is opened with show() rather than exec().
    dialog->setModal(true);
    dialog->setSizeGripEnabled(false);
    auto* columns = new QHBoxLayout(dialog);
    columns->setObjectName(QStringLiteral("horizontalLayout_7"));
    auto* left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout_5"));

    label = makeCentredLabel(dialog, "label");
    left->addWidget(label);

    // The function block: four columns.
    auto* block = new QHBoxLayout;
    block->setObjectName(QStringLiteral("horizontalLayout"));
    // Appends an empty column to the block and returns it for filling. The position follows the
    // call order: 0 for the first function, 1 for the joining words, 2 for the second function and
    // 3 for the swap buttons.
    const auto column = [block](const char* name) {
        auto* layout = new QVBoxLayout;
        layout->setObjectName(QString::fromLatin1(name));
        block->addLayout(layout);
        return layout;
    };
    QVBoxLayout* firstColumn = column("verticalLayout");
    firstFunction = makeFunctionChoice(dialog, "firstFunction");
    lowBound = makeNamed<QLineEdit>(dialog, "lowBound");
    firstColumn->addWidget(firstFunction);
    firstColumn->addWidget(lowBound);
    QVBoxLayout* words = column("verticalLayout_2");
    // These labels hold the words "and", "from" and "to", which join the fields on either side
    // into one sentence with the heading above.
    label_2 = makeCentredLabel(dialog, "label_2");
    label_3 = makeCentredLabel(dialog, "label_3");
    label_4 = makeCentredLabel(dialog, "label_4");
    words->addWidget(label_2);
    words->addWidget(label_3);
    words->addWidget(label_4);
    QVBoxLayout* secondColumn = column("verticalLayout_3");
    secondFunction = makeFunctionChoice(dialog, "secondFunction");
    highBound = makeNamed<QLineEdit>(dialog, "highBound");
    secondColumn->addWidget(secondFunction);
    secondColumn->addWidget(highBound);
    QVBoxLayout* swaps = column("verticalLayout_4");
    swapFunctions = makeNamed<QPushButton>(dialog, "swapFunctions");
    swapBounds = makeNamed<QPushButton>(dialog, "swapBounds");
    // With auto-default left on, pressing Enter in a bound edit could trigger a swap instead of
    // the dialog's default button.
    swapFunctions->setAutoDefault(false);
    swapBounds->setAutoDefault(false);
    swaps->addWidget(swapFunctions);
    swaps->addWidget(swapBounds);
    // Indexes refer to the columns in creation order, so this must follow all the column calls and
    // change if they are reordered. The two function columns have equal factors and share the
    // spare width, while the words and swap buttons, with factor 0, stay narrow.
    block->setStretch(0, 2);
    block->setStretch(2, 2);
    left->addLayout(block);

    frame = makeNamed<QFrame>(dialog, "frame");
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setMinimumHeight(100);
    // The only item in the left column with a stretch factor, so the frame takes the extra height
    // when the dialog grows. It never shrinks below the 100 pixels set above.
    left->addWidget(frame, 1);

    showArea = makeNamed<QCheckBox>(dialog, "showArea");
    // Mirrors the check box, placing its indicator to the right of the text.
    showArea->setLayoutDirection(Qt::RightToLeft);
    left->addWidget(showArea);

    groupBox = makeNamed<QGroupBox>(dialog, "groupBox");
    // Three by three grid: eight radio buttons fill it row by row, and the ninth cell holds the
    // divisions edit. The buttons exclude one another because they share groupBox as parent;
    // giving one a different parent would let two styles be checked at once.
    auto* methods = new QGridLayout(groupBox);
    methods->setObjectName(QStringLiteral("gridLayout"));
    // clang-format off
    styleIntegral     = makeNamed<QRadioButton>(groupBox, "styleIntegral");
    styleMinimum      = makeNamed<QRadioButton>(groupBox, "styleMinimum");
    styleLeft         = makeNamed<QRadioButton>(groupBox, "styleLeft");
    styleTrapezium    = makeNamed<QRadioButton>(groupBox, "styleTrapezium");
    styleMaximum      = makeNamed<QRadioButton>(groupBox, "styleMaximum");
    styleRight        = makeNamed<QRadioButton>(groupBox, "styleRight");
    styleSimpsonsRule = makeNamed<QRadioButton>(groupBox, "styleSimpsonsRule");
    styleMidpoint     = makeNamed<QRadioButton>(groupBox, "styleMidpoint");
    methods->addWidget(styleIntegral,     0, 0);
    methods->addWidget(styleMinimum,      0, 1);
    methods->addWidget(styleLeft,         0, 2);
    methods->addWidget(styleTrapezium,    1, 0);
    methods->addWidget(styleMaximum,      1, 1);
    methods->addWidget(styleRight,        1, 2);
    methods->addWidget(styleSimpsonsRule, 2, 0);
    methods->addWidget(styleMidpoint,     2, 1);
    // clang-format on
    auto* divisionsRow = new QHBoxLayout;
    divisionsRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    label_5 = makeNamed<QLabel>(groupBox, "label_5");
    label_5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    divisions = makeNamed<QLineEdit>(groupBox, "divisions");
    divisions->setMaximumWidth(30);
    divisionsRow->addWidget(label_5);
    divisionsRow->addWidget(divisions);
    // Takes cell (2, 2), the one left free by the radio buttons. The label is right-aligned so
    // that it sits against its narrow edit.
    methods->addLayout(divisionsRow, 2, 2);
    left->addWidget(groupBox);

    groupBox_3 = makeNamed<QGroupBox>(dialog, "groupBox_3");
    auto* shading = new QVBoxLayout(groupBox_3);
    shading->setObjectName(QStringLiteral("verticalLayout_6"));
    shading->setSpacing(2);
    auto* brushRow = new QHBoxLayout;
    brushRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    ShadeStyle = makeNamed<RyShadeStyleCombo>(groupBox_3, "ShadeStyle");
    ShadeColor = makeNamed<RyColorButton>(groupBox_3, "ShadeColor");
    brushRow->addWidget(ShadeStyle);
    brushRow->addWidget(ShadeColor);
    shading->addLayout(brushRow);
    label_9 = makeCentredLabel(groupBox_3, "label_9");
    shading->addWidget(label_9);
    ShadeOpacity = makeNamed<QSlider>(groupBox_3, "ShadeOpacity");
    // A QSlider is vertical when no orientation is given, so this has to be set explicitly.
    ShadeOpacity->setOrientation(Qt::Horizontal);
    shading->addWidget(ShadeOpacity);
    // Made on the dialog rather than inside the shading group, because the two boxes stand side by
    // side in the row below.
    groupBox_2 = makePenGroup(dialog, pen);
    auto* looks = new QHBoxLayout;
    looks->setObjectName(QStringLiteral("horizontalLayout_5"));
    looks->addWidget(groupBox_3);
    looks->addWidget(groupBox_2);
    left->addLayout(looks);
    columns->addLayout(left, 1);

    auto* middle = new QVBoxLayout;
    middle->setObjectName(QStringLiteral("verticalLayout_7"));
    groupBox_4 = makeNamed<QGroupBox>(dialog, "groupBox_4");
    auto* solids = new QVBoxLayout(groupBox_4);
    solids->setObjectName(QStringLiteral("verticalLayout_8"));
    // These three form a second exclusive set, independent of the style buttons because their
    // parent is groupBox_4. The check box below them shares that parent but stays free, as check
    // boxes aren't exclusive by default.
    noRotate = makeNamed<QRadioButton>(groupBox_4, "noRotate");
    xRotate = makeNamed<QRadioButton>(groupBox_4, "xRotate");
    yRotate = makeNamed<QRadioButton>(groupBox_4, "yRotate");
    showEndCaps = makeNamed<QCheckBox>(groupBox_4, "showEndCaps");
    solids->addWidget(noRotate);
    solids->addWidget(xRotate);
    solids->addWidget(yRotate);
    solids->addWidget(showEndCaps);
    middle->addWidget(groupBox_4);
    // Holds the rotation group at the top of its column instead of letting it stretch to the
    // height of the left one.
    middle->addStretch();
    columns->addLayout(middle);

    // Fills setAsDefault and buttonBox. Like the middle column it has no stretch factor, so
    // widening the dialog benefits the left column.
    columns->addLayout(makeDefaultButtonColumn(dialog, "verticalLayout_9", 6, true, setAsDefault, buttonBox));
    // Every pointer used for a text must be set by now, including pen.penColor, which makePenGroup
    // supplied.
    retranslateUi(dialog);
}

// Can be run again on a language change: it replaces texts only and leaves checked buttons and
// entered values alone. Lookup uses the context together with the English source text, so altering
// a string here detaches it from its existing translation, and the English text is then shown.
void Ui_RyIntegralProperties::retranslateUi(QDialog* dialog)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("RyIntegralProperties", text); };
    dialog->setWindowTitle(tr("Integral Properties"));
    label->setText(tr("Calculate the integral between"));
    label_2->setText(tr("and"));
    label_3->setText(tr("from"));
    label_4->setText(tr("to"));
    swapFunctions->setText(tr("Swap"));
    // Both swap buttons use the same source text in the same context, so they share one
    // translation and can't be worded differently without a disambiguation.
    swapBounds->setText(tr("Swap"));
    showArea->setText(tr("Show Area if Different"));
    groupBox->setTitle(tr("Style"));
    styleIntegral->setText(tr("Integral"));
    styleMinimum->setText(tr("Minimum"));
    styleLeft->setText(tr("Left"));
    styleTrapezium->setText(tr("Trapezium"));
    styleMaximum->setText(tr("Maximum"));
    styleRight->setText(tr("Right"));
    styleSimpsonsRule->setText(tr("Simpson's Rule"));
    styleMidpoint->setText(tr("Midpoint"));
    label_5->setText(tr("Divisions"));
    groupBox_3->setTitle(tr("Shading"));
    ShadeColor->setText(QString());
    label_9->setText(tr("Opacity"));
    groupBox_2->setTitle(tr("Pen"));
    pen.penColor->setText(QString());
    groupBox_4->setTitle(tr("Volumes of Solids of Rotation"));
    noRotate->setText(tr("No Volume of Rotation"));
    xRotate->setText(tr("Rotate Around x Axis"));
    yRotate->setText(tr("Rotate Around y Axis"));
    showEndCaps->setText(tr("Fill Ends of Volume"));
    setAsDefault->setText(tr("Set As Default"));
}
