// The setup settings in the registry, as the setup tool leaves them.
#include "app/setup_options.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "app/client_info.h"
#include "platform/registry.h"
#include "world/model_node.h"

CStaticObject<SetupOptions> g_setupOptionsObject;
constinit SetupOptions& g_setupOptions = g_setupOptionsObject.Object();
CStaticObject<SetupFlags> g_setupFlagsObject;
constinit uint32_t& g_isLegacyBoard = g_setupFlagsObject.Object().isLegacyBoard;

namespace {

using platform::registry::Root;

void ReadDword(const char* name, uint32_t& out) {
    if (auto v = platform::registry::QueryDword(Root::LocalMachine, g_regPath, name)) out = *v;
}

void ReadString(const char* name, size_t size, std::string& out) {
    if (auto v = platform::registry::QueryString(Root::LocalMachine, g_regPath, name))
        out = v->substr(0, size - 1);
}

void ReadGuid(const char* name, uint8_t (&out)[16]) {
    auto v = platform::registry::Query(Root::LocalMachine, g_regPath, name);
    if (v && v->data.size() >= 16) std::memcpy(out, v->data.data(), 16);
}

}  // namespace

bool LoadSetupOptions() {
    if (!platform::registry::KeyExists(Root::LocalMachine, g_setupRegPath)) return false;
    if (!platform::registry::KeyExists(Root::LocalMachine, g_regPath)) return false;
    SetupOptions& o = g_setupOptions;
    ReadDword("ISLEGACY", o.isLegacy);
    ReadDword("SHOWTIPSATSTARTUP", o.showTipsAtStartup);
    if (o.showTipsAtStartup > 1) o.showTipsAtStartup = 1;
    o.trilinearFilter = 0;
    ReadDword("TRILINEARFILTER", o.trilinearFilter);
    ReadString("DEVICENAME", 40, o.deviceName);
    ReadGuid("GUIDDEVICE", o.guidDevice);
    ReadGuid("GUIDDRIVER", o.guidDriver);
    g_isLegacyBoard = o.isLegacy;
    g_legacyBoardSetting = &g_isLegacyBoard;  // the scene-model drawing reads it
    ReadDword("SOUNDMODE", o.soundMode);
    ReadDword("SPEAKERTYPE", o.speakerType);
    ReadDword("DIGITALRATETYPE", o.digitalRateType);
    ReadDword("DIGITALBITSTYPE", o.digitalBitsType);
    o.numSampleType = 2;
    ReadDword("NUMSAMPLETYPE", o.numSampleType);
    ReadString("PROVIDERNAME", 1024, o.providerName);
    g_soundOn = o.soundMode;
    return true;
}

void WriteDefaultSetupOptions() {
    using platform::registry::SetDword;
    platform::registry::CreateKey(Root::LocalMachine, g_setupRegPath);
    SetDword(Root::LocalMachine, g_regPath, "ISLEGACY", 0);
    SetDword(Root::LocalMachine, g_regPath, "SHOWTIPSATSTARTUP", 1);
    SetDword(Root::LocalMachine, g_regPath, "TRILINEARFILTER", 0);
    platform::registry::SetString(Root::LocalMachine, g_regPath, "DEVICENAME", "OpenGL");
    SetDword(Root::LocalMachine, g_regPath, "SOUNDMODE", 1);
    SetDword(Root::LocalMachine, g_regPath, "SPEAKERTYPE", 0);
    SetDword(Root::LocalMachine, g_regPath, "DIGITALRATETYPE", 0);
    SetDword(Root::LocalMachine, g_regPath, "DIGITALBITSTYPE", 0);
    SetDword(Root::LocalMachine, g_regPath, "NUMSAMPLETYPE", 0);
    // Also in memory, so a store that cannot be written still starts with these.
    g_setupOptions = SetupOptions{};
    g_setupOptions.showTipsAtStartup = 1;
    g_setupOptions.deviceName = "OpenGL";
    g_setupOptions.soundMode = 1;
    g_soundOn = 1;
}
