// The replay's actor chunk: every actor in view as the image of the packet that announces it, with
// the images of its chat-room title, shop titles and casting bar.
#include <algorithm>
#include <string>

#include "actor/actor_states.h"
#include "actor/player.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "game/game_mode.h"
#include "game/mode_actor_names.h"
#include "game/packed_cells.h"
#include "game/replay_chunks.h"
#include "game/replay_state_steps.h"
#include "net/packet_builder.h"
#include "ui/controls/actor_titles.h"
#include "ui/controls/static_controls.h"
#include "world/world.h"

namespace {

// Takes a snapshot of the world's actors as packets and files them as tagged records between a
// start and an end tag. For each actor WriteReplayActors has BuildActorEntryPacket fill the
// standing or the moving layout, then adds records for whichever titles and casting bar the actor
// has. The walk state chooses both the layout and the record's tag, so the two tests must stay the
// same. The byte offsets are written by hand: the sizes here, the shift inside the moving layout
// and the offsets of the last fields have to change together.
constexpr size_t kReplayStandingImageSize = 65, kReplayMovingImageSize = 71;
// The shop title's 86 bytes are the id (2), the actor (4) and the text (80).
constexpr size_t kReplayShopTitleImageSize = 86, kReplayShopTitleTextSize = 80, kReplayCastImageSize = 10;
// The 17 bytes before the title: id 2, length 2, actor 4, room 4, maximum 2, current 2 and kind 1.
constexpr size_t kReplayChatRoomImageHead = 17;
constexpr uint16_t kReplayStandingImageId = 0x0857, kReplayMovingImageId = 0x0856;
constexpr uint8_t kReplayPlayerCharacterKind = 0;
constexpr uint8_t kReplayImageDead = 1, kReplayImageSeated = 2;

// A shop title without its text control gives an empty text.
std::string ReplayShopTitleText(const UIMerchantShopTitle& title) {
    return title.m_titleText ? title.m_titleText->GetText() : std::string();
}

// 0x0131 (vending) or 0x0814 (buying store): the owner and the title.
std::vector<uint8_t> ReplayShopTitleImage(uint16_t id, uint32_t actorId, const UIMerchantShopTitle& title) {
    PacketBuilder image(id, kReplayShopTitleImageSize);
    image.U32(2, actorId);
    image.Text(6, ReplayShopTitleText(title), kReplayShopTitleTextSize);
    return image.Take();
}

std::vector<uint8_t> ReplayChatRoomImage(uint32_t actorId, const ChatRoomRecord& room) {
    // The packet states its length in 16 bits. Cutting the title to 65535 - 17 = 65518 bytes keeps
    // the sum within that field, which would otherwise wrap.
    const std::string title = room.title.substr(0, UINT16_MAX - kReplayChatRoomImageHead);
    const size_t length = kReplayChatRoomImageHead + title.size();
    PacketBuilder image(0x00D7, length);
    image.U16(2, static_cast<uint16_t>(length));
    image.U32(4, actorId);
    image.U32(8, static_cast<uint32_t>(room.roomId));
    image.U16(12, static_cast<uint16_t>(room.maximum));
    image.U16(14, static_cast<uint16_t>(room.current));
    image.U8(16, static_cast<uint8_t>(room.kind));
    image.Text(kReplayChatRoomImageHead, title, title.size());
    return image.Take();
}

std::vector<uint8_t> ReplayCastImage(const CGameActor& actor) {
    PacketBuilder image(0x02F0, kReplayCastImageSize);
    // The length of the whole cast, not what is left of it, with the fraction dropped: a
    // difference of 2500 is written as 2.
    image.U32(6, (actor.m_castEndTime - actor.m_castStartTime) / 1000);
    return image.Take();
}

// Where a walking actor is now along its path, and where the path ends.
void PackPathNow(const CGameActor& actor, uint8_t out[6]) {
    // Works on a copy, so whatever GetPosition does to the path does not reach the actor.
    CPathInfo path = actor.m_path;
    // The actor's own cell is the starting value, and it stands if GetPosition leaves x and y
    // alone.
    float x = static_cast<float>(actor.m_cellX), y = static_cast<float>(actor.m_cellY);
    int32_t direction = 0;
    path.GetPosition(g_clientContext.PlayerStatus().GetServerTime(), x, y, direction);
    // The position can lie between two cells, so each axis is split into the cell and the part
    // within it; both go into the packed six bytes.
    int32_t cellX = 0, cellY = 0, subX = 0, subY = 0;
    SplitCellPosition(x, cellX, subX);
    SplitCellPosition(y, cellY, subY);
    // The path ends at its last step; without steps the actor's own cell is the destination.
    const int32_t destX = path.m_steps.empty() ? actor.m_cellX : path.m_steps.back().column;
    const int32_t destY = path.m_steps.empty() ? actor.m_cellY : path.m_steps.back().row;
    PackMoveData(cellX, cellY, destX, destY, subX, subY, out);
}

}  // namespace

