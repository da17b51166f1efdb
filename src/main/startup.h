// Process start-up and shutdown.
#pragma once
#include <string>

#include "platform/process.h"

struct StartupResult {
    bool ok;
    std::string text;  // the failing step, or "good"
};

// Brings the client up, runs the modes until quit, takes it down; the process exit code. A key
// script file, when named, types into the client (whole-client tests).
int WinMain(const std::string& commandLine, const std::string& keyScriptFile = {});

// Makes the settings folder "savedata" where it is missing; a game folder where it cannot be made
// (read-only) is told to the player once, with the reason, and the start goes on.
void MakeSaveFolder();
// Sets the replay, token, pc and client-information globals from the command line.
void ReadCommandLine(const std::string& commandLine);
// Resets the client context, then reads the setup settings, writing the defaults where none are;
// without a setup tool, the writes are held for one save at the first frame (app/startup_settings.h).
void ResetContextAndSetupOptions();
int ChooseFirstLoginState(int serviceType, int serverType);
bool InitDevices();
// Checks that the singletons were made and loads what they read at start; the failing step, if any.
StartupResult CreateManagers();
bool ApplyUpdatedExecutable(const std::string& programFile, const std::string& newCopy);
void SwapAiFolders();
platform::process::Handle RunProgram(const std::string& commandLine);
