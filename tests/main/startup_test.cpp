// Command line, first login state, the singletons' creation order and the setup settings.
#include "main/startup.h"
#include "app/startup_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/archive_check.h"
#include "app/client_info.h"
#include "app/setup_options.h"
#include "app/startup_settings.h"
#include "core/file.h"
#include "effect/framework/effect_mgr.h"
#include "platform/fs.h"
#include "platform/registry.h"
#include "quest/quest_mgr.h"
#include "support/game_folder.h"
#include "support/kept_values.h"
#include "support/test_env.h"

using platform::registry::Root;
using testing_support::BoxRecorder;

// "Replay" wins over a token, which is then not read at all. The PC flag is found anywhere in the
// line, even inside "topcat". The client information name ends at a space or a tab, so "/account:
// x" gives an empty name rather than the default.
TEST(CommandLine, ReadsTokenFieldsReplayPcAndClientInfoName) {
    struct Case {
        std::string line;
        bool replay, token;
        std::string tok, account, edition;
        bool pc;
        std::string clientInfo;
    } cases[] = {
        {"", false, false, "", "", "", false, "clientinfo.xml"},
        {"-t:abc", false, true, "abc", "", "", false, "clientinfo.xml"},
        {"-t:abc user xxEDITION", false, true, "abc", "user", "EDITION", false, "clientinfo.xml"},
        {"-t:abc user", false, true, "abc", "user", "", false, "clientinfo.xml"},
        {"Replay -t:abc user", true, false, "", "", "", false, "clientinfo.xml"},
        {"/account:other.xml pc", false, false, "", "", "", true, "other.xml"},
        {"/account: x", false, false, "", "", "", false, ""},
        {"/account:tab\tname", false, false, "", "", "", false, "tab"},
        {"topcat", false, false, "", "", "", true, "clientinfo.xml"},
    };
    testing_support::KeptValues kept;
    kept.Keep(g_startupState);
    for (const auto& c : cases) {
        // Cleared by hand so that a text from an earlier row cannot pass for one read from this
        // line. The flags and the file name are left alone, so ReadCommandLine has to set them
        // afresh: "topcat" must bring back "clientinfo.xml" after the row that read "tab".
        g_startupState.loginToken = g_startupState.tokenAccount = g_startupState.tokenEdition = "";
        ReadCommandLine(c.line);
        EXPECT_EQ(g_startupState.isReplayStart, c.replay) << c.line;
        EXPECT_EQ(g_startupState.isTokenLogin, c.token) << c.line;
        EXPECT_EQ(g_startupState.loginToken, c.tok) << c.line;
        EXPECT_EQ(g_startupState.tokenAccount, c.account) << c.line;
        EXPECT_EQ(g_startupState.tokenEdition, c.edition) << c.line;
        EXPECT_EQ(g_startupState.isPcFlag, c.pc) << c.line;
        EXPECT_EQ(g_startupState.clientInfoFileName, c.clientInfo) << c.line;
    }
}

TEST(CommandLine, CutsOverlongFields) {
    // Overlong fields are cut, not refused: 600 characters of token become 499, and 40 of account
    // or edition become 23. The edition's length is counted without its "xx" mark.
    ReadCommandLine("-t:" + std::string(600, 't') + " " + std::string(40, 'a') + " xx" +
                    std::string(40, 'e'));
    EXPECT_EQ(g_startupState.loginToken.size(), 499u);
    EXPECT_EQ(g_startupState.tokenAccount.size(), 23u);
    EXPECT_EQ(g_startupState.tokenEdition.size(), 23u);
    ReadCommandLine("/account:" + std::string(60, 'n'));
    EXPECT_EQ(g_startupState.clientInfoFileName.size(), 43u);
}

