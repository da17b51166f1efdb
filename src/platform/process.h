// Starting other programs and opening documents or web pages.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::process {

using Handle = int;  // 0 when no process was started
constexpr Handle kNoProcess = 0;

// Splits a command line at blanks; a double-quoted run keeps its blanks.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// Starts the program the command line names (no shell is involved), or kNoProcess.
Handle Start(std::string_view commandLine);
// Waits until the process ends; its exit code, or -1.
int Wait(Handle process);

// Opens a web page or document with the desktop's handler; false when nothing could open it.
bool OpenDocument(std::string_view urlOrPath);
// Lets tests see every document opened instead of opening it; an empty hook restores the normal way.
using OpenDocumentHook = std::function<bool(std::string_view)>;
void SetOpenDocumentHook(OpenDocumentHook hook);

}  // namespace platform::process
