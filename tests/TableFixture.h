#pragma once

// A fixture shared by the rows of one data-driven test: made for the first
// row that asks for it and kept for the rest of the table, so that rows that
// differ only in their data do not build and paint the same pages again.
// Each row sets what it depends on before it looks; the next test function
// that asks gets a fixture of its own.

#include <QByteArray>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

template <typename Fixture, typename Key = int> class TableFixture
{
public:
    // The fixture of `key` for the running test function, made by `make`
    // when its table has none yet.
    Fixture& get(const std::function<std::unique_ptr<Fixture>()>& make, const Key& key = Key())
    {
        const QByteArray function(QTest::currentTestFunction());
        if (function != m_function) {
            m_fixtures.clear();
            m_function = function;
        }
        std::unique_ptr<Fixture>& kept = m_fixtures[key];
        if (!kept)
            kept = make();
        return *kept;
    }

    // Drops every fixture kept.
    void clear()
    {
        m_fixtures.clear();
        m_function.clear();
    }

private:
    QByteArray m_function;
    std::map<Key, std::unique_ptr<Fixture>> m_fixtures;
};
