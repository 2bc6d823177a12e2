#include "widgets/InterviewPages.h"

#include "widgets/ResourceIcons.h"
#include "widgets/ScreenFit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QWizardPage>

QString interviewPageStyleSheet()
{
    return QStringLiteral("QRadioButton::checked {background-color:rgb(220,255,220);}");
}

void buildInterviewPage(QWizardPage* page, const char* title, const char* question,
    const QVector<InterviewChoice>& choices, int iconSize,
    const std::function<void(const QString&, QRadioButton*)>& registerField)
{
    page->setTitle(QCoreApplication::translate("QWizardPage", title));
    // The question and the pictures scroll where the screen is smaller than
    // the page (four pictures of 240 pixels on a projector of 800 x 600),
    // so that the wizard's buttons stay on it.
    auto* scroller = new RyPageScroller(page);
    auto* content = new QWidget;
    auto* label = new QLabel(QCoreApplication::translate("QWizardPage", question), content);
    label->setWordWrap(true);
    page->setStyleSheet(interviewPageStyleSheet());
    auto* grid = new QGridLayout;
    QVector<QRadioButton*> buttons;
    for (const InterviewChoice& choice : choices) {
        auto* button = new QRadioButton(content);
        button->setIcon(resourceIcon(QString::fromLatin1(choice.picture)));
        button->setIconSize(QSize(iconSize, iconSize));
        grid->addWidget(button, choice.cell.y(), choice.cell.x());
        buttons.append(button);
    }
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(label);
    contentLayout->addLayout(grid);
    // On a wizard as large as its largest page, a smaller one stands at
    // the top.
    contentLayout->addStretch(1);
    scroller->setWidget(content);
    auto* layout = new QVBoxLayout;
    layout->addWidget(scroller);
    page->setLayout(layout);
    for (int i = 0; i < choices.size(); ++i)
        registerField(QString::fromLatin1(choices[i].field), buttons[i]);
}

void buildInterviewTextPage(QWizardPage* page, const char* title, const QVector<const char*>& paragraphs)
{
    page->setTitle(QCoreApplication::translate("QWizardPage", title));
    auto* layout = new QVBoxLayout;
    for (const char* text : paragraphs) {
        auto* label = new QLabel(QCoreApplication::translate("QWizardPage", text), page);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    page->setLayout(layout);
}
