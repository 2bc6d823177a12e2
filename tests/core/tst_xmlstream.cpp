/*
 * Checks the XML the writer produces and how the reader takes it back into typed variables. A
 * caller describes a container's children as a list of entries, each with a name, a type and
 * possibly a variable, then calls readNextElement until it answers "Finished". An empty answer
 * means a child was loaded or passed over; a nested child's name means the caller has to walk that
 * child itself before going on. The later tests cover cut, malformed and randomly damaged input,
 * where the walk still has to end and unreadable values must not disturb what variables hold,
 * doubles excepted.
 */
#include "core/NumberText.h"
#include "core/RyPen.h"
#include "core/RyXmlStreamReader.h"
#include "core/RyXmlStreamWriter.h"

#include "RyTestSupport.h"

#include <QBrush>
#include <QLoggingCategory>
#include <QtTest>

RY_ALSO_DECIMAL_COMMA

// The reader standing on the start of the document's first element.
static void startOn(RyXmlStreamReader& reader, const QString& xml)
{
    // Both readElement and readNextElement begin from a start tag, so the reader has to be moved
    // onto one before either is called.
    reader.addData(xml);
    reader.readNextStartElement();
}

class TestXmlStream : public QObject
{
    Q_OBJECT
private slots:
    // The reader's walk is followed through its debug lines, which are off
    // unless asked for.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("ry.debug.debug=true")); }
    void valueElements();
    void brushAndPen();
    void writeElementsWritesNothing();
    void walkOverAContainer();
    void skippedAndUnknownEntries();
    void integersRead_data();
    void integersRead();
    void doublesAndTexts();
    void flagsRead_data();
    void flagsRead();
    void inputEndingEarly();
    void malformedInputFinishes();
    void roundTrip();
    void mutatedInputEnds();
};

void TestXmlStream::valueElements()
{
    QString xml;
    RyXmlStreamWriter writer(&xml);
    writer.writeElement("selected", 3);
    writer.writeElement("PointDelta", 0.25);
    writer.writeElement("Big", 1234567.5);
    writer.writeElement("Negative", -3);
    writer.writeElement("ShowLow", true);
    writer.writeElement("ShowHigh", false);
    writer.writeElement("Title", QString("a<b & c"));
    // C++ converts a string literal to bool more readily than to QString, so this guards against
    // it being written as a flag, 1.
    writer.writeElement("Literal", "text");
    QString expected = "<selected>3</selected>"
                       "<PointDelta>0.25</PointDelta>"
                       "<Big>1234567.5</Big>"
                       "<Negative>-3</Negative>"
                       "<ShowLow>1</ShowLow><ShowHigh>0</ShowHigh>"
                       "<Title>a&lt;b &amp; c</Title>"
                       "<Literal>text</Literal>";
    // The only points in the expected text are the two decimal ones, in 0.25 and 1234567.5, so
    // replacing every point is enough.
    if (ryDecimalComma())
        expected.replace('.', ',');
    QCOMPARE(xml, expected);
}

void TestXmlStream::brushAndPen()
{
    QString xml;
    RyXmlStreamWriter writer(&xml);
    writer.writeElement("fill", QBrush(Qt::red));
    writer.writeElement("line", RyPen());
    QCOMPARE(xml,
        QString("<fill type=\"QBrush\"><style>1</style><r>255</r><g>0</g><b>0</b><a>255</a></fill>"
                "<line type=\"RyPen\"><style>1</style><r>0</r><g>0</g><b>0</b><a>255</a>"
                "<size>1</size><sizeString>1pt</sizeString></line>"));

    // The second writer works on the same string, so the first result has to go for the comparison
    // to hold one element.
    xml.clear();
    RyPen pen;
    pen.setWidthF(0.5);
    pen.setStyle(Qt::DashLine);
    pen.setColor(QColor(10, 20, 30, 40));
    RyXmlStreamWriter second(&xml);
    second.writeElement("p", pen);
    const QString half = ryDecimalComma() ? "0,5" : "0.5";
    // The single argument fills both %1 places, so the size and its text with "pt" must use the
    // same decimal sign.
    QCOMPARE(xml,
        QString("<p type=\"RyPen\"><style>2</style><r>10</r><g>20</g><b>30</b><a>40</a>"
                "<size>%1</size><sizeString>%1pt</sizeString></p>")
            .arg(half));
}

