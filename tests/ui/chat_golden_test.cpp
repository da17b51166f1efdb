// The chat history boxes on the screen through the real display device: the transparent box with its
// shadowed coloured lines, the opaque box with its bar, the mail view's box, the member list with its
// selection and the pop-up combo control, against a golden image.
#include <gtest/gtest.h>

#include <string>

#include "panel_golden.h"
#include "ui/controls/chat_his_box.h"
#include "ui/controls/mail_chat_his_box.h"
#include "ui/controls/member_list_box.h"
#include "ui/controls/new_combo_box_ctrl.h"

namespace {

using ChatGoldenTest = PanelGoldenTest;

// clang-format off
constexpr struct {
    const char* text;
    uint32_t colour;
} kChatGoldenLines[] = {
    {"Welcome to the plains.", 0x00FFFF}, {"Ann : hello there", 0xFFFFFF}, {"(party) Bob : ready", 0xFFC864},
    {"You got 12 coins.", 0x00C800},       {"Guild notice", 0x64C8FF},      {"Cid : see you", 0xFFFFFF},
};
// clang-format on

}  // namespace

TEST_F(ChatGoldenTest, ChatBoxesMemberListAndPopupComboOnOnePanel) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    UIWindow* panel = m_panel;

    // Transparent: the clear colour shows around its shadowed lines.
    auto* box = new UIChatHisBox;
    box->Create(4, 4, 120, 72, 0);
    panel->AddChild(box);
    for (const auto& line : kChatGoldenLines) box->AddLine(line.text, line.colour, "");

    auto* opaque = new UIChatHisBox2;
    opaque->m_bgRed = 40, opaque->m_bgGreen = 40, opaque->m_bgBlue = 60;
    opaque->Create(130, 4, 120, 70, 0);
    panel->AddChild(opaque);
    for (const auto& line : kChatGoldenLines) opaque->AddLine(line.text, line.colour, "");

    auto* mail = new UIChatHisBox3;
    mail->Create(4, 84, 120, 56, 0);
    panel->AddChild(mail);
    mail->AddWrappedText("A letter that is long enough to wrap beside its prefix.", 0x804000, "> ");

    auto* members = new UIMemberListBox;
    members->Create(130, 84, 120, 56, 0);
    panel->AddChild(members);
    for (const char* name : {"Ann", "Bob", "Cid"}) members->AddLine(name, 0x000000, "");
    members->OnLBtnDown(5, 14 + 3);

    auto* combo = new UINewComboBoxCtrl;
    combo->Create(100, 18);
    combo->Move(130, 150);
    panel->AddChild(combo);

    ExpectFrameMatches("tests/ui/golden/chat.png");
}
