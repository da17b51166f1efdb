// The resource tick clock: the system tick count, replaceable so tests can age resources.
#include "res/res_clock.h"

#include <atomic>

#include "platform/clock.h"

namespace {
// The model-loading thread stamps resources too, so the hook is read atomically.
std::atomic<ResClock> g_clock{nullptr};
}  // namespace

uint32_t ResNowMs() {
    const ResClock clock = g_clock.load(std::memory_order_relaxed);
    return clock ? clock() : platform::NowMs();
}

void SetResClock(ResClock clock) { g_clock.store(clock, std::memory_order_relaxed); }
