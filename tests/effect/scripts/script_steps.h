// A clip world that steps one scripted effect alone and logs what each frame launched.
#pragma once
#include <string>

#include "clip_scripts_fixture.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"

namespace clip_scripts_testing {

class ScriptSteps : public ClipWorld {
protected:
    // Up to frames steps; each frame's launches as "frame:id*count,..." and "end@frame" where the
    // effect asked to end. The effect stays with the world either way.
    static std::string LaunchLog(CQelEffect* effect, int frames) {
        std::string log;
        for (int f = 0; f < frames; ++f) {
            const size_t before = effect->m_prims.size();
            const bool goesOn = effect->OnProcess();
            std::string frame;
            for (size_t p = before; p < effect->m_prims.size();) {
                const int32_t id = effect->m_prims[p]->m_primId;
                size_t run = p;
                while (run < effect->m_prims.size() && effect->m_prims[run]->m_primId == id) ++run;
                frame += (frame.empty() ? "" : ",") + std::to_string(id);
                if (run - p > 1) frame += "*" + std::to_string(run - p);
                p = run;
            }
            if (!frame.empty()) log += (log.empty() ? "" : " ") + std::to_string(f) + ":" + frame;
            if (!goesOn) return log + (log.empty() ? "" : " ") + "end@" + std::to_string(f);
        }
        return log;
    }
};

}  // namespace clip_scripts_testing
