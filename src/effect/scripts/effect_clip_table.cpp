// The clip an effect id's row names: the lighter one on reduced-effect maps, a "%d" filled at random.
#include "effect/scripts/effect_clip_table.h"

#include "actor/actor_seams.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/scripts/effect_rows.h"

EffectClipChoice ChooseEffectClip(int32_t effectId, bool reduced) {
    const EffectRow* idRow = FindEffectRow(effectId);
    if (!idRow || !idRow->clip.name) return {};
    const EffectClipRow* row = &idRow->clip;
    EffectClipChoice choice;
    choice.repeats = row->repeats;
    const char* name = reduced && row->reduced ? row->reduced : row->name;
    if (row->randomCount == 0) {
        choice.name = name;
        return choice;
    }
    choice.name = name;
    choice.name.replace(choice.name.find("%d"), 2,
                        std::to_string(1 + g_actorSeams.rand() % row->randomCount));
    return choice;
}

bool AreEffectsReduced() { return g_clientContext.GameOptionFlags().m_isMinEffect != 0; }
