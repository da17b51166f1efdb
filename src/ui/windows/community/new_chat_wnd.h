// The main chat window: the chat lines of the client sorted into tabs by kind, the input row that
// sends typed lines and whispers, the line count that sizes it and the whisper-name and talk-target
// pop-ups.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/frame_wnd.h"

class UIBitmapButton;
class UIChatEditCtrl;
class UIChatHisBox;
class UIResizer;
class UITabControl;
class UIWhisperEditCtrl;

class UINewChatWnd : public UIFrameWnd {
public:
    static constexpr int kInputRowHeight = 24, kTabStripHeight = 16, kMaxLineCount = 15, kLineHeight = 14;

    UINewChatWnd();
    ~UINewChatWnd() override;
    void OnCreate(int w, int h) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void OnDraw() override;
    void DrawBackdrop() override;
    bool HasCustomBackdrop(UIBackdrop* backdrop) override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void Resize(int w, int h) override;
    void Move(int x, int y) override;
    void StoreInfo() override;
    void SetShow(int flag) override;
    // Writes every tab's and sub-window's shown lines to a new file under "Chat".
    void SaveChatLogs();
    // Puts the current tab's box in view (with relayout and lines shown) and refreshes the filter.
    void ShowCurrentTab(int relayout);

    // 0 shows only the input row; 16 and above wrap to 0, below 0 to 15. The bottom edge stays.
    void SetLineCount(int count);
    int GetLineCount() const { return m_state; }
    void SetHistoryOpen(int on);
    void LayoutTitleButtons();
    void LayoutChatInputRow();
    // The hot key's and the key editor's switch of the input row while the chat mode can change.
    void ToggleChatInput();

    UIWindow* m_focusEdit = nullptr;
    UIResizer* m_bottomResizer = nullptr;
    UIChatEditCtrl* m_chatEdit = nullptr;
    // The whisper target's name: with a name in it a typed line that is no command goes to that name.
    UIWhisperEditCtrl* m_nameEdit = nullptr;
    UIBackdrop m_backdrop;
    UIBitmapButton* m_nameListButton = nullptr;
    UIBitmapButton* m_lineStepButton = nullptr;
    UIBitmapButton* m_talkTargetButton = nullptr;
    int32_t m_popupMode = 0;             // 0 whisper names, 1 talk target
    std::vector<UIChatHisBox*> m_boxes;  // children, one per tab in tab order
    UIBitmapButton* m_newTabButton = nullptr;
    UIBitmapButton* m_closeTabButton = nullptr;
    int32_t m_lockIconX = 0;
    int32_t m_chatModeIconX = 0;
    int32_t m_maxTabs = 10;
    int32_t m_currentTab = 0;
    int32_t m_rememberedCount = 0;
    int32_t m_tabStripHeight = kTabStripHeight;
    int32_t m_tabWidth = 71;
    int32_t m_inputRowHeight = kInputRowHeight;
    UIBitmapButton* m_detachButton = nullptr;
    UIBitmapButton* m_filterButton = nullptr;
    UITabControl* m_tabStrip = nullptr;

    // The recent whisper names and the chosen one: the count of names stands for no name chosen.
    std::vector<std::string> m_whisperNames;
    int m_shownWhisperNames = 0;
    // The window that holds the edits, which the manager reads.
    UIWindow* m_inputPanel = nullptr;

private:
    void AddChatLine(const char* text, uint32_t colour, int kind, const char* name);
    void SendTypedLine();
    void OpenWhisperNames();
    void OpenTalkTargets();
    void PickFromPopup(int index);
    void RemoveWhisperName(const char* name);
    void StepLineCount(int grow);
    void ResizeByTopEdge(int height);
    void RestoreLayout();
    void PlaceInputRow(bool open);
    void ParkTitleButtons();
    bool IsHistoryOpen() const;

    // The tab operations.
    void SelectTab(int index);
    void NewTab();
    void CloseTab();
    void RenameTab(const char* caption, int index, int formerWidth);
    void ClearHistoryArea();
    void DetachTab(UIWindow* sender, int draggedTab);
    void AttachSubWnd(UIWindow* sender);
    void RecomputeTabWidth();
    void ClearTabStrip(int right);
    UIChatHisBox* AppendBox();
    void DropCurrentTab();
    void SelectLastTab();
    void TellFilter(int reason);

    // The working folder when the window was made, where the logs go.
    std::string m_logFolder;
};
