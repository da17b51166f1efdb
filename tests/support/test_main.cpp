// The entry of every test program: the program-wide objects exist around the tests, as they do
// around the client's own start-up, and each test meets them in their start state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "main/static_initialisers.h"
#include "platform/clock.h"
#include "platform/registry.h"
#include "platform/unsaved_files.h"
#include "support/fresh_state.h"
#include "support/test_env.h"

extern char** environ;

namespace {

using Environment = std::map<std::string, std::string>;

Environment CurrentEnvironment() {
    Environment variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const size_t equals = text.find('=');
        if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    return variables;
}

// Whatever ran before, in whatever order the shuffle chose, a test starts from rebuilt program-wide
// objects (an empty resource cache among them), the environment the run began with (the settings
// folder, the language), the settings read afresh from there (no save failure said yet) and the real clock.
class FreshStateEachTest : public testing::EmptyTestEventListener {
public:
    FreshStateEachTest() : m_start(CurrentEnvironment()) {}

private:
    void OnTestStart(const testing::TestInfo&) override {
        for (const auto& [name, value] : CurrentEnvironment())
            if (!m_start.contains(name)) unsetenv(name.c_str());
        for (const auto& [name, value] : m_start) setenv(name.c_str(), value.c_str(), 1);
        platform::registry::Reload();
        platform::ForgetUnsavedFiles();
        platform::UseManualClock(false);
        testing_support::RebuildProgramState();
    }

    const Environment m_start;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    {
        // The test programs run where no item-information file is.
        const testing_support::ItemInfoBoxesIgnored itemInfo;
        BuildStaticObjects();
    }
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStateEachTest);
    const int result = RUN_ALL_TESTS();
    DestroyStaticObjects();
    return result;
}
