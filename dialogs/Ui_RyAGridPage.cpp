/*
 * Builds the controls of a grid settings page in a single grid layout and then gives them their
 * texts. setupUi works down gridLayout_2 from row 0 to row 6 and keeps pointers to the controls in
 * the form's fields. It ends by calling retranslateUi, which follows those same pointers and so
 * can run only after setupUi. The line pens come from the shared addPenBoxes helper, the point
 * marks from buildPointBox below. No setting is loaded or stored here.
 */
#include "dialogs/Ui_RyAGridPage.h"

#include "dialogs/AxisPageForms.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyPointStyleCombo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QRadioButton>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace
{

// A row of the point-style combo (at least 70 wide) and the size slider,
// the colour button under it.
RyGridPointControls buildPointBox(QGroupBox* box, const QString& suffix)
{
    // The returned struct only carries pointers; the widgets belong to box and die with it. The
    // suffix must differ between the boxes of a page, or two controls would share an object name
    // and a lookup by name could not tell them apart.
    RyGridPointControls marks;
    marks.style = makeNamedWidget<RyPointStyleCombo>(box, QStringLiteral("PointStyle") + suffix);
    marks.style->setMinimumWidth(70);
    marks.size = makeNamedWidget<QSlider>(box, QStringLiteral("PointSize") + suffix);
    marks.size->setOrientation(Qt::Horizontal);
    marks.colour = makeNamedWidget<RyColorButton>(box, QStringLiteral("PointColor") + suffix);

    QVBoxLayout* layout = makeGroupLayout(box);
    // The row is made without a parent and gets its owner when addLayout puts it into the box's
    // layout.
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(marks.style);
    row->addWidget(marks.size);
    layout->addLayout(row);
    layout->addWidget(marks.colour);
    return marks;
}

} // namespace

void Ui_RyAGridPage::setupUi(QWidget* page)
{
    // A name the caller has already given the page is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("RyAGridPage"));
    page->resize(371, 307);

    gridLayout_2 = new QGridLayout(page);
    gridLayout_2->setSpacing(2);
    gridLayout_2->setContentsMargins(4, 4, 4, 4);

    showGrid = makeNamedWidget<QCheckBox>(page, QStringLiteral("showGrid"));
    gridLayout_2->addWidget(showGrid, 0, 0);
    frame = makeSunkenLine(page, QStringLiteral("frame"));
    gridLayout_2->addWidget(frame, 1, 0);

    horizontalLayout_7 = new QHBoxLayout;
    horizontalLayout_7->setSpacing(2);
    // The parent has to be the page itself: radio buttons exclude each other only among siblings,
    // so moving this one or "points" into a box would let both be checked at once.
    lines = makeNamedWidget<QRadioButton>(page, QStringLiteral("lines"));
    horizontalLayout_7->addWidget(lines);
    gridLayout = new QGridLayout;
    gridLayout->setSpacing(2);
    // Each entry gives the box, its object name, its row and column, the pens to fill and the
    // prefix of their names. Major pens take row 0 and minor pens row 1, with x in column 0 and y
    // in column 1, so "x Minor" sits at 1, 0.
    addPenBoxes(page, gridLayout,
        { { groupBox, "groupBox", 0, 0, pens.xMajor, "xMajor" },
            { groupBox_2, "groupBox_2", 0, 1, pens.yMajor, "yMajor" },
            { groupBox_3, "groupBox_3", 1, 0, pens.xMinor, "xMinor" },
            { groupBox_4, "groupBox_4", 1, 1, pens.yMinor, "yMinor" } });
    horizontalLayout_7->addLayout(gridLayout);
    gridLayout_2->addLayout(horizontalLayout_7, 2, 0);
    // The only item in column 1, so spare width can go to the right of the rows instead of all
    // into them.
    horizontalSpacer = new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_2->addItem(horizontalSpacer, 2, 1);

    frame_2 = makeSunkenLine(page, QStringLiteral("frame_2"));
    gridLayout_2->addWidget(frame_2, 3, 0);

    horizontalLayout_8 = new QHBoxLayout;
    horizontalLayout_8->setSpacing(2);
    points = makeNamedWidget<QRadioButton>(page, QStringLiteral("points"));
    horizontalLayout_8->addWidget(points);
    groupBox_5 = addGroupBox(page, horizontalLayout_8, QStringLiteral("groupBox_5"));
    major = buildPointBox(groupBox_5, QStringLiteral("Major"));
    groupBox_6 = addGroupBox(page, horizontalLayout_8, QStringLiteral("groupBox_6"));
    minor = buildPointBox(groupBox_6, QStringLiteral("Minor"));
    gridLayout_2->addLayout(horizontalLayout_8, 4, 0);

    frame_3 = makeNamedWidget<QFrame>(page, QStringLiteral("frame_3"));
    frame_3->setFrameShape(QFrame::Box);
    frame_3->setFrameShadow(QFrame::Raised);
    // The polar controls are children of frame_3, not of the page, so hiding or disabling the
    // frame takes them along.
    auto* frameRow = new QHBoxLayout(frame_3);
    frameRow->setSpacing(2);
    frameRow->setContentsMargins(4, 4, 4, 4);
    polarRow = new QHBoxLayout;
    polarRow->setSpacing(6);
    polarGrid = makeNamedWidget<QCheckBox>(frame_3, QStringLiteral("polarGrid"));
    polarRow->addWidget(polarGrid);
    polarSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    polarRow->addItem(polarSpacer);
    label = makeNamedWidget<QLabel>(frame_3, QStringLiteral("label"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    polarRow->addWidget(label);
    polarRays = makeNamedWidget<QLineEdit>(frame_3, QStringLiteral("polarRays"));
    polarRow->addWidget(polarRays);
    frameRow->addLayout(polarRow);
    gridLayout_2->addWidget(frame_3, 5, 0);

    // Has no size of its own but takes spare height, which keeps the rows above together at the
    // top.
    verticalSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_2->addItem(verticalSpacer, 6, 0);

    // Has to follow the creation of the widgets, because it dereferences them without a null
    // check.
    retranslateUi(page);
    // Matches slots of the page named on_<object name>_<signal> with its children, so the names
    // given above are part of the interface: renaming one silently drops such a connection.
    QMetaObject::connectSlotsByName(page);
}

void Ui_RyAGridPage::retranslateUi(QWidget* page)
{
    const char* context = "RyAGridPage";
    auto tr = [context](const char* text) { return QCoreApplication::translate(context, text); };
    page->setWindowTitle(tr("RyAGridPage"));
    showGrid->setText(tr("Show Grid"));
    lines->setText(tr("Lines"));
    points->setText(tr("Points"));
    groupBox->setTitle(tr("x Major"));
    groupBox_2->setTitle(tr("y Major"));
    groupBox_3->setTitle(tr("x Minor"));
    groupBox_4->setTitle(tr("y Minor"));
    groupBox_5->setTitle(tr("Major Point"));
    groupBox_6->setTitle(tr("Minor Point"));
    // The loop covers the four pens made in setupUi; the z pens have no widgets here and must stay
    // out of it.
    for (const RyPenControls* pen : { &pens.xMajor, &pens.yMajor, &pens.xMinor, &pens.yMinor })
        pen->colour->setText(QString());
    major.colour->setText(QString());
    minor.colour->setText(QString());
    polarGrid->setText(tr("Polar Grid"));
    label->setText(tr("Rays"));
}
