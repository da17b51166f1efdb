// What the pet, homunculus and mercenary windows share: the saved layout record they keep and write
// back.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

struct WndInfo;

class UICompanionInfoWnd : public UIFrameWnd {
public:
    void StoreInfo() override;

    WndInfo* m_layout = nullptr;

protected:
    // Message 34: the record kept (reset when invalid) and the window moved to it.
    void KeepLayout(intptr_t record);
};
