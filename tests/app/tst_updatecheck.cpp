/*
 * Runs the update checker against an HTTP server on the loopback interface and compares what it
 * requests, stores and shows. Before each test, init() empties the settings, points the endpoint
 * at that server and routes opened addresses into a list. A test then adjusts settings or the
 * reply, has the checker's dialogs recorded as text instead of shown, and triggers a check.
 * Requests, dialogs and opened addresses gather in members that init() clears, so the tests do not
 * build on each other. Line parsing and the dialog's own behaviour are tested directly, without
 * the server.
 */
#include "RyTestSupport.h"

#include "app/RyGraph5.h"
#include "app/RyUpdateAvailableDlg.h"
#include "app/RyUpdateChecker.h"
#include "app/RyVersionsDataLine.h"

#include <QAction>
#include <QDesktopServices>
#include <QHostAddress>
#include <QLabel>
#include <QNetworkReply>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace
{

// An HTTP server on the loopback interface: it records each request line
// and answers every request with the same status and body, then closes the
// connection.
class LocalHttpServer : public QObject
{
public:
    LocalHttpServer() { connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::_accept); }

    // Port 0 lets the system pick a free port, so address() is usable only after this has
    // succeeded.
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QString address() const
    {
        return QStringLiteral("http://127.0.0.1:%1/RyVersions.php").arg(m_server.serverPort());
    }
    // "200 OK", "404 Not Found", ...
    void setReply(const QByteArray& status, const QByteArray& body)
    {
        m_status = status;
        m_body = body;
    }

    // The request lines received ("GET /RyVersions.php HTTP/1.1").
    QStringList requests;

private:
    void _accept()
    {
        // One newConnection signal may stand for several waiting connections, so the queue is
        // emptied here.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // A request may arrive in several pieces. The buffer collects them for this one
            // connection and lives as long as the lambda that shares it.
            auto received = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
                received->append(socket->readAll());
                // The blank line ends the headers; until it is there, nothing is recorded or
                // answered. A request body is not waited for, which suffices for GET.
                if (!received->contains("\r\n\r\n"))
                    return;
                requests << QString::fromLatin1(received->left(received->indexOf("\r\n")));
                // The length is the byte count of the body, so a body with a zero byte in it is
                // announced and sent whole.
                socket->write("HTTP/1.1 " + m_status + "\r\nContent-Type: text/plain\r\nContent-Length: "
                    + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
                // Closes only after the buffered reply has been written; the disconnected signal
                // then deletes the socket.
                socket->disconnectFromHost();
            });
        }
    }

    QTcpServer m_server;
    QByteArray m_status = "200 OK";
    QByteArray m_body;
};

// The day the tests take as today.
const QDate Today(2026, 3, 15);

// What a shown dialog said: its heading, its version line and its two
// addresses, joined by "|".
QString describe(const RyUpdateAvailableDlg& dialog)
{
    return QStringList({ dialog.ui.label->text(), dialog.ui.versionCompare->text(), dialog.downloadAddress(),
                           dialog.whatsNewAddress() })
        .join(QLatin1Char('|'));
}

// Takes the key without its "Updates/" group and reads through a fresh QSettings object, which
// sees what other objects in this process have set. An absent key gives an invalid value.
QVariant stored(const char* key)
{
    return QSettings().value(QLatin1String("Updates/") + QLatin1String(key));
}

} // namespace

// The weekly update check against a server started by the test, its reply
// handling and the dialog it shows.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

public slots:
    // The desktop services' handler while a test runs.
    void open(const QUrl& url) { m_opened << url.toString(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void weeklyRule_data();
    void weeklyRule();
    void noUsableEndpointSendsNothing_data();
    void noUsableEndpointSendsNothing();
    void replies_data();
    void replies();
    void repliesAreReleased();
    void startUpChecks();
    void versionLines_data();
    void versionLines();
    void dialogTextsAndButtons();

private:
    // The checker records its dialogs in m_dialogs instead of showing them.
    void recordDialogs(RyUpdateChecker& checker);
    // Sends one request and waits until its reply has been handled.
    bool answered(RyUpdateChecker& checker);

    LocalHttpServer m_server;
    QStringList m_dialogs;
    QStringList m_opened;
};

// The server listens once for the whole run, as init() writes its address, port included, into the
// settings each time. If either check fails, Qt Test runs none of the test functions.
void TestUpdateCheck::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    QVERIFY(m_server.listen());
}

