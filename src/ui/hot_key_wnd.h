// The key-binding editor (id 156): three pages of the Lua bindings, a captured key per selected row,
// pending changes handed to Lua and written to the key-binding file on OK.
#pragma once
#include <cstdint>
#include <map>

#include "context/hot_key_info.h"
#include "ui/frame_wnd.h"

class UIBitmapButton;
class UICheckBox;
class UITabControl;
class UITransBalloonText;

class UIHotKeyWnd : public UIFrameWnd {
public:
    static constexpr int kTabs = 3, kRowsPerColumn = 18, kRowsPerPage = 36;
    static constexpr int kTabRow = 20, kMargin = 3, kRowHeight = 20;

    // The balloon is a window of its own: it goes with this one.
    ~UIHotKeyWnd() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnRBtnDown(int, int) override {}
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The row under the point (0..35 of the visible page), -1 for none.
    int GetRowAt(int x, int y) const;
    // The entry's hot-key id (-1 for none) and, with an id, its binding: the pending one when it
    // has a name, else the one in force.
    int GetEntry(int tab, int index, HotKeyInfo* binding) const;
    void SetPending(int tab, int id, const HotKeyInfo& binding);
    // A key the manager captured (its key and modifier pending there), with its class: 0 Esc,
    // 1 ignored, 2 not usable alone, 3 not usable, 4 a key.
    void OnKeyCaptured(int keyClass);
    int ClassifyChatModeKey(int keyClass) const;
    // 0: go on with the key; 1: stop (the entry's own key, or the player kept the other entry's).
    int ResolveConflict();
    // Hands every pending binding to Lua and asks it to write the key-binding file.
    void SaveHotKeys();
    void ResetToDefaults();
    void UpdatePageArrows();

    // Entries of a tab, as the list counts them.
    static int EntryCount(int tab);

    std::map<int, HotKeyInfo> m_pending[kTabs];
    int32_t m_selected = -1;
    int32_t m_curTab = 0;
    int32_t m_curPage = 1;
    int32_t m_pageCount = 1;
    int32_t m_multiPage = 0;
    int32_t m_titleHeight = 17;
    int32_t m_bottomHeight = 0;
    UITabControl* m_tabControl = nullptr;
    UITransBalloonText* m_balloon = nullptr;
    UIBitmapButton* m_okButton = nullptr;
    UIBitmapButton* m_cancelButton = nullptr;
    UIBitmapButton* m_resetButton = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    UICheckBox* m_chatModeCheck = nullptr;
    UIBitmapButton* m_prevButton = nullptr;
    UIBitmapButton* m_nextButton = nullptr;

private:
    // The entry index of the selected row on the current page.
    int SelectedEntry() const { return m_selected + (m_curPage - 1) * kRowsPerPage; }
    // No row selected and no prompt left standing for it.
    void DropSelection();
    // The key prompt (or a refusal) in the colour, above the selected row.
    void ShowBalloon(int message, uint32_t colour);
    void OnChatModeChecked(int state);
    void DrawEntries();
    void DrawFrameLines();
};
