// The readers of the editor's rich-text export: the form of the export they
// rely on, cutting it into elements, and the fonts read from its styles.

#include "annotation/RichTextTags.h"

#include "RichTextFixture.h"
#include "RyTestSupport.h"

#include <QtTest>

RY_ALSO_DECIMAL_COMMA

using namespace RyRichText;

// Qt Test keeps column values as meta types, so a RyFontColor column needs this declaration. It
// has to stand outside any namespace and ahead of the first use.
Q_DECLARE_METATYPE(RyFontColor)

namespace
{

// The paragraph attributes the editor writes for a left-aligned paragraph.
const QString ParagraphStyle = QStringLiteral(
    "style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
    "text-indent:0px;\"");

// Yields three style entries at once: weight 600, the underline and the colour #ff0000.
QTextCharFormat boldRedUnderlined()
{
    QTextCharFormat format = underlined(Qt::red);
    format.setFontWeight(QFont::Bold);
    return format;
}

// Exported as background-color, a key that ends in the same letters as the text colour's and so
// can be mistaken for it.
QTextCharFormat background(const QColor& color)
{
    QTextCharFormat format;
    format.setBackground(color);
    return format;
}

// The two-paragraph document of the golden test.
void buildGoldenDocument(RichTextFixture& fixture)
{
    // The runs cover what the readers must tell apart: bare text, a paragraph with an additional
    // attribute, styled spans, and characters that the export has to escape.
    fixture.run(QStringLiteral("The area is"))
        .paragraph(Qt::AlignRight)
        .run(QStringLiteral("so "))
        .run(QStringLiteral("x^2<3"), boldRedUnderlined())
        .run(QStringLiteral(" & "))
        .run(QStringLiteral("note"), background(Qt::yellow));
}

// Both decorations are switched on here so that the tests can see a style turn them off. The size
// of 12 pt and the normal weight are the values that must survive an unusable style.
RyFontColor baseFormat()
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(12);
    font.setWeight(QFont::Normal);
    font.setUnderline(true);
    font.setStrikeOut(true);
    return RyFontColor { font, QColor(Qt::black) };
}

} // namespace

class TestRichTextTags : public QObject
{
    Q_OBJECT

private slots:
    void exportForm();
    void splitTag_data();
    void splitTag();
    void extractTag_data();
    void extractTag();
    void findFontParameter_data();
    void findFontParameter();
    void getFont_data();
    void getFont();
    void modifyFont_data();
    void modifyFont();
    void decodeEntities_data();
    void decodeEntities();
};

// The readers find fixed substrings of this form: a toolkit upgrade that
// changes it must be noticed here first.
void TestRichTextTags::exportForm()
{
    RichTextFixture fixture;
    buildGoldenDocument(fixture);
    // Details the readers depend on: a blank after each tag name that has attributes, a blank
    // before each key in most styles, a semicolon after each value, and a line feed between
    // paragraphs but none before the closing body tag.
    const QString expected = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                                            "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                                            "<html><head><meta name=\"qrichtext\" content=\"1\" /><style "
                                            "type=\"text/css\">\n"
                                            "p, li { white-space: pre-wrap; }\n"
                                            "</style></head><body style=\" font-family:'Liberation Serif'; "
                                            "font-size:12pt; font-weight:400; font-style:normal;\">\n"
                                            "<p ")
        + ParagraphStyle
        + QStringLiteral(">The area is</p>\n"
                         "<p align=\"right\" ")
        + ParagraphStyle
        + QStringLiteral(">so <span style=\" font-weight:600; text-decoration: underline; "
                         "color:#ff0000;\">x^2&lt;3</span> &amp; <span style=\" "
                         "background-color:#ffff00;\">note</span></p></body></html>");
    QCOMPARE(fixture.html(), expected);
}

