#pragma once

#include "core/RyPen.h"

#include <QColor>
#include <QDataStream>
#include <QDebug>
#include <QFont>
#include <QString>

class QSettings;

// The look of a ruler: the font and colour of its length text, the pen of
// its line, which its two arrowheads take as well, the arrowheads' style and
// size, the decimal places of the coordinates it writes when an end is
// placed or dragged, and whether the length is shown. Every ruler keeps its
// own; every page's graph options keep one for new rulers, as do the graph
// defaults (settings group "RyG-Ruler").
//
// A plain value type that owns its font, colour and pen.
class RyOptionGraphRuler
{
public:
    // Factory values; the text colour invalid.
    RyOptionGraphRuler();
    RyOptionGraphRuler(const RyOptionGraphRuler& other) = default;
    virtual ~RyOptionGraphRuler() = default;
    RyOptionGraphRuler& operator=(const RyOptionGraphRuler& other) = default;

    // Factory values of every member but the text colour.
    void Initialize();

    // The settings group `group`. A missing key takes its factory value;
    // numbers are kept in their ranges. The text colour is neither read nor
    // written.
    void readSettings(QString group, QSettings* store = nullptr);
    void writeSettings(QString group, QSettings* store = nullptr) const;

    bool operator==(const RyOptionGraphRuler& other) const;
    bool operator!=(const RyOptionGraphRuler& other) const { return !(*this == other); }

    QFont font;
    // Colour of the length text; invalid draws black.
    QColor textColor;
    RyPen pen;
    // Places of the coordinates written for the ends, -10 to 10 in the
    // settings.
    qint8 decimalPlaces = 6;
    // Arrowhead type of RyArrowMark1: 0 none, 1 to 21 the shapes (any other
    // value draws nothing); 0 to 21 in the settings.
    qint8 arrowStyle = 8;
    // Arrowhead size, 0 to 50 in the settings.
    qint8 arrowSize = 5;
    bool showLength = true;
};

// The data-stream record "RyOptionGraphRuler", version 1: font, text colour,
// pen, arrow style and size, decimal places and the length switch. Another
// tag reads nothing more and version 0 nothing after its byte; every other
// version is read as 1. The closing text is read and not checked. A damaged
// or short record leaves the record as it was and the stream failed.
QDataStream& operator<<(QDataStream& stream, const RyOptionGraphRuler& options);
QDataStream& operator>>(QDataStream& stream, RyOptionGraphRuler& options);
QDebug operator<<(QDebug debug, const RyOptionGraphRuler& options);
