// The log on SDL's: its categories and priorities filter the lines, our output function writes them.
#include "platform/log.h"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/log_file.h"

namespace platform::log {
namespace {

// Passes each line through SDL's log and writes out what SDL lets through. Printf hands the line
// to SDL, which compares it with the category's priority and calls Output; Output converts it to
// UTF-8, appends it to the file, offers it to the sinks and last writes standard error. The sinks
// and the file live in one State, and its mutex must be held to touch either.
struct State {
    std::mutex mutex;
    std::vector<Sink> sinks;
    LogFile file;
};

// Never destroyed: whatever runs at exit may still write a line.
State& TheState() {
    static State& state = *new State;
    return state;
}

int SdlCategory(Category category) { return SDL_LOG_CATEGORY_CUSTOM + static_cast<int>(category); }

// Null for SDL's own categories, which lie below its custom ones.
const Category* OurCategory(int sdlCategory) {
    const int index = sdlCategory - SDL_LOG_CATEGORY_CUSTOM;
    return index >= 0 && index < static_cast<int>(std::size(kCategories)) ? &kCategories[index] : nullptr;
}

SDL_LogPriority Priority(Level level) {
    switch (level) {
        case Level::Debug: return SDL_LOG_PRIORITY_DEBUG;
        case Level::Info: return SDL_LOG_PRIORITY_INFO;
        case Level::Warn: return SDL_LOG_PRIORITY_WARN;
        case Level::Error: return SDL_LOG_PRIORITY_ERROR;
        case Level::Off: break;
    }
    return SDL_NUM_LOG_PRIORITIES;  // above every line's priority
}

// SDL has more priorities than we have levels: verbose counts as Debug and critical as Error.
// SDL_NUM_LOG_PRIORITIES, which Priority gives for Off, comes back as Off.
Level LevelOf(SDL_LogPriority priority) {
    if (priority <= SDL_LOG_PRIORITY_DEBUG) return Level::Debug;
    if (priority == SDL_LOG_PRIORITY_INFO) return Level::Info;
    if (priority == SDL_LOG_PRIORITY_WARN) return Level::Warn;
    return priority < SDL_NUM_LOG_PRIORITIES ? Level::Error : Level::Off;
}

void Output(void*, int sdlCategory, SDL_LogPriority priority, const char* message) {
    const Category* category = OurCategory(sdlCategory);
    // Our texts are in the service's code page; the library's are UTF-8 already.
    const std::string text = category ? CodePageToUtf8(message, ActiveCodePage()) : std::string(message);
    const Level level = LevelOf(priority);
    std::string line = LevelName(level);
    line += ' ';
    line += category ? CategoryName(*category) : "library";
    line += ": ";
    line += text;
    line += '\n';
    State& state = TheState();
    // The sinks run under this lock and the mutex is not recursive, so a sink must not log, push
    // or pop.
    std::lock_guard lock(state.mutex);
    state.file.Append(line);
    if (category)
        for (auto sink = state.sinks.rbegin(); sink != state.sinks.rend(); ++sink)
            if ((*sink)(*category, level, text)) return;
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// Custom categories start with every line dropped: each of ours is set once, before its first use.
void SetUp() {
    static std::once_flag once;
    std::call_once(once, [] {
        SDL_LogSetOutputFunction(Output, nullptr);
        for (Category category : kCategories)
            SDL_LogSetPriority(SdlCategory(category), SDL_LOG_PRIORITY_INFO);
    });
}

}  // namespace

void SetLevel(Category category, Level level) {
    // SetUp has to come first: run later, it would put the category back to Info and lose this
    // level.
    SetUp();
    SDL_LogSetPriority(SdlCategory(category), Priority(level));
}

Level GetLevel(Category category) {
    SetUp();
    return LevelOf(SDL_LogGetPriority(SdlCategory(category)));
}

void Write(Category category, Level level, std::string_view text) {
    // Passing the text as an argument keeps a percent sign in it from being read as a format, and
    // the precision means the view needs no terminating null.
    Printf(category, level, "%.*s", static_cast<int>(text.size()), text.data());
}

void Printf(Category category, Level level, const char* format, ...) {
    // Off is a threshold, not a level for lines: its priority lies above all the others and would
    // pass every filter.
    if (level == Level::Off) return;
    SetUp();
    va_list args;
    va_start(args, format);
    SDL_LogMessageV(SdlCategory(category), Priority(level), format, args);
    va_end(args);
}

const char* LevelName(Level level) {
    static const char* const kNames[] = {"debug", "info", "warn", "error", "off"};
    // Indexed by the enum's value, so the names must stay in the order of Level.
    return kNames[static_cast<int>(level)];
}

const char* CategoryName(Category category) {
    static const char* const kNames[] = {"file", "resource", "script", "network",
                                         "ui",   "render",   "sound",  "app"};
    // The order must follow Category in the same way.
    return kNames[static_cast<int>(category)];
}

std::string DefaultFilePath() { return fs::UserFolder("XDG_STATE_HOME", ".local/state") + "/quarnell.log"; }

bool OpenFile(const std::string& path, size_t limit) {
    SetUp();
    bool opened = false;
    {
        std::lock_guard lock(TheState().mutex);
        opened = TheState().file.Open(path, limit);
    }
    // Logged only after the lock is released, because Output takes the same mutex and would
    // deadlock.
    if (!opened) Printf(Category::File, Level::Warn, "the log file %s cannot be opened", path.c_str());
    return opened;
}

void CloseFile() {
    std::lock_guard lock(TheState().mutex);
    TheState().file.Close();
}

void PushSink(Sink sink) {
    std::lock_guard lock(TheState().mutex);
    TheState().sinks.push_back(std::move(sink));
}

void PopSink() {
    std::lock_guard lock(TheState().mutex);
    if (!TheState().sinks.empty()) TheState().sinks.pop_back();
}

}  // namespace platform::log
