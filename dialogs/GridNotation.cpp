/*
 * Turns the cell texts of a grid into one line of notation in layers: a cell is bracketed, a
 * column joins its cells, and the outer functions wrap one or more columns in their own
 * delimiters. Each result depends on the arguments alone.
 */
#include "dialogs/GridNotation.h"

QString gridCell(const QString& text, QChar separator, bool addSeparator)
{
    if (text.isEmpty())
        return QString();
    QString cell;
    if (addSeparator)
        cell += separator;
    return cell + QLatin1Char('(') + text + QLatin1Char(')');
}

QString gridColumn(const QStringList& cells, QChar separator)
{
    QString column;
    // With "," the cells "1", "", "3" give "(1),(3)", and "", "2" give ",(2)", since the row
    // number decides about the separator.
    for (int row = 0; row < cells.size(); ++row)
        column += gridCell(cells.at(row), separator, row > 0);
    // The shortest filled cell, "(x)", has three characters.
    if (column.size() < 3)
        return QString();
    return column + QStringLiteral("  ");
}

QString matrixNotation(const QVector<QStringList>& columns, QChar separator)
{
    QString notation = QStringLiteral("[");
    for (const QStringList& column : columns)
        notation += gridColumn(column, separator);
    return notation + QLatin1Char(']');
}

QString columnVectorNotation(const QStringList& cells, QChar separator)
{
    // With no filled cell this gives "()".
    return QLatin1Char('(') + gridColumn(cells, separator) + QLatin1Char(')');
}

QString piecewiseNotation(const QStringList& functions, const QStringList& domains, QChar separator)
{
    return QStringLiteral("{  ") + gridColumn(functions, separator) + gridColumn(domains, separator)
        + QLatin1Char('#');
}
