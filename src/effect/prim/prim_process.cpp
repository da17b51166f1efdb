// CEffectPrim::OnProcess: following the owner, the tick gate and the step of the id's family.
#include <algorithm>
#include <array>
#include <cstdio>

#include "actor/mode_port.h"
#include "core/error_box.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"

namespace {

// Glued to the owner's position on every call, ticks or not.
constexpr std::array<int32_t, 29> kFollowers = {23,  28,  29,  30,  32,  35,  60,  68,  99,  104,
                                                105, 106, 108, 109, 111, 130, 131, 132, 138, 139,
                                                144, 145, 146, 147, 149, 151, 158, 161, 171};
// Their step's false ends the primitive before the step is counted.
constexpr std::array<int32_t, 13> kResultTested = {0, 1, 2, 5, 6, 7, 21, 22, 32, 138, 145, 167, 171};

bool Contains(const auto& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

int32_t FrameTickCount() {
    const CModePort* host = GetModePort();
    return host ? host->GetFrameTickCount() : 0;
}

}  // namespace

bool CEffectPrim::OnProcess() {
    if (!m_owner) return false;
    if (Contains(kFollowers, m_primId)) m_pos = m_owner->m_pos;
    const auto mode = int8_t(m_layers[0].state);
    const bool everyCall = (m_primId == 0 && mode >= 'b') || (m_primId == 16 && mode == 'c');
    if (!everyCall && FrameTickCount() == 0) return true;

    if (const PrimRow* row = FindPrimRow(m_primId)) {
        if (row->step) {
            const bool goOn = row->step(*this);
            if (!goOn && Contains(kResultTested, m_primId)) return false;
        }
    } else {
        char text[64];
        std::snprintf(text, sizeof text, "Illegal Effect PrimitiveId %d", m_primId);
        ShowErrorBox(text);
    }
    ++m_frame;
    return m_frame <= m_duration;
}
