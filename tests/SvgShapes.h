#pragma once

// The shapes of an SVG file as the toolkit's generator writes it, each with
// the paint it has from itself or its groups, for tests that read a written
// file back.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

struct SvgShape {
    QString kind; // the element: path, polyline, text...
    QString fill; // "none" or a colour as #rrggbb
    QString stroke;
    double strokeWidth = 1;
    QString dashes; // stroke-dasharray, empty for none
    double dashOffset = 0;
};

inline QVector<SvgShape> svgShapes(const QByteArray& svg)
{
    const QStringList kinds { QStringLiteral("path"), QStringLiteral("polyline"), QStringLiteral("polygon"),
        QStringLiteral("rect"), QStringLiteral("ellipse"), QStringLiteral("circle"), QStringLiteral("line"),
        QStringLiteral("text") };
    QVector<SvgShape> shapes;
    QVector<QXmlStreamAttributes> groups;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("g") && !groups.isEmpty())
            groups.removeLast();
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes own = reader.attributes();
        if (reader.name() == QLatin1String("g")) {
            groups.append(own);
            continue;
        }
        if (!kinds.contains(reader.name().toString()))
            continue;
        // The nearest value: the shape's own, else its innermost group's.
        const auto value = [&](const QString& name, const QString& otherwise) {
            if (own.hasAttribute(name))
                return own.value(name).toString();
            for (int i = groups.size() - 1; i >= 0; --i)
                if (groups[i].hasAttribute(name))
                    return groups[i].value(name).toString();
            return otherwise;
        };
        SvgShape shape;
        shape.kind = reader.name().toString();
        shape.fill = value(QStringLiteral("fill"), QStringLiteral("#000000"));
        shape.stroke = value(QStringLiteral("stroke"), QStringLiteral("none"));
        shape.strokeWidth = value(QStringLiteral("stroke-width"), QStringLiteral("1")).toDouble();
        shape.dashes = value(QStringLiteral("stroke-dasharray"), QString());
        if (shape.dashes == QLatin1String("none"))
            shape.dashes.clear();
        shape.dashOffset = value(QStringLiteral("stroke-dashoffset"), QStringLiteral("0")).toDouble();
        shapes.append(shape);
    }
    return shapes;
}
