// Annotation text read from a file is untrusted: the renderer must lay it out
// and paint it in bounded time, without opening anything the text names.
// CTest gives this test a short timeout (CMakeLists.txt); the FIFO case also
// unblocks itself, so that a fault fails instead of hanging.

#include "annotation/RyAEEquationString.h"
#include "annotation/RyAutoEquateRenderer.h"

#include "RichTextFixture.h"
#include "RyTestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Opens the FIFO for writing, again and again, until `done`: an open
// without waiting succeeds only while a reader has the FIFO open, which it
// then counts as found, and a reader blocked in open() gets its end of file.
// Whether the FIFO was opened is told by the reader's presence, not by how
// long the work took.
class FifoWatchdog
{
public:
    explicit FifoWatchdog(const QByteArray& path)
        : m_thread([this, path] {
            std::unique_lock<std::mutex> lock(m_mutex);
            do {
                const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_fired = true;
                    ::close(fd);
                }
            } while (!m_condition.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_done; }));
        })
    {
    }
    ~FifoWatchdog() { done(); }
    void done()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_condition.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    bool fired() const { return m_fired; }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_done = false;
    std::atomic<bool> m_fired { false };
    std::thread m_thread;
};

void paint(RyAutoEquateRenderer& renderer)
{
    QImage image(800, 600, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.size(&painter);
    renderer.drawText(&painter, 10, 10, 0x21, 0, true);
}

} // namespace

class TestUntrustedAnnotation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(ryUseProgramSettings()); }
    void resourcesAreNeverOpened_data();
    void resourcesAreNeverOpened();
    void longTextWithLongRun();
    void manyRuns();
    void deZoomManySizes();
};

void TestUntrustedAnnotation::resourcesAreNeverOpened_data()
{
    QTest::addColumn<QString>("html");

    const QString body
        = QStringLiteral("<html><head>%1</head><body%2><p>Slope <u>m=3/4</u> %3</p></body></html>");
    QTest::newRow("image") << body.arg(QString(), QString(), QStringLiteral("<img src=\"FIFO\" />"));
    QTest::newRow("image with a size")
        << body.arg(QString(), QString(), QStringLiteral("<img src=\"FIFO\" width=\"20\" height=\"20\" />"));
    QTest::newRow("image as a file address")
        << body.arg(QString(), QString(), QStringLiteral("<img src=\"file://FIFO\" />"));
    QTest::newRow("style sheet link") << body.arg(
        QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"FIFO\" />"), QString(), QString());
    QTest::newRow("imported style sheet") << body.arg(
        QStringLiteral("<style type=\"text/css\">@import url(\"FIFO\");</style>"), QString(), QString());
    QTest::newRow("body background") << body.arg(
        QString(), QStringLiteral(" background=\"FIFO\""), QString());
    QTest::newRow("background image style") << body.arg(
        QString(), QString(), QStringLiteral("<span style=\"background-image:url(FIFO)\">x</span>"));
}

