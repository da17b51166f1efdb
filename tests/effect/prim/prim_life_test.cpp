// The primitive's record, its launch, the owner link both ways and the id tables.
#include <gtest/gtest.h>

#include <memory>

#include "core/error_box.h"
#include "effect/framework/effect_values.h"
#include "effect/prim/effect_prim.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"
#include "support/effect_stage.h"
#include "support/log_capture.h"

using testing_support::EffectStage;

namespace {

// Checks a primitive from its default record to its end. The fixture's tests launch primitives
// from the stage's effect or from one of their own, run the stage, and look at both sides of the
// link: the primitive's m_owner and the effect's m_prims. The remaining tests need no stage and
// examine a bare record, the table of ids, and the limits that catch bad counts, indices and
// divisors.
class PrimLife : public testing::Test {
protected:
    testing_support::RecordingActorHost m_host;
    // m_host has to be declared before the stage, because members are built in order and the stage
    // is built from it.
    EffectStage m_stage{m_host};
};

}  // namespace

TEST(PrimRecord, StartsFromItsDefaultsWithEveryRecordZeroed) {
    auto prim = std::make_unique<CEffectPrim>();
    EXPECT_EQ(prim->m_alphaMax, 254.0f);
    EXPECT_EQ(prim->m_alpha, 254.0f);
    EXPECT_EQ(prim->m_nextSpeed, kPrimUnset);
    EXPECT_EQ(prim->m_nextHeightAccel, kPrimUnset);
    EXPECT_EQ(prim->m_duration, 100);
    EXPECT_EQ(prim->m_frameDelay, 4);
    EXPECT_EQ(prim->m_argb, 0xFFFFFFFFu);
    EXPECT_EQ(prim->m_texVBottom, 1.0f);
    for (const PrimLayer& layer : prim->m_layers) {
        EXPECT_EQ(layer.state, 0);
        EXPECT_EQ(layer.counter, 0);
        EXPECT_EQ(layer.values[20], 0);
        EXPECT_EQ(layer.bytes[20], 0);
    }
    // Index 49 is the last one ElementCount lets through, so this shows the zeroing reaches the
    // far end of the usable elements.
    EXPECT_EQ(prim->m_elements[49].matrix.m[0], 0);
    EXPECT_EQ(prim->m_elements[49].argb, 0u);
}

// The accessors return references into the two arrays, so writing by name and reading by index
// meet in one entry. Moving a name to another index would break code that uses the number.
TEST(PrimRecord, LayerNamesAreTheirArrayEntries) {
    PrimLayer layer{};
    layer.depth() = 33;
    layer.flag() = 1;
    layer.scheme() = 2;
    layer.kind() = 3;
    EXPECT_EQ(layer.values[8], 33);
    EXPECT_EQ(layer.bytes[0], 1);
    EXPECT_EQ(layer.bytes[2], 2);
    EXPECT_EQ(layer.bytes[4], 3);
}

TEST(PrimTables, EveryIdUpTo171ButOneHasARow) {
    for (int32_t id = 0; id <= kPrimMaxId; ++id) {
        const PrimRow* row = FindPrimRow(id);
        if (id == 83) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        // An assertion that stops the test, because the lines below read through row.
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->id, id);
        // 17 has no step; 17 and 18 draw nothing; 35 is drawn with its own arguments.
        EXPECT_EQ(row->step != nullptr, id != 17) << id;
        EXPECT_EQ(row->draw != nullptr, id != 17 && id != 18 && id != 35) << id;
    }
    EXPECT_EQ(FindPrimRow(-1), nullptr);
    EXPECT_EQ(FindPrimRow(172), nullptr);
}

TEST_F(PrimLife, ALaunchPutsThePrimitiveAtTheOwnerWithItsOffsetForTheFirstStep) {
    m_stage.effect.m_pos = {10, -2, 30};
    CEffectPrim* prim = m_stage.Launch(12, {1, 2, 3});
    ASSERT_NE(prim, nullptr);
    EXPECT_EQ(prim->m_owner, &m_stage.effect);
    EXPECT_EQ(prim->m_primId, 12);
    // The position is the owner's x of 10, not 11: the offset of 1 is kept apart in m_offset and
    // is not yet added.
    EXPECT_EQ(prim->m_pos.x, 10);
    EXPECT_EQ(prim->m_anchor.z, 30);
    EXPECT_EQ(prim->m_offset.y, 2);
    EXPECT_EQ(m_stage.effect.m_prims, std::vector<CEffectPrim*>{prim});
    EXPECT_EQ(m_stage.Live(), std::vector<CEffectPrim*>{prim});
}

TEST_F(PrimLife, AnEndingPrimitiveLeavesItsOwnersList) {
    CEffectPrim* first = m_stage.Launch(12);
    CEffectPrim* second = m_stage.Launch(12);
    first->m_duration = 0;
    m_stage.Run(1);
    EXPECT_EQ(m_stage.effect.m_prims, std::vector<CEffectPrim*>{second});
    EXPECT_EQ(m_stage.effect.m_messages.back().message, 25);
}

