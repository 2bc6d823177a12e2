/*
 * Checks how a graph page and a collection of pages are written to XML and read back. xmlOf turns
 * either of them into bytes; those go to outlineOf, which lists the root and its direct children
 * for checks on structure, or to readInto, which fills another object for checks on what survives.
 * outlineOf parses with Qt's QXmlStreamReader, so the written form is judged apart from the
 * project's own reader. Tests that build a collection call deleteAll on it once its checks are
 * done.
 */
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "core/RyXmlStreamReader.h"
#include "core/RyXmlStreamWriter.h"

#include "GraphPageSupport.h"
#include "RyTestSupport.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtTest>

#include <memory>

namespace
{

std::unique_ptr<RyGraphWidget> documentPage()
{
    return std::make_unique<RyGraphWidget>(nullptr, true, true, 1.0);
}

template <typename Writable> QByteArray xmlOf(const Writable& source)
{
    QByteArray bytes;
    RyXmlStreamWriter writer(&bytes);
    // Indentation puts whitespace text between the elements, so readXML meets it in the round
    // trips and outlineOf has to skip it.
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    source.writeXML(writer);
    writer.writeEndDocument();
    return bytes;
}

// Reads `bytes` with the reader standing where the product window leaves it
// when it meets the element: inside, past the element's start.
template <typename Readable> void readInto(Readable& target, QByteArray bytes)
{
    // QBuffer keeps a pointer to the array, not a copy, so the by-value parameter must live as
    // long as the reader does.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    RyXmlStreamReader reader(&buffer);
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    // In indented input this lands on the whitespace before the first child; in the unspaced XML
    // of collectionAppendsPagesAndSelects it lands on the start of "selected" itself. readXML has
    // to cope with both.
    reader.readNext();
    target.readXML(reader);
}

// The root element's name and attributes, and its children with their
// texts (the text of a child's first own text run), in order.
struct Outline {
    QString root;
    QXmlStreamAttributes attributes;
    QStringList children;
    QStringList texts;
};

Outline outlineOf(const QByteArray& bytes)
{
    Outline outline;
    QXmlStreamReader reader(bytes);
    // 1 inside the root, 2 inside a child: for <a><b>1</b></a> it runs 1, 2, 1, 0, and the text
    // "1" is met at 2.
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (depth == 1) {
                outline.root = reader.name().toString();
                outline.attributes = reader.attributes();
            } else if (depth == 2) {
                outline.children << reader.name().toString();
                // The empty entry keeps texts index for index with children when a child has no
                // text, and makes last() valid below.
                outline.texts << QString();
            }
        } else if (reader.isEndElement()) {
            --depth;
        } else if (reader.isCharacters() && depth == 2 && !reader.isWhitespace()) {
            outline.texts.last() = reader.text().toString();
        }
    }
    // A parse error also ends the loop above, so the root's name is replaced to make the caller's
    // comparison fail on it.
    if (reader.hasError())
        outline.root = QStringLiteral("not XML");
    return outline;
}

} // namespace

// The XML form of pages and of the document of pages.
class TestPageXml : public QObject
{
    Q_OBJECT
private slots:
    void pageElementStoresEnteredFunctions();
    void pageElementRestoresDerivativeSwitchOnly();
    void collectionAppendsPagesAndSelects_data();
    void collectionAppendsPagesAndSelects();
    void collectionRoundTrip();
    void damagedXmlNeverHangs();
};

// After a regeneration a page with two inequations holds six functions; the
// element stores the two entered ones.
void TestPageXml::pageElementStoresEnteredFunctions()
{
    auto page = documentPage();
    addEntries(*page, { QStringLiteral("y<x"), QStringLiteral("y>x^2-3") });
    // Painting regenerates the page and brings the list from two functions to six. Without it the
    // count written could not tell entered functions from made ones.
    paintedPage(*page, 400, 300);
    QCOMPARE(page->functions().size(), 6);
    page->setShowAllDerivatives(true);

    const QByteArray xml = xmlOf(*page);
    const Outline outline = outlineOf(xml);
    QCOMPARE(outline.root, QStringLiteral("RyGraphWidget"));
    QCOMPARE(outline.attributes.value(QStringLiteral("version")).toString(), QStringLiteral("5"));
    QCOMPARE(outline.children,
        QStringList({ "ShowAllDeriv", "NumberFunctions", "RyOptionsFunction", "RyOptionsFunction" }));
    QCOMPARE(outline.texts.mid(0, 2), QStringList({ "1", "2" }));
    QVERIFY(xml.contains("y&lt;x"));
    QVERIFY(xml.contains("y&gt;x^2-3"));
}

void TestPageXml::pageElementRestoresDerivativeSwitchOnly()
{
    auto page = documentPage();
    addEntries(*page, { QStringLiteral("y=x^2"), QStringLiteral("y=sin(x)") });
    page->setShowAllDerivatives(true);
    // A value that differs from a new page's, so that the comparisons below can show the element
    // does not carry the graph options.
    page->graphOptions().planeOptions.xAxisOptions.Max = QStringLiteral("25");
    const QByteArray xml = xmlOf(*page);

    auto read = documentPage();
    readInto(*read, xml);
    QVERIFY(read->showAllDerivatives());
    QVERIFY(read->functions().isEmpty());
    QVERIFY(read->graphOptions() == documentPage()->graphOptions());
    QVERIFY(read->graphOptions().planeOptions.xAxisOptions.Max != QStringLiteral("25"));

    // "0" switches it off again.
    page->setShowAllDerivatives(false);
    // Read into the page whose switch is already on: a reader that ignored "0" would leave it on
    // and fail.
    readInto(*read, xmlOf(*page));
    QVERIFY(!read->showAllDerivatives());
}

