// The automatic reply's editor (116) and the chat-ban list of one account (103).
#pragma once
#include <cstdint>
#include <vector>

#include "ui/frame_wnd.h"

class UIEditCtrl;
struct ProhibitionLogEntry;

class UIAutoMessageWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6 with 143: the edit's text becomes the automatic reply.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UIEditCtrl* m_edit = nullptr;
};

class UIProhibitListWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnProcess() override;
    void OnDraw() override;
    // 6: close (160) or the command list (227); 34 the account shown; 39 a pick of the command list.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // This server's records of the account shown, in the log's order.
    std::vector<const ProhibitionLogEntry*> ShownRecords() const;

    int32_t m_recordCount = 0;
    uint32_t m_accountId = 0;

private:
    void OpenCommands();
    void Pick(int pick);
};
