// Notifier pictures: 43-pixel plates, one colour per notifier, lighter when pressed.
#include "demo_notifier_pictures.h"

#include <cstdint>

#include "demo_controls.h"

namespace {
// Pairs archive names with picture bytes: a lambda fixes both sides of the plate at this size, so
// an entry gives only its name and fill, and AddButtonPlates then adds the view button to the same
// list.
constexpr int kNotifierPlateSize = 43;
}

std::vector<std::pair<std::string, std::string>> DemoNotifierPictureFiles() {
    const std::string ui = "data\\texture\\유저인터페이스\\";
    const std::string basic = ui + "basic_interface\\";
    const auto plate = [](uint32_t fill) { return Plate(kNotifierPlateSize, kNotifierPlateSize, fill); };
    std::vector<std::pair<std::string, std::string>> files = {
        {basic + "lv_up_off.bmp", plate(0xD0A040)},   {basic + "lv_up_on.bmp", plate(0xF0D070)},
        {basic + "quest_off.bmp", plate(0x4080C0)},   {basic + "quest_on.bmp", plate(0x70B0F0)},
        {basic + "NC_CashShop.bmp", plate(0x40A060)}, {basic + "nc_quest_On.bmp", plate(0x8060B0)},
    };
    // Takes the list by reference and appends to it, under ui itself.
    AddButtonPlates(files, ui + "btn_view", 42, 20, 0x9098B0, "View");
    return files;
}
