// The monster information window (the record read from packets of any length, the element, race and
// size words, classes outside the job-name table) and the pet window (words, rename, commands).
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/item_lists.h"
#include "context/job_name_tables.h"
#include "context/name_table.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "data/inventory_item.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/homun_info_wnd.h"
#include "ui/windows/dialogs/mer_info_wnd.h"
#include "ui/windows/dialogs/monster_info_msgs.h"
#include "ui/windows/dialogs/monster_info_wnd.h"
#include "ui/windows/dialogs/pet_info_wnd.h"
#include "ui_fixture.h"

namespace creature_info_wnds_test {
namespace {

using testing_support::SentModeMsg;

// Tests send a window the message a click or key would cause, then check the messages sent, the
// shared companion data and whether the window still exists. Questions and error boxes open inside
// those calls, so the fixture answers them from the frame hook with m_answer. A test must
// therefore choose its answer before it sends the message.
class CreatureInfoWnds : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // A modal box runs frames until it is answered, so without this hook a test would wait in
        // the box. The box is answered in its first frame, and each frame adds one entry to
        // m_boxes, which is how a test counts the boxes shown.
        g_uiMode.runModeFrame = [this] {
            m_boxes.push_back(g_windowMgr.m_modalWnd != nullptr);
            g_windowMgr.m_modalWnd->SendMsg(nullptr, kMsgCommand, m_answer, 0, 0, 0);
            return true;
        };
    }
    // The inventory is global, and the egg test leaves an item in it, so it is emptied here along
    // with the windows.
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        g_clientContext.ItemLists().ClearInventory();
        UITest::TearDown();
    }
    // Fills in an unrenamed pet of the given class before making the window, so the window finds
    // these values when it is built. The egg index is 0 here, and a test that needs another one
    // must set it after this call.
    UIPetInfoWnd* PetWindow(int job) {
        CCompanions& pet = g_clientContext.Companions();
        m_kept.Keep(pet.m_petJob) = job;
        m_kept.Keep(pet.m_petName) = "Pebble";
        m_kept.Keep(pet.m_petNameChanged) = 0;
        m_kept.Keep(pet.m_petEggIndex) = 0;
        return static_cast<UIPetInfoWnd*>(g_windowMgr.MakeWindow(window_ids::kPetInfoWnd));
    }

    // The button pressed in every box until a test changes it. Answer A is yes and answer B is no.
    int m_answer = kIdAnswerA;
    std::vector<bool> m_boxes;
    // Builds a full record with the low byte first: class at 2, level 33 at 4, size 2 at 6, HP at
    // 8, defence 5 at 12, race at 14, magic defence 7 at 16, element at 18 and nine element values
    // from 20 on.
    static std::vector<uint8_t> MonsterPacket(int16_t job, int16_t element, int16_t race) {
        std::vector<uint8_t> packet(29);
        const auto put16 = [&packet](size_t at, int16_t value) {
            // The value is made unsigned before the shift, so a negative class gives its plain
            // high byte: -1 is stored as 0xFF, 0xFF.
            packet[at] = uint8_t(value), packet[at + 1] = uint8_t(uint16_t(value) >> 8);
        };
        put16(0, 0x18c), put16(2, job), put16(4, 33), put16(6, 2);
        packet[8] = 0x10, packet[9] = 0x27;  // HP 10000
        put16(12, 5), put16(14, race), put16(16, 7), put16(18, element);
        // The values 100 to 108 follow their index, so a read that is off by one byte shows up as
        // a wrong number.
        for (int k = 0; k < 9; ++k) packet[size_t(20 + k)] = uint8_t(100 + k);
        return packet;
    }
};

