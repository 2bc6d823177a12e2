// Formatted text: an equation given as spans of character formats (a piece
// of mathematics in an annotation). The parse rewrites its text (table
// replacements, macros, the ring operator), so each token's characters are
// found again in a copy of the text that received the same rewrites, left to
// right, never using a character twice.

#include "equation/RyEquation6.h"

#include "equation/RyEToken.h"

#include <QVarLengthArray>

namespace
{

// Put before each character of a table key whose replacement is empty.
const QChar ProtectMark(0x07AC);
// Stands in for a character inside double quotes while the tables are applied.
const QChar QuoteMark(0x07AD);
const QChar RingOperator(0x2218);

// Hides quoted passages from the tables: their characters become QuoteMark
// and their contents go to `quotes`. The state runs on from one text to the
// next, so a passage may start in one span and end in another.
class QuoteMasker
{
public:
    explicit QuoteMasker(QStringList& quotes)
        : m_quotes(quotes)
    {
    }

    void mask(QString& text)
    {
        for (int i = 0; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('"')) {
                if (m_inQuote)
                    m_quotes.append(m_collected);
                m_collected.clear();
                m_inQuote = !m_inQuote;
            } else if (m_inQuote) {
                m_collected += text.at(i);
                text[i] = QuoteMark;
            }
        }
        // A passage still open is noted now and again when it closes; only
        // the lengths of the span texts are used afterwards.
        if (!m_collected.isEmpty())
            m_quotes.append(m_collected);
    }

private:
    QStringList& m_quotes;
    QString m_collected;
    bool m_inQuote = false;
};

// Puts the quoted passages back in place of their marks, from quote `next` on.
void restoreQuotes(QString& text, const QStringList& quotes, int& next)
{
    while (next < quotes.size()) {
        const int at = text.indexOf(QuoteMark);
        if (at < 0)
            return;
        text.replace(at, quotes.at(next).size(), quotes.at(next));
        ++next;
    }
}

// The function names that the ring operator "o" of the main table broke.
void repairFunctionNames(QString& text)
{
    static const char* const names[] = { "cos", "cot", "mod", "log" };
    for (const char* name : names) {
        const QString word = QLatin1String(name);
        QString broken = word;
        broken[1] = RingOperator;
        text.replace(broken, word);
    }
}

} // namespace

bool RyEquation6::Set(
    const QString& text, QList<QString> spans, const QList<RyFontColor>& formats, const RyEOptions& options)
{
    if (!forceParse && text == sourceText)
        return false;
    spanFormats = formats;
    forceParse = true; // the options take no part in this test
    Set(text, options);

    QString working = text;
    _rewriteLikeParse(working, spans);

    QBitArray used(working.size());
    int end = 0;
    int last = -1;
    rootList.allocateFormats(working, used, spans, end, last);
    return true;
}

void RyEquation6::_rewriteLikeParse(QString& working, QList<QString>& spans) const
{
    QStringList quotes;
    QuoteMasker masker(quotes);
    masker.mask(working);
    for (QString& span : spans)
        masker.mask(span);

    // Every table the parse may use, whatever switches gate it there; the
    // circled numbers are left out.
    for (const CSearchReplaceArray* table : { &m_tables.macroTable, &m_tables.arrowTable,
             &m_tables.spareTable, &m_tables.mainTable, &m_tables.shortcutTable }) {
        table->replaceAll(working);
        for (QString& span : spans)
            table->replaceAll(span);
    }

    working.remove(ProtectMark);
    for (QString& span : spans)
        span.remove(ProtectMark);
    repairFunctionNames(working);
    for (QString& span : spans)
        repairFunctionNames(span);

    int next = 0;
    restoreQuotes(working, quotes, next);
    for (QString& span : spans)
        restoreQuotes(span, quotes, next);
}

void RyETokenList::allocateFormats(QString& text, QBitArray& used, QList<QString>& spans, int& end, int& last)
{
    for (RyEToken* token : qAsConst(tokens)) {
        if (token)
            token->allocateFormats(text, used, spans, end, last);
    }
}

void RyEToken::allocateFormats(QString& text, QBitArray& used, QList<QString>& spans, int& end, int& last)
{
    // Tokens are met in the order their characters were typed: a bracket
    // group's opening, contents, closing; a fraction's numerator, bar,
    // denominator; any other token before its child lists. An explicit
    // stack keeps deep trees off the call stack.
    enum Step { Visit, Own, Opening, Closing };
    struct Item {
        RyEToken* token;
        Step step;
    };
    QVarLengthArray<Item, 32> stack;
    const auto pushList = [&stack](const RyETokenList& list) {
        for (int i = list.count() - 1; i >= 0; --i) {
            if (RyEToken* token = list.GetAt(i))
                stack.append(Item { token, Visit });
        }
    };
    stack.append(Item { this, Visit });
    while (!stack.isEmpty()) {
        const Item item = stack.last();
        stack.removeLast();
        RyEToken* token = item.token;
        switch (item.step) {
        case Own:
            token->_allocateFormatHelper(last, text, used, end, spans);
            break;
        case Opening:
        case Closing:
            token->_allocateFormatHelperBrackets(last, text, used, end, spans, item.step == Opening);
            break;
        case Visit:
            if (token->type == TK_BRACKETS) {
                stack.append(Item { token, Closing });
                pushList(token->firstList);
                stack.append(Item { token, Opening });
            } else if (token->type == TK_FRACTION) {
                pushList(token->secondList);
                stack.append(Item { token, Own });
                pushList(token->firstList);
            } else {
                pushList(token->thirdList);
                pushList(token->secondList);
                pushList(token->firstList);
                stack.append(Item { token, Own });
            }
            break;
        }
    }
}

void RyEToken::_allocateFormatHelper(
    int& last, QString& text, QBitArray& used, int& end, QList<QString>& spans)
{
    QString search = this->text;
    if (search == QLatin1String("root"))
        search.replace(QLatin1Char('o'), RingOperator); // as the main table left it
    if (type == TK_QUOTED)
        search.remove(QLatin1Char('"'));
    // Logical brackets and empty tokens have no characters of their own.
    if (search.isEmpty() || search == QLatin1String(",") || search == QLatin1String("(,)")) {
        formatIndex = last;
        return;
    }
    _allocateFormatAt(search, last, text, used, end, spans);
}

void RyEToken::_allocateFormatHelperBrackets(
    int& last, QString& text, QBitArray& used, int& end, QList<QString>& spans, bool opening)
{
    if (this->text.isEmpty() || this->text == QLatin1String(",")) {
        formatIndex = last;
        return;
    }
    const QString search = opening ? this->text.left(1) : this->text.right(1);
    _allocateFormatAt(search, last, text, used, end, spans);
}

void RyEToken::_allocateFormatAt(const QString& search, int& last, const QString& text, QBitArray& used,
    int& end, const QList<QString>& spans)
{
    int from = 0;
    int found = -1;
    while (from <= text.size()) {
        const int at = text.indexOf(search, from);
        if (at < 0)
            break;
        if (at < used.size() && used.testBit(at)) {
            from = at + 1;
            continue;
        }
        found = at;
        break;
    }
    if (found >= 0) {
        end = found + search.size();
        for (int i = found; i < end && i < used.size(); ++i)
            used.setBit(i);
        int position = found;
        int span = 0;
        for (const QString& spanText : spans) {
            if (position < spanText.size())
                break;
            position -= spanText.size();
            ++span;
        }
        formatIndex = span;
    }
    last = formatIndex;
}
