// The main chat window: lines sorted into tabs by kind with their speaker names, the line count's
// steps, sending typed lines and whispers, and the whisper-name list.
#include <string>
#include <vector>

#include "context/chat_layout.h"
#include "context/client_context.h"
#include "context/player_name.h"
#include "context/slash_commands.h"
#include "core/service_settings.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"
#include "ui/controls/button.h"
#include "ui/controls/chat_edit_ctrl.h"
#include "ui/controls/chat_his_box.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_text_port.h"
#include "ui/windows/community/chat_title_buttons.h"
#include "ui/windows/community/new_chat_wnd.h"
#include "ui_fixture.h"

namespace {

// A request to the mode with its whisper name or talk type and the last-line string then.
struct ChatModeRequest {
    int msg;
    std::string value;
    std::string lastLine;
    // Lets EXPECT_EQ compare whole request lists, so order, count and contents are checked in one
    // go.
    bool operator==(const ChatModeRequest&) const = default;
};

// Gives each test two tabs, Talk for kind 1 and Whispers for kind 2, a player called "Me", and a
// mode hook that records requests instead of sending them. The layout has to be filled before
// Chat(), since the window takes its boxes from it.
class ChatWndTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Drops any window place and line count stored earlier, so that each test starts from the
        // same layout.
        g_windowMgr.m_rectInfo.SetDefaults();
        // Code-page 949: lead bytes from 0x81 take the next byte along.
        g_uiText.charNext = [](std::string_view text, size_t pos) {
            // "\xB0\xA1" is stepped over as one character of two bytes. A lead byte at the very
            // end of the text moves on by one, so the position can't pass the end.
            return uint8_t(text[pos]) >= 0x81 && pos + 1 < text.size() ? pos + 2 : pos + 1;
        };
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t, intptr_t, intptr_t) {
            // Message 11 carries a pointer to the whisper name, the others a number. The name and
            // the last line are copied during the call, so the record doesn't depend on text that
            // changes afterwards.
            const std::string value = msg == 11 ? reinterpret_cast<const char*>(v1) : std::to_string(int(v1));
            m_requests.push_back({msg, value, g_windowMgr.m_chatText});
            return intptr_t(0);
        };
        CChatLayout& layout = g_clientContext.ChatLayout();
        layout.Clear();
        layout.AddEntry(true, "Talk", 0, 0, 0, 0);
        layout.AddEntry(true, "Whispers", 0, 0, 0, 0);
        // The option index is one above the kind: 2 turns on kind 1 and 3 turns on kind 2.
        layout.SetOption(true, 0, 2, 1);  // kind 1
        layout.SetOption(true, 1, 3, 1);  // kind 2
        g_clientContext.PlayerName().SetPlayerName("Me");
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        g_clientContext.ChatLayout().Clear();
        g_clientContext.PlayerName().SetPlayerName("");
        UITest::TearDown();
    }
    UINewChatWnd* Chat(int h = 98) {
        auto* chat = new UINewChatWnd;
        chat->Create(600, h);
        g_windowMgr.RegisterWindow(1, chat);
        // The qualified call runs the base class's Move and bypasses any override. At the default
        // height the bottom edge is then at 300 + 98 = 398.
        chat->UIWindow::Move(0, 300);
        return chat;
    }
    // Message 37 takes the text, colour, kind and name in that order. The tests here leave name
    // null, so the expected speaker tags come from the text in front of " : ".
    void Line(UINewChatWnd* chat, const std::string& text, uint32_t colour, int kind,
              const char* name = nullptr) {
        chat->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>(text.c_str()), colour, kind,
                      reinterpret_cast<intptr_t>(name));
    }
    // Fills both edits and then presses button 143, which sends the line. An empty name means
    // ordinary talk.
    void Type(UINewChatWnd* chat, const char* line, const char* name = "") {
        chat->m_chatEdit->SetText(line);
        chat->m_nameEdit->SetText(name);
        chat->SendMsg(nullptr, 6, 143, 0, 0, 0);
    }

    std::vector<ChatModeRequest> m_requests;
};

