// The window manager's block of window states, read by the tagged-record walk.
#include <gtest/gtest.h>

#include <vector>

#include "core/tagged_records.h"
#include "ui/ui_fixture.h"

namespace tagged_record_test {
namespace {

using Bytes = std::vector<uint8_t>;

class WindowStateBlock : public UITest {};

TEST_F(WindowStateBlock, AnIdWithoutAClassIsPassedOver) {
    Bytes block;
    AppendTagged(block, 20000);
    AppendTagged(block, uint16_t(20100 + 349), Bytes{1, 2, 3, 4});  // no window has this id
    AppendTagged(block, uint16_t(20100 + 15), Bytes{1});
    const size_t whole = block.size();
    AppendTagged(block, 20001);
    EXPECT_EQ(g_windowMgr.ApplyReplayState(block), int(whole + 6));
    EXPECT_EQ(g_windowMgr.GetWindow(349), nullptr);
    EXPECT_NE(g_windowMgr.GetWindow(15), nullptr);
}

}  // namespace
}  // namespace tagged_record_test
