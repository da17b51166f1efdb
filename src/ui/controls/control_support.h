// What every control shares: its bitmaps by interface name, and its tooltip in the mode's balloon.
#pragma once
#include <string>

class CBitmapRes;
class UIWindow;

// The bitmap a control draws: the name goes through the interface path lookup (skin first).
CBitmapRes* LoadControlBitmap(const std::string& name);
// The bitmap a setter sizes a control from: on service type 0 the name is loaded unchanged.
CBitmapRes* LoadSizingBitmap(const std::string& name);
// A non-empty text in the balloon, at the control's corner on the screen plus the offset.
void ShowControlTooltip(const UIWindow& control, const std::string& text, int dx, int dy);
