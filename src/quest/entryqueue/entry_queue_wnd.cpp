// The queue window: list, rows, picture, the apply conditions and the confirmation.
#include "quest/entryqueue/entry_queue_wnd.h"

#include <string>

#include "context/client_context.h"
#include "context/map_properties.h"
#include "context/party_friends.h"
#include "context/small_queries.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/guild_info.h"
#include "quest/entryqueue/entry_queue_list_box.h"
#include "quest/entryqueue/entry_queue_map.h"
#include "quest/entryqueue/entry_queue_mgr.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/static_controls.h"
#include "ui/rect_info.h"
#include "ui/ui_bitmaps.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Lists the queues, shows the picked one's picture and rows, and applies for it alone, as a party
// or as a guild. OnCreate fills the list from the map, with queue ids as item values, and shows
// the first record. A picked line comes back through SendMsg, which finds the record by id and
// calls ShowQueue; that sets the manager's m_current, the shared choice that drawing, checks and
// requests read. An apply button runs its check, then the yes/no question, then the manager's
// request.
constexpr char kBattleFolder[] = "유저인터페이스\\battle_field\\";
constexpr char kCaption[] = "메시지";
constexpr int kAloneQuestion = 2146, kApplyState = 668;
constexpr int kGuildMembersFigure = 1;  // the member count of the guild-information packet
constexpr int kYes = 146, kMsgSizeChanged = 23;
constexpr int kHelpButton = 3, kOldCloseButton = 4;
// The position here becomes the button's id and the index into kApplies in SendMsg, so both arrays
// must keep the same order.
constexpr const char* kApplyButtons[] = {"apply_individual", "apply_party", "apply_guild"};

CEntryQueueMgr* Mgr() { return CEntryQueueMgr::GetInstance(); }
// Null without a manager as well as without a pick, so a non-null result also proves that Mgr()
// can be used.
EntryQueueInfo* Current() { return Mgr() ? Mgr()->m_current : nullptr; }

// The constant false lets a check show its box and fail in a single return.
bool Refuse(int message) {
    g_windowMgr.ErrorMsg(GetMsgStr(message), 0, 1, 0, 0, kCaption, 280, 120);
    return false;
}

// The checks every kind of apply starts with.
bool CommonChecks() {
    if (g_clientContext.MapProperties().GetCurrentMapProperty(19) == 1) return Refuse(msg_texts::kNoMapMsg);
    if (g_clientContext.SmallQueries().HasPlayerState(kApplyState)) return Refuse(msg_texts::kStateMsg);
    return true;
}

// Rows 0 to 6 run parallel to the label messages counted from kFirstLabelMsg; the default case is
// row 6.
std::string RowText(const EntryQueueInfo& q, int row) {
    switch (row) {
        case 0: return q.m_displayName;
        case 1: return q.m_text4;
        case 2:
            return FormatCheckedMsg(GetMsgStr(msg_texts::kTeamMsg),
                                    {int32_t(q.m_teamSize), q.m_otherTeamSize});
        case 3:
            // Kinds 1 and 2 use the first value alone, kind 3 uses both as a range: 50 and 99 are
            // passed as its two ends. Another kind gives the text for anyone.
            switch (q.m_conditionKind) {
                case 1:
                    return FormatCheckedMsg(GetMsgStr(msg_texts::kQueueMinLevelMsg), {q.m_conditionValue1});
                case 2:
                    return FormatCheckedMsg(GetMsgStr(msg_texts::kQueueMaxLevelMsg), {q.m_conditionValue1});
                case 3:
                    return FormatCheckedMsg(GetMsgStr(msg_texts::kQueueLevelRangeMsg),
                                            {q.m_conditionValue1, q.m_conditionValue2});
                default: return GetMsgStr(msg_texts::kQueueAnyoneText);
            }
        case 4: return q.m_text1;
        case 5: return q.m_text2;
        default: return q.m_text3;
    }
}

}  // namespace

