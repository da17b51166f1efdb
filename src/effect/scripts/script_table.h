// The rows that give each effect id its script, open for checks of the catalogue.
#pragma once
#include <cstdint>
#include <span>

#include "effect/qel_effect.h"
#include "effect/scripts/effect_durations.h"

struct EffectScriptRow {
    int16_t id;
    CQelEffect::Script script;
};

std::span<const EffectScriptRow> MainScriptRows();
std::span<const EffectScriptRow> MidScriptRows();
std::span<const EffectScriptRow> HighScriptRows();
