// The saved window layout: first-run values, the per-value fallbacks of a loaded or hand-edited
// settings file, the record checks and resets, and a save read back.
#include <gtest/gtest.h>

#include <bit>

#include "platform/registry.h"
#include "render/scene_renderer.h"
#include "support/test_env.h"
#include "ui_fixture.h"

namespace {

namespace reg = platform::registry;
// Must stay below the "Software\\Test" key that SetUp passes to UseSettingsIn.
const char* const kLayoutKey = "Software\\Test\\UIRectInfo";

class RectInfoTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        testing_support::UseSettingsIn(m_dir.path(), "Software\\Test");
        // Expected positions in these tests assume this 640 x 480 screen unless a test sets
        // another size.
        UseScreen(640, 480);
    }
    void TearDown() override {
        reg::Reload();
        UITest::TearDown();
    }
    // Resets and checks depend on the screen size, so the fixture's own renderer is put in the
    // global state. A later call changes the size for the resets that follow it, not for records
    // already placed.
    void UseScreen(int w, int h) {
        m_renderer.SetScreenSize(w, h);
        g_sceneRendererState.renderer = &m_renderer;
    }
    // The result of Find is dereferenced unchecked, so the prefix must name an existing record.
    static WndInfo& Record(const char* prefix) { return *g_windowMgr.m_rectInfo.Find(prefix); }
    static void Set(WndInfo& info, int x, int y, int w, int h) {
        info.x = x, info.y = y, info.w = w, info.h = h;
    }
    // A fresh manager over the stored file, as the next process start.
    static UIRectInfo& Restart() {
        // References into the old manager's layout die here. Tests must use the returned reference
        // and look their records up again.
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
        // The registry is reread before the layout loads, so the values come from the stored file
        // and not from what the test left in memory.
        reg::Reload();
        g_windowMgr.LoadRectInfo();
        return g_windowMgr.m_rectInfo;
    }

    testing_support::TempDir m_dir;
    CSceneRenderer m_renderer{4, nullptr};
};

}  // namespace

TEST_F(RectInfoTest, WithoutTheKeyTheFirstRunValuesHoldAndAPresentKeyFillsGaps) {
    // Nothing is stored yet, so the whole layout takes its first-run values.
    UIRectInfo& info = Restart();
    const WndInfo& item = *info.Find("ITEMWNDINFO");
    EXPECT_EQ((std::vector<int>{item.x, item.y, item.w, item.h}), (std::vector<int>{0, 120, 280, 120}));
    EXPECT_EQ((std::vector<int>(item.extra, item.extra + 6)), (std::vector<int>{120, 0, 3, 3, 4, 0}));
    EXPECT_EQ(info.m_isDragAll, 0u);
    EXPECT_EQ(info.m_isDrawCompass, 1u);

    // Storing any value makes the key exist, and that alone switches the defaults of the missing
    // ones: m_isDragAll goes from 0 to 1 and m_isDrawCompass from 1 to 0. A stored colour of 0
    // counts as no colour and loads as 0xAAFFFFFF.
    reg::SetDword(reg::Root::LocalMachine, kLayoutKey, "M_MINIMAPARGB", 0);
    reg::SetString(reg::Root::LocalMachine, kLayoutKey, "M_CHATWNDHEIGHT", "tall");      // wrong type
    reg::SetDword(reg::Root::LocalMachine, kLayoutKey, "m_minimapZoomWnd", 0x7FC00000);  // NaN bits
    reg::SetDword(reg::Root::LocalMachine, kLayoutKey, "EQUIPWNDINFO.X", 40);
    UIRectInfo& loaded = Restart();
    EXPECT_EQ(loaded.m_isDragAll, 1u);
    EXPECT_EQ(loaded.m_isDrawCompass, 0u);
    EXPECT_EQ(loaded.m_miniMapColor, 0xAAFFFFFFu);
    // NaN bits would survive a plain copy into the float, so the loader has to replace them, here
    // with 4.0.
    EXPECT_EQ(loaded.m_miniMapZoom, 4.0f);
    EXPECT_EQ(loaded.m_chatWndHeight, 98);
    EXPECT_EQ(*loaded.Find("MESSENGERGROUPWNDINFO")->Field("RADIO"), 1);
    EXPECT_EQ(loaded.Find("EQUIPWNDINFO")->x, 40);

    reg::SetDword(reg::Root::LocalMachine, kLayoutKey, "M_MINIMAPARGB", 0xFFFFFFFF);
    // A stored 7 is expected back as 1, not as the raw number.
    reg::SetDword(reg::Root::LocalMachine, kLayoutKey, "M_ISDRAGALL", 7);
    // The zoom is stored as the bits of a float in a DWORD: 2.5f is 0x40200000. Storing the
    // integer 2 would not mean a zoom of 2.
    reg::SetDword(reg::Root::LocalMachine, kLayoutKey, "m_minimapZoomWnd", std::bit_cast<uint32_t>(2.5f));
    UIRectInfo& again = Restart();
    EXPECT_EQ(again.m_miniMapColor, 0xFFFFFFFFu);
    EXPECT_EQ(again.m_isDragAll, 1u);
    EXPECT_EQ(again.m_miniMapZoom, 2.5f);
}

