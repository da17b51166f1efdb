// The demo guild's emblem: a gold-rimmed blue field with a white cross, 24 pixels square; and the
// emblem folder's pictures.
#include "demo_guild_flag.h"

#include <cstdint>

#include "context/resource_names.h"
#include "writers/bmp_writer.h"
#include "writers/emblem_writer.h"
#include "writers/login_server_script.h"

namespace {

std::string DemoGuildEmblemBmp(int side) {
    constexpr uint32_t kRim = 0xE0B040, kField = 0x2850B0, kCross = 0xF0F0F0;
    std::vector<uint32_t> pixels(size_t(side * side));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool rim = x < 2 || y < 2 || x >= side - 2 || y >= side - 2;
            const int middle = side / 2;
            const bool cross = (x >= middle - 2 && x < middle + 2) || (y >= middle - 2 && y < middle + 2);
            pixels[size_t(y * side + x)] = rim ? kRim : cross ? kCross : kField;
        }
    }
    return WriteBmp24(side, side, pixels);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoGuildFlagDiskFiles() {
    using Script = LoginServerScript;
    // Named as the client names the files of its emblem cache, under the login's empty prefix.
    const std::string name =
        CResourceNames().MakeEmblemFileName(int(Script::kFlagGuild), Script::kFlagEmblemVersion);
    // The emblem folder offers the guild master an emblem to upload and a picture too big to be one.
    return {{"_tmpEmblem/" + name, WriteEmblem(DemoGuildEmblemBmp(24))},
            {"emblem/crest.bmp", DemoGuildEmblemBmp(24)},
            {"emblem/banner.bmp", DemoGuildEmblemBmp(32)}};
}
