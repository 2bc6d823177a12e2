#pragma once

// Small helpers shared by the Qt Test executables.

#include <QDir>
#include <QLocale>
#include <QString>
#include <QtGlobal>

// Naming this marker anywhere in a test source makes the harness run that test
// a second time under de_DE.UTF-8 (decimal comma).
#define RY_ALSO_DECIMAL_COMMA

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

// Where tests leave pictures for a person to look at: <build>/test-output/<name>.
inline QString ryTestOutputPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(RY_TEST_OUTPUT_DIR));
    return QStringLiteral(RY_TEST_OUTPUT_DIR) + QLatin1Char('/') + name;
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
