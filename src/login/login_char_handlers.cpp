// The character server's answers to creation, deletion and renaming, and its notices.
#include <cstring>
#include <ctime>

#include "app/client_info.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "login/login_codes.h"
#include "login/login_mode.h"
#include "net/connection.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// clang-format off
constexpr CodeMessage kCreateFails[] = {{0, 10}, {1, 298}, {2, 1272}, {3, 1355}, {11, 1363}, {12, 2018}};
// Code 0 is not listed because its message depends on the service type, which
// OnCharacterDeleteFail decides.
constexpr CodeMessage kDeleteFails[] = {{1, 1356}, {2, 1928}};
// Results 1 and 2 return or branch off before the lookup; an unlisted one gets message 1816.
constexpr CodeMessage kReserveResults[] = {{3, 1817}, {4, 1818}, {5, 1819}};
constexpr CodeMessage kDeleteResults[] = {{2, 1820}, {3, 1817}, {4, 1821}, {5, 1822}, {6, 2369}, {7, 301}};
// Looked up with fallback 0, which means no box for an unlisted code.
constexpr CodeMessage kListNotices[] = {{0, 1350}, {1, 1351}, {2, 1352}, {3, 1353}, {4, 1354}, {5, 1364}};
// clang-format on

void CommandCharWindow(int command) {
    // The command is dropped when the selection window is not open.
    if (UIWindow* window = g_windowMgr.GetWindow(window_ids::kSelectCharWnd))
        window->SendMsg(nullptr, kMsgCommand, command, 0, 0, 0);
}

}  // namespace

// The connection is closed whatever the code; 1 and 111 have messages of their own and the rest
// share one. All lead back to the login decision.
void CLoginMode::OnCharServerRefuse(Packet p) {
    GetConnection()->Disconnect();
    const int code = U8At(p, 2);
    if (code == 1)
        ShowMsgBox(msg_texts::kCharServerRefusedMsg, 0, true);
    else
        ShowMsgBox(code == 111 ? msg_texts::kCharRefused111Msg : msg_texts::kCharRefusedMsg, 0);
    m_isAwaitingAccountId = false;
    m_nextState = kStateLoginDecision;
}

void CLoginMode::OnCharacterCreateFail(Packet p) {
    ShowMsgBox(LookupMessage(kCreateFails, U8At(p, 2), 11), 0);
    m_nextState = kStateCharList;
}

// The packet is not read: the deleted character is the one in m_selectedSlot, which must therefore
// still hold the slot the deletion was asked for.
void CLoginMode::OnCharacterDeleted(Packet) {
    const uint8_t slot = g_clientContext.LoginValues().m_selectedSlot;
    int kept = 0;
    // Closes the gap in place. With slots 0, 1, 2 and slot 1 deleted, the third record moves to
    // index 1 and kept ends at 2; kept never passes i, so no unread record is overwritten.
    for (int i = 0; i < m_charCount; ++i)
        if (m_characters[i].slot != slot) m_characters[kept++] = m_characters[i];
    // Clears the places behind the kept records, where a moved record would otherwise remain a
    // second time.
    for (int i = kept; i < m_charCount; ++i) m_characters[i] = CHARACTER_INFO{};
    m_charCount = kept;
    // The count is held here and in the login values, and both have to change together.
    g_clientContext.LoginValues().m_charCount = kept;
    m_nextState = kStateCharList;
}

void CLoginMode::OnCharacterDeleteFail(Packet p) {
    const int code = U8At(p, 2);
    // Code 0 shows message 303 for service type 0 and 301 elsewhere; an unlisted code shows 12.
    ShowMsgBox(
        code == 0 ? (g_serviceSettings.serviceType == 0 ? 303 : 301) : LookupMessage(kDeleteFails, code, 12),
        0);
    m_nextState = kStateCharList;
}

void CLoginMode::OnDeleteReserveResult(Packet p) {
    const uint32_t charId = U32At(p, 2), result = U32At(p, 6), seconds = U32At(p, 10);
    // Result 2 is passed over without a box or a change of state.
    if (result == 2) return;
    if (result != 1) {
        ShowMsgBox(LookupMessage(kReserveResults, static_cast<int>(result), 1816), 0);
        return;
    }
    // The server sends the seconds left, but the record keeps a point in time: 86400 received at
    // 1000000 is stored as 1086400. OnCharacterListEx converts its records the same way.
    for (int i = 0; i < m_charCount; ++i)
        if (m_characters[i].charId == charId) m_characters[i].deleteDate = Time32() + seconds;
    m_nextState = kStateCharList;
}

// Success only marks that a new list is awaited and leaves the state alone; the last page in
// OnCharacterListEx clears the mark and opens the character list.
void CLoginMode::OnDeleteResult(Packet p) {
    const uint32_t result = U32At(p, 6);
    if (result == 1)
        m_isAwaitingList = 1;
    else
        ShowMsgBox(LookupMessage(kDeleteResults, static_cast<int>(result), 1816), 0);
    // A refusal that comes while a list is still awaited leaves the state to that list as well.
    if (m_isAwaitingList != 1) m_nextState = kStateCharList;
}

