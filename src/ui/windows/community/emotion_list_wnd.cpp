// The emotion list: its icons and page buttons, the hovered cell and what a click does with it.
#include "ui/windows/community/emotion_list_wnd.h"

#include <string>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/window_scripts.h"
#include "ui/controls/chat_edit_ctrl.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/sprite_button.h"
#include "ui/controls/text_button.h"
#include "ui/ui_bitmaps.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/emotion_wnd.h"
#include "ui/windows/community/new_chat_wnd.h"

namespace {

// Shows the script's emotions as a paged grid of sprite icons. The constructor asks the script for
// the count, OnCreate makes one button per emotion, and LayoutPage places those of the current
// page and parks the rest outside the window. Mouse moves turn the pointer position into a page
// cell, which clicks, double clicks and drawing then share; ListIndex turns that cell into the
// index the script expects. A click hands the command text to the macro window or the chat line,
// and a double click has the script perform the emotion.
constexpr int kListButtonId = 242;
constexpr int kPrevId = 275, kNextId = 276, kPrevMsg = 1053, kNextMsg = 1054;
constexpr int kFirstX = 11, kFirstY = 28, kStep = 47, kIconSize = 40, kFrameIndex = 5, kParked = -100;
constexpr int kTitleGrab = 16, kHitTop = 20;
constexpr uint32_t kPageButtonColour = 0x9FB3E1, kPageButtonHover = 0x9A9AFF;
constexpr char kEmotionSprite[] = "이팩트\\emotion.spr";
constexpr char kEmotionAction[] = "이팩트\\emotion.act";

CLuaHost* EmotionListLua() { return g_clientContext.LuaDataFiles().m_luaHost.get(); }

// The button starts parked out of sight; LayoutPage brings it in when there is a page to turn to.
UITextButton* EmotionPageButton(UIWindow* parent, int message, int id) {
    auto* button = new UITextButton;
    button->SetTextAndStyle(GetMsgStr(message), kPageButtonColour, 0, 12, 0, 0);
    button->m_hoverColor = kPageButtonHover;
    button->Move(kParked, kParked);
    button->SetToolTip(GetMsgStr(message));
    button->m_id = id;
    parent->AddChild(button);
    return button;
}

// Gives null when the chat window is not open, so callers test the result before using it.
UIChatEditCtrl* MainChatEdit() {
    auto* chat = dynamic_cast<UINewChatWnd*>(g_windowMgr.GetWindow(window_ids::kChatWnd));
    return chat ? chat->m_chatEdit : nullptr;
}

std::string EmotionPageLabel(int page, int count) {
    return std::to_string(page) + " / " + std::to_string(count);
}

}  // namespace

UIEmotionListWnd::UIEmotionListWnd() {
    // A failed script call or a negative count is treated as an empty list, which keeps the resize
    // below valid.
    if (!CallWindowScript(EmotionListLua(), &window_scripts::kGetEmotionOrderListSize, &m_count) ||
        m_count < 0)
        m_count = 0;
    // Rounds up so a partly filled last page counts: 65 emotions give 65 / 30 = 2, plus 1 for the
    // remaining 5, so 3 pages. An empty list has 0 pages.
    m_pageCount = m_count / kPerPage + (m_count % kPerPage ? 1 : 0);
    // The slots hold null until OnCreate fills them; LayoutPage and MarkHoveredIcon use them
    // without a test, so they must run after that.
    m_buttons.resize(size_t(m_count));
}

