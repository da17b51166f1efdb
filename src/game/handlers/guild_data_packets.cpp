// The player's guild as the server sends it: its information, emblems, the member list with its
// shares, positions and online states, the player's membership and the members' maps.
#include <cstring>
#include <string>

#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/resource_names.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "data/data_hooks.h"
#include "data/guild_info.h"
#include "game/actor_names_and_balloons.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/community_handler_steps.h"
#include "game/handlers/guild_member_record.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "net/packet_fields.h"
#include "ui/window_messages.h"

namespace hm = handler_community;

namespace {

// The handlers here copy the server's guild packets into the one shared guild info object and then
// have the windows or actors that show it catch up. GuildDataPacketRows ties each packet id to its
// handler, which reads fields at fixed byte offsets and takes the number of list records from the
// packet's length. OnGuildInfo and OnGuildMembership set the guild id that IsPlayersGuild later
// compares, so an emblem arriving before either of them is not taken as the player's own. Member
// changes also reach the mode as notices and mark messages.
constexpr uint16_t kGuildInfoWithZobe = 0x1b6;
constexpr size_t kGuildNameBytes = 24, kGuildMapBytes = 16;
constexpr size_t kGuildListHeader = 4, kGuildMemberRecord = 104, kGuildPositionRecord = 12,
                 kGuildEmblemHeader = 12;
// The guild's figures by their place in the information packet, from offset 6 on.
enum GuildFigure : size_t {
    kFigureLevel,
    kFigureMembers,
    kFigureOnline,
    kFigureMaxMembers,
    kFigureAverageLevel,
    // Set by hand because places 5 to 9 have no names here; OnGuildInfo fills them by number.
    kFigureZobe = 10
};

CGuildInfo& GuildData() { return g_guildInfoObject.Object(); }

// Id 0 stands for no guild, so a player without one never matches a packet that carries 0.
bool IsPlayersGuild(int32_t guildId) { return guildId != 0 && guildId == GuildData().m_guildId; }

}  // namespace

// Serves 0x150 and 0x1b6, which share their layout up to offset 110. The texts follow one another:
// 46 + 24 = 70, 70 + 24 = 94, and 94 + 16 = 110, where the extra word of 0x1b6 stands.
void OnGuildInfo(HandlerContext& ctx, Packet p) {
    CGuildInfo& guild = GuildData();
    guild.m_guildName = hm::Masked(TextAt(p, 46, kGuildNameBytes));
    guild.m_masterName = TextAt(p, 70, kGuildNameBytes);
    // Worked out from the name here, while OnGuildMembership takes the same flag from a byte of
    // its packet; the later packet wins.
    guild.m_isMaster = hm::IsPlayerName(ctx, guild.m_masterName);
    guild.m_guildText = TextAt(p, 94, kGuildMapBytes);
    guild.m_guildId = S32At(p, 2);
    guild.m_figures[kFigureLevel] = S32At(p, 6);
    guild.m_figures[kFigureMembers] = S32At(p, 10);
    // The packet id is the first word of the packet, which is how a shared handler tells its two
    // forms apart.
    const bool withZobe = U16At(p, 0) == kGuildInfoWithZobe;
    // A 0x150 leaves the online figure as it was.
    if (withZobe) guild.m_figures[kFigureOnline] = S32At(p, 10);
    // Maximum, average level, experience, next experience, tithe and the tendency pair follow.
    for (size_t figure = kFigureMaxMembers; figure < kFigureZobe; ++figure)
        guild.m_figures[figure] = S32At(p, 14 + 4 * (figure - kFigureMaxMembers));
    // The loop's last figure, 9, is read at 14 + 4 * 6 = 38, so the emblem id comes next at 42.
    guild.m_emblemId = S32At(p, 42);
    if (withZobe) guild.m_figures[kFigureZobe] = S32At(p, 110);
    RefreshGuildWindows();
}

void OnGuildEmblemData(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const int32_t guildId = S32At(p, 4), version = S32At(p, 8);
    // A packet no longer than its header gives an empty span, since subspan must not start past
    // the end.
    const Packet bytes = p.size() > kGuildEmblemHeader ? p.subspan(kGuildEmblemHeader) : Packet();
    // Runs before the guild check, so emblems of other guilds get their files too; what follows
    // concerns the player's guild alone.
    ctx.client.ResourceNames().MakeEmblemTempFiles(bytes.data(), bytes.size(), guildId, version);
    if (!IsPlayersGuild(guildId)) return;
    GuildData().m_emblemId = version;
    if (CGameActor* player = mode.GetPlayer()) player->SetGuildEmblem(guildId, version);
    hm::MsgToOpenWindow(ctx, window_ids::kGuildInfoManageWnd, kMsgRefresh);
}

