// Text drawn with GDI straight onto the back buffer (the screenshot's date line, the window manager's
// corner text), and its measurement.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/gdi.h"

// colour is a COLORREF (0x00BBGGRR); face 0, size 12, normal weight. Answers 0.
int DrawDebugText(int x, int y, const char* text, uint32_t color);
// length 0 measures up to the terminator; nothing for a null or empty text.
std::optional<platform::gdi::Size> MeasureDebugText(const char* text, int length, int face, int size,
                                                    int weight);
