// The keypad windows' buttons: digit keys and wide command buttons with four looks.
#include "ui/windows/login/keypad_buttons.h"

#include "ui/controls/bitmap_button_set.h"
#include "ui/windows/login/login_ui_names.h"

namespace {

// Builds the picture names for both kinds of keypad button from a folder and a base name, then
// leaves creating the button to AddButtonWithLooks.
constexpr char kKeypadButtonsBasicFolder[] = "유저인터페이스\\basic_interface\\";

}  // namespace

UIBitmapButton* AddKeypadKey(UIWindow* parent, const std::string& base, int id, int x, int y) {
    const std::string name = kKeypadButtonsBasicFolder + base;
    return AddButtonWithLooks(parent, {name + "-a.bmp", name + "-b.bmp", name + "-c.bmp", ""}, id, x, y);
}

UIBitmapButton* AddKeypadCommand(UIWindow* parent, const char* base, const char* disabledSuffix, int id,
                                 int x, int y) {
    const std::string name = std::string(kLoginUIFolder) + base;
    // A base of "ok" with the suffix "_d" gives ok.bmp, ok_a.bmp, ok_b.bmp and ok_d.bmp in the
    // login folder.
    return AddButtonWithLooks(
        parent, {name + ".bmp", name + "_a.bmp", name + "_b.bmp", name + disabledSuffix + ".bmp"}, id, x, y);
}