void TestXmlStream::writeElementsWritesNothing()
{
    QString xml;
    RyXmlStreamWriter writer(&xml);
    int n = 1;
    // Even a valid entry with a variable and a version of 3 must leave the string empty; this call
    // is not the counterpart of readNextElement.
    writer.writeElements("C", { RyXmlElementEntry("n", XmlInt, &n) }, 3);
    QCOMPARE(xml, QString());
}

void TestXmlStream::walkOverAContainer()
{
    RyXmlStreamReader reader;
    startOn(reader, "<C version=\"3\">\n  <n>7</n>\n  <x>9</x>\n  <sub><m>4</m></sub>\n</C>");
    int n = 0;
    int m = 0;
    // The nested entry has no variable: the reader only reports its name and leaves its contents
    // to the caller.
    const QList<RyXmlElementEntry> entries { RyXmlElementEntry("n", XmlInt, &n),
        RyXmlElementEntry("sub", XmlNested) };

    // Qt Test fails the function if an announced message does not arrive, so these calls assert
    // the debug lines as well as silence them. The version line belongs to the first call on the
    // container.
    QTest::ignoreMessage(QtDebugMsg, "Loading \"C\" Version 3");
    QTest::ignoreMessage(QtDebugMsg, "Loading \"n\"");
    QCOMPARE(reader.readNextElement("C", entries), QString());
    QCOMPARE(n, 7);
    // An element missing from the list is passed over whole and reported only in the debug output;
    // the caller gets the same empty answer as for a loaded one.
    QTest::ignoreMessage(QtDebugMsg, "Name not handled \"x\"");
    QCOMPARE(reader.readNextElement("C", entries), QString());
    QTest::ignoreMessage(QtDebugMsg, "Loading \"sub\"");
    QCOMPARE(reader.readNextElement("C", entries), QString("sub"));

    // The caller reads the nested element with its own loop.
    const QList<RyXmlElementEntry> inner { RyXmlElementEntry("m", XmlInt, &m) };
    QCOMPARE(reader.readNextElement("sub", inner), QString());
    QCOMPARE(m, 4);
    // This call takes the reader past the end of "sub". Without it the outer walk would resume
    // inside the nested element.
    QCOMPARE(reader.readNextElement("sub", inner), QString("Finished"));
    QCOMPARE(reader.readNextElement("C", entries), QString("Finished"));
    QCOMPARE(reader.readNextElement("C", entries), QString("Finished")); // input ran out
}

void TestXmlStream::skippedAndUnknownEntries()
{
    RyXmlStreamReader reader;
    startOn(reader, "<C><a>1</a><b><deep>2</deep></b><c>3</c><d>4</d></C>");
    int a = -1;
    int b = -1;
    int c = -1;
    // The four entries cover a skipped type with a variable, a type number the reader does not
    // know, a missing variable and a normal one. Note that `c` receives element "d".
    const QList<RyXmlElementEntry> entries { RyXmlElementEntry("a", XmlSkipped, &a),
        RyXmlElementEntry("b", RyXmlEntryType(9), &b), RyXmlElementEntry("c", XmlInt, nullptr),
        RyXmlElementEntry("d", XmlInt, &c) };
    QCOMPARE(reader.readNextElement("C", entries), QString());
    QTest::ignoreMessage(QtDebugMsg, "RyXmlStreamReader::_loadEntry Unknown Type for b");
    // The unknown entry is passed over together with its child "deep"; otherwise the following
    // calls would not line up with "c" and "d".
    QCOMPARE(reader.readNextElement("C", entries), QString());
    QCOMPARE(reader.readNextElement("C", entries), QString()); // no variable: skipped
    QCOMPARE(reader.readNextElement("C", entries), QString());
    QCOMPARE(reader.readNextElement("C", entries), QString("Finished"));
    QCOMPARE(a, -1);
    QCOMPARE(b, -1);
    QCOMPARE(c, 4);
}