void TestUpdateCheck::recordDialogs(RyUpdateChecker& checker)
{
    // Only the text is kept, so nothing refers to the dialog once the runner has returned, and the
    // check goes on without waiting for a user.
    checker.setDialogRunner([this](RyUpdateAvailableDlg& dialog) { m_dialogs << describe(dialog); });
}

void TestUpdateCheck::init()
{
    QSettings settings;
    // CheckForUpdates, LastCheck and LastCheckMajor are thus absent at the start of each test,
    // whatever was stored before.
    settings.clear();
    settings.setValue(QStringLiteral("Updates/Endpoint"), m_server.address());
    m_server.requests.clear();
    m_server.setReply("200 OK", QByteArray());
    m_dialogs.clear();
    m_opened.clear();
    // The handled schemes go beyond the web ones: an address opened by mistake, such as a file,
    // lands in m_opened instead of reaching the desktop.
    for (const char* scheme : { "http", "https", "file", "ms-settings" })
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
}

void TestUpdateCheck::cleanup()
{
    // Must name the same schemes as init(), or a handler would stay registered after the test.
    for (const char* scheme : { "http", "https", "file", "ms-settings" })
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    QSettings settings;
    settings.clear();
    settings.sync();
}

bool TestUpdateCheck::answered(RyUpdateChecker& checker)
{
    // The spy counts only signals sent after its creation, so it has to exist before check() is
    // called.
    QSignalSpy handled(&checker, &RyUpdateChecker::replyHandled);
    // With true the request goes out even if CheckForUpdates is false; the "major, check off" row
    // of replies_data() depends on that.
    checker.check(true);
    // False after 10 seconds without a handled reply, and also if more than one was handled by
    // then.
    return handled.wait(10000) && handled.size() == 1;
}

void TestUpdateCheck::weeklyRule_data()
{
    QTest::addColumn<QVariant>("checkOn"); // invalid: absent
    QTest::addColumn<QVariant>("daysAgo"); // invalid: no LastCheck
    QTest::addColumn<bool>("requested");
    QTest::newRow("never checked") << QVariant() << QVariant() << true;
    QTest::newRow("6 days ago") << QVariant() << QVariant(6) << false;
    // More than seven days must have passed: 7 days ago sends nothing, 8 days ago sends a request.
    QTest::newRow("exactly a week ago") << QVariant() << QVariant(7) << false;
    QTest::newRow("8 days ago") << QVariant() << QVariant(8) << true;
    QTest::newRow("8 days ago, check on") << QVariant(true) << QVariant(8) << true;
    // The switch outranks the date: when it is off, neither an old check nor a missing one leads
    // to a request.
    QTest::newRow("check off") << QVariant(false) << QVariant(8) << false;
    QTest::newRow("check off, never checked") << QVariant(false) << QVariant() << false;
}

void TestUpdateCheck::weeklyRule()
{
    QFETCH(QVariant, checkOn);
    QFETCH(QVariant, daysAgo);
    QFETCH(bool, requested);
    QSettings settings;
    // The key is left out, not written as true, when the row has no value. As "8 days ago" still
    // expects a request, an absent key has to count as on.
    if (checkOn.isValid())
        settings.setValue(QStringLiteral("Updates/CheckForUpdates"), checkOn);
    const QDate last = daysAgo.isValid() ? Today.addDays(-daysAgo.toInt()) : QDate();
    if (last.isValid())
        settings.setValue(QStringLiteral("Updates/LastCheck"), last);
    RyUpdateChecker checker;
    recordDialogs(checker);
    checker.setToday(Today);
    checker.check(false);
    if (requested) {
        // The server lives in this thread and answers only while events are processed, which
        // QTRY_COMPARE does between its attempts.
        QTRY_COMPARE(m_server.requests, QStringList({ QStringLiteral("GET /RyVersions.php HTTP/1.1") }));
        QCOMPARE(stored("LastCheck").toDate(), Today);
    } else {
        // No signal tells that a request was not sent, so the event loop gets 300 ms in which a
        // wrong one would show up.
        QTest::qWait(300);
        QVERIFY(m_server.requests.isEmpty());
        // A check that is not due leaves the date alone. Without a LastCheck both sides are null
        // dates, so the comparison covers that row too.
        QCOMPARE(stored("LastCheck").toDate(), last);
    }
}

