// A file's place as the chat lines tell it to the player.
#pragma once
#include <string>
#include <string_view>

// The file of a client name ('\' between folders) as the player finds it on disk: under the game
// folder when it lies there, with '/' between the folders and each existing name in its case on disk.
// The Korean face draws a backslash as a won sign, so a line never shows one.
std::string ShownPath(std::string_view name, std::string_view gameFolder);
