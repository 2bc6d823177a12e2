#pragma once

#include <QSettings>

#include <memory>

// The program's settings store as the key readers and writers of an option
// record share it. A record embeds others (a page's options hold the axes'
// options, which hold each axis's): the reader or writer of the outermost
// record opens the store and hands it to those of the records it embeds, so
// that reading or writing a record opens the store, and writes it to disk,
// once rather than once for every record it embeds. Readers and writers name
// each key with its whole group; one that opens a group in the store closes
// it again before anything it embeds runs.
class RySharedSettings
{
public:
    // The store `outer` (the store of the record that embeds this one; not
    // owned), or without one the program's store, opened for this record and
    // those it embeds.
    explicit RySharedSettings(QSettings* outer);
    ~RySharedSettings();
    RySharedSettings(const RySharedSettings&) = delete;
    RySharedSettings& operator=(const RySharedSettings&) = delete;

    QSettings& store() const { return *m_store; }
    // Whether this one opened the store, which goes with it.
    bool outermost() const { return m_own != nullptr; }

private:
    std::unique_ptr<QSettings> m_own;
    QSettings* m_store = nullptr; // m_own's, or the outer record's
};
