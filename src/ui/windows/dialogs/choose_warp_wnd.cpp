// The warp destinations: rows by the maps' display names, the answer by the raw name.
#include "ui/windows/dialogs/choose_warp_wnd.h"
#include "core/mode_msgs.h"

#include <string>

#include "context/client_context.h"
#include "context/resource_names.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/tagged_records.h"
#include "ui/controls/list_box.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/choose_msgs.h"
#include "ui/windows/dialogs/choose_wnd.h"
#include "ui/windows/dialogs/npc_window_parts.h"

namespace {

// Keeps two lists in step: m_names with the raw map names and the list box with the texts shown
// for them. AddDestination extends both, for live messages and for restored records alike, so the
// selected row is also the index of the name to send. OK sends that name and cancel sends a fixed
// word, both with the skill id, and then the window is deleted.
constexpr char kWarpRandom[] = "Random", kWarpCancel[] = "cancel";
constexpr uint16_t kWarpStateOpen = 21950, kWarpStateClose = 21951, kWarpStateName = 21953;

// The two special names are matched exactly, case included; other names are looked up by their rsw
// form. A map without a display name gives an empty text, and the row is still added, which keeps
// later rows aligned with m_names.
std::string WarpRowText(const std::string& name) {
    if (name == kWarpRandom) return GetMsgStr(msg_texts::kWarpRandomMsg);
    if (name == kWarpCancel) return GetMsgStr(msg_texts::kWarpCancelMsg);
    const std::string rsw = CResourceNames::MakeRswName(name);
    const char* shown = g_clientContext.ResourceNames().GetMapDisplayName(rsw.c_str());
    return shown ? shown : "";
}

}  // namespace

void UIChooseWarpWnd::OnCreate(int w, int h) {
    // Must run before a destination or an arrow key arrives, since both use m_list without a
    // check.
    m_list = AddChoiceControls(this, w, h);
    // Room for three names is a starting size, not a limit.
    m_names.reserve(3);
    auto* title = new UIStaticText;
    title->Create(w - 30, 15);
    title->Move(12, 9);
    AddChild(title);
    title->SetText(GetMsgStr(msg_texts::kWarpTitleMsg), 0);
}

void UIChooseWarpWnd::OnDraw() { DrawSysBox(0, 0, 0, 0); }

int UIChooseWarpWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                             intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnCommand(int(val1), val2, val3, val4); return 0;
        case kMsgArrowUp:
        case kMsgArrowDown: return m_list->SendMsg(this, msg, 0, 0, 0, 0);
        case MsgNo(ChooseWarpMsg::kAddDestination):
            AddDestination(reinterpret_cast<const char*>(val1));
            return 0;
        case MsgNo(ChooseWarpMsg::kSetSkill): m_skillId = int32_t(val1); return 0;
        case kMsgApplyReplayState:
            if (val1 && val2 > 0) RestoreReplayState(reinterpret_cast<const uint8_t*>(val1), size_t(val2));
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIChooseWarpWnd::OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t val4) {
    RecordUIEvent(id, int(val2), int(val3), int(val4));
    if (id == kIdOk) {
        const int row = m_list->m_selected;
        // With nothing selected, or a row past the names, OK sends nothing and leaves the window
        // open: with three names just rows 0 to 2 pass.
        if (row < 0 || size_t(row) >= m_names.size()) return;
        // The pointer leads into m_names, which this window owns, so the text has to be sent
        // before the window is deleted below.
        g_uiMode.SendModeText(mode_msgs::kChooseWarp, m_names[size_t(row)].c_str(), m_skillId, 0, 0);
    } else if (id == kIdCancel) {
        // Sends the cancel word itself, whether or not the list has a cancel row.
        g_uiMode.SendModeText(mode_msgs::kChooseWarp, kWarpCancel, m_skillId, 0, 0);
    } else {
        return;
    }
    g_windowMgr.DeleteWindow(window_ids::kChooseWarpWnd);
}

void UIChooseWarpWnd::AddDestination(const char* name) {
    if (!name) return;
    // The name is copied, so the caller's buffer need not outlive the call; the restore below
    // relies on this with a local array.
    m_names.emplace_back(name);
    m_list->AddItem(WarpRowText(m_names.back()));
    Invalidate();
}

std::vector<uint8_t> UIChooseWarpWnd::GetReplayState() {
    std::vector<uint8_t> out;
    AppendTagged(out, kWarpStateOpen);
    // Raw names are saved rather than the row texts, so a restore can repeat the lookup. The
    // payload leaves out the terminating zero, and the skill id is not part of the block.
    for (const std::string& name : m_names)
        AppendTagged(out, kWarpStateName,
                     std::span(reinterpret_cast<const uint8_t*>(name.data()), name.size()));
    AppendTagged(out, kWarpStateClose);
    return out;
}

// The block holds the cancel row already, so the closing record adds no second one.
void UIChooseWarpWnd::RestoreReplayState(const uint8_t* block, size_t size) {
    // Restored names are appended to those already held; nothing is cleared first.
    WalkTaggedBlock(std::span(block, size), kWarpStateOpen, kWarpStateClose,
                    [this](const TaggedRecord& record) {
                        if (record.tag != kWarpStateName) return;
                        char name[kRestoredTextBuffer];
                        CopyRecordText(record.payload, name);
                        AddDestination(name);
                    });
}
