// A fresh program state for the tests that need one, rebuilt through the ordered static-object list.
#pragma once
#include <gtest/gtest.h>

namespace testing_support {

// Destroys every program-wide object in the list's order and builds them again.
void RebuildProgramState();

// Each test starts from a fresh program state and leaves one behind, whatever ran before or after.
class FreshStateTest : public testing::Test {
protected:
    void SetUp() override { RebuildProgramState(); }
    void TearDown() override { RebuildProgramState(); }
};

}  // namespace testing_support
