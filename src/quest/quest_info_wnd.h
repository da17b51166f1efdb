// The details page of the quest window: title, description with targets and notes, info box, the
// quest's NPCs and its time limit and end date.
#pragma once
#include <cstdint>
#include <string>

#include "context/small_queries.h"
#include "ui/window.h"

class UIStaticText;
class UITextViewEX;
class UIQuestInfoNpcWnd;

class UIQuestInfoWnd final : public UIWindow {
public:
    static constexpr int kWidth = 383, kHeight = 370;
    // Sent after each quest packet: the page follows the server's counts and dates.
    static constexpr int kMsgRefresh = 23;

    void Create(int w, int h);
    // A quest that neither the catalogue nor the display table knows leaves the page as it is.
    void SetQuest(int32_t questId, bool force);

    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UIStaticText* m_titleText = nullptr;
    UIStaticText* m_timeText = nullptr;
    UIQuestInfoNpcWnd* m_npcWnd1 = nullptr;
    UIQuestInfoNpcWnd* m_npcWnd2 = nullptr;
    UITextViewEX* m_mainView = nullptr;
    UITextViewEX* m_infoView = nullptr;
    std::string m_mainText;
    int32_t m_hasQuest = 0;
    int32_t m_questId = 0;
};

// A copy of the player's record of the quest; questId 0 when the player does not have it.
QuestListEntry FindPlayerQuest(int32_t questId);
