// The navigation window's pictures: labelled plates in three looks for its five command buttons, a
// help button and the ticked and empty check boxes; the target view's interior and missing-picture
// plates and the arrows the guidance lays on the ground.
#include "demo_navigation_pictures.h"

#include <string>
#include <vector>

#include "demo_button_labels.h"
#include "demo_controls.h"
#include "writers/navi_mark_writer.h"

std::vector<std::pair<std::string, std::string>> DemoNavigationPictureFiles() {
    const std::string folder = "data\\texture\\유저인터페이스\\navigation_interface\\";
    struct Button {
        const char* name;
        int width;
        const char* label;
    };
    std::vector<std::pair<std::string, std::string>> files;
    for (const Button& b :
         {Button{"NaviSearch", 34, "Find"}, Button{"NaviStart", 70, "Guide"}, Button{"NaviRoute", 34, "Way"},
          Button{"NaviList", 34, "List"}, Button{"Navisyschange", 30, "Pic"}}) {
        const std::string base = folder + b.name;
        files.push_back({base + "_A.bmp", LabelledPlate(b.width, 16, 0x7080A0, b.label)});
        files.push_back({base + "_B.bmp", LabelledPlate(b.width, 16, 0x90A0C8, b.label)});
        files.push_back({base + "_C.bmp", LabelledPlate(b.width, 16, 0x506080, b.label)});
    }
    files.push_back({folder + "NaviHelp_off.bmp", LabelledPlate(11, 11, 0x7080A0, "?")});
    files.push_back({folder + "NaviHelp_on.bmp", LabelledPlate(11, 11, 0x90A0C8, "?")});
    files.push_back({folder + "checkbox_1.bmp", LabelledPlate(11, 11, 0xF0F0F0, "v")});
    files.push_back({folder + "checkbox_0.bmp", Plate(11, 11, 0xF0F0F0)});
    files.push_back({folder + "NoImage.bmp", LabelledPlate(128, 128, 0x505050, "No picture")});
    files.push_back({folder + "Interior.bmp", LabelledPlate(128, 128, 0x806040, "Indoors")});
    for (int i = 0; i < 8; ++i)
        files.push_back({folder + "Navi_grid_" + std::to_string(i) + ".tga", WriteNaviMarkPicture(i)});
    return files;
}
