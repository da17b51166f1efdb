// A skill that lands on a map cell (0x117): the cell handed to the user, the shout and what each
// skill shows on the ground.
#include "actor/actor_msgs.h"
#include "actor/actor_records.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/play_wave.h"
#include "context/player_status.h"
#include "core/mode_msgs.h"
#include "effect/qel_effect.h"
#include "game/effect_makers.h"
#include "game/game_mode.h"
#include "game/ground_cell_points.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "math/vector3d.h"
#include "net/packet_fields.h"

namespace ground_skills {

// Handles the packet for a skill used on a map cell and plays what that skill shows. The handler
// finds the user, hands over the cell, has the mode shout the skill and passes a Landing to
// ShowLanding, which picks sounds, marks on the user and launchers on the ground by skill number.
// Monsters stop after the cell is handed over, with one skill adding an effect. The user may be
// absent; effects tied to it are then skipped, while sounds and launchers that do not depend on it
// still play.
constexpr int32_t kCasterMark = 886;

struct Landing {
    // Held by reference, so a Landing must not outlive the mode it was made with.
    CGameMode& mode;
    // Null when the user is not found; OnUser and ArrowRain test it before use.
    CGameActor* user;
    int32_t cellX, cellY;
    Vector3d point;
};

void Sound(const char* name) { PlayWave(name, Vector3d{}, 250, 40, 1.0f); }

CGameObject* OnUser(const Landing& l, int32_t effectId) {
    return l.user ? l.user->LaunchEffect(effectId, Vector3d{}, 0) : nullptr;
}

void AimAtCell(const Landing& l, CGameObject* effect) {
    if (effect)
        effect->SendMsg(nullptr, actor_msgs::kPlaceAtPoint, reinterpret_cast<intptr_t>(&l.point), 0, 0, 0);
}

void Launcher(const Landing& l, int32_t effectId, int lifetime, const Vector3d& offset = {}) {
    const Vector3d at{l.point.x + offset.x, l.point.y + offset.y, l.point.z + offset.z};
    l.mode.SpawnDummyEffectLauncher(&at, effectId, lifetime, 0);
}

// One arrow onto the user's own cell, then one onto each neighbour.
void ArrowRain(const Landing& l) {
    if (!l.user) return;
    constexpr float kArrowValue = 18.0f;
    constexpr int32_t kNeighbours[8][2] = {{1, 0},  {1, 1},   {1, -1}, {-1, 0},
                                           {-1, 1}, {-1, -1}, {0, 1},  {0, -1}};
    // Every arrow starts from here, while the eight outer targets are the cells around the landing
    // cell: for 100, 50 the first is 101, 50 and the last 100, 49.
    const Vector3d from = l.user->m_pos;
    MakeSkillArrowEffect(l.mode, &from, &from, kArrowValue);
    for (const auto& [dx, dy] : kNeighbours) {
        const Vector3d to = CellPoint(l.mode, l.cellX + dx, l.cellY + dy);
        MakeSkillArrowEffect(l.mode, &from, &to, kArrowValue);
    }
}

// Six by six launchers four world units apart around the cell, row by row.
void PoisonCloud(const Landing& l) {
    // The steps straddle zero, so the 36 launchers leave the exact centre free; the first stands
    // at x -10, z -10 from it and the next at x -6, z -10.
    constexpr float kSteps[] = {-10, -6, -2, 2, 6, 10};
    for (float dz : kSteps)
        for (float dx : kSteps) Launcher(l, 924, 400, Vector3d{dx, 0, dz});
}

void ShowLanding(const Landing& l, int32_t skill) {
    switch (skill) {
        case 47: ArrowRain(l); return;
        case 362: Sound("effect\\성곽결계.wav"); return;
        case 369: Sound("effect\\가스펠.wav"); return;
        case 541: Launcher(l, 622, 200); return;
        case 2301: Sound("effect\\havocfright.wav"); return;
        case 2302: Sound("effect\\maelstrom.wav"); return;
        case 2303: Sound("effect\\gorethirst.wav"); return;
        case 2317:
            OnUser(l, kCasterMark);
            for (int i = 0; i < 3; ++i) Launcher(l, 366, 210);
            Sound("effect\\VG_SKYLANCE.wav");
            return;
        case 2417:
            // The shake and the sound depend on the effect, so without a user this skill shows
            // nothing.
            if (CGameObject* effect = OnUser(l, 863)) {
                AimAtCell(l, effect);
                l.mode.SendMsg(mode_msgs::kShakeCamera, 0, 0, 0, 0);
                Sound("effect\\invisibility.wav");
            }
            return;
        case 2422:
            Sound("effect\\안식의몽결가.wav");
            // AimAtCell accepts null, so the result of OnUser can go straight in; the sound plays
            // either way.
            AimAtCell(l, OnUser(l, 858));
            return;
        case 2446:
        case 2449:
            Sound(skill == 2446 ? "effect\\G엉겅퀴올무.wav" : "effect\\S염동파동.wav");
            OnUser(l, kCasterMark);
            Launcher(l, skill == 2446 ? 927 : 922, 150);
            return;
        case 2450:
            OnUser(l, kCasterMark);
            Sound("effect\\S독운살.wav");
            PoisonCloud(l);
            return;
        case 2483:
            Sound("effect\\G엉겅퀴올무.wav");
            Launcher(l, 915, 150);
            return;
        case 2518:
            OnUser(l, kCasterMark);
            Launcher(l, 886, 300);
            Launcher(l, 885, 200);
            Launcher(l, 899, 999);
            Sound("effect\\KZ_ONTHESTORM.wav");
            return;
        default: return;
    }
}

}  // namespace ground_skills

void OnGroundSkill(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const int32_t skill = U16At(p, 2), level = S16At(p, 8), x = S16At(p, 10), y = S16At(p, 12);
    // The player's own id leads to GetPlayer and any other to FindActor, whose result may be null.
    const uint32_t userId = U32At(p, 4);
    const GroundSkillRecord record{skill, static_cast<int32_t>(U32At(p, 14)), x, y, level};
    // No skill-object fallback: a user out of sight is simply absent.
    CGameActor* user =
        userId == ctx.client.PlayerStatus().m_accountId ? mode.GetPlayer() : mode.FindActor(userId);
    // Sent before the monster check, so monsters get the cell too. The record is a local, valid
    // only during this handler.
    if (user) user->SendMsg(nullptr, actor_msgs::kGroundSkill, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
    if (user && ctx.client.IdClasses().IsMonsterActor(user)) {
        constexpr int32_t kMonsterQuake = 712;
        if (skill == kMonsterQuake) user->LaunchEffect(409, Vector3d{}, 0);
        // Monsters skip both the shout and ShowLanding, even for skills that have a case there.
        return;
    }
    // user may still be null here and is then passed on as 0.
    mode.SendMsg(mode_msgs::kShoutSkill, skill, reinterpret_cast<intptr_t>(user), level, 0);
    ground_skills::ShowLanding(ground_skills::Landing{mode, user, x, y, CellPoint(mode, x, y)}, skill);
}

PacketRows GroundSkillPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x117, OnGroundSkill},
    };
    return kRows;
}