// Service types 6 and 7 depend on the server type as well. Type 6 gives state 1 for server 0, 2
// for server 5 and 0 for server 1; type 7 gives 2 for servers 0 and 5 and 0 for server 1.
TEST(FirstLoginState, FollowsServiceAndServerType) {
    struct Case {
        int service, server, state;
    } cases[] = {
        {0, 5, 0}, {4, 0, 1}, {8, 3, 1}, {9, 0, 1},  {12, 1, 1}, {6, 0, 1}, {6, 5, 2},
        {6, 1, 0}, {2, 1, 2}, {3, 1, 2}, {19, 7, 2}, {7, 0, 2},  {7, 5, 2}, {7, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseFirstLoginState(c.service, c.server), c.state) << c.service << "/" << c.server;
}

TEST(Managers, TheStartStopsAtTheFirstSingletonTheListCouldNotMake) {
    // The managers' tables are in no test folder, and each says so.
    const testing_support::LogCapture missingTables({platform::log::Category::Ui});
    const StartupResult ok = CreateManagers();
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(ok.text, "good");

    // Two singletons are missing now, and the result must name just the earlier one in the
    // creation order. CreateManagers does not bring back what was destroyed here.
    CEffectMgr::DestroyInstance();
    CQuestMgr::DestroyInstance();
    const StartupResult failed = CreateManagers();
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.text, "CEffectMgr::CreateInstance()");
    // With the effect manager back, the next call gets past it and names the quest manager
    // instead.
    ASSERT_TRUE(CEffectMgr::CreateInstance());
    EXPECT_EQ(CreateManagers().text, "CQuestMgr::CreateInstance()");
    // Leaves both singletons in place, as later tests in this program share them.
    ASSERT_TRUE(CQuestMgr::CreateInstance());
}

// Empties the local machine's "Software" key before and after each test and starts from default
// options, so no test reads settings that another one stored.
class SetupOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::registry::DeleteKey(Root::LocalMachine, "Software");
        m_kept.Keep(g_setupOptions) = SetupOptions{};
    }
    void TearDown() override { platform::registry::DeleteKey(Root::LocalMachine, "Software"); }
    testing_support::KeptValues m_kept;
};

TEST_F(SetupOptionsTest, MissingKeysReadNothing) {
    EXPECT_FALSE(LoadSetupOptions());
    // An empty client key is not enough either: loading still reports that there are no settings,
    // which is what lets a caller tell a first start from a later one.
    platform::registry::CreateKey(Root::LocalMachine, g_clientInfoValues.regPath);
    EXPECT_FALSE(LoadSetupOptions());
}

TEST_F(SetupOptionsTest, ReadsValuesWithTheirDefaults) {
    using platform::registry::SetDword;
    platform::registry::CreateKey(Root::LocalMachine, g_clientInfoValues.setupRegPath);
    // Stored as 5 but expected back as 1, since this value is read as a switch. The sound mode
    // below keeps its number, 2.
    SetDword(Root::LocalMachine, g_clientInfoValues.regPath, "SHOWTIPSATSTARTUP", 5);
    SetDword(Root::LocalMachine, g_clientInfoValues.regPath, "SOUNDMODE", 2);
    SetDword(Root::LocalMachine, g_clientInfoValues.regPath, "ISLEGACY", 1);
    platform::registry::SetBinary(Root::LocalMachine, g_clientInfoValues.regPath, "GUIDDEVICE",
                                  std::vector<uint8_t>(16, 7));
    ASSERT_TRUE(LoadSetupOptions());
    EXPECT_EQ(g_setupOptions.showTipsAtStartup, 1u);
    EXPECT_EQ(g_setupOptions.numSampleType, 2u);  // missing: 2
    EXPECT_EQ(g_setupOptions.trilinearFilter, 0u);
    EXPECT_EQ(g_soundOn, 2u);
    EXPECT_EQ(g_setupFlags.isLegacyBoard, 1u);
    // The last of the 16 bytes, so a copy that stops short is noticed.
    EXPECT_EQ(g_setupOptions.guidDevice[15], 7);
}

TEST_F(SetupOptionsTest, MissingValuesReadAsTheFirstStartDefaults) {
    platform::registry::CreateKey(Root::LocalMachine, g_clientInfoValues.setupRegPath);
    platform::registry::SetDword(Root::LocalMachine, g_clientInfoValues.regPath, "ISLEGACY", 0);
    g_setupOptions.soundMode = 0;  // what an earlier read left must not stand in for a missing value
    ASSERT_TRUE(LoadSetupOptions());
    EXPECT_EQ(g_setupOptions.soundMode, 1u);
    // The sound switch follows the loaded mode, so the default has to reach it as well as the
    // options.
    EXPECT_EQ(g_soundOn, 1u);
    EXPECT_EQ(g_setupOptions.showTipsAtStartup, 1u);
    EXPECT_EQ(g_setupOptions.deviceName, "OpenGL");
}

