// A new name for a skill (id 55), asked from the skill lists.
#pragma once
#include <cstdint>
#include <string>

#include "ui/frame_wnd.h"

class UIEditCtrl;

class UISkillNameChangeWnd : public UIFrameWnd {
public:
    static constexpr int kNameMaxLength = 29;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: a button; 68: the skill, whose name the line starts with.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UIEditCtrl* m_edit = nullptr;
    int32_t m_skillId = -1;
    std::string m_skillName;

private:
    void SetSkill(int32_t skillId);
};
