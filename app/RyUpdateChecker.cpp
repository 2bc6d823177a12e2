#include "app/RyUpdateChecker.h"

#include "app/RyUpdateAvailableDlg.h"
#include "app/RyVersionsDataLine.h"
#include "core/PlatformUtilities.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QUrl>

namespace
{

const QString Group = QStringLiteral("Updates");

// True when `last` is no date or lies more than `days` days before `today`.
bool olderThan(const QDate& last, int days, const QDate& today)
{
    return !last.isValid() || last.addDays(days) < today;
}

} // namespace

RyUpdateChecker::RyUpdateChecker(QObject* parent)
    : QObject(parent)
{
}

QDate RyUpdateChecker::today() const
{
    return m_today.isValid() ? m_today : QDate::currentDate();
}

QString RyUpdateChecker::endpoint()
{
    QSettings settings;
    const QString address = settings.value(Group + QStringLiteral("/Endpoint")).toString().trimmed();
    return RyVersionsDataLine::isWebAddress(address) ? address : QString();
}

bool RyUpdateChecker::checkEnabled()
{
    QSettings settings;
    return settings.value(Group + QStringLiteral("/CheckForUpdates"), true).toBool();
}

void RyUpdateChecker::setCheckEnabled(bool enabled)
{
    QSettings settings;
    settings.setValue(Group + QStringLiteral("/CheckForUpdates"), enabled);
    settings.sync();
}

void RyUpdateChecker::setDialogRunner(DialogRunner runner)
{
    m_dialogRunner = std::move(runner);
}

void RyUpdateChecker::check(bool now)
{
    if (now) {
        checkNow();
        return;
    }
    if (!checkEnabled())
        return;
    QSettings settings;
    const QDate last = settings.value(Group + QStringLiteral("/LastCheck")).toDate();
    if (olderThan(last, CheckIntervalDays, today()))
        checkNow();
}

void RyUpdateChecker::checkNow()
{
    const QString address = endpoint();
    if (address.isEmpty())
        return;
    // Made with the first request: the network machinery (and its look at
    // the system's connections) is loaded only by a program that asks.
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        connect(m_manager, &QNetworkAccessManager::finished, this, &RyUpdateChecker::replyReceived);
    }
    QNetworkReply* reply = m_manager->get(QNetworkRequest(QUrl(address, QUrl::StrictMode)));
    // A version list is a few lines long: a reply that grows beyond the
    // most that is read is cut off (and then, as an error, not read at all)
    // before it can fill the memory.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MaxReplyBytes)
            reply->abort();
    });
    QSettings settings;
    settings.setValue(Group + QStringLiteral("/LastCheck"), today());
}

void RyUpdateChecker::replyReceived(QNetworkReply* reply)
{
    if (!reply)
        return;
    // An error page (or no answer at all) is no version list, nor is a
    // reply longer than one can be.
    if (reply->error() == QNetworkReply::NoError && reply->bytesAvailable() <= MaxReplyBytes) {
        QByteArray body = reply->read(MaxReplyBytes);
        const int end = body.indexOf('\0');
        if (end >= 0)
            body.truncate(end);
        const QStringList lines = QString::fromLatin1(body).split(QLatin1Char('\n'));
        RyVersionsDataLine line;
        for (const QString& text : lines) {
            if (!line.Load(text) || line.productId != RyVersionsDataLine::ThisProduct)
                continue;
            // Only web pages leave the program: a line naming anything else
            // (a file, a program's own scheme) is not announced.
            if (!RyVersionsDataLine::isWebAddress(line.downloadAddress)
                || !RyVersionsDataLine::isWebAddress(line.whatsNewAddress))
                continue;
            if (line.majorVersion == VersionMajor) {
                if (line.minorVersion > VersionMinor)
                    _showDialog(line.majorVersion, line.minorVersion, line.downloadAddress,
                        line.whatsNewAddress, false);
            } else if (line.majorVersion > VersionMajor && checkEnabled()) {
                QSettings settings;
                const QDate last = settings.value(Group + QStringLiteral("/LastCheckMajor")).toDate();
                if (olderThan(last, MajorReminderDays, today()))
                    _showDialog(line.majorVersion, line.minorVersion, line.downloadAddress,
                        line.whatsNewAddress, true);
                settings.setValue(Group + QStringLiteral("/LastCheckMajor"), today());
            }
        }
    }
    reply->deleteLater();
    emit replyHandled();
}

void RyUpdateChecker::_showDialog(
    int majorVersion, int minorVersion, const QString& download, const QString& whatsNew, bool major)
{
    RyUpdateAvailableDlg dialog(nullptr);
    dialog.setNewVersion(majorVersion, minorVersion);
    dialog.setDownloadAddress(download);
    dialog.setWhatsNewAddress(whatsNew);
    if (major)
        dialog.setMajorUpdate(majorVersion);
    if (const DialogRunner runner = m_dialogRunner)
        runner(dialog);
    else
        dialog.exec();
}