TEST_F(CreatureInfoWnds, TheRecordIsReadFieldByFieldAndAShortPacketLeavesTheRestAtZero) {
    // Every field holds a different number, so two fields read from each other's offsets can't
    // pass.
    const std::vector<uint8_t> full = MonsterPacket(1002, 23, 4);
    const MonsterInfoRecord record = MonsterInfoRecord::Read(full);
    EXPECT_EQ(std::vector<int>({record.job, record.level, record.size, record.hp, record.defence, record.race,
                                record.magicDefence, record.element}),
              std::vector<int>({1002, 33, 2, 10000, 5, 4, 7, 23}));
    EXPECT_EQ(record.elementDamage[0], 100);
    EXPECT_EQ(record.elementDamage[8], 108);

    // Ten bytes end in the middle of the record, just after the two low bytes of HP. Those hold
    // 0x10 and 0x27, so HP still reads 0x2710, or 10000, while defence, element and the element
    // values past the end stay zero.
    const MonsterInfoRecord cut = MonsterInfoRecord::Read(std::span(full).first(10));
    EXPECT_EQ(std::vector<int>({cut.job, cut.size, cut.hp, cut.defence, cut.element}),
              std::vector<int>({1002, 2, 0x2710 & 0xFFFF, 0, 0}));
    EXPECT_EQ(cut.elementDamage[8], 0);
}

TEST_F(CreatureInfoWnds, ElementAndRaceWordsOnlyForTheirRanges) {
    const struct {
        // In these cases the word follows the last digit of the element: 3 and 23 both give 414 +
        // 3 = 417, and 29 gives 414 + 9 = 423. From 30 up, and below 0, the answer is 0, meaning
        // no word.
        int element, msg;
    } elements[] = {{0, 414}, {3, 417}, {23, 417}, {29, 423}, {30, 0}, {39, 0}, {-1, 0}};
    for (const auto& c : elements) EXPECT_EQ(UIMonsterInfoWnd::ElementMsg(c.element), c.msg) << c.element;
    EXPECT_STREQ(UIMonsterInfoWnd::RaceName(0), "Unknown");
    EXPECT_STREQ(UIMonsterInfoWnd::RaceName(9), "Dragon");
    // Ten races are known, 0 to 9. Outside them the answer is an empty string and not null, so it
    // can be used as text without a check.
    EXPECT_STREQ(UIMonsterInfoWnd::RaceName(10), "");
    EXPECT_STREQ(UIMonsterInfoWnd::RaceName(-1), "");
}

TEST_F(CreatureInfoWnds, AClassOutsideTheJobNamesHasNoSpriteName) {
    NameTable& names = g_clientContext.JobNameTables().m_jobNames;
    const NameTable saved = names;
    // With 1003 entries the last valid class is 1002, so 1003 below is the first one past the end.
    names.assign(1003, "");
    names.Set(1002, "jellop");
    EXPECT_EQ(UIMonsterInfoWnd::SpriteName(1002), "jellop");
    // The class comes from a signed 16-bit field, so negative values down to -32768 can arrive and
    // must give an empty name instead of an index.
    for (int job : {-1, 1003, 30000, -32768}) EXPECT_EQ(UIMonsterInfoWnd::SpriteName(job), "") << job;
    names = saved;
}

TEST_F(CreatureInfoWnds, TheWindowKeepsEachPacketAndClosesByItsOkButton) {
    auto* window = static_cast<UIMonsterInfoWnd*>(g_windowMgr.MakeWindow(window_ids::kMonsterInfoWnd));
    ASSERT_NE(window, nullptr);
    // Classes below and above the name table come with element 30 and race 10, both just past
    // their ranges, so drawing has to cope with no sprite and no words at once. The second packet
    // goes to the same window and must replace the first.
    for (const int16_t job : {int16_t(-1), int16_t(30000)}) {
        const std::vector<uint8_t> packet = MonsterPacket(job, 30, 10);
        window->SendMsg(nullptr, MsgNo(MonsterInfoMsg::kSetRecord), reinterpret_cast<intptr_t>(packet.data()),
                        intptr_t(packet.size()), 0, 0);
        EXPECT_EQ(window->m_record.job, job);
        window->OnDraw();
    }
    window->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kMonsterInfoWnd), nullptr);
}

