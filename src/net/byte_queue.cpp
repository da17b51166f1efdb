// The connection's byte queue: reads never move bytes; appends compact, then grow by doubling.
#include "net/byte_queue.h"

#include <algorithm>
#include <cstring>

void CByteQueue::Reset(int capacity) {
    m_readOffset = 0;
    m_writeOffset = 0;
    m_buffer.assign(static_cast<size_t>(std::max(capacity, 0)), 0);
}

void CByteQueue::Append(int n, const void* source) {
    if (n <= 0) return;
    const int capacity = GetCapacity();
    if (m_writeOffset + n > capacity) {
        const int waiting = GetSize();
        // One doubling serves every append from the socket; a longer one grows to fit.
        if (waiting + n > capacity) m_buffer.resize(static_cast<size_t>(std::max(capacity * 2, waiting + n)));
        std::memmove(m_buffer.data(), m_buffer.data() + m_readOffset, static_cast<size_t>(waiting));
        m_readOffset = 0;
        m_writeOffset = waiting;
    }
    std::memcpy(m_buffer.data() + m_writeOffset, source, static_cast<size_t>(n));
    m_writeOffset += n;
}
