/*
 * Lays out the table of values dialog in three rows and writes its texts. setupUi creates the
 * widgets from the top row to the bottom one, stores them in the members, and calls retranslateUi
 * once they all exist; only then does it connect slots by object name. The two font groups are
 * built by one shared helper that differs only in the name suffix. retranslateUi creates nothing,
 * so it can be repeated after setupUi, but not run before it.
 */
#include "dialogs/Ui_RyTableProperties.h"

#include "dialogs/OverlayFormParts.h"
#include "dialogs/PreferenceFields.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyFontSizeCombo.h"
#include "widgets/RyLineWidthCombo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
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

namespace
{

// A font group: font combo, editable size combo and colour button in a row.
void buildFontRow(QGroupBox* group, const char* suffix, QFontComboBox*& name, RyFontSizeCombo*& size,
    RyColorButton*& colour)
{
    // Keeps the object names of the two rows apart: the suffix "_2" gives "FontName_2",
    // "FontSize_2" and "FontColor_2". The three pointers are references, so the caller's members
    // receive the new widgets.
    const QString tail = QString::fromLatin1(suffix);
    auto* row = new QHBoxLayout(group);
    row->setSpacing(2);
    name = new QFontComboBox(group);
    name->setObjectName(QStringLiteral("FontName") + tail);
    size = new RyFontSizeCombo(group);
    size->setObjectName(QStringLiteral("FontSize") + tail);
    // Lets a size be typed that the list does not offer.
    size->setEditable(true);
    colour = new RyColorButton(group);
    colour->setObjectName(QStringLiteral("FontColor") + tail);
    colour->setMaximumWidth(40);
    // Only the font combo has a stretch factor, so it takes the extra width while the size and
    // colour stay compact.
    row->addWidget(name, 1);
    row->addWidget(size);
    row->addWidget(colour);
}

} // namespace

