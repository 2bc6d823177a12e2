#include "widgets/RefusedFields.h"

#include <QLineEdit>
#include <QToolTip>
#include <QVariant>
#include <QVector>

#include <utility>

namespace
{

// The ground of a field whose text is refused: a light red that keeps
// black text legible.
const QString RefusedFieldStyle = QStringLiteral("QLineEdit { background: rgb(255, 214, 214); }");

// The field's dynamic property that holds the reason.
const char* const RefusalProperty = "refusal";

} // namespace

void showFieldRefusal(QLineEdit* edit, const QString& reason)
{
    const QString previous = fieldRefusal(edit);
    // A style sheet, not a palette: an empty one gives the field back
    // exactly the look its style gives it.
    // Set only when it changes: setting a sheet polishes the field again.
    const QString sheet = reason.isEmpty() ? QString() : RefusedFieldStyle;
    if (edit->styleSheet() != sheet)
        edit->setStyleSheet(sheet);
    edit->setToolTip(reason);
    edit->setProperty(RefusalProperty, reason);
    // The reason shown beside the field when OK found it marked goes with
    // the mark.
    if (reason != previous && QToolTip::isVisible() && QToolTip::text() == previous)
        QToolTip::hideText();
}

QString fieldRefusal(const QLineEdit* edit)
{
    return edit->property(RefusalProperty).toString();
}

QLineEdit* firstRefusedField(const QWidget* within)
{
    if (!within)
        return nullptr;
    // The focus chain is a ring through every widget of the window; it is
    // walked once from `within`, whose descendants follow it.
    const QWidget* start = within;
    for (QWidget* each = within->nextInFocusChain(); each && each != start; each = each->nextInFocusChain()) {
        auto* edit = qobject_cast<QLineEdit*>(each);
        if (edit && within->isAncestorOf(edit) && edit->isEnabled() && !fieldRefusal(edit).isEmpty())
            return edit;
    }
    return nullptr;
}

void keepingRefusedTexts(QWidget* within, const std::function<void()>& operation)
{
    // Only what the user typed is kept: a field marked for what a load put
    // in it (a stored value another page has since mended) shows what the
    // load puts in it now.
    QVector<std::pair<QLineEdit*, QString>> typed;
    for (QLineEdit* edit : within->findChildren<QLineEdit*>())
        if (!fieldRefusal(edit).isEmpty() && edit->isModified())
            typed.append({ edit, edit->text() });
    operation();
    for (const auto& [edit, text] : qAsConst(typed)) {
        if (edit->text() != text)
            edit->setText(text);
        // Still the user's text for the next write-back and load.
        edit->setModified(true);
    }
}
