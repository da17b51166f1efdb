// Program-wide values a test sets, put back when it ends.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace testing_support {

// Remembers values as they are when kept and puts them back when it goes (or on Restore), the
// latest kept first, so a failed assertion that ends a test early leaves nothing behind for the
// next one. A fixture declares it after the members whose addresses a kept value may take, so the
// values go back before those members do. Keep answers the first value, to set it in one go:
//     m_kept.Keep(g_serviceSettings.serviceType) = 3;
class KeptValues {
public:
    KeptValues() = default;
    ~KeptValues() { Restore(); }
    KeptValues(const KeptValues&) = delete;
    KeptValues& operator=(const KeptValues&) = delete;

    template <class T, class... More>
    T& Keep(T& value, More&... more) {
        m_restores.push_back([&value, saved = value]() mutable { value = std::move(saved); });
        (Keep(more), ...);
        return value;
    }

    void Restore() {
        while (!m_restores.empty()) {
            m_restores.back()();
            m_restores.pop_back();
        }
    }

private:
    std::vector<std::function<void()>> m_restores;
};

}  // namespace testing_support
