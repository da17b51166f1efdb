// Overlays: the name balloons' lifetime, the target-mode titles, the quest progress balloon, the
// state icons' remaining times and the equipped arrow's line, and the time-attack sprite.
#include <cstdio>

#include "actor/game_actor.h"
#include "app/mode_screen.h"
#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/id_classes.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "context/small_queries.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/inventory_item.h"
#include "data/skill_queries.h"
#include "game/actors_by_job.h"
#include "game/game_frame_state.h"
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/top_balloons.h"
#include "game/mode_name_balloons.h"
#include "game/mode_targeting.h"
#include "game/overlays_and_minimap_marks.h"
#include "replay/replay_mgr.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "ui/controls/name_balloon_text.h"
#include "ui/window_mgr.h"
#include "world/world.h"

namespace {

// Keeps the mode's text overlays current and formats the state icons' texts. UpdateOverlays is the
// regular pass: it drops name balloons nobody showed, expires the top balloons and makes,
// refreshes or removes the target-mode titles. Balloons live in slots held by the mode, where a
// null slot means no balloon, so removing one must also clear its slot. The quest functions fill
// such slots on demand, and the time-attack sprite advances a counter in the shared frame state.
constexpr uint32_t kTargetTitleColour = 0x32FF32, kQuestProgressColour = 0x00FFFF;
constexpr int kTargetTitleWrap = 35, kQuestProgressWrap = 72;
constexpr int kHoursText = 1697, kMinutesText = 1807, kSecondsText = 1808;
constexpr uint32_t kUnlimitedStatusEnd = 999999;
constexpr int kArrowStateIcon = 695;
constexpr uint32_t kArrowLineColour = 0xFABEBE;
constexpr int kTimeAttackTicks = 3, kTimeAttackY = 120;
// A shown progress balloon lives 5000 ms of its 20000.
constexpr uint32_t kQuestBalloonHeadStartMs = 15000;

std::string TargetTitleText(uint32_t skillId) {
    switch (skillId) {
        case 10000:
        case 40000: return "Capture Monster";
        case 20000: return "Please Marry Me";
        case 20001: return "Be my Baby";
        default: break;
    }
    // Tested before the name lookup, so a hidden skill's real name does not reach the title.
    if (CIdClasses::IsNameHiddenSkill(static_cast<int>(skillId))) return "????";
    const char* name = GetSkillName(static_cast<int32_t>(skillId));
    // A missing name becomes an empty text, because building a std::string from a null pointer is
    // undefined.
    return name ? name : "";
}

// Centred on a 640-wide screen scaled to this one, at the row.
void PlaceCentred(UIWindow& balloon, int y) {
    // On a 1024-wide screen this gives 192 + 320 = 512, less half the balloon: a width of 200
    // starts at 412. The current width is read, so a balloon whose width changes must be placed
    // again.
    const int w = g_windowMgr.GetScreenWidth();
    balloon.Move((w - 640) / 2 - balloon.m_w / 2 + 320, y);
}

// Returns the balloon only when it was created by this call and null when the slot was already
// filled. Callers take a non-null result to mean that the balloon still needs its text.
UITransBalloonText* MakeTitle(UITransBalloonText*& slot) {
    if (slot) return nullptr;
    slot = new UITransBalloonText();
    slot->Create(8, 8);
    g_windowMgr.AddWindow(slot);
    return slot;
}

void SetTitle(UITransBalloonText& balloon, const std::string& text, int y) {
    balloon.SetText(text, kTargetTitleWrap);
    balloon.m_fontColor = kTargetTitleColour;
    balloon.m_fontColor2 = 0;
    PlaceCentred(balloon, y);
}

void RemoveOverlay(UITransBalloonText*& balloon) {
    if (!balloon) return;
    g_windowMgr.RemoveWindow(balloon);
    // Without this the slot would keep pointing at the removed window, and MakeTitle would not
    // build a new one.
    balloon = nullptr;
}

void AppendTimePart(std::string& text, int value, int message, const char* format) {
    // Zero parts are left out, so exactly one hour shows no minutes or seconds.
    if (value == 0) return;
    text += FormatCheckedMsg(format, {value});
    text += GetMsgStr(message);
}

// A balloon lives while something shows it each pass: the flag set here is cleared by the showing.
void KeepOrDropNameBalloon(CGameMode& mode, UINameBalloonText*& balloon, int32_t& placed) {
    if (!balloon) return;
    // A flag still set from the last pass means nothing showed the balloon in between, so it is
    // removed. Otherwise the flag is set again and the balloon gets one more pass.
    if (placed) {
        g_windowMgr.RemoveWindow(balloon);
        balloon = nullptr;
        return;
    }
    placed = 1;
    CGameActor* player = mode.GetPlayer();
    // The id is looked up as the player first, then as another actor, and finally as a ground
    // item.
    if (player && mode.Balloons().m_hoverBalloonActorId == player->m_gid)
        PlaceNameBalloon(mode, balloon, player);
    else if (CGameActor* actor = mode.FindActor(mode.Balloons().m_hoverBalloonActorId))
        PlaceNameBalloon(mode, balloon, actor);
    else
        PlaceNameBalloon(mode, balloon, mode.FindGroundItem(mode.Balloons().m_hoverBalloonActorId));
}

// The hunt entry's text in the top balloon, placed and coloured; the balloon goes 5000 ms later.
UITransBalloonText* ShowQuestHunt(CGameMode& mode, UITransBalloonText*& slot, uint32_t& fillTime,
                                  const QuestListEntry& quest, int entry) {
    // The negative test comes before the cast, which would turn -1 into a huge index. Null tells
    // the caller that no balloon was filled and the slot is unchanged.
    if (entry < 0 || static_cast<size_t>(entry) >= QuestListEntry::kMaxHunts) return nullptr;
    const auto i = static_cast<size_t>(entry);
    HandlerContext ctx = MakeHandlerContext(mode);
    UITransBalloonText* balloon = FillTopBalloon(ctx, slot, fillTime);
    // Set after FillTopBalloon, which receives fillTime by reference, so the earlier time is the
    // one that stays. At clock 60000 it becomes 45000, and the 20000 ms life ends at 65000.
    fillTime = mode.m_clock() - kQuestBalloonHeadStartMs;
    // The name came from a fixed field that may lack its terminator: it is cut to the field.
    const std::string name = quest.huntNames[i].substr(0, QuestListEntry::kHuntNameSize - 1);
    char text[160];
    // Only an exact match shows the done text; any other pair of counts is printed as numbers.
    // snprintf cuts an overlong line to the buffer.
    if (quest.huntCounts[i] == quest.huntRequired[i])
        std::snprintf(text, sizeof text, "%s [ %s ]", name.c_str(), GetMsgStr(msg_texts::kDoneText));
    else
        std::snprintf(text, sizeof text, "%s [ %d / %d ]", name.c_str(), quest.huntCounts[i],
                      quest.huntRequired[i]);
    balloon->SetText(text, kQuestProgressWrap);
    PlaceCentred(*balloon, (g_windowMgr.GetScreenHeight() - 480) / 2 + 100);
    balloon->m_fontColor = kQuestProgressColour;
    return balloon;
}

}  // namespace

