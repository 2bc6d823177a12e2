/*
 * Builds the widgets and layouts that overlay dialogs have in common, picks the functions their
 * lists offer, and carries a brush into widgets and back. The builders return the outermost piece
 * and hand inner widgets back through reference parameters for the caller to fill and read. A
 * returned layout has no parent yet, so the caller has to install it, while its widgets already
 * belong to the given parent. For a brush, showBrush comes first and brushFromWidgets later reads
 * the same widgets, falling back on the brush it is given.
 */
#include "dialogs/OverlayFormParts.h"

#include "dialogs/RyPenWidgets.h"
#include "function/RyFunction5.h"
#include "overlays/CurveMeasures.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyShadeStyleCombo.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

QLabel* makeCentredLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QComboBox* makeFunctionChoice(QWidget* parent, const char* name)
{
    // Characters of a function the closed box has room for at the least.
    constexpr int ShownCharacters = 10;
    auto* choice = makeNamed<QComboBox>(parent, name);
    // Sizes the box by the minimum length below instead of by its longest item, so one long
    // function cannot widen the dialog.
    choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    choice->setMinimumContentsLength(ShownCharacters);
    choice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without this the open list would cut long texts to its own width, and there would be nothing
    // to scroll to.
    choice->view()->setTextElideMode(Qt::ElideNone);
    choice->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The box is also the connection's context object, so the lambda cannot run once the box is
    // destroyed.
    QObject::connect(choice, qOverload<int>(&QComboBox::currentIndexChanged), choice,
        [choice]() { choice->setToolTip(choice->currentText()); });
    return choice;
}

QVBoxLayout* makeDefaultButtonColumn(QWidget* parent, const char* name, int spacing, bool stretchBetween,
    QPushButton*& setAsDefault, QDialogButtonBox*& buttonBox)
{
    auto* column = new QVBoxLayout;
    column->setObjectName(QString::fromLatin1(name));
    column->setSpacing(spacing);
    setAsDefault = new QPushButton(parent);
    setAsDefault->setObjectName(QStringLiteral("setAsDefault"));
    // Push buttons in a dialog are auto-default unless told otherwise; switched off here so that
    // Enter does not press this button in place of OK.
    setAsDefault->setAutoDefault(false);
    buttonBox = new QDialogButtonBox(parent);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Vertical);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    column->addWidget(setAsDefault);
    if (stretchBetween)
        column->addStretch();
    column->addWidget(buttonBox);
    if (!stretchBetween)
        column->addStretch();
    return column;
}

QHBoxLayout* makeEndTextsRow(
    QWidget* parent, QLabel*& label, QLineEdit*& startPoint, QLabel*& label_2, QLineEdit*& finishPoint)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(6);
    // The last two parameters are references to the caller's pointers, so each call below fills
    // one label and one edit of the signature.
    const auto column = [parent, row](const char* layoutName, const char* labelName, const char* editName,
                            QLabel*& columnLabel, QLineEdit*& edit) {
        auto* layout = new QVBoxLayout;
        layout->setObjectName(QString::fromLatin1(layoutName));
        layout->setSpacing(6);
        columnLabel = makeCentredLabel(parent, labelName);
        edit = new QLineEdit(parent);
        edit->setObjectName(QString::fromLatin1(editName));
        layout->addWidget(columnLabel);
        layout->addWidget(edit);
        row->addLayout(layout);
    };
    column("verticalLayout", "label", "startPoint", label, startPoint);
    column("verticalLayout_3", "label_2", "finishPoint", label_2, finishPoint);
    return row;
}

QGroupBox* makePenGroup(QWidget* parent, RyPenWidgets& pen)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QStringLiteral("groupBox_2"));
    auto* layout = new QVBoxLayout(group);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    // The first item of the returned column has to be a layout: for a widget item, layout() is
    // null and the next line would dereference it.
    QVBoxLayout* column = pen.build(group);
    column->itemAt(0)->layout()->setObjectName(QStringLiteral("horizontalLayout_2"));
    layout->addLayout(column);
    pen.penStyle->setMinimumWidth(70);
    return group;
}

bool listsIntegralCurve(const RyFunction5& function)
{
    return takesMeasure(RyCurveMeasure::Integral, function) && !listedFunctionText(function).isEmpty();
}

bool listsTangentCurve(const RyFunction5& function)
{
    return takesMeasure(RyCurveMeasure::Tangent, function) && !listedFunctionText(function).isEmpty();
}

QString listedFunctionText(const RyFunction5& function)
{
    // Trimming makes an entry of spaces alone empty, which both tests above treat as having no
    // text to list.
    return function.GetEnteredString(nullptr).trimmed();
}

void showBrush(const QBrush& brush, RyShadeStyleCombo* style, RyColorButton* colour, QSlider* opacity)
{
    // Forms without a style choice pass null for the combo; the colour button and the slider are
    // required. Item data must hold the Qt::BrushStyle number, since findData looks for it.
    if (style)
        style->setCurrentIndex(style->findData(int(brush.style())));
    colour->setColor(brush.color());
    opacity->setValue(brush.color().alpha());
}

QBrush brushFromWidgets(
    const RyShadeStyleCombo* style, const RyColorButton* colour, const QSlider* opacity, const QBrush& kept)
{
    QColor shade = colour->color();
    // The slider's alpha replaces the button's: a colour of alpha 255 with the slider at 128 gives
    // 128.
    shade.setAlpha(opacity->value());
    QBrush brush = kept;
    brush.setColor(shade);
    // With no current item the data would read as 0, which is Qt::NoBrush, and the fill would
    // vanish; the copied style stays instead.
    if (style && style->currentIndex() >= 0)
        brush.setStyle(Qt::BrushStyle(style->currentData().toInt()));
    return brush;
}
