// The counters and overlays the game mode draws itself: the targeting level, the rank numbers, the
// timer, the drag icon, the illustration window's place and the mini-map's triangle marker.
#include "game/screen_counters.h"

#include <cmath>
#include <string>

#include "actor/player.h"
#include "app/mode_screen.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/map_properties.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "game/counter_glyphs.h"
#include "game/game_frame_state.h"
#include "game/game_mode.h"
#include "game/mode_item_requests.h"
#include "game/mode_map_marks.h"
#include "game/mode_targeting.h"
#include "game/overlays_and_minimap_marks.h"
#include "render/scene_renderer.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/illust_msgs.h"
#include "world/world.h"

namespace screen_counters {

// Draws numbers and icons straight onto the screen, places the illustration window and submits the
// marker triangle. The counters let a glyph function work out the places, load a font by name and
// give both to DrawGlyphs. The timer and the illustration keep their state between calls in the
// shared GameFrameState, so how often they are called matters. DrawTimedRank goes through
// DrawTimeFont, and DrawDragIcon clears a drag without a picture through ResetDragRecord.
constexpr uint32_t kCursorNumberColor = 0xFAFFFFFF, kGlyphColor = 0xFFFFFFFF, kDragIconColor = 0xFAFFFFFF;
constexpr uint32_t kTimerShownMs = 5000, kTimeAttackMs = 3000;
constexpr float kMarkerRhw = 0.0999f;
constexpr uint32_t kMarkerFlags = kPrimScreen | kPrimBlended;

struct Font {
    const CActRes* act;
    const CSprRes* spr;
};

// Both files are fetched under one base name. dynamic_cast gives null when a resource is absent or
// of another type, so either pointer may be null.
Font LoadFont(const std::string& name) {
    CResourceCache& cache = CResourceCache::GetInstance();
    return {dynamic_cast<const CActRes*>(cache.Get((name + ".act").c_str())),
            dynamic_cast<const CSprRes*>(cache.Get((name + ".spr").c_str()))};
}

// Glyph indices are actions, or frames of action 0.
void DrawGlyphs(const std::vector<CounterGlyph>& glyphs, const Font& font, bool asFrames, float zoom,
                uint32_t colour) {
    for (const CounterGlyph& g : glyphs)
        DrawActSprite(g.x, g.y, font.act, font.spr, asFrames ? 0 : g.index, asFrames ? g.index : 0, zoom, 0,
                      colour);
}

}  // namespace screen_counters

void DrawNumberFont(const CGameMode& mode) {
    using namespace screen_counters;
    // Nothing is drawn unless targeting is on and the skill has a level.
    if (mode.Targeting().m_targetMode == 0 || mode.Targeting().m_targetSkillLevel == 0) return;
    // Capped before the cast, so the number beside the cursor has at most four digits.
    const int level =
        mode.Targeting().m_targetSkillLevel > 9999 ? 9999 : int(mode.Targeting().m_targetSkillLevel);
    DrawGlyphs(
        CursorNumberGlyphs(level, g_mouse.m_x, g_mouse.m_y, float(mode.Targeting().m_cursorNumberOffsetX),
                           float(mode.Targeting().m_cursorNumberOffsetY)),
        LoadFont("이팩트\\숫자"), true, 2.0f, kCursorNumberColor);
}

// Either condition is enough: a battle map, or the map's rule flag 1. The second works without a
// world too.
bool RankCountersShown(const CGameMode& mode) {
    constexpr size_t kRankRule = 1;
    return (mode.m_world && mode.m_world->m_isBattleMap) ||
           g_clientContext.MapProperties().m_mapRuleFlags[kRankRule] != 0;
}

void DrawRankFont(const CGameMode& mode) {
    using namespace screen_counters;
    const CPlayer* player = mode.m_world ? mode.m_world->m_player : nullptr;
    if (!player || player->m_counterKind <= 0 || player->m_counterValue <= 0) return;
    DrawGlyphs(RankGlyphs(player->m_counterKind, player->m_counterValue, g_windowMgr.GetScreenWidth(),
                          g_windowMgr.GetScreenHeight()),
               LoadFont("이팩트\\RankFont"), false, 1.0f, kGlyphColor);
}

