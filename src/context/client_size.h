// The screen size: the options' "WIDTH" x "HEIGHT" (640 x 480 until they are read), in full screen as
// in a window. The options own it; the main window, the display device and through it the renderer
// and the window manager read it from here.
#pragma once

extern int& g_clientWidth;
extern int& g_clientHeight;
