// Each test suite is named after the folder whose code it tests, so a folder's tests are found in one place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// The folders of tests/ that are not one folder's suite: shared helpers, the fuzz targets and the
// whole-client run.
const std::set<std::string> kNotSuites = {"support", "fuzz", "smoke"};

// The names of every folder under root, at any depth.
std::set<std::string> FolderNames(const fs::path& root) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_directory()) names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(SuiteNames, EverySuiteIsNamedAfterAFolderOfTheSourceTheToolsOrTheScripts) {
    const char* source = std::getenv("QN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::set<std::string> folders = FolderNames(fs::path(source) / "src");
    folders.insert("tools");
    folders.insert("scripts");
    int suites = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(source) / "tests")) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || kNotSuites.count(name)) continue;
        ++suites;
        EXPECT_TRUE(folders.count(name))
            << "tests/" << name << " names no folder under src/, nor tools/ or scripts/";
    }
    EXPECT_GT(suites, 0);
}