void Ui_RyTableProperties::setupUi(QDialog* dialog)
{
    // A name the dialog already carries is kept, so code or style sheets that look it up by that
    // name go on working.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("RyTableProperties"));
    auto* rows = new QVBoxLayout(dialog);
    rows->setObjectName(QStringLiteral("verticalLayout_4"));

    // Top row: styles, then the values above the sample.
    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout_5"));
    groupBox_5 = makeNamed<QGroupBox>(dialog, "groupBox_5");
    auto* styles = new QVBoxLayout(groupBox_5);
    styles->setObjectName(QStringLiteral("verticalLayout"));
    styles->setSpacing(2);
    label = makeNamed<QLabel>(groupBox_5, "label");
    // The eight radio buttons, vertical and horizontal, all end up as children of groupBox_5. Qt
    // makes radio buttons with the same parent exclusive, so one choice spans both halves:
    // checking grid_2 unchecks line. Giving each half a parent of its own would allow two styles
    // at once.
    line = makeNamed<QRadioButton>(groupBox_5, "line");
    tee = makeNamed<QRadioButton>(groupBox_5, "tee");
    ladder = makeNamed<QRadioButton>(groupBox_5, "ladder");
    grid = makeNamed<QRadioButton>(groupBox_5, "grid");
    label_2 = makeNamed<QLabel>(groupBox_5, "label_2");
    line_2 = makeNamed<QRadioButton>(groupBox_5, "line_2");
    tee_2 = makeNamed<QRadioButton>(groupBox_5, "tee_2");
    ladder_2 = makeNamed<QRadioButton>(groupBox_5, "ladder_2");
    grid_2 = makeNamed<QRadioButton>(groupBox_5, "grid_2");
    // The order here is the order on screen, so each label must come directly before its four
    // buttons. The casts give the braced list a single element type, without which the loop would
    // not compile.
    for (QWidget* widget : { static_cast<QWidget*>(label), static_cast<QWidget*>(line),
             static_cast<QWidget*>(tee), static_cast<QWidget*>(ladder), static_cast<QWidget*>(grid),
             static_cast<QWidget*>(label_2), static_cast<QWidget*>(line_2), static_cast<QWidget*>(tee_2),
             static_cast<QWidget*>(ladder_2), static_cast<QWidget*>(grid_2) })
        styles->addWidget(widget);
    styles->addStretch();
    top->addWidget(groupBox_5);

    auto* valuesAndSample = new QVBoxLayout;
    valuesAndSample->setObjectName(QStringLiteral("verticalLayout_3"));
    groupBox_6 = makeNamed<QGroupBox>(dialog, "groupBox_6");
    auto* values = new QHBoxLayout(groupBox_6);
    values->setObjectName(QStringLiteral("horizontalLayout_4"));
    auto* automaticColumn = new QVBoxLayout;
    automaticColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    Automatic = makeNamed<QCheckBox>(groupBox_6, "Automatic");
    automaticColumn->addWidget(Automatic);
    auto* places = new QHBoxLayout;
    places->setObjectName(QStringLiteral("horizontalLayout_3"));
    decimalPlace = makeNamed<QLineEdit>(groupBox_6, "decimalPlace");
    decimalPlace->setAlignment(Qt::AlignCenter);
    decimalPlace->setMaximumWidth(40);
    label_3 = makeNamed<QLabel>(groupBox_6, "label_3");
    places->addWidget(decimalPlace);
    places->addWidget(label_3);
    automaticColumn->addLayout(places);
    automaticColumn->addStretch();
    values->addLayout(automaticColumn);
    auto* texts = new QGridLayout;
    texts->setObjectName(QStringLiteral("gridLayout"));
    label_4 = makeNamed<QLabel>(groupBox_6, "label_4");
    label_5 = makeNamed<QLabel>(groupBox_6, "label_5");
    label_6 = makeNamed<QLabel>(groupBox_6, "label_6");
    startFrom = makeNamed<QLineEdit>(groupBox_6, "startFrom");
    increment = makeNamed<QLineEdit>(groupBox_6, "increment");
    count = makeNamed<QLineEdit>(groupBox_6, "count");
    // Counts the grid rows: startFrom lands in row 0, increment in row 1 and count in row 2, each
    // with its label in column 0.
    int row = 0;
    // The pair type is spelled out because nested braces alone would leave the loop no type to
    // deduce.
    for (const auto& [text, edit] : { std::pair<QLabel*, QLineEdit*> { label_4, startFrom },
             std::pair<QLabel*, QLineEdit*> { label_5, increment },
             std::pair<QLabel*, QLineEdit*> { label_6, count } }) {
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        texts->addWidget(text, row, 0);
        texts->addWidget(edit, row, 1);
        ++row;
    }
    // The stretch gives the extra width to the three text fields rather than to the decimal
    // places.
    values->addLayout(texts, 1);
    valuesAndSample->addWidget(groupBox_6);
    frame = makeNamed<QFrame>(dialog, "frame");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    // An empty frame has no contents to claim room for it, so the minimum keeps space for the
    // sample; the stretch below lets it grow when the dialog does.
    frame->setMinimumSize(200, 120);
    valuesAndSample->addWidget(frame, 1);
    top->addLayout(valuesAndSample, 1);
    // The only row with a stretch factor: added height goes to the sample, and the two rows below
    // keep their natural height.
    rows->addLayout(top, 1);

    // Middle row: shading, pen, and the two font groups.
    auto* middle = new QHBoxLayout;
    middle->setObjectName(QStringLiteral("horizontalLayout_2"));
    groupBox_3 = makeNamed<QGroupBox>(dialog, "groupBox_3");
    auto* shading = new QVBoxLayout(groupBox_3);
    shading->setSpacing(2);
    ShadeColor = makeNamed<RyColorButton>(groupBox_3, "ShadeColor");
    label_9 = makeCentredLabel(groupBox_3, "label_9");
    ShadeOpacity = makeNamed<QSlider>(groupBox_3, "ShadeOpacity");
    ShadeOpacity->setOrientation(Qt::Horizontal);
    // QSlider clamps to its range, so setting a value of 0 shows and reads back as 10. Code that
    // loads a stored opacity below 10 will get 10 back from the slider.
    ShadeOpacity->setRange(10, 255);
    shading->addWidget(ShadeColor);
    shading->addWidget(label_9);
    shading->addWidget(ShadeOpacity);
    middle->addWidget(groupBox_3);
    groupBox_2 = makeNamed<QGroupBox>(dialog, "groupBox_2");
    auto* pen = new QVBoxLayout(groupBox_2);
    pen->setSpacing(2);
    penWidth = makeWidthField(groupBox_2, QStringLiteral("penWidth"));
    penColor = makeNamed<RyColorButton>(groupBox_2, "penColor");
    pen->addWidget(penWidth);
    pen->addWidget(penColor);
    middle->addWidget(groupBox_2);
    auto* fonts = new QVBoxLayout;
    fonts->setObjectName(QStringLiteral("verticalLayout_5"));
    groupBox = makeNamed<QGroupBox>(dialog, "groupBox");
    // Both calls must name the matching set of members, as retranslateUi later writes on FontColor
    // and FontColor_2.
    buildFontRow(groupBox, "", FontName, FontSize, FontColor);
    groupBox_4 = makeNamed<QGroupBox>(dialog, "groupBox_4");
    buildFontRow(groupBox_4, "_2", FontName_2, FontSize_2, FontColor_2);
    fonts->addWidget(groupBox);
    fonts->addWidget(groupBox_4);
    middle->addLayout(fonts, 1);
    rows->addLayout(middle);

    // Bottom row.
    auto* bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout"));
    setColorFromFunction = makeNamed<QCheckBox>(dialog, "setColorFromFunction");
    setAsDefault = makeNamed<QPushButton>(dialog, "setAsDefault");
    // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter could
    // press this button instead of OK.
    setAsDefault->setAutoDefault(false);
    buttonBox = makeNamed<QDialogButtonBox>(dialog, "buttonBox");
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    bottom->addWidget(setColorFromFunction);
    // Keeps the check box at the left edge and pushes the buttons to the right.
    bottom->addStretch();
    bottom->addWidget(setAsDefault);
    bottom->addWidget(buttonBox);
    rows->addLayout(bottom);

    retranslateUi(dialog);
    // Looks for slots of the dialog named on_<object name>_<signal> and connects them to the
    // children with those names. It needs the widgets to exist and be named, hence its place at
    // the end; renaming an object would detach such a slot without a compile error.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_RyTableProperties::retranslateUi(QDialog* dialog)
{
    // Context and source text together form the lookup key, so changing either one loses the
    // existing translation. Equal texts share one: "Line" serves both line and line_2, and
    // "Entries" both groupBox_6 and groupBox_4.
    auto tr = [](const char* text) { return QCoreApplication::translate("RyTableProperties", text); };
    dialog->setWindowTitle(tr("Table of Values Properties"));
    groupBox_5->setTitle(tr("Style"));
    label->setText(tr("Vertical"));
    line->setText(tr("Line"));
    tee->setText(tr("Tee"));
    ladder->setText(tr("Ladder"));
    grid->setText(tr("Grid"));
    label_2->setText(tr("Horizontal"));
    line_2->setText(tr("Line"));
    tee_2->setText(tr("Tee"));
    ladder_2->setText(tr("Ladder"));
    grid_2->setText(tr("Grid"));
    groupBox_6->setTitle(tr("Entries"));
    Automatic->setText(tr("Automatic"));
    label_3->setText(tr("Decimal Places"));
    label_4->setText(tr("Start From"));
    label_5->setText(tr("Increment"));
    label_6->setText(tr("Count"));
    groupBox_3->setTitle(tr("Shading"));
    ShadeColor->setText(QString());
    label_9->setText(tr("Opacity"));
    groupBox_2->setTitle(tr("Pen"));
    penColor->setText(QString());
    groupBox->setTitle(tr("Heading"));
    FontColor->setText(QString());
    groupBox_4->setTitle(tr("Entries"));
    FontColor_2->setText(QString());
    setColorFromFunction->setText(tr("Set Color From Function"));
    setAsDefault->setText(tr("Set As Default"));
}