void CLoginMode::OnDeleteCancelResult(Packet p) {
    const uint32_t charId = U32At(p, 2), result = U32At(p, 6);
    if (result != 1) {
        ShowMsgBox(result == 2 ? msg_texts::kCharDeleteRefusedMsg : msg_texts::kUnknownErrorMsg, 0);
        return;
    }
    // A date of 0 stands for no pending deletion; OnCharacterListEx leaves such a date
    // unconverted.
    for (int i = 0; i < m_charCount; ++i)
        if (m_characters[i].charId == charId) m_characters[i].deleteDate = 0;
    m_nextState = kStateCharList;
}

// A zero at byte 2 only reports and sends command 310. Any other value asks the player about the
// new name, and a refusal there sends the same command 310.
void CLoginMode::OnRenameConfirm(Packet p) {
    if (U16At(p, 2) == 0) {
        if (ShowMsgBox(msg_texts::kCharMadeMsg, 0, true) == kIdOk) CommandCharWindow(310);
        return;
    }
    const char* name = g_clientContext.LoginValues().m_renameNewName;
    // The field may be filled to its last byte without a terminator, so the length is bounded by
    // its size and the copy supplies the terminator that the formatting needs.
    const std::string newName(name, strnlen(name, sizeof g_clientContext.LoginValues().m_renameNewName));
    if (ShowBox(FormatCheckedMsg(GetMsgStr(msg_texts::kChangeNameAskMsg), {newName.c_str()}), 2) ==
        kIdAnswerA)
        SendRenameConfirm();
    else
        CommandCharWindow(310);
}

// Turns the 16-bit result into a box and, once it is confirmed with OK, a command to the selection
// window. Code 0 sends its command whatever the box returns; codes without a case do nothing.
void CLoginMode::OnRenameResult(Packet p) {
    const int16_t code = static_cast<int16_t>(U16At(p, 2));
    switch (code) {
        case 0:
            ShowMsgBox(msg_texts::kCharMoveRefusedMsg, 0);
            CommandCharWindow(311);
            break;
        case 1:
        case 2:
        case 5:
        case 6:
        case 10: {
            // The case labels admit only five codes, so the last arm is code 10.
            const int message = code == 1   ? 1218
                                : code == 2 ? 1219
                                : code == 5 ? 2022
                                : code == 6 ? 2023
                                            : 2024;
            if (ShowMsgBox(message, 0, true) == kIdOk) CommandCharWindow(144);
            break;
        }
        case 3:
        case 4:
            if (ShowMsgBox(code == 3 ? msg_texts::kCharMoveDoneMsg : msg_texts::kCharMoveFailedMsg, 0) ==
                kIdOk)
                CommandCharWindow(310);
            break;
        default: break;
    }
}

// Works through the 32-bit result as a chain of lookups: fallback 0 means the table does not hold
// the code, and the next test is tried. No code is in two of the tests, and one found in none of
// them does nothing.
void CLoginMode::OnRenameResultEx(Packet p) {
    // clang-format off
    static constexpr CodeMessage kClosing[] = {{1, 1218}, {3, 1215}, {5, 2022}, {6, 2023}, {10, 2024}};
    static constexpr CodeMessage kRetry[] = {{4, 1220}, {7, 2027}, {8, 2028}, {9, 2029}};
    // clang-format on
    const int code = static_cast<int>(U32At(p, 2));
    if (code == 0) {
        ShowMsgBox(msg_texts::kCharMoveRefusedMsg, 0);
        CommandCharWindow(311);
    } else if (const int closing = LookupMessage(kClosing, code, 0)) {
        // The rename window is looked up only after the box has returned, so it is deleted only if
        // it is still there.
        if (ShowMsgBox(closing, 0, true) == kIdOk && g_windowMgr.GetWindow(window_ids::kChangeNameWnd))
            g_windowMgr.DeleteWindow(window_ids::kChangeNameWnd);
    } else if (code == 2) {
        if (ShowMsgBox(msg_texts::kCharRenameDoneMsg, 0) == kIdOk) CommandCharWindow(144);
    } else if (const int retry = LookupMessage(kRetry, code, 0)) {
        if (ShowMsgBox(retry, 0) == kIdOk) CommandCharWindow(310);
    }
}

void CLoginMode::OnCharListNotice(Packet p) {
    if (const int message = LookupMessage(kListNotices, U8At(p, 2), 0)) ShowMsgBox(message, 0);
    // A lost connection cannot serve the character list, so an invalid socket leads back to the
    // login decision.
    m_nextState =
        GetConnection()->m_socket == platform::net::kInvalidSocket ? kStateLoginDecision : kStateCharList;
}

// Only the value 1 at byte 4 shows the box; the state does not change.
void CLoginMode::OnNotice2017(Packet p) {
    if (static_cast<int16_t>(U16At(p, 4)) == 1) ShowMsgBox(msg_texts::kCharSlotLockedMsg, 0);
}
