/*
 * Builds a text-only wizard page: a translated title and a vertical stack of translated
 * paragraphs, with no field registered.
 */
#include "dialogs/RyGWizardPageIntro.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

RyGWizardPageIntro::RyGWizardPageIntro()
{
    setTitle(QCoreApplication::translate("QWizardPage", "Initial Preference Selection"));
    // The macro only marks a text for extraction. The lookup happens in the loop below and must
    // use the same context, "QWizardPage", or the text stays untranslated.
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("QWizardPage",
            "School systems are very varied and have different \"standards\".  All options presented in "
            "this wizard are used in one or more locations around the world.  The wizard will help you "
            "customize Ry Graph so that it graphs exactly the way <b>YOU</b> need it to."),
        QT_TRANSLATE_NOOP("QWizardPage",
            "Your choices will become your <b>default</b> settings.  You can always override your defaults "
            "for individual graphs."),
        QT_TRANSLATE_NOOP("QWizardPage", "You can re-run this selection process from the Tools menu."),
    };
    auto* layout = new QVBoxLayout;
    for (const char* text : texts) {
        auto* label = new QLabel(QCoreApplication::translate("QWizardPage", text), this);
        // A plain-text label does not wrap by default and would ask for the paragraph's full
        // width.
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    setLayout(layout);
}
