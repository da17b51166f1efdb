// The text controls on the screen through the real display device with the demo data's pictures:
// a text viewer with coloured lines and a web-link button, a rich viewer with an item-icon piece and
// a monster link, a tree view with an open node under a drag's drop tint, and a focused multi-line
// edit with its caret, against a golden image.
#include <gtest/gtest.h>

#include "app/language.h"
#include "data/item_text_tables.h"
#include "panel_golden.h"
#include "platform/codepage.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/multi_line_edit.h"
#include "ui/controls/text_viewer.h"
#include "ui/controls/tree_view.h"
#include "ui/ui_input_port.h"
#include "ui/ui_text_port.h"
#include "ui/window_mgr.h"

namespace {

constexpr uint32_t kRichGoldenCaretTime = 50000;  // an even half second: the caret shows
constexpr int kRichGoldenItem = 501;

class RichGoldenTest : public PanelGoldenTest {
protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        m_previousLanguage = GetLanguage();
        SelectLanguageObject(LanguageClass::Base)->ResetInput();
        g_uiInput.now = [] { return kRichGoldenCaretTime; };
        g_uiText.textInput = [this] { return &m_input; };
        g_uiText.charNext = [](std::string_view text, size_t pos) {
            return platform::CharNextEx(949, text, pos);
        };
        g_itemTextTables.m_items[kRichGoldenItem].m_unidentifiedResourceName = "달빛열매";
    }
    void TearDown() override {
        g_itemTextTables.m_items.erase(kRichGoldenItem);
        GetLanguage()->ResetInput();
        g_languageStateObject.Object().language = m_previousLanguage;
        PanelGoldenTest::TearDown();
    }
    static UITreeViewNode* Node(int key, const char* name, UITreeViewNode* parent) {
        auto* node = new UITreeViewNode;
        node->m_key = key;
        node->SetName(name);
        node->m_parent = parent;
        node->m_draggable = node->m_container = 1;
        return node;
    }

    LanguageTextInput m_input;
    CLanguage* m_previousLanguage = nullptr;
};

}  // namespace

TEST_F(RichGoldenTest, ViewersTreeAndMultiLineEditOnOnePanel) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    UIWindow* panel = m_panel;

    auto* viewer = new UITextViewer;
    viewer->Setup(4, 4, 124, 84, 0);
    panel->AddChild(viewer);
    for (const char* line : {"^C00000Red words", "^0000C0Blue, and on",
                             "Visit <URL>our site<INFO>http://example.com</INFO></URL>"})
        viewer->SendMsg(nullptr, kCtlAppendText, intptr_t(line), 0, 0, 0);

    auto* rich = new UITextViewEX;
    rich->Setup(4, 92, 124, 96, 0);
    rich->m_bgRed = 230, rich->m_bgGreen = 230, rich->m_bgBlue = 240;
    panel->AddChild(rich);
    rich->SendMsg(
        nullptr, kCtlAppendText,
        intptr_t(
            "Bring <image=\"501\">Apple<\\end> to the <link=\"Pebblet\">Pebblet<\\end> ^008000now^000000."),
        0, 0, 0);

    auto* tree = new UITreeView;
    tree->Create(120, 100);
    tree->Move(132, 4);
    panel->AddChild(tree);
    UITreeViewNode* folder = tree->InsertNode(Node(1, "Folder", nullptr), false);
    UITreeViewNode* inside = tree->InsertNode(Node(2, "Inside", folder), false);
    tree->InsertNode(Node(3, "Deeper", inside), false);
    UITreeViewNode* other = tree->InsertNode(Node(4, "Other", nullptr), false);
    tree->m_dropColour = 0x0000C0;
    tree->OnMouseMove(2, 2);
    tree->SendMsg(other->m_textButton, 107, intptr_t(other), 0, 0, 0);
    tree->SendMsg(inside->m_textButton, 108, intptr_t(inside), 0, 0, 0);
    folder->m_expanded = 1;

    auto* edit = new UIEditCtrl3;
    edit->Create(120, 44);
    edit->Move(132, 110);
    panel->AddChild(edit);
    g_windowMgr.SetFocusEdit(edit);
    m_input.InsertText("First line\r\nsecond one");

    ExpectFrameMatches("tests/ui/golden/rich_text.png");
    g_windowMgr.SetFocusEdit(nullptr);
}
