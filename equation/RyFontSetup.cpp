/*
 * Redirects font families to substitutes through one table and checks that those substitutes can
 * do the job. Installing, looking up and checking all read the same table, so a new row takes
 * effect in all three. The check asks for the characters of each original family and looks for
 * them in its substitute, returning its findings as text and changing nothing.
 */
#include "equation/RyFontSetup.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

namespace
{

struct FontSubstitute {
    const char* family;
    const char* substitute;
};

// The bracket and integral pieces (U+239B..U+23AD, U+2320, U+2321, U+23AE)
// exist in DejaVu Sans, not in the usual Symbol stand-ins.
const FontSubstitute substitutes[] = {
    { "Symbol", "DejaVu Sans" },
    { "Cambria Math", "DejaVu Math TeX Gyre" },
    { "Cambria", "Caladea" },
    { "Times New Roman", "Liberation Serif" },
    { "Arial", "Liberation Sans" },
};

QString bracketAndIntegralPieces()
{
    // Both ends of the range are included: 19 bracket pieces, then three integral characters, 22
    // in all.
    QString pieces;
    for (ushort c = 0x239B; c <= 0x23AD; ++c)
        pieces += QChar(c);
    pieces += QChar(0x2320);
    pieces += QChar(0x2321);
    pieces += QChar(0x222B);
    return pieces;
}

} // namespace

void RyFontSetup::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (const FontSubstitute& s : substitutes)
        QFont::insertSubstitution(QString::fromLatin1(s.family), QString::fromLatin1(s.substitute));
}

QString RyFontSetup::substituteFor(const QString& family)
{
    // Reads the table directly, so the answer does not depend on install() having run. The match
    // is exact and case-sensitive, and an unlisted family comes back unchanged.
    for (const FontSubstitute& s : substitutes)
        if (family == QLatin1String(s.family))
            return QString::fromLatin1(s.substitute);
    return family;
}

QString RyFontSetup::requiredCharacters(const QString& family)
{
    if (family == QLatin1String("Symbol"))
        return bracketAndIntegralPieces();
    // Greek letters, the multiplication signs, relation and logic symbols.
    const QString mathematics = QStringLiteral("αβγδεθλμπσφωΔΣΠΩ×·÷±∓≤≥≠≈∞√∑∏∫∂∈∉∪∩⊂⊃→⇒⇔∀∃¬∧∨°′");
    if (family == QLatin1String("Cambria Math"))
        return mathematics;
    // Every other family, listed in the table or not, gets this basic set.
    return QStringLiteral("AZaz09+-=()[]{}|/") + QStringLiteral("απθ×·±°");
}

QStringList RyFontSetup::problems()
{
    QStringList found;
    const QStringList installedFamilies = QFontDatabase().families();
    for (const FontSubstitute& s : substitutes) {
        const QString family = QString::fromLatin1(s.family);
        const QString substitute = QString::fromLatin1(s.substitute);
        if (!installedFamilies.contains(substitute)) {
            found << QStringLiteral("%1: the family %2 is not installed").arg(family, substitute);
            // Qt would quietly measure a fallback font for an absent family, so testing its
            // characters would say nothing about the substitute.
            continue;
        }
        const QFontMetrics metrics(QFont(substitute, 12));
        // Each missing character adds its own entry, its code padded to four hex digits: the
        // degree sign reads U+00b0.
        for (QChar c : requiredCharacters(family))
            if (!metrics.inFont(c))
                found << QStringLiteral("%1: %2 has no U+%3")
                             .arg(family, substitute)
                             .arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return found;
}
