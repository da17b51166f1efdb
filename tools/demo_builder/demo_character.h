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
// The motions of a player character's action: as many as the client's sprite-data table holds for
// the first job's body, which it checks while the character attacks (a body that differs ends the
// game). Head and headgear keep the body's count.
int DemoPcMotions(int action);
// A monster's: standing, walking, attacking, hit and dying, in eight directions each.
constexpr int kDemoMonsterActions = 40;

// Every motion anchored at the foot point: the client joins a head to its body, and headgear to its
// head, through their anchors, and without them an accessory keeps whatever head offset the last
// character drawn left.
ActionFile AnchoredAtFootPoint(ActionFile file);

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoCharacterFiles();
