// The demo data's character selection pictures: the window's face, slot box and buttons, and one
// small standing figure (body and head fitted by anchors) for the slot previews, which the equipment
// window's figure shares.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoSelectCharFiles();
// The equipment window's extra figure parts: a second hair style and three headgear.
std::vector<std::pair<std::string, std::string>> DemoEquipFigureFiles();
// The window's texts of the message table that the built-in texts lack, by number.
void AddDemoSelectCharTexts(std::vector<std::string>& texts);
