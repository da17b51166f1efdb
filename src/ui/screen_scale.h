// Sizes on the 640 x 480 design scaled to the game screen.
#pragma once

// value x screen width / 640 and value x screen height / 480 in whole pixels; the design size
// itself while there is no renderer.
int ScaleX640(int value);
int ScaleY480(int value);