void TestUpdateCheck::noUsableEndpointSendsNothing_data()
{
    QTest::addColumn<QVariant>("endpoint"); // invalid: absent
    QTest::newRow("absent") << QVariant();
    QTest::newRow("empty") << QVariant(QString());
    QTest::newRow("ftp") << QVariant(QStringLiteral("ftp://127.0.0.1/RyVersions.php"));
    QTest::newRow("file") << QVariant(QStringLiteral("file:///etc/hostname"));
    QTest::newRow("no scheme") << QVariant(QStringLiteral("127.0.0.1/RyVersions.php"));
}

void TestUpdateCheck::noUsableEndpointSendsNothing()
{
    QFETCH(QVariant, endpoint);
    QSettings settings;
    // init() has stored a working address; unless it is removed, the "absent" row would reach the
    // server.
    settings.remove(QStringLiteral("Updates/Endpoint"));
    if (endpoint.isValid())
        settings.setValue(QStringLiteral("Updates/Endpoint"), endpoint);
    RyUpdateChecker checker;
    recordDialogs(checker);
    checker.setToday(Today);
    QSignalSpy handled(&checker, &RyUpdateChecker::replyHandled);
    checker.check(false);
    // Asking with true overrides the switch and still must not get past an unusable endpoint.
    checker.check(true);
    QTest::qWait(300);
    // A caller waiting for replyHandled would wait in vain here, as the signal is not sent without
    // a request.
    QVERIFY(handled.isEmpty());
    QVERIFY(m_server.requests.isEmpty());
    // Not even the date of a check that never happened.
    QVERIFY(!stored("LastCheck").isValid());
}

