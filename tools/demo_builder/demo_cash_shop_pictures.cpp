// Cash shop pictures as plates: a light face with darker bands where the catalogue, the cart and
// the balances sit, category buttons lit ("a") or not ("b"), and labelled page arrows.
#include "demo_cash_shop_pictures.h"

#include <cstdint>

#include "demo_button_labels.h"
#include "demo_controls.h"

std::vector<std::pair<std::string, std::string>> DemoCashShopPictureFiles() {
    const std::string basic = "data\\texture\\유저인터페이스\\basic_interface\\";
    std::vector<std::pair<std::string, std::string>> files = {
        {basic + "NC_BackGround3.bmp", Plate(640, 540, 0xE6E2EC)},
        {basic + "NC_FirstPage.bmp", LabelledPlate(12, 12, 0xA0A8C8, "|")},
        {basic + "NC_PrevPage.bmp", LabelledPlate(12, 12, 0xA0A8C8, "<")},
        {basic + "NC_NextPage.bmp", LabelledPlate(12, 12, 0xA0A8C8, ">")},
        {basic + "NC_LastPage.bmp", LabelledPlate(12, 12, 0xA0A8C8, "|")},
    };
    // The file names keep the shop's own category words; the plates show ours.
    const std::pair<const char*, const char*> categories[] = {
        {"신규", "New"},  {"인기", "Hot"},  {"한정", "Rare"}, {"임대장비", "Rent"}, {"영구장비", "Gear"},
        {"버프", "Buff"}, {"회복", "Heal"}, {"기타", "Misc"}, {"검색", "Find"},
    };
    for (const auto& [name, label] : categories) {
        files.push_back({basic + name + "a.bmp", LabelledPlate(60, 40, 0xE0C070, label)});
        files.push_back({basic + name + "b.bmp", LabelledPlate(60, 40, 0xB0B8D0, label)});
    }
    return files;
}
