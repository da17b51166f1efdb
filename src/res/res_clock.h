// The tick clock that stamps and ages resources, and the idle age after which purges free them.
#pragma once
#include <cstdint>

// Idle resources older than this are freed by the age purges; the texture cache ages by it too.
constexpr uint32_t kResourceExpiryMs = 15000;

using ResClock = uint32_t (*)();
// The system tick count, unless a test has put its own clock in place.
uint32_t ResNowMs();
// Null puts the system tick count back.
void SetResClock(ResClock clock);