// Replaces the whole member list. The count comes from the length: a packet of 4 + 3 * 104 = 316
// bytes holds three members.
void OnGuildMemberList(HandlerContext&, Packet p) {
    CGuildInfo& guild = GuildData();
    const size_t count = RecordCount(p, kGuildListHeader, kGuildMemberRecord);
    guild.m_figures[kFigureMembers] = static_cast<int32_t>(count);
    // Without this a repeated list would be added to the members already there.
    guild.ClearMembers();
    for (size_t i = 0; i < count; ++i)
        guild.AddMember(ReadGuildMember(p, kGuildListHeader + i * kGuildMemberRecord, false));
    // Called once the last member is in, just as OnGuildMemberAdded calls it after adding its one.
    guild.GetMemberShare();
    RefreshGuildWindows();
}

void OnGuildMemberPositions(HandlerContext&, Packet p) {
    const size_t count = RecordCount(p, kGuildListHeader, kGuildPositionRecord);
    for (size_t i = 0; i < count; ++i) {
        // Three 32-bit words make a record, so the third record, i = 2, starts at 4 + 2 * 12 = 28.
        const size_t at = kGuildListHeader + i * kGuildPositionRecord;
        GuildData().SetMemberPosition(S32At(p, at), S32At(p, at + 4), S32At(p, at + 8));
    }
}

void OnGuildMembership(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    CGuildInfo& guild = GuildData();
    const int32_t guildId = S32At(p, 2), rights = S32At(p, 10);
    guild.m_guildId = guildId;
    guild.m_inviteRight = rights & 1;
    // Invite is bit 0 and expel bit 4: a rights word of 0x11 sets both flags to 1, and 0x10 sets
    // expel alone.
    guild.m_expelRight = (rights >> 4) & 1;
    guild.m_isMaster = U8At(p, 14);
    guild.m_emblemId = S32At(p, 6);
    // The player's actor may not exist yet; the guild data is already stored by then.
    if (CGameActor* player = mode.GetPlayer()) player->SetGuildEmblem(guildId, guild.m_emblemId);
}

void OnMemberOnline(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const int32_t accountId = S32At(p, 2), charId = S32At(p, 6), online = S32At(p, 10);
    // 0x16d carries the online state alone; the other form adds three 16-bit words at 14, 16 and
    // 18, which would lie past the end of a 0x16d.
    if (U16At(p, 0) == 0x16d)
        GuildData().SetMemberOnline(accountId, online);
    else
        GuildData().SetMemberState(accountId, online, charId, S16At(p, 14), S16At(p, 16), S16At(p, 18));
    const std::string name = GetMemberName(mode, static_cast<uint32_t>(charId));
    // Without a known name there is no notice, but the state above is stored all the same.
    if (!name.empty()) mode.SendText(mode_msgs::kOnlineNotice, name.c_str(), online, 0, 0);
    // A member who went offline must not keep a mark; marks go by account id, while the name went
    // by character id.
    if (online == 0) mode.SendMsg(mode_msgs::kRemoveGuildMark, static_cast<uint32_t>(accountId), 0, 0, 0);
}

// The id at offset 0 still reads 0x1f2, so the shared body takes its longer branch.
void OnMemberOnline1F2(HandlerContext& ctx, Packet p) { OnMemberOnline(ctx, p); }

void OnActorGuildEmblem(HandlerContext& ctx, Packet p) {
    if (CGameActor* actor = LookupActor(ctx, U32At(p, 2))) actor->SetGuildEmblem(S32At(p, 6), S16At(p, 10));
}

void OnGuildMemberMap(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t accountId = U32At(p, 6);
    const char* current = ctx.client.LoginValues().m_curMapName;
    // The length is bounded by the field's size, so a name that fills it without a closing zero is
    // not read past its end.
    const std::string here(current, strnlen(current, sizeof ctx.client.LoginValues().m_curMapName));
    const bool away = TextAt(p, 10, kGuildMapBytes) != here;
    if (away) mode.SendMsg(mode_msgs::kRemoveGuildMark, accountId, 0, 0, 0);
    // A member on another map loses the mark and is flagged 0; one on the player's map is flagged
    // 1.
    hm::MarkActor(ctx, accountId, away ? 0 : 1);
}

// The guild window reads the rights word from the guild data, its one owner.
void OnGuildPermission(HandlerContext&, Packet p) { GuildData().m_pageAccessMask = S32At(p, 2); }

PacketRows GuildDataPacketRows() {
    // Static, so the rows outlive the call that hands them out.
    static constexpr PacketRow kRows[] = {
        {0x150, OnGuildInfo},        {0x152, OnGuildEmblemData},
        {0x154, OnGuildMemberList},  {0x156, OnGuildMemberPositions},
        {0x16c, OnGuildMembership},  {0x16d, OnMemberOnline},
        {0x1b4, OnActorGuildEmblem}, {0x1b6, OnGuildInfo},
        {0x1ec, OnGuildMemberMap},   {0x1f2, OnMemberOnline1F2},
        {0x14e, OnGuildPermission},
    };
    return kRows;
}
