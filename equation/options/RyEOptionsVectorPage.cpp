/*
 * Binds the vector options to check boxes and radio groups, using tables of widget and member
 * pairs that loading and saving share. A click on one of the controls that decide what is enabled
 * runs update(), which stores the whole page and then reloads it, and the reload sets the enabled
 * states from the fresh record.
 */
#include "equation/options/RyEOptionsVectorPage.h"

#include "equation/RyEOptions.h"
#include "equation/options/OptionChoices.h"
#include "equation/options/OptionPictures.h"

RyEOptionsVectorPage::RyEOptionsVectorPage(RyEOptions* options, QWidget* parent)
    : RyEOptionsPage(options, parent)
{
    initOptionPictures();
    m_ui.setupUi(this);
    // The position in this list selects the entry of RyEOptionValues::LetterFlags, so the order
    // must match that table and each letter needs an entry there.
    m_letters = { m_ui.a, m_ui.b, m_ui.c, m_ui.d, m_ui.e, m_ui.f, m_ui.g, m_ui.h, m_ui.i, m_ui.j, m_ui.k,
        m_ui.l, m_ui.m, m_ui.n, m_ui.o, m_ui.p, m_ui.q, m_ui.r, m_ui.s, m_ui.t, m_ui.u, m_ui.v, m_ui.w,
        m_ui.x, m_ui.y, m_ui.z };
    // clicked() is emitted for the user's clicks but not for setChecked(), so the loading in
    // updateWidgets() does not call update() again.
    connect(m_ui.autorecognition, &QCheckBox::clicked, this, &RyEOptionsVectorPage::update);
    connect(m_ui.LCSelectLetters, &QRadioButton::clicked, this, &RyEOptionsVectorPage::update);
    connect(m_ui.LCBestGuess, &QRadioButton::clicked, this, &RyEOptionsVectorPage::update);
    connect(m_ui.LCIgnore, &QRadioButton::clicked, this, &RyEOptionsVectorPage::update);
}

QVector<RyEOptionsVectorPage::Choice> RyEOptionsVectorPage::_choices() const
{
    using V = RyEOptionValues;
    // A button's place in its group is the number stored, so LCSelectLetters stands for LowerCase
    // 2. updateWidgets() also relies on the order of the groups.
    return { { { m_ui.DCIgnore, m_ui.DCVectors, m_ui.DCLineSegments, m_ui.DCLines }, &V::DoubleCaps },
        { { m_ui.LCBold, m_ui.LCLineBelow, m_ui.LCTildeBelow, m_ui.LCArrow }, &V::DisplayVect },
        { { m_ui.LCIgnore, m_ui.LCBestGuess, m_ui.LCSelectLetters }, &V::LowerCase },
        { { m_ui.arrowTriangle, m_ui.arrowLines }, &V::ArrowHeadStyle } };
}

void RyEOptionsVectorPage::updateWidgets()
{
    RyEOptions* record = options();
    if (!record)
        return;
    m_ui.autorecognition->setChecked(record->UseAutomaticVectors);
    m_ui.detectColumnVectors->setChecked(record->DetectColumnVectors);
    const QVector<Choice> choices = _choices();
    for (const Choice& choice : choices)
        showChoice(choice.first, record->*choice.second);
    for (int i = 0; i < m_letters.size(); ++i)
        m_letters.at(i)->setChecked(record->*RyEOptionValues::LetterFlags[i]);

    // The arrowhead group, at index 3, and the column vector box stay enabled, as they do not
    // depend on automatic recognition.
    const bool automatic = record->UseAutomaticVectors;
    for (int i = 0; i < 3; ++i) // the double-capital and both lower-case groups
        for (QRadioButton* button : choices.at(i).first)
            button->setEnabled(automatic);
    // 2 is the position of LCSelectLetters in its group.
    for (QCheckBox* letter : qAsConst(m_letters))
        letter->setEnabled(automatic && record->LowerCase == 2);
}

void RyEOptionsVectorPage::updateOptions()
{
    RyEOptions* record = options();
    if (!record)
        return;
    record->UseAutomaticVectors = m_ui.autorecognition->isChecked();
    record->DetectColumnVectors = m_ui.detectColumnVectors->isChecked();
    for (const Choice& choice : _choices())
        readChoice(choice.first, record->*choice.second);
    for (int i = 0; i < m_letters.size(); ++i)
        record->*RyEOptionValues::LetterFlags[i] = m_letters.at(i)->isChecked();
}
