/*
 * Defines the virtual destructor out of line, so one translation unit holds it.
 */
#include "annotation/RyAEBase.h"

RyAEBase::~RyAEBase() = default;
