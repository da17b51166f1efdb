// The spam-filter plug-in loader with a plug-in built for the tests, which counts its calls.
#include "table/spam_filter_plugin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/fs.h"
#include "platform/library.h"
#include "support/game_folder.h"
#include "support/test_env.h"

namespace {

// Runs the plug-in loader against a real shared library that records its calls. The test copies
// the library into its game folder, opens it once itself and then lets the loader open the same
// file, so both see one set of counters. The loader is a single global object made by
// CreateSpamFilterPlugin and removed by DestroySpamFilterPlugin, and each test must start without
// one. The other tests leave the library out to see what the loader does then.
std::string PluginFile() {
    const char* binary = std::getenv("QN_BINARY_DIR");
    return std::string(binary ? binary : ".") + "/libtable_test_plugin.so";
}

// The plug-in's counters, read through a handle of the test's own, which also keeps the library
// (and its counts) loaded between creations.
class CountingPlugin {
public:
    explicit CountingPlugin(const std::string& path) : m_handle(platform::LoadLibraryFile(path)) {}
    ~CountingPlugin() { platform::FreeLibraryFile(m_handle); }
    template <typename T>
    T Call(const char* name) const {
        // The cast fits only exports that take no arguments and return T. A name that is not found
        // gives a zero or null T, so a misspelt counter reads as 0.
        auto function = reinterpret_cast<T (*)()>(platform::FindExport(m_handle, name));
        return function ? function() : T{};
    }
    bool Loaded() const { return m_handle != nullptr; }

private:
    platform::LibraryHandle m_handle;
};

class SpamFilterPluginTest : public testing_support::GameFolderTest {
protected:
    // The loader is global and would outlive the test. Destroying it here also covers a test that
    // an ASSERT ends early, and it happens before the base class cleans up.
    ~SpamFilterPluginTest() override { DestroySpamFilterPlugin(); }
};

// The client's lookup finds the library whatever the case of its folder and file names.
TEST_F(SpamFilterPluginTest, LoadsThePluginOnceAndHandsItReceivedText) {
    std::filesystem::create_directories("Data");
    std::filesystem::copy_file(PluginFile(), "Data/NoSpam.DLL");
    // Opened before the loader exists, so the counts start at 0 and are not lost when the loader
    // lets go of the library.
    const CountingPlugin plugin(path() + "/Data/NoSpam.DLL");
    ASSERT_TRUE(plugin.Loaded());
    testing_support::BoxRecorder boxes;

    ASSERT_TRUE(CreateSpamFilterPlugin());
    CSpamFilterPlugin& filter = *GetSpamFilterPlugin();
    EXPECT_TRUE(filter.IsReady());
    EXPECT_TRUE(filter.IsLoaded());
    EXPECT_EQ(plugin.Call<int>("CountedLoadConfigCalls"), 1);
    // A second creation is refused: it keeps the same object and does not run LoadConfig again.
    EXPECT_FALSE(CreateSpamFilterPlugin());
    EXPECT_EQ(GetSpamFilterPlugin(), &filter);
    EXPECT_EQ(plugin.Call<int>("CountedLoadConfigCalls"), 1);

    char line[] = "buy cheap gold";
    // The plug-in returns 1000 plus its number of calls, so 1001 shows that its own result is
    // passed back.
    EXPECT_EQ(filter.FilterReceived(line), 1001);
    // The length leaves out the NUL: "buy cheap gold" has 14 characters.
    EXPECT_EQ(plugin.Call<uint32_t>("LastLength"), 14u);
    EXPECT_EQ(plugin.Call<uint32_t>("LastPacket"), 141u);
    EXPECT_STREQ(plugin.Call<const char*>("LastText"), "buy cheap gold");
    EXPECT_STREQ(line, "buy cheap gold");  // the pointer the plug-in changed is not taken back
    char empty[] = "";
    // Empty text is handed on too, with length 0, and is not answered by the loader itself.
    EXPECT_EQ(filter.FilterReceived(empty), 1002);
    EXPECT_EQ(plugin.Call<uint32_t>("LastLength"), 0u);
    EXPECT_EQ(plugin.Call<int>("CountedOnRecvCalls"), 2);
    EXPECT_TRUE(boxes.boxes.empty());

    DestroySpamFilterPlugin();
    EXPECT_EQ(GetSpamFilterPlugin(), nullptr);
    ASSERT_TRUE(CreateSpamFilterPlugin());
    // The count goes on from 1 because the test's own handle kept the library loaded; a fresh load
    // would have started again at 0.
    EXPECT_EQ(plugin.Call<int>("CountedLoadConfigCalls"), 2);
}

TEST_F(SpamFilterPluginTest, AMissingPluginShowsOneBoxAndTheLoaderStillExists) {
    testing_support::BoxRecorder boxes;
    // Creation reports that the loader object was made, not that the library was found; IsLoaded
    // tells the two apart.
    EXPECT_TRUE(CreateSpamFilterPlugin());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Could not laod NoSpam.dll");
    EXPECT_EQ(boxes.boxes[0].caption, "Error");
    EXPECT_EQ(boxes.boxes[0].buttons, platform::BoxButtons::Ok);
    EXPECT_FALSE(boxes.boxes[0].hasOwner);
    CSpamFilterPlugin& filter = *GetSpamFilterPlugin();
    EXPECT_TRUE(filter.IsReady());
    EXPECT_FALSE(filter.IsLoaded());
    char line[] = "hello";
    // With no library to call, the filter returns 0, a value the counting plug-in does not give.
    EXPECT_EQ(filter.FilterReceived(line), 0);
    EXPECT_FALSE(CreateSpamFilterPlugin());
    EXPECT_EQ(boxes.boxes.size(), 1u);
    DestroySpamFilterPlugin();
    EXPECT_EQ(GetSpamFilterPlugin(), nullptr);
}

TEST_F(SpamFilterPluginTest, BuildPathNamesThePluginBesideTheProgram) {
    // The library is absent here too, so creation shows a box; the recorder takes it, and its
    // content is left to the test above.
    testing_support::BoxRecorder boxes;
    ASSERT_TRUE(CreateSpamFilterPlugin());
    GetSpamFilterPlugin()->BuildPath();
    const std::string built = GetSpamFilterPlugin()->GetPath();
    EXPECT_EQ(built, platform::fs::ProgramDirectory() + "\\data\\nospam.dll");
}

}  // namespace