TEST_F(ChatWndTest, LinesReachTheTabsOfTheirKindWithTheSpeakerName) {
    // In wide, the double-byte character covers bytes 93 and 94 counted from 0. A cut after 94
    // bytes would split it, so the first piece has to stop at 93 and the second holds 2 + 2 = 4
    // bytes.
    const std::string longName(30, 'N'), wide = std::string(93, 'a') + "\xB0\xA1" + "bb";
    struct Case {
        const char* what;
        std::string text;
        uint32_t colour;
        int kind;
        std::vector<size_t> pieces[2];  // sizes of the pieces each tab gets
        std::string tag;
    };
    // A piece holds up to 94 bytes, so 200 bytes give 94, 94 and 12. A space near the limit moves
    // the break back: 90 letters and the space make 91, leaving 10. Red lines of kind 0 and lines
    // of kind 20 reach both tabs, while a white line of kind 0 reaches neither. The 24-byte cut
    // applies to the tag alone, as the row keeps all 30 + 5 bytes. The player's own name gives no
    // tag.
    const Case cases[] = {
        {"public line", "Ann : hi", 0xFFFFFF, 1, {{8}, {}}, "Ann"},
        {"own line", "Me : hi", 0xFFFFFF, 1, {{7}, {}}, ""},
        {"red general line without a tab for kind 0", "alert", 0x0000FF, 0, {{5}, {5}}, ""},
        {"white general line", "quiet", 0xFFFFFF, 0, {{}, {}}, ""},
        {"kind 20", "for all", 0x00FF00, 20, {{7}, {7}}, ""},
        {"200 bytes", std::string(200, 'x'), 0xFFFFFF, 1, {{94, 94, 12}, {}}, ""},
        {"a 30-byte name is cut to 24", longName + " : hi", 0xFFFFFF, 1, {{35}, {}}, longName.substr(0, 24)},
        {"a double-byte character across byte 94", wide, 0xFFFFFF, 2, {{}, {93, 4}}, ""},
        {"a break after a space",
         std::string(90, 's') + " " + std::string(10, 't'),
         0xFFFFFF,
         2,
         {{}, {91, 10}},
         ""},
        {"codes are not shown", "^ff0000red", 0xFFFFFF, 2, {{}, {3}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, so that the rows of one case don't add to the next.
        UINewChatWnd* chat = Chat();
        ASSERT_EQ(chat->m_boxes.size(), 2u);
        Line(chat, c.text, c.colour, c.kind);
        for (int tab = 0; tab < 2; ++tab) {
            const UIChatHisBox* box = chat->m_boxes[size_t(tab)];
            std::vector<size_t> sizes;
            for (const std::string& row : box->m_rows) sizes.push_back(row.size());
            EXPECT_EQ(sizes, c.pieces[tab]) << "tab " << tab;
            // The checks below call back(), which needs at least one row.
            if (sizes.empty()) continue;
            // However many rows the line was split into, there is one record, and it keeps the
            // original text with its colour codes.
            EXPECT_EQ(box->m_recordTexts, std::vector<std::string>{c.text});
            EXPECT_EQ(box->m_lineTags.back(), c.tag);
            EXPECT_EQ(box->m_lineColours.back(), c.colour);
        }
        if (c.text == wide) {
            EXPECT_EQ(chat->m_boxes[1]->m_rows[1].substr(0, 2), "\xB0\xA1");
        }
        g_windowMgr.RemoveAllWindows();
    }
}

TEST_F(ChatWndTest, ALongSpeakerNameDropsTheLineOnServicesTenAndFifteen) {
    // A name of 25 bytes drops the whole line and one of 24 bytes passes, so a single row is left
    // from the two lines.
    for (int service : {10, 15}) {
        g_serviceSettings.serviceType = service;
        UINewChatWnd* chat = Chat();
        Line(chat, std::string(25, 'N') + " : hi", 0xFFFFFF, 1);
        Line(chat, std::string(24, 'N') + " : hi", 0xFFFFFF, 1);
        EXPECT_EQ(chat->m_boxes[0]->m_rows.size(), 1u) << service;
        g_windowMgr.RemoveAllWindows();
    }
}

TEST_F(ChatWndTest, TheLineCountStepsWrapsAndKeepsTheBottomEdge) {
    UINewChatWnd* chat = Chat();
    // Starts from a known count, and bottom is measured after it. The top edge has to move by
    // exactly the change in height for the later comparisons to hold.
    chat->SetLineCount(0);
    const int bottom = chat->m_y + chat->m_h;
    std::vector<int> grown{chat->GetLineCount()}, shrunk;
    for (int i = 0; i < 6; ++i) {
        chat->SendMsg(nullptr, 2, 0, 0, 0, 0);
        grown.push_back(chat->GetLineCount());
        EXPECT_EQ(chat->m_y + chat->m_h, bottom);
    }
    // Going up, the counts run 1, 4, 7, 10, 13. The next would be 16, past the limit of 15, so it
    // wraps to 0.
    EXPECT_EQ(grown, (std::vector<int>{0, 1, 4, 7, 10, 13, 0}));
    for (int i = 0; i < 7; ++i) {
        chat->SendMsg(nullptr, 2, 1, 0, 0, 0);
        shrunk.push_back(chat->GetLineCount());
    }
    // Going down from 0 wraps to 15, which is not on the 1, 4, 7 ladder. The next step therefore
    // drops to 13, the nearest rung below, and from 1 it goes to 0.
    EXPECT_EQ(shrunk, (std::vector<int>{15, 13, 10, 7, 4, 1, 0}));
    // SetLineCount wraps by itself: 16 becomes 0 and -1 becomes 15.
    chat->SetLineCount(16);
    EXPECT_EQ(chat->GetLineCount(), 0);
    chat->SetLineCount(-1);
    EXPECT_EQ(chat->GetLineCount(), 15);
    // Each line adds 14 pixels and an open history adds a further 16 + 42 to the basic 24, so 15
    // lines give 292. With a count of 0 the height is just 24.
    EXPECT_EQ(chat->m_h, 24 + 14 * 15 + 16 + 42);
    EXPECT_EQ(chat->m_y + chat->m_h, bottom);

    struct Drag {
        int height, count;
    };
    // The counts fit (height - 58) / 14 rounded down: 71 gives 13 / 14 = 0, 72 gives 1 and 86
    // gives 2. A height of 1000 would give 67 and is held at 15.
    for (const Drag d : {Drag{71, 0}, Drag{72, 1}, Drag{86, 2}, Drag{1000, 15}}) {
        // Set back to 5 before each drag, so the result can't be left over from the drag before.
        chat->SetLineCount(5);
        chat->SendMsg(nullptr, 14, 2, 600, d.height, 0);
        EXPECT_EQ(chat->GetLineCount(), d.count) << d.height;
    }
    chat->SetLineCount(5);
    chat->SendMsg(nullptr, 14, 0, 600, 72, 0);
    EXPECT_EQ(chat->GetLineCount(), 5) << "the bottom resizer only marks the corner";
    // A closed history reports 0 lines but keeps its count. The step sent meanwhile is ignored, or
    // reopening would show 7 instead of 5.
    chat->SetHistoryOpen(0);
    chat->SendMsg(nullptr, 2, 0, 0, 0, 0);
    EXPECT_EQ(chat->GetLineCount(), 0) << "closed history";
    chat->SetHistoryOpen(1);
    EXPECT_EQ(chat->GetLineCount(), 5);
}

TEST_F(ChatWndTest, AnOffScreenPlaceIsRestoredToTheBottomLeftWithItsLineCount) {
    struct Case {
        int x, y, status, height;
    };
    // The window is made 98 high; its bottom stays on the screen's bottom edge as the count sizes it.
    const Case cases[] = {{-1, 300, 1, 96}, {50, 400, 0, 24}, {700, 0, 3, 24 + 42 + 58}};
    for (const Case& c : cases) {
        UIRectInfo& info = g_windowMgr.m_rectInfo;
        info.m_chatWndX = c.x, info.m_chatWndY = c.y, info.m_chatWndStatus = c.status;
        UINewChatWnd* chat = Chat();
        // Message 34 applies the stored place and line count, so m_rectInfo has to be filled
        // before it is sent.
        chat->SendMsg(nullptr, 34, 0, 0, 0, 0);
        EXPECT_EQ(info.m_chatWndX, 0) << c.x;
        EXPECT_EQ(chat->m_x, 0) << c.x;
        EXPECT_EQ(chat->m_y, 480 - c.height) << c.x;
        EXPECT_EQ(chat->m_h, c.height) << c.x;
        EXPECT_EQ(chat->GetLineCount(), c.status);
        // Writes the window's present height and line count back to m_rectInfo.
        chat->StoreInfo();
        EXPECT_EQ(info.m_chatWndHeight, c.height);
        EXPECT_EQ(info.m_chatWndStatus, c.status);
        g_windowMgr.RemoveAllWindows();
    }
}

TEST_F(ChatWndTest, TypedLinesGoToTheGameAsWhispersOrTalk) {
    g_windowMgr.m_isChatInputActive = 1;
    UINewChatWnd* chat = Chat();
    g_windowMgr.m_chatText = "before";
    // A line with a name goes out as message 11. m_chatText already holds the new line when the
    // request is made, which is why the record shows "hello" and not "before".
    Type(chat, "hello", "Ann");
    Type(chat, "/where", "Ann");
    Type(chat, "plain");
    // An empty line makes no request and leaves no entry in the history.
    Type(chat, "");
    std::vector<ChatModeRequest> expected = {{11, "Ann", "hello"}};
    int talkType = 0;
    TalkArgs args;
    // The test runs the parser itself, so the expected talk type follows the command table and not
    // a number written here. On -1 the last line stays "hello", and otherwise it becomes the text
    // from that index on.
    const int whereIndex = g_clientContext.SlashCommands().ParseSlashCommand("/where", talkType, args.text);
    const std::string afterWhere =
        whereIndex == -1 ? "hello" : std::string("/where").substr(size_t(whereIndex));
    expected.push_back({42, std::to_string(talkType), afterWhere});
    expected.push_back({42, "0", "plain"});
    EXPECT_EQ(m_requests, expected);
    EXPECT_EQ(chat->m_chatEdit->m_history, (std::vector<std::string>{"hello", "/where", "plain"}));
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), chat->m_chatEdit);

    m_requests.clear();
    g_serviceSettings.serviceType = 1;
    // Byte 0xE9 lies outside ASCII, and with service type 1 such a line makes no request.
    Type(chat, "caf\xE9");
    EXPECT_TRUE(m_requests.empty()) << "English only";
    g_serviceSettings.serviceType = 0;

    g_windowMgr.m_isChatInputActive = 0;
    Type(chat, "closed");
    EXPECT_TRUE(m_requests.empty()) << "the input row is closed";
}

