// The NPC shop's first question (id 25): buy, sell or leave. Its members and drawing also serve the
// accept dialogs built on it.
#pragma once
#include <cstdint>
#include <vector>

#include "ui/frame_wnd.h"

class UITextViewer;

class UIChooseSellBuyWnd : public UIFrameWnd {
public:
    static constexpr int kBuyId = 183, kSellId = 182;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: a button; 28: the NPC; 123: restore a replay state.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    // An open and a closing record: the window's presence is its whole state.
    std::vector<uint8_t> GetReplayState() override;

    uint32_t m_npcId = 0;
    UITextViewer* m_textView = nullptr;

private:
    void OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t val4);
    void RestoreReplayState(const uint8_t* block, size_t size);
};
