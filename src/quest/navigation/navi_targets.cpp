// The navigation manager's result list, route reads and targets: picking, accepting, the arrival
// test, the goal they give the route search and the target line.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tuple>

#include "platform/codepage.h"
#include "quest/navigation/navi_mgr.h"

namespace {

// Hands out results and route nodes by index and takes a target through two stages:
// m_pendingTarget is the choice being viewed, and AcceptPendingTarget copies it to m_naviTarget,
// on which the arrival test, the goal and the target line work. NaviMapOf leads from either one to
// its map. The kind decides how the node pointer is cast, without a check, so kind and node have
// to be changed together.
constexpr int32_t kRefusedRouteNode = -92, kNoTarget = -97;
constexpr size_t kTargetLineBytes = 260;
constexpr char kCutMark[] = "...";

}  // namespace

const CNavi_Map* NaviMapOf(const NaviTargetInfo& target) {
    if (!target.m_node) return nullptr;
    switch (target.m_kind) {
        case kNaviCellTarget:
        case kNaviMapTarget: return static_cast<const CNavi_Map*>(target.m_node);
        case kNaviNpcTarget:
        case kNaviMonsterTarget:
        case kNaviRouteNodeTarget: return NaviObjectOf(target)->GetParent();
        default: return nullptr;
    }
}

NaviTargetInfo CNaviMgr::GetResult(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_results.size()) return {};
    return m_results[static_cast<size_t>(index)];
}

CNavi_Object* CNaviMgr::GetRouteNode(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_route.size()) return nullptr;
    return m_route[static_cast<size_t>(index)];
}

int32_t CNaviMgr::AcceptPendingTarget() {
    const int32_t kind = m_pendingTarget.m_kind;
    if (kind == kNaviRouteNodeTarget) return kRefusedRouteNode;
    // The range test relies on the acceptable kinds being numbered without a gap from
    // kNaviCellTarget to kNaviMonsterTarget. A refusal leaves m_naviTarget unchanged.
    if (kind < kNaviCellTarget || kind > kNaviMonsterTarget || !m_pendingTarget.m_node) return kNoTarget;
    m_naviTarget = m_pendingTarget;
    return 0;
}

NaviTargetInfo CNaviMgr::MakeRouteNodeTarget(int32_t index) {
    // Starting from the accepted target means a bad index makes that one pending, not some earlier
    // choice.
    m_pendingTarget = m_naviTarget;
    if (CNavi_Object* node = GetRouteNode(index)) {
        m_pendingTarget.m_kind = kNaviRouteNodeTarget;
        m_pendingTarget.m_node = node;
    }
    return m_pendingTarget;
}

bool CNaviMgr::IsPendingTargetOnMap(const char* mapName) const {
    const CNavi_Map* map = NaviMapOf(m_pendingTarget);
    return map && mapName && IsNamedAs(map->m_name, mapName);
}

bool CNaviMgr::IsAtTarget(int32_t x, int32_t y) const {
    if (!m_naviTarget.m_node) return false;
    const CNavi_Map* map = nullptr;
    if (m_naviTarget.m_kind == kNaviNpcTarget) {
        map = NaviObjectOf(m_naviTarget)->GetParent();
        // An NPC's own cell replaces the caller's; only a cell target uses the x and y passed in.
        // Map and monster targets leave map null and so never count as reached.
        std::tie(x, y) = NaviObjectOf(m_naviTarget)->GetPos();
    } else if (m_naviTarget.m_kind == kNaviCellTarget) {
        map = static_cast<const CNavi_Map*>(m_naviTarget.m_node);
    }
    if (!map || !IsNamedAs(map->m_name, CurrentMapName())) return false;
    int32_t px = 0, py = 0;
    if (!GetNaviPlayerCell(px, py)) return false;
    // One cell off on each axis still counts: for a target at 50, 50 the player has arrived at 51,
    // 49 but not at 52, 50. The 64-bit differences cannot overflow.
    return std::llabs(int64_t{px} - x) <= 1 && std::llabs(int64_t{py} - y) <= 1;
}

bool CNaviMgr::SetGoalFromTarget(int32_t x, int32_t y) {
    const CNavi_Map* map = NaviMapOf(m_naviTarget);
    if (!map) return false;
    switch (m_naviTarget.m_kind) {
        case kNaviCellTarget: break;
        case kNaviNpcTarget: std::tie(x, y) = NaviObjectOf(m_naviTarget)->GetPos(); break;
        case kNaviMapTarget:
        // These targets have no single cell to aim at, so SetGoal gets -1 for both coordinates.
        case kNaviMonsterTarget: x = y = -1; break;
        default: return false;
    }
    return SetGoal(const_cast<CNavi_Map*>(map), x, y);
}

bool CNaviMgr::GetTargetText(char* buffer, size_t size) const {
    // Below 4 bytes not even the cut mark fits.
    if (!buffer || size < sizeof kCutMark) return false;
    std::memset(buffer, 0, size);
    const CNavi_Map* map = NaviMapOf(m_naviTarget);
    if (!map) return false;
    char line[kTargetLineBytes];
    const char* name = map->m_name.c_str();
    switch (m_naviTarget.m_kind) {
        case kNaviNpcTarget: {
            const auto [x, y] = NaviObjectOf(m_naviTarget)->GetPos();
            std::snprintf(line, sizeof line, "%s %d %d", name, x, y);
            break;
        }
        case kNaviCellTarget: std::snprintf(line, sizeof line, "%s %d %d", name, m_goalX, m_goalY); break;
        case kNaviMapTarget:
        case kNaviMonsterTarget: std::snprintf(line, sizeof line, "%s", name); break;
        default: return false;
    }
    const std::string_view text(line);
    // Strictly shorter, so that a zero byte from the memset ends the text.
    if (text.size() < size) {
        std::memcpy(buffer, text.data(), text.size());
        return true;
    }
    // Whole characters only: a double-byte character that would be split is left out.
    const int codePage = platform::ActiveCodePage();
    size_t cut = 0;
    // sizeof kCutMark covers the three dots and the closing zero: with a size of 10 the cut is at
    // most 6. The loop also ends when CharNextEx no longer advances.
    for (size_t next = platform::CharNextEx(codePage, text, 0); next != cut && next <= size - sizeof kCutMark;
         next = platform::CharNextEx(codePage, text, cut))
        cut = next;
    std::snprintf(buffer, size, "%.*s%s", static_cast<int>(cut), line, kCutMark);
    return true;
}
