#pragma once

// Checks of exported XML fragments for the export tests: well-formedness with
// the namespace prefixes declared (QXmlStreamReader; for Office Math also the
// elements allowed), and validity of MathML
// against the MathML 3 DTD (xmllint, from libxml2-utils, and the DTD from
// w3c-sgml-lib; ./test.sh installs both). A missing tool or DTD is reported
// as a problem, so a test fails rather than skips.

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>

struct XmlPrefix {
    QString prefix;
    QString uri;
};

inline const QString& mathMlNamespace()
{
    static const QString uri = QStringLiteral("http://www.w3.org/1998/Math/MathML");
    return uri;
}

// Empty when the fragment, wrapped in one root element that declares the
// prefixes, reads as well-formed namespaced XML; otherwise the reader's
// complaint with its position in the fragment.
inline QString xmlFragmentError(const QString& fragment, const QList<XmlPrefix>& prefixes)
{
    QString root = QStringLiteral("<fragment");
    for (const XmlPrefix& p : prefixes)
        root += QStringLiteral(" xmlns:") + p.prefix + QStringLiteral("=\"") + p.uri + QLatin1Char('"');
    root += QLatin1Char('>');
    QXmlStreamReader reader(root + fragment + QStringLiteral("</fragment>"));
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return QString();
    return QStringLiteral("%1 (line %2, column %3)")
        .arg(reader.errorString())
        .arg(reader.lineNumber())
        .arg(reader.columnNumber() - (reader.lineNumber() == 1 ? root.size() : 0));
}

inline QString mathMlFragmentError(const QString& fragment)
{
    return xmlFragmentError(fragment, { XmlPrefix { QStringLiteral("mml"), mathMlNamespace() } });
}

inline const QString& officeMathNamespace()
{
    static const QString uri = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/math");
    return uri;
}

// Empty when an Office Math fragment reads as the markup that word
// processors paste: wrapped in a root element that declares the "m:" and
// "mml:" prefixes, after a DOCTYPE that defines HTML's "&nbsp;", it is
// well-formed, every "m:" element and attribute lies in the Office Math
// namespace, every "mml:" element in MathML's, and the only other elements
// are HTML's span, b and i, without a namespace. Otherwise the first
// complaint with its position in the fragment.
inline QString officeMathFragmentError(const QString& fragment)
{
    const QString prologue = QStringLiteral("<!DOCTYPE r [<!ENTITY nbsp \"&#160;\">]><r xmlns:m=\"")
        + officeMathNamespace() + QStringLiteral("\" xmlns:mml=\"") + mathMlNamespace()
        + QStringLiteral("\">");
    QXmlStreamReader reader(prologue + fragment + QStringLiteral("</r>"));
    const auto where = [&reader, &prologue] {
        return QStringLiteral(" (line %1, column %2)")
            .arg(reader.lineNumber())
            .arg(reader.columnNumber() - (reader.lineNumber() == 1 ? prologue.size() : 0));
    };
    // Read in place: a fuzz run checks hundreds of thousands of elements, and
    // a copy of each name is what the check would cost.
    const auto htmlElement = [](const QStringRef& name) {
        return name == QLatin1String("span") || name == QLatin1String("b") || name == QLatin1String("i");
    };
    bool wrapper = true;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (wrapper) {
            wrapper = false;
            continue;
        }
        const QStringRef prefix = reader.prefix();
        const QStringRef uri = reader.namespaceUri();
        if (prefix == QLatin1String("m")) {
            if (uri != officeMathNamespace())
                return reader.qualifiedName().toString()
                    + QStringLiteral(" is not in the Office Math namespace") + where();
        } else if (prefix == QLatin1String("mml")) {
            if (uri != mathMlNamespace())
                return reader.qualifiedName().toString() + QStringLiteral(" is not in the MathML namespace")
                    + where();
        } else if (!prefix.isEmpty() || !uri.isEmpty() || !htmlElement(reader.qualifiedName())) {
            return QStringLiteral("unexpected element ") + reader.qualifiedName().toString() + where();
        }
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            if (attribute.prefix() == QLatin1String("m") && attribute.namespaceUri() != officeMathNamespace())
                return attribute.qualifiedName().toString()
                    + QStringLiteral(" is not in the Office Math namespace") + where();
        }
    }
    if (reader.hasError())
        return reader.errorString() + where();
    return QString();
}

// The MathML 3 DTD as w3c-sgml-lib installs it.
inline QString mathMl3DtdPath()
{
    return QStringLiteral("/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-MathML3-20101021/mathml3.dtd");
}

// A MathML fragment with the "mml:" prefix as a document that the DTD
// validates: the prefixed form of the DTD switched on, the fragment inside
// an mml:math element.
inline QString mathMlDocument(const QString& fragment)
{
    return QStringLiteral("<!DOCTYPE mml:math SYSTEM \"file://") + mathMl3DtdPath()
        + QStringLiteral("\" [<!ENTITY % MATHML.prefixed \"INCLUDE\"> <!ENTITY % MATHML.prefix \"mml\">]>"
                         "<mml:math xmlns:mml=\"")
        + mathMlNamespace() + QStringLiteral("\">") + fragment + QStringLiteral("</mml:math>\n");
}

// Validates every fragment against the MathML 3 DTD with one run of
// xmllint, without network. Returns one text per invalid fragment (its
// index, xmllint's complaint and the fragment), or a single text when the
// tool or the DTD is missing; empty when all are valid.
inline QStringList mathMlDtdProblems(const QStringList& fragments)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return { QStringLiteral("xmllint is missing: install libxml2-utils (./test.sh does)") };
    if (!QFileInfo::exists(mathMl3DtdPath()))
        return { QStringLiteral("the MathML 3 DTD is missing (%1): install w3c-sgml-lib (./test.sh does)")
                     .arg(mathMl3DtdPath()) };
    QTemporaryDir folder;
    if (!folder.isValid())
        return { QStringLiteral("no temporary folder for the documents") };
    QStringList paths;
    for (int i = 0; i < fragments.size(); ++i) {
        const QString path = folder.filePath(QStringLiteral("fragment%1.xml").arg(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return { QStringLiteral("cannot write %1").arg(path) };
        file.write(mathMlDocument(fragments.at(i)).toUtf8());
        paths << path;
    }
    QProcess process;
    process.start(xmllint,
        QStringList { QStringLiteral("--noout"), QStringLiteral("--valid"), QStringLiteral("--nonet") }
            + paths);
    // No time limit of its own: a loaded machine may take minutes, and a run
    // that hangs ends with the test's timeout.
    if (!process.waitForFinished(-1))
        return { QStringLiteral("xmllint did not finish: %1").arg(process.errorString()) };
    const QString output
        = QString::fromUtf8(process.readAllStandardError() + process.readAllStandardOutput());
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {};
    // Each complaint begins with the path of its document; the lines after
    // it (the source line and a caret) belong to it too.
    std::map<int, QString> complaints;
    int current = -1;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        for (int i = 0; i < paths.size(); ++i) {
            if (line.startsWith(paths.at(i) + QLatin1Char(':'))) {
                current = i;
                break;
            }
        }
        complaints[current] += line + QLatin1Char('\n');
    }
    QStringList problems;
    for (const auto& [index, text] : complaints) {
        if (index < 0)
            problems << QStringLiteral("xmllint: ") + text;
        else
            problems
                << QStringLiteral("fragment %1 is invalid:\n%2%3").arg(index).arg(text, fragments.at(index));
    }
    if (problems.isEmpty())
        problems << QStringLiteral("xmllint failed with exit code %1").arg(process.exitCode());
    return problems;
}
