// The NPC's menu (id 17): one row a choice, answered with the choice's 1-based number under the
// answer guard it shares with the talk window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/frame_wnd.h"

class UIListBox;
struct WndInfo;

class UIChooseWnd : public UIFrameWnd {
public:
    static constexpr int kWidth = 280, kHeight = 120;
    // The answer goes out in 8 bits and 255 stands for cancel: no choice numbered past this is shown.
    static constexpr int32_t kLastChoice = 254;

    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: a button; 18, 19: scroll; 27: add an entry; 28: the NPC; 34: the layout record;
    // 123: restore a replay state.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    // The rows' texts.
    std::vector<uint8_t> GetReplayState() override;

    int32_t m_choiceCounter = -1;
    std::vector<int32_t> m_rowChoices;
    UIListBox* m_list = nullptr;
    uint32_t m_npcId = 0;
    WndInfo* m_info = nullptr;

private:
    void OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t val4);
    void AddEntry(const char* text);
    void ApplyLayout(WndInfo* info);
    void RestoreReplayState(const uint8_t* block, size_t size);
};

// The list box and the OK and cancel buttons the NPC choice windows share.
UIListBox* AddChoiceControls(UIFrameWnd* window, int w, int h);
// The row's text of an entry: an item link shows the item's name (nothing for item 0).
std::string ChoiceRowText(const char* text);
