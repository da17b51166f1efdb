// The game mode's packet pump: the hourly notice, the poll, the greeting wait, the replay's feed,
// and the table that joins the handler files' rows, from a packet id to its treatment.
#include <array>
#include <cstdint>
#include <stdexcept>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/actor_steps.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/handler_file_rows.h"
#include "game/handlers/top_balloons.h"
#include "net/connection.h"
#include "net/packet_length_table.h"
#include "net/start_wait.h"
#include "replay/replay_mgr.h"
#include "ui/replay_window_msgs.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

// Pumps packets for the game mode: each call expires the balloons, polls the connection, then
// reads packets one at a time into a shared buffer and hands each to the handler its id selects.
// During playback the packets come from the replay instead, but they pass through the same table
// and the same handlers. That table is built once from the rows of the handler files, and
// HasPacketRow asks it too. The connection cannot go on past an id without a row, since the place
// of the next packet is then unknown.
constexpr size_t kReceiveBufferSize = 20480;
constexpr int kHeaderRewrite = 12;

// One buffer for every packet, so no packet allocates. Nothing clears it: each packet is read in
// whole over the front and its handler is given its own length of it.
std::array<uint8_t, kReceiveBufferSize> g_receiveBuffer;

// Called once per pump, before the packets. Replay modes other than running playback and recording
// need nothing here.
void TickReplayWindows(UIWindowMgr& windows, int replayMode) {
    if (replayMode == CReplayMgr::kPlaybackRunning) {
        if (UIWindow* control = windows.GetWindow(window_ids::kReplayControlWnd))
            control->SendMsg(nullptr, kMsgRefresh, 0, 0, 0, 0);
    } else if (replayMode == CReplayMgr::kRecording) {
        // The header is rewritten on every call while recording, whether or not the control window
        // is open.
        GetReplayMgr()->WriteHeader(kHeaderRewrite);
        if (UIWindow* control = windows.GetWindow(window_ids::kReplayRecControlWnd))
            control->SendMsg(nullptr, MsgNo(ReplayRecControlMsg::kUpdateClock), 0, 0, 0, 0);
    }
}

}  // namespace

// Spreads the rows into an array indexed by packet id, so finding a handler takes one lookup and
// does not depend on the order of the files.
PacketTable::PacketTable(std::initializer_list<PacketRows> files) {
    for (PacketRows rows : files) {
        for (const PacketRow& row : rows) {
            // The span test stands first so that the array is never indexed past its end. The
            // second test refuses an id that already has a handler, even the same one, which would
            // otherwise be replaced silently.
            if (row.id >= kIdSpan || m_treatments[row.id])
                throw std::logic_error("packet row out of span or taken twice");
            m_treatments[row.id] = row.treatment;
        }
    }
}

const PacketTable& GamePacketTable() {
    // Built on the first call and kept until the program ends. If a row is refused, the exception
    // leaves the table unbuilt and the next call tries again. A handler file whose rows are not
    // listed here has no effect: its packets end in the protocol error of ProcessPackets.
    static const PacketTable table{BareAnswerPacketRows(),
                                   EntryQueuePacketRows(),
                                   ActorAppearancePacketRows(),
                                   ServerWindowMsgPacketRows(),
                                   GroundSkillPacketRows(),
                                   SkillCastingPacketRows(),
                                   SkillUnitPacketRows(),
                                   GroundItemPacketRows(),
                                   BroadcastPacketRows(),
                                   ZoneEntryServerTimeAndMapChangePacketRows(),
                                   WhisperPacketRows(),
                                   VendingAndCashShopPacketRows(),
                                   TradePacketRows(),
                                   TargetPromptAndResultPacketRows(),
                                   StorageAndCartPacketRows(),
                                   SkillOnTargetPacketRows(),
                                   SkillListPacketRows(),
                                   SkillFailureAndMvpPacketRows(),
                                   SkillCoolDownPacketRows(),
                                   SingleSkillPacketRows(),
                                   SingleItemPacketRows(),
                                   RankPacketRows(),
                                   QuestPacketRows(),
                                   PublicChatPacketRows(),
                                   PointShopPacketRows(),
                                   PlayerParamPacketRows(),
                                   PetPacketRows(),
                                   PayPlanNoticesPacketRows(),
                                   PartyMemberPacketRows(),
                                   PartyBookingAndShopSearchPacketRows(),
                                   PartyAndFamilyPacketRows(),
                                   NpcShopPacketRows(),
                                   NpcDialogPacketRows(),
                                   NoticeAndMessagePacketRows(),
                                   MissionNoticePacketRows(),
                                   MemorialDungeonPacketRows(),
                                   MapStatePacketRows(),
                                   MapMarkPacketRows(),
                                   MailViewPacketRows(),
                                   MailAndAuctionPacketRows(),
                                   ItemServicePacketRows(),
                                   ItemResultPacketRows(),
                                   ItemObtainedPacketRows(),
                                   ItemListPacketRows(),
                                   HomunculusAndMercenaryPacketRows(),
                                   GuildListPacketRows(),
                                   GuildEventPacketRows(),
                                   GuildDataPacketRows(),
                                   FriendListPacketRows(),
                                   DisconnectAndServerNoticePacketRows(),
                                   ChatRoomPacketRows(),
                                   CashCategoryPacketRows(),
                                   BuyingStorePacketRows(),
                                   BonusRatesNavigationAndQuestPacketRows(),
                                   ActorStatusChangePacketRows(),
                                   ActorStatePacketRows(),
                                   ActorPairAndGaugePacketRows(),
                                   ActorOptionsAndVanishPacketRows(),
                                   ActorNamePacketRows(),
                                   ActorMovementAndPositionPacketRows(),
                                   ActorLookValuePacketRows(),
                                   ActorLookEmotionAndStatePacketRows(),
                                   ActorEffectAndOrbPacketRows(),
                                   ActionAndSkillDamagePacketRows()};
    return table;
}

