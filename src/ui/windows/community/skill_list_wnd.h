// The skill window (id 37): the player's skill-tree pages and the others page in a tree or a list
// view, where raises are planned and applied, use levels chosen, skills dragged to the bars and used.
#pragma once
#include <cstdint>
#include <list>
#include <utility>
#include <vector>

#include "data/player_skill_info.h"
#include "ui/frame_wnd.h"

class UIBitmapButton;
class UICheckBox;
class UIResizer;
class UIScrollBar;
class UITabControl;
struct WndInfo;

class UINewSkillListWnd : public UIFrameWnd {
public:
    using SkillList = std::list<PlayerSkillInfo>;
    // (skill id, level): a prerequisite in the highlight, a planned level in the raise list.
    using SkillPrerequisite = std::pair<int32_t, int32_t>;
    static constexpr int kPages = 3, kTreeColumns = 7, kTreeRows = 6, kTreeCells = 42;
    static constexpr int kTopMargin = 20, kBottomMargin = 32, kListRowHeight = 32, kRaiseButtons = 10;
    static constexpr int kWidth = 560, kHeight = 400, kListWidth = 280;

    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    // Asks for a redraw when the figure's next step is due; an unchanged window is not drawn again.
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    void BuildTabs();
    void UpdateScroll();
    void ArrangeButtons();
    void Reload();
    bool TryRaise(int skillId);
    void ApplyRaises();
    void BuildPrerequisiteHighlight();
    bool IsInGrid(int x, int y) const;
    int GetCellAt(int x, int y) const;
    PlayerSkillInfo GetRecordAt(int cell) const;
    // From the working pages, or from the context's pages when fromContext is set.
    PlayerSkillInfo FindSkillRecord(int skillId, bool fromContext) const;
    void SetWorkingLevel(int skillId, int level);
    // The list the tab shows: a working page, or the context's others page for the last tab.
    const SkillList& GetPageList(int tab) const;
    bool IsOthersTab(int tab) const;
    // The page a tab shows (the others page is kPages); -1 for no tab.
    int PageOfTab(int tab) const;

    bool IsListView() const;

    UITabControl* m_tabControl = nullptr;
    UIScrollBar* m_scrollBar = nullptr;
    UIBitmapButton* m_miniButton = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    UIBitmapButton* m_baseButton = nullptr;
    UIBitmapButton* m_raiseButtons[kRaiseButtons] = {};
    UIBitmapButton* m_leftArrows[kTreeCells] = {};
    UIBitmapButton* m_rightArrows[kTreeCells] = {};
    UIBitmapButton* m_applyButton = nullptr;
    UIBitmapButton* m_resetButton = nullptr;
    UICheckBox* m_descriptCheck = nullptr;
    UIResizer* m_resizer = nullptr;
    WndInfo* m_info = nullptr;
    // The pages each tab shows, in the order their tabs were added; the others page is last.
    std::vector<int> m_tabPages;

    int32_t m_hoveredCell = -1;
    int32_t m_curTab = 0;
    int32_t m_firstRow = 0;
    int32_t m_columns = kTreeColumns;
    int32_t m_rows = kTreeRows;
    int32_t m_workingPoints = 0;
    int32_t m_scrollable = 0;
    int32_t m_fullRedraw = 1;
    int32_t m_pending = 0;
    uint32_t m_animationStart = 0;
    uint32_t m_figureStepDue = 0;  // when the figure drawn last shows its next step; 0: none drawn
    SkillList m_pages[kPages];
    std::vector<SkillPrerequisite> m_highlight;
    std::vector<SkillPrerequisite> m_raises;
    int32_t m_pinned = 0;
    int32_t m_pinnedCell = -1;

private:
    void OnCommand(int id);
    void SelectTab(int tab);
    void RebuildTabs();
    int ScrollRows(int delta);
    void ChangeUseLevel(int id);
    void ToggleView();
    void ResizeTo(int w, int h);
    void FollowResizer(int w, int h);
    void AskApply();
    void UpdateDescription(int x, int y);
    void ClearTabTints();
    // Drawing (skill_list_wnd_draw.cpp).
    void DrawFrame();
    void DrawPointsLine();
    void DrawListView();
    void DrawTreeView();
    void DrawCharacter();
};
