#pragma once

// The mark of a field whose typed text is refused (a number that does not
// read, a range the wrong way round): the field shows it with a light red
// ground and the reason as its tip, and a dialog's OK asks for it before it
// applies anything.

#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

// Marks `edit` with `reason`; an empty reason takes the mark away.
void showFieldRefusal(QLineEdit* edit, const QString& reason);
// The reason `edit` is marked with; empty when it is not marked.
QString fieldRefusal(const QLineEdit* edit);
// The first field inside `within`, in the order of the keyboard focus, that
// is marked and enabled (a disabled field is not applied); null when there
// is none. Hidden fields count: a page of a dialog that is not on show still
// holds what was typed in it.
QLineEdit* firstRefusedField(const QWidget* within);
// Runs `operation`, which writes the fields inside `within` back and loads
// them again, then gives each field inside `within` that was marked before
// it, holding a text the user typed (QLineEdit::isModified), that text
// back: a refused text stays in view, marked, until it is mended, where the
// value kept would otherwise take its place. A field marked for a text a
// load put in it shows what the load puts in it now.
void keepingRefusedTexts(QWidget* within, const std::function<void()>& operation);
