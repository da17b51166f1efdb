// RestoreStateEffects: the effects of the player's active statuses shown again on a new actor of
// the player, as after a map change.
#include <cstring>
#include <vector>

#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/camera_port.h"
#include "actor/effect_ids.h"
#include "actor/managed_effects_port.h"
#include "actor/player.h"
#include "context/client_context.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/skill_lists.h"

namespace status_restore {

// Puts the signs of the active statuses back on an actor. RestoreStateEffects clears the screen
// darkening, notes whether an orb is attached already, then walks a copy of the status list;
// RestoreOne picks the steps for a status id and Restorer carries them out on the actor. Effects
// go up either by a plain launch or after the attached copies are removed, while a few statuses
// are sent to the actor as messages instead. The level and the idle action come last, even when
// the walk ends early.
constexpr intptr_t kAllCounts = 0xFFFF;
// The name whose character never shows the marks of skill 441.
constexpr char kUnmarkedName[12] = "Quellmaster";
constexpr int32_t kMarkSkill = 441, kMarkBase = 474, kMarkCompanion = 487;
constexpr int32_t kOrbEffects[] = {735, 736, 737, 738};

// Holds a reference to the actor without owning it, so it must not outlive the actor.
class Restorer {
public:
    explicit Restorer(CGameActor& actor) : m_actor(actor) {}

