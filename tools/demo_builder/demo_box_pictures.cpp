// The message and notice boxes' pictures: the self-closing box's face, the notice window's side
// edges, its page buttons and the NPC talk's close button, drawn as flat plates.
#include "demo_box_pictures.h"

#include "demo_controls.h"

std::vector<std::pair<std::string, std::string>> DemoBoxPictureFiles() {
    const std::string ui = "data\\texture\\유저인터페이스\\";
    std::vector<std::pair<std::string, std::string>> files = {
        {ui + "win_msgbox.bmp", Plate(280, 120, 0xE0D8C8)},
        {ui + "basic_interface\\itemwin_left.bmp", Plate(20, 8, 0xB8C0D0)},
        {ui + "basic_interface\\itemwin_right.bmp", Plate(20, 8, 0xB8C0D0)},
    };
    AddButtonPlates(files, ui + "btn_next", 42, 20, 0x6080B0, "Next");
    AddButtonPlates(files, ui + "btn_back", 42, 20, 0x80A0B0, "Back");
    AddButtonPlates(files, ui + "btn_close", 42, 20, 0xB08060, "Close");
    return files;
}
