// Whispers received and the results of whispers sent: the whisper window or a chat line in one of
// its four forms, the look-alike warnings, the auto-reply, and the answers about refused names.
#include <algorithm>
#include <string>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/party_friends.h"
#include "context/player_name.h"
#include "context/state_resets.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/handlers/top_balloons.h"
#include "game/mode_chat.h"
#include "net/packet_fields.h"
#include "ui/window_mgr.h"

namespace hc = handler_chat;

namespace {

// Takes each whisper to one display: the whisper window of that name if there is one, otherwise a
// chat line; an operator's whisper can also fill the announcement balloon. Results of sent
// whispers carry only a code, so the line is rebuilt from the last name and text kept in the
// mode's chat state. The refusal handlers compute message numbers from a type and a result. The
// auto-reply ends the receiving path and uses the ordinary send, guarded by a flag against
// answering itself.
constexpr size_t kWhisperNameBytes = 24;
constexpr int kLookalikeFriendWarning = 917, kLookalikeMemberWarning = 919;
constexpr intptr_t kWhisperKind = 2, kOperatorWhisperKind = 20;
constexpr uint32_t kWhisperWndColour = 0x222222, kSentWhisperWndColour = 0x7800, kWhisperLineColour = 0xFFFF;
constexpr uint32_t kRefusedListColour = 0xFFFF00;

// Set while an auto-reply goes out: whatever the send does, it never answers again.
bool g_isAutoReplying = false;

std::string OwnName(HandlerContext& ctx) { return ctx.client.PlayerName().GetPlayerName(); }

bool IsMemberName(HandlerContext& ctx, const std::string& name) {
    return ctx.client.StateResets().IsMemberOrMasterName(name) != 0;
}

// The whisper window of the name takes the line when the window manager keeps one for it.
bool RouteToWhisperWnd(HandlerContext& ctx, const std::string& name, const std::string& line,
                       uint32_t colour) {
    // The map is searched only after the manager has been given the line. False from either test
    // sends the caller to the chat form.
    return ctx.windows.OnWhisperReceived(name.c_str(), line.c_str(), colour) &&
           ctx.windows.m_whisperWnds.count(name) != 0;
}

void WarnTwice(HandlerContext& ctx, int message) {
    hc::Line(ctx, GetMsgStr(message), kWhisperLineColour);
    hc::SecondLine(ctx, GetMsgStr(message), kWhisperLineColour);
}

// The chat-window form of a whisper that no whisper window took, with the warnings it brings.
std::string ReceivedLine(HandlerContext& ctx, const std::string& name, const std::string& text,
                         bool byOperator) {
    // The order decides the form: a friend who is also an operator shows as a friend, and an
    // operator who is also a member shows without the member tag. Names that match one of these
    // return before the look-alike tests, so a real friend or member brings no warning.
    if (UIWindowMgr::IsNameListed(name)) return "[ Friend " + name + " ] : " + text;
    if (byOperator) return "[ " + name + " ] : " + text;
    if (IsMemberName(ctx, name) || name == OwnName(ctx)) return "[ Member " + name + " ] : " + text;
    // At most one of the two warnings is given, the friend one first.
    if (ctx.client.PartyFriends().IsLookalikeFriendName(name))
        WarnTwice(ctx, kLookalikeFriendWarning);
    else if (ctx.client.StateResets().IsLookalikeMemberName(name))
        WarnTwice(ctx, kLookalikeMemberWarning);
    return "( From " + name + " ) : " + text;
}

void AutoReply(HandlerContext& ctx, CGameMode& game, const std::string& name, const std::string& text) {
    const CGameOptionFlags& options = ctx.client.GameOptionFlags();
    const std::string tag = GetMsgStr(msg_texts::kAutoReplyTagMsg);
    // A text that begins with the tag is itself an auto-reply. Without this test two clients with
    // the option on would answer each other without end.
    if (!options.m_switches.autoReply || g_isAutoReplying || text.starts_with(tag)) return;
    g_isAutoReplying = true;
    // The whisper request reads the chat text; what the player was typing is put back after.
    std::string typed = std::move(ctx.windows.m_chatText);
    ctx.windows.m_chatText = tag + options.m_autoReplyText;
    game.SendText(mode_msgs::kWhisper, name.c_str(), 0, 0, 0);
    // Put back only after SendText has returned, because the request reads m_chatText during that
    // call.
    ctx.windows.m_chatText = std::move(typed);
    g_isAutoReplying = false;
}

// A silent whisper of the greeting to all friends is owed an answer: that answer shows nothing.
bool TakeSilentAnswer(HandlerContext& ctx) {
    // Each hidden answer takes one from the count: with 3 owed, three answers are hidden and the
    // fourth is shown.
    int& silent = ctx.client.PartyFriends().m_whisperBurst;
    if (silent <= 0) return false;
    --silent;
    return true;
}

}  // namespace