void TestPageXml::collectionAppendsPagesAndSelects_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("expected");
    // Pages read are appended; each addition selects the page added.
    QTest::newRow("index of the second page read") << "1" << 0 << 1;
    QTest::newRow("index counts the pages held before") << "1" << 1 << 1;
    // With no page held the valid indices are 0 and 1, so 7 is not applied and the selection made
    // by the last addition, 1, stays.
    QTest::newRow("7 with two pages: the last page read") << "7" << 0 << 1;
    QTest::newRow("-1: the last page read") << "-1" << 1 << 2;
    QTest::newRow("not a number: the last page read") << "x" << 0 << 1;
}

void TestPageXml::collectionAppendsPagesAndSelects()
{
    QFETCH(QString, selected);
    QFETCH(int, held);
    QFETCH(int, expected);
    RyGraphCollection collection;
    for (int i = 0; i < held; ++i)
        collection.addGraphic(collection.newDocumentPage());
    const QVector<RyGraphicBase*> before = collection.pages();

    // Three RyGraphWidget elements, but two pages expected: the one nested in "unknown" must be
    // skipped with its parent. The last page element is empty, so its derivative switch must keep
    // the default, off.
    const QByteArray xml = QStringLiteral("<RyGraphCollection version=\"1\"><selected>%1</selected>"
                                          "<RyGraphWidget version=\"5\"><ShowAllDeriv>1</ShowAllDeriv>"
                                          "<NumberFunctions>0</NumberFunctions></RyGraphWidget>"
                                          "<unknown><RyGraphWidget/></unknown>"
                                          "<RyGraphWidget version=\"5\"/></RyGraphCollection>")
                               .arg(selected)
                               .toUtf8();
    // Connected after the held pages were added, so it records only signals sent during the read.
    QSignalSpy signalled(&collection, &RyGraphicCollection::updateSelection);
    {
        RyQuietMessages quiet;
        readInto(collection, xml);
    }
    QCOMPARE(collection.pages().size(), held + 2);
    QCOMPARE(collection.pages().mid(0, held), before);
    QCOMPARE(collection.selectedIndex(), expected);
    QVERIFY(!signalled.isEmpty());
    auto* first = qobject_cast<RyGraphWidget*>(collection.pages().at(held));
    auto* second = qobject_cast<RyGraphWidget*>(collection.pages().at(held + 1));
    QVERIFY(first && second);
    QVERIFY(first->showAllDerivatives());
    QVERIFY(!second->showAllDerivatives());
    // Pages as documents hold them: own constants and undo stack.
    QVERIFY(first->constants() && first->constants() != second->constants());
    QVERIFY(first->undoStack());
    collection.deleteAll();
}

void TestPageXml::collectionRoundTrip()
{
    RyGraphCollection collection;
    for (bool derivatives : { false, true, false }) {
        RyGraphWidget* page = collection.newDocumentPage();
        addEntries(*page, { QStringLiteral("y=x") });
        page->setShowAllDerivatives(derivatives);
        collection.addGraphic(page);
    }
    // Adding left the last page, 2, selected, and so does reading. Choosing 1 shows that the
    // stored index is really applied.
    collection.selectIndex(1);
    const QByteArray xml = xmlOf(collection);
    const Outline outline = outlineOf(xml);
    QCOMPARE(outline.root, QStringLiteral("RyGraphCollection"));
    QCOMPARE(outline.attributes.value(QStringLiteral("version")).toString(), QStringLiteral("1"));
    QCOMPARE(
        outline.children, QStringList({ "selected", "RyGraphWidget", "RyGraphWidget", "RyGraphWidget" }));
    QCOMPARE(outline.texts.first(), QStringLiteral("1"));

    RyGraphCollection read;
    {
        RyQuietMessages quiet;
        readInto(read, xml);
    }
    QCOMPARE(read.pages().size(), 3);
    QCOMPARE(read.selectedIndex(), 1);
    QVERIFY(qobject_cast<RyGraphWidget*>(read.pages().at(1))->showAllDerivatives());
    QVERIFY(!qobject_cast<RyGraphWidget*>(read.pages().at(2))->showAllDerivatives());
    collection.deleteAll();
    read.deleteAll();
}

// Cut and scrambled copies of a collection element are read to their end
// or to the first error: the reader always returns.
void TestPageXml::damagedXmlNeverHangs()
{
    RyGraphCollection source;
    for (int i = 0; i < 2; ++i) {
        RyGraphWidget* page = source.newDocumentPage();
        addEntries(*page, { QStringLiteral("y=x^2"), QStringLiteral("x^2+y^2<9") });
        source.addGraphic(page);
    }
    const QByteArray xml = xmlOf(source);
    source.deleteAll();

    // The fixed seed gives the same damage on every run, so a failing round can be repeated.
    QRandomGenerator random(35);
    RyQuietMessages quiet;
    for (int round = 0; round < 200; ++round) {
        // Even rounds keep 0 to size - 1 bytes, so the copy may be empty and is never whole.
        QByteArray damaged = xml.left(int(random.bounded(xml.size())));
        if (round % 2) {
            damaged = xml;
            // Odd rounds overwrite up to eight bytes of the whole text; a position may be drawn
            // twice or receive the value it had.
            for (int flips = 0; flips < 8; ++flips)
                damaged[int(random.bounded(damaged.size()))] = char(random.bounded(256));
        }
        RyGraphCollection collection;
        readInto(collection, damaged);
        // The source held two pages: damage may lose pages but must not add any.
        QVERIFY(collection.pages().size() <= 2);
        collection.deleteAll();
    }
}

QTEST_MAIN(TestPageXml)
#include "tst_pagexml.moc"