// The pieces joined give back the text in order, apart from the line feeds between paragraphs.
// Elements keep their tags, and the text between them becomes pieces of its own.
void TestRichTextTags::splitTag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("pieces");

    RichTextFixture golden;
    buildGoldenDocument(golden);
    // The second of the three extracted parts is the content. It starts with the line feed that
    // follows the opening body tag, so the first row also covers a line feed ahead of the first
    // paragraph.
    const QString body = _extractTag(golden.html(), QStringLiteral("body"), 0).at(1);
    const QString first = QStringLiteral("<p ") + ParagraphStyle + QStringLiteral(">The area is</p>");
    const QString secondOpening = QStringLiteral("<p align=\"right\" ") + ParagraphStyle + QLatin1Char('>');
    const QString underlinedSpan = QStringLiteral(
        "<span style=\" font-weight:600; text-decoration: underline; color:#ff0000;\">x^2&lt;3</span>");
    const QString backgroundSpan = QStringLiteral("<span style=\" background-color:#ffff00;\">note</span>");
    QTest::newRow("paragraphs of a body: the line feeds between them dropped")
        << body << "p"
        << QStringList { first,
               secondOpening + QStringLiteral("so ") + underlinedSpan + QStringLiteral(" &amp; ")
                   + backgroundSpan + QStringLiteral("</p>") };
    // The second expected piece comes from the function under test itself. This row therefore
    // shows only that the added line feed changes nothing; the row above it proves the piece.
    QTest::newRow("body content with a line feed after the last paragraph")
        << body + QLatin1Char('\n') << "p" << QStringList { first, _splitTag(body, "p").value(1) };

    RichTextFixture abc;
    abc.run(QStringLiteral("a")).run(QStringLiteral("b"), underlined()).run(QStringLiteral("c"));
    // Using value instead of at gives an empty string if the fixture has no paragraph, so the row
    // fails instead of aborting the program.
    const QString abcContent = _extractTag(abc.paragraphs().value(0), QStringLiteral("p"), 0).at(1);
    QTest::newRow("a, a span, c") << abcContent << "span"
                                  << QStringList { "a",
                                         "<span style=\" text-decoration: underline;\">b</span>", "c" };
    QTest::newRow("spans and text in order")
        << QStringLiteral("so ") + underlinedSpan + QStringLiteral(" &amp; ") + backgroundSpan << "span"
        << QStringList { "so ", underlinedSpan, " &amp; ", backgroundSpan };
    QTest::newRow("a paragraph content without spans") << "plain text"
                                                       << "span" << QStringList { "plain text" };
    // No text gives no pieces, not a single empty one.
    QTest::newRow("empty text") << ""
                                << "span" << QStringList();
    // The split looks for the tag name followed by a blank, the form the export uses for its
    // spans. extractTag differs here and also accepts an opening without attributes.
    QTest::newRow("an opening without a blank is not split") << "a<span>b</span>c"
                                                             << "span" << QStringList { "a<span>b</span>c" };
    // The rest of the text is kept as the last piece, so no content is lost. extractTag answers
    // the same situation with three empty parts.
    QTest::newRow("an element without a closing tag runs to the end")
        << "a<span style=\"\">b"
        << "span" << QStringList { "a", "<span style=\"\">b" };
}

void TestRichTextTags::splitTag()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(QStringList, pieces);
    QCOMPARE(_splitTag(text, tag), pieces);
}

// The parts are the whole element, its content and its attributes, in that order. A failed search
// still gives three strings, so a caller may index them without checking the size.
void TestRichTextTags::extractTag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("from");
    QTest::addColumn<QStringList>("parts");

    RichTextFixture fixture;
    // The > in the text is exported as an entity, so the first bare > after the opening is the end
    // of the tag. The content comes back still escaped.
    fixture.run(QStringLiteral("5 > 3"), underlined(Qt::blue));
    const QString span = fixture.items().value(0);
    QTest::newRow("a span of the export")
        << span << "span" << 0
        << QStringList { span, "5 &gt; 3", "style=\" text-decoration: underline; color:#0000ff;\"" };
    const QString html = fixture.html();
    const int open = html.indexOf(QLatin1String("<body "));
    // The closing tag is 7 characters long, which is the 7 added below to include it in the whole
    // element.
    const int close = html.indexOf(QLatin1String("</body>"));
    const int contentStart = html.indexOf(QLatin1Char('>'), open) + 1;
    QTest::newRow("the body of the export")
        << html << "body" << 0
        << QStringList { html.mid(open, close + 7 - open), html.mid(contentStart, close - contentStart),
               "style=\" font-family:'Liberation Serif'; font-size:12pt; font-weight:400; "
               "font-style:normal;\"" };
    QTest::newRow("text without the tag") << "plain"
                                          << "span" << 0 << QStringList { "", "", "" };
    // Offset 3 lies inside the first opening, so the next opening is at 10. The closing tag at 6
    // belongs to the first element and must not be paired with the second.
    QTest::newRow("the second element, from after the first")
        << "<b x>1</b><b y>2</b>"
        << "b" << 3 << QStringList { "<b y>2</b>", "2", "y" };
    QTest::newRow("no attributes") << "<b>1</b>"
                                   << "b" << 0 << QStringList { "<b>1</b>", "1", "" };
    QTest::newRow("no closing tag") << "<b x>1"
                                    << "b" << 0 << QStringList { "", "", "" };
    // Without a > there is no end to the attributes, and nothing is returned, not even the part
    // that was read.
    QTest::newRow("opening tag never closed") << "<b x"
                                              << "b" << 0 << QStringList { "", "", "" };
    // The text has 10 characters; a start beyond them counts as not found.
    QTest::newRow("from past the end") << "<b x>1</b>"
                                       << "b" << 50 << QStringList { "", "", "" };
}

