// The packets the game mode treats without a window or an actor: the ones it ignores, the bare
// requests it answers with their fixed answer, the server's acknowledgement that frees the walk,
// and the refusal of a stream without encryption.
#include <cstdint>

#include "core/error_box.h"
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_walk_and_camera.h"
#include "net/bare_answers.h"
#include "net/connection.h"
#include "net/packet_fields.h"

namespace {

// Maps packet ids to four small handlers, two of which serve many ids: one does nothing, and the
// other finds its reply from the id at the head of the packet. An id listed with Answer therefore
// also depends on what FindBareAnswer returns for it. The other two react to a single id each, one
// by clearing the walk block in the mode and one by showing an error box. The handlers keep no
// state between packets, so the order of the rows carries no meaning for them.
void Ignore(HandlerContext&, Packet) {}

void Answer(HandlerContext&, Packet p) {
    // The request's own id, its first two bytes, is the lookup key, which is why one handler can
    // serve every row marked Answer.
    const uint16_t answer = FindBareAnswer(U16At(p, 0));
    // The id is split by hand into low byte first, whatever the byte order of the machine: an
    // answer of 0x0123 goes out as 23 01.
    uint8_t bytes[2] = {static_cast<uint8_t>(answer), static_cast<uint8_t>(answer >> 8)};
    GetConnection()->SendPacket(2, bytes);
}

}  // namespace

// The packet's contents are not read; its arrival alone clears the block.
void OnServerAnswered(HandlerContext& ctx, Packet) { ctx.mode.Walk().m_walkBlocked = 0; }
void OnNoEncryption(HandlerContext&, Packet) { ShowErrorBox("No Packet Encryption !!!"); }

PacketRows BareAnswerPacketRows() {
    // Ids to be dropped are listed with Ignore, so they have a handler like any other id.
    static constexpr PacketRow kRows[] = {
        {0x075, Ignore}, {0x076, Ignore},           {0x077, Ignore}, {0x07a, Ignore}, {0x083, Ignore},
        {0x084, Ignore}, {0x093, OnServerAnswered}, {0x164, Ignore}, {0x187, Ignore}, {0x1c7, OnNoEncryption},
        {0x1cc, Ignore}, {0x1e0, Ignore},           {0x202, Answer}, {0x227, Ignore}, {0x22d, Answer},
        {0x23b, Answer}, {0x281, Answer},           {0x283, Ignore}, {0x2c4, Answer}, {0x364, Answer},
        {0x367, Answer}, {0x436, Answer},           {0x851, Ignore}, {0x853, Ignore}, {0x855, Ignore},
        {0x85b, Answer}, {0x85c, Answer},           {0x85d, Answer}, {0x85e, Answer}, {0x85f, Answer},
        {0x860, Answer}, {0x861, Answer},           {0x862, Answer}, {0x863, Answer}, {0x864, Answer},
        {0x865, Answer}, {0x866, Answer},           {0x868, Answer}, {0x869, Answer}, {0x86a, Answer},
        {0x86c, Answer}, {0x86d, Answer},           {0x86e, Answer}, {0x86f, Answer}, {0x871, Answer},
        {0x872, Answer}, {0x873, Answer},           {0x876, Answer}, {0x878, Answer}, {0x879, Answer},
        {0x87a, Answer}, {0x87b, Answer},           {0x87d, Answer}, {0x87e, Answer}, {0x87f, Answer},
        {0x880, Answer}, {0x881, Answer},           {0x882, Answer}, {0x883, Answer}, {0x90d, Ignore},
        {0x917, Answer}, {0x918, Answer},           {0x919, Answer}, {0x91a, Answer}, {0x91b, Answer},
        {0x91c, Answer}, {0x91d, Answer},           {0x91e, Answer}, {0x91f, Answer}, {0x920, Answer},
        {0x921, Answer}, {0x922, Answer},           {0x923, Answer}, {0x924, Answer}, {0x925, Answer},
        {0x926, Answer}, {0x927, Answer},           {0x928, Answer}, {0x929, Answer}, {0x92a, Answer},
        {0x92b, Answer}, {0x92c, Answer},           {0x92d, Answer}, {0x92e, Answer}, {0x92f, Answer},
        {0x930, Answer}, {0x931, Answer},           {0x932, Answer}, {0x933, Answer}, {0x934, Answer},
        {0x935, Answer}, {0x936, Answer},           {0x937, Answer}, {0x938, Answer}, {0x939, Answer},
        {0x93a, Answer}, {0x93b, Answer},           {0x93c, Answer}, {0x93d, Answer}, {0x93e, Answer},
        {0x93f, Answer}, {0x940, Answer},
    };
    return kRows;
}
