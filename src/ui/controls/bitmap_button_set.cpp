// Bitmap buttons made from one base name.
#include "ui/controls/bitmap_button_set.h"

#include "ui/controls/button.h"

UIBitmapButton* AddBitmapButton(UIWindow* parent, const std::string& baseName, int id, int x, int y) {
    auto* button = new UIBitmapButton;
    button->SetBitmapName(baseName + ".bmp", UIBitmapButton::kNormalBitmap);
    button->SetBitmapName(baseName + "_a.bmp", UIBitmapButton::kHoverBitmap);
    button->SetBitmapName(baseName + "_b.bmp", UIBitmapButton::kPressedBitmap);
    button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
    button->Move(x, y);
    button->m_id = id;
    parent->AddChild(button);
    return button;
}
