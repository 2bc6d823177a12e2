/*
 * Lays out by hand a page that asks for a standard equation font and size, and registers its six
 * inputs as wizard fields. The choices form a chain: the font box governs the three fonts and the
 * size box, and both boxes together govern the size itself. Clicks on either box lead to
 * updateWidgets(), which works out all the enabled states again.
 */
#include "equation/options/RyEWizardPageStandardFont.h"

#include "widgets/InterviewPages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

RyEWizardPageStandardFont::RyEWizardPageStandardFont()
{
    setTitle(tr("Standard Equation Font"));
    auto* question
        = new QLabel(tr("Should I use a standard font (and font size) for equations, regardless of "
                        "font / font size set on toolbar?"));
    question->setWordWrap(true);
    setStyleSheet(interviewPageStyleSheet());

    m_useStandardFont = new QCheckBox(tr("Use Standard Font"));
    // The widgets are created without a parent; setLayout() below makes them children of the page,
    // which then owns them. Sharing that parent also makes the three radio buttons exclude one
    // another.
    m_cambria = new QRadioButton(tr("Cambria"));
    m_timesNewRoman = new QRadioButton(tr("Times New Roman"));
    m_arialHelvetica = new QRadioButton(tr("Arial/Helvetica"));
    m_useStandardSize = new QCheckBox(tr("Use Standard Font Size"));
    m_fontSize = new QSpinBox;
    // The value rises to the new minimum.
    m_fontSize->setRange(3, 48);

    auto* fonts = new QVBoxLayout;
    auto* recommended = new QLabel(tr("We recommend the following fonts for equations"));
    recommended->setWordWrap(true);
    fonts->addWidget(recommended);
    fonts->addWidget(m_cambria);
    fonts->addWidget(m_timesNewRoman);
    fonts->addWidget(m_arialHelvetica);

    // The dependent widgets stand one column to the right of the first box.
    auto* grid = new QGridLayout;
    grid->addWidget(m_useStandardFont, 0, 0);
    grid->addLayout(fonts, 1, 1);
    grid->addWidget(m_useStandardSize, 2, 1);
    grid->addWidget(m_fontSize, 3, 1);
    auto* layout = new QVBoxLayout;
    layout->addWidget(question);
    layout->addLayout(grid);
    setLayout(layout);

    // For a check box or radio button the field holds the checked state, for the spin box its
    // value.
    registerField(QStringLiteral("useStandardFont"), m_useStandardFont);
    registerField(QStringLiteral("cambria"), m_cambria);
    registerField(QStringLiteral("timesNewRoman"), m_timesNewRoman);
    registerField(QStringLiteral("arialHelvetica"), m_arialHelvetica);
    registerField(QStringLiteral("useStandardSize"), m_useStandardSize);
    registerField(QStringLiteral("fontSize"), m_fontSize);

    connect(m_useStandardFont, &QCheckBox::clicked, this, &RyEWizardPageStandardFont::updateWidgets);
    connect(m_useStandardSize, &QCheckBox::clicked, this, &RyEWizardPageStandardFont::updateWidgets);
}

// Both boxes share this slot, so the signal's argument does not tell which one was clicked; it is
// ignored and the boxes are read directly.
void RyEWizardPageStandardFont::updateWidgets(bool)
{
    const bool standardFont = m_useStandardFont->isChecked();
    m_cambria->setEnabled(standardFont);
    m_timesNewRoman->setEnabled(standardFont);
    m_arialHelvetica->setEnabled(standardFont);
    m_useStandardSize->setEnabled(standardFont);
    // The size box keeps its tick while disabled, so its state alone is not enough: with the font
    // box cleared and the size box ticked, the spin box must still be disabled.
    m_fontSize->setEnabled(standardFont && m_useStandardSize->isChecked());
}
