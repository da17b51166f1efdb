// The crash handler.
#pragma once

// Least stand-in until the crash dump is built: installs nothing.
bool InstallCrashHandler(void (*callback)());
void RemoveCrashHandler();
