// What the bars' tests share: a skill drag record, a learned skill, and the client context's bar
// slots, delays, skills and inventory emptied.
#pragma once
#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "context/shortcut_slots.h"
#include "context/skill_lists.h"
#include "ui/drag_info.h"

namespace bar_test {

// Supplies the bar tests with their input: SkillDrag builds a drag record that a test can drop on
// a bar, and LearnSkill writes a skill into the global client context. Because that context
// outlives a single test, ResetBarContext has to run before skills or slots are filled in, and
// again afterwards.
inline DragInfo SkillDrag(int source, int id, int level, int sourceSlot) {
    DragInfo drag;
    drag.m_source = source;
    drag.m_kind = kDragSkill;
    drag.m_id = id;
    drag.m_level = level;
    // The slot the drag started from travels in m_value2.
    drag.m_value2 = sourceSlot;
    return drag;
}

inline void LearnSkill(int id, int level, const char* name = "Unknown-Skill") {
    PlayerSkillInfo skill;
    skill.m_isValid = 1;
    skill.m_skillId = id;
    skill.m_level = level;
    skill.m_type = 4;
    skill.m_skillName = name;
    g_clientContext.SkillLists().AddPlayerSkill(skill, false);
}

inline void ResetBarContext() {
    CShortcutSlots& slots = g_clientContext.ShortcutSlots();
    slots.ClearShortcutSlots();
    slots.ClearExtraShortcutSlots();
    // The cool-downs and the per-bar skill lists are separate from the slots, so they are emptied
    // one by one.
    slots.m_skillCoolDowns.clear();
    slots.m_shortcutBarSkills.clear();
    slots.m_quickSlotBarSkills.clear();
    slots.m_shortcutPage = 0;
    g_clientContext.SkillLists().m_playerSkills.clear();
    g_clientContext.SkillLists().m_extraSkills.clear();
    g_clientContext.ItemLists().ClearInventory();
    g_clientContext.PlayerStatus().InitSkillValueTables();
}

}  // namespace bar_test