TEST_F(PrimLife, AnOwnerGoneFirstLeavesItsPrimitivesToEndQuietlyOnTheirNextStep) {
    // The test holds this owner itself so that it can destroy it while both primitives are still
    // live. Its destructor must clear their m_owner, or their next step would reach freed memory.
    auto owner = std::make_unique<CQelEffect>();
    owner->m_duration = 1000;
    CEffectPrim* prim = owner->LaunchPrim(12, 0, 0, 0);
    CEffectPrim* other = owner->LaunchPrim(20, 0, 0, 0);
    owner.reset();
    EXPECT_EQ(prim->m_owner, nullptr);
    EXPECT_EQ(other->m_owner, nullptr);
    m_stage.RunTicklessFrame();
    EXPECT_TRUE(m_stage.Live().empty()) << "gone, and under ASan without a word to the freed owner";
}

TEST_F(PrimLife, TheOwnersMessagesReachItsPrimitives) {
    CEffectPrim* first = m_stage.Launch(32);
    // The state message goes only to m_lastPrim, so the second launch is stored there and the
    // first must keep state 0.
    CEffectPrim* last = m_stage.effect.m_lastPrim = m_stage.Launch(32);
    const struct {
        intptr_t effectId;
        // The last two cases lie just outside the accepted range, one on each side. If either got
        // through, the state would end as 7 or 8 instead of 2.
        int32_t state;
    } cases[] = {{735, 1}, {738, 2}, {734, 7}, {739, 8}};
    for (const auto& c : cases) m_stage.effect.SendMsg(nullptr, 143, c.effectId, c.state, 0, 0);
    EXPECT_EQ(last->m_spawnState, 2) << "only 735..738 reach it";
    EXPECT_EQ(first->m_spawnState, 0);

    const Vector3d target{4, 5, 6}, second{7, 8, 9};
    // The first argument carries the address of the target and the second that of the saved
    // position. A zero leaves its own half alone, so the second call does not disturb the target.
    // The target's y ends up in m_launchParam.
    m_stage.effect.SendMsg(nullptr, 14, reinterpret_cast<intptr_t>(&target), 0, 0, 0);
    m_stage.effect.SendMsg(nullptr, 14, 0, reinterpret_cast<intptr_t>(&second), 0, 0);
    EXPECT_EQ(m_stage.effect.m_targetX, 4);
    EXPECT_EQ(m_stage.effect.m_launchParam, 5);
    EXPECT_EQ(m_stage.effect.m_targetZ, 6);
    EXPECT_EQ(m_stage.effect.m_savedPos.z, 9);

    // This empties the effect's list and clears the owner links at once, but the primitives stay
    // live until the next step, which is why first can still be read.
    m_stage.effect.SendMsg(nullptr, 25, 1, 0, 0, 0);
    EXPECT_TRUE(m_stage.effect.m_prims.empty());
    EXPECT_EQ(first->m_owner, nullptr);
    m_stage.Run(1);
    EXPECT_TRUE(m_stage.Live().empty());
}

TEST_F(PrimLife, AnIdWithoutARoutineComplainsEveryStepAndEndsByItsDuration) {
    CErrorBoxesToLog toLog;
    testing_support::LogCapture boxes([](const testing_support::LogLine&) { return true; });
    CEffectPrim* prim = m_stage.Launch(83);
    // With a duration of 2 the primitive outlives two steps and goes on the third. Each of the
    // three complains once, which gives the count of 3.
    prim->m_duration = 2;
    m_stage.Run(2);
    EXPECT_EQ(prim->m_frame, 2);
    m_stage.Run(1);
    EXPECT_TRUE(m_stage.Live().empty());
    EXPECT_EQ(boxes.Count("Illegal Effect PrimitiveId 83"), 3u);
}

TEST(PrimGuards, LauncherMistakesStayInsideTheRecords) {
    [[maybe_unused]] const int brokenBefore = g_primLimitsBroken;
    const testing_support::LogCapture log({platform::log::Category::Render});
    CEffectPrim prim;
    EXPECT_EQ(prim.TextureAt(0), nullptr);
    // Made-up addresses are enough, since the pointers are only compared and never followed.
    auto* a = reinterpret_cast<CTexture*>(uintptr_t{0x10});
    auto* b = reinterpret_cast<CTexture*>(uintptr_t{0x20});
    prim.m_textures = {a, b};
    EXPECT_EQ(prim.TextureAt(1), b);
    EXPECT_EQ(prim.TextureAt(7), b) << "past the array: the last";

    // Counts below 1 are raised to 1 and counts above 50 are cut to 50.
    const struct { int32_t count, used; } counts[] = {{0, 1}, {-3, 1}, {1, 1}, {50, 50}, {51, 50}};
    for (const auto& c : counts) {
        prim.m_elementCount = c.count;
        EXPECT_EQ(prim.ElementCount(), c.used) << c.count;
    }
    EXPECT_EQ(CEffectPrim::Divisor(0), 1);
    EXPECT_EQ(CEffectPrim::Divisor(0.0f), 1.0f);
    EXPECT_EQ(CEffectPrim::Divisor(-2.5f), -2.5f);
    EXPECT_FALSE(CEffectPrim::ColumnStepDraws(0));
    PrimLayer waiting{};
    waiting.counter = -4;
    EXPECT_FALSE(CEffectPrim::LayerCounting(waiting));
#ifndef NDEBUG
    // The eight are TextureAt on an empty list and past the end, the counts 0, -3 and 51, both
    // zero divisors, and ColumnStepDraws(0). The counter is global, hence the difference from its
    // earlier value.
    EXPECT_EQ(g_primLimitsBroken - brokenBefore, 8) << "each mistake reported, a waiting layer not";
    EXPECT_EQ(log.Count("effect primitive: "), 8u) << "each through the log";
#endif
}
