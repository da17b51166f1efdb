// Two texts side by side: a chat room's title and password, a name and its value.
#pragma once
#include <string>

struct StringPair {
    std::string first;
    std::string second;
};
