// A window's surface bound to an interface font, shared by the files that measure and draw its text.
#pragma once
#include "platform/gdi.h"

class CDC;
class CFontDC;

// The font context bound to the surface with the font chosen; false without a surface to draw on.
bool BindWindowFont(CFontDC& font, CDC* dc, int face, int height, int weight);
// The extent of length bytes of text in the bound font, past a charset tag in its own charset.
platform::gdi::Size FontExtent(CFontDC& font, const char* text, int length);
