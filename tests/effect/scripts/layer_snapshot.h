// The layer records of the layered primitives as one line each, and a run of a routine frame by frame
// with the primitives each frame launched.
#pragma once
#include <cstdio>
#include <functional>
#include <string>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"

namespace effect_script_testing {

// n frame counter, s size, a alpha, t turn, w heading, r speed, h and p the two style angles,
// v the first four point values, f and k point flags 0 and 4, e the start point and the two extras.
inline std::string LayerSnapshot(const PrimLayer& l) {
    char text[320];
    std::snprintf(text, sizeof text,
                  "n=%d s=%g a=%d t=%d w=%d r=%g h=%d p=%d v=%g,%g,%g,%g f=%d k=%d e=%g,%g,%g,%g,%g",
                  l.counter, l.size, l.alpha, l.turn, l.angle3, l.radius, l.angle, l.angle2, l.values[0],
                  l.values[1], l.values[2], l.values[3], l.bytes[0], l.bytes[4], l.corners[0].x,
                  l.corners[0].y, l.corners[0].z, l.corners[1].x, l.corners[1].y);
    return text;
}

// Frames 0 to frames - 1 of step, each frame's launches as "frame:id*count" joined by "|".
inline std::string LaunchesByFrame(CQelEffect& effect, int frames,
                                   const std::function<void(CQelEffect&)>& step) {
    std::string log;
    for (int f = 0; f < frames; ++f) {
        effect.m_frame = f;
        const size_t before = effect.m_prims.size();
        step(effect);
        const size_t launched = effect.m_prims.size() - before;
        if (launched == 0) continue;
        if (!log.empty()) log += "|";
        log += std::to_string(f) + ":" + std::to_string(effect.m_prims[before]->m_primId);
        if (launched > 1) log += "*" + std::to_string(launched);
    }
    return log;
}

}  // namespace effect_script_testing