TEST_F(CreatureInfoWnds, PetWordsChangeAtTheirBounds) {
    // Each pair of neighbours marks a bound. Fullness changes after 10, 25, 75, 90 and 100.
    // Intimacy changes after 100 and 250 and has its later words at 751 and 901, up to 1000.
    // Values past the last bound, and -1, fall through to 676 in both.
    const struct {
        int value, fullness, intimacy;
    } cases[] = {{0, 667, 672},    {10, 667, 672},   {11, 668, 672},  {25, 668, 672},  {26, 669, 672},
                 {75, 669, 672},   {76, 670, 672},   {90, 670, 672},  {91, 671, 672},  {100, 671, 672},
                 {101, 676, 673},  {250, 676, 673},  {251, 676, 669}, {751, 676, 674}, {901, 676, 675},
                 {1000, 676, 675}, {1001, 676, 676}, {-1, 676, 676}};
    for (const auto& c : cases) {
        EXPECT_EQ(UIPetInfoWnd::FullnessMsg(c.value), c.fullness) << c.value;
        EXPECT_EQ(UIPetInfoWnd::IntimacyMsg(c.value, 1002), c.intimacy) << c.value;
    }
    // Class 4051 splits the lowest range further: 20 gives 1022 and 21 gives 1021, where another
    // pet would get 672 for both. At 41 it is back to the common word.
    EXPECT_EQ(UIPetInfoWnd::IntimacyMsg(20, 4051), 1022);
    EXPECT_EQ(UIPetInfoWnd::IntimacyMsg(21, 4051), 1021);
    EXPECT_EQ(UIPetInfoWnd::IntimacyMsg(41, 4051), 672);
}

TEST_F(CreatureInfoWnds, APetIsRenamedOnceWithANameOfAtMost23Bytes) {
    UIPetInfoWnd* window = PetWindow(1002);
    // One byte over the limit. The line itself accepts it, and the length is checked only when OK
    // is pressed.
    window->m_nameEdit->SetText(std::string(24, 'n').c_str());
    window->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    EXPECT_EQ(m_boxes.size(), 1u) << "the error box";
    EXPECT_TRUE(m_sentModeMsgs.empty());

    // Here the question is answered with no: nothing is sent, and the line is filled again from
    // the name kept in the companions.
    m_answer = kIdAnswerB;
    window->m_nameEdit->SetText("Cobble");
    window->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    EXPECT_TRUE(m_sentModeMsgs.empty());
    EXPECT_EQ(std::string(window->m_nameEdit->GetText()), "Pebble") << "no gives the old name back";

    m_answer = kIdAnswerA;
    // Exactly the limit, so this one passes, and with yes as the answer the request goes out.
    window->m_nameEdit->SetText(std::string(23, 'n').c_str());
    window->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    ASSERT_EQ(m_sentModeMsgs.size(), 1u);
    EXPECT_EQ(m_sentModeMsgs[0].msg, mode_msgs::kRenamePet);
    // The new name and the changed mark are stored at once, without waiting for a reply to the
    // request.
    EXPECT_EQ(g_clientContext.Companions().m_petName, std::string(23, 'n'));
    EXPECT_EQ(g_clientContext.Companions().m_petNameChanged, 1);
    // After the one rename the line is moved out of view to x -100 instead of being destroyed, so
    // m_nameEdit stays valid.
    EXPECT_EQ(window->m_nameEdit->m_x, -100);
}