void UIEmotionListWnd::OnCreate(int, int) {
    m_hoveredCell = m_lastDrawnCell = -1;
    MakeCloseButton("Alt+L", 0);
    for (int i = 0; i < m_count; ++i) {
        auto* button = new UISpriteButton;
        button->Create(kIconSize, kIconSize);
        button->SetSpriteName(kEmotionSprite);
        button->SetActName(kEmotionAction);
        // Parked at -100 a 40-pixel icon lies wholly outside the window, so it stays unseen until
        // its page is laid out.
        button->Move(kParked, kParked);
        button->m_frameIndex = kFrameIndex;
        button->m_backColour = ColorChipArgb(2, 2);
        int action = 0;
        // When the script fails or answers with a negative action, the button keeps the action
        // index it was made with.
        if (CallWindowScript(EmotionListLua(), &window_scripts::kGetEmotionActionByWndIdx, i, &action) &&
            action >= 0)
            button->m_actionIndex = action;
        button->m_id = kListButtonId;
        AddChild(button);
        m_buttons[size_t(i)] = button;
    }
    m_prevButton = EmotionPageButton(this, kPrevMsg, kPrevId);
    m_nextButton = EmotionPageButton(this, kNextMsg, kNextId);
    // Runs last because it moves the icons and both page buttons, which must all exist by now.
    LayoutPage();
}

void UIEmotionListWnd::LayoutPage() {
    int x = kFirstX, y = kFirstY;
    for (int i = 0; i < m_count; ++i) {
        UISpriteButton* button = m_buttons[size_t(i)];
        // Page numbers start at 1, so page 2 shows list indexes 30 to 59 and parks the others.
        if (i < kPerPage * (m_curPage - 1) || i >= kPerPage * m_curPage) {
            button->Move(kParked, kParked);
            continue;
        }
        button->Move(x, y);
        // 87 is one step of 47 plus the icon's 40, the right edge of the next icon. In a window
        // 300 wide, x = 199 gives 286 and the row goes on at 246; there 333 no longer fits and the
        // next icon starts a new row at 11.
        if (x + 87 < m_w) {
            x += kStep;
        } else {
            x = kFirstX;
            y += kStep;
        }
    }
    const std::string label = EmotionPageLabel(m_curPage, m_pageCount);
    const int labelWidth = GetTextWidth(label.c_str(), 0, 0, 12, 0);
    // The page label is centred, and the page buttons stand ten pixels off either end of it.
    // OnDraw computes the same position for the text, so the two must change together.
    const int cx = (m_w - labelWidth) / 2;
    if (m_curPage >= 2)
        m_prevButton->Move(cx - m_prevButton->m_w - 10, m_h - 22);
    else
        m_prevButton->Move(kParked, kParked);
    if (m_curPage < m_pageCount)
        m_nextButton->Move(cx + labelWidth + 10, m_h - 22);
    else
        m_nextButton->Move(kParked, kParked);
    // The same cell now stands for another emotion, so the hover is dropped until the next mouse
    // move finds it again.
    m_hoveredCell = -1;
    MarkHoveredIcon();
    Invalidate();
}

void UIEmotionListWnd::MarkHoveredIcon() {
    const int hovered = HasHoveredEmotion() ? ListIndex(m_hoveredCell) : -1;
    for (int i = 0; i < m_count; ++i) {
        UISpriteButton* button = m_buttons[size_t(i)];
        const uint32_t outline = i == hovered ? ColorChipArgb(14, 6) : 0;
        // Icons whose outline stays the same are skipped, so a hover change repaints just the icon
        // left and the icon entered.
        if (button->m_outlineColour == outline) continue;
        button->m_outlineColour = outline;
        button->Invalidate();
    }
}

int UIEmotionListWnd::HitTest(int x, int y) const {
    // A cell covers a whole 47-pixel step, including the gap around its icon. With six columns,
    // the point (110, 80) gives row 60 / 47 = 1 and column 99 / 47 = 2, so cell 6 + 2 = 8.
    const int cell = Columns() * ((y - kHitTop) / kStep) + (x - kFirstX) / kStep;
    // The last page may be short: with 65 emotions, cell 5 of page 3 is index 65, past the end,
    // and gives -1.
    if (cell < 0 || cell >= kPerPage || ListIndex(cell) >= m_count) return -1;
    return cell;
}

void UIEmotionListWnd::OnMouseMove(int x, int y) {
    UIFrameWnd::OnMouseMove(x, y);
    m_hoveredCell = HitTest(x, y);
    // Repaints happen when the pointer enters another cell, not on every move inside the same one.
    if (m_hoveredCell != m_lastDrawnCell) {
        MarkHoveredIcon();
        Invalidate();
        m_lastDrawnCell = m_hoveredCell;
    }
}