void OnWhisper(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // The limits are the 32-byte header plus 1 and plus 256, so a packet without text is dropped
    // before its fields are read.
    if (!hc::LengthWithin(p, 33, 288)) return;
    const std::string name = TextAt(p, 4, kWhisperNameBytes);
    const bool byOperator = U32At(p, 28) != 0;
    // A listed name is dropped before anything is shown or answered, but an operator's whisper
    // passes even then.
    if (!byOperator && ctx.client.PartyFriends().IsListedChatName(name)) return;
    const std::string text = hc::TextToEnd(p, 32);
    if (RouteToWhisperWnd(ctx, name, name + " : " + text, kWhisperWndColour)) {
        // The window took the line, yet an operator's whisper goes to the balloon too. No
        // look-alike warning is given on this branch, because ReceivedLine is not called.
        if (byOperator) ShowAnnouncement(ctx, "[ " + name + " ] : " + text, kWhisperLineColour);
    } else {
        const std::string line = ReceivedLine(ctx, name, text, byOperator);
        // A whisper under the player's own name adds no chat line, name entry or log line here,
        // but still goes on to AutoReply.
        if (name != OwnName(ctx)) {
            hc::BringUp(ctx);
            hc::Line(ctx, line, kWhisperLineColour, byOperator ? kOperatorWhisperKind : kWhisperKind,
                     name.c_str());
            ctx.windows.AddWhisperName(name);
            if (byOperator) ShowAnnouncement(ctx, line, kWhisperLineColour);
            hc::Log(ctx, line);
        }
    }
    AutoReply(ctx, mode, name, text);
}

void OnWhisperResult(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint8_t result = U8At(p, 2);
    // A copy of the name that was last whispered to, since the result packet names nobody.
    const std::string target = mode.Chat().m_lastWhisperName;
    if (result == 0) {
        if (RouteToWhisperWnd(ctx, target, OwnName(ctx) + " : " + mode.Chat().m_lastWhisperText,
                              kSentWhisperWndColour))
            return;
        // Friends, members and the player's own name get square brackets; other names get round
        // ones.
        const bool known =
            UIWindowMgr::IsNameListed(target) || IsMemberName(ctx, target) || target == OwnName(ctx);
        const std::string line =
            (known ? "[ To " + target + " ] : " : "( To " + target + " ) : ") + mode.Chat().m_lastWhisperText;
        // A silent answer is kept off the screen only; the line is still logged below.
        if (!TakeSilentAnswer(ctx)) {
            hc::BringUp(ctx);
            hc::Line(ctx, line, kWhisperLineColour, kWhisperKind, target.c_str());
        }
        hc::Log(ctx, line);
        return;
    }
    // The result is tested first, so results above 1 do not use up a silent answer.
    if (result == 1 && TakeSilentAnswer(ctx)) return;
    // Results 2 and 3 have messages 149 and 150; result 1 and those above 3 share 148.
    const int message = result == 2 ? 149 : result == 3 ? 150 : 148;
    const std::string line = "(" + target + ")" + GetMsgStr(message);
    if (!RouteToWhisperWnd(ctx, target, line, kSentWhisperWndColour))
        hc::Line(ctx, line, kWhisperLineColour, kWhisperKind);
    // Among the failures only codes above 3 are logged.
    if (result > 3) hc::Log(ctx, line);
}

void OnWhisperRefuseResult(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // The request counts as answered even if the values below turn out to be out of range.
    mode.Chat().m_ignoreRequested = 0;
    hc::BringUp(ctx);
    const uint8_t type = U8At(p, 2), result = U8At(p, 3);
    if (type > 1 || result > 2) return;
    // Three messages for each type: type 1 with result 2 gives 193 + 3 + 2 = 198. The check above
    // keeps the number within 193 to 198.
    hc::Line(ctx, mode.Chat().m_ignoreName + GetMsgStr(193 + 3 * type + result), kWhisperLineColour);
}

void OnWhisperRefuseAllResult(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    mode.Chat().m_ignoreRequested = 0;
    hc::BringUp(ctx);
    const uint8_t type = U8At(p, 2), result = U8At(p, 3);
    if (type > 1 || result > 1) return;
    // Two messages for each type, from 58 for type 0 with result 0 up to 58 + 2 + 1 = 61.
    hc::Line(ctx, GetMsgStr(58 + 2 * type + result), kWhisperLineColour);
}

void OnWhisperRefuseList(HandlerContext& ctx, Packet p) {
    hc::BringUp(ctx);
    // The names are 24 bytes each from byte 4. With none, the heading says so and the loop does
    // not run.
    const size_t count = RecordCount(p, 4, kWhisperNameBytes);
    hc::Line(ctx,
             GetMsgStr(count == 0 ? msg_texts::kNoRefusedWhispersMsg : msg_texts::kRefusedWhisperListText),
             kRefusedListColour);
    // The third name, for example, starts at 4 + 2 * 24 = 52.
    for (size_t i = 0; i < count; ++i)
        hc::Line(ctx, TextAt(p, 4 + i * kWhisperNameBytes, kWhisperNameBytes), kRefusedListColour);
}

PacketRows WhisperPacketRows() {
    // One handler for each id; the static table stays valid after the return.
    static constexpr PacketRow kRows[] = {
        {0x097, OnWhisper},
        {0x098, OnWhisperResult},
        {0x0d1, OnWhisperRefuseResult},
        {0x0d2, OnWhisperRefuseAllResult},
        {0x0d4, OnWhisperRefuseList},
    };
    return kRows;
}
