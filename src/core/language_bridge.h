// What the text tables need of the language object: the language folder's copy of a file and
// the charset tag. One place, so the language object can take over with a one-line change each.
#pragma once
#include <string>

// The language folder's copy of name when it exists, else name.
std::string LocalizedPath(const char* name);
// Whether texts carry charset tags on this service.
bool IsCharsetTagging();
// The charset tag of the user's default language ("|%02x"); empty while tagging is off.
std::string UserCharsetTag();
