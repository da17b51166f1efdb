// The list window's ten bottom buttons, their strip and the leader icon; the strip's twelve buttons in
// three looks each: labelled plates.
#include "demo_community_buttons.h"

#include <cstdint>

#include "demo_button_labels.h"
#include "demo_controls.h"

namespace {

// Builds the pictures of two button rows as labelled plates, each button in several looks, plus
// the strip pieces and the leader icon. The list window's buttons go through AddButtonPlates,
// while the strip's go through AddStripButton, which takes the file name endings from its caller
// because the strip uses two naming schemes.
constexpr int kStripButtonW = 36, kStripButtonH = 18;

void AddStripButton(std::vector<std::pair<std::string, std::string>>& files, const std::string& base,
                    const char* const (&suffixes)[3], uint32_t fill, const char* label) {
    // The looks are plain, lighter and darker, in suffix order: 0xB07838 gives 0xE0A868 and
    // 0x804808. Each channel of fill must lie between 0x30 and 0xCF, or the sum or difference
    // would carry into its neighbour.
    const uint32_t fills[3] = {fill, fill + 0x303030, fill - 0x303030};
    for (int i = 0; i < 3; ++i)
        files.push_back({base + suffixes[i], LabelledPlate(kStripButtonW, kStripButtonH, fills[i], label)});
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoCommunityButtonFiles() {
    const std::string ui = "data\\texture\\유저인터페이스\\", basic = ui + "basic_interface\\";
    std::vector<std::pair<std::string, std::string>> files;
    const char* const listLabels[10] = {"N", "W", "i", "S", "D", "L", "U", "F", "Q", "+"};
    // The zero is fixed text, not padding, so the tenth button's name is "mesbtn_010".
    for (int k = 0; k < 10; ++k)
        AddButtonPlates(files, basic + "mesbtn_0" + std::to_string(k + 1), 24, 20, 0x6078A0, listLabels[k]);
    files.push_back({basic + "mesbtn_left.bmp", Plate(7, 24, 0x8890A8)});
    files.push_back({basic + "mesbtn_mid.bmp", Plate(7, 24, 0xA0A8C0)});
    files.push_back({basic + "mesbtn_right.bmp", Plate(7, 24, 0x8890A8)});
    files.push_back({basic + "grp_leader.bmp", LabelledPlate(12, 12, 0xD0A030, "*")});

    const char* const numbered[3] = {"1.bmp", "2.bmp", "3.bmp"};
    const char* const lettered[3] = {"_a.bmp", "_b.bmp", "_c.bmp"};
    struct StripButton {
        std::string base;
        const char* label;
    };
    // Each base is a full path without its ending, since the last button lives in another folder.
    const StripButton strip[] = {
        {basic + "info", "Info"},
        {basic + "skill", "Skill"},
        {basic + "item", "Item"},
        {basic + "map", "Map"},
        {basic + "party", "Party"},
        {basic + "guild", "Guild"},
        {basic + "quest", "Quest"},
        {basic + "option", "Opt"},
        {basic + "booking", "Book"},
        {basic + "btn_battle_field", "BF"},
        {ui + "replay_interface\\rec", "Rec"},
    };
    for (const StripButton& b : strip) AddStripButton(files, b.base, numbered, 0xB07838, b.label);
    // This button's looks end in letters instead of digits, so it stays out of the table above.
    AddStripButton(files, ui + "navigation_interface\\btn_Navigation", lettered, 0xB07838, "Navi");
    return files;
}
