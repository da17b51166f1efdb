// Least stand-in for mouse input and the frame timer.
#include "app/mouse_input.h"

#include "platform/clock.h"

CDirectInputMouse g_mouse;

uint32_t ResetFrameTimer() { return platform::NowMs(); }
void SetFrameRate(int) {}
