// UIQuestItem: one chapter of a catalogue list: an expand box and the chapter's title, with the
// chapter's quest buttons, which live in the list window below it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/window.h"

class UICheckBox;
class UIQuestListWnd;
class UITextButton;

class UIQuestItem final : public UIWindow {
public:
    static constexpr int kTitleId = 143;
    static constexpr char kMaskedTitle[] = "????????????";

    // list: the window that holds the row and its quest buttons.
    void Create(int w, int h, int listIndex, int episode, int chapter, UIQuestListWnd* list);
    void BuildQuestButtons();
    void SetExpanded(int expanded);
    void EnableTitle();
    UITextButton* GetQuestButton(int index) const;

    void OnDraw() override {}
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UITextButton* m_titleButton = nullptr;
    UICheckBox* m_expandBox = nullptr;
    int32_t m_listKind = 0;
    int32_t m_episode = 0;
    int32_t m_chapter = 0;
    uint8_t m_expanded = 0;
    std::vector<UITextButton*> m_questButtons;
    std::string m_chapterTitle;
    int32_t m_ownedCount = 0;
    UIQuestListWnd* m_list = nullptr;

private:
    // The chapter title, in bold with the owned count once the player has one of its quests.
    void UpdateTitle();
};
