// The whole client as a child process: started headless in a copy of the demo folder.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "app/key_script.h"

namespace smoke {

// How long a test waits for the client to do what it waits for, as the client's own key-script waits
// do: each wait ends on its event, so the limit only bounds a failed run.
constexpr int kEventLimitMs = int(CKeyScript::kDefaultLimitMs);

// Copies the demo game folder to game, without the folders a run must make itself.
void CopyDemoFolder(const std::string& game);
// Starts the client in game with home as its settings, state and home folder and the given
// arguments; its standard error goes to errorFile when one is named. 0 when it could not be started.
// With permissionsHold, file permissions bind the client even when the tests run as the superuser.
pid_t StartClient(const std::string& game, const std::string& home, const std::string& errorFile = "",
                  const std::vector<std::string>& args = {}, bool permissionsHold = false);
// Waits at most ms for the child to end; true with its status when it did. An ended client whose log
// tells of a file it could not find fails the test.
bool WaitForExit(pid_t pid, int ms, int& status);
// How often what occurs in text (overlaps counted), to count the lines a run wrote.
size_t Occurrences(const std::string& text, const std::string& what);

}  // namespace smoke
