// Start-up removes what killed saves left and nothing else.
#include "main/killed_save_leftovers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/game_folder.h"

TEST(KilledSaveLeftovers, GoAtStartWhileOtherFilesBesideThemStay) {
    testing_support::GameFolder game;
    // A leftover is a known save name followed by a dot and exactly six letters or digits, or a
    // replay ending in ".part".
    const char* leftovers[] = {"savedata/OptionInfo.lua.a1B2c3",
                               "savedata/ChatWndInfo_U.lua.ZZ9zz9",
                               "savedata/UserKeys.lua.x0x0x0",
                               "ScreenShot/screen007.jpg.Qw3rty",
                               "ScreenShot/shopscreenServer012.bmp.000000",
                               "Replay/Duel.qrp.part"};
    // Near misses: the finished files themselves, endings of three or seven characters, one with a
    // dash, names and extensions that are not the client's saves, and a ".part" that belongs to no
    // replay.
    const char* kept[] = {"savedata/OptionInfo.lua",
                          "savedata/OptionInfo.lua.bad",
                          "savedata/OptionInfo.lua.abc",
                          "savedata/OptionInfo.lua.a1B2c3d",
                          "savedata/OptionInfo.lua.a1-2c3",
                          "savedata/Other.lua.a1B2c3",
                          "savedata/notes.txt.a1B2c3",
                          "ScreenShot/screen007.jpg",
                          "ScreenShot/screen007.png.Qw3rty",
                          "Replay/Duel.qrp",
                          "Replay/notes.part"};
    for (const char* name : leftovers) game.Put(name, "x");
    // Both lists are on disk before the single removal, so a rule that matches too widely would
    // take a neighbour along and fail below.
    for (const char* name : kept) game.Put(name, "x");
    RemoveKilledSaveLeftovers();
    for (const char* name : leftovers) EXPECT_FALSE(std::filesystem::exists(game / name)) << name;
    for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(game / name)) << name;
}
