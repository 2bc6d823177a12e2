#pragma once

#include <QRect>
#include <QString>

class QPainter;

// Paints the typeset `notation` (linear notation of the equation engine)
// centred on `placeholder`, scaled so that it fills 90 % of the
// placeholder's limiting side, and answers the box it drew in, in the
// painter's coordinates. The sign is typeset anew at every call, so it
// follows the placeholder's size. An inactive painter, an empty placeholder
// or a notation that typesets to nothing paint nothing and give an empty
// box.
QRect paintEntrySign(QPainter* painter, const QRect& placeholder, const QString& notation);
