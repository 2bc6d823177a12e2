#include "dialogs/RyGWizardPageIntro.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

RyGWizardPageIntro::RyGWizardPageIntro()
{
    auto tr = [](const char* text) { return QCoreApplication::translate("QWizardPage", text); };
    setTitle(tr("Initial Preference Selection"));
    auto* layout = new QVBoxLayout;
    for (const char* text :
        { "School systems are very varied and have different \"standards\".  All options "
          "presented in this wizard are used in one or more locations around the world.  The "
          "wizard will help you customize Ry Graph so that it graphs exactly the way <b>YOU</b> "
          "need it to.",
            "Your choices will become your <b>default</b> settings.  You can always override your "
            "defaults for individual graphs.",
            "You can re-run this selection process from the Tools menu." }) {
        auto* label = new QLabel(tr(text), this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    setLayout(layout);
}
