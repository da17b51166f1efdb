// Effect scripts taken from their ids' rows and run on an effect the way the frame driver runs them.
#pragma once
#include <cstdint>

#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"

// The script of the id's row: null for an invalid id, the frame counter for a high id past the table.
inline EffectScript ScriptOfId(int32_t id) {
    if (const EffectRow* row = FindEffectRow(id)) return row->script;
    return id >= 491 ? &NoScript : nullptr;
}

// The row of the effect's id, or an empty one past the table.
inline const EffectRow& RowOf(const CQelEffect& effect) {
    static const EffectRow none{};
    const EffectRow* row = FindEffectRow(effect.m_effectId);
    return row ? *row : none;
}

// One frame of the effect's own script.
inline bool RunRowScript(CQelEffect& effect) {
    const EffectRow& row = RowOf(effect);
    return row.script ? row.script(effect, row) : true;
}
