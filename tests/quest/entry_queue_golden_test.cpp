// The queue, stand-by and question windows on screen over the demo's pictures and queue list.
#include <memory>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/window_ids.h"
#include "core/entry_queue_bridge.h"
#include "core/lua_host.h"
#include "core/msg_string_table.h"
#include "quest/entryqueue/entry_queue_map.h"
#include "quest/entryqueue/entry_queue_mgr.h"
#include "quest/entryqueue/entry_queue_small_wnds.h"
#include "support/display_fixture.h"
#include "support/golden_image.h"
#include "ui/window_mgr.h"

namespace {

// Compares three entry-queue windows with stored pictures on a screen of fixed size. The fixture
// loads the demo's data, texts and queue script, then builds a new manager over them. The test
// makes one window at a time, draws a frame and compares it, rebuilding the window manager in
// between. Window pointers from before such a rebuild are not used again.
constexpr int kQueueScreenW = 640, kQueueScreenH = 480;

class EntryQueueGolden : public DisplayTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(kQueueScreenW, kQueueScreenH); }

protected:
    void SetUp() override {
        DisplayTest::SetUp();
        FreshWindows();
        ASSERT_NO_FATAL_FAILURE(OpenOnDemoData());
        LoadMsgStringTable();  // the demo's texts
        g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
        CLuaHost& host = *g_clientContext.LuaDataFiles().m_luaHost;
        host.Open();
        ASSERT_TRUE(host.LoadScript("Lua Files\\EntryQueue\\EntryQueueList", true, false));
        // The hook has to be in place before the manager is created below, because that is when
        // the script's queue list is read into the map.
        SetEntryQueueHook(&CEntryQueueMgr::AddEntryQueue);
        RegisterEntryQueueWindows();
        // Remembers whether a manager already existed, so that TearDown can put one back after
        // this test's own is gone.
        m_had = CEntryQueueMgr::GetInstance() != nullptr;
        CEntryQueueMgr::DestroyInstance();
        ASSERT_TRUE(CEntryQueueMgr::CreateInstance());
    }
    void TearDown() override {
        FreshWindows();
        CEntryQueueMgr::DestroyInstance();
        // Done while the hook and the Lua host are still there, as the new manager reads its list
        // through them.
        if (m_had) CEntryQueueMgr::CreateInstance();
        SetEntryQueueHook(nullptr);
        ResetMsgStringTable();
        g_clientContext.LuaDataFiles().m_luaHost.reset();
        DisplayTest::TearDown();
    }
    // One window a picture.
    static void FreshWindows() {
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
    }
    ::testing::AssertionResult Shows(const char* golden) {
        if (!DrawWindowsFrame(0xFFB0C4D8)) return ::testing::AssertionFailure() << "no frame";
        return testing_support::MatchesGolden(golden, ReadScreen(), kQueueScreenW, kQueueScreenH);
    }

    bool m_had = false;
};

TEST_F(EntryQueueGolden, QueueStandByAndQuestion) {
    UIWindow* queue = g_windowMgr.MakeWindow(window_ids::kEntryQueueWnd);
    ASSERT_NE(queue, nullptr);
    queue->Move(20, 20);
    EXPECT_TRUE(Shows("tests/quest/golden/entry_queue_wnd.png"));
    FreshWindows();

    auto* standBy =
        dynamic_cast<UIEntryQueueStandByWnd*>(g_windowMgr.MakeWindow(window_ids::kEntryQueueStandByWnd));
    ASSERT_NE(standBy, nullptr);
    standBy->SetInfo("Pond Duel", 2, 1);
    EXPECT_TRUE(Shows("tests/quest/golden/entry_queue_standby.png"));
    FreshWindows();

    // The question window is given no text directly, so the queue it asks about is chosen in the
    // manager before the window is made.
    CEntryQueueMgr::GetInstance()->m_current = g_entryQueueMap.Find(20);
    ASSERT_NE(g_windowMgr.MakeWindow(window_ids::kEntryQueueRequestWnd), nullptr);
    EXPECT_TRUE(Shows("tests/quest/golden/entry_queue_question.png"));
}

}  // namespace
