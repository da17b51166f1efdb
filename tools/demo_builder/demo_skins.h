// The demo game folder's interface skins: one as a folder, one as a zip archive, each recolouring the
// title bar and the colour chip.
#pragma once
#include <string>
#include <utility>
#include <vector>

// The skins' names in the "skin" folder.
inline constexpr const char* kDemoFolderSkinName = "Slate";
inline constexpr const char* kDemoZipSkinName = "Ember";

// Files by their names below the game folder.
std::vector<std::pair<std::string, std::string>> DemoSkinFiles();
