// Bitmap buttons made from one base name.
#include "ui/controls/bitmap_button_set.h"

#include "ui/controls/button.h"

namespace {

UIBitmapButton* AddButtonOfLooks(UIWindow* parent, const std::string (&names)[3], int id, int x, int y) {
    auto* button = new UIBitmapButton;
    for (int kind :
         {UIBitmapButton::kNormalBitmap, UIBitmapButton::kHoverBitmap, UIBitmapButton::kPressedBitmap})
        button->SetBitmapName(names[kind], kind);
    button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
    button->Move(x, y);
    button->m_id = id;
    parent->AddChild(button);
    return button;
}

}  // namespace

UIBitmapButton* AddBitmapButton(UIWindow* parent, const std::string& baseName, int id, int x, int y) {
    return AddButtonOfLooks(parent, {baseName + ".bmp", baseName + "_a.bmp", baseName + "_b.bmp"}, id, x, y);
}

UIBitmapButton* AddOnePictureButton(UIWindow* parent, const std::string& name, int id, int x, int y) {
    return AddButtonOfLooks(parent, {name, name, name}, id, x, y);
}
