#pragma once

// What every fuzz target of fuzz/ shares. A target is one file fuzz_<name>.cpp
// that defines the libFuzzer entry point and its own seeds; it is linked
// either with libFuzzer (by fuzz/run-fuzz.sh, with clang and the sanitizers)
// or with ReplayMain.cpp into a plain program of the normal build that runs
// the seeds, or given files, once each.
//
// A target checks what must hold for any input with RY_FUZZ_CHECK: a failed
// check prints the input's meaning and aborts, which libFuzzer reports as a
// crash and saves the input of.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// The seed inputs of the target, written by the program's own writers
// (records by their stream writers, texts as the program's users type them),
// in the target's input format.
QVector<QByteArray> ryFuzzSeeds();

#define RY_FUZZ_CHECK(condition, what)                                                                       \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d): %s\n", #condition, __FILE__, __LINE__,      \
                QString(what).toLocal8Bit().constData());                                                    \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

// Makes the application object once (a widget application, offscreen, so no
// display is needed) and installs the equation fonts. Fonts, pens, processes
// and the widgets of document pages need one.
void ryFuzzStart();

// Lines as the program's users type them: functions, relations, points,
// parametric and polar curves, complex loci, surfaces, domains, and text of
// annotations and axis titles.
QStringList ryFuzzTypedLines();

// Reads an input from its start: single bytes, doubles as their eight raw
// bytes, and the rest as UTF-8 text. Past the end every read gives 0 (or the
// empty text), so any input has a meaning.
class RyFuzzInput
{
public:
    RyFuzzInput(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    quint8 byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    double number()
    {
        double value = 0;
        if (m_size - m_at >= sizeof value) {
            std::memcpy(&value, m_data + m_at, sizeof value);
            m_at += sizeof value;
        } else
            m_at = m_size;
        return value;
    }
    QByteArray restBytes()
    {
        const QByteArray rest(reinterpret_cast<const char*>(m_data + m_at), int(m_size - m_at));
        m_at = m_size;
        return rest;
    }
    QString restText() { return QString::fromUtf8(restBytes()); }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// Seed builders, the inverse of RyFuzzInput.
inline QByteArray ryFuzzByte(int value)
{
    return QByteArray(1, char(value));
}
inline QByteArray ryFuzzNumber(double value)
{
    QByteArray bytes(int(sizeof value), '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}
