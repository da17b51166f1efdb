// Least stand-in for the hot-key editor window (id 156) until it is built: while it exists every key
// goes to its key capture.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UIHotKeyWnd : public UIFrameWnd {
public:
    virtual void CaptureKey(uint32_t vkey) { (void)vkey; }
};
