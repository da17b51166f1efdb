// Actor names, their requests and the name balloons over the hovered actor and the target, with
// the ground marker of the target.
#include "game/actor_names_and_balloons.h"
#include "actor/game_actor.h"
#include "actor/ground_objects.h"
#include "app/client_info.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/id_classes.h"
#include "context/player_status.h"
#include "context/resource_names.h"
#include "core/mode_msgs.h"
#include "core/service_settings.h"
#include "game/actors_by_job.h"
#include "game/game_input_state.h"
#include "game/game_mode.h"
#include "game/mode_actor_names.h"
#include "game/mode_chat.h"
#include "game/mode_name_balloons.h"
#include "game/mode_targeting.h"
#include "game/pick_rules.h"
#include "game/request_sender.h"
#include "ui/controls/name_balloon_text.h"
#include "ui/window_mgr.h"
#include "world/world.h"

namespace {

// Looks up actor and member names, asks the server for unknown ones, and shows them in two
// balloons, one for the hovered actor and one for the target. FillNameBalloon creates a balloon on
// first use and takes its text from the cached name record; while that is empty, the update stops
// before colouring and placing. Requests share one time gap but keep separate time tables for
// actors and members. UpdateTargetDisplay also moves or hides the ground marker.
constexpr uint32_t kNameRequestGapMs = 2500;
constexpr uint16_t kActorNameRequest = 0x0888, kMemberNameRequest = 0x0368;
constexpr int32_t kPortalJob = 45;
constexpr uint32_t kGroundItemNameColour = 0x95EFFF, kStrongMonsterColour = 0x0000FF,
                   kWeakMonsterColour = 0x9B9B9B, kEventNpcBackground = 0x646464;

// Sends the request unless the id was asked about less than the gap ago; true when sent.
bool RequestOnce(std::map<uint32_t, uint32_t>& times, uint32_t id, uint32_t now, uint16_t packetId) {
    if (id == 0) return false;
    // Unsigned subtraction stays correct when the clock wraps: from 0xFFFFFF00 to 0x100 it gives
    // 512 ms, still inside the gap. At exactly 2500 ms a new request is allowed.
    if (const auto it = times.find(id); it != times.end() && now - it->second < kNameRequestGapMs)
        return false;
    times[id] = now;
    PacketBuilder packet(packetId, 6);
    packet.U32(2, id);
    SendRequest(packet);
    return true;
}

// The event NPCs of service 12 that keep the plain name colours.
bool IsEventNpcOfService12(uint32_t id) {
    // The range holds ten ids, of which 1610005 and 1610008 are left out; 1610004 matches, but
    // only when the service type is 12.
    return g_serviceSettings.serviceType == 12 && id >= 1610001 && id <= 1610010 && id != 1610005 &&
           id != 1610008;
}

// The slot is a reference to the pointer, so the new balloon is stored in the caller's member and
// reused from then on. The style is read only at creation; a later change of style doesn't replace
// an existing balloon.
void MakeNameBalloon(CGameMode& mode, UINameBalloonText*& slot) {
    if (slot) return;
    slot = (mode.Balloons().m_nameBalloonStyle == 2 || mode.Balloons().m_nameBalloonStyle == 3)
               ? new UIVerticalNameBalloonText
               : new UINameBalloonText;
    slot->Create(8, 8);
    g_windowMgr.AddWindow(slot);
}

void UpdateHoverNameBalloon(CGameMode& mode, CGameActor* actor) {
    // Nothing is coloured or placed until the name is known, so a later call has to finish the
    // work.
    if (!actor || !FillNameBalloon(mode, mode.Balloons().m_hoverNameBalloon, *actor)) return;
    UINameBalloonText& balloon = *mode.Balloons().m_hoverNameBalloon;
    mode.Balloons().m_hoverBalloonW = balloon.m_w;
    mode.Balloons().m_hoverBalloonH = balloon.m_h;
    if (IsEventNpcOfService12(actor->m_gid)) {
        balloon.m_fontColor = kStrongMonsterColour;
        balloon.m_fontColor2 = kEventNpcBackground;
    } else {
        balloon.m_fontColor = GetNameColor(actor->m_job, static_cast<int32_t>(actor->m_gid));
        balloon.m_fontColor2 = 0;
        // Only monsters with a level above 0 are coloured by level difference, and this overrides
        // the colour from GetNameColor.
        if (!CIdClasses::IsPcJob(actor->m_job) && actor->m_level > 0 &&
            g_clientContext.IdClasses().IsMonsterActor(actor)) {
            // Own level minus monster level. At level 50, a monster of level 61 gives -11 and the
            // strong colour, while level 60 gives -10 and keeps the normal one. At level 66, a
            // monster of level 50 gives 16 and the weak colour.
            const auto d = static_cast<int16_t>(g_clientContext.PlayerStatus().m_baseLevel - actor->m_level);
            if (d < -10)
                balloon.m_fontColor = kStrongMonsterColour;
            else if (d >= 16)
                balloon.m_fontColor = kWeakMonsterColour;
        }
    }
    PlaceNameBalloon(mode, mode.Balloons().m_hoverNameBalloon, actor);
}

// Unlike the hover balloon, this one ignores level differences and the event NPC colours.
void UpdateTargetNameBalloon(CGameMode& mode, CGameActor* actor) {
    if (!actor || !FillNameBalloon(mode, mode.Balloons().m_targetNameBalloon, *actor)) return;
    mode.Balloons().m_targetNameBalloon->m_fontColor =
        GetNameColor(actor->m_job, static_cast<int32_t>(actor->m_gid));
    mode.Balloons().m_targetNameBalloon->m_fontColor2 = 0;
    PlaceNameBalloon(mode, mode.Balloons().m_targetNameBalloon, actor);
}

}  // namespace

