// What every control shares: its bitmaps by interface name, and its tooltip in the mode's balloon.
#pragma once
#include <cstdint>
#include <string>

class CBitmapRes;
class UIWindow;

// The bitmap a setter sizes a control from: on service type 0 the name is loaded unchanged.
CBitmapRes* LoadSizingBitmap(const std::string& name);
// The bitmap under the name as given, without the lookup.
CBitmapRes* LoadBitmapAsNamed(const std::string& name);
// Colour words: a colour reference (0x00BBGGRR) for text, an opaque ARGB word for fills.
uint32_t ColourRef(int red, int green, int blue);
uint32_t OpaqueArgb(int red, int green, int blue);
// A colour reference (0x00BBGGRR) as an opaque ARGB word.
uint32_t ColourRefToArgb(uint32_t colour);
// A non-empty text in the balloon, at the control's corner on the screen plus the offset.
void ShowControlTooltip(const UIWindow& control, const std::string& text, int dx, int dy);
