// The message boxes of every kind, the self-closing box and the notice window on the real display
// device with the demo data's pictures, against golden images.
#include "panel_golden.h"
#include "support/game_folder.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/message_box.h"

namespace {

constexpr int kGoldenBoxW = 280, kGoldenBoxH = 120;

class BoxesGoldenTest : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(640, 480); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        g_uiInput.now = [this] { return m_now; };
    }
    void AddBox(const char* text, int kind, int ms, const char* icon, int x, int y) {
        auto* box = new UIMessageBox;
        box->SetMessage(text, kind, 1, ms, "caption", kGoldenBoxW, kGoldenBoxH, 0, icon);
        box->Move(x, y);
        g_windowMgr.AddWindow(box);
    }

    uint32_t m_now = 200000;
};

TEST_F(BoxesGoldenTest, EveryKindOfBox) {
    OpenPanel();
    AddBox("An OK box with a text long enough to be wrapped onto a second line of its viewer.", 0, 0, nullptr,
           20, 20);
    AddBox("A question answered yes or no.", 2, 0, nullptr, 340, 20);
    AddBox("Cancel only, closing in %d seconds.", 4, 5000, nullptr, 20, 180);
    AddBox("No button at all, and an icon.", 3, 0, "유저인터페이스\\btn_ok.bmp", 340, 180);
    auto* autoReturn = new UIMessageBoxAutoreturn;
    autoReturn->SetMessage("Going on in %d seconds.", 4000);
    autoReturn->Move(180, 340);
    g_windowMgr.AddWindow(autoReturn);
    m_now += 1000;
    autoReturn->OnProcess();
    ExpectFrameMatches("tests/ui/golden/message_boxes.png");
}

TEST_F(BoxesGoldenTest, TheNoticeWindow) {
    const testing_support::GameFolder game;  // the notice window reads and writes its files there
    std::string notice;
    for (int i = 0; i < 25; ++i) notice += "Notice line " + std::to_string(i) + "\n";
    game.Put("notice_patch.txt", notice + "^\nSecond page\n");
    OpenPanel();
    UIWindow* window = g_windowMgr.MakeWindow(93);
    ASSERT_NE(window, nullptr);
    window->SendMsg(nullptr, 10, 0, 0, 0, 0);  // the page is read again from the file
    ExpectFrameMatches("tests/ui/golden/notice.png");
}

}  // namespace
