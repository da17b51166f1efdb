// One row of three pictures: the left and right pieces with the middle piece repeated between them,
// as the frames draw their title and button bars.
#pragma once
#include <string>

class UIWindow;

// At y across width; missing pictures are left out.
void DrawPictureStrip(UIWindow& window, const std::string& left, const std::string& mid,
                      const std::string& right, int y, int width);
