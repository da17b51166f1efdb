// The creation window's face and name field and the wait window's face, drawn as flat plates.
#include "demo_make_char_pictures.h"

#include "demo_controls.h"

std::vector<std::pair<std::string, std::string>> DemoMakeCharPictureFiles() {
    const std::string ui = "data\\texture\\유저인터페이스\\";
    return {
        {ui + "login_interface\\win_make2.bmp", Plate(150, 250, 0xE0D8C8)},
        {ui + "login_interface\\name-edit.bmp", Plate(70, 18, 0xF8F8F8)},
    };
}
