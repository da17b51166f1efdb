// The client context's state chunks of a recording, each written when recording starts and read
// when a playback starts: the player (chunk 3), the character (4), the quests (6), the party (7),
// the items (8), the companions (9), the memorial dungeon (10), the empty chunk (11) and the shortcuts (13).
// A reader gives -1 and changes nothing unless the chunk opens with its begin tag; otherwise the offset past
// its end record, or the chunk's size when it runs out first.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

class CClientContext;

// Chunk 3; the writers empty out first and give it back.
std::vector<uint8_t>& WriteReplayPlayer(CClientContext& context, std::vector<uint8_t>& out);
int32_t ReadReplayPlayer(CClientContext& context, std::span<const uint8_t> bytes);
// What a playback starts from before chunk 3 is read.
void ResetForReplay(CClientContext& context);

// Chunk 4: on its end, or when it runs out, every shown window redraws.
std::vector<uint8_t>& WriteReplayCharacter(CClientContext& context, std::vector<uint8_t>& out);
int32_t ReadReplayCharacter(CClientContext& context, std::span<const uint8_t> bytes);

// Chunk 6: one 204-byte record per quest, in list order.
std::vector<uint8_t>& WriteReplayQuests(CClientContext& context, std::vector<uint8_t>& out);
int32_t ReadReplayQuests(CClientContext& context, std::span<const uint8_t> bytes);

// Chunk 7: the party's values, its member list and the friend list; lists read are appended.
std::vector<uint8_t>& WriteReplayParty(CClientContext& context, std::vector<uint8_t>& out);
int32_t ReadReplayParty(CClientContext& context, std::span<const uint8_t> bytes);

// Chunk 8: the exchange's two amounts, every item list (read ones appended) and every ten-slot item
// array (ten groups each, empty slots too).
std::vector<uint8_t>& WriteReplayItems(CClientContext& context, std::vector<uint8_t>& out);
int32_t ReadReplayItems(CClientContext& context, std::span<const uint8_t> bytes);

// Chunk 9: the homunculus, mercenary, pet and summoned companion values, restored without making
// an actor or a window.
std::vector<uint8_t>& WriteReplayCompanions(CClientContext& context, std::vector<uint8_t>& out);
int32_t ReadReplayCompanions(CClientContext& context, std::span<const uint8_t> bytes);

// Chunk 10: the memorial dungeon's values and its window's place; the window is made again when
// the chunk says it was open, even without an end record.
std::vector<uint8_t>& WriteReplayMemorialDungeon(CClientContext& context, std::vector<uint8_t>& out);
int32_t ReadReplayMemorialDungeon(CClientContext& context, std::span<const uint8_t> bytes);

// Chunk 13: the shortcut bar's 36 slots and the 2 further ones, 7 bytes a slot; each set read is
// cleared first, and a short record fills only its first slots.
std::vector<uint8_t>& WriteReplayShortcuts(CClientContext& context, std::vector<uint8_t>& out);
int32_t ReadReplayShortcuts(CClientContext& context, std::span<const uint8_t> bytes);

// Chunk 11 carries nothing: written empty, read as 0 whatever it holds.
std::vector<uint8_t> WriteReplayReserved();
int32_t ReadReplayReserved(std::span<const uint8_t> bytes);
