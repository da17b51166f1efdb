// The layer files of the road's character that the body files leave: the hair, three headgear
// pieces and the hair and body palettes its appearance names.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "writers/action_writer.h"

// A player character's actions, as the client picks them: thirteen kinds (standing, walking, sitting
// ...) in eight directions each. The body, head, headgear and image-frame files hold them all, so a
// walking or sitting character shows every layer.
constexpr int kDemoPcActions = 104;
// A monster's: standing, walking, attacking, hit and dying, in eight directions each.
constexpr int kDemoMonsterActions = 40;

// Every motion anchored at the foot point: the client joins a head to its body, and headgear to its
// head, through their anchors, and without them an accessory keeps whatever head offset the last
// character drawn left.
ActionFile AnchoredAtFootPoint(ActionFile file);

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoCharacterFiles();
