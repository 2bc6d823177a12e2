#pragma once

// An office layer for tests: passed to the requests (handler()), or
// installed on the window under test, it records every request of the
// office scripts and plays the office program's part with
// files in the temporary folder (set TMPDIR to a scratch folder first):
// - a connect writes `handOverPath` into the hand-over file, UTF-8 without a
//   line end, when it is not null (a null path: the office program is not
//   running and nothing is written);
// - the Word return reads the picture the program left for it, the other
//   returns the clipboard's picture, into `returnedPicture` (null when there
//   was none);
// - convertClipboard writes `convertedPicture` as the converted PNG when it is
//   not null.

#include "app/OfficeScripts.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QVector>

class RyFakeOffice
{
public:
    struct Request {
        RyOfficeCall call;
        QString script;
    };

    RyFakeOffice() = default;
    RyFakeOffice(const RyFakeOffice&) = delete;
    RyFakeOffice& operator=(const RyFakeOffice&) = delete;

    // The layer; it refers to this office, which outlives whatever it is
    // given to.
    RyOfficeHandler handler()
    {
        return [this](RyOfficeCall call, const QString& script) { _handle(call, script); };
    }

    // The requests in their order.
    QVector<RyOfficeCall> calls() const
    {
        QVector<RyOfficeCall> result;
        for (const Request& request : requests)
            result.append(request.call);
        return result;
    }

    QVector<Request> requests;
    QString handOverPath;
    QImage convertedPicture;
    QImage returnedPicture;

private:
    void _handle(RyOfficeCall call, const QString& script)
    {
        requests.append({ call, script });
        switch (call) {
        case RyOfficeCall::ConnectWord:
        case RyOfficeCall::ConnectPowerPoint:
        case RyOfficeCall::ConnectPages:
        case RyOfficeCall::ConnectKeynote:
            if (!handOverPath.isNull()) {
                QFile file(handOverFilePath());
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    file.write(handOverPath.toUtf8());
            }
            break;
        case RyOfficeCall::ReturnWord:
            returnedPicture = QImage(wordReturnPicturePath());
            break;
        case RyOfficeCall::ReturnPowerPoint:
        case RyOfficeCall::ReturnPages:
        case RyOfficeCall::ReturnKeynote:
            returnedPicture = QGuiApplication::clipboard()->image();
            break;
        case RyOfficeCall::ConvertClipboard:
            if (!convertedPicture.isNull())
                convertedPicture.save(convertedClipboardPath(), "PNG");
            break;
        default:
            break;
        }
    }
};