void TestXmlStream::integersRead_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<int>("asShort");
    QTest::addColumn<int>("asSignedChar");
    QTest::addColumn<int>("asUnsignedChar");
    // -77 stands for "unchanged": every variable starts at its own form of -77.
    QTest::newRow("seven") << "7" << 7 << 7 << 7 << 7;
    QTest::newRow("negative") << "-3" << -3 << -3 << -3 << 253;
    // The fraction is cut off, not rounded: -2.9 becomes -2, which is 256 - 2 = 254 as an unsigned
    // char.
    QTest::newRow("truncated toward zero") << "-2.9" << -2 << -2 << -2 << 254;
    QTest::newRow("decimal comma") << "2,9" << 2 << 2 << 2 << 2;
    // 300 is 256 + 44, so one byte keeps 44 while a short still holds the whole number.
    QTest::newRow("low bits kept") << "300" << 300 << 300 << 44 << 44;
    QTest::newRow("255") << "255" << 255 << 255 << -1 << 255;
    QTest::newRow("not a number") << "abc" << -77 << -77 << -77 << 179;
    QTest::newRow("empty") << "" << -77 << -77 << -77 << 179;
    // Above the int limit of 2147483647 nothing is stored, not even in the narrower types, whereas
    // 300 is cut to its low bits. The range that counts is that of int.
    QTest::newRow("beyond int") << "3000000000" << -77 << -77 << -77 << 179;
    QTest::newRow("infinite") << "1/0" << -77 << -77 << -77 << 179;
    QTest::newRow("fraction") << "7/2" << 3 << 3 << 3 << 3;
}

void TestXmlStream::integersRead()
{
    QFETCH(QString, content);
    QFETCH(int, asInt);
    QFETCH(int, asShort);
    QFETCH(int, asSignedChar);
    QFETCH(int, asUnsignedChar);
    const QString element = "<v>" + content + "</v>";

    // Reading consumes the element, so each type gets a reader of its own over the same text.
    int i = -77;
    RyXmlStreamReader r1;
    startOn(r1, element);
    r1.readElement(i);
    QCOMPARE(i, asInt);

    short s = -77;
    RyXmlStreamReader r2;
    startOn(r2, element);
    r2.readElement(s);
    QCOMPARE(int(s), asShort);

    signed char sc = -77;
    RyXmlStreamReader r3;
    startOn(r3, element);
    r3.readElement(sc);
    QCOMPARE(int(sc), asSignedChar);

    unsigned char uc = static_cast<unsigned char>(-77);
    RyXmlStreamReader r4;
    startOn(r4, element);
    r4.readElement(uc);
    QCOMPARE(int(uc), asUnsignedChar);
}

void TestXmlStream::doublesAndTexts()
{
    RyXmlStreamReader reader;
    startOn(reader, "<C><d>2,5</d><e>pi/2</e><f>abc</f><t>hello &amp; bye</t><u></u><w/></C>");
    double d = 0;
    double e = 0;
    double f = 0;
    QString t;
    QString u = "kept";
    QString w = "kept too";
    // Steps from the start of C to the start of its first child. After each readElement the reader
    // stands on that child's end tag, so one readNext reaches the next start, provided no blanks
    // separate the elements.
    reader.readNext();
    reader.readElement(d);
    reader.readNext();
    reader.readElement(e);
    reader.readNext();
    reader.readElement(f);
    reader.readNext();
    reader.readElement(t);
    reader.readNext();
    reader.readElement(u);
    reader.readNext();
    reader.readElement(w);
    QCOMPARE(d, 2.5);
    QCOMPARE(e, RyPi / 2);
    // Unreadable text stores UndefinedNumber in a double, unlike the integers, which keep their
    // earlier value.
    QCOMPARE(f, UndefinedNumber);
    QCOMPARE(t, QString("hello & bye"));
    // An empty element leaves a text as it was, whether written as a pair of tags or as a single
    // one.
    QCOMPARE(u, QString("kept"));
    QCOMPARE(w, QString("kept too"));
}

