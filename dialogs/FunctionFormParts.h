#pragma once

// What the functions page and the two quick-entry pages share besides their
// widget groups (RyCurveStyleWidgets, RyShadingWidgets, RyAngleWidgets): the
// function text box, the places of the previews and the typeset preview of
// the selected function. Widgets belong to the page they are made on.

#include <QRect>
#include <QString>

class QPainter;
class QTextEdit;
class QVBoxLayout;
class QWidget;

// "functionEntry": the functions, one per line, in a 12-point font, at least
// 100 pixels high; plain text only.
QTextEdit* makeFunctionEntry(QWidget* page);
// The top of every function page: "functionEntry" over "equationwidget"
// (at least 100 pixels high), sharing the height the page gives them.
void addFunctionTextRows(QWidget* page, QVBoxLayout* layout, QTextEdit*& entry, QWidget*& equationPlace);
// A place the page paints a preview over ("equationwidget", "axeswidget"):
// no background of its own.
QWidget* makePreviewPlace(QWidget* parent, const char* name);

// The selected function's entry typeset with the function-text options,
// centred in `area`: the font is scaled so that the equation fills nine
// tenths of the area's limiting side, but stays at most 30 points. An entry
// that typesets to nothing draws nothing. Returns the point size drawn
// with, 0 when nothing was drawn.
double drawFunctionPreview(QPainter* painter, QRect area, const QString& entry);