void TestRichTextTags::extractTag()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(int, from);
    QFETCH(QStringList, parts);
    QCOMPARE(_extractTag(text, tag, from), parts);
}

// The key is given with its colon, and the value is what stands between it and the next semicolon.
// An absent key and a value without a semicolon both give an empty string, so the caller cannot
// tell them apart.
void TestRichTextTags::findFontParameter_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("value");

    const QString style = exportedStyle(boldRedUnderlined());
    QTest::newRow("weight of the export") << style << "font-weight:" << 0 << "600";
    // The blank in front of the key keeps it from matching inside background-color.
    QTest::newRow("colour of the export") << style << " color:" << 0 << "#ff0000";
    QTest::newRow("absent key") << style << "font-size:" << 0 << "";
    QTest::newRow("no ; after the value") << " font-weight:600"
                                          << "font-weight:" << 0 << "";
    // The first key starts at 1, so a search from 2 has passed it and finds the 10pt of the
    // second.
    QTest::newRow("only a later occurrence counts from `from`") << " font-size:9pt; font-size:10pt;"
                                                                << "font-size:" << 2 << "10pt";
}

void TestRichTextTags::findFontParameter()
{
    QFETCH(QString, style);
    QFETCH(QString, key);
    QFETCH(int, from);
    QFETCH(QString, value);
    QCOMPARE(_findFontParameter(style, key, from), value);
}

void TestRichTextTags::getFont_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<RyFontColor>("expected");

    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setPointSizeF(9);
    serif.setWeight(QFont::Bold);
    serif.setItalic(true);
    // Bold is exported as the number 600, not as a word, and has to come back as QFont::Bold.
    QTest::newRow("Liberation Serif, 9 pt, weight 600, italic")
        << RichTextFixture(serif).bodyAttributes() << RyFontColor { serif, Qt::black };

    QFont plain(QStringLiteral("Liberation Serif"));
    plain.setPointSizeF(10.5);
    plain.setWeight(QFont::Normal);
    QTest::newRow("10.5 pt, normal, upright")
        << RichTextFixture(plain).bodyAttributes() << RyFontColor { plain, Qt::black };

    // A default font whose size the body cannot give keeps the default size.
    QFont pixels(QStringLiteral("Liberation Serif"));
    pixels.setPixelSize(16);
    // A default QFont supplies the expected size, because a font set in pixels has no point size
    // to carry over.
    QFont kept = QFont();
    kept.setFamily(QStringLiteral("Liberation Serif"));
    kept.setWeight(QFont::Normal);
    kept.setItalic(false);
    QTest::newRow("a size in pixels")
        << RichTextFixture(pixels).bodyAttributes() << RyFontColor { kept, Qt::black };
    // The size is too large to use and the weight is a word where a number is read. Both keep the
    // values of a default font, while family and style are still taken from the text.
    QTest::newRow("a hostile size and weight")
        << " font-family:'Liberation Serif'; font-size:99999pt; font-weight:bold; font-style:normal;"
        << RyFontColor { [] {
                            QFont f;
                            f.setFamily(QStringLiteral("Liberation Serif"));
                            f.setItalic(false);
                            return f;
                        }(),
               Qt::black };
}

