#pragma once

#include <QSettings>

#include <memory>

// The program's settings store as the key readers and writers of an option
// record share it. A record embeds others (a page's options hold the axes'
// options, which hold each axis's), and each record's reader or writer opens
// the store: the outermost one alive in the thread makes it, the embedded
// ones use the same, so reading or writing a record opens the store, and
// writes it to disk, once rather than once for every record it embeds.
// Readers and writers name each key with its whole group; one that opens a
// group in the store closes it again before anything it embeds runs.
class RySharedSettings
{
public:
    RySharedSettings();
    ~RySharedSettings();
    RySharedSettings(const RySharedSettings&) = delete;
    RySharedSettings& operator=(const RySharedSettings&) = delete;

    QSettings& store() const { return *m_store; }
    // Whether this one made the store, which goes with it.
    bool outermost() const { return m_own != nullptr; }

private:
    std::unique_ptr<QSettings> m_own;
    QSettings* m_store = nullptr; // m_own's, or the outermost one's
};
