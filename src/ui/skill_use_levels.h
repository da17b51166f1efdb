// The level the player last chose for each levelled skill, kept per character slot under the
// program key's "\SkillUseLevelInfo".
#pragma once

// Missing key: the client context keeps its levels.
void LoadSkillUseLevels(int charSlot);
void SaveSkillUseLevels(int charSlot);