// Replaces the contents of out rather than adding to them. The fixed part comes first and the name
// fills the rest.
void BuildActorEntryPacket(CGameMode& mode, CGameActor& actor, std::vector<uint8_t>& out) {
    const bool moving = actor.m_state == kStateWalk;
    const auto named = mode.Names().m_actorNames.find(actor.m_gid);
    // An actor whose name is not known yet is still written, with an empty name.
    const std::string name = named == mode.Names().m_actorNames.end() ? std::string() : named->second;
    const size_t fixed = moving ? kReplayMovingImageSize : kReplayStandingImageSize;
    // Keeps the fixed part and the name together within the 16-bit length: a moving image has room
    // for 65535 - 71 = 65464 bytes of name.
    const size_t nameSize = std::min(name.size(), UINT16_MAX - fixed);
    PacketBuilder image(moving ? kReplayMovingImageId : kReplayStandingImageId, fixed + nameSize);
    // Past the accessory the moving image carries its start time: the fields after it move by 4.
    const size_t m = moving ? 4 : 0;
    image.U16(2, static_cast<uint16_t>(fixed + nameSize));
    image.U8(4, actor.m_actorKind);
    image.U32(5, actor.m_gid);
    image.U16(9, static_cast<uint16_t>(actor.m_moveSpeed));
    image.U16(11, static_cast<uint16_t>(actor.m_bodyState));
    image.U16(13, static_cast<uint16_t>(actor.m_healthState));
    image.U32(15, static_cast<uint32_t>(actor.m_effectState));
    image.U16(19, static_cast<uint16_t>(actor.GetEffectiveJob()));
    image.U16(21, static_cast<uint16_t>(actor.m_objectType));
    const auto* pc = dynamic_cast<const CPc*>(&actor);
    // Both tests are needed: a CPc of another kind skips this block but still gets its head
    // palette below.
    if (pc && actor.m_actorKind == kReplayPlayerCharacterKind) {
        // The handlers read the weapon and the three accessories here.
        image.U32(23, static_cast<uint32_t>(pc->m_pcStateValue2));
        for (size_t at : {size_t{27}, 29 + m, 31 + m}) image.U16(at, static_cast<uint16_t>(pc->m_accessory1));
        image.U16(37 + m, static_cast<uint16_t>(pc->m_headDir));
        image.U16(39 + m, static_cast<uint16_t>(pc->m_robe));
        image.U16(47 + m, static_cast<uint16_t>(pc->m_pcStateValue));
        image.U32(49 + m, static_cast<uint32_t>(pc->m_pcStateValue2));
    }
    // These four bytes exist in the moving layout only and are what m makes room for.
    if (moving) image.U32(29, actor.m_moveStartTime);
    if (pc) image.U16(33 + m, static_cast<uint16_t>(pc->m_headPalette));
    image.U16(35 + m, static_cast<uint16_t>(actor.m_usePaletteName));
    image.U32(41 + m, static_cast<uint32_t>(actor.GetGuildId()));
    image.U16(45 + m, static_cast<uint16_t>(actor.GetEmblemVersion()));
    // Any state value other than 0 is written as 1.
    image.U8(53 + m, actor.m_stateValue != 0 ? 1 : 0);
    image.U8(54 + m, static_cast<uint8_t>(actor.m_sex));
    uint8_t cells[6] = {};
    if (moving) {
        PackPathNow(actor, cells);
        image.Bytes(59, cells, 6);
    } else {
        // Turns the angle into a direction in steps of 45 degrees, counted from -180: an angle of
        // 90 gives 270 / 45 = 6.
        PackCellDir(actor.m_cellX, actor.m_cellY, TruncateToInt((actor.m_angle + 180.0f) / 45.0f), cells);
        image.Bytes(55, cells, 3);
        // Only the standing layout has this byte, since an actor in the walk state is neither dead
        // nor seated.
        image.U8(60, actor.m_state == kStateDead  ? kReplayImageDead
                     : actor.m_state == kStateSit ? kReplayImageSeated
                                                  : 0);
    }
    // Standing: the cells fill 55 to 57, the area 58 and 59, the state byte 60, and the level
    // starts at 61. Moving: the cells fill 59 to 64, the area 65 and 66, and with no state byte
    // the level follows at 67. The font's two bytes then end at 65 or 71, the fixed sizes.
    const size_t areaAt = moving ? 65 : 58, levelAt = moving ? 67 : 61;
    image.U8(areaAt, static_cast<uint8_t>(actor.m_areaWidth));
    image.U8(areaAt + 1, static_cast<uint8_t>(actor.m_areaHeight));
    image.U16(levelAt, actor.m_level);
    image.U16(levelAt + 2, static_cast<uint16_t>(actor.m_fontKind));
    // The name has no closing zero in its size; the packet's length marks its end.
    image.Text(fixed, name, nameSize);
    out = image.Take();
}

void WriteReplayActors(CGameMode& mode, std::vector<uint8_t>& out) {
    AppendTagged(out, kReplayActorsStart);
    // Without a world the chunk is still written, as its two tags with nothing between them.
    if (mode.m_world)
        for (CGameActor* actor : mode.m_world->m_actors) {
            std::vector<uint8_t> image;
            BuildActorEntryPacket(mode, *actor, image);
            // The tag tells the two layouts apart, so it uses the same state test as
            // BuildActorEntryPacket.
            AppendTagged(out, actor->m_state == kStateWalk ? kReplayMovingImage : kReplayStandingImage,
                         image);
            if (actor->m_chatRoomTitle)
                AppendTagged(out, kReplayChatRoomImage,
                             ReplayChatRoomImage(actor->m_gid, actor->m_chatRoomTitle->m_room));
            if (actor->m_shopTitle)
                AppendTagged(out, kReplayVendingImage,
                             ReplayShopTitleImage(0x0131, actor->m_gid, *actor->m_shopTitle));
            // This image holds no actor id, so its place after the actor's own image is what ties
            // it to the actor.
            if (actor->m_castGage) AppendTagged(out, kReplayCastImage, ReplayCastImage(*actor));
            if (actor->m_buyingTitle)
                AppendTagged(out, kReplayBuyingImage,
                             ReplayShopTitleImage(0x0814, actor->m_gid, *actor->m_buyingTitle));
        }
    AppendTagged(out, kReplayActorsEnd);
}
