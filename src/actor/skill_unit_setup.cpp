// CSkill's data: message 45's record and the set-up of each unit kind, a trap set off (47) and a
// unit shown (119).
#include <algorithm>
#include <iterator>

#include "actor/actor_directory_port.h"
#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/effect_ids.h"
#include "actor/effect_maker_port.h"
#include "actor/ground_port.h"
#include "actor/placed_models_port.h"
#include "actor/player.h"
#include "actor/skill_unit.h"
#include "context/client_context.h"
#include "context/party_friends.h"

namespace {

// Kind 140 is what a trap changes to when it goes off; ChangeKind then launches the effect stored
// by its earlier set-up.
constexpr int32_t kSetOffKind = 140, kPortalKind = 128;
// The launcher and copy kinds are handled in SetUpByKind before the table is searched, so a row
// for them would have no effect.
constexpr int32_t kLauncherKind = 133, kRingKind = 189, kCopyKind = 209;
constexpr int32_t kCopyAlpha = 180;

// WhenVisible holds effect 145 back while the unit is hidden; BecomeShown launches it later for
// kind 148.
enum class Aura { None, WhenVisible, Always };

// One row of the set-up: the kinds, whether the unit can be clicked (-1 leaves it), the effect its
// setting off launches, a trap model, effect 145 and a sound.
struct SetUpRow {
    // Unused places are filled with 0, so kind 0 has to be kept out of the search.
    int32_t kinds[6];
    int8_t pickable;
    int32_t trigger;
    // Asks for the model during set-up only. ChangeKind and BecomeShown go by the model name
    // alone, so kinds 218, 222 and 230 can get a model there although their rows say false.
    bool model;
    Aura aura;
    const char* sound;
};

constexpr SetUpRow kSetUpRows[] = {
    {{127, 237}, 0, -1, false, Aura::None, kFlameWardWave},
    {{138, 144, 145, 147, 153, 229}, 1, -1, true, Aura::None, nullptr},
    {{141}, 1, -1, false, Aura::None, nullptr},
    {{143}, 1, 106, true, Aura::None, nullptr},
    {{148}, 1, -1, true, Aura::WhenVisible, nullptr},
    {{149}, 1, 139, true, Aura::None, nullptr},
    {{150}, 1, 99, true, Aura::None, nullptr},
    {{151}, 1, 108, true, Aura::None, nullptr},
    {{152}, 1, 107, true, Aura::None, nullptr},
    {{188, 220, 221, 235, kRingKind}, 0, -1, false, Aura::None, nullptr},
    {{190}, 0, 107, false, Aura::None, nullptr},
    {{191, 194}, 0, 99, false, Aura::None, nullptr},
    {{192}, 0, 139, false, Aura::None, nullptr},
    {{193}, 0, 108, false, Aura::None, nullptr},
    {{210, 211, 212, 213}, 0, 139, true, Aura::None, nullptr},
    {{214, 217}, 0, 107, true, Aura::None, nullptr},
    {{215}, 0, 108, true, Aura::None, nullptr},
    {{216}, 0, 107, true, Aura::Always, nullptr},
    {{218, 222}, 1, 464, false, Aura::None, nullptr},
    {{228}, 0, 106, false, Aura::None, nullptr},
    {{230, 240}, 1, 106, false, Aura::None, nullptr},
    {{257}, 0, -1, false, Aura::None, "effect\\TX_LAVA_OUTBURST.wav"},
    {{258}, 0, -1, false, Aura::None, "effect\\pk_lords_mercy.wav"},
};

// Kind 0 would otherwise match the first row, whose kinds are padded with zeros.
const SetUpRow* SetUpRowOf(int32_t kind) {
    for (const SetUpRow& row : kSetUpRows)
        if (kind != 0 && std::ranges::find(row.kinds, kind) != std::end(row.kinds)) return &row;
    return nullptr;
}

// The returned member counts only if its account id is the one asked for. Id 0 is ruled out first,
// so an empty entry with id 0 cannot pass for a party member.
bool IsPlayerOrPartyMember(int32_t id) {
    const CActorDirectoryPort* host = GetActorDirectory();
    const CGameActor* player = host ? host->GetPlayer() : nullptr;
    if (player && player->m_gid == uint32_t(id)) return true;
    return id != 0 && g_clientContext.PartyFriends().GetPartyMember(uint32_t(id)).accountId == uint32_t(id);
}

}  // namespace

void CSkill::PlayUnitSound(const char* name) { PlayWaveFromPlayer(name, m_pos); }

