/*
 * Builds the page for editing a function and its appearance, partly from plain widgets and partly
 * from the reusable blocks `curve`, `shading` and `angle`. Each block is first built, which yields
 * something to put in a layout, and later given its texts through its own retranslate call.
 * setupUi therefore creates everything before it calls retranslateUi. Nothing here loads or stores
 * settings; the widgets are exposed through the members for that.
 */
#include "dialogs/Ui_RyGFunctionsPage.h"

#include "dialogs/FunctionFormParts.h"
#include "dialogs/PreferenceFields.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyLineWidthCombo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{

// Creates an untitled check box, appends it to the column and returns it for the caller to store.
// The caption comes later from retranslateUi; `name` becomes the object name, and the calls here
// pass the name of the member.
QCheckBox* checkBox(QWidget* parent, QVBoxLayout* column, const char* name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    column->addWidget(box);
    return box;
}

// One derivative pen row: style, editable width and colour.
void penRow(QWidget* parent, QGridLayout* grid, int row, const QString& suffix, RyLineStyleCombo*& style,
    RyLineWidthCombo*& width, RyColorButton*& colour)
{
    // The three pointers are references to the caller's members, so assigning them here fills the
    // form. With the suffix "_1" the objects are named LineStyle_1, LineWidth_1 and
    // FunctionColor_1, like the members they land in.
    style = new RyLineStyleCombo(parent);
    style->setObjectName(QStringLiteral("LineStyle") + suffix);
    width = makeWidthField(parent, QStringLiteral("LineWidth") + suffix);
    colour = new RyColorButton(parent);
    colour->setObjectName(QStringLiteral("FunctionColor") + suffix);
    colour->setMinimumWidth(35);
    grid->addWidget(style, row, 0);
    grid->addWidget(width, row, 1);
    grid->addWidget(colour, row, 2);
}

} // namespace

void Ui_RyGFunctionsPage::setupUi(QWidget* page)
{
    page->setObjectName(QStringLiteral("RyGFunctionsPage"));
    auto* layout = new QVBoxLayout(page);
    // Fills `functionEntry` and `equationwidget`, which are assigned nowhere else in setupUi.
    addFunctionTextRows(page, layout, functionEntry, equationwidget);

    FunctionGroup = new QGroupBox(page);
    FunctionGroup->setObjectName(QStringLiteral("FunctionGroup"));
    auto* groupLayout = new QVBoxLayout(FunctionGroup);
    auto* upper = new QHBoxLayout;
    // The curve controls get the group as parent, while the shading and angle blocks further down
    // are built on the page and stand outside it.
    upper->addLayout(curve.build(FunctionGroup));
    // Layouts created without a parent are adopted when they are added to another layout. The
    // check boxes already have the group as parent, so they can go into this column before it is
    // attached.
    auto* marks = new QVBoxLayout;
    showVerticalAsymptotes = checkBox(FunctionGroup, marks, "showVerticalAsymptotes");
    showOtherAsymptotes = checkBox(FunctionGroup, marks, "showOtherAsymptotes");
    showOutOfRangeArrows = checkBox(FunctionGroup, marks, "showOutOfRangeArrows");
    showLowDomainMark = checkBox(FunctionGroup, marks, "showLowDomainMark");
    showHighDomainMark = checkBox(FunctionGroup, marks, "showHighDomainMark");
    upper->addLayout(marks);
    groupLayout->addLayout(upper);

    auto* lower = new QHBoxLayout;
    auto* shows = new QVBoxLayout;
    showFunction = checkBox(FunctionGroup, shows, "showFunction");
    showPointLines = checkBox(FunctionGroup, shows, "showPointLines");
    show1stDerivative = checkBox(FunctionGroup, shows, "show1stDerivative");
    show2ndDerivative = checkBox(FunctionGroup, shows, "show2ndDerivative");
    lower->addLayout(shows);
    auto* points = new QVBoxLayout;
    auto* deltaRow = new QHBoxLayout;
    plotAsPoints = new QCheckBox(FunctionGroup);
    plotAsPoints->setObjectName(QStringLiteral("plotAsPoints"));
    deltaRow->addWidget(plotAsPoints);
    label = new QLabel(FunctionGroup);
    label->setObjectName(QStringLiteral("label"));
    // The font is set on this label alone, for the delta sign that captions the small field beside
    // it.
    QFont deltaFont(QStringLiteral("Times New Roman"));
    deltaFont.setPointSize(13);
    label->setFont(deltaFont);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    deltaRow->addWidget(label);
    lineEdit = new QLineEdit(FunctionGroup);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setMaximumWidth(35);
    deltaRow->addWidget(lineEdit);
    points->addLayout(deltaRow);
    // The pen rows share one grid so that their style, width and colour columns line up. Row 0
    // belongs to the first derivative and row 1 to the second.
    auto* pens = new QGridLayout;
    penRow(FunctionGroup, pens, 0, QStringLiteral("_1"), LineStyle_1, LineWidth_1, FunctionColor_1);
    penRow(FunctionGroup, pens, 1, QStringLiteral("_2"), LineStyle_2, LineWidth_2, FunctionColor_2);
    points->addLayout(pens);
    lower->addLayout(points);
    groupLayout->addLayout(lower);
    layout->addWidget(FunctionGroup);

    auto* lastRow = new QHBoxLayout;
    // With stretch 2 against 1, spare width is divided so that the shading group gets about two
    // thirds: of 90 extra pixels, 60 go to shading and 30 to angle, size limits permitting.
    lastRow->addWidget(shading.build(page), 2);
    lastRow->addWidget(angle.build(page), 1);
    layout->addLayout(lastRow);

    retranslateUi(page);
}

void Ui_RyGFunctionsPage::retranslateUi(QWidget* page)
{
    // The blocks are handed the same context as the texts of the page itself, so a translation for
    // this page can cover both.
    const char* context = "RyGFunctionsPage";
    auto tr = [context](const char* text) { return QCoreApplication::translate(context, text); };
    page->setWindowTitle(tr("RyGFunctionsPage"));
    FunctionGroup->setTitle(tr("Selected Function"));
    curve.retranslate(context);
    showVerticalAsymptotes->setText(tr("Show Vertical Asymptotes"));
    showOtherAsymptotes->setText(tr("Show Other Asymptotes"));
    showOutOfRangeArrows->setText(tr("Show Out of Range Arrows"));
    showLowDomainMark->setText(tr("Show Low Domain Mark"));
    showHighDomainMark->setText(tr("Show High Domain Mark"));
    showFunction->setText(tr("Show Function"));
    showPointLines->setText(tr("Show Point Lines"));
    show1stDerivative->setText(tr("Show 1st Derivative"));
    show2ndDerivative->setText(tr("Show 2nd Derivative"));
    plotAsPoints->setText(tr("Plot as Points"));
    // A mathematical symbol, set directly without a translation lookup.
    label->setText(QStringLiteral("\u0394"));
    shading.retranslate(context);
    angle.retranslate(context);
}