// The name balloons and expiries come before the target-mode check because that check returns
// early when no target mode is on. Work needed on each pass belongs above it.
void UpdateOverlays(CGameMode& mode) {
    KeepOrDropNameBalloon(mode, mode.Balloons().m_hoverNameBalloon, mode.Balloons().m_hoverBalloonPlaced);
    KeepOrDropNameBalloon(mode, mode.Balloons().m_targetNameBalloon, mode.Balloons().m_targetBalloonPlaced);
    HandlerContext ctx = MakeHandlerContext(mode);
    ExpireProgressBalloon(ctx);
    ExpireNoticeBalloon(ctx);
    if (mode.Targeting().m_targetMode == 0) {
        RemoveOverlay(mode.Targeting().m_targetModeTitle);
        RemoveOverlay(mode.Targeting().m_targetModeHint);
        return;
    }
    const int h = g_windowMgr.GetScreenHeight();
    const bool made = MakeTitle(mode.Targeting().m_targetModeTitle) != nullptr;
    // The title is rewritten only when the skill changes or the balloon is new. The second case
    // matters when the mode is reopened with the same skill: the stored id still matches, but the
    // new balloon has no text.
    if (made ||
        static_cast<int32_t>(mode.Targeting().m_targetSkillId) != mode.Targeting().m_targetModeTitleId) {
        mode.Targeting().m_targetModeTitleId = static_cast<int32_t>(mode.Targeting().m_targetSkillId);
        SetTitle(*mode.Targeting().m_targetModeTitle, TargetTitleText(mode.Targeting().m_targetSkillId),
                 h * 46 / 480);
    }
    // The hint does not depend on the skill, so its text is set once, at creation. Heights scale
    // from a 480-high layout: on 768 the title stands at 73 and the hint at 640.
    if (MakeTitle(mode.Targeting().m_targetModeHint))
        SetTitle(*mode.Targeting().m_targetModeHint, GetMsgStr(msg_texts::kTargetHintText), h * 400 / 480);
}

