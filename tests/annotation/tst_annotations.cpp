/*
 * Checks how an annotation turns HTML with placeholder keys into painted text, and how a list
 * keeps annotations through undo, deep copies and streaming. Tests build their annotations
 * directly, change public fields or call the setters, then compare state, since little of this
 * shows in pixels. Qt Test runs initTestCase once for settings and fonts, then init before each
 * test function and each data row. The state the tests share is the application's QSettings, which
 * several of them fill with default fonts or options. Layout behaviour is read from the renderer's
 * layout counter rather than from the painted images.
 */
#include "RyTestSupport.h"

#include "annotation/RyAnnotation.h"
#include "annotation/RyAnnotationList.h"
#include "canvas/RyUndo.h"
#include "canvas/RyUndoCreate.h"
#include "core/Fonts.h"
#include "core/RyParameterString.h"
#include "equation/RyFontSetup.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace
{

// Builds by hand the bytes expected of a list record without entries: tag, version, count and a
// closing tag between slashes. The integer types matter because QDataStream writes a qint8 as one
// byte and a qint32 as four. For RyAnnotationList, 2 and 0 that is 36 + 1 + 4 + 40 = 81 bytes, as
// each string is a 4-byte length followed by UTF-16.
QByteArray listRecord(const QString& tag, qint8 version, qint32 count)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Fixes the stream format independently of the Qt release the test is built with; it has to
    // equal the version set in emptyListRecord, or the two byte arrays could differ for no reason
    // of the list's own.
    stream.setVersion(QDataStream::Qt_4_6);
    stream << tag << version << count << QLatin1Char('/') + tag + QLatin1Char('/');
    return bytes;
}

} // namespace

// The annotation as far as the page's tips need it (placeholders, plain text,
// anchoring, showing and hiding, copying) and the page's annotation list with
// its empty record.
class TestAnnotations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void newAnnotation();
    void placeholders();
    void substitution_data();
    void substitution();
    void doublingPlaceholders();
    void clearAndShow();
    void plainText();
    void parameterString();
    void anchoring();
    void copying();
    void copyInformation();
    void ownRenderer();
    void assignmentLaysOutAgain();
    void optionsOfThePage();

    void listAddsAndShows();
    void listOwnsBothHalves();
    void listDeepCopy();
    void emptyListRecord();
};