bool HasPacketRow(uint16_t id) { return GamePacketTable().Find(id) != nullptr; }

void CGameMode::ProcessPackets() {
    CQelConnection* connection = GetConnection();
    CReplayMgr* replay = GetReplayMgr();
    // One context serves the whole call and is handed to each handler in turn.
    HandlerContext context = MakeHandlerContext(*this);
    // Balloons expire before the poll and the early returns below, so they also run out during
    // playback and while the greeting is awaited.
    ExpireNoticeBalloon(context);
    ExpireProgressBalloon(context);
    // Playback has no live server to listen to, so the play-time notice, the poll and the greeting
    // wait are all skipped.
    if (!replay->IsPlayingBack()) {
        WarnPlayTime(context);
        if (!connection->Poll()) {
            // Tells a connection that could not be made from one that was lost. Neither branch
            // returns; the loop below still runs if m_loopCond allows it.
            if (connection->m_connectFailed)
                OnMapServerConnectFailed(context);
            else
                SendMsg(mode_msgs::kConnectionLost, 0, 0, 0, 0);
        }
        // The first four bytes from the server are not a packet and must be taken off before the
        // stream is read as packets.
        if (g_isAwaitingAccountId) {
            uint8_t greeting[4];
            // Fewer than four bytes keep the wait going until a later call. The return comes
            // either way, so the first packets are read on the call after the greeting.
            if (connection->TakeReceived(greeting, 4, true) == 4) g_isAwaitingAccountId = false;
            return;
        }
    }
    // Taken once for the whole call: if a handler starts or stops a recording, it shows from the
    // next call on. IsPlayingBack, by contrast, is asked again for each packet.
    const int replayMode = replay->m_mode;
    TickReplayWindows(context.windows, replayMode);
    const PacketTable& table = GamePacketTable();
    // A handler that hands the mode over ends the pump: what is left belongs to the next mode.
    while (m_loopCond) {
        uint16_t id = 0, length = 0;
        if (replay->IsPlayingBack()) {
            // The replay supplies the id beside the data, while a live packet's id is read from
            // the buffer. When either source has no further packet, the pump ends until the next
            // call.
            if (!replay->ReadNextPacket(g_receiveBuffer, &id, &length)) return;
        } else {
            if (!connection->RecvPacket(g_receiveBuffer, &length)) return;
            id = GetPacketId(g_receiveBuffer.data());
            // Recorded before the lookup and the handler, so the replay gets the bytes as
            // received, even those of a packet without a row.
            if (replayMode == CReplayMgr::kRecording)
                replay->RecordPacket(length, g_receiveBuffer.data(), CReplayMgr::kStampNow, 0);
        }
        const PacketTreatment treatment = table.Find(id);
        if (!treatment) {
            // The stream no longer says where the next packet starts.
            connection->CloseOnProtocolError(id, length);
            return;
        }
        // Counted before the handler runs, so a handler that reads the count finds its own packet
        // in it; packets without a row are not counted.
        ++m_packetsHandled;
        // The packet refers to the shared buffer, which the next read overwrites, so a handler
        // must copy whatever it keeps. The length matters because bytes of an earlier, longer
        // packet may still lie behind this one.
        treatment(context, Packet(g_receiveBuffer.data(), length));
    }
}
