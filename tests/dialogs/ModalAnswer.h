#pragma once

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QObject>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Answers the exec() that follows from its own event loop: a zero-time
// timer finds the active modal dialog (trying again for a while until it
// is up) and runs `answer` on it. A watchdog rejects any modal dialog still
// open after five seconds and says so in `stuck`, so no test waits in a
// dialog for good.
class ModalAnswer
{
public:
    explicit ModalAnswer(std::function<void(QDialog*)> answer)
        : m_answer(std::move(answer))
    {
        _try(200);
        m_watchdog.setSingleShot(true);
        QObject::connect(&m_watchdog, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                stuck = true;
                dialog->reject();
            }
        });
        m_watchdog.start(5000);
    }

    bool answered = false;
    bool stuck = false;

private:
    void _try(int triesLeft)
    {
        QTimer::singleShot(triesLeft == 200 ? 0 : 10, [this, triesLeft] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (triesLeft > 0)
                    _try(triesLeft - 1);
                return;
            }
            answered = true;
            m_answer(dialog);
        });
    }

    std::function<void(QDialog*)> m_answer;
    QTimer m_watchdog;
};

// The standard button `which` of the dialog's "buttonBox".
inline QPushButton* standardButton(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
}
