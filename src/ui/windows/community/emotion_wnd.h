// The chat-macro window (id 86): the ten Alt+number texts, edited in place and kept in the settings
// and in the client context.
#pragma once
#include "ui/frame_wnd.h"

class UIBitmapButton;
class UIEditCtrl;
class UIStaticText;
struct WndInfo;

// The layout record of message 34, set to its defaults when it fails its rule, with the window
// moved to it; null stays null.
WndInfo* TakeLayoutRecord(UIWindow& window, intptr_t record);
// The window's place and size back into the record, when there is one.
void StoreLayoutRecord(const UIWindow& window, WndInfo* record);

class UIEmotionWnd : public UIFrameWnd {
public:
    static constexpr int kRows = 10;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // Only the title bar starts a drag.
    void OnLBtnDown(int x, int y) override;
    void StoreInfo() override;
    // 0: store the macros; 6: close (160) or the emotion list's toggle (242); 34: the placement record.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // Writes the rows to the settings and takes them over as the macros, a cleared row included;
    // nothing changes when the settings key cannot be made.
    void SaveShortCuts();
    // The row's edit gets the text; row -1 is the row whose edit has the focus (none: nothing).
    void SetShortCutText(const char* text, int row);

    UIEditCtrl* m_edits[kRows] = {};
    UIStaticText* m_labels[kRows] = {};
    UIBitmapButton* m_viewButton = nullptr;
    WndInfo* m_info = nullptr;
};
