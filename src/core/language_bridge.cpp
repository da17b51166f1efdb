// Least stand-in until language handling is built: no language folder, charset tagging off.
#include "core/language_bridge.h"

std::string LocalizedPath(const char* name) { return name; }
bool IsCharsetTagging() { return false; }
std::string UserCharsetTag() { return {}; }
