// CGameActor::OnGroundSkill: a skill cast on a cell: the caster's turn and pose, then the script's
// effect or the built-in launchers, effects and sounds of the skill.
#include <algorithm>
#include <iterator>

#include "actor/actor_msgs.h"
#include "actor/actor_records.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/effect_ids.h"
#include "actor/effect_maker_port.h"
#include "actor/game_actor.h"
#include "actor/ground_port.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/skill_effects.h"
#include "core/service_settings.h"
#include "res/action_res.h"

namespace {

// Plays out a skill cast on a ground cell for the casting actor. OnGroundSkill turns the cell into
// a world point, gives the caster its pose and then offers the skill to the script. Only when the
// script declines do the built-in skills run: three are handled by hand, and the others are looked
// up in kGroundRows. The point is worked out once and shared by the turn, the script, the
// launchers and the messages, so it has to come first.
constexpr int32_t kHoldAction = 88;

// A skill's launchers at the point, effects on the caster and its sound.
struct GroundRow {
    int32_t skills[2];
    // Zero slots are skipped, and an id listed twice is launched twice, as 377 is for skill 2321.
    int32_t spawns[3];
    int32_t selfEffect;
    const char* sound;
};

constexpr GroundRow kGroundRows[] = {
    {{21}, {30}, 0, nullptr},
    {{25}, {141}, 0, nullptr},
    {{69, 694}, {91}, 0, nullptr},
    {{70}, {83}, 0, nullptr},
    {{79}, {113}, 0, nullptr},
    {{83}, {92}, 0, nullptr},
    {{85}, {90}, 0, nullptr},
    {{87}, {74}, 0, nullptr},
    {{89, 723}, {89}, 0, nullptr},
    {{91}, {142}, 0, nullptr},
    {{92}, {95}, 0, nullptr},
    {{110, 5006}, {102}, 0, nullptr},
    {{111, 459}, {98}, 0, nullptr},
    {{115}, {69}, 0, nullptr},
    {{130}, {119}, 0, nullptr},
    {{140}, {124}, 0, nullptr},
    {{285}, {225}, 0, nullptr},
    {{286}, {236}, 0, nullptr},
    {{287}, {237}, 0, nullptr},
    {{288}, {238}, 0, nullptr},
    {{483}, {223}, 0, "effect\\EF_FlameWard.wav"},
    {{484}, {}, 0, "effect\\vizrel_earthspike.wav"},
    {{491}, {}, 58, nullptr},
    {{521}, {}, 0, "effect\\그라운드.wav"},
    {{538}, {}, 0, "effect\\수둔.wav"},
    {{710}, {}, 135, "effect\\ef_icepiercer.wav"},
    {{717}, {}, 1032, nullptr},
    {{2321}, {885, 377, 377}, 0, "effect\\PK_BEAMOFORIGIN.wav"},
};

// Short rows are padded with zeros, so without the test against 0 a skill id of 0 would match the
// padding of the first row.
const GroundRow* GroundRowOf(int32_t skill) {
    for (const GroundRow& row : kGroundRows)
        if (skill != 0 &&
            std::find(std::begin(row.skills), std::end(row.skills), skill) != std::end(row.skills))
            return &row;
    return nullptr;
}

void PlayAt(const char* name, float height) {
    g_actorSeams.playWave(name, Vector3d{0, height, 0}, 250, 40, 1.0f);
}

// On service type 0 the minimal-effects switch swaps the storm's launcher for a lighter one.
bool UsesLightStormEffect() {
    return g_serviceSettings.serviceType == 0 && g_clientContext.GameOptionFlags().m_isMinEffect != 0;
}

// Levels up to 5 give 497, 6 to 9 give 498, and 10 or more give 499.
int32_t TarvoskEffect(int32_t level) { return level <= 5 ? 497 : level <= 9 ? 498 : 499; }

}  // namespace

void CGameActor::OnGroundSkill(CGameObject*, const GroundSkillRecord& record) {
    const int32_t skill = record.skillId;
    CSkillEffects& effects = g_clientContext.SkillEffects();
    int useEffect = -1, state = 0;
    effects.GetSkillUseEffect(skill, useEffect, state);
    CGroundPort* host = GetGroundPort();
    CEffectMakerPort* makers = GetEffectMakers();
    // Both ports are bases of the one actor host, so this test stands for makers too. It comes
    // before any member of the caster is changed.
    if (!host) return;
    Vector3d p;
    host->CellToWorld(record.cellX, record.cellY, p.x, p.z);
    p.y = host->GetGroundHeight(p.x, p.z);
    m_targetId = 0;
    // Skill 83 freezes the caster on the last motion of the hold action, without a turn or a state
    // change. Six motions give index 5; a missing or empty action gives 0.
    if (skill == 83) {
        m_curAction = kHoldAction;
        const CActRes* act = GetAct();
        m_curMotion = act ? std::max(act->GetMotionCount(kHoldAction) - 1, 0) : 0;
    } else {
        SetAngleTowards(p.x, p.z);
        SetState(state, 1);
    }
    // The caster is already posed here, so a script that takes the skill over replaces only the
    // launchers, effects and sounds below.
    if (effects.PlayLuaGroundSkillEffect(skill, p.x, p.y, p.z)) return;
    // The lighter storm lasts as long as the full one.
    auto spawn = [makers, &p](int32_t effectId) {
        const int32_t shown =
            effectId == effect_ids::kStorm && UsesLightStormEffect() ? effect_ids::kLightStorm : effectId;
        makers->SpawnDummyEffectLauncher(&p, shown, makers->GetEffectDuration(effectId) + 10, 0);
    };
    if (skill == 478) {
        PlayAt("tarvosk_attack.wav", -150);
        spawn(TarvoskEffect(record.level));
        return;
    }
    if (skill == 2260) {
        // The message carries the address of a local, which is good only until this function
        // returns.
        if (CGameObject* effect = LaunchEffectObject(791))
            effect->SendMsg(this, actor_msgs::kPlaceAtPoint, reinterpret_cast<intptr_t>(&p), 0, 0, 0);
        return;
    }
    if (skill == 2447) {
        PlayAt("effect\\zm_rimechill.wav", 0);
        // Ten effects scatter around the point: a remainder of 0 shifts by -10 and 20 by +10 on
        // each axis. The height stays that of the cast point.
        for (int i = 0; i < 10; ++i) {
            Vector3d at = p;
            at.x += float(g_actorSeams.rand() % 21 - 10);
            at.z += float(g_actorSeams.rand() % 21 - 10);
            if (CGameObject* effect = LaunchEffectObject(928))
                effect->SendMsg(this, actor_msgs::kPlaceAtPoint, reinterpret_cast<intptr_t>(&at), 0, 0, 0);
        }
        return;
    }
    const GroundRow* row = GroundRowOf(skill);
    if (!row) return;
    if (row->sound) PlayAt(row->sound, 0);
    for (int32_t id : row->spawns)
        if (id) spawn(id);
    if (row->selfEffect) LaunchEffectObject(row->selfEffect);
    if (skill == 130 && m_falconSprite)
        m_falconSprite->SendMsg(this, actor_msgs::kAimAtPoint, reinterpret_cast<intptr_t>(&p), 0, 0, 0);
}
