// The buy-or-sell question, the combo and image pop-ups, the NPC picture and the skill name, e-mail
// and chat room password prompts: what each answers, where it sits and what it takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "data/skill_queries.h"
#include "res/resource_cache.h"
#include "support/game_folder.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/img_menu.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/windows/dialogs/choose_sell_buy_wnd.h"
#include "ui/windows/dialogs/combo_box_wnd.h"
#include "ui/windows/dialogs/email_address_wnd.h"
#include "ui/windows/dialogs/illust_wnd.h"
#include "ui/windows/dialogs/img_menu_wnd.h"
#include "ui/windows/dialogs/password_wnd.h"
#include "ui/windows/dialogs/skill_name_change_wnd.h"
#include "ui_fixture.h"
#include "writers/bmp_writer.h"
#include "writers/ui_pictures.h"

namespace dialog_windows_test {
namespace {

using testing_support::SentModeMsg;

// Larger than 65535, so an id cut to 16 bits on its way through the window would not match.
constexpr uint32_t kNpc = 110095;

// A mode message with its first text value read at the time it was sent.
struct TextModeMsg {
    int msg;
    // Whichever of the first two values is not the text: a skill, a room number or a flag.
    intptr_t number;
    // Owned copy of the text, so it stays readable after the sender has gone. A null pointer is
    // stored as an empty string.
    std::string text;
    bool operator==(const TextModeMsg&) const = default;
};

// Lets a failed comparison print the message and its text instead of raw bytes. It sits in the
// type's own namespace so that gtest finds it.
std::ostream& operator<<(std::ostream& out, const TextModeMsg& m) {
    return out << '{' << m.msg << ", " << m.number << ", \"" << m.text << "\"}";
}

// Base for the prompt and pop-up tests. Windows are made by their number and driven by messages.
// Answers made of plain numbers are read from the inherited m_sentModeMsgs, while a test whose
// answer carries a text calls CatchTexts first, which replaces that recorder.
class DialogWindowsTest : public UITest {
protected:
    void TearDown() override {
        // Windows go before the cache, so no window is left that could still use a picture when
        // the cache is emptied. Emptying it keeps one test's pictures from answering for files
        // that the next test doesn't have.
        g_windowMgr.RemoveAllWindows();
        CResourceCache::GetInstance().UnloadAll();
        UITest::TearDown();
    }
    // The mode messages from now on, with the text in the value textAt (1 or 2) read as they go.
    void CatchTexts(int textAt) {
        // Takes over the hook for the rest of the test. The text is copied during the call, since
        // the sender's buffer needs to last no longer than that.
        g_uiMode.sendModeMsg = [this, textAt](int msg, intptr_t v1, intptr_t v2, intptr_t, intptr_t) {
            // Senders differ in their order. With textAt 1 the text is the first value and the
            // number the second; with 2 it is the other way round.
            const intptr_t text = textAt == 1 ? v1 : v2;
            m_texts.push_back({msg, textAt == 1 ? v2 : v1, text ? reinterpret_cast<const char*>(text) : ""});
            return intptr_t{0};
        };
    }
    static void Press(UIWindow* window, int id) { window->SendMsg(nullptr, kMsgCommand, id, 0, 0, 0); }