// The kind decides what value means: 0 takes it as milliseconds to show, 1 as the start of a count
// up, 2 as the end of a count down, and 3 ignores it for the frame state's own counter. Clearing
// timerShown does not stop the present call, which still draws its digits.
void DrawTimeFont(const CGameMode& mode, uint32_t value, int kind) {
    using namespace screen_counters;
    GameFrameState& frame = g_gameFrameStateObject.Object();
    const uint32_t now = mode.m_clock();
    uint32_t durationMs = 0, seconds = 0;
    bool split = true;
    switch (kind) {
        case 0:
            // A start time of 0 means not yet started, so the first call sets it. Once more than
            // 5000 ms have gone by it returns to 0, ready for the next showing.
            if (frame.timerStartTime == 0) frame.timerStartTime = now;
            if (now - frame.timerStartTime > kTimerShownMs) {
                frame.timerStartTime = 0;
                frame.timerShown = 0;
            }
            durationMs = value;
            break;
        case 1:
            if (value == 0) frame.timerShown = 0;
            // A start of 5000 at clock 65000 gives 60000 ms, drawn as 60 seconds.
            durationMs = now - value;
            break;
        case 2:
            if (value == now) frame.timerShown = 0;
            durationMs = value - now;
            break;
        case 3:
            // Counts calls, not time: each call takes one off after the division by 30. 90 shows
            // 3, the next call has 89 and shows 2, and from 29 on the result is 0 and the timer is
            // hidden.
            seconds = frame.timerValue-- / 30;
            if (seconds == 0) frame.timerShown = 0;
            split = false;
            break;
        default: return;
    }
    // Kind 3 already has its seconds; the other kinds have milliseconds.
    if (split) seconds = durationMs / 1000;
    DrawGlyphs(TimerGlyphs(seconds, split, g_windowMgr.GetScreenWidth()), LoadFont("이팩트\\TimeFont"), false,
               1.0f, kGlyphColor);
}

void DrawTimedRank(CGameMode& mode) {
    using namespace screen_counters;
    const CPlayer* player = mode.m_world ? mode.m_world->m_player : nullptr;
    // Wants a counter kind above 1 and a value of exactly 1, whereas DrawRankFont takes any pair
    // above 0.
    if (!player || player->m_counterKind <= 1 || player->m_counterValue != 1) return;
    const uint32_t start = g_clientContext.PlayerStatus().m_firstRankTime;
    DrawTimeFont(mode, start, 1);
    // The sprite is played only in the first 3000 ms after the start time; the clock goes on
    // counting.
    if (mode.m_clock() - start < kTimeAttackMs) PlayTimeAttackSprite();
}

void DrawDragIcon(CGameMode& mode) {
    using namespace screen_counters;
    // A source of 0 means that nothing is being dragged.
    if (mode.Items().m_drag.m_source == 0) return;
    // While the amount window is showing, the icon stays hidden but the drag record is kept.
    if (UIWindow* amount = g_windowMgr.GetWindow(window_ids::kItemDropCntWnd); amount && amount->IsShow())
        return;
    if (mode.Items().m_drag.m_picture.empty()) return ResetDragRecord(mode);
    DrawGlyphs({{g_mouse.m_x, g_mouse.m_y, 0}}, LoadFont(mode.Items().m_drag.m_picture), false, 1.0f,
               kDragIconColor);
}

// Setting m_source to 0 is what ends the drag for DrawDragIcon. m_value2 is the exception among
// the numbers: its empty value is -1.
void ResetDragRecord(CGameMode& mode) {
    DragInfo& drag = mode.Items().m_drag;
    drag.m_source = drag.m_id = drag.m_itemWords[0] = drag.m_value = drag.m_refine = 0;
    drag.m_isIdentified = 0;
    drag.m_level = 0;
    drag.m_value2 = -1;
    drag.m_picture.clear();
    drag.m_name.clear();
    for (int32_t& card : drag.m_cards) card = 0;
}