void TestAnnotations::initTestCase()
{
    // A failed QVERIFY leaves the function at once, and a failure in initTestCase keeps the test
    // functions from running, so none of them works on other settings than intended.
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

void TestAnnotations::init()
{
    // Default fonts and equation options written by one test would otherwise reach the next, where
    // for example plainText expects black text before it stores a colour of its own.
    QSettings().clear();
}

void TestAnnotations::newAnnotation()
{
    const RyAnnotation annotation;
    QVERIFY(!annotation.Shown);
    QVERIFY(!annotation.Visible);
    QVERIFY(!annotation.Anchored);
    QVERIFY(annotation.Html.isEmpty());
    QVERIFY(annotation.Replacements.isEmpty());
    QCOMPARE(annotation.Options, RyOptionsAnnotation());
    // Without a page the font colour stays invalid; the constructor that takes page options sets
    // one, as optionsOfThePage checks.
    QVERIFY(!annotation.FontColor.isValid());
    QCOMPARE(annotation.ObjectType, 0);
    QCOMPARE(annotation.FunctionIndex, 0);
    QCOMPARE(annotation.ObjectValue, 0.0);
    QCOMPARE(annotation.ExtraValue, 0);
    for (const RyPoint& p :
        { annotation.EdgePoint, annotation.GapPoint, annotation.LineStart, annotation.LineEnd })
        QCOMPARE(p, RyPoint(0, 0));
    QCOMPARE(annotation.Rect, QRectF());
    QVERIFY(!annotation.Selected);
}

void TestAnnotations::placeholders()
{
    RyAnnotation annotation;
    annotation.AddReplacement(QStringLiteral("$point"), QStringLiteral("( 1 , 2 )"));
    annotation.AddReplacement(QStringLiteral("$f1"), QStringLiteral("y<x & y>2"));
    // A repeated key is appended and not merged, so the list keeps both pairs in the order they
    // were added.
    annotation.AddReplacement(QStringLiteral("$point"), QStringLiteral("second"));
    QCOMPARE(annotation.Replacements.size(), 3);
    // Values are escaped when they are added, not when they are substituted. Only the angle
    // brackets change; the ampersand stays as it is.
    QCOMPARE(annotation.Replacements[1].value, QStringLiteral("y&lt;x & y&gt;2"));

    // Only the first pair of a key changes; an unknown key changes nothing.
    annotation.AddReplacement(QStringLiteral("$p"), QStringLiteral("x>1 & y<2"));
    QCOMPARE(annotation.Replacements[3].value, QStringLiteral("x&gt;1 & y&lt;2"));
    annotation.UpdateReplacement(QStringLiteral("$point"), QStringLiteral("<3>"));
    // Keys are compared with regard to case, so $Point does not find $point, and an update never
    // appends a pair for a key it cannot find.
    annotation.UpdateReplacement(QStringLiteral("$Point"), QStringLiteral("x"));
    annotation.UpdateReplacement(QStringLiteral("$nothing"), QStringLiteral("x"));
    // The parentheses around the braced value keep its comma from splitting the macro's arguments.
    QCOMPARE(annotation.Replacements[0],
        (RyAnnoReplace { QStringLiteral("$point"), QStringLiteral("&lt;3&gt;") }));
    QCOMPARE(annotation.Replacements[2].value, QStringLiteral("second"));
}

// The rows fix the order of work: pairs are taken one after the other in list order, and each pass
// replaces its key throughout the text as the earlier passes left it.
void TestAnnotations::substitution_data()
{
    QTest::addColumn<QStringList>("pairs"); // key and value alternating, in order
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("every occurrence") << QStringList { "$p", "(1, 2)" } << "At $p, or $p."
                                      << "At (1, 2), or (1, 2).";
    QTest::newRow("case-sensitive") << QStringList { "$p", "x" } << "$p $P"
                                    << "x $P";
    // The first pass uses up both occurrences, so the second pair finds nothing left to replace.
    QTest::newRow("the first of two pairs of a key")
        << QStringList { "$p", "first", "$p", "second" } << "$p and $p"
        << "first and first";
    // Pass $a turns the text into "[$b] $b", and pass $b, coming later, also reaches the inserted
    // key and gives "[2] 2".
    QTest::newRow("a later key in an inserted value") << QStringList { "$a", "[$b]", "$b", "2" } << "$a $b"
                                                      << "[2] 2";
    // The $b pass is over before $a inserts a new $b, so that one stays in the result.
    QTest::newRow("an earlier key is not looked for again") << QStringList { "$b", "2", "$a", "[$b]" } << "$a"
                                                            << "[$b]";
    // Keys are not matched as whole words: $f takes the start of $f1 and leaves "f1", in which the
    // pair for $f1 finds nothing. A longer key therefore has to stand before its own prefix.
    QTest::newRow("a key inside a longer one") << QStringList { "$f", "f", "$f1", "g" } << "$f1"
                                               << "f1";
    // An empty search string matches at every position, so using this pair would scatter xx
    // through the text.
    QTest::newRow("an empty key of a document is never used") << QStringList { "", "xx", "$p", "1" } << "a $p"
                                                              << "a 1";
    QTest::newRow("escaped values") << QStringList { "$p", "y<x" } << "<p>$p</p>"
                                    << "<p>y&lt;x</p>";
    QTest::newRow("no pairs") << QStringList() << "$p"
                              << "$p";
}

void TestAnnotations::substitution()
{
    QFETCH(QStringList, pairs);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    RyAnnotation annotation;
    // The bound i + 1 ignores a key without a value and makes no call for an empty list; four
    // strings give the pairs at 0 and 2.
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        annotation.AddReplacement(pairs.at(i), pairs.at(i + 1));
    QCOMPARE(annotation.substituted(text), expected);
}

void TestAnnotations::doublingPlaceholders()
{
    // Forty pairs of a document, each doubling the text: 2^40 copies if
    // nothing stopped them. A pair that would take the text past the limit
    // is skipped, and the annotation paints its bounded text.
    RyAnnotation annotation;
    annotation.setFromPlainText(QStringLiteral("Start $0; end"));
    // Pair i replaces "$i;" by two copies of the next key, so after pair 16 there are 2^17 copies
    // of "$17;". The semicolon is part of the key and keeps "$1;" from matching inside "$17;".
    for (int i = 0; i < 40; ++i)
        annotation.AddReplacement(QStringLiteral("$%1;").arg(i), QStringLiteral("$%1;$%1;").arg(i + 1));
    const QString text = annotation.substituted(annotation.Html);
    QVERIFY(text.size() <= RyAnnotation::MaximumSubstitutedLength);
    // The result must also be more than half the limit, because a doubling is refused only when it
    // would not fit. The 131072 copies of "$17;" take 524288 characters; the next step would need
    // 1048576 and is skipped, after which the later keys no longer occur.
    QVERIFY(text.size() > RyAnnotation::MaximumSubstitutedLength / 2);
    QVERIFY(text.contains(QLatin1String("Start $17;$17;")));
    QVERIFY(!text.contains(QLatin1String("$18;")));

    annotation.Show(true);
    QImage image(800, 600, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QElapsedTimer timer;
    timer.start();
    annotation.Draw(&painter, 1);
    // The time is logged and not compared, so a slow machine does not fail the test.
    qInfo("painted %d characters in %lld ms", int(text.size()), timer.elapsed());
    QCOMPARE(annotation.Renderer.paragraphs().size(), 1);
    // The image is 800 pixels wide, so this width shows that the one paragraph is laid out beyond
    // the image's edge.
    QVERIFY(annotation.Rect.width() > 10000);

    // A pair that would take the text past the limit is skipped, one that
    // reaches it exactly is not, and one that shortens the text always runs.
    RyAnnotation limited;
    limited.AddReplacement(QStringLiteral("$g"), QStringLiteral("ggg"));
    limited.AddReplacement(QStringLiteral("$shrink"), QStringLiteral("y"));
    const int limit = RyAnnotation::MaximumSubstitutedLength;
    // Leaves room for exactly the three characters of ggg. With "$g" the text grows from limit - 1
    // to limit and the pair runs; with one more x it would reach limit + 1 and the key stays.
    const QString filler(limit - 3, QLatin1Char('x'));
    QCOMPARE(limited.substituted(filler + QStringLiteral("$g")).size(), limit);
    QCOMPARE(limited.substituted(filler + QStringLiteral("x$g")), filler + QStringLiteral("x$g"));
    // The text starts at limit + 9, so $g is skipped, while $shrink loses six characters and runs
    // although the result, limit + 3, is still over the limit. A skipped pair does not end the
    // passes.
    QCOMPARE(limited.substituted(filler + QStringLiteral("xx$g $shrink")), filler + QStringLiteral("xx$g y"));
}

void TestAnnotations::clearAndShow()
{
    QSettings settings;
    // Stores the opposite of what is expected after Clear, which shows that clearing does not take
    // this option from the settings.
    settings.setValue(QStringLiteral("Default Equation Options/useStandardFont"), true);
    settings.sync();

    RyAnnotation annotation;
    annotation.Html = QStringLiteral("<p>x</p>");
    annotation.AddReplacement(QStringLiteral("$point"), QStringLiteral("1"));
    annotation.Origin = QStringLiteral("RyG4");
    annotation.Options.EquationOptions.useStandardFont = true;
    // Show returns whether it changed anything, hence true here and false for the repeated call.
    QVERIFY(annotation.Show(true));
    QVERIFY(annotation.Shown && annotation.Visible);
    QVERIFY(!annotation.Show(true)); // already shown

    // Clear returns whether the annotation was shown before. With false it empties the text and
    // resets the options but keeps the replacements and Origin; with true, as below, the
    // replacements go too.
    QVERIFY(annotation.Clear(false));
    QVERIFY(annotation.Html.isEmpty());
    QCOMPARE(annotation.Replacements.size(), 1);
    QVERIFY(!annotation.Shown && !annotation.Visible);
    QVERIFY(!annotation.Options.EquationOptions.useStandardFont);
    QCOMPARE(annotation.Origin, QStringLiteral("RyG4"));

    QVERIFY(!annotation.Clear(true)); // it was hidden
    QVERIFY(annotation.Replacements.isEmpty());
}

void TestAnnotations::plainText()
{
    RyAnnotation annotation;
    // The text goes in as plain text: the line break counts as a second line, and <b> has to come
    // back from the HTML as three characters, not as markup.
    annotation.setFromPlainText(QStringLiteral("Local Maximum\n( 1 , 2 ) <b>"));
    QCOMPARE(annotation.LineCount, 2);
    QCOMPARE(annotation.FontColor, QColor(Qt::black));
    QCOMPARE(annotation.Font.family(), RyDefaultFont().family());
    QTextDocument document;
    document.setHtml(annotation.Html);
    QCOMPARE(document.toPlainText(), QStringLiteral("Local Maximum\n( 1 , 2 ) <b>"));

    QFont font(QStringLiteral("Serif"), 17);
    font.setItalic(true);
    QSettings settings;
    settings.setValue(QStringLiteral("Default Annotation Font/Font"), font);
    settings.setValue(QStringLiteral("Default Annotation Font/FontColor"), QColor(Qt::red));
    settings.sync();
    // The defaults are read at each call, so the same annotation takes the new font without being
    // built again.
    annotation.setFromPlainText(QStringLiteral("y intercept"));
    QCOMPARE(annotation.LineCount, 1);
    document.setHtml(annotation.Html);
    // Reads the format back from the first run of text, which shows that font and colour are
    // written into the HTML itself.
    const QTextCharFormat format = document.firstBlock().begin().fragment().charFormat();
    QCOMPARE(format.fontPointSize(), 17.0);
    QVERIFY(format.fontItalic());
    QCOMPARE(format.foreground().color(), QColor(Qt::red));
}

void TestAnnotations::parameterString()
{
    RyAnnotation annotation;
    annotation.SetParameterString(QStringLiteral("fn"), 3);
    annotation.SetParameterString(QStringLiteral("id"), -1);
    // Setting a key again replaces its value: reading fn back gives 4, not 3, and id keeps its
    // negative number.
    annotation.SetParameterString(QStringLiteral("fn"), 4);
    const RyParameterString parameters(annotation.ParameterString);
    QCOMPARE(parameters.GetInt(QStringLiteral("fn")), 4);
    QCOMPARE(parameters.GetInt(QStringLiteral("id")), -1);
}

void TestAnnotations::anchoring()
{
    RyAnnotation annotation;
    // The pixel position is divided by the zoom before it is stored: 300 / 1.5 = 200 and 150 / 1.5
    // = 100. The anchor type goes into the options, and the call sets Visible but leaves Shown
    // alone.
    annotation.UpdateAnchor(RyPoint(1.5, -2), QPointF(300, 150), 4, 1.5);
    QCOMPARE(annotation.AnchorPoint, RyPoint(1.5, -2));
    QCOMPARE(annotation.Anchor, QPointF(200, 100));
    QCOMPARE(annotation.Options.AnchorType, 4);
    QVERIFY(annotation.Anchored);
    QVERIFY(annotation.Visible);
    QVERIFY(!annotation.Shown);

    annotation.UpdateAnchor(RyPoint(0, 0), QPointF(10, 20), NoAnchor, 0);
    QVERIFY(!annotation.Anchored);
    QCOMPARE(annotation.Anchor, QPointF(10, 20)); // a zoom of 0 counts as 1
}

void TestAnnotations::copying()
{
    RyAnnotation tip;
    tip.ObjectType = 26;
    tip.FunctionIndex = 2;
    tip.Origin = QStringLiteral("RyG4");
    tip.ParameterString = QStringLiteral("*PST*:POI4;px:1");
    tip.AddReplacement(QStringLiteral("$point"), QStringLiteral("( 1 , 2 )"));
    tip.UpdateAnchor(RyPoint(1, 2), QPointF(40, 50), 3, 1);
    tip.Options.decimalPoint = 5;
    // Also gives the tip a valid font colour, without which the last check of the copy's invalid
    // colour would prove nothing.
    tip.setFromPlainText(QStringLiteral("Point $point"));
    tip.Show(true);

    const RyAnnotation copy(tip);
    QCOMPARE(copy.ObjectType, 26);
    QCOMPARE(copy.FunctionIndex, 2);
    QCOMPARE(copy.Origin, tip.Origin);
    QCOMPARE(copy.ParameterString, tip.ParameterString);
    QCOMPARE(copy.Replacements, tip.Replacements);
    QCOMPARE(copy.AnchorPoint, tip.AnchorPoint);
    QCOMPARE(copy.Anchor, tip.Anchor);
    QCOMPARE(copy.Options, tip.Options);
    QCOMPARE(copy.Html, tip.Html);
    QVERIFY(copy.Anchored && copy.Shown && copy.Visible);
    // The font and colour of plain text are not copied.
    QVERIFY(!copy.FontColor.isValid());
}

void TestAnnotations::copyInformation()
{
    // What a new annotation takes from the hover tip: everything but its
    // own margin, equation mode, marker and border switches, and font.
    QSettings settings;
    // Size 15 differs from the 9 the tip gets below, so the size found in the note tells which of
    // the two it came from.
    settings.setValue(QStringLiteral("Default Annotation Font/Font"), QFont(QStringLiteral("Serif"), 15));
    settings.setValue(QStringLiteral("Default Annotation Font/FontColor"), QColor(Qt::darkGreen));
    settings.sync();
    RyAnnotation tip;
    tip.setFromPlainText(QStringLiteral("Root $point"));
    tip.AddReplacement(QStringLiteral("$point"), QStringLiteral("(1, 0)"));
    tip.ObjectType = 26;
    tip.ObjectValue = 2.5;
    tip.ExtraValue = 3;
    tip.UpdateAnchor(RyPoint(1, 0), QPointF(40, 50), 6, 1);
    tip.Offset = RyVector(-5, 7);
    // This and the other values that must not be copied differ from a new annotation's defaults,
    // so that a wrongly copied one is noticed.
    tip.Margin = 30;
    tip.EquationMode = PlainTextEquations;
    tip.ShowAnchorMarker = true;
    tip.Border = false;
    tip.Options.decimalPoint = 4;
    tip.Options.MoveWithPoint = false;
    tip.Font = QFont(QStringLiteral("Sans"), 9);
    tip.FontColor = Qt::red;
    tip.Show(true);

    RyOptionsAnnotation page;
    page.AnchorType = 2;
    RyAnnotation note(&page);
    QCOMPARE(note.Options.AnchorType, 2);
    QCOMPARE(note.Font.pointSize(), 15);
    QCOMPARE(note.FontColor, QColor(Qt::darkGreen));
    // The target comes first. The options are replaced as a whole: the page's anchor type 2 gives
    // way to the 6 that UpdateAnchor stored in the tip.
    RyAnnotation::copyInformation(note, tip);
    QCOMPARE(note.Html, tip.Html);
    QCOMPARE(note.Replacements, tip.Replacements);
    QCOMPARE(note.ObjectType, 26);
    QCOMPARE(note.ObjectValue, 2.5);
    QCOMPARE(note.ExtraValue, 3);
    QCOMPARE(note.Anchor, QPointF(40, 50));
    QCOMPARE(note.Offset, RyVector(-5, 7));
    QCOMPARE(note.Options, tip.Options);
    QVERIFY(note.Anchored && note.Shown && note.Visible);
    QCOMPARE(note.Margin, 14);
    QCOMPARE(note.EquationMode, AutomaticEquations);
    QVERIFY(!note.ShowAnchorMarker);
    QVERIFY(note.Border);
    QCOMPARE(note.Font.pointSize(), 15);
    QCOMPARE(note.FontColor, QColor(Qt::darkGreen));

    // Assignment takes those four too, but never the font.
    RyAnnotation assigned(&page);
    // A separate statement, because initialising with = would call the copy constructor and not
    // the assignment operator tested here.
    assigned = tip;
    QCOMPARE(assigned.Margin, 30);
    QCOMPARE(assigned.EquationMode, PlainTextEquations);
    QVERIFY(assigned.ShowAnchorMarker);
    QVERIFY(!assigned.Border);
    QCOMPARE(assigned.Font.pointSize(), 15);
}

void TestAnnotations::ownRenderer()
{
    RyAnnotation tip;
    tip.setFromPlainText(QStringLiteral("Maximum at (2, 4)"));
    tip.Show(true);
    QImage image(300, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    tip.Draw(&painter, 1);
    QCOMPARE(tip.Renderer.layoutCount(), 1);

    RyAnnotation copy(tip);
    // A copy starts with an unused renderer and an empty text size; its own first Draw fills both.
    QCOMPARE(copy.Renderer.layoutCount(), 0);
    QCOMPARE(copy.TextSize, RyESize());
    copy.Html = QString();
    copy.setFromPlainText(QStringLiteral("Minimum"));
    copy.Draw(&painter, 1);
    // Drawing the tip after the copy must find its layout still in place; a renderer shared by the
    // two would have been laid out again for the other text.
    tip.Draw(&painter, 1);
    QCOMPARE(copy.Renderer.layoutCount(), 1);
    QCOMPARE(tip.Renderer.layoutCount(), 1);
    QVERIFY(copy.TextSize.width < tip.TextSize.width);
}

void TestAnnotations::assignmentLaysOutAgain()
{
    // The renderer's cache compares only a few equation options; an
    // assignment (an editor's OK, an undo) may change any of the others.
    RyAnnotation annotation;
    annotation.setFromPlainText(QStringLiteral("The line y = 2x + 1"));
    annotation.Show(true);
    QImage image(300, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    annotation.Draw(&painter, 1);
    annotation.Draw(&painter, 1);
    QCOMPARE(annotation.Renderer.layoutCount(), 1);

    RyAnnotation edited(annotation);
    edited.Options.EquationOptions.MultiplyStyle = 2;
    // Changing the copy leaves the original's layout valid, so the count rises only after the
    // assignment that follows.
    annotation.Draw(&painter, 1);
    QCOMPARE(annotation.Renderer.layoutCount(), 1);
    // The assignment itself has to invalidate the layout; if it did not, the next Draw could go on
    // showing the text with the old MultiplyStyle.
    annotation = edited;
    annotation.Draw(&painter, 1);
    QCOMPARE(annotation.Renderer.layoutCount(), 2);
    QCOMPARE(annotation.Renderer.options().MultiplyStyle, 2);
    annotation.Draw(&painter, 1); // once only
    QCOMPARE(annotation.Renderer.layoutCount(), 2);
}

void TestAnnotations::optionsOfThePage()
{
    RyOptionsAnnotation page;
    page.decimalPoint = 6;
    page.MoveWithPoint = false;
    const RyAnnotation fromPage(&page);
    QCOMPARE(fromPage.Options, page);
    QCOMPARE(fromPage.FontColor, QColor(Qt::black));
    QCOMPARE(fromPage.Font, RyDefaultFont());
    RyAnnotation reloaded;
    // A null page is accepted and gives default options, and the font colour is loaded all the
    // same.
    reloaded.LoadOptions(nullptr);
    QCOMPARE(reloaded.Options, RyOptionsAnnotation());
    QCOMPARE(reloaded.FontColor, QColor(Qt::black));
}

void TestAnnotations::listAddsAndShows()
{
    RyAnnotationList list;
    auto* anchored = new RyAnnotation;
    anchored->UpdateAnchor(RyPoint(), QPointF(), 3, 1);
    auto* loose = new RyAnnotation;
    // push_back returns the index of the new entry and shows the annotation; the anchor marker is
    // switched on only for an anchored one. The list takes ownership, so the test never deletes
    // either object.
    QCOMPARE(list.push_back(anchored), 0);
    QCOMPARE(list.push_back(loose), 1);
    QVERIFY(anchored->ShowAnchorMarker && anchored->Shown);
    QVERIFY(!loose->ShowAnchorMarker && loose->Shown && loose->Visible);
    // A null painter must be tolerated; the check is that the call returns.
    list.Draw(nullptr, 1.0, QRectF());
}

void TestAnnotations::listOwnsBothHalves()
{
    // Undo of a creation moves the annotation to the deleted half, redo back
    // to the end; the list deletes both halves (AddressSanitizer checks).
    auto list = std::make_unique<RyAnnotationList>();
    auto* first = new RyAnnotation;
    auto* second = new RyAnnotation;
    list->push_back(first);
    list->push_back(second);
    RyUndo undo;
    undo.OpenNew();
    // The record is added between OpenNew and CloseNew, and the undo and redo steps below are
    // likewise enclosed by their own open and close calls.
    undo.AddRec(new RyUndoCreate<RyAnnotation, RyAnnotationList>(list.get(), first));
    undo.CloseNew();
    undo.OpenForUndo();
    undo.GetUndoRec()->Undo();
    undo.CloseForUndo();
    QCOMPARE(list->activeHalf(), (QVector<RyAnnotation*> { second }));
    QCOMPARE(list->deletedHalf(), (QVector<RyAnnotation*> { first }));
    undo.OpenForRedo();
    undo.GetRedoRec()->Redo();
    undo.CloseForRedo();
    // The annotation that was first is now last: redo appends it and does not restore its old
    // index.
    QCOMPARE(list->activeHalf(), (QVector<RyAnnotation*> { second, first }));
    // Leaves one annotation in each half, so that destroying the list has to free from both.
    list->MovePtrToDeleted(second);
    list.reset();
}

void TestAnnotations::listDeepCopy()
{
    RyAnnotationList source;
    auto* shown = new RyAnnotation;
    shown->Origin = QStringLiteral("a");
    source.push_back(shown);
    auto* deleted = new RyAnnotation;
    deleted->Origin = QStringLiteral("b");
    source.push_back(deleted);
    source.MovePtrToDeleted(deleted);

    RyAnnotationList copy;
    // Both halves are copied as new objects. As each list deletes its own annotations, a shared
    // pointer would be deleted twice when the two lists go out of scope.
    copy.deepCopy(&source);
    QCOMPARE(copy.count(), 1);
    QCOMPARE(copy.deletedCount(), 1);
    QVERIFY(copy.at(0) != shown);
    QCOMPARE(copy.at(0)->Origin, QStringLiteral("a"));
    QCOMPARE(copy.deletedAt(0)->Origin, QStringLiteral("b"));
}

void TestAnnotations::emptyListRecord()
{
    RyAnnotationList list;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    stream << list;
    QFile golden(QStringLiteral(RY_TEST_SOURCE_DIR "/data/RyAnnotationList.empty.v12"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    // The stored file holds the format to bytes written earlier, while the second comparison
    // spells out their meaning: tag, version 2, no entries, closing tag.
    QCOMPARE(bytes, golden.readAll());
    QCOMPARE(bytes, listRecord(QStringLiteral("RyAnnotationList"), 2, 0));
}

// Supplies main and the application object that fonts and painting need. The moc output is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestAnnotations)
#include "tst_annotations.moc"
