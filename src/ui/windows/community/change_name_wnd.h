// The character rename window (id 128); for now its name-width measure.
#pragma once
#include <string_view>

#include "ui/frame_wnd.h"

class UIChangeNameWnd : public UIFrameWnd {
public:
    // Whether the name's display width in the Korean code page is below limit: a single-byte
    // character counts 1, a double-byte one 2, a stray byte nothing.
    static bool IsNameShorter(std::string_view name, int limit);
};
