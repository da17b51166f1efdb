// The queue's help, stand-by and ready-question windows.
#include "quest/entryqueue/entry_queue_small_wnds.h"
#include "core/msg_text_ids.h"
#include "ui/window_mgr_msgs.h"

#include <initializer_list>

#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "quest/entryqueue/entry_queue_map.h"
#include "quest/entryqueue/entry_queue_mgr.h"
#include "quest/entryqueue/entry_queue_wnd.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/window_factory_rows.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Builds and runs three small windows: the help text, the stand-by information and the ready
// question. Their buttons arrive as commands in SendMsg, where the stand-by and question windows
// turn them into manager requests: a cancel, or ready answer 1 or 2. The question window also
// counts time in OnProcess and refuses by itself from OnDraw once the limit is reached.
// RegisterEntryQueueWindows hands the makers to the factory; stand-by and question windows get
// their controls in Init, the help window in OnCreate.
constexpr char kUIFolder[] = "유저인터페이스\\";
constexpr int kWrap = 38;
constexpr uint32_t kAcceptLineColour = 6619135;
constexpr int kHelpLines = 9;

UITextViewer* AddTextViewer(UIWindow* parent, int x, int y, int w, int h) {
    auto* viewer = new UITextViewer;
    GetColorChip(2, 2, &viewer->m_bgRed, &viewer->m_bgGreen, &viewer->m_bgBlue);
    viewer->Setup(x, y, w, h, 0);
    parent->AddChild(viewer);
    return viewer;
}

void AddLine(UITextViewer* viewer, const std::string& text) {
    viewer->SendText(nullptr, kCtlAppendText, text.c_str(), kWrap, 0, 0);
}

// Where the stand-by and question windows sit on a 640 x 480 design.
void PlaceOnDesign(UIWindow& window) {
    // Centres the 640 x 480 design on the screen and then adds the window's place in it: on 1024 x
    // 768 that is 192 + 185 = 377 across and 144 + 180 = 324 down.
    window.Move((g_windowMgr.GetScreenWidth() - 640) / 2 + 185,
                (g_windowMgr.GetScreenHeight() - 480) / 2 + 180);
}

// Either answer to the ready question also ends the stand-by display, so the two windows go
// together.
void CloseReadyWindows() {
    g_windowMgr.DeleteWindow(window_ids::kEntryQueueStandByWnd);
    g_windowMgr.DeleteWindow(window_ids::kEntryQueueRequestWnd);
}

// Null both when there is no manager and when no queue is picked, so callers need one test.
const EntryQueueInfo* CurrentQueue() {
    const CEntryQueueMgr* mgr = CEntryQueueMgr::GetInstance();
    return mgr ? mgr->m_current : nullptr;
}

}  // namespace

void UIEntryQueueHelpWnd::OnCreate(int, int) {
    Resize(280, 280);
    m_textViewer = AddTextViewer(this, 10, 22, 270, 225);
    // The help lines are consecutive messages, from kHelpFirstMsg to kHelpFirstMsg + 8.
    for (int i = 0; i < kHelpLines; ++i) AddLine(m_textViewer, GetMsgStr(msg_texts::kHelpFirstMsg + i));
    AddBitmapButton(this, std::string(kUIFolder) + "btn_close", 0, 234, 256);
}

void UIEntryQueueHelpWnd::OnDraw() {
    DrawTitleBar(1, GetMsgStr(msg_texts::kHelpTitleMsg), 0);
    DrawBody(17, 0, nullptr);
}

int UIEntryQueueHelpWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                 intptr_t val4) {
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    // 0 is the id given to the close button in OnCreate; other commands are swallowed.
    if (val1 == 0) g_windowMgr.DeleteWindow(window_ids::kEntryQueueHelpWnd);
    return 0;
}

void UIEntryQueueStandByWnd::Init() {
    Resize(280, 120);
    MakeBaseButton();
    PlaceOnDesign(*this);
    m_textViewer = AddTextViewer(this, 10, 22, 260, 65);
    AddBitmapButton(this, std::string(kUIFolder) + "cancel_waiting", 0, 159, 96);
    AddBitmapButton(this, std::string(kUIFolder) + "btn_close", 1, 234, 96);
}

void UIEntryQueueStandByWnd::OnDraw() {
    DrawTitleBar(1, GetMsgStr(msg_texts::kStandByTitleMsg), 0);
    DrawBody(17, 0, nullptr);
}

void UIEntryQueueStandByWnd::SetInfo(const char* name, int32_t players, int32_t count) {
    // The raw values are kept beside the formatted lines because the replay writer reads them back
    // from the window.
    m_name = name;
    m_players = players;
    m_count = count;
    // Three consecutive messages take the name, the player number and the count in that order,
    // each result cut to 259 bytes.
    m_lines[0] = FormatCheckedMsg(GetMsgStr(msg_texts::kStandByFirstLineMsg), {m_name}).substr(0, 259);
    m_lines[1] = FormatCheckedMsg(GetMsgStr(msg_texts::kStandByFirstLineMsg + 1), {players}).substr(0, 259);
    m_lines[2] = FormatCheckedMsg(GetMsgStr(msg_texts::kStandByFirstLineMsg + 2), {count}).substr(0, 259);
    // Before Init there is no viewer; the values and lines are stored all the same.
    if (!m_textViewer) return;
    // Cleared first because AddLine appends, and a second call would otherwise leave the old three
    // lines above the new ones.
    m_textViewer->Clear();
    for (const std::string& line : m_lines) AddLine(m_textViewer, line);
}

int UIEntryQueueStandByWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                    intptr_t val4) {
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    RecordUIEvent(int(val1), int(val2), int(val3), int(val4));
    // Button 0 asks the manager to cancel and leaves this window open; button 1 closes the window
    // without sending anything, so the player's entry is not cancelled by it.
    if (val1 == 0) {
        if (CEntryQueueMgr* mgr = CEntryQueueMgr::GetInstance()) mgr->RequestCancel();
    } else if (val1 == 1) {
        g_windowMgr.DeleteWindow(window_ids::kEntryQueueStandByWnd);
    }
    return 0;
}

void UIEntryQueueRequestWnd::Init() {
    Resize(300, 250);
    MakeBaseButton();
    MakeCloseButton(nullptr, 0);
    PlaceOnDesign(*this);
    m_textViewer = AddTextViewer(this, 10, 22, 280, 305);
    m_textViewer->Clear();
    // The manager's current queue fills the first line; without one a blank line keeps its place.
    const EntryQueueInfo* current = CurrentQueue();
    AddLine(
        m_textViewer,
        current ? FormatCheckedMsg(GetMsgStr(msg_texts::kQuestionFirstMsg), {current->m_displayName}) : "");
    AddLine(m_textViewer, GetMsgStr(msg_texts::kQuestionFirstMsg + 1));
    AddLine(m_textViewer, "");
    for (int msg : {2128, 2129, 2130, 2131}) AddLine(m_textViewer, GetMsgStr(msg));
    AddBitmapButton(this, std::string(kUIFolder) + "btn_ok", 0, 209, 226);
    AddBitmapButton(this, std::string(kUIFolder) + "btn_cancel", 1, 254, 226);
    m_countdown = new UIStaticText;
    m_countdown->Create(150, 20);
    // Placed from the window's height, so the Resize at the top has to run first.
    m_countdown->Move(10, m_h - 20);
    AddChild(m_countdown);
}

void UIEntryQueueRequestWnd::OnProcess() {
    const uint32_t now = g_uiInput.Now();
    // The unsigned difference stays right when the millisecond clock wraps round to 0. m_lastTick
    // starts at 0, so the first call counts a tick as soon as the clock is past 1000.
    if (now - m_lastTick <= kTickMs) return;
    // A tick counts as exactly 1000 ms however late it comes: a gap of 3500 ms still adds one
    // second, so a stalled client gives the player longer to answer.
    m_countedMs += kTickMs;
    m_lastTick = now;
    // The redraw is what shows the new number and checks the limit, as OnDraw does both.
    Invalidate();
}

void UIEntryQueueRequestWnd::OnDraw() {
    DrawTitleBar(1, GetMsgStr(msg_texts::kQuestionTitleMsg), 0);
    DrawBody(17, 0, nullptr);
    // At 19000 counted ms this is 19 and the text shows 1 left; at 20000 it is 20, and command 1,
    // the cancel button's, is sent.
    const int32_t seconds = static_cast<int32_t>(m_countedMs / 1000 % 60);
    // The deletion is queued, so the window finishes this draw.
    if (seconds >= kLimitSeconds) SendMsg(this, kMsgCommand, 1, 0, 0, 0);
    if (m_countdown)
        m_countdown->SetText(FormatCheckedMsg(GetMsgStr(msg_texts::kCountdownMsg), {kLimitSeconds - seconds}),
                             0);
}

int UIEntryQueueRequestWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                    intptr_t val4) {
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    RecordUIEvent(int(val1), int(val2), int(val3), int(val4));
    CEntryQueueMgr* mgr = CEntryQueueMgr::GetInstance();
    // The answer goes out before the windows close, and without a manager they close just the
    // same. The chat line follows an acceptance only.
    if (val1 == 0) {
        if (mgr) mgr->SendReadyAnswer(1);
        CloseReadyWindows();
        g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, GetMsgStr(msg_texts::kAcceptedMsg),
                             kAcceptLineColour, 0, 0);
    } else if (val1 == 1) {
        // Reached by the cancel button and by the time limit alike; the manager also ends its
        // applied state on answer 2.
        if (mgr) mgr->SendReadyAnswer(2);
        CloseReadyWindows();
    }
    return 0;
}

namespace {

template <class Wnd>
UIWindow* NewWindow(const UIWindowRow&) {
    // The factory's row is not needed, as the class alone decides what is made.
    return new Wnd;
}

template <class Wnd>
void InitWindow(UIWindow* window) {
    // The cast is unchecked, so a window id must be registered with the maker and the set-up step
    // of the same class.
    static_cast<Wnd*>(window)->Init();
}

}  // namespace

void RegisterEntryQueueWindows() {
    // This window and the help window have no set-up step, because they build their controls in
    // OnCreate.
    SetWindowMaker(window_ids::kEntryQueueWnd, &NewWindow<UIEntryQueueWnd>);
    SetWindowMaker(window_ids::kEntryQueueStandByWnd, &NewWindow<UIEntryQueueStandByWnd>,
                   &InitWindow<UIEntryQueueStandByWnd>);
    SetWindowMaker(window_ids::kEntryQueueRequestWnd, &NewWindow<UIEntryQueueRequestWnd>,
                   &InitWindow<UIEntryQueueRequestWnd>);
    SetWindowMaker(window_ids::kEntryQueueHelpWnd, &NewWindow<UIEntryQueueHelpWnd>);
}
