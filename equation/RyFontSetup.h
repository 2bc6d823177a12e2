#pragma once

#include <QString>
#include <QStringList>

// Maps the font families named by equation options and stored documents
// ("Symbol", "Cambria Math", "Cambria", "Times New Roman", "Arial") to
// installed families that carry the glyphs the typesetting draws with: the
// large-bracket and integral pieces, Greek letters and mathematical symbols.
// Stored records keep the original names; only font matching is redirected.
class RyFontSetup
{
public:
    // Installs the substitutions once per process; later calls do nothing.
    // Call after the application object exists, before anything is measured.
    static void install();

    // The family a named family is drawn with once install() has run.
    static QString substituteFor(const QString& family);

    // The characters the typesetting draws from the family, for checks.
    static QString requiredCharacters(const QString& family);

    // One line per family whose substitute is not installed or lacks one of
    // its required characters; empty when the set-up is complete.
    static QStringList problems();
};