TEST_F(CreatureInfoWnds, PetCommandsAskAndFeedingCanBeRefused) {
    // Row and command number differ: row 0 sends 1, row 1 sends 2 and row 2 sends 4, while row 4
    // sends nothing. Row 0 is the one that asks first, so it is tried with both answers. Row 3 has
    // side effects and a test of its own further down.
    const struct {
        int row, answer;
        std::vector<SentModeMsg> sent;
    } cases[] = {{0, kIdAnswerB, {}},
                 {0, kIdAnswerA, {{mode_msgs::kPetCommand, 1, 0, 0, 0}}},
                 {1, 0, {{mode_msgs::kPetCommand, 2, 0, 0, 0}}},
                 {2, 0, {{mode_msgs::kPetCommand, 4, 0, 0, 0}}},
                 {4, 0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        m_sentModeMsgs.clear();
        m_answer = c.answer;
        PetWindow(1002)->SendMsg(nullptr, UIPetInfoWnd::kPickRow, c.row, 0, 0, 0);
        EXPECT_EQ(m_sentModeMsgs, c.sent);
    }
}

TEST_F(CreatureInfoWnds, APressOnTheCommandBoxOpensTheCommandList) {
    UIPetInfoWnd* window = PetWindow(1002);
    // The first press lands outside the command box and opens nothing, which shows that the list
    // depends on the position and not on any press.
    window->OnLBtnDown(20, 50);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kComboBoxWnd), nullptr);
    window->OnLBtnDown(150, 44);
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kComboBoxWnd), nullptr);
}

TEST_F(CreatureInfoWnds, BackToTheEggClearsTheEggsFlagOnlyWhenThereIsAnEgg) {
    CItemLists& items = g_clientContext.ItemLists();
    // Runs first without an egg, then with one, since the window must not touch the inventory when
    // the egg index is -1.
    for (const bool withEgg : {false, true}) {
        SCOPED_TRACE(withEgg);
        items.ClearInventory();
        InventoryItem egg;
        egg.m_itemIndex = 5;
        egg.m_num = 1;
        egg.m_stateFlag = 1;
        egg.SetItemId(9001);
        if (withEgg) items.AddInventoryItem(egg);
        UIPetInfoWnd* window = PetWindow(1002);
        // Set after PetWindow, which writes 0 here, and before the row is picked. The 5 matches
        // the egg's own inventory index.
        g_clientContext.Companions().m_petEggIndex = withEgg ? 5 : -1;
        window->SendMsg(nullptr, UIPetInfoWnd::kPickRow, 3, 0, 0, 0);
        // Messages from both rounds pile up in the list, so only the last one is compared. The
        // command goes out whether or not an egg was found.
        EXPECT_EQ(m_sentModeMsgs.back(), (SentModeMsg{mode_msgs::kPetCommand, 3, 0, 0, 0}));
        EXPECT_EQ(items.HasInventoryIndex(-1), false) << "no empty entry is added";
        EXPECT_EQ(items.HasInventoryIndex(5), withEgg);
        if (withEgg) {
            EXPECT_EQ(items.GetInventoryItem(5).m_stateFlag, 0);
        }
        // Once the pet is back in its egg, -1 in both fields stands for no pet and no egg, and the
        // window is already gone when the call returns.
        EXPECT_EQ(g_clientContext.Companions().m_petJob, -1);
        EXPECT_EQ(g_clientContext.Companions().m_petEggIndex, -1);
        EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kPetInfoWnd), nullptr);
    }
}

TEST_F(CreatureInfoWnds, TheMercenaryIsDismissedOnlyOnYes) {
    CCompanions& merc = g_clientContext.Companions();
    m_kept.Keep(merc.m_mercPresent) = 1;
    m_kept.Keep(merc.m_mercKind) = 6020;
    // The caption depends on the mercenary's kind, and neighbouring kinds can differ: 6046 gives
    // 1182 and 6047 gives 1367.
    EXPECT_EQ(UIMerInfoWnd::CaptionMsg(6017), 1181);
    EXPECT_EQ(UIMerInfoWnd::CaptionMsg(6046), 1182);
    EXPECT_EQ(UIMerInfoWnd::CaptionMsg(6036), 1183);
    EXPECT_EQ(UIMerInfoWnd::CaptionMsg(6047), 1367);
    // No is tried before yes, because yes ends the contract and takes the window away. The single
    // message expected after both rounds must therefore be the one from yes.
    for (const int answer : {kIdAnswerB, kIdAnswerA}) {
        m_answer = answer;
        g_windowMgr.MakeWindow(window_ids::kMerInfoWnd)
            ->SendMsg(nullptr, kMsgCommand, UIMerInfoWnd::kFireId, 0, 0, 0);
    }
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kMercenaryCommand, 2, 0, 0, 0}}));
    EXPECT_EQ(merc.m_mercPresent, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kMerInfoWnd), nullptr);
}

