// One look value of an actor changed by kind (0x1d7): the player's copy in the client context, the
// skill object's kind, or the actor's job, head, weapon and shield, accessories, palettes and robe.
#include <cstdint>

#include "actor/game_actor.h"
#include "actor/skill_unit_msgs.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/player_status.h"
#include "game/game_mode.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/handlers/player_look_fields.h"
#include "net/packet_fields.h"

namespace {

// Takes one changed look value for an actor id and routes it by kind. For the account's own id the
// value is first stored in the player status; then, as for other ids, it is put on the actor if
// there is one. The store has to come first, because the job step reads the body palette back from
// that status. When a foreign id has no actor, a job value goes to the skill object of that id,
// and other kinds are dropped.
enum LookKind : uint8_t {
    kLookJob = 0,
    kLookHead = 1,
    kLookWeapon = 2,
    kLookExtra = 9,
    kLookBare = 11,
    kLookRobe = 12
};

bool IsMountedJob(int32_t job) { return job >= 4001 && job <= 4007; }
// The test is only that the id has no weapon class (-1), so it separates weapons from the rest; it
// does not look a shield up.
bool IsShieldItem(uint32_t id) { return CIdClasses::GetWeaponClass(int(id)) == -1; }
// Jobs that carry two weapons read the whole value as their weapon word.
bool TakesWholeWeaponWord(int32_t job) {
    return job == 12 || job == 4013 || job == 4035 || job == 4059 || job == 4065 || job == 4101;
}

// Keeps the own player's copy, whether or not the player's actor exists. Kinds below 8 without a
// branch here go through PlayerLookField; kind 9 and unknown kinds store nothing.
void StorePlayerLook(CPlayerStatus& status, uint8_t kind, int32_t value) {
    const auto word = uint32_t(value);
    if (kind == kLookJob) {
        // A palette of 2 or more is left alone. Below that it follows the job: 4002 gives 1, 4008
        // gives 0.
        if (status.m_bodyPalette < 2) status.m_bodyPalette = IsMountedJob(value) ? 1 : 0;
        if (value != status.GetJob()) status.SetPlayerJob(value);
    } else if (kind == kLookWeapon) {
        // The value packs two item ids: 0x083504B1 holds 1201 in the low half and 2101 in the high
        // half. The weapon field keeps the whole value.
        if ((word & 0xFFFF) != 0 && IsShieldItem(word >> 16)) status.m_shield = int(word >> 16);
        status.m_weapon = value;
    } else if (kind == kLookBare) {
        status.m_accessory1 = status.m_accessory2 = status.m_accessory3 = 0;
        status.m_extraLook = 0;
    } else if (kind == kLookRobe) {
        status.m_extraLook = word;
    } else if (int* field = kind < 8 ? PlayerLookField(status, kind) : nullptr) {
        *field = value;
    }
}

void ApplyLook(CGameActor& actor, uint8_t kind, int32_t value, const CPlayerStatus* player) {
    const auto word = uint32_t(value);
    switch (kind) {
        case kLookJob:
            actor.SetJobId(value);
            if (player && IsMountedJob(value)) actor.SetBodyPalette(player->m_bodyPalette);
            actor.LoadImf();
            actor.UpdateHeadPalette();
            actor.UpdateBodyPalette();
            break;
        case kLookHead:
            actor.SetHead(value);
            actor.LoadImf();
            actor.UpdateHeadPalette();
            break;
        case kLookWeapon:
            actor.RefreshWeapon(TakesWholeWeaponWord(actor.GetEffectiveJob()) ? word : word & 0xFFFF);
            // A value below 0x10000 has an empty high half, so this sets shield 0 and takes the
            // old one off. A high half with a weapon class leaves the shield as it was.
            if (IsShieldItem(word >> 16) || word < 0x10000) actor.SetShield(int32_t(word >> 16));
            break;
        case 3: actor.SetAccessory1(value); break;
        case 4: actor.SetAccessory2(value); break;
        case 5: actor.SetAccessory3(value); break;
        case 6: actor.SetHeadPalette(value); break;
        case 7: actor.SetBodyPalette(value); break;
        case kLookExtra: actor.SetExtraLook(value); break;
        case kLookBare:
            actor.SetAccessory1(0);
            actor.SetAccessory2(0);
            actor.SetAccessory3(0);
            actor.SetExtraState(0, 0);
            break;
        case kLookRobe: actor.SetExtraState(value, 0); break;
        default: break;
    }
}

}  // namespace

// (handlers/actor_look_value_packets.cpp)
void OnActorLookChange1D7(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t id = U32At(p, 2);
    const uint8_t kind = U8At(p, 6);
    const int32_t value = S32At(p, 7);
    CPlayerStatus& status = ctx.client.PlayerStatus();
    const bool own = id == status.m_accountId;
    if (own) StorePlayerLook(status, kind, value);
    if (CGameActor* actor = LookupActor(ctx, id))
        return ApplyLook(*actor, kind, value, own ? &status : nullptr);
    // The own id never falls through to skill objects, and for them only the job kind has a
    // meaning.
    if (own || kind != kLookJob) return;
    if (CGameActor* object = mode.FindSkillObject(id))
        object->SendMsg(nullptr, MsgNo(SkillUnitMsg::kKind), value, 0, 0, 0);
}

PacketRows ActorLookValuePacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x1d7, OnActorLookChange1D7},
    };
    return kRows;
}
