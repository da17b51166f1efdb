// The picture files of the status bar's state icons.
#pragma once
#include <cstdint>

class CStatusIcons {
public:
    // The picture of a state in display group 0-3; null for none.
    const char* GetEfstImgFileName(uint32_t state, int group);
};
