// The bars' pictures as flat plates: a row of the short-cut bar and the quick-slot bar's body (the
// grip is the chat windows' resize button).
#include "demo_bar_pictures.h"

#include "demo_controls.h"

std::vector<std::pair<std::string, std::string>> DemoBarPictureFiles() {
    const std::string basic = "data\\texture\\유저인터페이스\\basic_interface\\";
    return {
        {basic + "shortitem_bg.bmp", Plate(280, 33, 0xC8D0DC)},
        {basic + "quickslot.bmp", Plate(77, 34, 0xC0CCD8)},
    };
}
