#pragma once

#include <QDataStream>
#include <QDebug>
#include <QString>

class QSettings;

// Decimal places of the values of points of interest, one count per group of
// point kinds, each named after its settings key. Every page's graph options
// hold one, as do the graph defaults (settings group "RyG-POI"); no dialog
// edits them.
//
// A plain value type; a new record holds the factory values.
class RyOptionPOI
{
public:
    // The factory values.
    void Initialise();

    // The settings group `group`. A missing key takes its factory value; a
    // stored value is kept within 0 to 10.
    void readSettings(QString group, QSettings* store = nullptr);
    void writeSettings(QString group, QSettings* store = nullptr) const;

    // The record "RyOptionPOI" in documents of the two older archive
    // generations; the oldest puts a text before each count. False with
    // another tag or a version of 0 or less, before anything changes;
    // otherwise whether the closing tag was right. A record cut short
    // changes nothing.
    bool loadAsV4(QDataStream& stream);
    bool loadAsV3(QDataStream& stream);

    bool operator==(const RyOptionPOI& other) const;
    bool operator!=(const RyOptionPOI& other) const { return !(*this == other); }

    // Documents store the counts as they are; the settings keep them within
    // 0 to 10.
    qint32 DPyInt = 8; // y intercepts
    qint32 DPxInt = 6; // x intercepts
    qint32 DPHInflect = 4; // points of horizontal inflection
    qint32 DPLocalMax = 4;
    qint32 DPLocalMin = 4;
    qint32 DPInterSect = 6; // points of intersection
    qint32 DPVInflect = 4; // points of vertical inflection
    qint32 DPPInflect = 3; // points of inflection
    qint32 DPPolarTurn = 3; // turning points of polar curves
    qint32 DPPointDiscont = 4; // point discontinuities
    qint32 DPHAsym = 4; // horizontal asymptotes
    qint32 DPVAsym = 4; // vertical asymptotes
};

// The data-stream record "RyOptionPOI", version 2: the twelve counts. Another
// tag reads nothing more, a version below 2 nothing after its byte, a later
// version is read as 2; the closing text is read and not checked. A damaged
// or short record leaves the record as it was and the stream failed.
QDataStream& operator<<(QDataStream& stream, const RyOptionPOI& options);
QDataStream& operator>>(QDataStream& stream, RyOptionPOI& options);
QDebug operator<<(QDebug debug, const RyOptionPOI& options);