void TestUpdateCheck::replies_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QVariant>("checkOn"); // invalid: absent
    QTest::addColumn<QVariant>("majorDaysAgo"); // invalid: no LastCheckMajor
    QTest::addColumn<QStringList>("dialogs");
    // A null date means that the stored value must stay as it was before the check.
    QTest::addColumn<QDate>("lastCheckMajor");

    const QByteArray ok = "200 OK";
    const QString minor
        = QStringLiteral("Update Available|Current Version 6.002   -  New Version  6.003|https://example.org/"
                         "get|https://example.org/new");
    const QString major = QStringLiteral("Ry Graph 7 Available|Current Version 6.002   -  New Version  "
                                         "7.000|https://example.org/get|https://example.org/new");
    const QStringList none;
    const QDate noDate;
    // Split at semicolons this gives the marker, product id 4, a name, major version 6, minor
    // version 3, the download address, the address of the news and an eighth field that has to be
    // present. Minor version 3 is one ahead of the running 6.002 and is shown padded, as 6.003.
    const QByteArray newer = "VER;4;Ry Graph;6;3;https://example.org/get;https://example.org/new;x";
    const QByteArray seven = "VER;4;Ry Graph;7;0;https://example.org/get;https://example.org/new;x";

    QTest::newRow("newer minor version")
        << ok << newer << QVariant() << QVariant() << QStringList { minor } << noDate;
    // The first line offers the higher version 9.0, but for product id 2, so only the second one
    // leads to a dialog.
    QTest::newRow("among other lines")
        << ok << "Versions\n\nVER;2;Other;9;0;https://o/a;https://o/b;x\n" + newer + "\nend" << QVariant()
        << QVariant() << QStringList { minor } << noDate;
    QTest::newRow("Windows line ends") << ok << "header\r\n" + newer + "\r\n"
                                       << QVariant() << QVariant() << QStringList { minor } << noDate;
    QTest::newRow("without the eighth field")
        << ok << QByteArray("VER;4;Ry Graph;6;3;https://example.org/get;https://example.org/new")
        << QVariant() << QVariant() << none << noDate;
    QTest::newRow("the running version")
        << ok << QByteArray("VER;4;Ry Graph;6;2;https://example.org/get;https://example.org/new;x")
        << QVariant() << QVariant() << none << noDate;
    QTest::newRow("another product")
        << ok << QByteArray("VER;5;Ry Other;6;9;https://example.org/get;https://example.org/new;x")
        << QVariant() << QVariant() << none << noDate;
    QTest::newRow("lower case ver")
        << ok << QByteArray("ver;4;Ry Graph;6;3;https://example.org/get;https://example.org/new;x")
        << QVariant() << QVariant() << none << noDate;
    QTest::newRow("major version not a number")
        << ok << QByteArray("VER;4;Ry Graph;six;3;https://example.org/get;https://example.org/new;x")
        << QVariant() << QVariant() << none << noDate;
    QTest::newRow("file addresses") << ok
                                    << QByteArray("VER;4;Ry Graph;6;3;file:///etc/passwd;file:///tmp/x;x")
                                    << QVariant() << QVariant() << none << noDate;
    // One web address out of two is not enough: the other scheme alone keeps the line from showing
    // a dialog.
    QTest::newRow("a program's scheme")
        << ok << QByteArray("VER;4;Ry Graph;6;3;https://example.org/get;ms-settings:network;x") << QVariant()
        << QVariant() << none << noDate;
    // The same body brings a dialog with status 200, so here the status alone decides.
    QTest::newRow("error reply") << QByteArray("404 Not Found") << newer << QVariant() << QVariant() << none
                                 << noDate;
    QTest::newRow("server error") << QByteArray("500 Internal Server Error") << seven << QVariant()
                                  << QVariant() << none << noDate;
    // The major version behind the zero byte would add a second dialog and store LastCheckMajor,
    // so reading on would fail both expectations.
    QTest::newRow("the list ends at a zero byte")
        << ok << newer + "\n" + QByteArray(1, '\0') + "\n" + seven << QVariant() << QVariant()
        << QStringList { minor } << noDate;
    // The first line and its line feed come on top of MaxReplyBytes, so the reply exceeds the
    // limit. It is dropped whole; the valid line at its start is not used.
    QTest::newRow("a reply too long to be a version list")
        << ok << newer + "\n" + QByteArray(RyUpdateChecker::MaxReplyBytes, 'x') << QVariant() << QVariant()
        << none << noDate;
    // Equal lines are not merged: each one brings its own dialog.
    QTest::newRow("two newer versions")
        << ok << newer + "\n" + newer << QVariant() << QVariant() << QStringList { minor, minor } << noDate;
    // The stored date moves to today although no dialog appears, so the waiting time counts from
    // the last reply that offered the major version, not from the last dialog.
    QTest::newRow("major, announced 10 days ago")
        << ok << seven << QVariant() << QVariant(10) << none << Today;
    QTest::newRow("major, announced 30 days ago")
        << ok << seven << QVariant() << QVariant(30) << none << Today;
    // The limit is strict here too: 30 days stay silent, 31 days show the dialog.
    QTest::newRow("major, announced 31 days ago")
        << ok << seven << QVariant() << QVariant(31) << QStringList { major } << Today;
    QTest::newRow("major, never announced")
        << ok << seven << QVariant() << QVariant() << QStringList { major } << Today;
    // The request is sent, but with the switch off a major version brings no dialog and stores no
    // date.
    QTest::newRow("major, check off") << ok << seven << QVariant(false) << QVariant() << none << noDate;
    // The major version is compared first: 5.9 is older than 6.2 although its minor version is
    // higher.
    QTest::newRow("older major version")
        << ok << QByteArray("VER;4;Ry Graph;5;9;https://example.org/get;https://example.org/new;x")
        << QVariant() << QVariant() << none << noDate;
}

