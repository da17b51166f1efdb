// The built-in effects and sounds of a skill used on a target, run step by step from its row.
#include "context/actor_id_param.h"
#include "context/skill_effect_hooks.h"
#include "context/skill_effects.h"
#include "context/skill_use_effect_rows.h"
#include "core/mode_bridge.h"
#include "core/mode_msgs.h"
#include "res/altitude_res.h"

namespace {

// Plays the effects and sounds of one skill use. PlayLuaSkillEffect gets the first say, and only
// when it answers false are the built-in steps of the skill's row walked. A SkillUse carries the
// hooks, both actors, the hit count and the last launch answer from step to step. Run performs one
// step and returns the index of the next, which is how a When step jumps ahead. Step order
// matters, since a Launched condition reads the answer of an earlier LaunchAt.
constexpr float kArrowValue = 18.0f;
// The cells around the target's that the volley covers, in the order the arrows fly.
constexpr int kArrowNeighbourCells[8][2] = {{1, 0},  {1, 1},   {1, -1}, {-1, 0},
                                            {-1, 1}, {-1, -1}, {0, 1},  {0, -1}};

// One use of a skill: what its steps launch from and at.
struct SkillUse {
    const SkillEffectHooks& hooks;
    int hits;
    CGameActor* caster;
    CGameActor* target;
    // Only LaunchAt writes this, so the answer outlives other steps in between, and a Launched
    // condition before any LaunchAt fails.
    bool lastLaunched = false;  // the answer of the last game-mode launch

    CGameActor* Object(UseStepOn on) const {
        switch (on) {
            case UseStepOn::Caster: return caster;
            case UseStepOn::Target: return target;
            case UseStepOn::Player: return hooks.playerActor();
        }
        // Reached only by a value outside the enum; Launch then does nothing, as it does for a
        // null player actor.
        return nullptr;
    }

    void Mark(CQelEffect* effect, UseMark mark) const {
        switch (mark) {
            case UseMark::None: break;
            case UseMark::ToTarget: hooks.sendEffectTarget(effect, hooks.actorPosition(target)); break;
            case UseMark::ToCaster: hooks.sendEffectTarget(effect, hooks.actorPosition(caster)); break;
            case UseMark::ToTargetId:
                // The id travels in the y place of the point, so the receiver must read this mark
                // as an id and not as a position.
                hooks.sendEffectTarget(effect, {0.0f, ActorIdAsLaunchParam(hooks.actorId(target)), 0.0f});
                break;
            case UseMark::Hits: hooks.sendEffectCount(effect, hits); break;
            case UseMark::Count1: hooks.sendEffectCount(effect, 1); break;
            case UseMark::Count3: hooks.sendEffectCount(effect, 3); break;
        }
    }

    bool Holds(const UseEffectStep& step) const {
        switch (step.cond) {
            case UseCond::CasterLacks: return !hooks.hasAttachedEffect(caster, step.value);
            case UseCond::TargetLacks: return !hooks.hasAttachedEffect(target, step.value);
            case UseCond::Launched: return lastLaunched;
            // Both ends count: with value 2 and extra 4, hits of 2, 3 and 4 hold while 5 does not.
            case UseCond::HitsInRange: return hits >= step.value && hits <= step.extra;
        }
        return false;
    }

    // One arrow onto the target's cell, then one onto each neighbour cell at its ground height.
    void ArrowVolley() const {
        const Vector3d from = hooks.actorPosition(caster);
        const Vector3d to = hooks.actorPosition(target);
        // The first arrow flies to the target's exact position, the other eight to the points
        // cellToWorld gives for the neighbour cells.
        hooks.makeSkillArrowEffect(from, to, kArrowValue);
        int cellX = 0, cellY = 0;
        hooks.worldToCell(to.x, to.z, cellX, cellY);
        for (const auto& offset : kArrowNeighbourCells) {
            Vector3d point;
            hooks.cellToWorld(cellX + offset[0], cellY + offset[1], point.x, point.z);
            const C3dAttr* altitude = hooks.altitudeMap();
            // Without an altitude map the arrow lands at height 0.
            point.y = altitude ? altitude->GetHeight(point.x, point.z) : 0.0f;
            hooks.makeSkillArrowEffect(from, point, kArrowValue);
        }
    }

    // The index of the step after this one.
    size_t Run(std::span<const UseEffectStep> steps, size_t at) {
        const UseEffectStep& step = steps[at];
        switch (step.op) {
            case UseStepOp::Row: break;
            case UseStepOp::Launch:
                if (CGameActor* object = Object(step.on)) {
                    // The marks are sent only to an effect that was really launched; unused mark
                    // places are None and send nothing.
                    if (CQelEffect* effect = hooks.launchEffect(object, step.value))
                        for (UseMark mark : step.marks) Mark(effect, mark);
                }
                break;
            case UseStepOp::Sound: hooks.PlaySound(step.wave); break;
            case UseStepOp::Shake:
                if (IsGameModeRunning()) SendMsgToCurrentMode(mode_msgs::kShakeCamera, 0, 0, 0, 0);
                break;
            case UseStepOp::LaunchAt:
                lastLaunched = hooks.launchSkillEffectAt(step.value, caster, target, -1);
                break;
            case UseStepOp::Dummy:
                hooks.spawnDummyEffectLauncher(hooks.actorPosition(Object(step.on)), step.value, step.extra);
                break;
            case UseStepOp::When:
                // With skip 2 at index 4, a failed condition goes on at 7, passing over 5 and 6.
                // Adding or removing a guarded step means changing skip too.
                if (!Holds(step)) return at + 1 + step.skip;
                break;
            case UseStepOp::ArrowVolley: ArrowVolley(); break;
        }
        return at + 1;
    }
};

}  // namespace

void CSkillEffects::PlaySkillUseEffects(int skill, int hits, CGameActor* caster, CGameActor* target) {
    if (!caster || !target) return;
    if (PlayLuaSkillEffect(skill, hits, caster, target)) return;
    const std::span<const UseEffectStep> steps = FindSkillUseEffectRow(skill);
    SkillUse use{m_skillEffectHooks, hits, caster, target};
    // Run moves the index forward by at least one, so the walk ends; a skip past the last step
    // simply ends it, and an empty row plays nothing.
    for (size_t at = 0; at < steps.size();) at = use.Run(steps, at);
}
