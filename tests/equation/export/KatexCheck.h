#pragma once

// Renders exported LaTeX with KaTeX, the renderer of the web pages and
// learning platforms the export is meant for: node runs katex-check.js
// (beside this header, for the tests of every folder) on the katex.js that libjs-katex installs; ./test.sh
// installs nodejs and libjs-katex. A missing tool is reported as a problem,
// so a test fails rather than skips.

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

inline QString katexScriptPath()
{
    return QStringLiteral(RY_TESTS_DIR "/equation/export/katex-check.js");
}

inline QString katexPath()
{
    return QStringLiteral("/usr/share/javascript/katex/katex.js");
}

// Renders every text with one run of node, KaTeX throwing on every error.
// Returns one text per text that does not render (its index, KaTeX's
// complaint and the text), or a single text when node, KaTeX or the script
// is missing or fails; empty when all render.
inline QStringList katexProblems(const QStringList& texts)
{
    QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        node = QStandardPaths::findExecutable(QStringLiteral("nodejs"));
    if (node.isEmpty())
        return { QStringLiteral("node is missing: install nodejs (./test.sh does)") };
    if (!QFileInfo::exists(katexPath()))
        return {
            QStringLiteral("KaTeX is missing (%1): install libjs-katex (./test.sh does)").arg(katexPath())
        };
    if (!QFileInfo::exists(katexScriptPath()))
        return { QStringLiteral("the check script is missing: %1").arg(katexScriptPath()) };

    QProcess process;
    process.start(node, { katexScriptPath(), katexPath() });
    // No time limits of their own: a loaded machine may take minutes, and a
    // check that hangs ends with the test's timeout.
    if (!process.waitForStarted(-1))
        return { QStringLiteral("node did not start: %1").arg(process.errorString()) };
    process.write(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
    process.closeWriteChannel();
    if (!process.waitForFinished(-1))
        return { QStringLiteral("node did not finish: %1").arg(process.errorString()) };
    const QByteArray output = process.readAllStandardOutput();
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {
            QStringLiteral("the KaTeX check failed with exit code %1: %2").arg(process.exitCode()).arg(errors)
        };
    const QJsonArray results = QJsonDocument::fromJson(output).array();
    if (results.size() != texts.size())
        return { QStringLiteral("the KaTeX check answered %1 results for %2 texts: %3")
                     .arg(results.size())
                     .arg(texts.size())
                     .arg(QString::fromUtf8(output.left(400)) + errors) };
    QStringList problems;
    for (int i = 0; i < texts.size(); ++i) {
        if (!results.at(i).isNull())
            problems << QStringLiteral("text %1 does not render: %2\n%3")
                            .arg(i)
                            .arg(results.at(i).toString(), texts.at(i));
    }
    return problems;
}
