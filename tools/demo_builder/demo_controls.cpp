// Control pictures drawn from flat plates: each state a shade of its own, so a screen tells them apart.
#include "demo_controls.h"

#include <cstdint>
#include <cstdio>

#include "demo_button_labels.h"
#include "writers/bmp_writer.h"

namespace {

// Draws interface controls as flat pictures in memory and returns them as pairs of archive name
// and file contents. Pixel lists from PlatePixels, RadioMark and TabStrip run row by row and go to
// WriteBmp24, while buttons with text come from LabelledPlate. DemoControlFiles collects the whole
// set. AddButtonPlates appends to a list its caller owns, so other builders can use it and Plate
// for their own pictures. No state is kept between calls.
constexpr char kFolder[] = "data\\texture\\유저인터페이스\\";
constexpr uint32_t kKey = 0xFF00FF;

// A round mark on the key colour, filled in the middle when checked.
std::string RadioMark(bool checked, uint32_t dot) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Offsets are doubled because the centre lies between pixels 5 and 6: each is an odd
            // whole number from -11 to 11, and d is four times the squared distance.
            const int d = (2 * x - 11) * (2 * x - 11) + (2 * y - 11) * (2 * y - 11);
            // Tested from the outside in. In row 5, x = 0 gives 121 + 1 = 122 and stays key
            // colour, x = 1 gives 82 and is rim, x = 2 gives 50 and is pale, x = 3 gives 26 and
            // takes the dot when checked.
            pixels.push_back(d > 121 ? kKey : d > 81 ? 0x404040 : checked && d < 36 ? dot : 0xF0F0F0);
        }
    }
    return WriteBmp24(12, 12, pixels);
}

// Tabs stacked top to bottom, the chosen one light.
std::string TabStrip(int chosen, uint32_t tint) {
    std::vector<uint32_t> pixels;
    // Each tab is 20 rows led by a dark line, and y / 20 is its index, so row 25 belongs to tab 1.
    // A chosen outside 0 to 2 would leave no tab light.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.push_back(y % 20 == 0 || x == 0 ? 0x303030 : y / 20 == chosen ? 0xF0F0F0 : tint);
    return WriteBmp24(16, 60, pixels);
}

}  // namespace

std::vector<uint32_t> PlatePixels(int width, int height, uint32_t fill) {
    // Halves all three channels at once. The mask clears the bit that the shift pushes into the
    // top of the next channel: 0x010000 becomes 0x008000, then 0.
    const uint32_t frame = (fill >> 1) & 0x7F7F7F;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(x == 0 || y == 0 || x == width - 1 || y == height - 1 ? frame : fill);
    return pixels;
}

std::string Plate(int width, int height, uint32_t fill) {
    return WriteBmp24(width, height, PlatePixels(width, height, fill));
}

void AddButtonPlates(std::vector<std::pair<std::string, std::string>>& files, const std::string& base,
                     int width, int height, uint32_t fill, std::string_view label) {
    files.push_back({base + ".bmp", LabelledPlate(width, height, fill, label)});
    // The shade is added to the packed colour as one number, so each channel of fill must lie
    // between 0x30 and 0xCF, or a carry or borrow here or below spills into its neighbour.
    // 0x6090C0 gives 0x90C0F0 and 0x306090.
    files.push_back({base + "_a.bmp", LabelledPlate(width, height, fill + 0x303030, label)});
    files.push_back({base + "_b.bmp", LabelledPlate(width, height, fill - 0x303030, label)});
}

