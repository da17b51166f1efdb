// A launcher called a fixed number of times in a row, as the case code of many scripts does.
#pragma once
#include <cstdint>

// The launchers decide on which frames they launch, so n calls launch n primitives on those frames.
template <typename Launch>
void CallTimes(int32_t count, Launch launch) {
    for (int32_t call = 0; call < count; ++call) launch();
}
