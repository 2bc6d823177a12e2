/*
 * Supplies the empty default report and the decimal form of addresses.
 */
#include "canvas/RyUndoRec.h"

void RyUndoRec::Report(QString&) { }

QString undoReportAddress(const void* object)
{
    return QString::number(static_cast<qint64>(reinterpret_cast<qintptr>(object)));
}