// Reads m_actorNames, a different table from the records used by GetNameRecord. An unknown id
// gives an empty string and sends no request.
std::string CGameMode::GetActorName(uint32_t id) const {
    const auto it = Names().m_actorNames.find(id);
    return it == Names().m_actorNames.end() ? std::string() : it->second;
}

// An empty record left by RequestActorName counts as found, so this returns four empty strings
// without asking again. Callers must test the first string.
std::array<std::string, 4> GetNameRecord(CGameMode& mode, uint32_t id) {
    const auto it = mode.Names().m_nameRecords.find(id);
    if (it != mode.Names().m_nameRecords.end()) return it->second;
    RequestActorName(mode, id);
    return {};
}

// The record is reset to empty only when a request really goes out. Calling this for a known id
// after the gap therefore blanks its name until the record is filled again.
void RequestActorName(CGameMode& mode, uint32_t id) {
    if (RequestOnce(mode.Names().m_nameRequestTimes, id, mode.m_clock(), kActorNameRequest))
        mode.Names().m_nameRecords[id] = {};
}

// No empty entry is stored for an unknown member, so each call asks again; the gap in RequestOnce
// keeps that to one request per id in 2.5 seconds.
std::string GetMemberName(CGameMode& mode, uint32_t id) {
    const auto it = mode.Names().m_memberNames.find(id);
    if (it != mode.Names().m_memberNames.end()) return it->second;
    RequestMemberName(mode, id);
    return {};
}

void RequestMemberName(CGameMode& mode, uint32_t id) {
    RequestOnce(mode.Names().m_memberNameRequestTimes, id, mode.m_clock(), kMemberNameRequest);
}

std::string ShownActorName(const CGameMode& mode, CGameActor& actor) {
    const BattleRules rules = ReadBattleRules(mode.m_world.get());
    // The mask applies only when the flag is exactly 1 and the map has battle or guild battle
    // rules.
    if (actor.m_nameHidden == 1 && (rules.battle || rules.guildBattle)) return "??????";
    return mode.GetActorName(actor.m_gid);
}

