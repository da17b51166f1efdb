// The companion chunk of a recording (chunk 9): every companion value written from one context and
// read into another, the words it does not carry, and names without a zero.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/game_option_flags.h"
#include "context/replay_state_chunks.h"
#include "core/tagged_records.h"

namespace replay_companion_chunk_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Gives every carried value a number of its own, so a field read into a neighbour shows.
void FillCompanions(CCompanions& c) {
    // One counter runs through all the numeric fields. The 44 single fields get 100 to 143, then
    // the arrays and the two carried words continue up to 173. A new carried field should take its
    // number from the same counter to stay distinct.
    int n = 100;
    for (int* field :
         {&c.m_homunId,          &c.m_homunKind,      &c.m_homunLevel,       &c.m_homunHp,
          &c.m_homunMaxHp,       &c.m_homunSp,        &c.m_homunMaxSp,       &c.m_homunIntimacy,
          &c.m_homunLook,        &c.m_homunExp,       &c.m_homunMaxExp,      &c.m_homunHunger,
          &c.m_homunNameChanged, &c.m_homunPresent,   &c.m_homunPerformance, &c.m_homunWarnedHunger,
          &c.m_homunFurther,     &c.m_mercId,         &c.m_mercHp,           &c.m_mercMaxHp,
          &c.m_mercKind,         &c.m_mercLevel,      &c.m_mercSp,           &c.m_mercMaxSp,
          &c.m_mercFaith,        &c.m_mercSummons,    &c.m_mercKills,        &c.m_mercFurther,
          &c.m_mercDeletionTime, &c.m_mercPresent,    &c.m_mercPerformance,  &c.m_petActorId,
          &c.m_petNameChanged,   &c.m_petAccessory,   &c.m_petLevel,         &c.m_petHunger,
          &c.m_petIntimacy,      &c.m_petEggIndex,    &c.m_petPrevHunger,    &c.m_companionId,
          &c.m_companionHp,      &c.m_companionMaxHp, &c.m_companionSp,      &c.m_companionMaxSp})
        *field = n++;
    // The two arrays take turns with the counter, and the mercenary's values are negated: the
    // first pair is 144 and -145. This shows that the sign is kept as well as the position.
    for (int i = 0; i < 8; ++i) c.m_homunCombat[i] = n++, c.m_mercCombat[i] = -n++;
    for (int i = 0; i < 6; ++i) c.m_homunActorState[i] = n++, c.m_mercActorState[i] = n++;
    c.m_homunCarriedWords[0] = n++;
    c.m_homunCarriedWords[1] = n++;
    c.m_petJob = -1;  // no pet
    c.m_homunName = "Bramblet";
    // 24 characters leave room for a zero in the 32-byte name buffer, so this name must come back
    // whole.
    c.m_mercName = std::string(24, 'M');
    c.m_petName = "Tuftkin";
}

// Copies a selection of fields into a tuple so that two contexts can be compared in one step. It
// isn't the full set: the pet's egg index, for one, is left out and is covered only by the byte
// comparison in the test below.
auto Carried(const CCompanions& c) {
    return std::tuple(c.m_homunId, c.m_homunName, c.m_homunKind, c.m_homunHunger, c.m_homunCarriedWords[0],
                      c.m_homunCarriedWords[1], c.m_homunFurther, c.m_mercId, c.m_mercName,
                      c.m_mercDeletionTime, c.m_mercPerformance, c.m_petName, c.m_petJob, c.m_petPrevHunger,
                      c.m_companionId, c.m_companionSp, c.m_companionMaxSp);
}

TEST(ReplayCompanionChunk, EveryCompanionComesBackAndTheUncarriedWordsStay) {
    CClientContext written, read;
    FillCompanions(written.Companions());
    // Not in the chunk: the two companions' AI switches and the pet word after its level.
    read.GameOptionFlags().m_switches.homunUserAi = 1;
    read.GameOptionFlags().m_switches.mercUserAi = 1;
    read.Companions().m_petFourthValue = 77;
    Bytes chunk, again;
    WriteReplayCompanions(written, chunk);
    EXPECT_EQ(ReadReplayCompanions(read, chunk), int32_t(chunk.size()));
    // Compares the contexts directly, because the byte comparison below can't notice a field that
    // the writer itself leaves out.
    EXPECT_EQ(Carried(read.Companions()), Carried(written.Companions()));
    EXPECT_EQ(read.Companions().m_petJob, -1);
    EXPECT_EQ(WriteReplayCompanions(read, again), chunk);  // every carried field came back
    EXPECT_EQ(read.GameOptionFlags().m_switches.homunUserAi, 1);
    EXPECT_EQ(read.GameOptionFlags().m_switches.mercUserAi, 1);
    EXPECT_EQ(read.Companions().m_petFourthValue, 77);
}

TEST(ReplayCompanionChunk, NamesAreThirtyTwoByteBuffers) {
    struct Case {
        const char* name;
        Bytes payload;
        std::string want;
    };
    // The payloads are longer than the 32-byte buffer, exactly its size, and shorter than it. The
    // middle one holds Pip, zeros, and then a stray x at index 10 that must not reach the name.
    Bytes full(40, 'z'), padded(32, 0), shortName{'K', 'i', 't'};
    padded[0] = 'P', padded[1] = 'i', padded[2] = 'p', padded[10] = 'x';
    const Case cases[] = {
        {"no zero: the text stops at 32 bytes", full, std::string(32, 'z')},
        {"bytes after the zero are no part of the text", padded, "Pip"},
        {"a payload shorter than the buffer leaves the name", shortName, "Old"},
    };
    for (const Case& c : cases) {
        CClientContext context;
        // All three names start as Old, so the short payload can be seen to leave them alone
        // rather than empty them.
        context.Companions().m_homunName = context.Companions().m_mercName = context.Companions().m_petName =
            "Old";
        Bytes chunk;
        AppendTagged(chunk, 5000);
        // The homunculus, mercenary and pet names have separate tags but must follow the same
        // rules, so each payload goes through all three.
        for (uint16_t tag : {5102, 5202, 5303}) AppendTagged(chunk, tag, c.payload);
        AppendTagged(chunk, 5001);
        // A name payload of the wrong size is no error for the chunk: the reader goes on to the
        // end record and reports the full size.
        EXPECT_EQ(ReadReplayCompanions(context, chunk), int32_t(chunk.size())) << c.name;
        EXPECT_EQ(context.Companions().m_homunName, c.want) << c.name;
        EXPECT_EQ(context.Companions().m_mercName, c.want) << c.name;
        EXPECT_EQ(context.Companions().m_petName, c.want) << c.name;
    }
}

}  // namespace
}  // namespace replay_companion_chunk_test
