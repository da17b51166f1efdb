// The demo guild's emblem: a gold-rimmed blue field with a white cross, 24 pixels square.
#include "demo_guild_flag.h"

#include <cstdint>

#include "context/resource_names.h"
#include "writers/bmp_writer.h"
#include "writers/emblem_writer.h"
#include "writers/login_server_script.h"

namespace {

std::string DemoGuildEmblemBmp() {
    constexpr int kSide = 24;
    constexpr uint32_t kRim = 0xE0B040, kField = 0x2850B0, kCross = 0xF0F0F0;
    std::vector<uint32_t> pixels(size_t(kSide * kSide));
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool rim = x < 2 || y < 2 || x >= kSide - 2 || y >= kSide - 2;
            const bool cross = (x >= 10 && x < 14) || (y >= 10 && y < 14);
            pixels[size_t(y * kSide + x)] = rim ? kRim : cross ? kCross : kField;
        }
    }
    return WriteBmp24(kSide, kSide, pixels);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoGuildFlagDiskFiles() {
    using Script = LoginServerScript;
    // Named as the client names the files of its emblem cache, under the login's empty prefix.
    const std::string name =
        CResourceNames().MakeEmblemFileName(int(Script::kFlagGuild), Script::kFlagEmblemVersion);
    return {{"_tmpEmblem/" + name, WriteEmblem(DemoGuildEmblemBmp())}};
}
