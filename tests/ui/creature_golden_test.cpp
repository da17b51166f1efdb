// The monster information window with the demo data's jelly sprite and the pet window, on the real
// display device, against golden images.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/job_name_tables.h"
#include "context/name_table.h"
#include "context/window_ids.h"
#include "panel_golden.h"
#include "support/fixed_time_zone.h"
#include "ui/ui_world_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/homun_info_wnd.h"
#include "ui/windows/dialogs/mer_info_wnd.h"
#include "ui/windows/dialogs/monster_info_msgs.h"
#include "ui/windows/dialogs/monster_info_wnd.h"
#include "ui/windows/dialogs/pet_info_wnd.h"

namespace {

// Serves as the monster's class in the packet, as the pet's class and as the index into the job
// name table.
constexpr int kJellyJob = 1002;

// Each test fills the packet or the shared companion data, makes one window and compares the drawn
// frame with its stored image. The fixture replaces the job names and the actor name lookup, so
// the pictures don't depend on what those tables hold otherwise.
class CreatureGoldenTest : public ScreenGoldenTest {
protected:
    void SetUp() override {
        ScreenGoldenTest::SetUp();
        // The table belongs to the global client context, so a copy is taken before it is
        // overwritten and TearDown puts it back.
        m_savedNames = Names();
        // One entry more than the class number makes 1002 the last valid index. Every other name
        // is empty.
        Names().assign(kJellyJob + 1, "");
        Names().Set(kJellyJob, "jellop");
        // Answers with the same name for whatever actor is asked about. The capital letter tells
        // this shown name from the "jellop" in the job name table.
        g_uiWorld.actorName = [](uint32_t) { return std::string("Jellop"); };
    }
    // Undoes SetUp in reverse: the hook and the names go back before the base fixture is torn
    // down.
    void TearDown() override {
        g_uiWorld.actorName = nullptr;
        Names() = m_savedNames;
        ScreenGoldenTest::TearDown();
    }
    static NameTable& Names() { return g_clientContext.JobNameTables().m_jobNames; }

    NameTable m_savedNames;
};

TEST_F(CreatureGoldenTest, AMonsterWithItsSpriteAndElementBoxes) {
    auto* window = dynamic_cast<UIMonsterInfoWnd*>(g_windowMgr.MakeWindow(window_ids::kMonsterInfoWnd));
    ASSERT_NE(window, nullptr);
    // The record is 20 bytes of fields followed by nine one-byte element values, 29 in all. Bytes
    // not set below stay zero.
    std::vector<uint8_t> packet(29);
    // The low byte comes first: 1002 is 0x03EA, so 0xEA goes to offset 2 and 0x03 to offset 3.
    packet[2] = uint8_t(kJellyJob), packet[3] = uint8_t(kJellyJob >> 8);
    packet[4] = 12, packet[6] = 1, packet[8] = 0x2C, packet[9] = 0x01;  // level 12, middle size, HP 300
    packet[12] = 8, packet[14] = 5, packet[16] = 3, packet[18] = 21;    // marine, element 1
    // Gives 50, 75 and 100, repeated three times over the nine elements, so the image holds three
    // different values in a known pattern.
    for (int k = 0; k < 9; ++k) packet[size_t(20 + k)] = uint8_t(25 * (k % 3 + 2));
    window->SendMsg(nullptr, MsgNo(MonsterInfoMsg::kSetRecord), reinterpret_cast<intptr_t>(packet.data()),
                    intptr_t(packet.size()), 0, 0);
    ExpectFrameMatches("tests/ui/golden/monster_info.png");
}

TEST_F(CreatureGoldenTest, APetWithItsNameUnchanged) {
    CCompanions& pet = g_clientContext.Companions();
    // The companions are global and shared with the other tests, so the whole object is copied
    // here and written back at the end.
    const CCompanions saved = pet;
    pet.m_petJob = kJellyJob;
    pet.m_petName = "Pebble";
    pet.m_petNameChanged = 0;
    pet.m_petLevel = 7;
    pet.m_petHunger = 26;
    pet.m_petIntimacy = 300;
    pet.m_petAccessory = 0;
    ASSERT_NE(dynamic_cast<UIPetInfoWnd*>(g_windowMgr.MakeWindow(window_ids::kPetInfoWnd)), nullptr);
    ExpectFrameMatches("tests/ui/golden/pet_info.png");
    pet = saved;
}

TEST_F(CreatureGoldenTest, AMercenaryWithItsContract) {
    CCompanions& merc = g_clientContext.Companions();
    const CCompanions saved = merc;
    merc.m_mercKind = 6020;
    merc.m_mercName = "Halbard";
    merc.m_mercLevel = 40;
    // The two bars are filled to different shares, 600 of 1000 and 30 of 90, so the image would
    // change if they were swapped.
    merc.m_mercHp = 600, merc.m_mercMaxHp = 1000, merc.m_mercSp = 30, merc.m_mercMaxSp = 90;
    merc.m_mercFaith = 12, merc.m_mercSummons = 3, merc.m_mercKills = 250;
    merc.m_mercDeletionTime = 1700000000;
    // Stays alive to the end of the test, so the window is made and drawn under it. A fixed moment
    // turned into local time would otherwise read differently from one machine to the next.
    const testing_support::FixedTimeZone utc;
    // Eight different values, 10 to 80, so two combat values drawn in each other's place would
    // change the image.
    for (int i = 0; i < 8; ++i) merc.m_mercCombat[i] = 10 * (i + 1);
    ASSERT_NE(dynamic_cast<UIMerInfoWnd*>(g_windowMgr.MakeWindow(window_ids::kMerInfoWnd)), nullptr);
    ExpectFrameMatches("tests/ui/golden/mer_info.png");
    merc = saved;
}

TEST_F(CreatureGoldenTest, AHomunculusWithItsBars) {
    CCompanions& homun = g_clientContext.Companions();
    const CCompanions saved = homun;
    homun.m_homunKind = 6001;
    homun.m_homunName = "Tully";
    // Bit 0 marks the name as already changed, so the image shows the window as it looks after a
    // rename.
    homun.m_homunNameChanged = 1;
    homun.m_homunLevel = 15;
    // HP is at three quarters and SP at one quarter, which keeps the two bars apart in the image.
    homun.m_homunHp = 300, homun.m_homunMaxHp = 400, homun.m_homunSp = 20, homun.m_homunMaxSp = 80;
    homun.m_homunExp = 700, homun.m_homunMaxExp = 1000, homun.m_homunHunger = 20;
    homun.m_homunIntimacy = 4;
    homun.m_homunLook = 0;
    for (int i = 0; i < 8; ++i) homun.m_homunCombat[i] = 20 * (i + 1);
    ASSERT_NE(dynamic_cast<UIHomunInfoWnd*>(g_windowMgr.MakeWindow(window_ids::kHomunInfoWnd)), nullptr);
    ExpectFrameMatches("tests/ui/golden/homun_info.png");
    homun = saved;
}

}  // namespace
