// UIQuestListWnd: one list page of the quest window: the player's quests in progress (kind 0) or
// not (kind 1) as quest buttons, or a catalogue list (kinds 2 to 5) as episode sections, chapter
// rows and quest buttons, all laid out as one scrolling column of rows indented by tree level.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/window.h"

class UIQuestEpisodeSection;
class UIScrollBar;
class UITextButton;

// The title the catalogue gives a quest it does not know.
constexpr char kQuestNoTitle[] = "Error";

class UIQuestListWnd final : public UIWindow {
public:
    static constexpr int kWidth = 192, kHeight = 370;
    // Messages of the quest buttons: a left click shows the quest, a right click switches it.
    static constexpr int kMsgQuestClick = 98, kMsgQuestRight = 99;
    static constexpr int kWheelRows = 3;
    // A row's indent in tree levels: sections 0, chapter rows 1, quest buttons 3.
    static constexpr int kSectionIndent = 0, kChapterIndent = 1, kQuestIndent = 3;

    struct Row {
        UIWindow* window;
        int32_t indent;
    };

    void Create(int w, int h, int kind);
    // Builds the page anew from the player's quest list or the catalogue.
    void Fill();
    void RelayoutRows();
    void AddQuestRow(const std::string& title, int32_t questId);
    void UpdateScrollRange();

    void OnDestroy() override {}
    void OnDraw() override;
    void OnWheel(int delta) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    int VisibleRows() const { return m_h / m_rowHeight; }

    std::vector<UIQuestEpisodeSection*> m_episodes;
    std::vector<Row> m_rows;
    UIScrollBar* m_scrollBar = nullptr;
    int32_t m_firstRow = 0;
    int32_t m_scrollable = 0;
    int32_t m_rowHeight = 20;
    int32_t m_listKind = 0;

private:
    // Every row window of the last fill destroyed; the bar stays.
    void DropContent();
    int ScrollTo(int target);
};

// A quest button: black, font 0 at height 12, the title cut to 150 pixels (measured on measurer's
// surface) with the whole title as its tooltip when longer; id the quest id.
UITextButton* MakeQuestButton(UIWindow& measurer, const std::string& title, int32_t questId);
// Whether the player's quest list holds the quest.
bool HasPlayerQuest(int32_t questId);
