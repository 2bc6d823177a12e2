#pragma once

// Small helpers shared by the Qt Test executables.

#include "core/NumberText.h"
#include "core/PlatformServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

// Naming this marker anywhere in a test source makes the harness run that test
// a second time under de_DE.UTF-8 (decimal comma).
#define RY_ALSO_DECIMAL_COMMA

// QVERIFY2 whose description (a QString) is made only when the statement
// fails. QVERIFY2 makes its description for every check, and one made for
// each of thousands of passing checks (every stroke of a curve, every
// pixel) allocates each time, which is most of a test's time under the
// sanitizers.
#define RY_VERIFY2(statement, description)                                                                   \
    do {                                                                                                     \
        if (statement) {                                                                                     \
            if (!QTest::qVerify(true, #statement, "", __FILE__, __LINE__))                                   \
                return;                                                                                      \
        } else if (!QTest::qVerify(                                                                          \
                       false, #statement, qPrintable(QString(description)), __FILE__, __LINE__)) {           \
            return;                                                                                          \
        }                                                                                                    \
    } while (false)

// True when the process runs under a locale whose decimal sign is a comma.
inline bool ryDecimalComma()
{
    return QLocale::system().decimalPoint() == QLatin1Char(',');
}

// A number text written with a decimal point, in the running locale's form.
inline QString ryLocalised(QString text)
{
    if (ryDecimalComma())
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

// What is wrong with the numbers a text shows ("y = -2x + 1000006.2832"),
// read in their order without their signs, against their exact values:
// each must be its value rounded to the places it shows, and show at least
// the places its value shows at `fewest`. Empty when nothing is.
inline QString ryShownPlacesWrong(const QString& text, const QVector<double>& exact, int fewest)
{
    static const QRegularExpression number(QStringLiteral("[0-9]+(?:[.,][0-9]+)?"));
    const auto placesOf = [](const QString& shown) {
        const int sign = std::max(shown.indexOf(QLatin1Char('.')), shown.indexOf(QLatin1Char(',')));
        return sign < 0 ? 0 : int(shown.size() - sign - 1);
    };
    QStringList shown;
    for (auto match = number.globalMatch(text); match.hasNext();)
        shown << match.next().captured();
    if (shown.size() != exact.size())
        return QStringLiteral("%1: %2 numbers, not %3").arg(text).arg(shown.size()).arg(exact.size());
    for (int i = 0; i < shown.size(); ++i) {
        const double value = std::abs(exact[i]);
        const int places = placesOf(shown[i]);
        if (shown[i] != RyC(value, places) || places < placesOf(RyC(value, fewest)))
            return QStringLiteral("%1: %2 is %3").arg(text, shown[i], RoundTripText(value));
    }
    return QString();
}

// The unit of the last place a shown number writes: of its places after the
// decimal sign, times the power of ten of `value` where it is written as
// "d.ddd×10ⁿ". Half of it is how far the text may stand from the value.
inline double ryLastShownPlace(const QString& shown, double value)
{
    const int times = shown.indexOf(QChar(0x00D7));
    const QString digits = times < 0 ? shown : shown.left(times);
    const int sign = digits.indexOf(QLocale().decimalPoint());
    const int places = sign < 0 ? 0 : int(digits.size() - sign - 1);
    const double power = times < 0 ? 1 : std::pow(10.0, std::floor(std::log10(std::abs(value))));
    return power * std::pow(10.0, -places);
}

// Where tests leave pictures for a person to look at: <build>/test-output/<name>.
inline QString ryTestOutputPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(RY_TEST_OUTPUT_DIR));
    return QStringLiteral(RY_TEST_OUTPUT_DIR) + QLatin1Char('/') + name;
}

// The golden file `name` of the data folder beside the test. Run the test
// with RY_WRITE_GOLDEN set to write a missing file from `expected`, the
// layout the test builds field by field, and look at it before committing.
inline QByteArray goldenBytes(const QString& name, const QByteArray& expected)
{
    const QString path = QStringLiteral(RY_TEST_SOURCE_DIR "/data/") + name;
    QFile file(path);
    if (!file.exists() && qEnvironmentVariableIsSet("RY_WRITE_GOLDEN") && file.open(QIODevice::WriteOnly)) {
        file.write(expected);
        file.close();
    }
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("missing golden file ") + path.toUtf8();
    return file.readAll();
}

// Drops every debug, warning and critical message while it lives, for tests
// that feed damaged data to code that reports it.
class RyQuietMessages
{
public:
    RyQuietMessages()
        : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}))
    {
    }
    ~RyQuietMessages() { qInstallMessageHandler(m_previous); }
    RyQuietMessages(const RyQuietMessages&) = delete;
    RyQuietMessages& operator=(const RyQuietMessages&) = delete;

private:
    QtMessageHandler m_previous;
};

// Keeps every message while it lives in place of printing it: its kind, its
// category ("default" for plain qDebug and qWarning) and its text. The list
// is emptied when the recording starts and kept after it ends.
class RyRecordedMessages
{
public:
    struct Message {
        QtMsgType type;
        QString category;
        QString text;
    };

    RyRecordedMessages()
        : m_previous(qInstallMessageHandler(record))
    {
        messages().clear();
    }
    ~RyRecordedMessages() { qInstallMessageHandler(m_previous); }
    RyRecordedMessages(const RyRecordedMessages&) = delete;
    RyRecordedMessages& operator=(const RyRecordedMessages&) = delete;

    static QVector<Message>& messages()
    {
        static QVector<Message> kept;
        return kept;
    }
    // The texts of the warnings and critical messages kept.
    static QStringList warnings()
    {
        QStringList texts;
        for (const Message& message : messages())
            if (message.type == QtWarningMsg || message.type == QtCriticalMsg)
                texts.append(message.text);
        return texts;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        messages().append(
            { type, QString::fromLatin1(context.category ? context.category : "default"), text });
    }
    QtMessageHandler m_previous;
};

// Sets up the program's settings store as the program does at start (INI,
// organisation Malvor, application "Ry Graph 6") inside the empty settings
// folder the harness gives each test; a run outside the harness gets a
// temporary folder of its own, so the user's settings are never touched.
// Call from initTestCase(); false when the store would lie elsewhere.
inline bool ryUseProgramSettings()
{
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
        static QTemporaryDir folder; // lives as long as the test
        if (!folder.isValid())
            return false;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Malvor"));
    QCoreApplication::setApplicationName(QStringLiteral("Ry Graph 6"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    const QString file = QSettings().fileName();
    return file.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME"))
        && file.endsWith(QStringLiteral("Malvor/Ry Graph 6.ini"));
}

// Switches the weekly update check off in the program's settings store:
// every test that starts a main window runs with Updates/CheckForUpdates
// false, except the tests of the check itself. Call it after
// ryUseProgramSettings() and after each clearing of the store.
// Counts into `beeps` the system beeps asked from `owner`, from what is
// inside it and from the dialogs it owns, while `owner` lives (which owns
// the counter's answer).
inline void countBeeps(QObject* owner, int& beeps)
{
    new RyBeepAnswer(owner, [&beeps] { ++beeps; });
}

inline void ryUpdateCheckOff()
{
    QSettings settings;
    settings.setValue(QStringLiteral("Updates/CheckForUpdates"), false);
    settings.sync();
}
