// CoolTimeRenderer: the clocks that the status icons draw over themselves, one per key.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

// Least stand-in until the status icons are built: it keeps the clocks it is given.
class CoolTimeRenderer {
public:
    struct Clock {
        int32_t key = 0;
        uint32_t total = 0, start = 0, elapsed = 0;
    };
    static CoolTimeRenderer& GetInstance() {
        static CoolTimeRenderer instance;
        return instance;
    }
    void AddTimer(int32_t key, uint32_t total, uint32_t start, uint32_t elapsed) {
        m_clocks.push_back({key, total, start, elapsed});
    }
    // The first clock of the key goes.
    void RemoveTimer(int32_t key) {
        const auto it =
            std::find_if(m_clocks.begin(), m_clocks.end(), [key](const Clock& c) { return c.key == key; });
        if (it != m_clocks.end()) m_clocks.erase(it);
    }
    std::vector<Clock> m_clocks;
};