// The table holds edge cases for a 640 x 480 screen. For the chat room, 360 + 280 = 640 just fits
// and 361 + 280 = 641 fails. The option window fits at 420 + 60 = 480, and also folded to a height
// of 17 at 463 + 17 = 480.
TEST_F(RectInfoTest, RecordChecksAndResets) {
    struct Case {
        const char* prefix;
        int x, y, w, h, org;
        bool valid;
    };
    // clang-format off
    const Case cases[] = {
        {"STATUSWNDINFO", 185, 300, 280, 17, 120, true},  {"STATUSWNDINFO", 185, 300, 280, 60, 120, false},
        {"EQUIPWNDINFO", 185, 200, 280, 187, 187, true},  {"EQUIPWNDINFO", 185, 200, 280, 187, 200, false},
        {"CHATROOMWNDINFO", 360, 0, 280, 120, 0, true},   {"CHATROOMWNDINFO", 361, 0, 280, 120, 0, false},
        {"SHORTCUTWNDINFO", 0, 0, 280, 136, 0, true},     {"SHORTCUTWNDINFO", 0, 0, 280, 137, 0, false},
        {"OPTIONWNDINFO", 390, 420, 250, 60, 60, true},   {"OPTIONWNDINFO", 390, 463, 250, 17, 60, true},
        {"OPTIONWNDINFO", 391, 420, 250, 60, 60, false},  {"OPTIONWNDINFO", 0, 0, 250, 100, 60, false},
        {"BASICINFOWNDINFO", 420, 346, 220, 134, 0, true}, {"SUBCHATWNDST", 0, 0, 0, 95, 0, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + " " + std::to_string(c.h));
        WndInfo& info = Record(c.prefix);
        Set(info, c.x, c.y, c.w, c.h);
        // For the status, equip and option windows extra[0] is the full height that h is checked
        // against. A status window with 120 here passes at 17, its folded height, but fails at 60;
        // the equip window's 187 fails against 200.
        info.extra[0] = c.org;
        EXPECT_EQ(info.IsValid(), c.valid);
    }
    WndInfo& status = Record("STATUSWNDINFO");
    // The table left this record at height 60, which is invalid, so the reset has to restore both
    // the height and the full height to 120.
    status.Reset();
    EXPECT_EQ((std::vector<int>{status.x, status.y, status.w, status.h, status.extra[0]}),
              (std::vector<int>{185, 300, 280, 120, 120}));
    // A first place that would leave part of the window off this 640 x 480 screen is pulled in.
    WndInfo& chatRoom = Record("CHATROOMWNDINFO");
    chatRoom.Reset();
    EXPECT_EQ(chatRoom.x, 640 - 280);
    EXPECT_EQ(chatRoom.y, 180);
    EXPECT_TRUE(chatRoom.IsValid());
    // Tabs out of range fail the item window's check.
    WndInfo& item = Record("ITEMWNDINFO");
    // The reset record passes first, so the failure below comes from the tab value 5 alone.
    item.Reset();
    EXPECT_TRUE(item.IsValid());
    *item.Field("CURRADIO3") = 5;
    EXPECT_FALSE(item.IsValid());
    // A reset keeps the skill list's SHOW flag; the sub-window reset follows its index.
    WndInfo& skills = Record("SKILLLISTWNDINFO");
    *skills.Field("SHOW") = 1;
    skills.Reset();
    EXPECT_EQ(*skills.Field("SHOW"), 1);
    WndInfo& sub = Record("ITEMSTOREWNDINFO_5");
    // The index is passed separately from the name, so it has to match the suffix _5. The result
    // rests on the bottom edge: 335 + 145 = 480.
    sub.Reset(5);
    EXPECT_EQ((std::vector<int>{sub.x, sub.y, sub.w, sub.h}), (std::vector<int>{60, 480 - 145, 140, 145}));
}

