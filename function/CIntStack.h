#pragma once

// The operator stack of the postfix converter: a fixed stack of 199 integers.
// An empty stack pops and peeks as 0, which is also OP_END; the converter uses
// that 0 as a bottom mark inside the stack as well.

class CIntStack
{
public:
    static constexpr int Capacity = 199;

    // False, storing nothing, when the stack is full.
    bool Push(int value)
    {
        if (m_count >= Capacity)
            return false;
        m_entries[++m_count] = value;
        return true;
    }
    int Pop() { return m_count > 0 ? m_entries[m_count--] : 0; }
    int Peek() const { return m_count > 0 ? m_entries[m_count] : 0; }
    bool Empty() const { return m_count == 0; }
    int Count() const { return m_count; }

private:
    int m_count = 0;
    int m_entries[Capacity + 1] = {}; // entry 0 is never used
};