void TestRichTextTags::getFont()
{
    QFETCH(QString, attributes);
    QFETCH(RyFontColor, expected);
    // Comparing one attribute at a time names the one that differs when a row fails, and leaves
    // out font properties the body does not carry.
    const RyFontColor font = _getFont(attributes);
    QCOMPARE(font.font.family(), expected.font.family());
    QCOMPARE(font.font.pointSizeF(), expected.font.pointSizeF());
    QCOMPARE(font.font.weight(), expected.font.weight());
    QCOMPARE(font.font.italic(), expected.font.italic());
    QCOMPARE(font.color, QColor(Qt::black));
}

void TestRichTextTags::modifyFont_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("keepFamily");
    QTest::addColumn<bool>("keepSize");
    QTest::addColumn<RyFontColor>("expected");

    // Every style below that names no decoration turns both off.
    RyFontColor plain = baseFormat();
    plain.font.setUnderline(false);
    plain.font.setStrikeOut(false);
    // Applies one change to a copy of the plain format. The reference it captures is valid because
    // it is called only within this function, while the rows are being built.
    const auto with = [&plain](auto change) {
        RyFontColor format = plain;
        change(format);
        return format;
    };
    const auto bold = with([](RyFontColor& f) { f.font.setWeight(QFont::Bold); });
    // Builds a style with just a weight, with the leading blank and closing semicolon of the
    // export.
    const auto weight = [](const char* value) { return QStringLiteral(" font-weight:%1;").arg(value); };

    // The result knows two weights: 900 and 700 both become Bold, and 500 and 300 both become
    // Normal.
    QTest::newRow("weight 900") << weight("900") << false << false << bold;
    QTest::newRow("weight 700") << weight("700") << false << false << bold;
    QTest::newRow("weight 500") << weight("500") << false << false << plain;
    QTest::newRow("weight 300") << weight("300") << false << false << plain;
    QTextCharFormat demiBold;
    demiBold.setFontWeight(QFont::DemiBold);
    // Qt 5 writes its own weight times 8, so demi-bold 63 gives 504 and medium 57 gives 456. The
    // limit for bold has to lie above 500 and no higher than 504 for these rows to hold together.
    QTest::newRow("demi-bold from the editor (504)") << exportedStyle(demiBold) << false << false << bold;
    QTextCharFormat medium;
    medium.setFontWeight(QFont::Medium);
    QTest::newRow("medium from the editor (456)") << exportedStyle(medium) << false << false << plain;
    QTest::newRow("weight not a number") << weight("bold") << false << false << plain;

    const auto italic = with([](RyFontColor& f) { f.font.setItalic(true); });
    QTextCharFormat italicFormat;
    italicFormat.setFontItalic(true);
    QTest::newRow("style italic") << exportedStyle(italicFormat) << false << false << italic;
    // The value is compared with regard to case, and the export writes it in lower case.
    QTest::newRow("style Italic") << " font-style:Italic;" << false << false << plain;

    QTextCharFormat sized;
    sized.setFontPointSize(10.5);
    const auto tenAndAHalf = with([](RyFontColor& f) { f.font.setPointSizeF(10.5); });
    QTest::newRow("size 10.5 pt") << exportedStyle(sized) << false << false << tenAndAHalf;
    // The base size of 12 pt survives only if family and size are both to be kept. The next two
    // rows set one flag each and still get 10.5.
    QTest::newRow("size kept only with both keeps") << exportedStyle(sized) << true << true << plain;
    QTest::newRow("keepSize alone does not keep the size")
        << exportedStyle(sized) << false << true << tenAndAHalf;
    QTest::newRow("keepFamily alone does not keep the size")
        << exportedStyle(sized) << true << false << tenAndAHalf;

    QTextCharFormat times;
    times.setFontFamily(QStringLiteral("Times New Roman"));
    // The export puts the family name in single quotes, which must not end up in the font's name.
    QTest::newRow("family Times New Roman")
        << exportedStyle(times) << false << false
        << with([](RyFontColor& f) { f.font.setFamily(QStringLiteral("Times New Roman")); });
    QTest::newRow("family kept") << exportedStyle(times) << true << false << plain;

    // The base has strike-out on as well. A style that names one decoration sets that one and
    // clears the other.
    QTest::newRow("underline alone") << exportedStyle(underlined()) << false << false
                                     << with([](RyFontColor& f) { f.font.setUnderline(true); });
    QTextCharFormat struck;
    struck.setFontStrikeOut(true);
    QTest::newRow("line-through alone")
        << exportedStyle(struck) << false << false << with([](RyFontColor& f) { f.font.setStrikeOut(true); });
    QTextCharFormat both = underlined();
    both.setFontStrikeOut(true);
    // Both names share one text-decoration entry, so each has to be looked for within the value.
    // The result equals the base, which started with both.
    QTest::newRow("underline and line-through") << exportedStyle(both) << false << false << baseFormat();
    QTest::newRow("neither") << exportedStyle(italicFormat) << false << false << italic;

    // A background must not be read as the text colour, so the black of the base stays.
    QTest::newRow("background yellow only")
        << exportedStyle(background(Qt::yellow)) << false << false << plain;
    // With both colours in one style, the green has to be picked whichever of the two entries
    // comes first.
    QTextCharFormat greenOnRed = background(Qt::red);
    greenOnRed.setForeground(QColor(0, 128, 0));
    QTest::newRow("green on a red background") << exportedStyle(greenOnRed) << false << false
                                               << with([](RyFontColor& f) { f.color = QColor(0, 128, 0); });

    // Sizes the font engine cannot use keep the base size.
    QTest::newRow("size abcpt") << " font-size:abcpt;" << false << false << plain;
    QTextCharFormat huge;
    huge.setFontPointSize(5000);
    QTest::newRow("size 5000 pt") << exportedStyle(huge) << false << false << plain;
    QTextCharFormat pixels;
    // Set as a raw property, since QTextCharFormat's size setter takes points. The export then
    // ends the value in px.
    pixels.setProperty(QTextFormat::FontPixelSize, 12);
    QTest::newRow("size 12 px") << exportedStyle(pixels) << false << false << plain;
    // QFont accepts only sizes above 0, so zero and negative values have to be filtered out before
    // they reach it.
    QTest::newRow("size 0 pt") << " font-size:0pt;" << false << false << plain;
    QTest::newRow("size -4 pt") << " font-size:-4pt;" << false << false << plain;
    // The upper limit is inclusive: 1000 is taken, while the 5000 above falls back to 12.
    QTest::newRow("size 1000 pt, the largest taken")
        << " font-size:1000pt;" << false << false << with([](RyFontColor& f) { f.font.setPointSizeF(1000); });
}

