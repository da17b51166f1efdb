// The effects of used items: the table with its colour-kind ranges, a running copy taken off before
// the new one, sounds only for actors present and the seal item's chat line by job.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actor/actor_seams.h"
#include "chat_fixture.h"
#include "context/game_option_flags.h"
#include "game/item_use_effect.h"
#include "game/item_use_rows.h"
#include "recording_actor.h"
#include "support/recording_player.h"

namespace game_test::item_use {
namespace {

TEST(ItemUseRows, EffectsSoundsAndExtrasByItem) {
    // One expected table row: sound is null where the item has none, and 0 stands for no effect or
    // extra.
    struct Case {
        int32_t item;
        int32_t effect;
        const char* sound;
        int32_t extra0, extra1;
    };
    // clang-format off
    const Case cases[] = {
        {501, 204, nullptr, 0, 0},      {556, 207, nullptr, 0, 0},     {12045, 593, nullptr, 0, 0},
        {12250, 593, nullptr, 0, 0},    {12251, 596, nullptr, 0, 0},   {12206, 598, nullptr, 0, 0},
        {522, 0, "_heal_effect.wav", 0, 0},                           {12196, 491, "_heal_effect.wav", 0, 0},
        {684, 220, nullptr, 261, 0},    {12218, 0, nullptr, 375, 440}, {14550, 686, nullptr, 0, 0},
        {500, 0, nullptr, 0, 0},        {12563, 0, nullptr, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Items 500 and 12563 expect an empty row. For 12563 the chat line tested further down
        // therefore does not come from the row.
        const ItemUseRow row = GetItemUseRow(c.item);
        EXPECT_EQ(row.effectId, c.effect) << c.item;
        // Null sounds are turned into empty strings on both sides, because a std::string must not
        // be built from a null pointer and the texts, not the addresses, are to be compared.
        EXPECT_EQ(std::string(row.sound ? row.sound : ""), std::string(c.sound ? c.sound : "")) << c.item;
        EXPECT_EQ(row.extras[0], c.extra0) << c.item;
        EXPECT_EQ(row.extras[1], c.extra1) << c.item;
    }
}

// Kept outside the fixture because RecordItemWave is a plain function without access to its
// members. SetUp empties it so that no sound carries over between tests.
std::vector<std::string> g_itemWaves;
void RecordItemWave(const char* name, const Vector3d&, int32_t, int32_t, float) {
    g_itemWaves.push_back(name);
}

class ItemUseEffects : public ChatPump {
protected:
    static constexpr uint32_t kOtherId = 4300;
    void SetUp() override {
        ChatPump::SetUp();
        // The seams are global, so they are saved before playWave is replaced and put back in
        // TearDown. Without that, later tests in the same program would still record into
        // g_itemWaves.
        m_seams = g_actorSeams;
        g_actorSeams.playWave = &RecordItemWave;
        g_itemWaves.clear();
        g_clientContext.GameOptionFlags().m_isEffectOn = 1;
    }
    void TearDown() override {
        g_actorSeams = m_seams;
        ChatPump::TearDown();
    }
    // Keeps the order of the actor's effect list, so a test can check which effect was attached
    // first.
    static std::vector<int32_t> EffectIds(const CGameActor& actor) {
        std::vector<int32_t> ids;
        for (const AttachedEffect& e : actor.m_effectList) ids.push_back(e.effectId);
        return ids;
    }
    ActorSeams m_seams{};
};

TEST_F(ItemUseEffects, RunningCopiesAreTakenOffBeforeTheNewOne) {
    RecordingActor* actor = AddActor(kOtherId);
    actor->forward = true;
    // Two copies of the effect of item 501 are started, to show that every running copy is taken
    // off and not just the first.
    actor->LaunchEffect(204, {}, 0);
    actor->LaunchEffect(204, {}, 0);
    ASSERT_EQ(EffectIds(*actor), (std::vector<int32_t>{204, 204}));
    // The launches may have left messages of their own. Clearing them makes the first recorded
    // ones those sent by PlayItemUseEffect.
    actor->messages.clear();
    PlayItemUseEffect(Game(), 501, kOtherId);
    ASSERT_GE(actor->messages.size(), 2u);
    // Each running copy gets its own message 109 with the effect id 204, and both come ahead of
    // anything the new copy sends.
    for (int i : {0, 1}) {
        EXPECT_EQ(actor->messages[size_t(i)].number, 109);
        EXPECT_EQ(actor->messages[size_t(i)].values[0], 204);
    }
    // The new copy runs under the effect manager, or on the actor where the manager lacks the kind.
    EXPECT_LE(std::ranges::count(EffectIds(*actor), 204), 1);
}

TEST_F(ItemUseEffects, SoundsAndExtrasPlayOnlyForActorsPresent) {
    PlayItemUseEffect(Game(), 522, kOtherId);
    EXPECT_TRUE(g_itemWaves.empty()) << "no such actor";
    RecordingActor* actor = AddActor(kOtherId);
    actor->forward = true;
    PlayItemUseEffect(Game(), 522, kOtherId);
    EXPECT_EQ(g_itemWaves, std::vector<std::string>{"_heal_effect.wav"});
    // Item 522 has a sound but effect 0 and no extras, so nothing may be attached to the actor.
    EXPECT_TRUE(actor->m_effectList.empty());
    PlayItemUseEffect(Game(), 684, kOtherId);
    // The extra effect 261 is attached before the item's main effect 220.
    EXPECT_EQ(EffectIds(*actor), (std::vector<int32_t>{261, 220}));
}

TEST_F(ItemUseEffects, TheSealItemTellsThePlayerByJob) {
    testing_support::RecordingPlayer& player = testing_support::PutRecordingPlayer(Game(), 5, 5);
    // The player may already carry effects, so the list is compared with this copy rather than
    // expected to be empty.
    const std::vector<int32_t> effectsBefore = EffectIds(player);
    // Job 4060 gets one text and job 1 the other; both lines have the same colour.
    for (const auto& [job, text] : {std::pair{4060, "m1796"}, std::pair{1, "m1795"}}) {
        Lines().clear();
        player.m_job = job;
        PlayItemUseEffect(Game(), 12563, int32_t(kAccountId));
        ASSERT_EQ(Lines().size(), 1u) << job;
        EXPECT_EQ(Lines()[0].text, text);
        EXPECT_EQ(Lines()[0].colour, 0xFFFF00u);
    }
    EXPECT_EQ(EffectIds(player), effectsBefore);
    Lines().clear();
    // The line belongs to the player's own use, so the same item used under another id shows
    // nothing.
    PlayItemUseEffect(Game(), 12563, kOtherId);
    EXPECT_TRUE(Lines().empty()) << "another actor's use";
}

}  // namespace
}  // namespace game_test::item_use
