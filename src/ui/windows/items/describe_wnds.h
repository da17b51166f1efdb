// The description windows: a skill's text (46), a quest's details and hunting targets (135), a
// card's illustration (47) and a monster's picture (201).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "context/window_ids.h"
#include "ui/frame_wnd.h"

class UIBitmapButton;
class UIStaticText;
class UITextViewer;

class UISkillDescribeWnd : public UIFrameWnd {
public:
    static constexpr int kWndId = window_ids::kSkillDescribeWnd;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    bool HasCustomBackdrop(UIBackdrop*) override { return true; }
    void DrawBackdrop() override {}
    // 61: a skill (id, raise flag, level, hover flag), -1 for the one shown; 6 with 160: close.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UIBitmapButton* m_closeButton = nullptr;
    UITextViewer* m_textViewer = nullptr;
    int32_t m_skillId = -1;

private:
    int ShowSkill(int skillId, int raise, int level, int hover);
};

class UIQuestDetailWnd : public UIFrameWnd {
public:
    static constexpr int kWndId = window_ids::kQuestDetailWnd, kMaxTargets = 3;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: close (160) or the target list (188); 23: the hunting counts again; 39: a target; 61: a quest.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UITextViewer* m_descriptionView = nullptr;
    UITextViewer* m_summaryView = nullptr;
    UIStaticText* m_targetName = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    UIBitmapButton* m_targetButton = nullptr;
    int32_t m_questId = 0;
    uint8_t m_targetCount = 0;
    uint8_t m_selected = 0;
    uint32_t m_monsterIds[kMaxTargets] = {};
    int16_t m_counts[kMaxTargets] = {};
    int16_t m_endDate[7] = {};  // year, month, day, hour, minute and two unused
    std::vector<std::string> m_names{" "};

    // "month/day hour:minute", empty for a quest without an end time.
    std::string EndDateText() const;

private:
    void ShowQuest(int questId);
    // The date, the target count, the monster ids and counts of the shown quest; false without it.
    bool RefreshHunting();
    void SelectTarget(int index);
    void OpenTargetList();
};

class UICardItemIllustWnd : public UIFrameWnd {
public:
    static constexpr int kWndId = window_ids::kCardItemIllustWnd;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 62: a card's id text and identified flag; the same card again or another item closes it.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    std::string m_itemId;
    int32_t m_isIdentified = 0;
    std::string m_illustPath;
};

class UIMonsterDisplayWnd : public UIFrameWnd {
public:
    static constexpr int kWndId = window_ids::kMonsterDisplayWnd, kBoxW = 75, kBoxH = 125;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 62: a monster's sprite name; a name that would leave the npc folder is refused.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    std::string m_spriteName;
};
