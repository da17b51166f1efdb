// The setup settings that start-up reads from the registry, and the flags derived from them.
#pragma once
#include <cstdint>
#include <string>

#include "core/static_object.h"
#include "res/sound_mode.h"

struct SetupOptions {
    uint32_t isLegacy = 0;           // "ISLEGACY": the board-type flag
    uint32_t showTipsAtStartup = 0;  // "SHOWTIPSATSTARTUP"
    uint32_t trilinearFilter = 0;    // "TRILINEARFILTER"
    std::string deviceName;          // "DEVICENAME", shown only
    uint8_t guidDevice[16] = {};     // "GUIDDEVICE"
    uint8_t guidDriver[16] = {};     // "GUIDDRIVER"
    uint32_t soundMode = 0;          // "SOUNDMODE": 0 none, 1 plain, 2 positional
    uint32_t speakerType = 0;        // "SPEAKERTYPE"
    uint32_t digitalRateType = 0;    // "DIGITALRATETYPE": 0 22050 Hz, 1 11025 Hz, else 8000 Hz
    uint32_t digitalBitsType = 0;    // "DIGITALBITSTYPE": 0 16 bits, else 8
    uint32_t numSampleType = 0;      // "NUMSAMPLETYPE": 0 48, 1 32, else 16 handles
    std::string providerName;        // "PROVIDERNAME"
};

// Built and destroyed by the static-object list.
extern CStaticObject<SetupOptions> g_setupOptionsObject;
extern SetupOptions& g_setupOptions;
struct SetupFlags {
    uint32_t isLegacyBoard = 0;  // copied from "ISLEGACY"; read by the scene-model drawing
};

// Built and destroyed by the static-object list.
extern CStaticObject<SetupFlags> g_setupFlagsObject;
extern SetupFlags& g_setupFlags;

// Reads the settings; false while the setup tool's key or the program's key is missing.
bool LoadSetupOptions();
// Writes the settings a player expects on a first start (windowed, 1024 x 768, 32 bits, sound on).
void WriteDefaultSetupOptions();