    std::vector<TextModeMsg> m_texts;
};

UIChooseSellBuyWnd* MakeSellBuy() {
    // Window 25 is the question, and message 28 hands it the NPC whose id the buy and sell answers
    // carry.
    auto* window = static_cast<UIChooseSellBuyWnd*>(g_windowMgr.MakeWindow(25));
    window->SendMsg(nullptr, 28, kNpc, 0, 0, 0);
    return window;
}

TEST_F(DialogWindowsTest, SellBuyAnswersCloseTheQuestionAndEmptyTheShopLists) {
    struct Case {
        int id;
        std::vector<SentModeMsg> sent;
    };
    // Buttons 183 and 182 answer with the NPC's id. Button 144 leaves the shops and sends 0 in its
    // place.
    const Case cases[] = {
        {183, {{mode_msgs::kChooseBuy, kNpc, 0, 0, 0}}},
        {182, {{mode_msgs::kChooseSell, kNpc, 0, 0, 0}}},
        {144, {{mode_msgs::kLeaveShops, 0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        m_sentModeMsgs.clear();
        UIChooseSellBuyWnd* window = MakeSellBuy();
        EXPECT_EQ(window->m_x, 185);
        // Puts something in the shop list, so the count of 0 at the end proves that the answer
        // emptied it.
        g_clientContext.ItemLists().AddItemShopItem(Item(2, 501, 3));
        Press(window, 160);
        EXPECT_TRUE(m_sentModeMsgs.empty()) << "another id does nothing";
        Press(window, c.id);
        EXPECT_EQ(m_sentModeMsgs, c.sent) << c.id;
        EXPECT_EQ(g_windowMgr.GetWindow(25), nullptr);
        EXPECT_EQ(g_clientContext.ItemLists().GetItemShopCount(), 0) << c.id;
    }
    // Enter is buy.
    m_sentModeMsgs.clear();
    // The window from the last round was closed by its answer, so a new one is made for the key.
    MakeSellBuy()->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kChooseBuy, kNpc, 0, 0, 0}}));
}

TEST_F(DialogWindowsTest, SellBuyComesBackFromItsReplayStateAsAnOpenTalk) {
    int talks = 0;
    g_uiMode.beginNpcTalk = [&talks] { ++talks; };
    // The state is taken from a window that knows its NPC. That window is then deleted, so the
    // restore below works on a new one.
    const std::vector<uint8_t> block = MakeSellBuy()->GetReplayState();
    g_windowMgr.DeleteWindow(25);
    // Opened only so the test can see them close: the cut block must leave them alone and the full
    // one must remove all three.
    for (int id : {22, 23, 24}) g_windowMgr.MakeWindow(id);

    // Cut before its closing record the block brings nothing back.
    UIChooseSellBuyWnd* restored = MakeSellBuy();
    restored->SendMsg(nullptr, kMsgApplyReplayState, reinterpret_cast<intptr_t>(block.data()),
                      intptr_t(block.size() - 1), 0, 0);
    EXPECT_EQ(talks, 0);
    EXPECT_EQ(restored->m_npcId, kNpc);
    EXPECT_NE(g_windowMgr.GetWindow(22), nullptr);

    // The same window then takes the full block, so the refused attempt left nothing half done.
    // The restore starts one talk and clears the NPC id.
    restored->SendMsg(nullptr, kMsgApplyReplayState, reinterpret_cast<intptr_t>(block.data()),
                      intptr_t(block.size()), 0, 0);
    EXPECT_EQ(talks, 1);
    EXPECT_EQ(restored->m_npcId, 0u);
    for (int id : {22, 23, 24}) EXPECT_EQ(g_windowMgr.GetWindow(id), nullptr) << id;
}

TEST_F(DialogWindowsTest, TheComboPopupHandsThePickToItsOwnerOnly) {
    auto* popup = static_cast<UIComboBoxWnd*>(g_windowMgr.MakeWindow(26));
    ProbeWnd* owner = TopLevel("owner", 0, 0, 10, 10);
    popup->SetOwner(owner);
    // Clearing is not possible this way: the owner set before stays and still gets the pick below.
    popup->SetOwner(nullptr);
    EXPECT_EQ(popup->m_owner, owner) << "a null owner changes nothing";
    // Message 39 carries the picked row, 2, and is passed on to the owner with its number and
    // values unchanged.
    popup->SendMsg(nullptr, 39, 2, 0, 0, 0);
    EXPECT_EQ(TakeLog(), "owner:msg39 2,0");
    // The list inside must follow the pop-up's size, or rows would be cut off or left uncovered.
    popup->Resize(90, 40);
    EXPECT_EQ(std::make_pair(popup->m_list->m_w, popup->m_list->m_h), std::make_pair(90, 40));
}

TEST_F(DialogWindowsTest, TheImageMenuGrowsByItsBorderAndStaysOffTheScreensEdges) {
    auto* window = static_cast<UIImgMenuWnd*>(g_windowMgr.MakeWindow(122));
    // The window adds 3 to each side, so 100 by 60 becomes 103 by 63, and the menu inside fills
    // all of it.
    window->Resize(100, 60);
    EXPECT_EQ(std::make_pair(window->m_w, window->m_h), std::make_pair(103, 63));
    EXPECT_EQ(std::make_pair(window->m_menu->m_w, window->m_menu->m_h), std::make_pair(103, 63));
    struct Case {
        int x, y, placedX, placedY;
    };
    // At 537, 417 the window just fits, since 537 + 103 = 640 and 417 + 63 = 480. One pixel
    // further it is put back with a gap of 10: 640 - 103 - 10 = 527 and 480 - 63 - 10 = 407. Any
    // position beyond that ends up at the same place.
    for (const Case& c : {Case{100, 50, 100, 50}, Case{537, 417, 537, 417}, Case{538, 418, 527, 407},
                          Case{630, 470, 527, 407}}) {
        window->Move(c.x, c.y);
        EXPECT_EQ(std::make_pair(window->m_x, window->m_y), std::make_pair(c.placedX, c.placedY)) << c.x;
    }
    // Every message is the menu's.
    window->SendMsg(nullptr, 34, 1, 4, reinterpret_cast<intptr_t>("pic"), 0);
    EXPECT_EQ(window->m_menu->m_count, 4);
}

// The NPC pictures in a game folder of their own: one under the illustrations, one only among the
// card pictures, and the title bar the framed place draws.
class IllustWndTest : public DialogWindowsTest, protected testing_support::GameFolder {
protected:
    // The two pictures differ in size, so the size of the window alone tells which one was loaded.
    static constexpr int kPortraitW = 60, kPortraitH = 90, kCardW = 40, kCardH = 50;

