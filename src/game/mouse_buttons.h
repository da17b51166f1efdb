// The primary and secondary mouse buttons' states this frame, following the swap option.
#pragma once
#include "app/mouse_input.h"

inline int PrimaryButtonState() {
    return g_mouse.m_buttonsSwapped ? g_mouse.m_rightState : g_mouse.m_leftState;
}
inline int SecondaryButtonState() {
    return g_mouse.m_buttonsSwapped ? g_mouse.m_leftState : g_mouse.m_rightState;
}
inline bool IsPrimaryPressedNow() { return PrimaryButtonState() == MOUSE_PRESSED; }
inline bool IsSecondaryPressedNow() { return SecondaryButtonState() == MOUSE_PRESSED; }
