// The guild requests of the mode message operation: creating, breaking and leaving a guild,
// inviting, expelling, the notice, alliances, the emblem and the master's position lists.
#include <algorithm>
#include <string>
#include <string_view>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "core/language_bridge.h"
#include "core/mode_msgs.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "data/guild_info.h"
#include "game/game_mode.h"
#include "game/mode_actor_names.h"
#include "game/mode_msg_rows.h"
#include "game/request_feedback.h"
#include "game/request_sender.h"

namespace {

// Turns guild mode messages into request packets for the server. GuildRequestsModeMsgRows pairs
// message ids with handlers; a handler reads its arguments from the ModeMsg, checks rights or the
// name where that applies, fills a PacketBuilder at fixed offsets and passes it to SendRequest.
// The shared state is the global guild info: its right flags decide what may be sent, and its two
// pending lists are emptied once their packet has been handed over. Every handler returns 0, so
// the caller cannot tell a refusal from a sent request.
constexpr size_t kMaxGuildPacket = 2048, kGuildNameField = 40, kReasonField = 40;
constexpr int kHashRuleService = 12;
constexpr uint32_t kGuildNotice = 0x6E96FF, kGuildCheer = 0xFFFF00;
constexpr std::string_view kWideSpace = "　";

CGuildInfo& Guild() { return g_guildInfoObject.Object(); }

// A text field that, while texts carry charset tags, starts with the user's tag. Its last byte stays
// 0: the server reads the field as a terminated string.
void PutTaggedText(PacketBuilder& packet, size_t at, std::string_view text, size_t width) {
    // Gives up one byte for the terminator; the min keeps a width of 0 from wrapping round to a
    // huge size_t.
    width -= std::min<size_t>(width, 1);
    if (IsCharsetTagging()) {
        const std::string tag = UserCharsetTag();
        packet.Text(at, tag, width);
        // The text gets what the tag leaves: in a 40-byte field at 14, a 3-byte tag puts the text
        // at 17 with 36 bytes. A tag as long as the field leaves 0, not a wrapped width.
        at += tag.size(), width -= std::min(width, tag.size());
    }
    packet.Text(at, text, width);
}

// The first of the name rules the guild name breaks shows its refusal; true when it breaks none.
bool IsValidGuildName(std::string_view name) {
    // An ordinary space is refused anywhere in the name, the wide one only at either end.
    if (name.starts_with(kWideSpace) || name.ends_with(kWideSpace) ||
        name.find(' ') != std::string_view::npos) {
        const char* text = GetMsgStr(msg_texts::kNoSpaceInGuildNameMsg);
        // A table without the text still gives the player the reason.
        const bool missing = std::string_view(text) == "NO MSG : 2427" || !*text;
        ChatLineOfText(missing ? "Can NOT use space in Guild Name !!" : text, kGuildNotice);
        return false;
    }
    if (g_serviceSettings.serviceType == kHashRuleService && name.find("##") != std::string_view::npos) {
        ModalBoxOf(msg_texts::kMonthlyPlanMsg);
        return false;
    }
    // Counts bytes, not characters, and refuses a name that would leave no room for the terminator
    // in its field.
    if (name.size() >= kRequestNameField) {
        ModalBoxOf(msg_texts::kLongNameMsg);
        return false;
    }
    return true;
}

// The table's text with the name in place of its "%s"; the text is data, never a format.
std::string WithName(std::string text, std::string_view name) {
    // Only the first "%s" is replaced, and a text without one comes back unchanged. A percent sign
    // inside the name is copied as it stands.
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

// A list too long for one packet is not sent and stays pending, so nothing the master set is lost.
void SendPositionChanges() {
    auto& changes = Guild().m_pendingMemberPositions;
    // An entry takes 12 bytes after the 4-byte header, so 170 entries (2044 bytes) fit and 171
    // (2056) do not. An empty list still sends the bare header.
    const size_t length = changes.size() * 12 + 4;
    if (length > kMaxGuildPacket) return;
    PacketBuilder packet(0x0155, length);
    packet.U16(2, static_cast<uint16_t>(length));
    size_t at = 4;
    // The map key is not written by itself; only the entry's words go out, and they must fill
    // exactly the 12 bytes counted above.
    for (const auto& [id, words] : changes)
        for (int32_t word : words) packet.U32(at, static_cast<uint32_t>(word)), at += 4;
    SendRequest(packet);
    changes.clear();
}

// The counterpart of SendPositionChanges with 40-byte entries: four 32-bit numbers and a 24-byte
// title. 51 entries make 2044 bytes and still fit; with 52 the list is kept and nothing is sent.
void SendPositionSettings() {
    auto& settings = Guild().m_pendingPositionChanges;
    const size_t length = settings.size() * 40 + 4;
    if (length > kMaxGuildPacket) return;
    PacketBuilder packet(0x0161, length);
    packet.U16(2, static_cast<uint16_t>(length));
    size_t at = 4;
    for (const auto& [positionId, setting] : settings) {
        packet.U32(at, static_cast<uint32_t>(positionId));
        // Only bits 0x01 and 0x10 of the rights reach the server; a value of 0x13 goes out as
        // 0x11.
        packet.U32(at + 4, static_cast<uint32_t>(setting.m_rights & 0x11));
        packet.U32(at + 8, static_cast<uint32_t>(setting.m_values[0]));
        packet.U32(at + 12, static_cast<uint32_t>(setting.m_values[1]));
        packet.Text(at + 16, setting.m_title, kRequestNameField - 1);
        at += 40;
    }
    SendRequest(packet);
    settings.clear();
}

bool IsMaster() { return Guild().m_isMaster != 0; }
uint32_t Account() { return g_clientContext.PlayerStatus().m_accountId; }
uint32_t Character() { return g_clientContext.LoginValues().m_charId; }

intptr_t UploadEmblem(CGameMode&, const ModeMsg& m) {
    const auto size = static_cast<size_t>(m.a2);
    // The sign needs its own test: a size of -1 becomes the largest size_t, and adding 4 wraps it
    // to 3, which would pass the length limit. The largest emblem that fits is 2044 bytes.
    if (!IsMaster() || !m.a1 || m.a2 < 0 || size + 4 > kMaxGuildPacket) return 0;
    PacketBuilder packet(0x0153, size + 4);
    packet.U16(2, static_cast<uint16_t>(size + 4));
    packet.Bytes(4, reinterpret_cast<const void*>(m.a1), size);
    SendRequest(packet);
    return 0;
}

intptr_t SendMemberPositions(CGameMode&, const ModeMsg&) {
    // For a player who is not the master the pending list is neither sent nor cleared.
    if (IsMaster()) SendPositionChanges();
    return 0;
}

intptr_t SendPositionSettingsMsg(CGameMode&, const ModeMsg&) {
    if (IsMaster()) SendPositionSettings();
    return 0;
}

intptr_t BreakGuild(CGameMode&, const ModeMsg& m) {
    if (!IsMaster()) return 0;
    const char* name = TextArg(m.a1);
    // The text must equal the guild's own name byte for byte before the request goes out;
    // otherwise a box reports the mismatch.
    if (Guild().m_guildName != name) {
        ModalBoxOf(msg_texts::kGuildNameMismatchMsg);
        return 0;
    }
    PacketBuilder packet(0x015D, 42);
    packet.Text(2, name, kGuildNameField - 1);
    SendRequest(packet);
    return 0;
}

intptr_t RequestEmblem(CGameMode& mode, const ModeMsg& m) {
    if (m.a1 == 0) return 0;
    // The guild leaves the pending list before the option is looked at, so with emblems switched
    // off it is dropped from the list without a request.
    mode.Names().m_pendingEmblemGuilds.remove(static_cast<uint32_t>(m.a1));
    if (!g_clientContext.GameOptionFlags().m_isShowEmblem) return 0;
    PacketBuilder packet(0x0151, 6);
    packet.U32(2, static_cast<uint32_t>(m.a1));
    SendRequest(packet);
    return 0;
}

intptr_t LeaveGuild(CGameMode&, const ModeMsg& m) {
    PacketBuilder packet(0x0159, 54);
    packet.U32(2, static_cast<uint32_t>(Guild().m_guildId));
    packet.U32(6, Account());
    packet.U32(10, Character());
    // The reason fills bytes 14 to 53, the rest of the packet, with at most 39 bytes of tag and
    // text.
    PutTaggedText(packet, 14, TextArg(m.a1), kReasonField);
    SendRequest(packet);
    return 0;
}

intptr_t ExpelFromGuild(CGameMode&, const ModeMsg& m) {
    // Expelling is open to the master and to members holding the expel right. The ids behind a1
    // are required, as they are read right after this.
    if ((!IsMaster() && !Guild().m_expelRight) || !m.a1) return 0;
    const auto* ids = reinterpret_cast<const uint32_t*>(m.a1);
    PacketBuilder packet(0x015B, 54);
    // a1 points at three 32-bit ids, copied in their order to offsets 2, 6 and 10.
    for (size_t i = 0; i < 3; ++i) packet.U32(2 + 4 * i, ids[i]);
    PutTaggedText(packet, 14, TextArg(m.a2), kReasonField);
    SendRequest(packet);
    return 0;
}

intptr_t MakeGuild(CGameMode&, const ModeMsg& m) {
    const char* name = TextArg(m.a1);
    // Must come before the packet is built: a name that passes is shorter than kRequestNameField,
    // so the width used below never cuts it.
    if (!IsValidGuildName(name)) return 0;
    PacketBuilder packet(0x0165, 30);
    packet.U32(2, Character());
    packet.Text(6, name, kRequestNameField - 1);
    SendRequest(packet);
    return 0;
}

// A guild or an alliance invitation of the actor a1, signed with the player's ids.
template <uint16_t kPacket>
intptr_t Invite(CGameMode&, const ModeMsg& m) {
    PacketBuilder packet(kPacket, 14);
    packet.U32(2, static_cast<uint32_t>(m.a1));
    packet.U32(6, Account());
    packet.U32(10, Character());
    SendRequest(packet);
    return 0;
}

intptr_t SendGuildNotice(CGameMode&, const ModeMsg& m) {
    PacketBuilder packet(0x016E, 186);
    packet.U32(2, static_cast<uint32_t>(m.a1));
    // The two texts meet without a gap, 6 + 60 = 66 and 66 + 120 = 186, and each carries its own
    // tag and terminator.
    PutTaggedText(packet, 6, TextArg(m.a2), 60);
    PutTaggedText(packet, 66, TextArg(m.a3), 120);
    SendRequest(packet);
    return 0;
}

intptr_t GuildInviteByName(CGameMode&, const ModeMsg& m) {
    if (!Guild().m_inviteRight) return 0;
    const char* name = TextArg(m.a1);
    PacketBuilder packet(0x0916, 26);
    packet.Text(2, name, kRequestNameField);
    SendRequest(packet);
    // The line appears as soon as the request is handed over; it does not wait for the server's
    // answer.
    ChatLineOfText(WithName(GetMsgStr(msg_texts::kGuildInvitedMsg), name).c_str(), kGuildCheer);
    return 0;
}

}  // namespace

ModeMsgRows GuildRequestsModeMsgRows() {
    // Static, so the rows outlive the call. Invite appears twice because only its packet id
    // differs between a guild and an alliance invitation.
    static constexpr ModeMsgRow kRows[] = {
        MsgRow(mode_msgs::kUploadEmblem, &UploadEmblem),
        MsgRow(mode_msgs::kSendMemberPositions, &SendMemberPositions),
        MsgRow(mode_msgs::kSendPositionSettings, &SendPositionSettingsMsg),
        MsgRow(mode_msgs::kBreakGuild, &BreakGuild),
        MsgRow(mode_msgs::kRequestEmblem, &RequestEmblem),
        MsgRow(mode_msgs::kLeaveGuild, &LeaveGuild),
        MsgRow(mode_msgs::kExpelFromGuild, &ExpelFromGuild),
        MsgRow(mode_msgs::kMakeGuild, &MakeGuild, kNameGuard),
        MsgRow(mode_msgs::kGuildInvite, &Invite<0x0168>),
        MsgRow(mode_msgs::kSendGuildNotice, &SendGuildNotice),
        MsgRow(mode_msgs::kAllianceInvite, &Invite<0x0170>),
        MsgRow(mode_msgs::kGuildInviteByName, &GuildInviteByName, kNameGuard)};
    return kRows;
}
