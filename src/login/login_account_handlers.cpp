// The account server's answers and the notices that may come on any login connection.
#include <cstring>

#include "app/client_info.h"
#include "app/main_window.h"
#include "app/mode_host.h"
#include "app/time_scheduler.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "core/date_time.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "login/login_codes.h"
#include "login/login_mode.h"
#include "login/login_web.h"
#include "net/connection.h"
#include "net/packet_fields.h"
#include "platform/clock.h"
#include "ui/window_messages.h"

namespace {

// clang-format off
constexpr CodeMessage kRefusals[] = {
    {0, 6}, {1, 267}, {2, 8}, {4, 266}, {5062, 266}, {5, 310}, {6, 449}, {7, 439}, {8, 681},
    {9, 703}, {10, 704}, {11, 705}, {12, 706}, {13, 707}, {14, 708}, {15, 709},
    {18, 1381}, {19, 1751}, {20, 1752}, {21, 1786}, {99, 368}, {100, 809}, {101, 810}, {102, 811},
    {103, 859}, {104, 860}, {105, 1372}, {106, 1293}, {108, 1393}, {109, 1394}, {5011, 1839},
    {5012, 823}, {5013, 1789}, {5054, 1789}, {5014, 1838}, {5016, 1838}, {5021, 1838}, {5052, 1838},
    {5053, 1838}, {5055, 1838}, {5056, 1838}, {5057, 1838}, {5058, 1838}, {5059, 1838}, {5060, 1838},
    {5061, 1838}, {5015, 1840}, {5017, 1841}, {5050, 1830}, {5051, 5},
};
// Codes 6 and 107 have no entry because OnDisconnectNotice handles them before the lookup; another
// code that is not listed gets message 3.
constexpr CodeMessage kDisconnectNotices[] = {
    {0, 3}, {1, 4}, {2, 5}, {3, 241}, {4, 264}, {5, 305}, {7, 439}, {8, 440}, {9, 529}, {10, 530},
    {11, 575}, {12, 576}, {13, 577}, {14, 578}, {16, 606}, {17, 607}, {18, 678}, {100, 1123},
    {101, 1178}, {102, 1179}, {103, 1309}, {104, 1310}, {105, 1311}, {108, 1582}, {109, 1583},
    {110, 1589}, {113, 2021}, {114, 2344},
};
// clang-format on

// The refusal messages that carry the server's text.
bool TakesText(int message) { return message == 449 || message == 809 || message == 810 || message == 823; }

}  // namespace

// Copies the account's values out of the 47-byte header, then the character server records behind
// it, closes the connection and moves on to the server list. The packet has to hold at least the
// header, since the records are counted from byte 47.
void CLoginMode::OnLoginAccept(Packet p) {
    CClientContext& c = g_clientContext;
    c.LoginValues().m_loginTime = platform::NowMs();
    c.LoginValues().m_loginNotice = GetMsgStr(msg_texts::kLoggedInText);
    c.LoginValues().m_loginId1 = U32At(p, 4);
    c.PlayerStatus().m_accountId = U32At(p, 8);
    c.LoginValues().m_loginId2 = U32At(p, 12);
    const uint8_t sex = U8At(p, 46);
    // Values from 10 up carry the sex above 10: 11 becomes 1 and 10 becomes 0, while 0 and 1 pass
    // unchanged.
    SetSexAndJobNames(sex >= 10 ? sex - 10 : sex);
    if (g_serviceSettings.serviceType == 6 || g_serviceSettings.serviceType == 10 ||
        g_serviceSettings.serviceType == 12)
        SetServiceFeatureFlags(0, 0);
    c.LoginValues().m_loginValue = U32At(p, 16);
    const std::string text = TextAt(p, 20, 26);
    // Cleared first so that a shorter text leaves no tail of an earlier login's text behind.
    std::memset(c.LoginValues().m_loginText, 0, sizeof c.LoginValues().m_loginText);
    std::memcpy(c.LoginValues().m_loginText, text.data(), text.size());
    // Records past the list's room are dropped.
    const int count = std::min<int>(static_cast<int>((p.size() - 47) / kCharServerInfoSize), kMaxCharServers);
    for (int i = 0; i < count; ++i)
        m_charServers[i] = ReadCharServerInfo(p.data() + 47 + i * kCharServerInfoSize);
    m_serverCount = count;
    GetConnection()->Disconnect();
    // An accepted login starts the count of wrong passwords afresh.
    c.LoginValues().m_wrongPasswordCount = 0;
    m_nextState = kStateCharServerList;
}

