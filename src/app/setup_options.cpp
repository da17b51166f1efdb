// The setup settings in the registry, as the setup tool leaves them.
#include "app/setup_options.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "app/client_info.h"
#include "platform/registry.h"
#include "render/display_device.h"

CStaticObject<SetupOptions> g_setupOptionsObject;
constinit SetupOptions& g_setupOptions = g_setupOptionsObject.Object();
CStaticObject<SetupFlags> g_setupFlagsObject;
constinit SetupFlags& g_setupFlags = g_setupFlagsObject.Object();

namespace {

using platform::registry::Root;

void ReadDword(const char* name, uint32_t& out) {
    if (auto v = platform::registry::QueryDword(Root::LocalMachine, g_clientInfoValues.regPath, name))
        out = *v;
}

void ReadString(const char* name, size_t size, std::string& out) {
    if (auto v = platform::registry::QueryString(Root::LocalMachine, g_clientInfoValues.regPath, name))
        out = v->substr(0, size - 1);
}

void ReadGuid(const char* name, uint8_t (&out)[16]) {
    auto v = platform::registry::Query(Root::LocalMachine, g_clientInfoValues.regPath, name);
    if (v && v->data.size() >= 16) std::memcpy(out, v->data.data(), 16);
}

// What a first start writes; a value missing from the settings reads as its value here.
SetupOptions FirstStartOptions() {
    SetupOptions o;
    o.showTipsAtStartup = 1;
    o.deviceName = "OpenGL";
    o.soundMode = 1;
    return o;
}

}  // namespace

bool LoadSetupOptions() {
    if (!platform::registry::KeyExists(Root::LocalMachine, g_clientInfoValues.setupRegPath)) return false;
    if (!platform::registry::KeyExists(Root::LocalMachine, g_clientInfoValues.regPath)) return false;
    // A settings file that lost values (an older client wrote them one by one) still starts
    // with sound and the other first-start choices, not with zeros.
    SetupOptions& o = g_setupOptions;
    o = FirstStartOptions();
    ReadDword("ISLEGACY", o.isLegacy);
    ReadDword("SHOWTIPSATSTARTUP", o.showTipsAtStartup);
    if (o.showTipsAtStartup > 1) o.showTipsAtStartup = 1;
    ReadDword("TRILINEARFILTER", o.trilinearFilter);
    ReadString("DEVICENAME", 40, o.deviceName);
    ReadGuid("GUIDDEVICE", o.guidDevice);
    ReadGuid("GUIDDRIVER", o.guidDriver);
    g_setupFlags.isLegacyBoard = o.isLegacy;
    g_displaySettings.legacyBoard = o.isLegacy;
    ReadDword("SOUNDMODE", o.soundMode);
    ReadDword("SPEAKERTYPE", o.speakerType);
    ReadDword("DIGITALRATETYPE", o.digitalRateType);
    ReadDword("DIGITALBITSTYPE", o.digitalBitsType);
    o.numSampleType = 2;  // missing: the 16-handle setting
    ReadDword("NUMSAMPLETYPE", o.numSampleType);
    ReadString("PROVIDERNAME", 1024, o.providerName);
    g_soundOn = o.soundMode;
    return true;
}

void WriteDefaultSetupOptions() {
    using namespace platform::registry;
    const SetupOptions d = FirstStartOptions();
    // One save: a start killed half-way leaves all of these or none; a batch the caller holds open
    // takes them into its own save.
    const Batch batch;
    CreateKey(Root::LocalMachine, g_clientInfoValues.setupRegPath);
    const auto dword = [&](const char* name, uint32_t value) {
        SetDword(Root::LocalMachine, g_clientInfoValues.regPath, name, value);
    };
    dword("ISLEGACY", d.isLegacy);
    dword("SHOWTIPSATSTARTUP", d.showTipsAtStartup);
    dword("TRILINEARFILTER", d.trilinearFilter);
    SetString(Root::LocalMachine, g_clientInfoValues.regPath, "DEVICENAME", d.deviceName);
    dword("SOUNDMODE", d.soundMode);
    dword("SPEAKERTYPE", d.speakerType);
    dword("DIGITALRATETYPE", d.digitalRateType);
    dword("DIGITALBITSTYPE", d.digitalBitsType);
    dword("NUMSAMPLETYPE", d.numSampleType);
    // Also in memory, so a store that cannot be written still starts with these.
    g_setupOptions = d;
    g_soundOn = d.soundMode;
}