    CGameObject* Launch(int32_t effect) { return m_actor.LaunchEffectObject(effect); }
    CGameObject* Refresh(int32_t effect) {
        // The loop ends only when no copy is attached, so the remove message has to take effect
        // before the next check.
        while (m_actor.HasAttachedEffect(effect))
            m_actor.SendMsg(nullptr, actor_msgs::kRemoveEffect, effect, 0, 0, 0);
        return Launch(effect);
    }
    static void Colour(CGameObject* effect, int32_t colour) {
        if (effect) effect->SendMsg(nullptr, actor_msgs::kEffectCount, kAllCounts, colour, 0, 0);
    }
    static void Push(CGameObject* effect, float x) {
        // v lives on this stack frame and travels as a bare address, so the receiver may use it
        // only until SendMsg returns.
        Vector3d v{x, 0, 0};
        if (effect)
            effect->SendMsg(nullptr, actor_msgs::kPlaceAtPoint, reinterpret_cast<intptr_t>(&v), 0, 0, 0);
    }
    void Aura(int32_t colour) { Colour(Launch(effect_ids::kColourAura), colour); }
    void Status(int32_t id, intptr_t value) {
        m_actor.SendMsg(nullptr, actor_msgs::kStatusOnOff, id, 1, value, 0);
    }
    static void Darken() {
        if (CCameraPort* host = GetCameraPort()) host->SetScreenDarken(true);
    }
    void Marks() {
        const int32_t level = g_clientContext.SkillLists().GetPlayerSkill(kMarkSkill).m_level;
        // Levels 1 to 10 give effects 475 to 484; level 0 would give 474, the effect of status
        // 103. A mark of this level that is attached already is not launched a second time.
        if (level < 1 || level > 10 || m_actor.HasAttachedEffect(kMarkBase + level)) return;
        // The count of 12 takes in the closing null, so the whole name has to match; a longer name
        // that merely starts the same still gets the marks.
        if (std::strncmp(g_clientContext.PlayerName().GetPlayerName(), kUnmarkedName, sizeof kUnmarkedName) ==
            0)
            return;
        Launch(kMarkBase + level);
        Launch(kMarkCompanion);
    }
    // The statuses 363..367 show one orb by value; false ends the walk when orbs are shown already.
    bool Orb(bool orbsShown, int32_t value) {
        if (orbsShown) return false;
        // Value 2 gives effect 737; a value outside 0 to 3 shows no orb, yet the walk goes on.
        if (value >= 0 && value < 4) Push(Launch(kOrbEffects[value]), 1.0f);
        return true;
    }
    CGameActor& m_actor;
};

// One status entry; false ends the walk over the list.
bool RestoreOne(Restorer& r, const ActiveStatus& entry, bool orbsShown) {
    const int32_t v = entry.value;
    switch (entry.id) {
        case 2:
        case 161: r.Aura(130); break;
        case 25:
        case 188: r.Aura(128); break;
        case 31: r.Aura(169); break;
        case 68: r.Aura(250); break;
        case 86: r.Launch(203); break;
        case 87:
        case 235: r.Launch(254); break;
        case 97: r.Launch(655); break;
        case 103: r.Launch(474); break;
        case 105: r.Launch(369); break;
        case 107:
        case 464: r.Launch(368); break;
        case 110:
        case 473: r.Launch(375); break;
        case 113: r.Launch(382); break;
        case 123: r.Launch(394); break;
        case 149:
            Restorer::Darken();
            r.Launch(424);
            break;
        case 152: r.Marks(); break;
        case 153: r.Launch(419); break;
        case 160: Restorer::Darken(); break;
        case 165:
        case 166:
        case 167:
        case 232:
            r.Launch(418);
            r.Launch(544);
            break;
        case 207: Restorer::Colour(r.Launch(617), 617); break;
        case 263: r.Launch(586); break;
        case 266: r.Launch(673); break;
        case 328: r.Launch(788); break;
        case 330: r.Launch(755); break;
        case 334: Restorer::Colour(r.Refresh(792), 792); break;
        // Only the ten levels of the status have effects of their own; a value from outside them
        // would name an unrelated effect.
        case 339:
            // Value 0 gives effect 757 and value 9 gives 766.
            if (v >= 0 && v <= 9) r.Launch(757 + v);
            break;
        case 350: Restorer::Push(r.Refresh(833), 2.0f); break;
        case 351: r.Launch(789); break;
        case 360:
        case 379: r.Launch(744); break;
        case 363:
        case 364:
        case 365:
        case 366:
        case 367: return r.Orb(orbsShown, v);
        case 394: r.Launch(809); break;
        case 422:
            g_actorSeams.playWave("effect\\manhole.wav", {0, 0, 0}, 250, 40, 1.0f);
            r.Launch(823);
            break;
        case 437: r.Launch(940); break;
        case 445: Restorer::Colour(r.Refresh(925), 925); break;
        case 571: r.Status(571, v); break;
        case 613:
            // The flag is set first, so GetEffectiveJob is asked with it already in place.
            r.m_actor.m_altOutfit = 1;
            r.m_actor.SetJob(r.m_actor.GetEffectiveJob());
            break;
        case 648:
        case 649: r.Status(entry.id, 0); break;
        case 673: r.Status(673, v); break;
        case 716: r.Refresh(1057); break;
        case 717: r.Refresh(1048); break;
        case 722:
            // Unlike Refresh this sends a single remove message, and the new effect comes from the
            // managed effects port at the actor's position; without the port, or with 1056
            // unregistered, none is made.
            r.m_actor.SendMsg(nullptr, actor_msgs::kRemoveEffect, 1056, 0, 0, 0);
            if (CManagedEffectsPort* host = GetManagedEffects(); host && host->IsEffectRegistered(1056))
                host->CreateManagedEffect(r.m_actor.m_gid, 1056, r.m_actor.m_pos, -1);
            break;
        case 735: r.Refresh(404); break;
        case 736: r.Refresh(1055); break;
        case 737: r.Refresh(1054); break;
        default: break;
    }
    return true;
}

}  // namespace status_restore

void RestoreStateEffects(CGameActor* actor) {
    using namespace status_restore;
    if (!actor) return;
    // Cleared first, as only statuses 149 and 160 turn it on again here; otherwise the darkening
    // of a status that has ended would stay.
    if (CCameraPort* host = GetCameraPort()) host->SetScreenDarken(false);
    bool orbsShown = false;
    // Looked up before the walk, so only orbs the actor already had can end it.
    for (int32_t effect : kOrbEffects) orbsShown = orbsShown || actor->HasAttachedEffect(effect);
    Restorer restorer(*actor);
    // A copy: the status messages sent on the way may change the list.
    const std::vector<ActiveStatus> entries = g_clientContext.PlayerStatus().m_activeStatuses;
    for (const ActiveStatus& entry : entries)
        if (!RestoreOne(restorer, entry, orbsShown)) break;
    actor->m_level = uint16_t(g_clientContext.PlayerStatus().m_baseLevel);
    actor->ChooseIdleAction();
}