    void SetUp() override {
        DialogWindowsTest::SetUp();
        // The base is set up first, then the interface pictures go in, which the framed window
        // needs for its title bar.
        for (const auto& [name, bytes] : InterfacePictureFiles()) PutData(name, bytes);
        PutData("texture\\유저인터페이스\\illust\\keeper.bmp",
                WriteBmp24(kPortraitW, kPortraitH, std::vector<uint32_t>(kPortraitW * kPortraitH, 0x80A0C0)));
        PutData("texture\\유저인터페이스\\cardbmp\\moth_card.bmp",
                WriteBmp24(kCardW, kCardH, std::vector<uint32_t>(kCardW * kCardH, 0xC0A080)));
    }
    // Window number 78 and message number 78 in Show are unrelated: one names the window, the
    // other hands it a picture name.
    UIIllustWnd* Make() { return static_cast<UIIllustWnd*>(g_windowMgr.MakeWindow(78)); }
    static void Send(UIIllustWnd* window, int msg, intptr_t value) {
        window->SendMsg(nullptr, msg, value, 0, 0, 0);
    }
    static void Show(UIIllustWnd* window, const char* name) {
        Send(window, 78, reinterpret_cast<intptr_t>(name));
    }
    // What a frame adds to the height of the picture: 90 becomes 107.
    static constexpr int kTitleBarH = 17;
};

TEST_F(IllustWndTest, PicturesAreLookedUpAmongTheIllustrationsThenTheCards) {
    UIIllustWnd* window = Make();
    Show(window, "keeper.bmp");
    // The path says Illust while the file was stored under illust, so the lookup does not depend
    // on case.
    EXPECT_NE(window->m_picturePath.find("Illust"), std::string::npos) << window->m_picturePath;
    EXPECT_EQ(std::make_pair(window->m_w, window->m_h), std::make_pair(kPortraitW, kPortraitH));
    // This name exists only among the cards, so it is found by the second lookup. The window also
    // takes the new size, although it already showed a picture.
    Show(window, "moth_card.bmp");
    EXPECT_NE(window->m_picturePath.find("cardbmp"), std::string::npos) << window->m_picturePath;
    EXPECT_EQ(std::make_pair(window->m_w, window->m_h), std::make_pair(kCardW, kCardH));
}

TEST_F(IllustWndTest, NamesReachingOutOfThePictureFoldersAreRefused) {
    // The file really exists one folder up, so an empty path means that the name was refused and
    // not that nothing was found.
    PutData("texture\\유저인터페이스\\outside.bmp", WriteBmp24(2, 2, std::vector<uint32_t>(4, 0)));
    // Covers both kinds of slash, a subfolder, a drive prefix, a bare parent folder and an empty
    // name. The name keeper.bmp is fine by itself, so it is the prefix that gets two of these
    // refused.
    for (const char* name :
         {"..\\outside.bmp", "../outside.bmp", "sub\\keeper.bmp", "c:keeper.bmp", "..", ""}) {
        EXPECT_EQ(UIIllustWnd::PicturePath(name), "") << name;
        UIIllustWnd* window = Make();
        Show(window, name);
        // Without a picture the window is 4 by 4.
        EXPECT_EQ(std::make_pair(window->m_w, window->m_h), std::make_pair(4, 4)) << name;
    }
    EXPECT_NE(UIIllustWnd::PicturePath("keeper.bmp"), "");
}

TEST_F(IllustWndTest, BarePicturesLetClicksThroughAndFramedOnesCloseThemselves) {
    UIIllustWnd* window = Make();
    // A value of -1 shows the picture bare, and such a window must not catch the mouse.
    Send(window, 34, -1);
    Show(window, "keeper.bmp");
    EXPECT_FALSE(window->IsHitTarget());

    Send(window, 34, -2);
    Show(window, "keeper.bmp");
    // The place changes after the picture was set, so the frame has to be added to a window that
    // already has its size.
    Send(window, 34, 3);
    EXPECT_TRUE(window->IsHitTarget());
    EXPECT_EQ(window->m_h, kPortraitH + kTitleBarH);
    ASSERT_EQ(window->m_children.size(), 1u);
    const UIWindow* close = window->m_children.front();
    // The close button is placed from the right edge: 60 - 16 = 44 across and 3 down.
    EXPECT_EQ(std::make_tuple(close->m_id, close->m_x, close->m_y), std::make_tuple(160, kPortraitW - 16, 3));

    CatchTexts(1);
    Press(window, 144);
    EXPECT_TRUE(m_texts.empty());
    // Closing goes through the mode: the button sends the illustration message with -1 and no
    // text. Id 144, which answers in the buy-or-sell question, means nothing here.
    Press(window, 160);
    EXPECT_EQ(m_texts, (std::vector<TextModeMsg>{{mode_msgs::kShowIllustration, -1, ""}}));

    // Bare again: the close button goes.
    Send(window, 34, -1);
    EXPECT_TRUE(window->m_children.empty());
    EXPECT_FALSE(window->IsHitTarget());
}

TEST_F(IllustWndTest, ThePictureLeavesTheCacheWithTheWindow) {
    UIIllustWnd* window = Make();
    Show(window, "keeper.bmp");
    // Copied now, because the member goes away with the window and the path is needed once more
    // afterwards.
    const std::string path = window->m_picturePath;
    // With the file gone only a cached copy still answers.
    RemoveData("texture\\유저인터페이스\\illust\\keeper.bmp");
    ASSERT_NE(CResourceCache::GetInstance().Get(path.c_str()), nullptr);
    // Destroys the window within the call, so the picture has to be out of the cache by the next
    // line. With the file removed it can't be loaded again, and null is the only answer left.
    g_windowMgr.DestroyWindowNow(window);
    EXPECT_EQ(CResourceCache::GetInstance().Get(path.c_str()), nullptr);
}

TEST_F(DialogWindowsTest, TheSkillNameStartsAsTheSkillsAndAnEmptyLineClosesWithoutAnswer) {
    // This prompt sends the skill as the first value and the new name as the second.
    CatchTexts(2);
    auto* window = static_cast<UISkillNameChangeWnd*>(g_windowMgr.MakeWindow(55));
    EXPECT_EQ(std::make_pair(window->m_x, window->m_y), std::make_pair(185, 180));
    Press(window, kIdOk);
    EXPECT_TRUE(m_texts.empty()) << "no skill yet";
    EXPECT_EQ(g_windowMgr.GetWindow(55), nullptr);

    // The answer closed the earlier window, so the old pointer is dead and has to be replaced
    // before the next step.
    window = static_cast<UISkillNameChangeWnd*>(g_windowMgr.MakeWindow(55));
    // Message 68 names the skill, and the window fills its line with that skill's current name and
    // takes the focus.
    window->SendMsg(nullptr, 68, 28, 0, 0, 0);
    EXPECT_EQ(window->m_skillName, GetSkillName(28));
    EXPECT_EQ(window->m_edit->GetText(), window->m_skillName);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), window->m_edit);
    // Thirty bytes are cut to 29, and the message sent below must carry exactly those 29.
    window->m_edit->SetText(std::string(30, 'n').c_str());
    EXPECT_EQ(window->m_edit->GetTextLength(), 29);
    Press(window, 160);
    EXPECT_NE(g_windowMgr.GetWindow(55), nullptr) << "other ids do nothing";
    Press(window, kIdOk);
    EXPECT_EQ(m_texts, (std::vector<TextModeMsg>{{mode_msgs::kSkillNameChanged, 28, std::string(29, 'n')}}));
    EXPECT_EQ(g_windowMgr.GetWindow(55), nullptr);

    window = static_cast<UISkillNameChangeWnd*>(g_windowMgr.MakeWindow(55));
    window->SendMsg(nullptr, 68, 28, 0, 0, 0);
    window->m_edit->SetText("");
    Press(window, kIdOk);
    // Still the one message from the round before: an empty line closes the prompt without sending
    // a name.
    EXPECT_EQ(m_texts.size(), 1u);
    EXPECT_EQ(g_windowMgr.GetWindow(55), nullptr);
}