TEST_F(ChatWndTest, AnIndexOfMinusOneKeepsTheLastLine) {
    int talkType = 0;
    TalkArgs args;
    const char* line = "/zzunknown word";
    // The test depends on this word being unknown to the parser, so it stops here if a command
    // table ever accepts it.
    ASSERT_EQ(g_clientContext.SlashCommands().ParseSlashCommand(line, talkType, args.text), -1);
    g_windowMgr.m_isChatInputActive = 1;
    UINewChatWnd* chat = Chat();
    g_windowMgr.m_chatText = "kept";
    Type(chat, line, "Ann");
    ASSERT_EQ(m_requests.size(), 1u) << "a '/' line is parsed even with a whisper name";
    // The request still goes out with the parser's talk type, while the last-line string stays as
    // it was before.
    EXPECT_EQ(m_requests[0], (ChatModeRequest{42, std::to_string(talkType), "kept"}));
}

TEST_F(ChatWndTest, RemovingWhisperNamesKeepsOrClearsTheChoice) {
    UINewChatWnd* chat = Chat();
    struct Case {
        int chosen;
        const char* removed;
        int after;
        std::vector<std::string> names;
    };
    // An index equal to the number of names means no choice. Removing the chosen "b" leaves two
    // names and sets 2. Removing "a" in front of the chosen "c" moves the index from 2 to 1, so it
    // still points at "c". Having no choice, 3 of three names, becomes 2 of two. Removing a later
    // or unknown name changes nothing.
    const Case cases[] = {
        {1, "b", 2, {"a", "c"}}, {2, "a", 1, {"b", "c"}},      {0, "c", 0, {"a", "b"}},
        {3, "a", 2, {"b", "c"}}, {1, "z", 1, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        chat->m_whisperNames = {"a", "b", "c"};
        chat->m_shownWhisperNames = c.chosen;
        chat->SendMsg(nullptr, 70, reinterpret_cast<intptr_t>(c.removed), 0, 0, 0);
        EXPECT_EQ(chat->m_whisperNames, c.names) << c.removed;
        EXPECT_EQ(chat->m_shownWhisperNames, c.after) << c.removed;
    }
    chat->m_whisperNames = {"a", "b"};
    // Button 184 opens the name list and message 39 then reports the picked row. Row 1 puts "b" in
    // the name edit. Row 2 lies past the last name, so it empties the edit and stands for no
    // choice.
    chat->SendMsg(nullptr, 6, 184, 0, 0, 0);
    chat->SendMsg(nullptr, 39, 1, 0, 0, 0);
    EXPECT_EQ(std::string(chat->m_nameEdit->GetText()), "b");
    chat->SendMsg(nullptr, 39, 2, 0, 0, 0);
    EXPECT_EQ(std::string(chat->m_nameEdit->GetText()), "");
    EXPECT_EQ(chat->m_shownWhisperNames, 2);
}

TEST_F(ChatWndTest, WithoutWhisperNamesTheListSaysSo) {
    UINewChatWnd* chat = Chat();
    chat->SendMsg(nullptr, 6, 184, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(26), nullptr);
    // Button 197 makes the talk-target list the one that message 39 answers for, so row 2 now sets
    // chatTarget instead of a whisper name.
    chat->SendMsg(nullptr, 6, 197, 0, 0, 0);
    chat->SendMsg(nullptr, 39, 2, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.m_keyContext.chatTarget, 2);
    // chatTarget belongs to the global window manager and would carry over into later tests.
    g_windowMgr.m_keyContext.chatTarget = 0;
}

// The input row's buttons with the demo's pictures, pressed and released through the mouse.
class ChatRowButtonsTest : public ChatWndTest {
protected:
    void SetUp() override {
        ChatWndTest::SetUp();
        // The pictures have to be mounted before Chat(), since the buttons take their size from
        // them.
        MountDemo(m_renderer);
        g_windowMgr.m_isChatInputActive = 1;
    }
    void TearDown() override {
        g_windowMgr.m_isChatInputActive = 0;
        g_windowMgr.m_keyContext.chatTarget = 0;
        // The base class removes the windows first, while the pictures they use are still loaded.
        // The cache and the archives are emptied after that.
        ChatWndTest::TearDown();
        CResourceCache::GetInstance().UnloadAll();
        g_archiveSet.RemoveAll();
    }
    // A press and a release in the middle of the child.
    void Click(const UIWindow* child) {
        int x = child->m_w / 2, y = child->m_h / 2;
        // The middle is counted from the child's own corner, but Frame takes screen coordinates,
        // so the point is converted in place.
        child->ClientToScreen(&x, &y);
        Frame(x, y, kPress);
        Frame(x, y, kRelease);
    }

    static constexpr int kPress = 1, kRelease = 3;
    CSceneRenderer m_renderer{4, nullptr};
};

TEST_F(ChatRowButtonsTest, TheRowButtonsTakeTheirPicturesSizeAndOpenTheirPopUps) {
    UINewChatWnd* chat = Chat();
    const auto size = [](const UIWindow* button) { return std::vector<int>{button->m_w, button->m_h}; };
    const CBitmapRes* base = LoadUIBitmap(ChatPicture("sys_base_off.bmp").c_str());
    ASSERT_NE(base, nullptr);
    const std::vector<int> baseSize{BitmapWidth(base), BitmapHeight(base)};
    // The name-list button has a fixed size. The two others are compared with the picture itself,
    // so other artwork of a different size doesn't break the test.
    EXPECT_EQ(size(chat->m_nameListButton), (std::vector<int>{12, 16}));
    EXPECT_EQ(size(chat->m_lineStepButton), baseSize);
    EXPECT_EQ(size(chat->m_talkTargetButton), baseSize);

    chat->m_whisperNames = {"Ann", "Bob"};
    Click(chat->m_nameListButton);
    const UIWindow* names = g_windowMgr.GetWindow(26);
    ASSERT_NE(names, nullptr) << "the whisper-name list";
    EXPECT_EQ(size(names), (std::vector<int>{112, 48}));

    Click(chat->m_talkTargetButton);
    // Both pop-ups use window id 26, so finding a window isn't enough, and the place below shows
    // which list is open.
    const UIWindow* targets = g_windowMgr.GetWindow(26);
    // The place is measured from the chat window's right edge at 600 and its bottom edge at 300 +
    // 98, which gives 486, 327.
    ASSERT_NE(targets, nullptr) << "the talk-target list";
    EXPECT_EQ(std::vector<int>({targets->m_x, targets->m_y}),
              (std::vector<int>{600 - 115 + 1, 300 + 98 - 24 - 47}));
    // The second row, "to the party", picked with the mouse.
    Frame(targets->m_x + 20, targets->m_y + 24, kPress);
    Frame(targets->m_x + 20, targets->m_y + 24, kRelease);
    EXPECT_EQ(g_windowMgr.m_keyContext.chatTarget, 1);
    EXPECT_EQ(g_windowMgr.GetWindow(26), nullptr);

    const int count = chat->GetLineCount();
    Click(chat->m_lineStepButton);
    // Gives the next rung of the 1, 4, 7 ladder: from 1 it is 3 * (4 / 3) + 1 = 4, and from 5 it
    // is 3 * (8 / 3) + 1 = 7, with whole-number division. It holds for counts below 13, as the
    // wrap to 0 is not covered.
    EXPECT_EQ(chat->GetLineCount(), count == 0 ? 1 : 3 * ((count + 3) / 3) + 1);
}

TEST_F(ChatWndTest, ARecordedReplayWithoutChatAnswersEveryMessage) {
    UINewChatWnd* chat = Chat();
    // The window is made before playback is switched on. The message then gets the answer 1 and
    // the line count stays at 1, which shows that the 4 sent with it was not applied.
    m_playback = true;
    EXPECT_EQ(chat->SendMsg(nullptr, 15, 4, 0, 0, 0), 1);
    EXPECT_EQ(chat->GetLineCount(), 1);
    m_playback = false;
}

}  // namespace
