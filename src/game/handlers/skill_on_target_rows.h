// The rows of what a skill used on a target shows once it succeeds: which actors a row needs and
// the steps it takes, in skill order.
#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace skill_rows {

enum class Who : uint8_t { None, User, Target };
// Any: each step needs only its own actor; Both: the row is skipped unless user and target are there.
enum class Needs : uint8_t { Any, User, Target, Both };
enum class Op : uint8_t {
    Effect,        // effect id on who
    Renew,         // one attached copy of id removed from who, then the effect again
    EffectToward,  // effect id on who, turned toward the other one's position
    Link,          // effect id on who, linked to other
    Sound,         // text, at the listener
    Shake,         // the view shakes
    Motion,        // the user's timed motion from values
    Message,       // actor message id to who with values[0]
};

struct Step {
    Op op;
    Who who;
    int32_t id;
    Who other;
    const char* text;
    std::array<int16_t, 8> values;
};

struct Row {
    uint16_t first, last;
    Needs needs;
    uint16_t stepAt, stepCount;
};

std::span<const Row> Rows();
std::span<const Step> Steps();
// The row whose range holds the skill, or null.
const Row* FindRow(int32_t skill);

}  // namespace skill_rows