void TestXmlStream::flagsRead_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("expected");
    QTest::newRow("1") << "1" << false << true;
    QTest::newRow("0") << "0" << true << false;
    QTest::newRow("true") << "true" << false << true;
    QTest::newRow("False") << "False" << true << false;
    // Any number other than zero counts as true, not just 1.
    QTest::newRow("2") << "2" << false << true;
    QTest::newRow("blank around") << " 1 " << false << true;
    // The unreadable text is tried from both starting values, since one row alone could not tell
    // keeping the value from setting a fixed one. The rows that do read a flag start from the
    // opposite value for the same reason.
    QTest::newRow("unreadable keeps true") << "maybe" << true << true;
    QTest::newRow("unreadable keeps false") << "maybe" << false << false;
    QTest::newRow("empty keeps") << "" << true << true;
}

void TestXmlStream::flagsRead()
{
    QFETCH(QString, content);
    QFETCH(bool, start);
    QFETCH(bool, expected);
    RyXmlStreamReader reader;
    startOn(reader, "<v>" + content + "</v>");
    bool flag = start;
    reader.readElement(flag);
    QCOMPARE(flag, expected);
}

void TestXmlStream::inputEndingEarly()
{
    int i = 5;
    RyXmlStreamReader r1;
    startOn(r1, "<v>7");
    // The digit 7 is there but the end tag is not, so the number counts as incomplete and the
    // variable keeps 5.
    r1.readElement(i);
    QCOMPARE(i, 5);

    double d = 1.5;
    RyXmlStreamReader r2;
    startOn(r2, "<v>7");
    r2.readElement(d);
    QCOMPARE(d, 1.5);

    QString t = "old";
    RyXmlStreamReader r3;
    startOn(r3, "<v>new<w>more"); // the last run before the input ends
    // A text differs from the numbers above: what was read is stored even though the end tag never
    // comes.
    r3.readElement(t);
    QCOMPARE(t, QString("new"));
}

void TestXmlStream::malformedInputFinishes()
{
    RyXmlStreamReader reader;
    // The end tag "y" does not match "x", which is an XML error. Nothing after it may be loaded,
    // so n stays 1 and the later 3 is not seen.
    startOn(reader, "<C><n>1</n><x>2</y><n>3</n></C>");
    int n = 0;
    const QList<RyXmlElementEntry> entries { RyXmlElementEntry("n", XmlInt, &n) };
    QStringList results;
    // The limit turns a walk that would not end into a failed check instead of a hanging test.
    for (int i = 0; i < 10; ++i) {
        results << reader.readNextElement("C", entries);
        if (results.last() == "Finished")
            break;
    }
    QCOMPARE(results.last(), QString("Finished"));
    QVERIFY(results.size() < 10);
    QCOMPARE(n, 1);
}

void TestXmlStream::roundTrip()
{
    QString xml;
    {
        RyXmlStreamWriter writer(&xml);
        writer.writeStartElement("R");
        // Attributes have to be written directly after the start tag, before any child element.
        writer.writeAttribute("version", "2");
        writer.writeElement("t", QString("x;y:z"));
        writer.writeElement("i", -12345);
        writer.writeElement("s", 300);
        writer.writeElement("f", true);
        writer.writeElement("g", false);
        writer.writeEndElement();
    }
    RyXmlStreamReader reader;
    startOn(reader, xml);
    QString t;
    int i = 0;
    short s = 0;
    bool f = false;
    bool g = true;
    const QList<RyXmlElementEntry> entries { RyXmlElementEntry("t", XmlText, &t),
        RyXmlElementEntry("i", XmlInt, &i), RyXmlElementEntry("s", XmlInt16, &s),
        RyXmlElementEntry("f", XmlFlag, &f), RyXmlElementEntry("g", XmlFlag, &g) };
    int calls = 0;
    // Five calls load the five children and the sixth answers "Finished" without being counted,
    // hence the expected 5. The limit of 20 stops a walk that does not end.
    while (reader.readNextElement("R", entries) != "Finished" && calls < 20)
        ++calls;
    QCOMPARE(calls, 5);
    QCOMPARE(t, QString("x;y:z"));
    QCOMPARE(i, -12345);
    QCOMPARE(s, short(300));
    QCOMPARE(f, true);
    QCOMPARE(g, false);
}

