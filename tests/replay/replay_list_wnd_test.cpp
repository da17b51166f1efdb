// The replay file list (186): the chosen file's header lines, a click below the rows, and play by the
// server-type rule, with the unfinished and the foreign recordings refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "replay/replay_controls.h"
#include "replay/replay_file_mgr.h"
#include "replay/replay_mgr.h"
#include "replay/select_replay_data_wnd.h"
#include "replay_windows_fixture.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/static_controls.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace replay_test {
namespace {

// Drives the replay file list by window messages and checks the header lines it shows, the mode
// messages it sends and the boxes it raises. Each test writes its recordings first, because
// MakeList scans the folder, fills the list from the scan and then selects a row. Outcomes are
// read from the window's own fields, from the harness's m_modeMsgs and from the box recorder,
// while the replay manager's Store() tells whether a file was left open.
class ReplayListWnd : public ReplayWindowsTest {
protected:
    // The list window filled as the login fills it, with the named file chosen.
    UISelectReplayDataWnd* MakeList(const std::string& chosen) {
        CReplayFileMgr& files = *GetReplayFileMgr();
        files.ScanFolder();
        auto* list =
            dynamic_cast<UISelectReplayDataWnd*>(g_windowMgr.MakeWindow(window_ids::kSelectReplayDataWnd));
        if (!list) return nullptr;
        // Row 0 stays the choice when no scanned file has the chosen name, so a misspelt name
        // selects the first file instead of failing.
        int row = 0;
        for (int i = 0; i < files.GetFileCount(); ++i) {
            list->AddFileName(files.GetFileName(i));
            if (chosen == files.GetFileName(i)) row = i;
        }
        // The row is chosen by message, not by writing m_selected, so that the window reads the
        // file's header and the lines are ready when MakeList returns.
        list->SendMsg(nullptr, kCtlSelectRow, row, 0, 0, 0);
        return list;
    }
    static std::vector<std::string> Lines(const UISelectReplayDataWnd& list) {
        std::vector<std::string> lines;
        for (const UIStaticText* line : list.m_lines) lines.push_back(line->GetText());
        return lines;
    }
    bool Sent(int msg) const { return std::count(m_modeMsgs.begin(), m_modeMsgs.end(), msg) > 0; }
};

TEST_F(ReplayListWnd, TheChosenFileShowsItsHeaderAndAClickBelowTheRowsClearsTheLines) {
    WriteRecording("walk.qrp", 1);
    UISelectReplayDataWnd* list = MakeList("walk.qrp");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Lines(*list),
              (std::vector<std::string>{"Service Info : Vindel", "Character Name : Tessaly",
                                        "Map Name : brook_field.rsw", "Record Time: 2026-3-9 14: 05: 07",
                                        "Play Time: 01: 02: 03"}));
    EXPECT_EQ(GetReplayMgr()->Store(), nullptr) << "the file is closed at once";

    // Two pixels above the bottom edge: with a single file listed, this point lies under the last
    // row and selects nothing.
    list->m_list->OnLBtnDown(5, list->m_list->GetHeight() - 2);
    EXPECT_EQ(list->m_list->m_selected, -1);
    // Five empty strings: the line controls stay in the window and only their text goes.
    EXPECT_EQ(Lines(*list), std::vector<std::string>(5));
    list->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    EXPECT_FALSE(Sent(mode_msgs::kLoginReplayStart)) << "no row, no play";
    EXPECT_TRUE(BoxTexts().empty());
}

// Both files are recorded with server type 4. Own type 4 matches and own type 2 plays the file
// although it differs, while own type 0 is refused with a box. The unfinished file is refused even
// though its type matches.
TEST_F(ReplayListWnd, PlayStartsForTheSameOrALocalServerTypeAndRefusesOthers) {
    WriteRecording("walk.qrp", 4);
    WriteRecording("cut.qrp", 4, false);
    struct Case {
        const char* file;
        int ownServerType;
        bool starts;
        const char* box;
    };
    const Case cases[] = {{"walk.qrp", 4, true, nullptr},
                          {"walk.qrp", 2, true, nullptr},
                          {"walk.qrp", 0, false, "Server No Matching"},
                          {"cut.qrp", 4, false, "No Replay File."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " on server type " + std::to_string(c.ownServerType));
        // Boxes and mode messages pile up over the passes; without clearing, an earlier start
        // would satisfy Sent and an old box would spoil the exact comparison.
        m_boxes.boxes.clear();
        m_modeMsgs.clear();
        g_serviceSettings.serverType = c.ownServerType;
        UISelectReplayDataWnd* list = MakeList(c.file);
        ASSERT_NE(list, nullptr);
        // The unfinished file is already reported in the second line when its row is selected,
        // before OK is pressed.
        if (c.file == std::string("cut.qrp")) {
            EXPECT_EQ(Lines(*list)[1], "No Replay File.");
        }
        list->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
        EXPECT_EQ(Sent(mode_msgs::kLoginReplayStart), c.starts);
        // A started replay queues the list window for removal, and a refused one keeps it open for
        // another choice.
        EXPECT_EQ(Removed(list), c.starts);
        EXPECT_EQ(BoxTexts(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        if (!c.starts) {
            EXPECT_EQ(GetReplayMgr()->Store(), nullptr) << "a refused file is closed";
        }
        // Closes whatever this pass left open, so that the next one begins without a store.
        GetReplayMgr()->Close();
        // A window that started play has queued its own removal; a refused one is still up and
        // must be deleted here before the next pass makes its own.
        if (!c.starts) g_windowMgr.DeleteWindow(window_ids::kSelectReplayDataWnd);
    }
}

TEST_F(ReplayListWnd, BackGoesToTheServerListAndTheArrowsMoveWithinTheList) {
    WriteRecording("a.qrp", 0);
    WriteRecording("b.qrp", 0);
    UISelectReplayDataWnd* list = MakeList("a.qrp");
    ASSERT_NE(list, nullptr);
    // Three presses over two rows: the selection goes from 0 to 1 and stays there, neither
    // wrapping nor running past the end. The file manager's m_selection has to follow the list's.
    for (int i = 0; i < 3; ++i) list->SendMsg(nullptr, kMsgArrowDown, 0, 0, 0, 0);
    EXPECT_EQ(list->m_list->m_selected, 1);
    EXPECT_EQ(GetReplayFileMgr()->m_selection, 1);
    list->SendMsg(nullptr, kMsgArrowUp, 0, 0, 0, 0);
    EXPECT_EQ(GetReplayFileMgr()->m_selection, 0);

    // The manager is put into a playback mode first, so that finding it idle afterwards proves
    // that command 358 reset it.
    GetReplayMgr()->SetMode(CReplayMgr::kPlaybackHeld);
    list->SendMsg(nullptr, kMsgCommand, 358, 0, 0, 0);
    EXPECT_EQ(GetReplayMgr()->m_mode, CReplayMgr::kIdle);
    EXPECT_TRUE(Sent(mode_msgs::kLoginReplayAccount));
    EXPECT_TRUE(Removed(list));
}

}  // namespace
}  // namespace replay_test
