// CGroundScope: its area by skill, its end and its turning picture.
#include "actor/ground_scope.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "actor/actor_seams.h"
#include "actor/ground_scope_msgs.h"
#include "actor/mode_port.h"
#include "actor/render_object.h"
#include "actor/turned_cells.h"
#include "render/texture_cache.h"

namespace {

// Keeps a ground skill's target area and draws it as a slowly turning, pulsing picture until its
// end time. Messages fill in the caster, centre cell, end time and skill; the skill picks a size
// from the table below, which also sets the turning speed. Drawing reads the current fields, so
// the messages may come in any order before the first process step.
struct AreaRow {
    int32_t size;
    int32_t skills[15];
};

constexpr AreaRow kAreas[] = {
    {3, {11, 25, 47, 69, 80, 86, 88, 110, 129, 130, 137, 140, 381, 483, 2261}},
    {5, {17, 21, 70, 91, 92, 484, 2005, 2032, 2044}},
    {7, {79, 478, 2237, 2450, 2452, 2453, 2454, 5006, 5013}},
    {9, {83, 89, 723, 2008, 2260, 2446, 2447, 5004}},
    {11, {85, 2449}},
    {18, {708, 2213}},
};

}  // namespace

int32_t CGroundScope::AreaSize(int32_t skillId) {
    // Short rows are padded with zeros, so without the zero test skill 0 would match the first
    // such row.
    for (const AreaRow& row : kAreas)
        if (skillId != 0 && std::ranges::find(row.skills, skillId) != std::end(row.skills)) return row.size;
    return 0;
}

void CGroundScope::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                           intptr_t a4) {
    switch (message) {
        case MsgNo(GroundScopeMsg::kCaster): m_casterId = int32_t(a1); return;
        case MsgNo(GroundScopeMsg::kCell):
            m_cellX = int32_t(a1);
            m_cellY = int32_t(a2);
            return;
        case MsgNo(GroundScopeMsg::kEnd): m_endTime = uint32_t(a1); return;
        case MsgNo(GroundScopeMsg::kSkill):
            // The picture is two cells wider than the area: skill 83 gives 9 + 2 = 11 cells and a
            // step of about 0.045 degrees. An unlisted skill still gets 2 cells, which keeps the
            // divisor above zero.
            m_size = AreaSize(int32_t(a1)) + 2;
            m_angleStep = 0.5f / float(m_size);
            return;
        default: return CAbleToMakeEffect::SendMsg(sender, message, a1, a2, a3, a4);
    }
}

// The end time starts at 0, so it must be set before the first process step or the scope ends at
// once.
bool CGroundScope::OnProcess() { return m_endTime >= ActorNow(); }

void CGroundScope::Render(const Matrix& view) {
    // Swings between 88 and 168 as the angle turns, one full pulse per turn.
    const int32_t alpha = 128 + int32_t(40 * std::sin(m_angle * kTurnDegreesToRadians));
    DrawTurnedCells(view, m_cellX - m_size / 2, m_cellY - m_size / 2, m_size, m_angle, false,
                    WhiteWithAlpha(alpha), g_textureCache.GetTexture("effect\\magic_target.tga"));
    const CModePort* host = GetModePort();
    if (host && host->GetFrameTickCount() > 0) m_angle += m_angleStep;
}
