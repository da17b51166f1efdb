// Least stand-in for the crash handler.
#include "app/crash_dump.h"

bool InstallCrashHandler(void (*)()) { return true; }
void RemoveCrashHandler() {}
