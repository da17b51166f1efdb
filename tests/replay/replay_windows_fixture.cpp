// The replay windows' fixture: the demo's archive and texts, the windows' makers and a folder of
// recordings.
#include "replay_windows_fixture.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "core/file.h"
#include "replay/replay_file_mgr.h"
#include "replay/replay_mgr.h"
#include "replay/replay_store.h"
#include "replay/replay_windows.h"
#include "support/game_folder.h"
#include "ui/window_mgr.h"

namespace replay_test {

// Prepares the demo archive, the texts, the window makers and a file manager that points at a
// temporary folder, then lets tests fill that folder with recordings. A recording is made by
// running a separate replay manager over a memory store and saving the bytes it wrote. The
// remaining helpers read the window manager's delete queue and the recorded boxes, so tests can
// check a window's effects without drawing it.
void ReplayWindowsTest::SetUp() {
    FreshStateTest::SetUp();
    Install();
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    LoadBuiltinTexts();
    RegisterReplayWindows();
    CReplayFileMgr* files = GetReplayFileMgr();
    files->m_folder = m_folder.path();
    files->SetReplayMgr(GetReplayMgr());
}

void ReplayWindowsTest::TearDown() {
    Uninstall();
    FreshStateTest::TearDown();
}

void ReplayWindowsTest::WriteRecording(const std::string& name, uint32_t serverType, bool finished) const {
    // A manager of its own, so that writing a file leaves no open store in the one the windows
    // use.
    CReplayMgr writer;
    ASSERT_TRUE(writer.OpenStore(std::make_unique<MemoryReplayStore>(), CReplayMgr::kOpenForWriting));
    ASSERT_TRUE(writer.SetClientInfo({2026, 3, 9, 0, 14, 5, 7}, "Tessaly", "brook_field.rsw", 0, 40, 41, 2, 0,
                                     serverType, 1));
    ASSERT_TRUE(writer.WriteHeader(CReplayMgr::kHeaderStart));
    writer.BeginPacketChunk();
    // 3600 + 120 + 3 seconds give 3723000 ms, which the list shows as 01: 02: 03. It is set before
    // the closing header is written.
    writer.m_totalTime = (3600 + 2 * 60 + 3) * 1000;
    // Under way: the periodic rewrite marks it so, as a recording that never stopped leaves it.
    if (finished)
        ASSERT_TRUE(writer.WriteHeader(CReplayMgr::kHeaderFinal));
    else
        for (int frame = 0; frame < 1200; ++frame) writer.WriteHeader(CReplayMgr::kHeaderPeriodic);
    // Refers to bytes inside the writer's store, so they must be saved before the writer goes out
    // of scope.
    const auto& bytes = dynamic_cast<const MemoryReplayStore*>(writer.Store())->m_bytes;
    std::ofstream(m_folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool ReplayWindowsTest::Removed(const UIWindow* window) {
    // The pointer is only compared with the queue's entries and never followed.
    const auto& queue = g_windowMgr.m_deleteQueue;
    return std::find(queue.begin(), queue.end(), window) != queue.end();
}

std::vector<std::string> ReplayWindowsTest::BoxTexts() const {
    // rfind with position 0 can match only at the start, so a box is left out only if its text
    // begins with the prefix.
    std::vector<std::string> texts;
    for (const auto& box : m_boxes.boxes)
        if (box.text.rfind("ResourceError", 0) != 0) texts.push_back(box.text);
    return texts;
}

}  // namespace replay_test
