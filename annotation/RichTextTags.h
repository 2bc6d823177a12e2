#pragma once

// Readers of the rich text that the toolkit's rich-text editor exports
// (QTextEdit::toHtml). They do not parse HTML: every annotation text has been
// loaded into an editor and exported again before it gets here, so they find
// fixed substrings of that export. Searches are case-sensitive and nesting is
// not recognised (the first closing tag after an opening tag ends the element).
//
// Annotation text comes from documents, so the texts are untrusted: no search
// relies on a count or a length in them, and a value that does not read as a
// usable number keeps the base setting.

#include "equation/RyFontColor.h"

#include <QString>
#include <QStringList>

namespace RyRichText
{

// The first element named `tag` at or after `from`, as three texts:
// [0] the whole element up to and including its closing tag, [1] its content,
// [2] its attribute text (after the blank that follows the tag name, up to the
// end of the opening tag). Three empty texts when there is no such element,
// or when its opening tag is not closed by ">" or it has no closing tag.
// "p" also finds a longer tag name that begins with "p".
QStringList _extractTag(const QString& text, const QString& tag, int from);

// The text cut at the elements named `tag` (an opening "<tag " with a blank):
// the text before the first element, each element whole, the text between two
// elements and the text after the last one, in order, each kept only as
// _append keeps it. An element without a closing tag runs to the end.
QStringList _splitTag(const QString& text, const QString& tag);

// Appends `piece` unless it is empty or begins with a line feed: the export
// puts a line feed between block elements, and that text is dropped.
void _append(QStringList& list, const QString& piece);

// The document's default format from the body element's attribute text:
// family, point size, weight (bold above 500) and italic, on a default font,
// and the colour black. A size that is not a number of points greater than 0
// and not above 1000, and a weight that is not a number, keep the default
// font's setting.
RyFontColor _getFont(const QString& attributeText);

// The value of the property `key` in a style text: the characters after the
// first `key` at or after `from` up to the next ";". Empty when `key` does not
// occur or no ";" follows it.
QString _findFontParameter(const QString& style, const QString& key, int from);

// `base` with the properties of a span's style text applied: family (unless
// keepFamily), point size (unless keepFamily and keepSize are both set),
// weight, italic, strike-out and underline (each on exactly when the style
// names it) and the text colour. A property that is absent, and a size or
// weight that does not read as a usable number, keeps the base's setting.
RyFontColor _modifyFont(const QString& style, const RyFontColor& base, bool keepFamily, bool keepSize);

// The text with the export's four character entities ("&quot;", "&amp;",
// "&gt;", "&lt;") decoded in one left-to-right pass: each entity is replaced
// once and the result is not scanned again, so "&amp;lt;" gives "&lt;".
QString decodeEntities(const QString& text);

} // namespace RyRichText