void UIEntryQueueWnd::OnCreate(int, int) {
    Resize(350, 350);
    MakeBaseButton();
    MakeCloseButton(nullptr, 0);
    m_list = new UIEntryQueueListBox;
    m_list->m_bgRed = m_list->m_bgGreen = m_list->m_bgBlue = 240;
    m_list->Create(10, 40, 130, 270, 0);
    AddChild(m_list);
    // The id travels as the item's value, so a line can be turned back into its record. Lines
    // follow the map's unsigned order: ids -1, 7 and 3 are listed as 3, 7, -1.
    for (const auto& [id, info] : g_entryQueueMap) m_list->AddItem(info->m_displayName, id);
    // An empty map has no first record to dereference, so it gives null.
    EntryQueueInfo* first = g_entryQueueMap.empty() ? nullptr : g_entryQueueMap.begin()->second.get();
    // Opening the window replaces whatever queue was picked before with the first one.
    if (Mgr()) Mgr()->m_current = first;
    for (int i = 0; i < kRows; ++i) {
        const char* label = GetMsgStr(msg_texts::kFirstLabelMsg + i);
        m_labels[i] = new UIStaticText;
        m_labels[i]->Create(GetTextWidth(label, 0, 0, 12, 0), 25);
        // Labels stand 20 apart, from 165 for row 0 to 285 for row 6.
        m_labels[i]->Move(157, 165 + 20 * i);
        m_labels[i]->SetText(label, 0);
        AddChild(m_labels[i]);
        // The value controls get no place or text here; ShowQueue sets both from the labels, so it
        // must run after this loop.
        m_values[i] = new UIStaticText;
        m_values[i]->Create(157, 25);
        AddChild(m_values[i]);
    }
    ShowQueue(first);
    // The ids 0, 1 and 2 are the apply commands, with the buttons at x 8, 101 and 194.
    for (int i = 0; i < 3; ++i)
        AddBitmapButton(this, std::string(kBattleFolder) + kApplyButtons[i], i, 8 + 93 * i, m_h - 24);
    AddBitmapButton(this, std::string(kBattleFolder) + "btn_help", kHelpButton, m_w - 62, m_h - 24);
}

void UIEntryQueueWnd::StoreInfo() {
    // Null until the layout message has delivered the record that keeps the window's place and
    // size.
    if (!m_info) return;
    m_info->x = m_x, m_info->y = m_y, m_info->w = m_w, m_info->h = m_h;
}

void UIEntryQueueWnd::ShowQueue(EntryQueueInfo* info) {
    if (Mgr()) Mgr()->m_current = info;
    // A null record clears the manager's choice but leaves the row texts as they are.
    for (int i = 0; info && i < kRows; ++i) {
        if (!m_values[i]) continue;
        const std::string text = RowText(*info, i).substr(0, 259);
        UIStaticText& value = *m_values[i];
        // Each value is sized to its text and starts 5 past its label: a label at 157 that is 60
        // wide puts the value at 222.
        value.Resize(GetTextWidth(text.c_str(), 0, 0, 12, 0), 25);
        value.Move(m_labels[i]->m_x + m_labels[i]->m_w + 5, m_labels[i]->m_y);
        value.SetText(text, 0);
        value.Invalidate();
    }
    Invalidate();
}

int UIEntryQueueWnd::GetSelectedLine() const { return m_list ? m_list->m_selected : -1; }

void UIEntryQueueWnd::OnDraw() {
    DrawTitleBar(1, GetMsgStr(msg_texts::kEntryQueueTitleMsg), 0);
    DrawBody(17, 0, nullptr);
    DrawButtonBar(2, 0, 1);
    // Without a current queue the picture is left out and the rest is still drawn.
    if (const EntryQueueInfo* current = Current())
        DrawBitmap(157, 25, LoadUIBitmap((std::string(kBattleFolder) + current->m_imageName).c_str()), 0);
    TextOutWithShadow(10, 23, GetMsgStr(msg_texts::kHeadingMsg), 0, 12632256, 0, 0, 12);
}

bool UIEntryQueueWnd::ConfirmApply(const char* text) {
    const EntryQueueInfo* current = Current();
    if (!current) return false;
    const std::string question = std::string(current->m_displayName) + " " + text;
    // Just the yes answer counts as consent; any other result of the box is a no.
    return g_windowMgr.ErrorMsg(question.c_str(), 2, 1, 0, 0, kCaption, 280, 120) == kYes;
}

