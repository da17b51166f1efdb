// The debug trace of map loading: the texts go nowhere.
#pragma once
#include <string_view>

inline void TraceLoad(std::string_view, std::string_view = {}) {}
