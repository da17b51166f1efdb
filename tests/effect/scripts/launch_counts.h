// The primitives a step launches frame by frame: a script that calls a launcher n times a frame
// launches n times what one call launches.
#pragma once
#include <cstddef>
#include <vector>

#include "effect/qel_effect.h"

namespace launch_counts_testing {

// The primitives launched on each of frames 0 to frames - 1 by the step.
template <typename Step>
std::vector<size_t> LaunchesByFrame(CQelEffect* effect, int frames, Step step) {
    std::vector<size_t> counts;
    for (int f = 0; f < frames; ++f) {
        effect->m_frame = f;
        const size_t before = effect->m_prims.size();
        step(*effect);
        counts.push_back(effect->m_prims.size() - before);
    }
    return counts;
}

}  // namespace launch_counts_testing
