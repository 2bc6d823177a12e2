#pragma once

// A graph page holding one table of values, for the tests of the table and
// of the page's table list.

#include "RyTestSupport.h"
#include "canvas/GraphPageSupport.h"

#include "canvas/RyGraphWidget.h"
#include "core/AngleSystem.h"
#include "core/RyPen.h"
#include "overlays/RyTableOfValues.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QString>

inline const QColor TableBackground(255, 250, 205);
inline const QColor TableInk(0, 0, 0);

// A page in radians holding one entry and a table of it (automatic off,
// counting `count` entries from `start` by `increment`), which the page owns.
struct TablePage {
    explicit TablePage(const QString& entry, const QString& start = QStringLiteral("0"),
        const QString& increment = QStringLiteral("1"), int count = 3)
        : page(nullptr, true, true, 1.0)
    {
        page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
        // Under a decimal comma the parts of an entry are divided by ":".
        addEntries(page, { ryDecimalComma() ? QString(entry).replace(';', ':') : entry });
        table = new RyTableOfValues;
        table->functionIndex = 0;
        table->automatic = false;
        table->start = start;
        table->increment = increment;
        table->count = count;
        table->origin = QPoint(200, 40);
        table->options.style = 3;
        table->options.gutter = 4;
        table->options.marginTop = 3;
        table->options.marginBottom = 3;
        table->options.marginLeft = 5;
        table->options.marginRight = 5;
        table->options.backgroundBrush = QBrush(TableBackground);
        table->options.pen = RyPen(TableInk);
        page.AddTableOfValues(table);
    }

    QImage paint(int width = 500, int height = 400) { return paintedPage(page, width, height); }

    RyGraphWidget page;
    RyTableOfValues* table = nullptr;
};
