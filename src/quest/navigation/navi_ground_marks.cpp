// The walking path's marks on the ground ahead of the player, a brighter one running along it, and
// a new walk planned when the player has left the path.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/clock.h"
#include "quest/navigation/navi_mgr.h"
#include "world/ground.h"

namespace {

constexpr int32_t kNearCells = 10;
constexpr uint32_t kBrightMark = 0xAAFF0000, kMark = 0x77990000;
constexpr float kWholeImage[8] = {0, 0, 1, 0, 0, 1, 1, 1};

bool Near(int32_t a, int32_t b) { return std::llabs(int64_t{a} - b) <= kNearCells; }

}  // namespace

void CNaviMgr::DrawGroundMarks(const Matrix& view) {
    const std::vector<PathStep>& steps = m_path.m_steps;
    if (m_showMarks != 1 || steps.size() < 3 ||
        std::any_of(m_markTextures.begin(), m_markTextures.end(), [](CTexture* t) { return !t; }))
        return;
    int32_t px = 0, py = 0;
    GetNaviPlayerCell(px, py);
    // The tenth of the current second: the bright mark moves one step every 100 ms.
    const uint32_t bright = platform::NowMs() % 1000 / 100;
    int32_t near = 0;
    // The first and the last step are never marked.
    for (size_t i = 1; i + 1 < steps.size(); ++i) {
        const PathStep& step = steps[i];
        if (!Near(step.column, px) || !Near(step.row, py)) continue;
        ++near;
        if (!m_ground) continue;
        CTexture* texture = m_markTextures[size_t(step.direction) % m_markTextures.size()];
        m_ground->DrawCellSprite(view, step.column, step.row, i % 10 == bright ? kBrightMark : kMark, texture,
                                 kWholeImage);
    }
    if (near == 0) {
        const PathStep last = steps.back();
        FindLocalPath(px, py, last.column, last.row, true);
    }
}