TEST_F(DialogWindowsTest, TheEmailPromptAnswersWithThePressedIdAndHandsOnTheAddress) {
    CatchTexts(1);
    // Lives on the stack and is not handed to the window manager, so an answer can't destroy it,
    // and the same window can be answered twice below.
    UIEmailAddressWnd window;
    window.Create(280, 48);
    EXPECT_EQ(window.m_edit->m_passwordChar, '*');
    window.m_edit->SetText(std::string(50, 'm').c_str());
    EXPECT_EQ(window.m_edit->GetTextLength(), 49);
    window.m_edit->SetText("pip@example.test");

    Press(&window, kIdCancel);
    // The pressed id is left in the manager's modal result, which is where the caller of a modal
    // prompt finds its answer. Cancel sets it without sending the address.
    EXPECT_EQ(g_windowMgr.m_modalResult, kIdCancel);
    EXPECT_TRUE(m_texts.empty());
    // Enter does the same as OK: it sets the result and sends the address as the first value of
    // message 10012.
    window.SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.m_modalResult, kIdOk);
    EXPECT_EQ(m_texts, (std::vector<TextModeMsg>{{10012, 0, "pip@example.test"}}));
}

TEST_F(DialogWindowsTest, TheEmailPromptRunsModalUntilAnswered) {
    int frames = 0;
    g_uiMode.runModeFrame = [&frames] {
        // The first frame passes without an answer and the second presses OK, so a count of
        // exactly 2 shows that the loop waits for the answer and stops right after it.
        if (++frames == 2) g_windowMgr.m_modalWnd->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
        return true;
    };
    EXPECT_EQ(g_windowMgr.EmailAddressMsg(), kIdOk);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(m_modeMsgs, std::vector<int>{10012});
}

