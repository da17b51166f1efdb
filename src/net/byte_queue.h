// The growable first-in, first-out byte buffer between the connection's callers and its socket.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

class CByteQueue {
public:
    // Empty with no storage; the owner calls Reset before first use.
    CByteQueue() = default;

    // Drops every waiting byte and resizes the storage to the capacity.
    void Reset(int capacity);
    int GetSize() const { return m_writeOffset - m_readOffset; }
    // The waiting bytes, contiguous; valid until the next Append or Reset.
    const uint8_t* GetData() const { return m_buffer.data() + m_readOffset; }

    // Take, Peek and Consume do nothing and answer false when fewer than n bytes wait.
    // Inline: the connection takes every received packet through them.
    bool Take(int n, void* destination) { return Peek(n, destination) && Consume(n); }
    bool Peek(int n, void* destination) const {
        if (n < 0 || n > GetSize()) return false;
        if (n > 0) std::memcpy(destination, GetData(), static_cast<size_t>(n));
        return true;
    }
    bool Consume(int n) {
        if (n < 0 || n > GetSize()) return false;
        m_readOffset += n;
        return true;
    }
    void Append(int n, const void* source);

    int GetCapacity() const { return static_cast<int>(m_buffer.size()); }
    int GetReadOffset() const { return m_readOffset; }
    int GetWriteOffset() const { return m_writeOffset; }

private:
    int m_readOffset = 0;
    int m_writeOffset = 0;
    std::vector<uint8_t> m_buffer;
};
