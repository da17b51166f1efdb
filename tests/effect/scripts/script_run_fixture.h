// A world that runs one effect id's script frame by frame and sums up what it launched and played.
#pragma once
#include <string>
#include <vector>

#include "clip_scripts_fixture.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "row_script.h"

namespace script_run_testing {

// Scripts run frame by frame straight from their rows, their primitives held still.
class ScriptRun : public clip_scripts_testing::ClipWorld {
protected:
    struct Run {
        std::string launched;            // "frame:ids" parts, equal neighbouring frames merged as "a-b:ids"
        std::vector<std::string> heard;  // "name@frame"
    };

    // Runs the id's script on frames 0 to frames - 1, its primitives held still.
    Run RunScript(CQelEffect* effect, int frames) {
        const EffectScript script = ScriptOf(effect->m_effectId);
        return RunSteps(effect, frames, [&] { script(*effect, RowOf(*effect)); });
    }

    // Calls step once on each of frames 0 to frames - 1, as a script of the effect.
    template <typename Step>
    Run RunSteps(CQelEffect* effect, int frames, Step step) {
        std::vector<std::string> byFrame;
        Run run;
        for (int f = 0; f < frames; ++f) {
            effect->m_frame = f;
            const size_t before = effect->m_prims.size();
            const size_t heardBefore = s_heard.size();
            step();
            byFrame.push_back(Ids(*effect, before));
            for (size_t h = heardBefore; h < s_heard.size(); ++h)
                run.heard.push_back(s_heard[h].name + "@" + std::to_string(f));
        }
        for (size_t f = 0; f < byFrame.size();) {
            size_t last = f;
            while (last + 1 < byFrame.size() && byFrame[last + 1] == byFrame[f]) ++last;
            if (!byFrame[f].empty()) {
                if (!run.launched.empty()) run.launched += "|";
                run.launched += std::to_string(f);
                if (last > f) run.launched += "-" + std::to_string(last);
                run.launched += ":" + byFrame[f];
            }
            f = last + 1;
        }
        return run;
    }

    static EffectScript ScriptOf(int32_t id) {
        if (id >= 491) return ScriptOfId(id);
        return id >= 300 && id <= 373 ? ScriptOfId(id) : ScriptOfId(id);
    }

    // The ids launched since before, runs of one id as "id*n".
    static std::string Ids(const CQelEffect& effect, size_t before) {
        std::string out;
        for (size_t p = before; p < effect.m_prims.size();) {
            size_t n = 1;
            const int32_t id = effect.m_prims[p]->m_primId;
            while (p + n < effect.m_prims.size() && effect.m_prims[p + n]->m_primId == id) ++n;
            if (!out.empty()) out += ",";
            out += std::to_string(id) + (n > 1 ? "*" + std::to_string(n) : "");
            p += n;
        }
        return out;
    }

    void SetReduced(bool reduced) {
        m_kept.Keep(g_clientContext.GameOptionFlags().m_isMinEffect) = reduced ? 1 : 0;
    }
};

}  // namespace script_run_testing
