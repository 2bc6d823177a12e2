/*
 * Defines the globals through which the readers share the layout generation.
 */
#include "core/LoadingGeneration.h"

int LoadingVersion = 0;
bool FileFromQT = false;
