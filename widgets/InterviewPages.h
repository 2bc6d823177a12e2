#pragma once

#include <QPoint>
#include <QString>
#include <QVector>

#include <functional>

class QRadioButton;
class QWizardPage;

// Building interview pages (the first-start interview's and the equation
// conventions'): each asks one question and offers its answers as pictures
// on radio buttons without text, each button a boolean wizard field on its
// checked state.

struct InterviewChoice {
    const char* field; // wizard field name
    const char* picture; // resource path of the 183 x 183 picture
    QPoint cell; // (column, row) in the page's grid
};

// Titles the page, adds the word-wrapped question, the green background of
// the checked button and one button per choice with icons of `iconSize`
// pixels square, and hands each button to `registerField` with its field
// name (QWizardPage::registerField is protected). The question and the
// buttons scroll where the screen is smaller than the page (RyPageScroller);
// the buttons share one parent inside it. Texts are translated in the
// context "QWizardPage".
void buildInterviewPage(QWizardPage* page, const char* title, const char* question,
    const QVector<InterviewChoice>& choices, int iconSize,
    const std::function<void(const QString&, QRadioButton*)>& registerField);

// Titles the page and fills it with word-wrapped paragraphs, top to bottom
// (rich text shows its tags); no choices. Texts are translated in the
// context "QWizardPage".
void buildInterviewTextPage(QWizardPage* page, const char* title, const QVector<const char*>& paragraphs);

// The style sheet of every choice page.
QString interviewPageStyleSheet();
