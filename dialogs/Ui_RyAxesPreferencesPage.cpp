/*
 * Builds the axes preferences page from plain Qt widgets and stores each one in a public member
 * for the page's code to use. setupUi creates the four groups from top to bottom, places them in a
 * two-column grid and ends with retranslateUi, which supplies all visible texts. No value,
 * validator or checked state is set here, so the edits start empty and accept any text, and every
 * box and button starts unchecked.
 */
#include "dialogs/Ui_RyAxesPreferencesPage.h"

#include "widgets/RyColorButton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

namespace
{

// Creates a T as a child of parent, which therefore deletes it, and gives it an object name. T
// needs a constructor that takes just the parent; name is read as Latin-1.
template <class T> T* make(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

void Ui_RyAxesPreferencesPage::setupUi(QWidget* page)
{
    page->setObjectName(QStringLiteral("RyAxesPreferencesPage"));
    auto* layout = new QGridLayout(page);

    BackgroundRectangle = make<QGroupBox>(page, "BackgroundRectangle");
    auto* backgroundLayout = new QHBoxLayout(BackgroundRectangle);
    fillBackground = make<QCheckBox>(BackgroundRectangle, "fillBackground");
    backgroundColor = make<RyColorButton>(BackgroundRectangle, "backgroundColor");
    backgroundLayout->addWidget(fillBackground);
    backgroundLayout->addWidget(backgroundColor);
    backgroundLayout->addStretch();
    // Row 0, column 0, one row high and two columns wide, so the group lies over both "Sizes" at
    // (1, 0) and "Tick Style" at (1, 1).
    layout->addWidget(BackgroundRectangle, 0, 0, 1, 2);

    groupBox = make<QGroupBox>(page, "groupBox");
    auto* sizes = new QFormLayout(groupBox);
    // Adds one line to the form layout. The label member is taken by reference because it is still
    // null and has to be set here, while the edit is returned for the caller to store. For
    // breakWidth this sets label_2, names the edit "breakWidth" and makes it the second row, since
    // rows appear in the order of the calls.
    auto addRow = [&](QLabel*& rowLabel, const char* labelName, const char* editName) {
        rowLabel = make<QLabel>(groupBox, labelName);
        auto* edit = make<QLineEdit>(groupBox, editName);
        sizes->addRow(rowLabel, edit);
        return edit;
    };
    originRadius = addRow(label, "label", "originRadius");
    breakWidth = addRow(label_2, "label_2", "breakWidth");
    breakHeight = addRow(label_3, "label_3", "breakHeight");
    axisTickSize = addRow(label_4, "label_4", "axisTickSize");
    arrowSize = addRow(label_5, "label_5", "arrowSize");
    layout->addWidget(groupBox, 1, 0);

    groupBox_2 = make<QGroupBox>(page, "groupBox_2");
    auto* ticks = new QVBoxLayout(groupBox_2);
    bothSides = make<QRadioButton>(groupBox_2, "bothSides");
    aboveRight = make<QRadioButton>(groupBox_2, "aboveRight");
    aboveLeft = make<QRadioButton>(groupBox_2, "aboveLeft");
    belowRight = make<QRadioButton>(groupBox_2, "belowRight");
    belowLeft = make<QRadioButton>(groupBox_2, "belowLeft");
    // The order of this list is the order on screen. Sharing groupBox_2 as parent is what makes
    // the buttons exclusive, so one created on another parent would drop out of the set.
    for (QRadioButton* button : { bothSides, aboveRight, aboveLeft, belowRight, belowLeft })
        ticks->addWidget(button);
    layout->addWidget(groupBox_2, 1, 1);

    groupBox_3 = make<QGroupBox>(page, "groupBox_3");
    auto* misc = new QVBoxLayout(groupBox_3);
    blankUnderScale = make<QCheckBox>(groupBox_3, "blankUnderScale");
    allowSpaceForArrows = make<QCheckBox>(groupBox_3, "allowSpaceForArrows");
    expandGridToEdge = make<QCheckBox>(groupBox_3, "expandGridToEdge");
    restrictGraphToGrid = make<QCheckBox>(groupBox_3, "restrictGraphToGrid");
    for (QCheckBox* box : { blankUnderScale, allowSpaceForArrows, expandGridToEdge, restrictGraphToGrid })
        misc->addWidget(box);
    layout->addWidget(groupBox_3, 2, 0, 1, 2);
    // Row 3 holds no widget. As the only row with a stretch factor it takes the spare height,
    // which keeps the groups together at the top when the page grows.
    layout->setRowStretch(3, 1);

    // Must stay last, as it uses the labels, groups and buttons created above.
    retranslateUi(page);
}

void Ui_RyAxesPreferencesPage::retranslateUi(QWidget* page)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("RyAxesPreferencesPage", text); };
    page->setWindowTitle(tr("Form"));
    BackgroundRectangle->setTitle(tr("Background Rectangle"));
    fillBackground->setText(tr("Fill Background"));
    groupBox->setTitle(tr("Sizes"));
    label->setText(tr("Origin Radius"));
    label_2->setText(tr("Break Width"));
    label_3->setText(tr("Break Height"));
    label_4->setText(tr("Axis Tick Size"));
    label_5->setText(tr("Arrow Size"));
    groupBox_2->setTitle(tr("Tick Style"));
    bothSides->setText(tr("Both Sides"));
    aboveRight->setText(tr("Above/Right"));
    aboveLeft->setText(tr("Above/Left"));
    belowRight->setText(tr("Below/Right"));
    belowLeft->setText(tr("Below/Left"));
    groupBox_3->setTitle(tr("Misc"));
    blankUnderScale->setText(tr("Blank Under Scale"));
    allowSpaceForArrows->setText(tr("Allow Space For Arrows"));
    expandGridToEdge->setText(tr("Expand Grid to Edge"));
    restrictGraphToGrid->setText(tr("Restrict Graph to Grid"));
}
