/*
 * Creates the widgets and layouts of the shared axis, grid and title boxes and hands the widget
 * pointers back in the control structs that the show and store functions of the fields header work
 * on. Each builder makes its named widgets first and then arranges them, with nested rows joining
 * the layout installed on the box. Captions are left to the matching retranslate function, which
 * can run again whenever the language changes. A retranslate function follows the pointers without
 * a null test, so the struct must have been through its builder first.
 */
#include "dialogs/AxisPageForms.h"

#include "dialogs/PreferenceFields.h"
#include "widgets/RyArrowCombo.h"
#include "widgets/RyColorButton.h"
#include "widgets/RyFontSizeCombo.h"
#include "widgets/RyLineStyleCombo.h"
#include "widgets/RyLineWidthCombo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace
{

// The row starts without a parent, so it belongs to the caller until addLayout hands it to another
// layout. A row that is never added arranges nothing and is not freed.
QHBoxLayout* makeRow(int spacing)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    return row;
}

} // namespace

QGroupBox* addGroupBox(QWidget* page, QBoxLayout* layout, const QString& name)
{
    auto* box = makeNamedWidget<QGroupBox>(page, name);
    layout->addWidget(box);
    return box;
}

QFrame* makeSunkenLine(QWidget* page, const QString& name)
{
    auto* line = makeNamedWidget<QFrame>(page, name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Passing the box to the constructor installs the layout on it. A widget takes only one layout, so
// call this once for a box and nest further rows inside the result.
QVBoxLayout* makeGroupLayout(QGroupBox* box)
{
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    return layout;
}

QPushButton* makeFontStyleButton(QWidget* parent, const QString& name, bool italic)
{
    auto* button = makeNamedWidget<QPushButton>(parent, name);
    button->setCheckable(true);
    button->setFixedSize(27, 23);
    QFont lettering(QStringLiteral("Times New Roman"), 13);
    // The one flag drives both settings, so a button is lettered either bold or italic, not both
    // and not neither.
    lettering.setBold(!italic);
    lettering.setItalic(italic);
    button->setFont(lettering);
    return button;
}

QHBoxLayout* buildFontControls(QWidget* parent, const QString& prefix, const QString& colourName,
    RyFontControls& font, RyColorButton*& colour)
{
    font.family = makeNamedWidget<QFontComboBox>(parent, prefix + QStringLiteral("FontName"));
    font.size = makeNamedWidget<RyFontSizeCombo>(parent, prefix + QStringLiteral("FontSize"));
    // A combo box has a line edit only while it is editable, so this comes before the call that
    // marks unreadable text.
    font.size->setEditable(true);
    markUnreadableFontSizeField(font.size);
    font.bold = makeFontStyleButton(parent, prefix + QStringLiteral("Bold"), false);
    font.italic = makeFontStyleButton(parent, prefix + QStringLiteral("Italic"), true);
    colour = makeNamedWidget<RyColorButton>(parent, colourName);
    // The family combo is left out of this row because callers place it on a line of its own. It
    // is already a child of the parent, so if the caller forgets to lay it out it sits unmanaged
    // over the other controls.
    QHBoxLayout* row = makeRow(2);
    row->addWidget(font.size);
    row->addWidget(font.bold);
    row->addWidget(font.italic);
    row->addWidget(colour);
    return row;
}

// The texts are looked up under the caller's context, and Qt falls back to the source text when
// that context has no entry, so "B" then stays "B".
void retranslateFont(const RyFontControls& font, RyColorButton* colour, const char* context)
{
    font.bold->setText(QCoreApplication::translate(context, "B"));
    font.italic->setText(QCoreApplication::translate(context, "i"));
    colour->setText(QString());
}

RyAxisLineControls buildAxisLineBox(QGroupBox* box, const QString& axis)
{
    RyAxisLineControls line;
    // Qt's default tab order follows the order in which widgets are created, so the creation order
    // here matches the layout below: style, colour, width, then the three boxes. With the axis "x"
    // the first name is "xLineStyle".
    line.pen.style = makeNamedWidget<RyLineStyleCombo>(box, axis + QStringLiteral("LineStyle"));
    line.pen.colour = makeNamedWidget<RyColorButton>(box, axis + QStringLiteral("Color"));
    // The Fixed policy holds the height at the size hint. The explicit limits below govern the
    // width, which may lie between 40 and 50.
    line.pen.colour->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    line.pen.colour->setMinimumWidth(40);
    line.pen.colour->setMaximumWidth(50);
    line.pen.width = makeWidthField(box, axis + QStringLiteral("LineWidth"));
    line.showScale = makeNamedWidget<QCheckBox>(box, axis + QStringLiteral("ShowScale"));
    line.showTicks = makeNamedWidget<QCheckBox>(box, axis + QStringLiteral("ShowTicks"));
    line.showAxis = makeNamedWidget<QCheckBox>(box, axis + QStringLiteral("ShowAxis"));

    QVBoxLayout* layout = makeGroupLayout(box);
    QHBoxLayout* penRow = makeRow(2);
    penRow->addWidget(line.pen.style);
    penRow->addWidget(line.pen.colour);
    layout->addLayout(penRow);
    layout->addWidget(line.pen.width);
    auto* flags = new QVBoxLayout;
    flags->setSpacing(2);
    flags->addWidget(line.showScale);
    flags->addWidget(line.showTicks);
    flags->addWidget(line.showAxis);
    layout->addLayout(flags);
    return line;
}

void retranslateAxisLine(const RyAxisLineControls& line, const char* context)
{
    line.pen.colour->setText(QString());
    line.showScale->setText(QCoreApplication::translate(context, "Show Scale"));
    line.showTicks->setText(QCoreApplication::translate(context, "Show Ticks"));
    line.showAxis->setText(QCoreApplication::translate(context, "Show Axis"));
}

void addPenBoxes(QWidget* page, QGridLayout* grid, std::initializer_list<RyPenBoxPlace> places)
{
    for (const RyPenBoxPlace& place : places) {
        QGroupBox* box = makeNamedWidget<QGroupBox>(page, QString::fromLatin1(place.boxName));
        // The place is const, but its box and pen members are references, so these assignments
        // reach the caller's own variables. Those variables must therefore outlive the call.
        place.box = box;
        grid->addWidget(box, place.row, place.column);
        const QString prefix = QString::fromLatin1(place.prefix);
        RyPenControls& pen = place.pen;
        pen.style = makeNamedWidget<RyLineStyleCombo>(box, prefix + QStringLiteral("LineStyle"));
        pen.style->setMinimumWidth(70);
        pen.width = makeWidthField(box, prefix + QStringLiteral("LineWidth"));
        pen.colour = makeNamedWidget<RyColorButton>(box, prefix + QStringLiteral("Color"));

        QVBoxLayout* layout = makeGroupLayout(box);
        QHBoxLayout* row = makeRow(2);
        row->addWidget(pen.style);
        row->addWidget(pen.width);
        layout->addLayout(row);
        layout->addWidget(pen.colour);
    }
}

RyAxisTitleControls buildTitleBox(
    QGroupBox* box, const QString& prefix, const QString& textName, const QString& colourName)
{
    RyAxisTitleControls title;
    title.text = makeNamedWidget<QLineEdit>(box, textName);
    title.equation = makeNamedWidget<QCheckBox>(box, prefix + QStringLiteral("Eqn"));
    // Fills the font and colour members of the title through references. The returned row stays
    // without a parent until it is added at the end of this function, so a return in between would
    // leak it.
    QHBoxLayout* fontRow = buildFontControls(box, prefix, colourName, title.font, title.colour);

    QVBoxLayout* layout = makeGroupLayout(box);
    QHBoxLayout* textRow = makeRow(2);
    textRow->addWidget(title.text);
    textRow->addWidget(title.equation);
    layout->addLayout(textRow);
    layout->addWidget(title.font.family);
    layout->addLayout(fontRow);
    return title;
}

void retranslateTitle(const RyAxisTitleControls& title, const char* context)
{
    title.equation->setText(QCoreApplication::translate(context, "Eqn"));
    retranslateFont(title.font, title.colour, context);
}

// The object names are fixed and take no prefix, so a second such box on the same page would
// repeat them and a lookup by name would be ambiguous.
RyArrowControls buildArrowBox(QGroupBox* box)
{
    RyArrowControls arrows;
    arrows.type = makeNamedWidget<RyArrowCombo>(box, QStringLiteral("arrow"));
    arrows.type->setMinimumWidth(120);
    arrows.negative = makeNamedWidget<QCheckBox>(box, QStringLiteral("showNegativeArrows"));
    arrows.positive = makeNamedWidget<QCheckBox>(box, QStringLiteral("showPositiveArrows"));

    // Horizontal, so makeGroupLayout cannot serve here. The spacing and margins repeat its values
    // to keep the boxes alike, so change them together.
    auto* layout = new QHBoxLayout(box);
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    QHBoxLayout* row = makeRow(6);
    row->addWidget(arrows.type);
    auto* flags = new QVBoxLayout;
    flags->setSpacing(6);
    flags->addWidget(arrows.negative);
    flags->addWidget(arrows.positive);
    row->addLayout(flags);
    layout->addLayout(row);
    // Takes up the spare width so that the controls stay together at the left. The layout owns the
    // spacer.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return arrows;
}

void retranslateArrows(const RyArrowControls& arrows, const char* context)
{
    arrows.negative->setText(QCoreApplication::translate(context, "Show Negative Arrows"));
    arrows.positive->setText(QCoreApplication::translate(context, "Show Positive Arrows"));
}

// The label names are taken as a reference to an array of exactly four, so a list of another
// length does not compile. They must come in the order minimum, maximum, minor, major, since each
// is matched to its row by index alone.
RyAxisScaleForm buildAxisScaleBox(
    QGroupBox* box, const QString& axis, const char* const (&labelNames)[4], int editWidth)
{
    RyAxisScaleForm form;
    RyAxisScaleControls& fields = form.fields;
    form.layout = makeGroupLayout(box);
    form.grid = new QGridLayout;
    form.grid->setSpacing(2);
    form.layout->addLayout(form.grid);
    // Each entry ties a name part to references to the pointers inside the form, so assigning
    // through an entry in the loop fills the form's fields directly. The order of the entries sets
    // the grid rows.
    const struct {
        const char* value;
        QLineEdit*& edit;
        QCheckBox*& autoBox;
    } rows[] = {
        { "Min", fields.min, fields.autoMin },
        { "Max", fields.max, fields.autoMax },
        { "Minor", fields.minor, fields.autoMinor },
        { "Major", fields.major, fields.autoMajor },
    };
    int row = 0;
    for (const auto& field : rows) {
        const QString value = QString::fromLatin1(field.value);
        QLabel* label = makeNamedWidget<QLabel>(box, QString::fromLatin1(labelNames[row]));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        field.edit = makeNamedWidget<QLineEdit>(box, axis + value);
        field.edit->setMaximumWidth(editWidth);
        // With the axis "x" and the value "Min", the edit is named "xMin" and this box "xAutoMin".
        field.autoBox = makeNamedWidget<QCheckBox>(box, axis + QStringLiteral("Auto") + value);
        form.grid->addWidget(label, row, 0);
        form.grid->addWidget(field.edit, row, 1);
        form.grid->addWidget(field.autoBox, row, 2);
        // The row number advances only here, after its last use, so label name, grid cells and
        // label slot all share one index: "Major" is row 3 and fills labels[3].
        form.labels[row++] = label;
    }
    return form;
}

void retranslateAxisScale(const RyAxisScaleForm& form, const char* context)
{
    // Must keep the order of the rows in buildAxisScaleBox, because labels are found by index.
    // Swapping two entries would caption the wrong fields.
    const char* const texts[] = { "Minimum", "Maximum", "Minor", "Major" };
    for (int row = 0; row < 4; ++row)
        form.labels[row]->setText(QCoreApplication::translate(context, texts[row]));
    for (QCheckBox* autoBox :
        { form.fields.autoMin, form.fields.autoMax, form.fields.autoMinor, form.fields.autoMajor })
        autoBox->setText(QString());
}

// The font and colour pointers are written into the caller's variables. The family combo needs its
// own addWidget, as the row from buildFontControls does not hold it.
void buildFontBox(QGroupBox* box, RyFontControls& font, RyColorButton*& colour)
{
    QVBoxLayout* layout = makeGroupLayout(box);
    QHBoxLayout* row = buildFontControls(box, QString(), QStringLiteral("FontColor"), font, colour);
    layout->addWidget(font.family);
    layout->addLayout(row);
}
