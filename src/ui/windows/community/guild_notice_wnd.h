// The guild window's notice page (65, tab 5): the subject and nine body lines, editable by
// everyone, sent as the guild notice by the master once both the subject and the body were edited.
#pragma once
#include <cstdint>

#include "ui/windows/community/guild_wnd.h"

class UIEditCtrlVarId;

class UIGuildNoticeWnd : public UIGuildWnd {
public:
    static constexpr int kBodyLines = 9;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    int GetTabIndex() override { return 5; }

    UIEditCtrlVarId* m_subjectEdit = nullptr;
    UIEditCtrlVarId* m_bodyEdits[kBodyLines] = {};
    UIBitmapButton* m_sendButton = nullptr;
    bool m_subjectCommitted = false, m_bodyCommitted = false;

private:
    // Shown while the master has edited both the subject and a body line, else out of sight.
    void PlaceSendButton();
    void SendNotice();
};
