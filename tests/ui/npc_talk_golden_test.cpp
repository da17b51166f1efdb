// The NPC talk window as a player sees it on a 640 x 480 screen: a coloured paragraph under the
// next button, and the last page with its close button.
#include <gtest/gtest.h>

#include <string>

#include "context/window_ids.h"
#include "panel_golden.h"
#include "ui/window_mgr.h"

namespace {

constexpr int kTalkNextPage = 25, kTalkAddText = 26, kTalkRemoveAnswer = 32, kTalkClosePage = 63;
constexpr char kTalkParagraph[] =
    "^0000c0Elder Brannoc^000000 leans on his staff. \"The meadow is quiet today, but ^c00000the jelly "
    "by the pond^000000 bites when it is poked.\"\r\"Keep to the path.\"";

class NpcTalkGoldenTest : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(640, 480); }

protected:
    UIWindow* OpenTalk() {
        OpenPanel();
        g_windowMgr.DestroyWindowNow(m_panel);
        UIWindow* say = g_windowMgr.MakeWindow(window_ids::kSayDialogWnd);
        say->SendMsg(nullptr, kTalkAddText, reinterpret_cast<intptr_t>(kTalkParagraph), 110001, 0, 0);
        return say;
    }
};

}  // namespace

TEST_F(NpcTalkGoldenTest, AColouredParagraphWithTheNextButton) {
    UIWindow* say = OpenTalk();
    say->SendMsg(nullptr, kTalkNextPage, 0, 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/npc_talk_next.png");
}

TEST_F(NpcTalkGoldenTest, TheClosePage) {
    UIWindow* say = OpenTalk();
    say->SendMsg(nullptr, kTalkRemoveAnswer, 0, 0, 0, 0);
    say->SendMsg(nullptr, kTalkClosePage, 0, 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/npc_talk_close.png");
}
