// The built-in effects and sounds of a skill's use: for each skill a list of steps.
#pragma once
#include <cstdint>
#include <span>

enum class UseStepOp : uint8_t {
    Row,          // starts the steps of skill `value`
    Launch,       // effect `value` launched on `on`, then its marks
    Sound,        // `wave` played
    Shake,        // the game mode's camera shake
    LaunchAt,     // effect `value` from the caster at the target, through the game mode
    Dummy,        // an invisible launcher of effect `value` at `on`'s position for `extra` frames
    When,         // unless `cond` holds, the next `skip` steps are passed over
    ArrowVolley,  // nine arrows from the caster onto the target's cell and its eight neighbours
};
enum class UseStepOn : uint8_t { Caster, Target, Player };
// What a launched effect is told: 14 with a point, or 44 with a count.
enum class UseMark : uint8_t { None, ToTarget, ToCaster, ToTargetId, Hits, Count1, Count3 };
enum class UseCond : uint8_t {
    CasterLacks,  // the caster has no attached effect `value`
    TargetLacks,  // the target has no attached effect `value`
    Launched,     // the step before launched its effect
    HitsInRange,  // the hit count lies in `value` .. `extra`
};

struct UseEffectStep {
    UseStepOp op = UseStepOp::Row;
    UseStepOn on = UseStepOn::Caster;
    UseCond cond = UseCond::Launched;
    uint8_t skip = 0;
    int32_t value = 0;
    int32_t extra = 0;
    UseMark marks[2] = {};
    const char* wave = nullptr;
};

// Every row, each a Row step followed by its own steps.
std::span<const UseEffectStep> SkillUseEffectSteps();
// The steps of the skill's row without its Row step; empty when the skill has none.
std::span<const UseEffectStep> FindSkillUseEffectRow(int32_t skill);