TEST_F(SetupOptionsTest, DefaultsMakeTheSettingsReadable) {
    WriteDefaultSetupOptions();
    ASSERT_TRUE(LoadSetupOptions());
    EXPECT_EQ(g_setupOptions.soundMode, 1u);
    // A missing value reads as 2, as the test of the single values shows, so 0 proves that the
    // defaults were really written and read back.
    EXPECT_EQ(g_setupOptions.numSampleType, 0u);
}

// A first start's folder and default settings reach the store together, once start-up's held
// settings are saved (at the first frame); a setup tool finds the folder saved before it starts, and the
// defaults follow when it left no settings.
TEST_F(SetupOptionsTest, AFirstStartSavesTheFolderAndTheDefaultsAndTheFolderBeforeASetupTool) {
    for (const bool setupTool : {false, true}) {
        SCOPED_TRACE(setupTool ? "with a setup tool" : "without one");
        testing_support::GameFolder folder;
        // Both roots have to be empty, or this round would find the settings of the one before it
        // and not count as a first start.
        platform::registry::DeleteKey(Root::LocalMachine, "Software");
        platform::registry::DeleteKey(Root::CurrentUser, "Software");
        const std::string store = platform::registry::StoreFile();
        // The search path may be unset, and building a string from null is not allowed, so that
        // case becomes an empty text.
        const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
        if (setupTool) {
            // The tool copies the store file as it is on disk at the moment it runs. What seen.txt
            // holds was therefore saved before the tool started, not merely set in memory.
            testing_support::WriteFile("Setup.exe", "#!/bin/sh\ncp '" + store + "' seen.txt\n");
            std::filesystem::permissions("Setup.exe", std::filesystem::perms::owner_all);
            // The tool is started by its bare name, which the search path finds.
            setenv("PATH", (std::filesystem::current_path().string() + ":" + path).c_str(), 1);
        }
        ResetContextAndSetupOptions();
        // Put back before any check, so a failure below cannot leave later tests with the changed
        // path.
        setenv("PATH", path.c_str(), 1);
        // Reads the file again at every call, because the checks compare the store before and
        // after the save. A store not yet written counts as empty text.
        const auto stored = [&] {
            return std::filesystem::exists(store) ? testing_support::ReadFile(store) : "";
        };
        // Without a tool the settings wait in memory for the first frame. With one they must
        // already be on disk, since another program is about to read them.
        EXPECT_EQ(StartupSettingsHeld(), !setupTool);
        if (!setupTool) {
            EXPECT_EQ(stored().find("QelPath="), std::string::npos) << "saved before the first frame";
            SaveStartupSettings();
        }
        const std::string saved = stored();
        EXPECT_NE(saved.find("QelPath="), std::string::npos);
        EXPECT_NE(saved.find("DEVICENAME=sz:OpenGL"), std::string::npos);
        EXPECT_EQ(g_setupOptions.deviceName, "OpenGL");
        if (setupTool) {
            // The tool saw the folder, which shows the order: the save came first and the launch
            // second.
            EXPECT_NE(testing_support::ReadFile("seen.txt").find("QelPath="), std::string::npos);
        }
    }
    // TearDown clears only the local machine's key, so the current user's has to go here.
    platform::registry::DeleteKey(Root::CurrentUser, "Software");
}

// Runs a test body inside a fresh working folder.
class InFolderTest : public ::testing::Test {
protected:
    testing_support::GameFolder m_dir;
};

TEST_F(InFolderTest, AFailedArchiveStopsTheStartOnlyWhenANeededFileIsFoundNowhereElse) {
    // The archive set is shared by the whole program, so failures noted by earlier tests have to
    // be forgotten first.
    g_archiveSet.RemoveAll();
    testing_support::WriteFile("data/a.txt", "a");
    const std::string needed[] = {"a.txt", "b.txt"};
    BoxRecorder boxes;
    // b.txt exists nowhere, yet the start goes on: needed files matter only once an archive has
    // failed to open.
    EXPECT_TRUE(CheckArchivesForStart(needed)) << "no archive failed";
    // The archive does not exist, so adding it fails, and the set remembers the failure for the
    // checks that follow.
    EXPECT_FALSE(g_archiveSet.AddPak("data.dpf"));
    // The span holds just the first name, a.txt, which lies in the data folder, so the failed
    // archive does no harm and no box appears.
    EXPECT_TRUE(CheckArchivesForStart(std::span(needed, 1))) << "the data folder has it";
    EXPECT_TRUE(boxes.boxes.empty());
    // Now b.txt is asked for too. A single box names both the failed archive and the file that
    // cannot be found.
    EXPECT_FALSE(CheckArchivesForStart(needed));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              "data.dpf is missing.\nThe client cannot start without data\\b.txt, which is in no other "
              "archive and not in the data folder.");
    g_archiveSet.RemoveAll();
}