void TestUpdateCheck::replies()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, body);
    QFETCH(QVariant, checkOn);
    QFETCH(QVariant, majorDaysAgo);
    QFETCH(QStringList, dialogs);
    QFETCH(QDate, lastCheckMajor);
    QSettings settings;
    if (checkOn.isValid())
        settings.setValue(QStringLiteral("Updates/CheckForUpdates"), checkOn);
    if (majorDaysAgo.isValid())
        settings.setValue(QStringLiteral("Updates/LastCheckMajor"), Today.addDays(-majorDaysAgo.toInt()));
    // Read after the row's own date has been stored and before the check, so it is what must
    // remain when the row expects no new date.
    const QDate before = stored("LastCheckMajor").toDate();
    m_server.setReply(status, body);
    RyUpdateChecker checker;
    recordDialogs(checker);
    checker.setToday(Today);
    QVERIFY(answered(checker));
    QCOMPARE(m_dialogs, dialogs);
    QCOMPARE(stored("LastCheckMajor").toDate(), lastCheckMajor.isValid() ? lastCheckMajor : before);
    // The reply opens nothing by itself.
    QVERIFY(m_opened.isEmpty());
}

void TestUpdateCheck::repliesAreReleased()
{
    m_server.setReply("200 OK", "VER;4;Ry Graph;6;3;https://example.org/get;https://example.org/new;x");
    RyUpdateChecker checker;
    recordDialogs(checker);
    QVERIFY(answered(checker));
    QVERIFY(answered(checker));
    QCOMPARE(m_server.requests.size(), 2);
    // The search goes through the whole tree below the checker, so a reply owned by one of its
    // children counts as well. Retrying leaves time for deletions that wait for the event loop.
    QTRY_VERIFY(checker.findChildren<QNetworkReply*>().isEmpty());
}

void TestUpdateCheck::startUpChecks()
{
    QSettings().setValue(QStringLiteral("Updates/LastCheck"), Today.addDays(-8));
    m_server.setReply("200 OK", "VER;4;Ry Graph;6;3;https://example.org/get;https://example.org/new;x");
    RyGraph5 window;
    // Nothing here calls check(): creating the window sets it off. Arguments, date, dialog runner
    // and spy therefore have to be in place before create().
    window.setArguments({ QStringLiteral("rygraph") });
    window.updateChecker()->setToday(Today);
    recordDialogs(*window.updateChecker());
    QSignalSpy handled(window.updateChecker(), &RyUpdateChecker::replyHandled);
    window.create();
    // CheckForUpdates is absent at this point, so the action shows the default, which is on.
    QVERIFY(window.checkForUpdatesAction()->isChecked());
    QVERIFY(handled.wait(10000));
    QCOMPARE(m_server.requests.size(), 1);
    QCOMPARE(m_dialogs.size(), 1);
    QCOMPARE(stored("LastCheck").toDate(), Today);
}

void TestUpdateCheck::versionLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::newRow("eight fields") << "VER;4;Ry Graph;6;3;https://a/d;https://a/w;x" << true << 4 << 6 << 3;
    QTest::newRow("more fields") << "VER;4;Ry Graph;6;3;https://a/d;https://a/w;x;y;z" << true << 4 << 6 << 3;
    // With the empty ones counted the line has eight fields, yet it does not load, and the fresh
    // object reads 12, 0 and 0.
    QTest::newRow("empty fields kept") << "VER;4;;7;;https://a/d;;" << false << 12 << 0 << 0;
    // Numbers are cut towards zero, not rounded: 4.9 gives 4, 6.7 gives 6 and 3.99 gives 3.
    QTest::newRow("fractions truncated")
        << "VER;4.9;Ry Graph;6.7;3.99;https://a/d;https://a/w;x" << true << 4 << 6 << 3;
    QTest::newRow("seven fields") << "VER;4;Ry Graph;6;3;https://a/d;https://a/w" << false << 12 << 0 << 0;
    QTest::newRow("lower case") << "ver;4;Ry Graph;6;3;https://a/d;https://a/w;x" << false << 12 << 0 << 0;
    // The id exceeds the largest 32-bit int, 2147483647; the line is refused rather than loaded
    // with a wrapped number.
    QTest::newRow("id too large") << "VER;99999999999;Ry Graph;6;3;https://a/d;https://a/w;x" << false << 12
                                  << 0 << 0;
    QTest::newRow("empty line") << "" << false << 12 << 0 << 0;
}

