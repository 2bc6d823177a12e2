#pragma once

#include <QLoggingCategory>

// Debug lines that readers, writers and setters print on every call: many per
// document load or repaint, so they are off unless asked for with
// QT_LOGGING_RULES="ry.debug.debug=true".
Q_DECLARE_LOGGING_CATEGORY(ryDebug)