// The special codes show their own box and leave message empty; the others look their message up
// and share the box below. Then a first or second wrong password leads back to the login window,
// and every other path ends in g_modeHost.Quit().
void CLoginMode::OnLoginRefuse(int code, const std::string& text) {
    if (code != 18) GetConnection()->Disconnect();
    std::string message;
    // Only code 1 raises the count. Other refusals leave the stored number alone, so wrong
    // passwords with another refusal between them still add up.
    const int wrongPasswords = code == 1 ? ++g_clientContext.LoginValues().m_wrongPasswordCount : 0;
    // For other service types the third wrong password takes the ordinary lookup, message 267, and
    // then ends the program just the same.
    if (wrongPasswords == 3 && g_serviceSettings.serviceType == 0) {
        ShowBox(
            "비밀번호를 3회 잘못입력하였습니다. 비밀번호를 확인해주세요.              클라이언트 실행을 "
            "종료합니다.",
            0);
        OpenWrongPasswordPage();
    } else if (code == 16 && g_serviceSettings.serviceType == 0) {
        ShowBox("비밀 번호 변경 후, 다시 접속 해주시기 바랍니다.", 0);
        OpenPasswordChangePage();
    } else if (code == 17) {
        // Either answer reaches Quit below; answer A also sends kQuit first.
        if (ShowBox(FormatCheckedMsg(GetMsgStr(msg_texts::kAccountHeldQuestionMsg), {text.c_str()}), 2) ==
            kIdAnswerA)
            SendMsg(mode_msgs::kQuit, 0, 0, 0, 0);
    } else if (code == 110) {
        ShowMsgBox(msg_texts::kAccountPageMsg, 0);
        OpenWithShell(GetMsgStr(msg_texts::kAccountPageText));
    } else {
        // An unlisted code gets message 9; code 16 outside service type 0 is one of these.
        const int number = LookupMessage(kRefusals, code, 9);
        message = TakesText(number) ? FormatCheckedMsg(GetMsgStr(number), {text.c_str()}) : GetMsgStr(number);
    }
    // The code is appended because several codes share a message: 4 and 5062 both show message
    // 266, told apart by "(4)" and "(5062)".
    if (!message.empty()) ShowBox(message + FormatStr("(%d)", code), 0);
    // A mistyped password is typed again in the login window; the third one ends the program.
    if (code == 1 && wrongPasswords < 3) {
        m_isAwaitingAccountId = false;
        m_nextState = kStateLoginDecision;
        return;
    }
    if (code == 5 || code == 99) SendMsg(mode_msgs::kQuit, 0, 0, 0, 0);
    g_modeHost.Quit();
}

// The answer is made from everything behind the 4-byte header. The state stays as it is, with a
// waiting text shown.
void CLoginMode::OnLoginChallenge(Packet p) {
    SendChallengeAnswer(p.subspan(4));
    ShowWaitText(msg_texts::kWaitSecondText);
}

void CLoginMode::OnRefuseText(Packet p) {
    ShowBox(TextAt(p, 4, p.size()), 0);
    m_isAwaitingAccountId = false;
    m_nextState = kStateLoginDecision;
}

// Only answer A sends the confirmation; any other box result goes back to the login decision.
void CLoginMode::OnConfirmRequest(Packet) {
    if (ShowMsgBox(msg_texts::kAccountQuestionMsg, 2) == kIdAnswerA) {
        SendConfirmAnswer();
        return;
    }
    DropToLoginDecision();
}

