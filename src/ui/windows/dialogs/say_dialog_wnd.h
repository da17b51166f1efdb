// The NPC talk window (id 16): the talk's page of text and its answer buttons; the login mode also
// uses it as the two-button agreement page.
#pragma once
#include <cstdint>
#include <vector>

#include "ui/frame_wnd.h"

class UIBitmapButton;
class UITextViewer;
struct WndInfo;

class UISayDialogWnd : public UIFrameWnd {
public:
    static constexpr int kWidth = 280, kHeight = 180;

    // The text view follows; the buttons stay where they are.
    void Resize(int w, int h) override;
    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: an answer; 18, 19: scroll; 25: next page; 26: add text; 32: remove the answer button;
    // 34: the layout record; 63: close page; 75: clear; 80: the answer message; 85, 86: add or
    // remove a button; 123: restore a replay state.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    // The page's lines and the new-page flag.
    std::vector<uint8_t> GetReplayState() override;

    UITextViewer* m_textView = nullptr;
    std::vector<UIBitmapButton*> m_buttons;
    int32_t m_answerMsg = 0;
    uint32_t m_npcId = 0;
    WndInfo* m_info = nullptr;
    int32_t m_newPage = 0;

private:
    void OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t replayAnswer);
    void AddText(const char* text, uint32_t npcId, int lineWidth);
    void ShowAnswerButton(int okId, int answerMsg, const char* name);
    void AddButton(int id, const char* name);
    void RemoveButton(int id);
    void ApplyLayout(WndInfo* info);
    void RestoreReplayState(const uint8_t* block, size_t size);
};