void TestUntrustedAnnotation::resourcesAreNeverOpened()
{
    QFETCH(QString, html);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    html.replace(QLatin1String("FIFO"), fifo);

    FifoWatchdog watchdog(QFile::encodeName(fifo));
    RyAutoEquateRenderer renderer;
    renderer.set(html, RyEOptions(EP_TEXT), true);
    paint(renderer);
    // The hidden document laid out and painted, as a view of it would.
    renderer.editorHtml();
    QTextDocument& document = const_cast<QTextDocument&>(renderer.editor());
    QVERIFY(document.documentLayout()->documentSize().width() > 0);
    QImage image(400, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    document.drawContents(&painter);
    painter.end();
    watchdog.done();
    QVERIFY2(!watchdog.fired(), "the renderer opened the FIFO named in the text");
    QCOMPARE(renderer.paragraphs().size(), 1);
    QVERIFY(renderer.paragraphs().at(0).spans().size() >= 2);
}

void TestUntrustedAnnotation::longTextWithLongRun()
{
    QString words;
    while (words.size() < 90000)
        words += QStringLiteral("word after word ");
    QString formula;
    while (formula.size() < 20000)
        formula += QStringLiteral("1/(x+");
    RichTextFixture fixture;
    fixture.run(words).run(formula, underlined()).run(QStringLiteral(" ") + words);

    RyAutoEquateRenderer renderer;
    renderer.set(fixture.html(), RyEOptions(EP_TEXT), true);
    QCOMPARE(renderer.plainText().size(), 2 * words.size() + formula.size() + 1);
    paint(renderer);

    // The run is drawn as text: no equation span holds more than the
    // longest run the engine typesets.
    QCOMPARE(renderer.paragraphs().size(), 1);
    int drawnLength = 0;
    for (const auto& span : renderer.paragraphs().at(0).spans()) {
        drawnLength += span->text().size();
        if (dynamic_cast<const RyAEEquationString*>(span.get()))
            QVERIFY(span->text().size() <= RyAutoEquateParagraph::MaximumEquationLength);
    }
    QCOMPARE(drawnLength, renderer.plainText().size());
    QCOMPARE(renderer.parseCount(), 0);
}

void TestUntrustedAnnotation::manyRuns()
{
    // Runs of 500 characters, two to a line: each alone is short enough to
    // typeset, but a file may hold any number of them (two hundred runs of
    // nested fractions take the engine half a minute to measure, and seconds
    // at every paint). Numbers here, which typeset quickly even under the
    // sanitizers: the room counts characters, whatever they are.
    QString formula;
    while (formula.size() < 500)
        formula += QStringLiteral("1234567890");
    const int lines = 8;
    RichTextFixture fixture;
    for (int line = 0; line < lines; ++line) {
        if (line > 0)
            fixture.paragraph();
        fixture.run(formula, underlined()).run(QStringLiteral(" and ")).run(formula, underlined());
    }

    RyAutoEquateRenderer renderer;
    renderer.set(fixture.html(), RyEOptions(EP_TEXT), false);
    paint(renderer);

    // The first runs are typeset until the layout's room is used up; every
    // later run is drawn as text, and no character is lost.
    QCOMPARE(renderer.paragraphs().size(), lines);
    int typeset = 0;
    int equations = 0;
    for (const RyAutoEquateParagraph& paragraph : renderer.paragraphs()) {
        QString line;
        for (const auto& span : paragraph.spans()) {
            line += span->text();
            if (dynamic_cast<const RyAEEquationString*>(span.get())) {
                typeset += span->text().size();
                ++equations;
            }
        }
        QCOMPARE(line, formula + QStringLiteral(" and ") + formula);
    }
    QCOMPARE(equations, RyAutoEquateParagraph::MaximumEquationText / formula.size());
    QVERIFY(typeset <= RyAutoEquateParagraph::MaximumEquationText);
    QCOMPARE(renderer.parseCount(), equations);
    const auto typesetFirst = [](const RyAutoEquateParagraph& paragraph) {
        return dynamic_cast<const RyAEEquationString*>(paragraph.spans().at(0).get()) != nullptr;
    };
    QVERIFY(typesetFirst(renderer.paragraphs().constFirst()));
    QVERIFY(!typesetFirst(renderer.paragraphs().constLast()));
}

void TestUntrustedAnnotation::deZoomManySizes()
{
    // A hundred thousand sizes that are not in points and as many that are:
    // each is read where it stands, in time linear in the text.
    QString pixels;
    QString points;
    QString halved;
    for (int i = 0; i < 100000; ++i) {
        pixels += QStringLiteral("<span style=\" font-size:12px;\">x</span>");
        points += QStringLiteral("<span style=\" font-size:12pt;\">x</span>");
        halved += QStringLiteral("<span style=\" font-size:6pt;\">x</span>");
    }
    QSettings().setValue(QStringLiteral("BaseDoc/viewZoom"), 2.0);
    RyAutoEquateRenderer renderer;
    const QString tail = QStringLiteral("<span style=\" font-size:9pt;\">");
    QCOMPARE(renderer.deZoom(pixels + tail), pixels + QStringLiteral("<span style=\" font-size:4.5pt;\">"));
    QCOMPARE(renderer.deZoom(points), halved);
}

QTEST_MAIN(TestUntrustedAnnotation)
#include "tst_untrustedannotation.moc"
