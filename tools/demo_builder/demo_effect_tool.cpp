// The demo data's effect-tool scripts and the pictures of the effects they set up.
#include "demo_effect_tool.h"

#include <cmath>
#include <cstdint>

#include "writers/bmp_writer.h"
#include "writers/tga_writer.h"

namespace {

constexpr char kEffectToolFolder[] = "data\\LuaFiles514\\Lua Files\\EffectTool\\";

// Loaded with the data files: the value look-ups the client asks first, and readers that hand each
// row of a map's table to its native.
constexpr char kEffectToolUtil[] = R"(-- Shared helpers of the map effect-tool scripts
function GetValue(name) return _G[name] end
function IsExistValue(name) return _G[name] ~= nil end
local function FeedRows(native, name)
  for _, row in ipairs(_G[name] or {}) do native(unpack(row)) end
end
function ReadEmitterInfoz(name) FeedRows(SetEmitterInfo, name) end
function ReadEmitterInfoz_ver_1_0(name) FeedRows(SetEmitterInfo, name) end
function ReadEffectInfoz(name) FeedRows(SetOtherEffectInfo, name) end
function ReadMagicFloorInfoz(name) FeedRows(SetMagicFloorInfo, name) end
function ReadEvilsPawInfoz(name) FeedRows(SetMirksPawInfo, name) end
)";

// The field's emitter: a slow violet mist by the pond; its paw print: large and slow-stepping.
constexpr char kFieldScript[] = R"(-- Effect-tool values of the demo field
_demo_field_effect_version = 2
_demo_field_emitterInfo = {
  {0, 5, 8, 2, 8},
  {0, 6, 25, 20, 45, 255},
  {0, 7, 4, 8},
  {0, 8, 4, 8},
  {0, 14, 12},
  {0, 11, 0.8},
  {0, 0},
}
_demo_field_magicfloorInfo = {}
_demo_field_evilsPawInfo = {
  {0, 8, 24},
  {0, 11, 4},
  {0, 0},
}
)";

// A soft white puff fading to black at its rim, for the emitter's additive quads.
std::string SmokePuff() {
    constexpr int kSide = 32;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float d = std::hypot(float(2 * x + 1 - kSide), float(2 * y + 1 - kSide)) / kSide;
            const auto level = uint32_t(255 * std::fmax(0.0f, 1.0f - d));
            pixels.push_back(level << 16 | level << 8 | level);
        }
    return WriteBmp24(kSide, kSide, pixels);
}

// One step of the paw print: a pad and four toes that grow dimmer through the series' frames.
std::string PawFrame(int series, int frame) {
    constexpr int kSide = 32;
    const uint32_t alpha = 255 - uint32_t(frame) * 20;
    const uint32_t colour = series == 1 ? 0x402030u : 0x302040u;
    const std::pair<int, int> toes[] = {{9, 10}, {14, 7}, {19, 7}, {24, 10}};
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            bool inside = (x - 16) * (x - 16) + (y - 20) * (y - 20) < 36;
            for (const auto& [tx, ty] : toes)
                inside = inside || (x - tx) * (x - tx) + (y - ty) * (y - ty) < 6;
            pixels.push_back(inside ? alpha << 24 | colour : 0u);
        }
    return WriteTga(kSide, kSide, pixels, 32, false);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoEffectToolFiles() {
    const std::string folder = kEffectToolFolder;
    std::vector<std::pair<std::string, std::string>> files = {
        {folder + "EffectToolUtil_ver_2.lua", kEffectToolUtil},
        {folder + "demo_field.lua", kFieldScript},
        {"data\\texture\\smoke2.bmp", SmokePuff()},
    };
    for (int series = 1; series <= 2; ++series)
        for (int frame = 1; frame <= 10; ++frame)
            files.emplace_back(
                "data\\texture\\effect\\" + std::to_string(series) + "-" + std::to_string(frame) + ".tga",
                PawFrame(series, frame));
    return files;
}
