// Seeds of the game packet target for the chat, chat room, notice, ranking and disconnect packets:
// one with real values per id, from the stream.
#include <string>
#include <vector>

#include "seeds.h"
#include "writers/chat_packet_writer.h"

namespace {

using chat_packets::Fixed;
using chat_packets::WithText;

// The target's choice bytes: the stream, without the greeting wait, in pieces of 64 bytes.
const std::string kChatSeedHead("\x00\x3f", 2);

// A packet is described by its id, its size and a list of fields as offset, width and value.
// Fixed(0xd8, 6, {{2, 4, 501}}) puts a four-byte 501 at offset 2, right after the two-byte id, and
// 2 + 4 gives the size 6. Some texts are cut to field limits: "Nettle" with 18 zero bytes makes
// 24, and "TwentyFourCharactersLong" is 24 characters with no room left for a zero.
std::vector<std::string> ChatSeeds() {
    return {
        WithText(0x8d, 8, "hello there", {{4, 4, 7001}}),
        WithText(0x8e, 4, "Tamsin : my own line"),
        chat_packets::Whisper("Quade", 0, "psst"),
        Fixed(0x98, 3, {{2, 1, 2}}),
        WithText(0x9a, 4, "toolFF0000red word"),
        WithText(0x9a, 4, "micc" + std::string(24, 'h') + "00FF00hear ye"),
        WithText(0x9a, 4, "ab#cd:ef"),
        Fixed(0xd1, 4, {{2, 1, 1}, {3, 1, 2}}),
        Fixed(0xd2, 4, {{2, 1, 0}, {3, 1, 1}}),
        WithText(0xd4, 4, std::string("Nettle") + std::string(18, '\0'), {}, false),
        WithText(0x109, 8, "party line", {{4, 4, 7002}}),
        WithText(0x17f, 4, "guild line"),
        WithText(0x2dc, 32, "battle line", {{4, 4, 7001}}),
        Fixed(0xd6, 3, {{2, 1, 0}}),
        chat_packets::RoomShown(0xd7, 7001, 501, 20, 3, 1, "Tea and talk"),
        Fixed(0xd8, 6, {{2, 4, 501}}),
        Fixed(0xda, 3, {{2, 1, 5}}),
        chat_packets::RoomEntered(501, {{0, "Hostess"}, {1, "Wren"}}),
        chat_packets::RoomMember(0xdc, 3, "Wren"),
        chat_packets::RoomMember(0xdd, 2, "Wren", 1),
        chat_packets::RoomShown(0xdf, 7001, 501, 9, 2, 0, "Quiet"),
        chat_packets::RoomRole(0, "Wren"),
        Fixed(0x10a, 4, {{2, 2, 501}}),
        Fixed(0x10b, 6, {{2, 4, 7000}}),
        Fixed(0x10c, 6, {{2, 4, 7001}}),
        Fixed(0x10d, 2),
        Fixed(0x110, 10, {{2, 2, 5}, {4, 4, 0x70003}, {6, 2, 501}, {9, 1, 71}}),
        chat_packets::MissionNotice("", 30000, 1, 10),
        Fixed(0x215, 6, {{2, 4, 23}}),
        Fixed(0x216, 6, {{2, 4, 1}}),
        Fixed(0x7e6, 8, {{2, 2, 5}, {4, 4, 900}}),
        chat_packets::RankList(0x219, {{"Alder", 12}, {"TwentyFourCharactersLong", 99999}}),
        chat_packets::RankList(0x21a, {{"Alder", 12}}),
        chat_packets::RankList(0x226, {{"Alder", 12}}),
        chat_packets::RankList(0x238, {{"Alder", 12}}),
        Fixed(0x21b, 10, {{2, 4, 5}, {6, 4, 105}}),
        Fixed(0x21c, 10, {{2, 4, 5}, {6, 4, 105}}),
        Fixed(0x224, 10, {{2, 4, 5}, {6, 4, 105}}),
        Fixed(0x236, 10, {{2, 4, 5}, {6, 4, 105}}),
        Fixed(0x81, 3, {{2, 1, 7}}),
        Fixed(0xb3, 3, {{2, 1, 1}}),
        Fixed(0xc2, 6, {{2, 4, 3001}}),
        Fixed(0xcd, 3, {{2, 1, 1}}),
    };
}

}  // namespace

// The "game_packets" list is shared with the combat, community and companion seeds, so this
// appends and must not assign.
void AddChatSeeds(SeedSet& seeds) {
    std::vector<std::string>& out = seeds["game_packets"];
    // A seed holds the choice bytes and a single packet, so it can be run alone and does not
    // depend on its place in the list. The head contains a zero byte, so it has to be joined as a
    // std::string and not passed on as a C string.
    for (const std::string& packet : ChatSeeds()) out.push_back(kChatSeedHead + packet);
}
