/*
 * Defines the one process-wide bracket width factor, initialised before main runs.
 */
#include "equation/DisplayFactor.h"

double GLOBAL_DisplayFactor = 1.0;