// Picks the text from two minute counts, a and b. The values -1, -2 and -3 have a meaning of their
// own only when both fields hold the same one, and they must be tested before the nonzero
// branches, which would otherwise split them into days and hours.
void CLoginMode::OnPlayTimeInfo(Packet p) {
    const int32_t a = static_cast<int32_t>(U32At(p, 2));
    const int32_t b = static_cast<int32_t>(U32At(p, 6));
    std::string text;
    if (a == -2 && b == -2) {
        text = std::string(GetMsgStr(msg_texts::kNoPlayTimeLeftMsg)) + "\n";
    } else if (a == -3 && b == -3) {
        text = std::string(GetMsgStr(msg_texts::kPremiumPaysMsg)) + "\n";
    } else if (a == -1 && b == -1) {
        text = std::string(GetMsgStr(msg_texts::kFreePlayMsg)) + "\n";
    } else if (a != 0 && b != 0) {
        // a = 1500 gives 1 day, 1 hour, 0 minutes; b = 135 gives 2 hours, 15 minutes.
        text = FormatCheckedMsg(GetMsgStr(msg_texts::kPlayAndFreeTimeLeftMsg),
                                {a / 1440, a / 60 % 24, a % 60, b / 60, b % 60});
    } else if (a != 0) {
        text = std::string(GetMsgStr(msg_texts::kPaidPlayTimeMsg)) + "\n" +
               FormatCheckedMsg(GetMsgStr(msg_texts::kPlayDaysLeftMsg), {a / 1440, a / 60 % 24, a % 60});
    } else if (b != 0) {
        // Here hours are not folded into days: b = 1500 shows 25 hours, 0 minutes.
        text = std::string(GetMsgStr(msg_texts::kHourlyPlayMsg)) + "\n" +
               FormatCheckedMsg(GetMsgStr(msg_texts::kPlayHoursLeftMsg), {b / 60, b % 60});
    } else {
        text = "\n";
    }
    // Puts the state's entry time 90 seconds ahead of now, before the box opens.
    m_stateEntryTime = platform::NowMs() + 90000;
    // At most 255 bytes of the text reach the box.
    ShowBox(text.substr(0, 255), 0);
}

// Closes the connection before any box is shown, and every path ends by sending kQuit. The message
// stays empty for code 6, which asks its own question, and for code 107 outside service type 0, so
// those show no notice box.
void CLoginMode::OnDisconnectNotice(Packet p) {
    const int code = U8At(p, 2);
    GetConnection()->Disconnect();
    std::string message;
    if (code == 6) {
        if (ShowMsgBox(msg_texts::kAccountOtherQuestionMsg, 2) == kIdAnswerA) {
            SendMsg(mode_msgs::kQuit, 0, 0, 0, 0);
            OpenServiceWebPage();
        }
    } else if (code == 107) {
        if (g_serviceSettings.serviceType == 0)
            message = FormatCheckedMsg(GetMsgStr(msg_texts::kPlayHourRefusedMsg), {9});
    } else {
        message = GetMsgStr(LookupMessage(kDisconnectNotices, code, 3));
    }
    if (!message.empty()) ShowBox(FormatStr("%s(%d)", message.c_str(), code), 0);
    SendMsg(mode_msgs::kQuit, 0, 0, 0, 0);
}

void CLoginMode::OnConnectRefuse(Packet) {
    ShowMsgBox(msg_texts::kCharRefusedMsg, 0);
    GetConnection()->Disconnect();
    m_isAwaitingAccountId = false;
    m_nextState = kStateLoginDecision;
}

// Shows the date sent at byte 2, then registers a schedule built from the same packet. Without a
// scheduler only the box appears.
void CLoginMode::OnShutdownNotice(Packet p) {
    const int32_t time = static_cast<int32_t>(U32At(p, 2));
    const int32_t value = static_cast<int32_t>(U32At(p, 6));
    const CDateTime t(time);
    ShowBox(
        FormatCheckedMsg(GetMsgStr(msg_texts::kShutdownDateMsg),
                         {t.GetYear(), t.GetMonth(), t.GetDay(), t.GetHour(), t.GetMinute(), t.GetSecond()}),
        0);
    if (CTimeScheduler* scheduler = CTimeScheduler::GetInstance()) {
        auto* schedule = new CPartialShutDownSchedule(value, 3600, 1);
        // The period is set before the schedule is handed over, so the scheduler receives it
        // complete.
        schedule->SetPeriod(time, value);
        scheduler->AddSchedule(schedule);
    }
}