void ShowQuestProgressBalloon(CGameMode& mode, const QuestListEntry& quest, int entry) {
    ShowQuestHunt(mode, mode.Balloons().m_questProgressBalloon, mode.Balloons().m_questBalloonTime, quest,
                  entry);
}

void ShowQuestHuntProgress(CGameMode& mode, const QuestListEntry& quest, int slot) {
    // The result is null when the hunt index is out of range, and then there is no balloon to
    // change.
    if (UITransBalloonText* balloon = ShowQuestHunt(mode, mode.Balloons().m_broadcastBalloon,
                                                    mode.Balloons().m_broadcastBalloonTime, quest, slot))
        balloon->m_fontColor2 = 0;
}

std::string FormatStateIconTime(const CGameMode& mode, int iconId, int& iconFound) {
    // Stays -1 when no active status matches. It is set before the time is examined, so an empty
    // text with an id here means the status is active but has no remaining time to show.
    iconFound = -1;
    // Icon 42 shows the time of status 12, and iconFound then reports 12.
    const int wanted = iconId == 42 ? 12 : iconId;
    for (const ActiveStatus& status : g_clientContext.PlayerStatus().m_activeStatuses) {
        if (status.id != wanted) continue;
        iconFound = status.id;
        // Both values stand for a status without an end time, which gives no text.
        if (status.endTime == kUnlimitedStatusEnd || status.endTime == 0) return {};
        int64_t seconds = 0;
        if (const CReplayMgr* replay = GetReplayMgr(); replay->IsPlayingBack()) {
            // During playback the end is measured against the replay's clock instead of the
            // mode's. The 64-bit difference goes negative for a passed end instead of wrapping to
            // a huge time.
            const int64_t left = int64_t(status.endTime) - replay->m_playClock;
            seconds = left < 1000 ? 0 : left / 1000;
        } else {
            // Both times are cut to seconds before subtracting, so the result can differ by one
            // from the playback branch: end 66100 at clock 60900 gives 6 here and 5 there.
            seconds = int64_t(status.endTime / 1000) - int64_t(mode.m_clock() / 1000);
        }
        // An end already passed shows no parts.
        if (seconds <= 0) return {};
        std::string text;
        // 3725 seconds split into 1 hour, 2 minutes and 5 seconds, each number followed by its
        // unit from the message table.
        AppendTimePart(text, static_cast<int>(seconds / 3600), kHoursText, "%d ");
        AppendTimePart(text, static_cast<int>(seconds / 60 % 60), kMinutesText, " %d ");
        AppendTimePart(text, static_cast<int>(seconds % 60), kSecondsText, " %d ");
        return text;
    }
    return {};
}

bool GetStateIcon695Text(int iconId, std::string& text, uint32_t& colour) {
    if (iconId != kArrowStateIcon) return false;
    const int index = g_clientContext.EquipmentSets().m_arrowIndex;
    // True means the icon is this one, not that a line was written: without the arrow in the
    // inventory, text and colour keep the caller's values.
    if (!g_clientContext.ItemLists().HasInventoryIndex(index)) return true;
    const InventoryItem item = g_clientContext.ItemLists().GetInventoryItem(index);
    char line[160];
    std::snprintf(line, sizeof line, "%s : %d", item.GetDisplayName().c_str(), item.m_num);
    text = line;
    colour = kArrowLineColour;
    return true;
}

void PlayTimeAttackSprite() {
    int32_t& counter = g_gameFrameStateObject.Object().timeAttackCounter;
    CResourceCache& cache = CResourceCache::GetInstance();
    const auto* act = dynamic_cast<const CActRes*>(cache.Get("이팩트\\TimeAttack.act"));
    const auto* spr = dynamic_cast<const CSprRes*>(cache.Get("이팩트\\TimeAttack.spr"));
    // Each motion is held for 3 calls: with 10 motions, counters 0 to 29 draw and 30 stops.
    // Returning before the increment leaves the counter there, so the sprite plays once until the
    // counter is set back. Missing resources do not advance it either.
    if (!act || !spr || counter / kTimeAttackTicks >= act->GetMotionCount(0)) return;
    const SprImage* first = spr->GetImage(0, 0);
    // A half-width image counts double, so a stored width of 100 gives an offset of 100 instead of
    // 50. Without an image the offset is 0.
    const int halfWidth = first ? first->width * (first->isHalfW ? 2 : 1) / 2 : 0;
    DrawActSprite(g_windowMgr.GetScreenWidth() / 2 - halfWidth, kTimeAttackY, act, spr, 0,
                  counter / kTimeAttackTicks, 1.0f, 0, 0xFFFFFFFF);
    ++counter;
}
