// CEntryQueueMgr's handlers of the server's eight queue answers: messages, boxes, sounds and the
// queue windows they open and close.
#include <string>

#include "context/play_wave.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "net/packet_fields.h"
#include "quest/entryqueue/entry_queue_map.h"
#include "quest/entryqueue/entry_queue_mgr.h"
#include "quest/entryqueue/entry_queue_small_wnds.h"
#include "ui/window_mgr.h"

namespace {

// Acts on the server's answers about the battle queue. The handlers read their fields from offset
// 2 of the packet, then show a box, a chat line or a sound, and open or close queue windows. They
// share m_applied, whether the player stands in a queue, and m_current, the queue's entry in
// g_entryQueueMap, which OnStandByInfo fills and a cancel or reset clears.
constexpr uint32_t kQueueLineColour = 4678655, kCancelLineColour = 255;

void Box(int message) { g_windowMgr.ErrorMsg(GetMsgStr(message), 0, 1, 0, 0, "메시지", 280, 120); }

void Toggle(int id) {
    // DeleteWindow answers true when it closed an open window, so a window is made only if none
    // was there.
    if (!g_windowMgr.DeleteWindow(id)) g_windowMgr.MakeWindow(id);
}

void Sound(const char* name) { PlayWave(name, {}, 250, 40, 1.0f); }

// The packet's 24-byte name, possibly unterminated.
void CopyName(char (&to)[24], std::span<const uint8_t> p, size_t at) {
    // to is a reference to the array, so sizeof gives 24 and not the size of a pointer.
    CEntryQueueMgr::SetName(to, TextAt(p, at, sizeof to));
}

}  // namespace

void CEntryQueueMgr::OnApplyResult(std::span<const uint8_t> p) {
    const uint8_t result = U8At(p, 2);
    switch (result) {
        case 1:
            Toggle(window_ids::kEntryQueueStandByWnd);
            CopyName(m_lastName, p, 3);
            Sound("se_btg_request.wav");
            ChatAboutQueue(msg_texts::kQueueJoinedMsg, kQueueLineColour);
            m_applied = 1;
            return;
        case 9: return Box(2108);
        case 10: return Box(2107);
        case 15: return Box(2109);
        default:
            // Results 2 to 8 map in order to messages 2100 to 2106, so 5 shows 2103; 9 and 10
            // above break that order.
            if (result >= 2 && result <= 8) Box(2100 + (result - 2));
    }
}

void CEntryQueueMgr::OnStandByInfo(std::span<const uint8_t> p) {
    m_applied = 1;
    UIWindow* window = g_windowMgr.GetWindow(window_ids::kEntryQueueStandByWnd);
    if (!window) {
        Toggle(window_ids::kEntryQueueStandByWnd);
        window = g_windowMgr.GetWindow(window_ids::kEntryQueueStandByWnd);
    }
    const std::string name = TextAt(p, 2, 24);
    // A queue already known is kept; the name is looked up only when m_current is null.
    if (!m_current)
        for (const auto& [id, info] : g_entryQueueMap)
            if (name == info->m_queueName) {
                m_current = info.get();
                break;
            }
    // The cast gives null for a missing window or one of another type, and SetInfo is then
    // skipped. Its last value is read at 26, right after the 24-byte name at 2.
    if (auto* standBy = dynamic_cast<UIEntryQueueStandByWnd*>(window); standBy && m_current)
        standBy->SetInfo(name.c_str(),
                         static_cast<int32_t>(m_current->m_teamSize) + m_current->m_otherTeamSize,
                         static_cast<int32_t>(U32At(p, 26)));
    g_windowMgr.DeleteWindow(window_ids::kEntryQueueWnd);
}

void CEntryQueueMgr::OnCancelResult(std::span<const uint8_t> p) {
    switch (U8At(p, 2)) {
        case 1:
        case 14:
            Box(U8At(p, 2) == 1 ? 2110 : 2113);
            g_windowMgr.DeleteWindow(window_ids::kEntryQueueStandByWnd);
            m_applied = 0;
            break;
        case 3: Box(2111); break;
        case 11: Box(2112); break;
        default: break;
    }
    // Reached for every result, also 3 and 11, which leave m_applied and the stand-by window as
    // they are.
    ChatAboutQueue(msg_texts::kQueueCancelledMsg, kCancelLineColour);
    m_current = nullptr;
}

void CEntryQueueMgr::OnNotify8DC(std::span<const uint8_t>) {}

void CEntryQueueMgr::OnResult8DE(std::span<const uint8_t> p) {
    if (U8At(p, 2) == 3) Box(2111);
    if (U8At(p, 2) == 11) Box(2112);
}

void CEntryQueueMgr::OnReady(std::span<const uint8_t> p) {
    // Both names are stored before the window test, so a second notice updates them too.
    CopyName(m_lastName, p, 2);
    CopyName(m_matchName, p, 26);
    // A second notice while the question is open only takes it away.
    if (g_windowMgr.DeleteWindow(window_ids::kEntryQueueRequestWnd)) return;
    g_windowMgr.MakeWindow(window_ids::kEntryQueueRequestWnd);
    Sound("se_btg_ready.wav");
    ChatAboutQueue(msg_texts::kQueueTurnMsg, kQueueLineColour);
}

void CEntryQueueMgr::OnForward(std::span<const uint8_t> p) {
    if (U8At(p, 2) == 1) Sound("se_btg_forward.wav");
}

void CEntryQueueMgr::OnReset(std::span<const uint8_t>) {
    // Windows and stored names stay as they are.
    m_current = nullptr;
    m_applied = 0;
}
