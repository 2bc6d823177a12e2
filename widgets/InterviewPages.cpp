#include "widgets/InterviewPages.h"

#include "widgets/ResourceIcons.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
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
    auto* label = new QLabel(QCoreApplication::translate("QWizardPage", question), page);
    label->setWordWrap(true);
    page->setStyleSheet(interviewPageStyleSheet());
    auto* grid = new QGridLayout;
    QVector<QRadioButton*> buttons;
    for (const InterviewChoice& choice : choices) {
        auto* button = new QRadioButton(page);
        button->setIcon(resourceIcon(QString::fromLatin1(choice.picture)));
        button->setIconSize(QSize(iconSize, iconSize));
        grid->addWidget(button, choice.cell.y(), choice.cell.x());
        buttons.append(button);
    }
    auto* layout = new QVBoxLayout;
    layout->addWidget(label);
    layout->addLayout(grid);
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
