/*
 * Assembles a ruler dialog in two columns, settings on the left and buttons on the right, and then
 * sets its texts. Shared helpers make the end point row, the pen group and the button column,
 * handing their widgets back through reference arguments, while the arrow part builds its own
 * group. setupUi must fill all those pointers before its closing call to retranslateUi.
 */
#include "dialogs/Ui_RyGraphRulerProperties.h"

#include "dialogs/OverlayFormParts.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyFontSizeCombo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// "B" and "i" of the bold and italic switches: checkable, in Times New
// Roman 13 points, bold or italic as they stand for.
QPushButton* fontSwitch(QWidget* parent, const char* name, bool bold)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    // Checkable makes the button stay down after a click, so its checked state can hold the
    // setting.
    button->setCheckable(true);
    button->setAutoDefault(false);
    QFont font(QStringLiteral("Times New Roman"), 13);
    // One flag drives both styles: true gives a bold, upright letter, false an italic one of
    // normal weight.
    font.setBold(bold);
    font.setItalic(!bold);
    button->setFont(font);
    button->setMaximumWidth(32);
    return button;
}

} // namespace

void Ui_RyGraphRulerProperties::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("RyGraphRulerProperties"));
    auto* columns = new QHBoxLayout(dialog);
    columns->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto* left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout_5"));

    // Fills all four pointers. The labels are still without text from this form until
    // retranslateUi runs.
    left->addLayout(makeEndTextsRow(dialog, label, startPoint, label_2, finishPoint));

    auto* groups = new QHBoxLayout;
    groups->setObjectName(QStringLiteral("horizontalLayout_4"));
    groups->addWidget(arrows.build(dialog));
    // The helper fills the pen member and returns the group box, which is kept because
    // retranslateUi sets its title.
    groupBox_2 = makePenGroup(dialog, pen);
    groups->addWidget(groupBox_2);
    left->addLayout(groups);

    showLength = new QCheckBox(dialog);
    showLength->setObjectName(QStringLiteral("showLength"));
    left->addWidget(showLength);
    FontName = new QFontComboBox(dialog);
    FontName->setObjectName(QStringLiteral("FontName"));
    left->addWidget(FontName);

    auto* fontRow = new QHBoxLayout;
    fontRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    FontSize = new RyFontSizeCombo(dialog);
    FontSize->setObjectName(QStringLiteral("FontSize"));
    // Lets a size be typed as well as picked from the list.
    FontSize->setEditable(true);
    Bold = fontSwitch(dialog, "Bold", true);
    Italic = fontSwitch(dialog, "Italic", false);
    FontColor = new RyColorButton(dialog);
    FontColor->setObjectName(QStringLiteral("FontColor"));
    fontRow->addWidget(FontSize);
    fontRow->addWidget(Bold);
    fontRow->addWidget(Italic);
    fontRow->addWidget(FontColor);
    left->addLayout(fontRow);
    left->addStretch();
    // The button column is added without a stretch factor, so extra dialog width goes to the
    // settings.
    columns->addLayout(left, 1);

    // Stores setAsDefault and buttonBox through the last two arguments. retranslateUi uses
    // setAsDefault, so this has to precede it.
    columns->addLayout(
        makeDefaultButtonColumn(dialog, "verticalLayout_6", 6, false, setAsDefault, buttonBox));
    retranslateUi(dialog);
}

void Ui_RyGraphRulerProperties::retranslateUi(QDialog* dialog)
{
    const char* context = "RyGraphRulerProperties";
    auto tr = [context](const char* text) { return QCoreApplication::translate(context, text); };
    dialog->setWindowTitle(tr("Ruler Properties"));
    label->setText(tr("Start Point"));
    label_2->setText(tr("Finish Point"));
    // The arrow part sets its own texts under this dialog's context, whereas the pen title is set
    // directly below.
    arrows.retranslate(context);
    groupBox_2->setTitle(tr("Pen"));
    showLength->setText(tr("Show Length"));
    showLength->setToolTip(tr("Show measurement on line instead of text"));
    FontName->setToolTip(tr("Font name"));
    FontSize->setToolTip(tr("Font size"));
    Bold->setText(tr("B"));
    Bold->setToolTip(tr("Bold font"));
    Italic->setText(tr("i"));
    Italic->setToolTip(tr("Italic font"));
    FontColor->setToolTip(tr("Font color"));
    setAsDefault->setText(tr("Set As Default"));
}
