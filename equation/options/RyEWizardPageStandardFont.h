#pragma once

#include <QWizardPage>

class QCheckBox;
class QRadioButton;
class QSpinBox;

// Interview page: whether equations take a standard font and font size
// whatever the toolbar says. The font buttons, "Use Standard Font Size" and
// the size depend on "Use Standard Font", the size also on "Use Standard
// Font Size" (see updateWidgets). Every widget is a wizard field of the same
// name as its member (without the m_); nothing reads the answers yet.
class RyEWizardPageStandardFont : public QWizardPage
{
    Q_OBJECT

public:
    RyEWizardPageStandardFont();

public slots:
    // The enabling rule, run by clicks on either check box only (the page
    // starts with every widget enabled): the font buttons and "Use Standard
    // Font Size" follow "Use Standard Font"; the size needs both boxes on.
    // The argument is of no account.
    void updateWidgets(bool);

private:
    // Children of the page.
    QCheckBox* m_useStandardFont;
    QRadioButton* m_cambria;
    QRadioButton* m_timesNewRoman;
    QRadioButton* m_arialHelvetica;
    QCheckBox* m_useStandardSize;
    QSpinBox* m_fontSize; // points, 3 to 48
};
