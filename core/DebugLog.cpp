/*
 * Defines a logging category whose debug and info messages start disabled.
 */
#include "core/DebugLog.h"

Q_LOGGING_CATEGORY(ryDebug, "ry.debug", QtWarningMsg)
