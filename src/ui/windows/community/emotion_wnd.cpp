// The chat-macro window: its rows, its buttons and where the macros are stored.
#include "ui/windows/community/emotion_wnd.h"

#include <algorithm>
#include <string>

#include "context/chat_macros.h"
#include "context/client_context.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "platform/registry.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/rect_info.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_shell_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Edits ten chat macros in rows of a label and an edit box. OnCreate fills the rows from the
// client context, and SaveShortCuts writes them back to the registry and the context, either on
// the enter message or when StoreInfo runs. The emotion list feeds text in through
// SetShortCutText, which picks the focused row. The two layout-record helpers here also serve
// other windows: one places the window and returns the record to keep, the other writes the
// window's rectangle into it later.
constexpr int kEmotionViewId = 242;
constexpr int kEmotionHotKeyList = 2;
constexpr int kEmotionFirstRowY = 23, kEmotionRowStep = 21, kEmotionTitleHeight = 16;
constexpr int kEmotionMacroBytes = 50, kEmotionEditBack = 232, kEmotionCaretLimit = 255;
constexpr char kEmotionMacroKey[] = "\\ShortCutList";

}  // namespace

void UIEmotionWnd::OnCreate(int, int) {
    for (int i = 0; i < kRows; ++i) {
        const int y = kEmotionFirstRowY + kEmotionRowStep * i;
        // The label reaches under its edit: it goes first, so the edit's text stays whole on top.
        auto* label = new UIStaticText;
        // Opaque on the body's colour: a key-coloured child would show the screen behind the window.
        label->m_isOpaque = 1;
        GetColorChip(2, 2, &label->m_backRed, &label->m_backGreen, &label->m_backBlue);
        label->Create(70, 16);
        label->Move(20, y);
        // The digits follow the keyboard: row 0 is Alt + 1 and row 9 gives 10 % 10, so Alt + 0.
        label->SetText("Alt + " + std::to_string((i + 1) % kRows), 0);
        AddChild(label);
        m_labels[i] = label;

        auto* edit = new UIEditCtrl2;
        edit->Create(270, 16);
        edit->Move(83, y - 3);
        // The limit comes first, so a longer macro from the settings is cut to what the row holds.
        edit->SetMaxLength(kEmotionMacroBytes);
        edit->SetBackColor(kEmotionEditBack, kEmotionEditBack, kEmotionEditBack);
        const std::vector<std::string>& macros = g_clientContext.ChatMacros().m_chatMacros;
        // The stored list may be shorter than ten, so rows beyond its end start empty.
        edit->SetText(size_t(i) < macros.size() ? macros[size_t(i)].c_str() : "");
        AddChild(edit);
        m_edits[i] = edit;
    }
    MakeCloseButton("Alt+M", 0);
    m_viewButton = AddBitmapButton(this, "유저인터페이스\\btn_view", kEmotionViewId, m_w - 50, m_h - 25);
    g_windowMgr.SetFocusEdit(m_edits[0]);
    // Puts the caret behind the existing text, at position 255 at most.
    m_edits[0]->SetCaret(std::min(kEmotionCaretLimit, m_edits[0]->GetTextLength()));
    for (int i = 0; i < kRows; ++i) {
        const HotKeyInfo binding = g_clientContext.ChatMacros().GetHotKey(kEmotionHotKeyList, i);
        // A row with a hot key binding shows that binding's text instead of the default Alt label;
        // an empty second text keeps the default.
        if (!binding.secondText.empty()) m_labels[i]->SetText(binding.firstText, 0);
    }
}

void UIEmotionWnd::OnDraw() {
    DrawTitleBar(1, GetMsgStr(msg_texts::kEmotionTitleMsg), 0);
    DrawBody(kEmotionTitleHeight + 1, 0, nullptr);
    DrawButtonBar(2, 0, 1);
}

void UIEmotionWnd::OnLBtnDown(int x, int y) {
    if (y <= kEmotionTitleHeight) UIFrameWnd::OnLBtnDown(x, y);
}

WndInfo* TakeLayoutRecord(UIWindow& window, intptr_t record) {
    auto* info = reinterpret_cast<WndInfo*>(record);
    if (!info) return nullptr;
    // The record is repaired before its position is used, so a bad one cannot place the window.
    // The reset changes the caller's record itself, not a copy.
    if (!info->IsValid()) info->Reset();
    window.Move(info->x, info->y);
    // The caller keeps this pointer and StoreLayoutRecord writes through it later, so the record
    // must outlive the window's use of it.
    return info;
}

void StoreLayoutRecord(const UIWindow& window, WndInfo* record) {
    if (!record) return;
    record->x = window.m_x;
    record->y = window.m_y;
    record->w = window.m_w;
    record->h = window.m_h;
}

void UIEmotionWnd::StoreInfo() {
    StoreLayoutRecord(*this, m_info);
    // Edits are therefore saved along with the layout, even if Enter was never pressed.
    SaveShortCuts();
}

void UIEmotionWnd::SetShortCutText(const char* text, int row) {
    if (row == -1) {
        UIWindow* focus = g_windowMgr.GetFocusEdit();
        // Compares the focused control with each row's edit. If none matches, row stays -1 and the
        // range check below ends the call.
        for (int i = 0; i < kRows; ++i)
            if (focus && m_edits[i] == focus) row = i;
    }
    if (row < 0 || row >= kRows) return;
    // This changes the edit alone; the macro itself takes the new text at the next SaveShortCuts.
    m_edits[row]->SetText(text ? text : "");
}

void UIEmotionWnd::SaveShortCuts() {
    namespace reg = platform::registry;
    const std::string program = g_uiShell.ProgramKey();
    // Without the program's key there is no place for the settings.
    if (program.empty()) return;
    const std::string key = program + kEmotionMacroKey;
    // Leaving before the context is touched keeps the macros in use and the stored ones from
    // drifting apart when the key is unavailable.
    if (!reg::CreateKey(reg::Root::LocalMachine, key)) return;
    std::vector<std::string>& macros = g_clientContext.ChatMacros().m_chatMacros;
    // Makes the list exactly ten long, so the indexed writes below are in range.
    macros.resize(kRows);
    reg::Batch batch;
    for (int i = 0; i < kRows; ++i) {
        const std::string text = m_edits[i]->GetText();
        std::vector<uint8_t> bytes(text.begin(), text.end());
        // Registry strings are stored with their terminating zero, which the copied text does not
        // include.
        bytes.push_back(0);
        // Value names are row numbers, not the Alt digits: the Alt + 1 text is stored as "0" and
        // the Alt + 0 text as "9".
        reg::Set(reg::Root::LocalMachine, key, std::to_string(i), reg::Value{reg::kString, bytes});
        // A cleared row stops its macro now, as the settings already say.
        macros[size_t(i)] = text;
    }
}

int UIEmotionWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    switch (msg) {
        case kMsgEnter: SaveShortCuts(); return 0;
        case kMsgCommand:
            if (val1 == kIdCloseButton) {
                g_windowMgr.DeleteWindow(window_ids::kEmotionWnd);
            } else if (val1 == kEmotionViewId) {
                // The view button is a toggle: it closes the emotion list when it is open and
                // opens it otherwise.
                if (g_windowMgr.GetWindow(window_ids::kEmotionListWnd))
                    g_windowMgr.DeleteWindow(window_ids::kEmotionListWnd);
                else
                    g_windowMgr.MakeWindow(window_ids::kEmotionListWnd);
            }
            return 0;
        case kMsgApplyLayout: m_info = TakeLayoutRecord(*this, val1); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
