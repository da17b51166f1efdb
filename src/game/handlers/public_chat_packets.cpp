// Public chat of other actors and of the player, and the party and guild lines: a chat-window line
// coloured by the speaker, a speech balloon over the speaker and the log.
#include <string>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "app/client_info.h"
#include "app/word_filter.h"
#include "context/client_context.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "core/service_settings.h"
#include "game/game_mode.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "net/packet_fields.h"

namespace hc = handler_chat;

namespace {

// Turns five chat packets into a chat-window line, a speech balloon and a log entry.
// PublicChatPacketRows ties each packet id to its handler, which checks the length, reads the text
// from its layout's fixed offset to the end and passes it on. While a chat room is open, public
// chat goes to the room instead of the window and balloon. Nothing is kept between packets:
// blocks, hidden chat and the open room are asked for through the context each time.
constexpr intptr_t kPublicKind = 1, kPartyKind = 3, kGuildKind = 4;
constexpr uint32_t kRoomOtherColour = 0x222222, kRoomOwnColour = 0x7800, kOwnColour = 0xFF00;
constexpr uint32_t kPlainChatColour = 0xFFFFFF, kBattleColour = 0x9B00FF;
constexpr uint32_t kOwnPartyColour = 0xC8FF, kPartyColour = 0xC8C8FF, kGuildColour = 0xB4FFB4;

// A null actor is ignored, so a failed lookup can be passed straight in. The message carries a
// bare pointer into the caller's string, which stays good only while that string lives.
void ShowSpeech(CGameActor* actor, const std::string& text) {
    if (actor) actor->SendMsg(nullptr, actor_msgs::kSay, reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
}

uint32_t OperatorColour() {
    switch (g_serviceSettings.serviceType) {
        case 5: return 0xFFFF00;
        case 10: return 0x1D8DFF;
        default: return 0xFFFF;
    }
}

// The chat-window line of a speaker: operators in their service's colour, listed ids in theirs, and
// everyone else in the plain colour unless chat is hidden.
void SpeakerLine(HandlerContext& ctx, uint32_t id, const std::string& text, bool operators,
                 uint32_t plainColour) {
    // The order decides the colour: an operator id that is also listed takes the operator colour.
    // The listed value is test and colour in one, so 0 means not listed. Hidden chat silences only
    // the last branch.
    if (operators && IsYellowAid(id))
        hc::Line(ctx, text, OperatorColour(), kPublicKind);
    else if (const int listed = IsServiceListedId(id))
        hc::Line(ctx, text, static_cast<uint32_t>(listed), 0);
    else if (!hc::IsChatHidden(ctx))
        hc::Line(ctx, text, plainColour, kPublicKind);
}

bool IsBlocked(HandlerContext& ctx, uint32_t id) { return ctx.client.PartyFriends().IsChatBlocked(id); }

}  // namespace

// broadcast_packets.cpp), with the two balloons at the top of the screen (top_balloons.cpp)
void OnActorChat(HandlerContext& ctx, Packet p) {
    if (!hc::LengthWithin(p, 9, 264)) return;
    const uint32_t id = U32At(p, 4);
    // A blocked speaker is dropped before the text is read, so not even the log gets it.
    if (IsBlocked(ctx, id)) return;
    const std::string text = hc::TextToEnd(p, 8);
    if (hc::IsChatRoomOpen(ctx)) {
        hc::RoomLine(ctx, text, kRoomOtherColour);
    } else {
        SpeakerLine(ctx, id, text, true, kPlainChatColour);
        // The balloon does not depend on the line: with chat hidden, an ordinary speaker still
        // gets one.
        ShowSpeech(LookupActor(ctx, id), text);
    }
    hc::Log(ctx, text);
}

void OnActorChat2DC(HandlerContext& ctx, Packet p) {
    // The text starts at 32, so the bounds are 32 + 1 and 32 + 256.
    if (!hc::LengthWithin(p, 33, 288)) return;
    const uint32_t id = U32At(p, 4);
    if (IsBlocked(ctx, id)) return;
    const std::string text = hc::TextToEnd(p, 32);
    SpeakerLine(ctx, id, text, false, kBattleColour);
    ShowSpeech(LookupActor(ctx, id), text);
    hc::Log(ctx, text);
}

void OnPlayerChat(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    if (!hc::LengthWithin(p, 4, 260)) return;
    std::string text = hc::TextToEnd(p, 4);
    // Masking comes before every use, so the room, window, balloon and log all show the same
    // masked text.
    if (g_wordFilter.ContainsForbiddenWord(text)) g_wordFilter.MaskWords(text);
    if (hc::IsChatRoomOpen(ctx)) {
        hc::RoomLine(ctx, text, kRoomOwnColour);
    } else {
        hc::Line(ctx, text, kOwnColour, kPublicKind);
        ShowSpeech(mode.GetPlayer(), text);
    }
    hc::Log(ctx, text);
}

void OnMemberChatLine(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    if (!hc::LengthWithin(p, 9, 264)) return;
    const uint32_t id = U32At(p, 4);
    const std::string text = hc::TextToEnd(p, 8);
    // The player's own line is told by account id and goes to the player actor directly; a line
    // from another member also brings the chat up first.
    if (id == ctx.client.PlayerStatus().m_accountId) {
        hc::Line(ctx, text, kOwnPartyColour, kPartyKind);
        ShowSpeech(mode.GetPlayer(), text);
    } else {
        hc::BringUp(ctx);
        hc::Line(ctx, text, kPartyColour, kPartyKind);
        ShowSpeech(LookupActor(ctx, id), text);
    }
    hc::Log(ctx, text);
}

void OnGroupChatLine(HandlerContext& ctx, Packet p) {
    // No speaker id is read here, so there is no balloon, and hidden guild chat skips the log too.
    if (!hc::LengthWithin(p, 5, 260) || hc::IsGuildChatHidden(ctx)) return;
    const std::string text = hc::TextToEnd(p, 4);
    hc::Line(ctx, text, kGuildColour, kGuildKind);
    hc::Log(ctx, text);
}

PacketRows PublicChatPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x08d, OnActorChat},     {0x08e, OnPlayerChat},   {0x109, OnMemberChatLine},
        {0x17f, OnGroupChatLine}, {0x2dc, OnActorChat2DC},
    };
    return kRows;
}