std::vector<std::pair<std::string, std::string>> DemoControlFiles() {
    const std::string folder = kFolder;
    std::vector<std::pair<std::string, std::string>> files = {
        {folder + "sml_button_up.bmp", Plate(60, 18, 0xB0B0C0)},
        {folder + "sml_button_act.bmp", Plate(60, 18, 0xD0D0E0)},
        {folder + "sml_button_down.bmp", Plate(60, 18, 0x8080A0)},
        {folder + "radiobtn_off.bmp", RadioMark(false, 0)},
        {folder + "radiobtn_on.bmp", RadioMark(true, 0x2040C0)},
        {folder + "radiobtn_on1.bmp", RadioMark(true, 0xC04020)},
    };
    AddButtonPlates(files, folder + "btn_ok", 42, 20, 0x60A060, "OK");
    AddButtonPlates(files, folder + "btn_cancel", 42, 20, 0xA06060, "Cancel");
    AddButtonPlates(files, folder + "btn_buy", 42, 20, 0x6080B0, "Buy");
    AddButtonPlates(files, folder + "btn_sell", 42, 20, 0xB09050, "Sell");
    AddButtonPlates(files, folder + "btn_reset", 42, 20, 0x8070B0, "Reset");
    AddButtonPlates(files, folder + "btn_apply", 42, 20, 0x60A080, "Apply");
    AddButtonPlates(files, folder + "btn_edit", 42, 20, 0x70A0A0, "Edit");
    AddButtonPlates(files, folder + "btn_disBand", 56, 20, 0xA07070, "Disband");
    AddButtonPlates(files, folder + "btn_use", 42, 20, 0x6090C0, "Use");
    AddButtonPlates(files, folder + "btn_send", 42, 20, 0x60A0A0, "Send");
    // The guild helper's buttons.
    AddButtonPlates(files, folder + "guild_helper\\btn_help", 42, 20, 0x7090B0, "Help");
    AddButtonPlates(files, folder + "guild_helper\\create_guild", 56, 20, 0x60A0A0, "Found");
    // The sub-folder in the name keeps this entry apart from the btn_ok added earlier.
    AddButtonPlates(files, folder + "guild_helper\\btn_ok", 42, 20, 0x60A060, "OK");
    // The trade window: its execute button, the two looks of its locked buttons and its backdrop.
    AddButtonPlates(files, folder + "btn_exchange", 42, 20, 0x60A0A0, "Trade");
    // A single grey picture for each, at the same 42 by 20 as the live button.
    files.push_back({folder + "btn_ok_dis.bmp", LabelledPlate(42, 20, 0x909090, "OK")});
    files.push_back({folder + "btn_exchange_dis.bmp", LabelledPlate(42, 20, 0x909090, "Trade")});
    files.push_back({folder + "basic_interface\\titlebar_fix2.bmp", Plate(560, 17, 0x7088B0)});
    files.push_back({folder + "basic_interface\\exchange_bg2.bmp", Plate(560, 360, 0xE0DCD0)});
    files.push_back({folder + "basic_interface\\arw_left.bmp", LabelledPlate(13, 13, 0x9098B0, "<")});
    files.push_back({folder + "basic_interface\\arw_right.bmp", LabelledPlate(13, 13, 0x9098B0, ">")});
    // The skill lists' level-up button and the title bar a companion's list blinks with.
    const std::pair<const char*, uint32_t> levelUpLooks[] = {
        {"a", 0x60A070}, {"b", 0x90D0A0}, {"c", 0x307040}};
    // Look b is a plus 0x303030 and c is a minus it, the same steps as AddButtonPlates, but the
    // names end in a, b and c, which its suffixes cannot produce.
    for (const auto& [look, fill] : levelUpLooks)
        files.push_back(
            {folder + "basic_interface\\skill_up_" + look + ".bmp", LabelledPlate(24, 13, fill, "+")});
    for (const char* part : {"left", "mid", "right"})
        files.push_back({folder + "basic_interface\\titlebar_" + part + "2.bmp", Plate(12, 17, 0xE0A050)});
    const std::pair<const char*, uint32_t> styles[] = {
        {"tab_itm", 0x90A0C0}, {"tab_cmd", 0xA0C090}, {"tab_que", 0xC0A090}, {"tab_itm_ex", 0xA090C0}};
    for (const auto& [style, tint] : styles) {
        for (int tab = 0; tab < 3; ++tab) {
            char name[48];
            // File names count tabs from 01 while TabStrip counts from 0. The longest name, with
            // tab_itm_ex, takes 34 bytes with its terminator; one beyond 48 would be cut short.
            std::snprintf(name, sizeof name, "basic_interface\\%s_%02d.bmp", style, tab + 1);
            files.push_back({folder + name, TabStrip(tab, tint)});
        }
    }
    return files;
}
