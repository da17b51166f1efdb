// The option flags turned into attached effects, and the actors the server takes out of view,
// the player's death among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actor/game_actor.h"
#include "actor/player.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/service_settings.h"
#include "game/handlers/actor_steps.h"
#include "game/handlers/handler_context.h"
#include "game/mode_actor_names.h"
#include "game/mode_menus_and_talk.h"
#include "packet_pump.h"
#include "recording_actor.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/npc_window_msgs.h"
#include "ui/windows/items/merchant_purchase_wnds.h"
#include "world/world.h"
#include "writers/actor_state_packet_writer.h"

namespace game_test::options_and_vanish {

// Checks how option flags become attached effects and how an actor leaves when the server says it
// vanished. The option tests call ApplyActorOptions directly on a RecordingActor and read its
// effect list or the removal messages it was sent. The vanish tests pump a packet and read the
// actor's messages, the mode's messages, the windows and the stored names. Most loops reuse one
// actor id, so each pass has to remove its actor before the next adds one.
constexpr uint32_t kAccountId = 2000001, kActorId = 7001;
constexpr int32_t kPlayerJob = 4, kMonsterJob = 1002;

class ActorOptions : public PacketPump {
protected:
    // The account id is what marks a vanish packet as being about the player. Effects are switched
    // on because other code in the game skips them when this option is off.
    void SetUp() override {
        PacketPump::SetUp();
        g_clientContext.PlayerStatus().m_accountId = kAccountId;
        g_clientContext.GameOptionFlags().m_isEffectOn = 1;
    }

    // An actor of the job whose effects are those given; forward: it lets message 109 take one off.
    RecordingActor* ActorWith(int32_t job, std::initializer_list<int32_t> effects, bool forward = true) {
        RecordingActor* actor = AddActor(kActorId);
        actor->m_job = job;
        actor->forward = forward;
        actor->m_checkActFrames = CGameActor::IsPcJob(job) ? 1 : 0;  // drawn as a character
        for (int32_t effect : effects) actor->LaunchEffectObject(effect);
        return actor;
    }

    // Skips the packet and calls the handler's step directly, so a case can pass any 32-bit option
    // value, including negative ones.
    void ApplyOptions(int32_t level, int32_t options) {
        HandlerContext ctx = MakeHandlerContext(Game());
        ApplyActorOptions(ctx, kActorId, 0, level, options);
    }