void TestUpdateCheck::versionLines()
{
    QFETCH(QString, line);
    QFETCH(bool, loaded);
    QFETCH(int, product);
    QFETCH(int, major);
    QFETCH(int, minor);
    RyVersionsDataLine parsed;
    QCOMPARE(parsed.Load(line), loaded);
    QCOMPARE(parsed.productId, product);
    QCOMPARE(parsed.majorVersion, major);
    QCOMPARE(parsed.minorVersion, minor);
    // A line that does not load leaves the fields of the previous one.
    RyVersionsDataLine reused;
    // Minor version 5 occurs in no row, so finding it after a failed load shows that it was kept
    // from this line.
    QVERIFY(reused.Load(QStringLiteral("VER;4;Ry Graph;6;5;https://a/d;https://a/w;x")));
    QCOMPARE(reused.Load(line), loaded);
    if (!loaded) {
        // The product id is the exception to keeping: a failed load leaves 12 here, not the 4 of
        // the line before.
        QCOMPARE(reused.productId, 12);
        QCOMPARE(reused.minorVersion, 5);
        QCOMPARE(reused.downloadAddress, QStringLiteral("https://a/d"));
    }
}

void TestUpdateCheck::dialogTextsAndButtons()
{
    RyUpdateAvailableDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("RyUpdateAvailableDlg"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Update Available"));
    QCOMPARE(
        dialog.ui.newVersion->text(), QStringLiteral("A new version of Ry Graph is available for download."));
    QCOMPARE(dialog.ui.download->text(), QStringLiteral("Download Ry Graph"));
    QCOMPARE(dialog.ui.whatsNew->text(), QStringLiteral("What's New?"));
    QCOMPARE(
        dialog.ui.closeFirst->text(), QStringLiteral("Close Ry Graph BEFORE installing downloaded updates."));
    // Minor versions are padded to three digits, so 12 reads 6.012 and cannot be taken for 6.12 or
    // 6.120.
    dialog.setNewVersion(6, 12);
    QCOMPARE(
        dialog.ui.versionCompare->text(), QStringLiteral("Current Version 6.002   -  New Version  6.012"));
    // Replaces both the heading and the sentence that were checked above in their form for a minor
    // version.
    dialog.setMajorUpdate(7);
    QCOMPARE(dialog.ui.label->text(), QStringLiteral("Ry Graph 7 Available"));
    QCOMPARE(
        dialog.ui.newVersion->text(), QStringLiteral("A new MAJOR version update is available for download"));

    // The dialog is fitted to its new texts before grab() renders it, which works without showing
    // it.
    dialog.adjustSize();
    QVERIFY(dialog.grab().save(ryTestOutputPath(QStringLiteral("update-dialog.png"))));

    dialog.setDownloadAddress(QStringLiteral("https://example.org/get"));
    dialog.setWhatsNewAddress(QStringLiteral("file:///etc/passwd"));
    dialog.show();
    // The click reaches open() through the handlers set in init(). These cover the file scheme
    // too, so opening the second address would leave a trace in m_opened.
    dialog.ui.download->click();
    dialog.ui.whatsNew->click();
    // Only the web page opens, and the dialog stays.
    QCOMPARE(m_opened, QStringList({ QStringLiteral("https://example.org/get") }));
    QVERIFY(dialog.isVisible());
    dialog.ui.OK->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// The tests create widgets, so they need a full QApplication rather than the guiless main.
QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
