/*
 * Builds the 2D axes form as stacked rows: axis lines with the origin mark, end titles, mid titles
 * and arrows. setupUi creates the widgets and stores them in the form's members, which
 * retranslateUi needs before it can set any text. The vertical order on the page is the order in
 * which rows are added, so moving a block of setupUi moves it on screen too.
 */
#include "dialogs/Ui_RyAAxesPage.h"

#include "dialogs/AxisPageForms.h"
#include "widgets/RyColorButton.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace
{

// The row is added to the given layout before it is returned; that layout then owns it, and
// callers only fill it.
QHBoxLayout* addRow(QVBoxLayout* rows)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    rows->addLayout(row);
    return row;
}

} // namespace

void Ui_RyAAxesPage::setupUi(QWidget* page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("RyAAxesPage"));
    page->resize(687, 591);
    page->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    outerLayout = new QVBoxLayout(page);
    outerLayout->setSpacing(6);
    outerLayout->setContentsMargins(11, 11, 11, 11);
    rows = new QVBoxLayout;
    rows->setSpacing(6);
    outerLayout->addLayout(rows);
    // Takes the spare height below the rows. No spacer takes spare width, so the rows span the
    // page.
    bottomSpacer = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    outerLayout->addItem(bottomSpacer);

    lineRow = addRow(rows);
    groupBox = addGroupBox(page, lineRow, QStringLiteral("groupBox"));
    xLine = buildAxisLineBox(groupBox, QStringLiteral("x"));
    groupBox_2 = addGroupBox(page, lineRow, QStringLiteral("groupBox_2"));
    yLine = buildAxisLineBox(groupBox_2, QStringLiteral("y"));
    groupBox_3 = addGroupBox(page, lineRow, QStringLiteral("groupBox_3"));
    QVBoxLayout* origin = makeGroupLayout(groupBox_3);
    // Sharing groupBox_3 as parent is what makes the five buttons exclude each other; a button
    // with another parent would drop out of the group.
    OriginNone = makeNamedWidget<QRadioButton>(groupBox_3, QStringLiteral("OriginNone"));
    OriginCircle = makeNamedWidget<QRadioButton>(groupBox_3, QStringLiteral("OriginCircle"));
    Originx = makeNamedWidget<QRadioButton>(groupBox_3, QStringLiteral("Originx"));
    Originy = makeNamedWidget<QRadioButton>(groupBox_3, QStringLiteral("Originy"));
    OriginOffset = makeNamedWidget<QRadioButton>(groupBox_3, QStringLiteral("OriginOffset"));
    for (QRadioButton* button : { OriginNone, OriginCircle, Originx, Originy, OriginOffset })
        origin->addWidget(button);

    // The end titles (xNotate, ...) and the mid titles (xMid, ...).
    endTitleRow = addRow(rows);
    midTitleRow = addRow(rows);
    // Rows are copied into this table as pointers, so both must exist before it is built. The
    // boxes and titles are references, through which the loop below fills the members.
    const struct {
        QHBoxLayout* row;
        QGroupBox*& box;
        const char* boxName;
        RyAxisTitleControls& title;
        const char* prefix;
        const char* textName;
        const char* colourName;
    } titles[] = {
        { endTitleRow, groupBox_4, "groupBox_4", xEnd, "x", "xNotate", "xNotateColor" },
        { endTitleRow, groupBox_5, "groupBox_5", yEnd, "y", "yNotate", "yNotateColor" },
        { midTitleRow, groupBox_7, "groupBox_7", xMidTitle, "xMid", "xMid", "xMidColor" },
        { midTitleRow, groupBox_8, "groupBox_8", yMidTitle, "yMid", "yMid", "yMidColor" },
    };
    for (const auto& title : titles) {
        title.box = addGroupBox(page, title.row, QString::fromLatin1(title.boxName));
        // The prefix keeps the names of the two titles of an axis apart: "x" leads to xFontName
        // for the end title, "xMid" to xMidFontName for the mid title.
        title.title = buildTitleBox(title.box, QString::fromLatin1(title.prefix),
            QString::fromLatin1(title.textName), QString::fromLatin1(title.colourName));
    }

    groupBox_6 = addGroupBox(page, rows, QStringLiteral("groupBox_6"));
    arrows = buildArrowBox(groupBox_6);

    retranslateUi(page);
    // Runs last because it looks up the page's children by object name.
    QMetaObject::connectSlotsByName(page);
}

void Ui_RyAAxesPage::retranslateUi(QWidget* page)
{
    const char* context = "RyAAxesPage";
    auto tr = [context](const char* text) { return QCoreApplication::translate(context, text); };
    page->setWindowTitle(tr("RyAAxesPage"));
    groupBox->setTitle(tr("x Axis"));
    groupBox_2->setTitle(tr("y Axis"));
    groupBox_3->setTitle(tr("Origin Mark"));
    groupBox_4->setTitle(tr("x Axis - End of Axis Notation"));
    groupBox_5->setTitle(tr("y Axis - End of Axis Notation"));
    groupBox_7->setTitle(tr("x Axis - Mid Axis Notation"));
    groupBox_8->setTitle(tr("y Axis - Mid Axis Notation"));
    groupBox_6->setTitle(tr("Arrows"));
    // Pointers are listed so that the loop reads the form's own structs instead of copying them.
    for (const RyAxisLineControls* line : { &xLine, &yLine })
        retranslateAxisLine(*line, context);
    OriginNone->setText(tr("None"));
    OriginCircle->setText(tr("Circle"));
    Originx->setText(tr("x Axis"));
    Originy->setText(tr("y Axis"));
    OriginOffset->setText(tr("Offset"));
    for (const RyAxisTitleControls* title : { &xEnd, &yEnd, &xMidTitle, &yMidTitle })
        retranslateTitle(*title, context);
    retranslateArrows(arrows, context);
}
