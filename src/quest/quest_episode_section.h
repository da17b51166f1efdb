// UIQuestEpisodeSection: one episode of a catalogue list: a header with the episode's picture and title that
// opens and closes the episode's chapter rows.
#pragma once
#include <cstdint>
#include <vector>

#include "ui/window.h"

class UIBitmapButton;
class UIQuestItem;
class UIQuestListWnd;
class UIStaticText;

class UIQuestEpisodeSection final : public UIWindow {
public:
    static constexpr int kWidth = 180;
    static constexpr int kHeaderId = 143;

    // list: the window that holds the section and its chapter rows.
    void Create(int w, int h, int listIndex, int episode, UIQuestListWnd* list);
    int SetExpanded(int expanded);
    UIQuestItem* GetChapterRow(int index) const;

    void OnDraw() override {}
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UIBitmapButton* m_headerButton = nullptr;
    UIStaticText* m_titleText = nullptr;
    int32_t m_listKind = 0;
    int32_t m_episode = 0;
    int32_t m_headerHeight = 0;
    std::vector<UIQuestItem*> m_chapterRows;
    uint8_t m_expanded = 0;
    UIQuestListWnd* m_list = nullptr;
};