TEST_F(RectInfoTest, ScreenDependentResetsOnALargeScreen) {
    // Has to come before the resets, which work out positions from the size at the time of the
    // call.
    UseScreen(1024, 768);
    WndInfo& identify = Record("ITEMIDENTIFYWNDINFO");
    identify.Reset();
    EXPECT_EQ(identify.x, 392);
    EXPECT_EQ(identify.y, 320);
    WndInfo& quickSlot = Record("QUICKSLOTWNDINFO");
    quickSlot.Reset();
    EXPECT_EQ(quickSlot.x, 900);
    WndInfo& second = Record("SUBCHATWNDBT");
    second.Reset();
    EXPECT_EQ(second.y, 649);
    // The booking list's start, 510, would leave 36 pixels of it off this screen.
    WndInfo& booking = Record("BOOKINGLISTWNDINFO");
    booking.Reset();
    // Only x is pulled in, from 510 to 1024 - 550 = 474; y keeps its place.
    EXPECT_EQ((std::vector<int>{booking.x, booking.y}), (std::vector<int>{1024 - 550, 360}));
}

TEST_F(RectInfoTest, ASaveReadsBackUnderItsNames) {
    UIRectInfo& info = g_windowMgr.m_rectInfo;
    // Gives known values to the entries checked below that the test does not set, such as
    // CHATWNDSTICKON 1 and ONSTSUBCHAT 0.
    info.SetDefaults();
    Set(*info.Find("REPLAYRECCONTROLWNDINFO"), 11, 22, 194, 34);
    *info.Find("ITEMSTOREWNDINFO")->Field("findWnd") = 1;
    info.m_onBtSubChat = 1;
    // A negative number is stored as its two's complement DWORD, 0xFFFFFFFC, and must load as -4
    // again.
    info.m_memorialDunX = -4;
    info.m_miniMapZoom = 1.5f;
    g_windowMgr.SaveRectInfo();

    // The names are read straight from the registry, not through the loader, so a name misspelt
    // the same way in save and load would still be caught. A missing value fails as well, since an
    // empty optional equals no number.
    for (auto [name, value] :
         {std::pair{"REPLAYRECCONTROLWNDINFO.X", 11u}, std::pair{"REPLAYRECCONTROLWNDINFO.H", 34u},
          std::pair{"ITEMSTOREWNDINFO.findWnd", 1u}, std::pair{"ITEMSTOREWNDINFO.subWnd", 0u},
          std::pair{"ITEMSTOREWNDINFO_6.X", 360u}, std::pair{"ONBTSUBCHAT", 1u}, std::pair{"ONSTSUBCHAT", 0u},
          std::pair{"CHATWNDSTICKON", 1u}, std::pair{"QUESTDISPWNDINFO.QUESTDISPLAY", 0u},
          std::pair{"MEMORIALDUNWND.X", 0xFFFFFFFCu}})
        EXPECT_EQ(reg::QueryDword(reg::Root::LocalMachine, kLayoutKey, name), value) << name;
    // The unsaved records stay out of the file.
    EXPECT_FALSE(reg::QueryDword(reg::Root::LocalMachine, kLayoutKey, "GUILDWNDINFO.X"));

    // From here on info refers to the destroyed manager, so the remaining checks go through
    // loaded.
    UIRectInfo& loaded = Restart();
    EXPECT_EQ(loaded.Find("REPLAYRECCONTROLWNDINFO")->y, 22);
    EXPECT_EQ(loaded.m_onBtSubChat, 1);
    EXPECT_EQ(loaded.m_onStSubChat, 0);
    EXPECT_EQ(loaded.m_memorialDunX, -4);
    EXPECT_EQ(loaded.m_miniMapZoom, 1.5f);
    EXPECT_EQ(*loaded.Find("ITEMSTOREWNDINFO")->Field("findWnd"), 1);
}
