// The client context's state chunks of a recording, by chunk id.
#include "context/replay_state_readers.h"

#include "context/client_context.h"
#include "context/replay_state_chunks.h"

// Routes a chunk id to its reader or writer, on the global context. The two switches cover the
// same ids and must stay in step, or a chunk would be recorded without being restored. An id
// without a case reads as -1, the same answer a reader gives for a wrong begin tag, and writes as
// an empty vector.
int32_t ReadContextReplayChunk(int chunk, std::span<const uint8_t> bytes) {
    switch (chunk) {
        case 3: return ReadReplayPlayer(g_clientContext, bytes);
        case 4: return ReadReplayCharacter(g_clientContext, bytes);
        case 6: return ReadReplayQuests(g_clientContext, bytes);
        case 7: return ReadReplayParty(g_clientContext, bytes);
        case 8: return ReadReplayItems(g_clientContext, bytes);
        case 9: return ReadReplayCompanions(g_clientContext, bytes);
        case 10: return ReadReplayMemorialDungeon(g_clientContext, bytes);
        case 11: return ReadReplayReserved(bytes);
        case 13: return ReadReplayShortcuts(g_clientContext, bytes);
        // Chunk 12 is the entry-queue manager's.
        default: return -1;
    }
}

// Most writers fill out and return a reference to it, so the result is a copy of those bytes;
// chunk 11 returns a vector of its own.
std::vector<uint8_t> WriteContextReplayChunk(int chunk) {
    std::vector<uint8_t> out;
    switch (chunk) {
        case 3: return WriteReplayPlayer(g_clientContext, out);
        case 4: return WriteReplayCharacter(g_clientContext, out);
        case 6: return WriteReplayQuests(g_clientContext, out);
        case 7: return WriteReplayParty(g_clientContext, out);
        case 8: return WriteReplayItems(g_clientContext, out);
        case 9: return WriteReplayCompanions(g_clientContext, out);
        case 10: return WriteReplayMemorialDungeon(g_clientContext, out);
        case 11: return WriteReplayReserved();
        case 13: return WriteReplayShortcuts(g_clientContext, out);
        default: return out;
    }
}
