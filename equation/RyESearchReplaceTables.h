#pragma once

#include "equation/CSearchReplaceArray.h"

class RyEOptions;

// The six search-and-replace tables of one equation, the vocabulary its
// parse works with, filled from an options record by LoadSearchReplace.
//
// Loading is cheap after the first time a vocabulary is seen: the filled
// tables are kept process-wide for the last few distinct vocabularies and
// shared with every equation that loads the same one (each table detaches
// on its own when changed).
class RyESearchReplaceTables
{
public:
    // Fills the tables from the options, at the first call and afterwards
    // only when the options' ReloadTables is on:
    // - NumbersOnly: the Greek names are added to the main table (which is
    //   not emptied) and the others are left as they are;
    // - otherwise every table is set anew: macros ("%" pairs), entry
    //   shortcuts, the three vector arrows, the main table (relation,
    //   named, number-set, extra and mark symbols, the logic words,
    //   ticks, Greek letters, units, function names, inverse functions,
    //   "sqrt"/"sr"/"√", "root", "arc" and "div" where switched on, the
    //   big-operator words, modifiers, "+-" where switched on, the bar
    //   brackets, "!!" and " :") and the circled numbers.
    // Every filled table is sorted longest key first.
    void LoadSearchReplace(const RyEOptions& options);

    bool loaded = false; // LoadSearchReplace has filled the tables once

    CSearchReplaceArray macroTable; // TK_RAW, from MacroList
    CSearchReplaceArray shortcutTable; // TK_RAW, from EntryShortcuts
    CSearchReplaceArray arrowTable; // "-->", "<--", "<->"
    CSearchReplaceArray mainTable; // the symbol, name and word lists
    CSearchReplaceArray circledNumberTable; // TK_EQUATIONNUMBER, applied between blanks only
    CSearchReplaceArray spareTable; // stays empty

    // The letters that the Greek names of the options become ("π" for
    // "pi"), each once: a Greek letter typed as itself is cut out as a
    // Greek letter too. Letters of a symbol font (plain ASCII) are left out.
    QString greekLetters;

private:
    void _fill(const RyEOptions& options);
    void _addGreekOnly(const RyEOptions& options);
};