TEST_F(DialogWindowsTest, ThePasswordLineHoldsEightMaskedBytesAndAnEmptyOneIsSentToo) {
    CatchTexts(2);
    auto* window = static_cast<UIPasswordWnd*>(g_windowMgr.MakeWindow(29));
    // Message 47 gives the chat room's number, which the prompt sends back together with the
    // password.
    window->SendMsg(nullptr, 47, 4031, 0, 0, 0);
    EXPECT_EQ(window->m_amountEdit->m_passwordChar, '*');
    EXPECT_EQ(window->m_amountEdit->m_w, 90);
    EXPECT_EQ(window->m_nameLabel->GetText(), GetMsgStr(15));
    // Nine characters are typed and the last one is dropped, so the line holds eight.
    window->m_amountEdit->SetText("sesame123");
    EXPECT_STREQ(window->m_amountEdit->GetText(), "sesame12");

    // Hiding and showing keep the line as typed.
    window->SetShow(0);
    window->SetShow(1);
    EXPECT_STREQ(window->m_amountEdit->GetText(), "sesame12");
    window->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    EXPECT_EQ(m_texts, (std::vector<TextModeMsg>{{mode_msgs::kJoinChatRoom, 4031, "sesame12"}}));
    EXPECT_EQ(g_windowMgr.GetWindow(29), nullptr);

    window = static_cast<UIPasswordWnd*>(g_windowMgr.MakeWindow(29));
    window->SendMsg(nullptr, 47, 4032, 0, 0, 0);
    // Nothing was typed here. Unlike the skill name prompt, which closes silently on an empty
    // line, this one still sends its request with an empty password.
    Press(window, kIdOk);
    EXPECT_EQ(m_texts.back(), (TextModeMsg{45, 4032, ""}));
}

}  // namespace
}  // namespace dialog_windows_test
