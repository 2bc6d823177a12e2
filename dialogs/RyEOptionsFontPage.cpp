#include "dialogs/RyEOptionsFontPage.h"

#include "core/NumberText.h"
#include "dialogs/PreferenceFields.h"
#include "equation/RyEOptions.h"

#include <QFontInfo>

RyEOptionsFontPage::RyEOptionsFontPage(RyEOptions* options, QWidget* parent)
    : RyEOptionsPage(options, parent)
{
    m_ui.setupUi(this);
    // Without a record the field is never read.
    if (options)
        markUnreadableFontSizeField(m_ui.FontSize);
    connect(m_ui.useCurrent, &QRadioButton::clicked, this, &RyEOptionsFontPage::update);
    connect(m_ui.useStandard, &QRadioButton::clicked, this, &RyEOptionsFontPage::update);
    connect(m_ui.useStandardFontSize, &QCheckBox::clicked, this, &RyEOptionsFontPage::update);
}

QVector<RyEOptionsFontPage::Modifier> RyEOptionsFontPage::_modifiers() const
{
    using V = RyEOptionValues;
    return { { m_ui.boldVariable, &V::VariablesBold }, { m_ui.italicVariable, &V::VariablesItalic },
        { m_ui.boldGreek, &V::GreekBold }, { m_ui.italicGreek, &V::GreekItalic },
        { m_ui.boldFunctions, &V::FunctionsBold }, { m_ui.italicFunctions, &V::FunctionsItalic },
        { m_ui.boldQuoted, &V::QuoteBold }, { m_ui.italicQuoted, &V::QuoteItalic },
        { m_ui.boldUnits, &V::UnitsBold }, { m_ui.italicUnits, &V::UnitsItalic } };
}

void RyEOptionsFontPage::updateWidgets()
{
    RyEOptions* record = options();
    if (!record)
        return;
    for (const Modifier& modifier : _modifiers())
        modifier.first->setChecked(record->*modifier.second);
    m_ui.useCurrent->setChecked(!record->useStandardFont);
    m_ui.useStandard->setChecked(record->useStandardFont);
    m_ui.useStandardFontSize->setChecked(record->useStandardFontSize);
    m_ui.forceEquationsToStandard->setChecked(record->forceEquationsToStandard);
    m_ui.FontName->setCurrentFont(record->Font);
    showFontSizeField(m_ui.FontSize, record->Font.pointSizeF());
    // Rebuilds the list; the family set above stays selected when it is
    // scalable.
    m_ui.FontName->setFontFilters(QFontComboBox::ScalableFonts);
}

void RyEOptionsFontPage::updateOptions()
{
    RyEOptions* record = options();
    if (!record)
        return;
    for (const Modifier& modifier : _modifiers())
        record->*modifier.second = modifier.first->isChecked();
    record->useStandardFont = !m_ui.useCurrent->isChecked();
    record->useStandardFontSize = m_ui.useStandardFontSize->isChecked();
    record->forceEquationsToStandard = m_ui.forceEquationsToStandard->isChecked();

    // The box shows the family the record's font is drawn with, which may be
    // a substitute ("Times New Roman" drawn with "Liberation Serif"): only a
    // family the user picked renames the font.
    const QString family = m_ui.FontName->currentFont().family();
    if (m_ui.FontName->currentIndex() >= 0 && !family.isEmpty() && family != QFontInfo(record->Font).family())
        record->Font.setFamily(family);

    // A number with an optional unit; a bare number is points. A text the
    // field marks keeps the size.
    double points = record->Font.pointSizeF();
    if (storeFontSizeField(points, m_ui.FontSize))
        record->Font.setPointSizeF(points);
}
