/*
 * Opens a store only when none is handed in; m_own is initialised before m_store, which takes its
 * pointer.
 */
#include "core/RySharedSettings.h"

RySharedSettings::RySharedSettings(QSettings* outer)
    : m_own(outer ? nullptr : std::make_unique<QSettings>())
    , m_store(outer ? outer : m_own.get())
{
}

RySharedSettings::~RySharedSettings() = default;
