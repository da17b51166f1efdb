// Bitmap buttons made from one base name.
#include "ui/controls/bitmap_button_set.h"

#include "ui/controls/button.h"

UIBitmapButton* AddButtonWithLooks(UIWindow* parent, const std::string (&names)[4], int id, int x, int y) {
    return AddButtonWithLooks(parent, new UIBitmapButton, names, id, x, y);
}

// The looks are loaded before Create because SetBitmapName gathers the largest width and height,
// which then become the window's size. Looks of 20x20 and 24x18 give a 24x20 button.
UIBitmapButton* AddButtonWithLooks(UIWindow* parent, UIBitmapButton* button, const std::string (&names)[4],
                                   int id, int x, int y) {
    for (int kind : {UIBitmapButton::kNormalBitmap, UIBitmapButton::kHoverBitmap,
                     UIBitmapButton::kPressedBitmap, UIBitmapButton::kDisabledBitmap})
        if (!names[kind].empty()) button->SetBitmapName(names[kind], kind);
    button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
    button->Move(x, y);
    button->m_id = id;
    parent->AddChild(button);
    return button;
}

UIBitmapButton* AddBitmapButton(UIWindow* parent, const std::string& baseName, int id, int x, int y) {
    // With the disabled name empty, a disabled button keeps drawing the look of its current state.
    return AddButtonWithLooks(parent, {baseName + ".bmp", baseName + "_a.bmp", baseName + "_b.bmp", ""}, id,
                              x, y);
}

UIBitmapButton* AddOnePictureButton(UIWindow* parent, const std::string& name, int id, int x, int y) {
    // The same picture in three slots means hovering and pressing cause no visible change.
    return AddButtonWithLooks(parent, {name, name, name, ""}, id, x, y);
}