// Reads a container the way record readers do, descending into nested
// entries; gives the number of calls made, or -1 when the walk did not end.
static int readLikeARecord(RyXmlStreamReader& reader, const QString& container, int depth, int budget)
{
    QString text;
    int number = 0;
    short small = 0;
    bool flag = false;
    // One entry for each way the reader can treat a child: text, numbers, flag, skipped, unknown
    // type and nested. The variables only receive values; nobody looks at them.
    const QList<RyXmlElementEntry> entries { RyXmlElementEntry("t", XmlText, &text),
        RyXmlElementEntry("i", XmlInt, &number), RyXmlElementEntry("s", XmlInt16, &small),
        RyXmlElementEntry("f", XmlFlag, &flag), RyXmlElementEntry("k", XmlSkipped),
        RyXmlElementEntry("q", RyXmlEntryType(42)), RyXmlElementEntry("sub", XmlNested) };
    int calls = 0;
    while (calls < budget) {
        ++calls;
        const QString result = reader.readNextElement(container, entries);
        if (result == "Finished")
            return calls;
        if (result == "sub") {
            // Limits the recursion: a "sub" met at depth 21 or more is given up as a walk that did
            // not end.
            if (depth > 20)
                return -1;
            // The nested walk gets only what is left of the budget, so the total over all levels
            // stays within the first caller's limit. With nothing left it returns -1 at once.
            const int inner = readLikeARecord(reader, "sub", depth + 1, budget - calls);
            if (inner < 0)
                return -1;
            calls += inner;
        }
    }
    return -1;
}

void TestXmlStream::mutatedInputEnds()
{
    // Debug lines are switched on for this class, and thousands of damaged documents would flood
    // the output, so messages are dropped until the handler is restored.
    QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // The starting document uses every entry kind of readLikeARecord, plus an entity, a comment,
    // unknown elements and a "sub" within a "sub".
    const QString valid = "<R version=\"3\"><t>a &amp; b</t><i>-12</i><s>300</s><f>1</f><k><x>1</x></k>"
                          "<q>7</q><sub><i>4</i><sub><t>deep</t></sub><zz/></sub><!-- note --><u>9</u></R>";
    const QString alphabet = "<>/=\"&;! abikqstuRf01-.,sub";
    // A fixed seed gives the same damaged documents in each run, so a failure can be repeated.
    quint32 seed = 12345;
    auto next = [&seed](quint32 range) {
        // The unsigned arithmetic wraps at 2^32 by design. The lowest eight bits are shifted away
        // because in such a generator they repeat after short cycles.
        seed = seed * 1664525u + 1013904223u;
        // A range of zero occurs once an edit has emptied the text; answering 0 avoids a division
        // by zero.
        return range == 0 ? 0 : (seed >> 8) % range;
    };
    int failures = 0;
    for (int round = 0; round < 3000; ++round) {
        QString xml = valid;
        const int edits = 1 + int(next(6));
        for (int e = 0; e < edits; ++e) {
            // The range includes the position just past the last character, so edits can also
            // append.
            const int at = int(next(quint32(xml.size() + 1)));
            switch (next(4)) {
            case 0:
                xml.remove(at, 1 + int(next(8)));
                break;
            case 1:
                xml.insert(at, alphabet.at(int(next(quint32(alphabet.size())))));
                break;
            case 2:
                // Copies up to 29 characters from elsewhere in the text, which can duplicate whole
                // tags and deepen the nesting.
                xml.insert(at, xml.mid(int(next(quint32(xml.size()))), int(next(30))));
                break;
            default:
                xml.truncate(at);
                break;
            }
        }
        RyXmlStreamReader reader;
        reader.addData(xml);
        // Damage may have changed or removed the first tag, yet the walk below still asks for "R";
        // it has to end in that case too.
        reader.readNextStartElement();
        // Every call consumes at least one token, so the walk ends within
        // about one call per character.
        if (readLikeARecord(reader, "R", 0, xml.size() + 10) < 0)
            ++failures;
    }
    // Restored before the comparison, because a failing QCOMPARE returns from the function at once
    // and would leave messages silenced.
    qInstallMessageHandler(previous);
    QCOMPARE(failures, 0);
}

QTEST_GUILESS_MAIN(TestXmlStream)
#include "tst_xmlstream.moc"