    // Sorted because the order of attaching is not under test. Duplicates stay, so two copies of
    // 420 still differ from one.
    static std::vector<int32_t> Effects(const CGameActor& actor) {
        std::vector<int32_t> ids;
        for (const AttachedEffect& e : actor.m_effectList) ids.push_back(e.effectId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Message 109 asks an actor to drop the effect in its first value. The order is kept here,
    // unlike in Effects, and a repeated request shows up twice.
    static std::vector<intptr_t> Removals(const RecordingActor& actor) {
        std::vector<intptr_t> ids;
        for (const auto& m : actor.messages)
            if (m.number == 109) ids.push_back(m.values[0]);
        return ids;
    }
};

// Players and others follow different rules. For a player the flags only add, and a cleared flag
// takes nothing off; for a monster a cleared flag also removes its effect, and some removals
// attach a follow-up.
TEST_F(ActorOptions, FlagsAddEffectsToPlayersAndSwapThemOnOthers) {
    struct Case {
        const char* what;
        int32_t job, ownState, options;
        std::initializer_list<int32_t> before;
        std::vector<int32_t> after;
    };
    // -32768 is 0xFFFF8000 in 32 bits, so bit 15 and every bit above it are set. In the follow-up
    // case 420 turns into 540 and 655 into 656, while 427 goes without a trace. The cloaked player
    // is the exception to keeping effects: 203, 254, 418 and 586 go although 0x8 is set, and 424
    // stays.
    const Case cases[] = {
        {"an effect already there is not added again", kPlayerJob, 0, 0x8, {203}, {203}},
        {"a player's effects are never taken off", kPlayerJob, 0, 0, {203, 424}, {203, 424}},
        {"0x8000 of an older packet sets every bit above it", kPlayerJob, 0, -32768, {}, {424, 586, 655}},
        {"on a monster the same bits keep 655 and 667", kMonsterJob, 0, -32768, {}, {655, 667}},
        {"0x1000 brings 418 and 544", kPlayerJob, 0, 0x1000, {}, {418, 544}},
        {"but only while 418 is absent", kPlayerJob, 0, 0x1000, {418}, {418}},
        {"the aura flags go before 0x4000", kPlayerJob, 0, 0x4001, {}, {166}},
        {"0x4000 alone", kPlayerJob, 0, 0x4000, {}, {617}},
        {"a cleared flag takes its effect off and leaves the follow-up",
         kMonsterJob,
         0,
         0,
         {420, 655},
         {540, 656}},
        {"a set flag keeps it", kMonsterJob, 0, 0x2, {420}, {420}},
        {"every copy is taken off", kMonsterJob, 0, 0, {427, 427}, {}},
        {"a hidden monster loses three effects whatever its options",
         kMonsterJob,
         0x2,
         0x10,
         {203, 254, 418},
         {}},
        {"a cloaked player character loses four", kPlayerJob, 0x4, 0x8, {203, 254, 418, 586, 424}, {424}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingActor* actor = ActorWith(c.job, c.before);
        // The actor's own state, not the options, decides whether it counts as hidden (0x2) or
        // cloaked (0x4), so it must be set before the options are applied.
        actor->m_effectState = c.ownState;
        ApplyOptions(33, c.options);
        EXPECT_EQ(Effects(*actor), c.after);
        EXPECT_EQ(actor->m_level, 33);
        // The next pass adds an actor with the same id; left in place, this one could be found
        // instead.
        Game().m_world->RemoveActor(kActorId);
    }
}

// The actor carries none of the three effects, so the removals are sent without looking at its
// list. Option 0x10 must not lead to a second round of them.
TEST_F(ActorOptions, AHiddenActorIsSentEachRemovalOnce) {
    RecordingActor* actor = ActorWith(kMonsterJob, {}, false);
    actor->m_effectState = 0x2;
    ApplyOptions(1, 0x10);
    EXPECT_EQ(Removals(*actor), (std::vector<intptr_t>{203, 254, 418}));
}

// A loop that asked until the effect was gone would never end here. The number of requests is the
// number of copies at the start: two for 420, each leaving a 540, and one for 655, leaving a 656.
TEST_F(ActorOptions, ACopyThatStaysAttachedIsAskedOffOncePerCopy) {
    // An actor that keeps its effects through message 109: the removal ends all the same.
    RecordingActor* actor = ActorWith(kMonsterJob, {420, 420, 655}, false);
    ApplyOptions(1, 0);
    EXPECT_EQ(Removals(*actor), (std::vector<intptr_t>{420, 420, 655}));
    EXPECT_EQ(Effects(*actor), (std::vector<int32_t>{420, 420, 540, 540, 655, 656}));
}

// The tint keeps the alpha and sets the three colour bytes: 0x80FFFFFF becomes 0x80404040. Job 15
// is tinted and locked like the others and differs only in not being frozen.
TEST_F(ActorOptions, TheDarkFlagTintsAndFreezesUnlessTheJobTakesAnAttackPose) {
    for (auto [job, frozen] : {std::pair{kPlayerJob, 1}, std::pair{15, 0}, std::pair{kMonsterJob, 1}}) {
        RecordingActor* actor = ActorWith(job, {});
        actor->m_color = 0x80FFFFFF;
        ApplyOptions(1, 0x20);
        EXPECT_EQ(actor->m_motionFrozen, frozen) << job;
        EXPECT_EQ(actor->m_colorLocked, 1) << job;
        EXPECT_EQ(actor->m_color, 0x80404040u) << job;
        Game().m_world->RemoveActor(kActorId);
    }
}

// Reason 1 is a death: the actor stays in the world and gets message 28. After the other reasons
// it is gone. Mode message 13 comes twice for reason 0, once for the others, and not at all for a
// dead player character or for an actor out of view.
TEST_F(ActorOptions, VanishingActorsLeaveByTheirReason) {
    struct Case {
        uint8_t reason;
        int32_t job;
        bool inView;
        std::vector<int32_t> actorMessages;
        std::vector<int> modeMessages;
        bool stays;
    };
    const Case cases[] = {
        {0, kMonsterJob, true, {99}, {13, 13}, false}, {1, kMonsterJob, true, {28}, {13}, true},
        {1, kPlayerJob, true, {28}, {}, true},         {1, 565, true, {28}, {13}, true},
        {2, kMonsterJob, true, {}, {13}, false},       {3, kMonsterJob, true, {}, {13}, false},
        {7, kMonsterJob, true, {}, {13}, false},       {0, kMonsterJob, false, {}, {}, false},
        {2, kMonsterJob, false, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reason " << int(c.reason) << " job " << c.job);
        // Stored for actors out of view too, since the record has to be dropped whether or not the
        // world has the actor.
        Game().Names().m_nameRecords[kActorId][0] = "Someone";
        RecordingActor* actor = c.inView ? ActorWith(c.job, {}, false) : nullptr;
        Stage().m_sent.clear();
        Pump(game_packets::ActorVanish(kActorId, c.reason));
        EXPECT_FALSE(Game().Names().m_nameRecords.contains(kActorId))
            << "its texts are asked again when it returns";
        EXPECT_EQ(ModeMessages(), c.modeMessages);
        EXPECT_EQ(Game().FindActor(kActorId) != nullptr, c.stays);
        // The pointer is followed only while the world still has the actor; after a removal it may
        // point at a deleted object.
        if (actor && c.stays) {
            EXPECT_EQ(actor->Numbers(), c.actorMessages);
        }
        Game().m_world->RemoveActor(kActorId);
    }
}

// The player's attack on a monster ends with the monster's death; another's death leaves it.
TEST_F(ActorOptions, ADeadMonsterIsNoLongerThePlayersTarget) {
    CPlayer* player = Game().m_world->m_player;
    ASSERT_NE(player, nullptr);
    ActorWith(kMonsterJob, {}, false);
    AddActor(kActorId + 1)->m_job = kMonsterJob;
    player->m_actionTargetId = kActorId;
    player->m_pendingAction = 1;
    // The other monster dies first, while the target is still set. In the reverse order the target
    // would already be 0 and this check would prove nothing.
    Pump(game_packets::ActorVanish(kActorId + 1, 1));
    EXPECT_EQ(player->m_actionTargetId, int32_t(kActorId));
    Pump(game_packets::ActorVanish(kActorId, 1));
    EXPECT_EQ(player->m_actionTargetId, 0);
}

// Window 155 works as a toggle: the first death opens it and the second closes it. The service
// type is global, so it is saved first and put back at the end.
TEST_F(ActorOptions, ThePlayersDeathStopsInputAndOpensTheEscMenuOrTheServicesBox) {
    const int savedService = g_serviceSettings.serviceType;
    g_serviceSettings.serviceType = 0;
    g_windowMgr.MakeWindow(16);
    Pump(game_packets::ActorVanish(kAccountId, 1));
    EXPECT_EQ(std::make_pair(Game().Menus().m_uiBusyA, Game().Menus().m_uiBusyB), std::make_pair(1, 1));
    EXPECT_EQ(g_windowMgr.GetWindow(16), nullptr) << "the NPC talk closes";
    EXPECT_NE(g_windowMgr.GetWindow(155), nullptr);
    Pump(game_packets::ActorVanish(kAccountId, 1));
    EXPECT_EQ(g_windowMgr.GetWindow(155), nullptr) << "a second death closes the menu it finds";

    // The menu is closed at this point, so under service type 0 this third death would open it
    // again. Finding it still closed shows that the service type made the difference.
    g_serviceSettings.serviceType = 4;
    Pump(game_packets::ActorVanish(kAccountId, 1));
    EXPECT_EQ(g_windowMgr.GetWindow(155), nullptr) << "service 4 shows its box instead";
    g_serviceSettings.serviceType = savedService;
}

}  // namespace game_test::options_and_vanish

namespace game_test::vending_owner_vanish {

constexpr uint32_t kOwnerId = 7002, kOtherId = 7003;

class VendingOwnerVanish : public PacketPump {};

// The same owner leaves in both passes; only the owner shown in the window changes. No actor is
// added for either id, so closing the shop does not depend on the owner being in view.
TEST_F(VendingOwnerVanish, AShopOwnerLeavingClosesOnlyTheirShop) {
    for (const uint32_t shown : {kOwnerId, kOtherId}) {
        SCOPED_TRACE(shown);
        // One item in the list makes the result plain: the count drops from 1 to 0 when the shop
        // closes and stays 1 when it does not.
        g_clientContext.ItemLists().m_merchantShopList = {InventoryItem()};
        g_clientContext.ItemLists().m_merchantShopList[0].m_itemIndex = 3;
        UIWindow* shop = g_windowMgr.MakeWindow(window_ids::kMerchantItemShopWnd);
        ASSERT_NE(shop, nullptr);
        // This tells the window whose shop it shows, and the vanish packet's id is matched against
        // it.
        shop->SendMsg(nullptr, MsgNo(NpcWindowMsg::kSetNpc), shown, 0, 0, 0);
        Stage().m_sent.clear();
        Pump(game_packets::ActorVanish(kOwnerId, 2));
        const std::vector<int> messages = ModeMessages();
        const bool closes = shown == kOwnerId;
        EXPECT_EQ(std::count(messages.begin(), messages.end(), 246), closes ? 1 : 0);
        EXPECT_EQ(g_clientContext.ItemLists().GetMerchantShopCount(), closes ? 0 : 1);
        // In the second pass the shop is still open with its item, so the window and the lists are
        // cleared by hand.
        g_windowMgr.DeleteWindow(window_ids::kMerchantItemShopWnd);
        g_clientContext.ItemLists().ClearMerchantPurchaseLists();
    }
}

}  // namespace game_test::vending_owner_vanish