void UIEmotionListWnd::OnLBtnDown(int x, int y) {
    // Presses on the title bar go to the frame window; those below it are handled here and never
    // reach it.
    if (y <= kTitleGrab) {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    if (!HasHoveredEmotion()) return;
    const std::string command = HoveredCommand();
    // An open macro window takes precedence over the chat line. It ignores the text when none of
    // its rows has the focus, and the chat line is left alone in that case too.
    if (auto* macros = dynamic_cast<UIEmotionWnd*>(g_windowMgr.GetWindow(window_ids::kEmotionWnd))) {
        macros->SetShortCutText(command.c_str(), -1);
        return;
    }
    UIChatEditCtrl* edit = MainChatEdit();
    if (!edit) return;
    edit->SetText(command.c_str());
    edit->Invalidate();
}

void UIEmotionListWnd::OnLBtnDblClk(int, int) {
    if (!HasHoveredEmotion()) return;
    CallWindowScript(EmotionListLua(), &window_scripts::kReqEmotionByIndex, ListIndex(m_hoveredCell));
    // The press before put the command in the chat line; performed now, it leaves the line, so the
    // next Enter does not perform it again.
    UIChatEditCtrl* edit = MainChatEdit();
    // The line is cleared just when it still holds exactly this command, so other text the player
    // has typed survives.
    if (edit && edit->GetText() == HoveredCommand()) {
        edit->SetText("");
        edit->Invalidate();
    }
}

std::string UIEmotionListWnd::HoveredCommand() const {
    const char* command = nullptr;
    // The script's text is copied into the returned string, so callers do not depend on how long
    // the script keeps its pointer.
    if (!CallWindowScript(EmotionListLua(), &window_scripts::kGetEmotionMsg, ListIndex(m_hoveredCell),
                          &command) ||
        !command)
        return {};
    return command;
}

void UIEmotionListWnd::OnProcess() {
    // Still icons are left out, which limits the regular repainting to those that are animating.
    for (UISpriteButton* button : m_buttons)
        if (button->m_animate) button->Invalidate();
}

void UIEmotionListWnd::OnDraw() {
    const int title = DrawTitleBar(1, GetMsgStr(msg_texts::kEmotionListTitleMsg), 0);
    DrawBody(title, 0, nullptr);
    if (HasHoveredEmotion() && m_hoveredCell < kPerPage) {
        const int columns = Columns();
        // The inverse of the layout: cell 8 in six columns is column 2, row 1, so the frame starts
        // at x = 105, y = 75.
        DrawRoundFrame(kStep * (m_hoveredCell % columns) + kFirstX,
                       kStep * (m_hoveredCell / columns) + kFirstY, kIconSize, kIconSize,
                       ColorChipArgb(14, 6));
    }
    const std::string label = EmotionPageLabel(m_curPage, m_pageCount);
    TextOut((m_w - GetTextWidth(label.c_str(), 0, 0, 12, 0)) / 2, m_h - 20, label.c_str(), 0, 0, 12, 0);
}

void UIEmotionListWnd::StoreInfo() { StoreLayoutRecord(*this, m_info); }

int UIEmotionListWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdCloseButton) g_windowMgr.DeleteWindow(window_ids::kEmotionListWnd);
            return 0;
        case kMsgApplyLayout: m_info = TakeLayoutRecord(*this, val1); return 0;
        case kCtlTreeClick:
            if (val1 == kPrevId) {
                // The page number stops at the first and last page, so a click that arrives at the
                // limit just lays out the same page again.
                if (m_curPage > 1) --m_curPage;
            } else if (val1 == kNextId) {
                if (m_curPage < m_pageCount) ++m_curPage;
            } else {
                // Clicks from other controls, such as the icons with their shared id, are consumed
                // without effect.
                return 0;
            }
            LayoutPage();
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
