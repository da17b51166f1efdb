// The map-name rules of the game mode: instance maps without their number, and the frame's
// background colour by map.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// An instance map's name without its three-digit instance number ("0011@cloud" -> "1@cloud"), cut
// to 15 characters.
std::string StripInstancePrefix(const std::string& name);
bool IsNameInList(std::initializer_list<std::string_view> names, std::string_view name);
// Characters 4 on (counted from 1) hold the instance map's name after its three-digit number.
bool IsInstanceNameAt(std::string_view name, std::string_view instance);
// The frame's background colour for a map: the first listed colour whose maps hold the name, then
// the instance overrides; 0 for any other map.
uint32_t GetMapBackgroundColor(const char* mapName);
