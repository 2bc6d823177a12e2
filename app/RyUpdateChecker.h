#pragma once

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class RyUpdateAvailableDlg;

// Asks the maker's server, at most once a week, for the list of current
// versions (one GET of the address stored as `Endpoint` in the settings
// group `Updates`), and announces a newer version in a dialog: a newer minor
// version of the running major version whenever the list is read, a newer
// major version at most once in 30 days. This is the program's only network
// traffic.
//
// Settings of the group `Updates`: `Endpoint` (text; empty, the default, or
// anything but an http or https address means no request at all),
// `CheckForUpdates` (bool; absent reads as true), `LastCheck` (date of the
// last request sent) and `LastCheckMajor` (date a newer major version was
// last listed while the check was on).
class RyUpdateChecker : public QObject
{
    Q_OBJECT

public:
    explicit RyUpdateChecker(QObject* parent = nullptr);

    // With `now`, sends the request at once; otherwise only when the check
    // is on and the last request is more than CheckIntervalDays days old
    // (or none is stored).
    void check(bool now);
    // Sends the request and stores today as `LastCheck`, before any reply
    // arrives; nothing at all without a usable endpoint.
    void checkNow();

    // The stored endpoint when it is an http or https address, else empty.
    static QString endpoint();
    // `CheckForUpdates`, true when absent: the menu's check mark, its toggle
    // and the checker read it alike.
    static bool checkEnabled();
    // Stores `CheckForUpdates` and writes it to disk at once: the check of
    // another start reads it.
    static void setCheckEnabled(bool enabled);

    // The date the week and month rules take as today; an invalid date (the
    // default) follows the system clock.
    void setToday(const QDate& date) { m_today = date; }
    QDate today() const;

    // How this checker runs a dialog: modally by default. Tests install
    // their own on the checker they made (a window's: its updateChecker());
    // an empty one restores the default.
    using DialogRunner = std::function<void(RyUpdateAvailableDlg& dialog)>;
    void setDialogRunner(DialogRunner runner);

    // A request is sent when the last one is more than this many days old.
    static constexpr int CheckIntervalDays = 7;
    // A newer major version is announced again after more than this many
    // days.
    static constexpr int MajorReminderDays = 30;
    // The most of a reply that is received, in bytes; a longer one is
    // aborted and not read.
    static constexpr qint64 MaxReplyBytes = 65536;

public slots:
    // Reads the version list of a reply without error, shows a dialog for
    // each newer version of this product it names with web addresses, and
    // releases the reply.
    void replyReceived(QNetworkReply* reply);

signals:
    // After each reply has been handled (its dialogs closed).
    void replyHandled();

private:
    // Shows the dialog for one version line; `major` adds the major-update
    // heading.
    void _showDialog(
        int majorVersion, int minorVersion, const QString& download, const QString& whatsNew, bool major);

    QNetworkAccessManager* m_manager = nullptr; // child of the checker, made by the first request
    QDate m_today;
    DialogRunner m_dialogRunner;
};