void ShowHoverName(CGameMode& mode, uint32_t id) {
    if (id == 0) return;
    // Stored before the lookup, so the id is kept even if nothing is found for it or it is a
    // portal.
    mode.Balloons().m_hoverBalloonActorId = id;
    CGameActor* player = mode.GetPlayer();
    // The order of lookup matters: actors first, then the player's own character, then ground
    // items.
    if (CGameActor* actor = mode.FindActor(id)) {
        if (actor->m_job == kPortalJob) return;
        mode.Balloons().m_hoverBalloonPlaced = 0;
        UpdateHoverNameBalloon(mode, actor);
        // With name copying on, an administrator who hovers over a player character also puts the
        // name into the window manager's text list.
        if (mode.Chat().m_copyNames && CIdClasses::IsPcJob(actor->m_job) &&
            IsAdminAid(g_clientContext.PlayerStatus().m_accountId))
            g_windowMgr.SelectOrAddListText(mode.GetActorName(id));
    } else if (player && id == player->m_gid) {
        mode.Balloons().m_hoverBalloonPlaced = 0;
        UpdateHoverNameBalloon(mode, player);
    } else if (auto* item = dynamic_cast<CItem*>(mode.FindGroundItem(id))) {
        mode.Balloons().m_hoverBalloonPlaced = 0;
        MakeNameBalloon(mode, mode.Balloons().m_hoverNameBalloon);
        // An item carries its own label, so no name request is needed and only the first field of
        // the record is filled.
        mode.Balloons().m_hoverNameBalloon->FormatName(ActorNameRecord{item->m_label, {}, {}, {}}, false);
        // The balloon is shared with hovered actors, so an emblem set for the last one must be
        // cleared here.
        mode.Balloons().m_hoverNameBalloon->SetEmblem("");
        mode.Balloons().m_hoverNameBalloon->m_fontColor = kGroundItemNameColour;
        mode.Balloons().m_hoverNameBalloon->m_fontColor2 = 0;
        mode.Balloons().m_hoverBalloonW = mode.Balloons().m_hoverNameBalloon->m_w;
        mode.Balloons().m_hoverBalloonH = mode.Balloons().m_hoverNameBalloon->m_h;
        PlaceNameBalloon(mode, mode.Balloons().m_hoverNameBalloon, item);
    }
}

// The balloon is created even when this returns false, with the old text still in it if it was
// used before.
bool FillNameBalloon(CGameMode& mode, UINameBalloonText*& balloon, CGameActor& actor) {
    MakeNameBalloon(mode, balloon);
    const std::array<std::string, 4> record = GetNameRecord(mode, actor.m_gid);
    if (record[0].empty()) return false;
    const bool playerCharacter = CIdClasses::IsPcJob(actor.m_job);
    // The shown name takes the place of the record's first field, so a hidden name stays masked
    // while the other three fields are passed on unchanged.
    balloon->FormatName(ActorNameRecord{ShownActorName(mode, actor), record[1], record[2], record[3]},
                        !playerCharacter);
    const int32_t guild = actor.GetGuildId();
    // An empty file name is passed on when there is no guild or emblems are switched off, which
    // replaces the emblem of the actor shown before.
    const std::string emblem =
        guild && g_clientContext.GameOptionFlags().m_isShowEmblem
            ? g_clientContext.ResourceNames().MakeEmblemFileName(guild, actor.GetEmblemVersion())
            : std::string();
    balloon->SetEmblem(emblem.c_str());
    return true;
}

void UpdateTargetDisplay(CGameMode& mode) {
    // The followed actor comes first. Without one, the last clicked actor is used while the attack
    // lock is set; with neither, the marker is hidden and the balloon is left as it is.
    uint32_t id = g_gameInputStateObject.Object().follow.actorId;
    if (id == 0) {
        if (mode.m_attackLock == 0) {
            mode.SendMsg(mode_msgs::kHideMousePointer, 0, 0, 0, 0);
            return;
        }
        id = mode.Targeting().m_lastClickedActorId;
    }
    CGameActor* actor = mode.FindActor(id);
    // If the actor can't be found, neither balloon nor marker is touched.
    if (!actor) return;
    mode.Balloons().m_targetBalloonPlaced = 0;
    UpdateTargetNameBalloon(mode, actor);
    // A portal can have a target balloon but no ground marker. For other actors the position is
    // cut to whole units, so x = 12.7 is sent as 12.
    if (actor->m_job == kPortalJob)
        mode.SendMsg(mode_msgs::kHideMousePointer, 0, 0, 0, 0);
    else
        mode.SendMsg(mode_msgs::kMoveMousePointer, static_cast<intptr_t>(actor->m_pos.x),
                     static_cast<intptr_t>(actor->m_pos.z), 0, 0);
}
