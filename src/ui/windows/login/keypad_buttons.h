// The buttons the keypad windows are made of: the digit keys and the wide command buttons.
#pragma once
#include <string>

class UIBitmapButton;
class UIWindow;

// A key from "basic_interface\\" + base + "-a", "-b", "-c" (normal, hover, pressed).
UIBitmapButton* AddKeypadKey(UIWindow* parent, const std::string& base, int id, int x, int y);
// A command button from the interface folder's base + "", "_a", "_b" and base + disabledSuffix for
// its disabled look.
UIBitmapButton* AddKeypadCommand(UIWindow* parent, const char* base, const char* disabledSuffix, int id,
                                 int x, int y);
