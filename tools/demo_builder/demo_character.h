// The layer files of the road's character that the body files leave: the hair, three headgear
// pieces and the hair and body palettes its appearance names.
#pragma once
#include <string>
#include <utility>
#include <vector>

// A player character's actions, as the client picks them: thirteen kinds (standing, walking, sitting
// ...) in eight directions each. The body, head, headgear and image-frame files hold them all, so a
// walking or sitting character shows every layer.
constexpr int kDemoPcActions = 104;
// A monster's: standing, walking, attacking, hit and dying, in eight directions each.
constexpr int kDemoMonsterActions = 40;

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoCharacterFiles();
