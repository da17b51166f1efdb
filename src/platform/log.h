// The program's log: lines by category and level, on standard error and in a file kept by size.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform::log {

enum class Category { File, Resource, Script, Network, Ui, Render, Sound, App };
inline constexpr Category kCategories[] = {Category::File,    Category::Resource, Category::Script,
                                           Category::Network, Category::Ui,       Category::Render,
                                           Category::Sound,   Category::App};
enum class Level { Debug, Info, Warn, Error, Off };

// A category drops the lines below its level; every category starts at Info.
void SetLevel(Category category, Level level);
Level GetLevel(Category category);

// One line. The text is in the active code page; the log writes it out as UTF-8.
void Write(Category category, Level level, std::string_view text);
void Printf(Category category, Level level, const char* format, ...) __attribute__((format(printf, 3, 4)));

// "warn", "resource", ...: the words the lines carry.
const char* LevelName(Level level);
const char* CategoryName(Category category);

// $XDG_STATE_HOME/quarnell/quarnell.log, by default under ~/.local/state/.
std::string DefaultFilePath();
constexpr size_t kDefaultFileLimit = size_t(1) << 20;
// Lines go to the file at path too, each stamped with the time, creating its folder. A line that
// would take the file past limit first moves it aside to path + ".1", replacing the older one.
// False when the file cannot be opened; the lines still reach standard error.
bool OpenFile(const std::string& path, size_t limit = kDefaultFileLimit);
void CloseFile();

// Sinks let tests see the lines. Each line of ours is offered to the sinks, the newest first, before
// standard error, text in UTF-8; a line one takes (returning true) goes no further but to the file.
using Sink = std::function<bool(Category, Level, const std::string& utf8)>;
void PushSink(Sink sink);
// Removes the newest sink.
void PopSink();

}  // namespace platform::log