bool UIEntryQueueWnd::CanApplyAlone() { return CommonChecks(); }

bool UIEntryQueueWnd::CanApplyParty() {
    if (!CommonChecks()) return false;
    const CPartyFriends& party = g_clientContext.PartyFriends();
    if (party.GetPartyMemberCount() == 0) return Refuse(msg_texts::kQueueNeedsPartyMsg);
    if (!party.m_isPartyLeader) return Refuse(msg_texts::kQueueNeedsPartyLeaderMsg);
    const EntryQueueInfo* current = Current();
    // Widening the unsigned limit to 64 bits keeps large values positive in a signed comparison.
    // Members online are what count: a limit of 5 lets 5 through and refuses 6. With no current
    // queue the size is not checked, but ConfirmApply then stops the application.
    if (current && int64_t{current->m_teamSize} < party.GetOnlinePartyCount())
        return Refuse(msg_texts::kQueuePartyTooBigMsg);
    return true;
}

bool UIEntryQueueWnd::CanApplyGuild() {
    if (!CommonChecks()) return false;
    const CGuildInfo& guild = g_guildInfoObject.Object();
    if (guild.m_guildId < 1) return Refuse(msg_texts::kQueueNeedsGuildMsg);
    if (!guild.m_isMaster) return Refuse(msg_texts::kQueueNeedsGuildMasterMsg);
    const EntryQueueInfo* current = Current();
    // Unlike the party check, this compares the guild's member count with the limit, not the
    // number online.
    if (current && int64_t{current->m_teamSize} < guild.m_figures[kGuildMembersFigure])
        return Refuse(msg_texts::kQueueGuildTooBigMsg);
    return true;
}

int UIEntryQueueWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                             intptr_t val4) {
    if (msg == kMsgApplyLayout) {
        m_info = reinterpret_cast<WndInfo*>(val1);
        if (!m_info) return 0;
        // An invalid layout is reset before its position is used by the Move below; the pointer is
        // kept for StoreInfo to write to.
        if (!m_info->IsValid()) m_info->Reset();
        SendMsg(this, kMsgSizeChanged, 0, 0, 0, 0);
        Move(m_info->x, m_info->y);
        return 0;
    }
    if (msg == UIEntryQueueListBox::kMsgLinePicked) {
        if (!m_list) return 0;
        // The list's own selection decides, not the values in the message, so the sender must set
        // it first. An id that is not in the map leaves the shown queue unchanged.
        if (EntryQueueInfo* picked = g_entryQueueMap.Find(m_list->GetItemValue(GetSelectedLine())))
            ShowQueue(picked);
        return 0;
    }
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    using Check = bool (UIEntryQueueWnd::*)();
    struct Apply {
        Check check;
        int question, kind;
    };
    // The kind sent to the server is not the button's index: buttons 0, 1 and 2 send 1, 2 and 4.
    // The questions are three consecutive messages.
    static constexpr Apply kApplies[] = {{&UIEntryQueueWnd::CanApplyAlone, kAloneQuestion, 1},
                                         {&UIEntryQueueWnd::CanApplyParty, kAloneQuestion + 1, 2},
                                         {&UIEntryQueueWnd::CanApplyGuild, kAloneQuestion + 2, 4}};
    if (val1 >= 0 && val1 < 3) {
        const Apply& apply = kApplies[val1];
        // The order matters: a failed check shows its own box and the question is never asked, and
        // the final Current() guards both the manager and the record used in the request.
        if ((this->*apply.check)() && ConfirmApply(GetMsgStr(apply.question)) && Current())
            Mgr()->RequestApply(apply.kind, Current()->m_queueName);
    } else if (val1 == kHelpButton) {
        // Works as a toggle: an open help window is deleted, and one is made only when there was
        // none to delete.
        if (!g_windowMgr.DeleteWindow(window_ids::kEntryQueueHelpWnd))
            g_windowMgr.MakeWindow(window_ids::kEntryQueueHelpWnd);
    } else if (val1 == kIdCloseButton || val1 == kOldCloseButton) {
        RecordUIEvent(int(val1), int(val2), int(val3), int(val4));
        g_windowMgr.DeleteWindow(window_ids::kEntryQueueWnd);
    }
    return 0;
}