void TestRichTextTags::modifyFont()
{
    QFETCH(QString, style);
    QFETCH(bool, keepFamily);
    QFETCH(bool, keepSize);
    QFETCH(RyFontColor, expected);
    const RyFontColor base = baseFormat();
    const RyFontColor result = _modifyFont(style, base, keepFamily, keepSize);
    QCOMPARE(result, expected);
    // The base is reused for one run of text after another, so it must come through the call
    // unchanged.
    QCOMPARE(base, baseFormat());
}

void TestRichTextTags::decodeEntities_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");

    // The text is decoded in a single pass: "&amp;amp;" gives "&amp;", and that result is not
    // decoded again.
    QTest::newRow("one pass") << "&lt;b&gt; &amp;amp; &quot;"
                              << "<b> &amp; \"";
    // Replacing one entity after another, with the ampersand first, would turn this into a bare <
    // and so change what the user typed.
    QTest::newRow("an escaped entity stays literal") << "&amp;lt;"
                                                     << "&lt;";
    // Entities outside the known few are left as they are, including numeric ones.
    QTest::newRow("other entities stay") << "a&nbsp;b&#60;"
                                         << "a&nbsp;b&#60;";
    // Without the closing semicolon a name is not an entity.
    QTest::newRow("incomplete entities") << "&lt &amp"
                                         << "&lt &amp";
    // The search for the rest of an entity must stop at the end of the text.
    QTest::newRow("a bare ampersand at the end") << "R&"
                                                 << "R&";
    QTest::newRow("empty") << ""
                           << "";

    RichTextFixture fixture;
    // Sends all the escaped characters through the real export and back. The run has no format, so
    // the item is bare text without a span.
    fixture.run(QStringLiteral("if a<b & \"c\">d"));
    QTest::newRow("the editor's export") << fixture.items().value(0) << "if a<b & \"c\">d";
}

void TestRichTextTags::decodeEntities()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    // The qualified name is needed: inside this slot the plain name would find the slot itself,
    // which takes no arguments.
    QCOMPARE(RyRichText::decodeEntities(text), decoded);
}

QTEST_MAIN(TestRichTextTags)
#include "tst_richtexttags.moc"