void PlaceIllustration(const CGameMode& game) {
    using namespace screen_counters;
    // Position -1 takes the illustration away, closing the window if it is open.
    if (game.Marks().m_illustPosition == -1) {
        if (g_windowMgr.GetWindow(window_ids::kIllustWnd)) g_windowMgr.DeleteWindow(window_ids::kIllustWnd);
        return;
    }
    if (game.Marks().m_illustName.empty()) return;
    GameFrameState& frame = g_gameFrameStateObject.Object();
    UIWindow* window = g_windowMgr.GetWindow(window_ids::kIllustWnd);
    // With the same position and name already up, the picture is not loaded again on each call.
    if (window && frame.illustShownKind == game.Marks().m_illustPosition &&
        frame.illustShownName == game.Marks().m_illustName)
        return;
    // A failed MakeWindow returns before the frame state is written, so the next call does not
    // take the picture for shown and tries again.
    if (!window && !(window = g_windowMgr.MakeWindow(window_ids::kIllustWnd))) return;
    frame.illustShownKind = game.Marks().m_illustPosition;
    frame.illustShownName = game.Marks().m_illustName;
    auto mode = [&](int value) { window->SendMsg(nullptr, MsgNo(IllustMsg::kSetMode), value, 0, 0, 0); };
    auto load = [&] { SendIllustPicture(*window, game.Marks().m_illustName.c_str()); };
    mode(-1);
    const int w = g_windowMgr.GetScreenWidth(), h = g_windowMgr.GetScreenHeight();
    int centreX = 160, top = 0;
    switch (game.Marks().m_illustPosition) {
        case 0:
        case 1:
        case 2:
            load();
            // Positions 0, 1 and 2 stand left, middle and right on the bottom edge: on a screen
            // 1024 wide the centres are 200, 512 and 824. The window's size is read after the
            // load, so a change made by it counts.
            centreX = game.Marks().m_illustPosition == 0   ? 200
                      : game.Marks().m_illustPosition == 1 ? w / 2
                                                           : w - 200;
            top = h - window->m_h;
            break;
        case 3:
        case 4:
            // Positions 3 and 4 are centred both ways and send their own number as the mode after
            // the load; 3 also sends -2 before it.
            if (game.Marks().m_illustPosition == 3) mode(-2);
            load();
            mode(game.Marks().m_illustPosition);
            centreX = w / 2;
            top = h / 2 - window->m_h / 2;
            break;
        // Any other position loads no picture and keeps the centre of 160 and the top of 0.
        default: break;
    }
    // Move gets the left edge, hence half the width off: a centre of 824 and a width of 400 give
    // 624.
    window->Move(centreX - window->m_w / 2, top);
}

// The point x, y is the triangle's centre, with the tip upwards: size 2 at 100, 100 puts the tip
// at y 96 and the base at y 102, about 3.46 to either side.
void DrawMarkerTriangle(float x, float y, float size, uint32_t colour) {
    using namespace screen_counters;
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer) return;
    const float side = std::sqrt(3.0f) * size;
    // The primitive has four corners, so the last repeats the second and leaves only three
    // distinct points.
    const float corners[4][2] = {
        {x, y - 2 * size}, {x - side, y + size}, {x + side, y + size}, {x - side, y + size}};
    const float z = (1 - 10 * kMarkerRhw) * 1500 / 1490;
    RenderPrim* prim = renderer->AllocPrim();
    // Without a texture the vertex colour alone fills the shape.
    prim->texture = nullptr;
    for (int i = 0; i < 4; ++i) {
        TLVertex& v = prim->quad[i];
        v.x = corners[i][0], v.y = corners[i][1], v.z = z, v.rhw = kMarkerRhw, v.diffuse = colour;
        v.u = float(i & 1), v.v = float(i >> 1);
    }
    renderer->AddPrim(prim, kMarkerFlags);
}
