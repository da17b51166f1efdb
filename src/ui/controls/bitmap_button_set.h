// Bitmap buttons made from one base name: base + ".bmp", "_a.bmp" and "_b.bmp" for the normal,
// hover and pressed looks, sized to the pictures.
#pragma once
#include <string>

class UIBitmapButton;
class UIWindow;

// Added to parent at (x, y) with the id; the names are the parent's UI paths as given.
UIBitmapButton* AddBitmapButton(UIWindow* parent, const std::string& baseName, int id, int x, int y);
// The same, with one picture (the full name) for all three looks.
UIBitmapButton* AddOnePictureButton(UIWindow* parent, const std::string& name, int id, int x, int y);
// Normal, hover, pressed and disabled looks by full name; an empty name leaves that look out.
UIBitmapButton* AddButtonWithLooks(UIWindow* parent, const std::string (&names)[4], int id, int x, int y);
// The same for a button of a derived class that the caller made.
UIBitmapButton* AddButtonWithLooks(UIWindow* parent, UIBitmapButton* button, const std::string (&names)[4],
                                   int id, int x, int y);