TEST_F(InFolderTest, UpdatedProgramReplacesTheOldOneOnlyWhenAccepted) {
    testing_support::WriteFile("companion", "old");
    // The new program is a script that ends at once, so nothing is left running if accepting the
    // update starts it.
    testing_support::WriteFile("companion.new", "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions("companion.new", std::filesystem::perms::owner_all);
    EXPECT_FALSE(ApplyUpdatedExecutable("companion", "missing.new"));
    {
        // The recorder answers each box with Cancel. The inner scope ends it before the one that
        // answers Ok is made.
        BoxRecorder cancel(platform::BoxAnswer::Cancel);
        EXPECT_FALSE(ApplyUpdatedExecutable("companion", "companion.new"));
        ASSERT_EQ(cancel.boxes.size(), 1u);
        EXPECT_EQ(cancel.boxes[0].caption, "Alert");
        EXPECT_EQ(cancel.boxes[0].text, "companion is changed. Press ok to restart");
    }
    // A refused update leaves the old program untouched, so the same question can be put again
    // below.
    EXPECT_EQ(testing_support::ReadFile("companion"), "old");
    BoxRecorder ok(platform::BoxAnswer::Ok);
    EXPECT_TRUE(ApplyUpdatedExecutable("companion", "companion.new"));
    EXPECT_EQ(testing_support::ReadFile("companion"), "#!/bin/sh\nexit 0\n");
    // The new file is moved into place rather than copied, otherwise the next start would offer
    // the same update again.
    EXPECT_FALSE(platform::fs::Exists("companion.new"));
}

TEST_F(InFolderTest, PatchedAiFolderIsInstalledWithABackup) {
    testing_support::WriteFile("AI/old.lua", "old");
    testing_support::WriteFile("AI_patch/new.lua", "new");
    testing_support::WriteFile("AI_backup/stale.lua", "stale");
    // The old backup goes, the current folder becomes the backup and the patch becomes the current
    // one. stale.lua must not survive, or the backup would mix files of two generations.
    SwapAiFolders();
    EXPECT_TRUE(platform::fs::Exists("AI/new.lua"));
    EXPECT_TRUE(platform::fs::Exists("AI_backup/old.lua"));
    EXPECT_FALSE(platform::fs::Exists("AI_backup/stale.lua"));
    EXPECT_FALSE(platform::fs::Exists("AI_patch"));

    SwapAiFolders();  // nothing to install: nothing moves
    // With no patch folder the current one has to stay where it is; moving it to the backup
    // regardless would leave the client without any.
    EXPECT_TRUE(platform::fs::Exists("AI/new.lua"));
}

// A read-only game folder without "savedata": the start tells once that settings cannot be saved there
// and why, and a save at exit gives the same reason, not the missing folder.
TEST_F(InFolderTest, AReadOnlyGameFolderIsToldAtStartAndItsSavesGiveThePermissionAsTheReason) {
    BoxRecorder boxes;
    const testing_support::PermissionsHold permissions;
    // Taking the write right from the folder itself makes the creation of "savedata" inside it
    // fail, although the folder can still be read.
    std::filesystem::permissions(m_dir.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    MakeSaveFolder();
    EXPECT_FALSE(WriteFileUnlessSame("SaveData\\OptionInfo.lua", "x"));
    // Given back before the checks, because a failed ASSERT leaves the test at once and the folder
    // could then not be cleaned up.
    std::filesystem::permissions(m_dir.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    // One box comes from the start and one from the failed save, in that order.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    const std::string folder = std::filesystem::current_path().string();
    EXPECT_EQ(boxes.boxes[0].text,
              "Settings cannot be saved in this folder (" + folder + "): Permission denied");
    EXPECT_EQ(boxes.boxes[1].text, "SaveData\\OptionInfo.lua\ncannot be written: Permission denied");
    EXPECT_FALSE(std::filesystem::exists("savedata"));
}
