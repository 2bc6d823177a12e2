#pragma once

#include <QChar>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// Finds the mathematics inside ordinary prose ("The slope is m = 3/4 here")
// for the automatic mode of annotations. The text is cut into words at every
// white-space character; each word gets a score, the product of the weights of
// the characters of its rewritten form (replaceUsedWords), and neutral words
// take on the character of their neighbours. A word whose final score is above
// 1 is mathematics. A word is never split, and each reported range also covers
// the separator after its word, so neighbouring mathematical words touch and
// the caller sees one run.
//
// Pure text work; the only outside input is the user's equation shortcuts,
// read from the settings group "Default Equation Options".
class RyAutoquate1
{
public:
    // One literal, case-sensitive replace-all of the word-replacement pass.
    struct Replacement {
        QString before;
        QString after;
    };

    // The analysis of `text`: replaces loadedText, words and wordScores.
    void load(QString text);

    // load(text), then one (start, length) for every mathematical word, in
    // word order. start indexes the text passed; length is the word's length
    // plus one (its separator). The last range reaches one character past the
    // end of the text, two with an odd number of double quotes: the caller
    // clamps. An empty list means no mathematics.
    QList<QPair<int, int>> equationList(QString text);

    // load(text), then the text as one line of equation notation in which the
    // runs of prose stand in double quotes, every separator written as a blank.
    QString RyEquationStr(QString text);

    // The unsmoothed score of one word (a product of weights, always > 0).
    double wordProbability(QString word) const;
    // The weight of one character at an index of the rewritten word.
    double rankChar(QChar c, int position) const;
    // "LHS" to "lhs", then "RHS" to "rhs", case-sensitive.
    QString replaceSpecificThreeUppercase(QString word) const;
    // The word-replacement pass: what a word counts as before it is weighed.
    QString replaceUsedWords(QString word) const;

    // The text last loaded, grave accents turned into degree signs.
    const QString& loadedText() const { return m_loadedText; }
    // Its words as split, empty words included; never empty after a load.
    const QStringList& words() const { return m_words; }
    // One smoothed score per word.
    const QVector<double>& wordScores() const { return m_wordScores; }

    // Within 1e-8 of 1, inclusive: the word takes the character of its neighbours.
    static bool isNeutral(double score);
    // Strictly above 1.
    static bool isMathematical(double score);

    // The built-in replacements in the order they run. The word is lower-cased
    // after the first lastEntryBeforeLowerCase of them, and the user's
    // shortcuts replaced after the first lastEntryBeforeShortcuts.
    static const QVector<Replacement>& replacementTable();
    static constexpr int lastEntryBeforeLowerCase = 28;
    static constexpr int lastEntryBeforeShortcuts = 91;

    // The non-empty shortcut names of the user's default equation options
    // (preset 0 read from "Default Equation Options"), in list order.
    static QStringList shortcutNames();

private:
    double _wordProbability(QString word, const QStringList& shortcuts) const;
    QString _replaceUsedWords(QString word, const QStringList& shortcuts) const;
    void _smoothScores();

    QString m_loadedText;
    QStringList m_words;
    QVector<double> m_wordScores;
};
