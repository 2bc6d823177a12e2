/*
 * Passes commands to the one shared session and keeps each answer in a static buffer, so the
 * returned pointer outlives the call.
 */
#include "function/Mathomatic.h"

#include "function/RyMathomaticSession.h"

namespace
{
// The last answer handed out by matho_process; replaced by the next call.
QByteArray lastAnswer;
} // namespace

int matho_init()
{
    return 1;
}

int matho_process(const char* input, char** outputp)
{
    if (outputp)
        *outputp = nullptr;
    if (!input)
        return 0;
    QString answer;
    const bool success = RyMathomaticSession::instance().process(QByteArray(input), &answer);
    lastAnswer = answer.toUtf8();
    // Independent of `success`: a failed command can still hand out text, and a successful one
    // with an empty answer leaves null.
    if (outputp && !lastAnswer.isEmpty())
        *outputp = lastAnswer.data();
    return success ? 1 : 0;
}

void clear_all()
{
    if (RyMathomaticSession* session = RyMathomaticSession::existing())
        session->clearAll();
}
