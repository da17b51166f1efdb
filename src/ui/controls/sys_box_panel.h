// The pop-up lists' panel: a 1-pixel frame round the body colour with the small box corners.
#pragma once

class UIWindow;

void DrawSysBoxPanel(UIWindow& window);