TEST_F(CreatureInfoWnds, HomunculusIntimacyWordsChangeAtTheirBounds) {
    // The words are partly the pet's, but the bounds are the homunculus's own: 3 and 10 split the
    // lowest range, and 910 still gives 674, where a pet already has 675 at 901. Below 0 and above
    // 1000 the answer is 676.
    const struct {
        int intimacy, msg;
    } cases[] = {{0, 1022},  {3, 1022},  {4, 1021},   {10, 1021},  {11, 672},
                 {100, 672}, {101, 673}, {251, 669},  {750, 669},  {751, 674},
                 {910, 674}, {911, 675}, {1000, 675}, {1001, 676}, {-1, 676}};
    for (const auto& c : cases) EXPECT_EQ(UIHomunInfoWnd::IntimacyMsg(c.intimacy), c.msg) << c.intimacy;
}

TEST_F(CreatureInfoWnds, AHomunculusIsRenamedOnceAndFedOrDeletedOnlyOnYes) {
    CCompanions& homun = g_clientContext.Companions();
    m_kept.Keep(homun.m_homunKind) = 6001;
    m_kept.Keep(homun.m_homunName) = "Tully";
    // Bit 0 is clear in 2, so the name can still be changed, although the field isn't zero.
    m_kept.Keep(homun.m_homunNameChanged) = 2;
    m_kept.Keep(homun.m_homunPresent) = 1;
    auto* window = static_cast<UIHomunInfoWnd*>(g_windowMgr.MakeWindow(window_ids::kHomunInfoWnd));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_nameEdit->m_x, 135) << "only bit 0 marks the name as changed";

    // One byte too long: the error box comes up, nothing is sent and the stored name stays as it
    // was.
    window->m_nameEdit->SetText(std::string(24, 'n').c_str());
    window->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    EXPECT_EQ(m_boxes.size(), 1u) << "the error box";
    EXPECT_TRUE(m_sentModeMsgs.empty());
    EXPECT_EQ(homun.m_homunName, "Tully");

    window->m_nameEdit->SetText("Tullo");
    window->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    ASSERT_EQ(m_sentModeMsgs.size(), 1u);
    EXPECT_EQ(m_sentModeMsgs[0].msg, mode_msgs::kRenameHomunculus);
    EXPECT_EQ(homun.m_homunName, "Tullo");
    // The rename adds bit 0 and keeps the others: 2 becomes 3, not 1.
    EXPECT_EQ(homun.m_homunNameChanged, 3);
    EXPECT_EQ(window->m_renameButton->m_x, -100);

    m_sentModeMsgs.clear();
    // Feeding and deleting both ask first. With no as the answer neither sends anything, and the
    // window stays open for the second half.
    m_answer = kIdAnswerB;
    window->SendMsg(nullptr, kMsgCommand, UIHomunInfoWnd::kFeedId, 0, 0, 0);
    window->SendMsg(nullptr, kMsgCommand, UIHomunInfoWnd::kDeleteId, 0, 0, 0);
    EXPECT_TRUE(m_sentModeMsgs.empty());
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kHomunInfoWnd), nullptr);

    m_answer = kIdAnswerA;
    window->SendMsg(nullptr, kMsgCommand, UIHomunInfoWnd::kFeedId, 0, 0, 0);
    // Deleting comes last because it closes the window, and the pointer must not be used after it.
    window->SendMsg(nullptr, kMsgCommand, UIHomunInfoWnd::kDeleteId, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kHomunculusCommand, 1, 0, 0, 0},
                                                        {mode_msgs::kHomunculusCommand, 2, 0, 0, 0}}));
    EXPECT_EQ(homun.m_homunPresent, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kHomunInfoWnd), nullptr);
}

}  // namespace
}  // namespace creature_info_wnds_test
