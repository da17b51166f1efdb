// The replay windows over the demo's texts and pictures, with the replay folder in a temporary
// folder of recordings the test writes, and the window harness catching mode messages and boxes.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "support/fresh_state.h"
#include "support/test_env.h"
#include "support/window_harness.h"

class UIWindow;

namespace replay_test {

class ReplayWindowsTest : public testing_support::FreshStateTest, protected testing_support::UIHarness {
protected:
    void SetUp() override;
    void TearDown() override;
    // A recording in the folder by the given character on a server type, played 1:02:03; closed
    // (finished) or left as a recording under way.
    void WriteRecording(const std::string& name, uint32_t serverType, bool finished = true) const;
    // The window is queued for removal, as a window removes itself.
    static bool Removed(const UIWindow* window);
    // The texts of the boxes shown, less the demo's missing-picture reports.
    std::vector<std::string> BoxTexts() const;

    testing_support::TempDir m_folder;
    testing_support::BoxRecorder m_boxes{platform::BoxAnswer::Ok};
};

}  // namespace replay_test
