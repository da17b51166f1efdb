// The character windows' pictures as flat plates in the interface's light tones, so that a screen
// shows where each one sits.
#include "demo_status_pictures.h"

#include <cstdint>

#include "demo_button_labels.h"
#include "demo_controls.h"

namespace {

// Builds the pictures in memory as pairs of archive name and file bytes, reading nothing from
// disk. Most are a plain or labelled plate made directly in the returned list; the status
// background alone has its own helper, because it carries sixteen texts, all in this one colour.
constexpr uint32_t kLabelColour = 0x505860;

// The status window's background carries the names of the stats and of the values beside them; the
// window writes only the numbers.
std::string StatusPlate() {
    // Each entry is text, x, y, colour. Rows step by 16 from y = 5, so the sixth sits at 5 + 5 *
    // 16 = 85, inside the height of 103. Columns start at x = 6, 112 and 198; a moved name no
    // longer lines up with the number the window writes beside it.
    return PlateWithTexts(280, 103, 0xECECE4,
                          {{"Str", 6, 5, kLabelColour},
                           {"Agi", 6, 21, kLabelColour},
                           {"Vit", 6, 37, kLabelColour},
                           {"Int", 6, 53, kLabelColour},
                           {"Dex", 6, 69, kLabelColour},
                           {"Luk", 6, 85, kLabelColour},
                           {"Atk", 112, 5, kLabelColour},
                           {"Matk", 112, 21, kLabelColour},
                           {"Hit", 112, 37, kLabelColour},
                           {"Crit", 112, 53, kLabelColour},
                           {"Def", 198, 5, kLabelColour},
                           {"Mdef", 198, 21, kLabelColour},
                           {"Flee", 198, 37, kLabelColour},
                           {"Aspd", 198, 53, kLabelColour},
                           {"Points", 198, 69, kLabelColour},
                           {"Guild", 112, 85, kLabelColour}});
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoStatusPictureFiles() {
    // A std::string, not a char pointer, so that + can join it to each literal below.
    const std::string basic = "data\\texture\\유저인터페이스\\basic_interface\\";
    // The two cart buttons share size and label, so only their green tone tells off from on.
    return {
        {basic + "basewin_bg2.bmp", Plate(220, 134, 0xE4E8F0)},
        {basic + "viewon.bmp", LabelledPlate(12, 12, 0xA0B0D0, "+")},
        {basic + "viewoff.bmp", LabelledPlate(12, 12, 0xA0B0D0, "-")},
        {basic + "statwin_bg.bmp", StatusPlate()},
        {basic + "titlebar_fix.bmp", Plate(280, 17, 0x7890C0)},
        {basic + "equipwin_bg.bmp", Plate(280, 130, 0xECECE4)},
        {basic + "equipwin_bg2.bmp", Plate(280, 130, 0xE8ECF4)},
        {basic + "equipwin_bg3.bmp", Plate(280, 20, 0xD8DCE4)},
        {basic + "equipwin_special.bmp", Plate(280, 134, 0xF0E8DC)},
        {basic + "item_invert.bmp", Plate(28, 24, 0xF0D080)},
        {basic + "btn_off.bmp", LabelledPlate(36, 16, 0xC0A080, "Off")},
        {basic + "btn_items_off.bmp", LabelledPlate(28, 16, 0xA0C0A0, "Cart")},
        {basic + "btn_items_on.bmp", LabelledPlate(28, 16, 0xC0E0C0, "Cart")},
    };
}