void CSkill::LaunchAuraOnce() {
    if (!HasAttachedEffect(effect_ids::kUnitAura)) LaunchEffect(effect_ids::kUnitAura, {}, 0);
}

// Position, kind and visibility must be in place before SetUpByKind, which plays sounds and places
// the model at m_pos and skips the model while the unit is hidden.
void CSkill::TakeRecord(const SkillUnitRecord& record) {
    m_range = record.range;
    m_unitId = record.unitId;
    m_gid = uint32_t(record.unitId);
    SetJobId(record.kind);
    // A hidden unit still shows to the player who made it and to party members. Since only the low
    // byte counts, a value of 0x100 means hidden.
    m_showBody = (record.visible & 0xFF) != 0 || IsPlayerOrPartyMember(record.creatorId) ? 1 : 0;
    if (CGroundPort* host = GetGroundPort()) {
        host->CellToWorld(record.cellX, record.cellY, m_pos.x, m_pos.z);
        m_pos.y = host->GetGroundHeight(m_pos.x, m_pos.z);
    }
    // Set-up returns early for kinds without a row, so an effect left from an earlier record would
    // otherwise stay armed.
    m_triggerEffect = -1;
    SetUpByKind();
}

void CSkill::SetUpByKind() {
    const int32_t kind = GetEffectiveJob();
    CEffectMakerPort* host = GetEffectMakers();
    if (kind == kLauncherKind) {
        if (host)
            host->SpawnDummyEffectLauncher(&m_pos, effect_ids::kUnitLauncher,
                                           host->GetEffectDuration(effect_ids::kUnitLauncher) + 10, 0);
        return;
    }
    if (kind == kCopyKind) {
        const CGameActor* creator = FindActorOrPlayer(uint32_t(m_creatorId));
        if (!creator) return;
        // Only a CPc has a head to copy; any other creator gives head 0.
        const auto* pc = dynamic_cast<const CPc*>(creator);
        MakeHallucinationCopy(creator->GetEffectiveJob(), creator->m_sex, pc ? pc->m_head : 0, m_pos,
                              kCopyAlpha);
        return;
    }
    const SetUpRow* row = SetUpRowOf(kind);
    if (!row) return;
    // About one unit in eight of this kind plays the sound, and no random number is drawn for
    // other kinds.
    if (kind == kRingKind && g_actorSeams.rand() % 8 == 0) PlayUnitSound("effect\\염화륜.wav");
    if (row->sound) PlayUnitSound(row->sound);
    if (row->pickable >= 0) m_collectPickRect = uint8_t(row->pickable);
    m_triggerEffect = row->trigger;
    // While the unit is hidden this does nothing, and BecomeShown loads the model later.
    if (row->model) LoadTrapModel(GetTrapModelName(kind));
    if (row->aura == Aura::Always || (row->aura == Aura::WhenVisible && m_showBody)) LaunchAuraOnce();
}

// Leaves the set-up table alone: m_triggerEffect still holds what the old kind stored, which is
// what lets a trap changing to 140 launch its own effect.
void CSkill::ChangeKind(int32_t kind) {
    SetJobId(kind);
    if (kind == kPortalKind) PlayUnitSound("effect\\EF_Portal.wav");
    // The last list entry is taken to be the effect just launched, so it is touched only after a
    // successful launch; it is then placed at the unit's position.
    if (kind == kSetOffKind && m_triggerEffect != -1)
        if (LaunchEffect(m_triggerEffect, {}, 0))
            m_effectList.back().object->SendMsg(this, actor_msgs::kPlaceAtPoint,
                                                reinterpret_cast<intptr_t>(&m_pos), 0, 0, 0);
    // Back to the high starting count, so the new kind's repeated effect need not wait for the old
    // one's count.
    m_frameCount = 36000;
    // Kind 140 has no model name, so this leaves the trap's existing model standing, and the step
    // below changes the play mode of that model. A kind with a name replaces the model if the unit
    // is shown.
    LoadTrapModel(GetTrapModelName(GetEffectiveJob()));
    if (CPlacedModelsPort* host = GetPlacedModels(); host && m_trapModel)
        host->SetTrapModelPlayMode(m_trapModel, 1);
}

// Repeated messages stop at the first test, so the model is not loaded twice. The flag is set
// before loading because LoadTrapModel refuses a hidden unit.
void CSkill::BecomeShown() {
    if (m_showBody == 1) return;
    m_showBody = 1;
    LoadTrapModel(GetTrapModelName(GetEffectiveJob()));
    if (GetEffectiveJob() == 148) LaunchAuraOnce();
}
