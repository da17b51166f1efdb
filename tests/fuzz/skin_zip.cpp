// Fuzz target: a zipped interface skin, found in "skin" and unpacked as when it is chosen.
#include "fuzz_support.h"
#include "ui/skin_mgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    fuzz::PutGameFile("skin/Fuzz.zip", data, size);
    CSkinMgr skins;  // removes what it unpacked when it goes
    skins.m_skinName = "Fuzz";
    skins.ScanSkins();
    skins.FlushBitmaps(skins.m_currentIndex);
    skins.UnpackSkin();
    return 0;
}
