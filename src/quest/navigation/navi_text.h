// Navigation texts cut to the fixed buffers they were formed in, whole characters only.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// At most most bytes of text, a double-byte character that would be split left out.
std::string CutToWholeChars(std::string_view text, size_t most);
