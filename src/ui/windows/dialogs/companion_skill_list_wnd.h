// The companions' skill lists (window 114 the homunculus's, 126 the mercenary's): a row per skill
// with its level-up button and use-level arrows, use, drag to the bars, the description menu, and
// a title bar that blinks for a second when the number of skills changes.
#pragma once
#include <cstdint>
#include <vector>

#include "data/player_skill_info.h"
#include "ui/frame_wnd.h"
#include "ui/menu_entry.h"

class UIBitmapButton;
class UIResizer;
class UIScrollBar;
struct WndInfo;

// What both lists share: the blink and the level-up it guards.
struct CompanionSkillListState {
    bool blinking = false;
    bool blinkStartRecorded = false;
    uint32_t blinkStart = 0;
    int32_t lastCount = 0;
    int32_t lastLevelUpId = 0;
};

class UISkillListWnd : public UIFrameWnd {
public:
    static constexpr int kHomunculus = 1, kMercenary = 2;
    static constexpr int kRowButtons = 7, kRowHeight = 32, kListTop = 17, kAway = -200;
    static constexpr int kFirstLevelUpId = 198, kFirstLowerId = 212, kFirstRaiseId = 219;
    static constexpr uint32_t kBlinkMs = 1000;

    static inline CompanionSkillListState s_shared;

    explicit UISkillListWnd(int listKind) : m_listKind(listKind) {}

    bool IsRefreshTarget() override { return true; }
    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The list position shown in the row under the point, -1 for none; the icon column only.
    int GetIndexAtPoint(int x, int y) const;
    int GetSkillAtIcon(int x, int y) const;
    // Copies; the empty record for no entry.
    PlayerSkillInfo GetSkillInRow(int row) const;
    PlayerSkillInfo GetSkillAt(int position) const;
    void UpdateScrollBar();
    // Each row's buttons beside a skill they serve, the others out of the window.
    void UpdateRowButtons();

    // The kind's stored use level of a skill, and its skill points.
    int GetUseLevel(int skillId) const;
    void SetUseLevel(int skillId, int level) const;
    int SkillPoints() const;

    UIResizer* m_resizer = nullptr;
    UIScrollBar* m_scrollBar = nullptr;
    UIBitmapButton* m_useButton = nullptr;
    UIBitmapButton* m_listCloseButton = nullptr;
    UIBitmapButton* m_levelUpButtons[kRowButtons] = {};
    UIBitmapButton* m_levelDownButtons[kRowButtons] = {};
    UIBitmapButton* m_levelUpUseButtons[kRowButtons] = {};
    int32_t m_selectedIndex = -1;
    int32_t m_scrollPos = 0;
    int32_t m_columnCount = 1;
    int32_t m_rowCount = 0;
    int32_t m_needScroll = 0;
    std::vector<PlayerSkillInfo> m_skillList;
    WndInfo* m_layout = nullptr;
    std::vector<MenuEntry> m_menuEntries;
    int32_t m_listKind;

private:
    int WindowId() const;
    PlayerSkillInfo GetListSkillAt(int position) const;
    void EndBlink();
    void Refill();
    void OnCommand(int id);
    void LevelUp(int row);
    void StepUseLevel(int row, int step);
    int ScrollTo(int position);
    void ResizeTo(int edge, int w, int h);
    void ApplyLayout(WndInfo* layout);
    // The use button's and the double click's: message 58 with the selected skill when it is
    // learned and costs SP.
    void UseSelected();
    void Select(int index);
    void OpenMenu();
    void PickMenu(int index);
    // Drawing (companion_skill_list_draw.cpp).
    void DrawFrame();
    void DrawRow(const PlayerSkillInfo& skill, int position, int y);
};
