#include "core/RySharedSettings.h"

namespace
{
// The store of the outermost reader or writer alive in this thread; null
// when none is.
thread_local QSettings* openStore = nullptr;
} // namespace

RySharedSettings::RySharedSettings()
{
    if (!openStore) {
        m_own = std::make_unique<QSettings>();
        openStore = m_own.get();
    }
    m_store = openStore;
}

RySharedSettings::~RySharedSettings()
{
    if (m_own)
        openStore = nullptr;
}
