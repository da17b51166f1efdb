// Screenshots of the modes.
#include "app/mode.h"

// Least stand-in until screenshots are built: the request stays pending.
void CMode::ProcessScreenShot() {}
