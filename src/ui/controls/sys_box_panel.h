// The pop-up lists' panel: a 1-pixel frame round the body colour with the small box corners; and
// the bottom corners alone, for frames that draw their own body.
#pragma once
#include <string>

class UIWindow;

void DrawSysBoxPanel(UIWindow& window);
// The small box's two bottom corners from the folder given, over a frame's body.
void DrawSysBoxBottomCorners(UIWindow& window, const std::string& folder);
