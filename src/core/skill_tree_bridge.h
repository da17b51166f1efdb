// What the skill-tree natives of the scripts ask of the client context above: it hands over its
// hooks and the shell registers them at start-up. Without them the natives add nothing.
#pragma once

struct SkillTreeHooks {
    void (*addSkill)(int page, int id, const char* name, int x, int y, int value) = nullptr;
    void (*addNeedSkill)(int id, int needId, int needLevel) = nullptr;
};
void SetSkillTreeHooks(const SkillTreeHooks& hooks);
