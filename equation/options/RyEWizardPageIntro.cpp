/*
 * Builds a page of a title and three paragraphs through the shared text page builder; it registers
 * no fields and needs no picture bundle.
 */
#include "equation/options/RyEWizardPageIntro.h"

#include "widgets/InterviewPages.h"

#include <QCoreApplication>

RyEWizardPageIntro::RyEWizardPageIntro()
{
    // The paragraphs carry HTML tags such as <b>, so a translation has to keep them. The adjacent
    // literals of a paragraph join into one text.
    buildInterviewTextPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Initial Preference Selection"),
        {
            QT_TRANSLATE_NOOP("QWizardPage",
                "School systems are very varied and have different \"standards\".  All options presented in "
                "this wizard are used in one or more locations around the world.  The wizard will help you "
                "customize Ry Formula so that it renders equations exactly the way <b>YOU</b> need it to."),
            QT_TRANSLATE_NOOP("QWizardPage",
                "Your choices will become your <b>default</b> settings.  You can always override your "
                "defaults "
                "for individual equations."),
            QT_TRANSLATE_NOOP("QWizardPage", "You can re-run this selection process from the Tools menu."),
        });
}
