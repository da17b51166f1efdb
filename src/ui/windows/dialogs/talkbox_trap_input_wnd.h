// The message a talk-box trap will hold (window 84), asked before the ground skill is sent.
#pragma once
#include <cstdint>

#include "context/skill_use_record.h"
#include "ui/frame_wnd.h"

class UIEditCtrl;

class UITalkboxTrapInputWnd : public UIFrameWnd {
public:
    static constexpr int kTextMaxLength = 78;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 68: the skill's record; 6: OK sends the skill with the text, OK and cancel close.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The ground skill as the player cast it; its text is the edit line's when OK sends it.
    SkillUseRecord m_skill;
    UIEditCtrl* m_edit = nullptr;

protected:
    // The frame and the prompt over the edit line.
    void DrawPromptFrame();
};
