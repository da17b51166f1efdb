// Writer of the navigation's ground-mark pictures: one white arrow on a clear field per path direction.
#pragma once
#include <string>

// A 32-bit TGA of 16 x 16 pixels whose arrow points the way of direction as the path finder counts
// them (an eighth of a turn each: 0 north, 2 west, 4 south, 6 east). The ground lays a picture's
// rows from south to north, so north is down the picture.
std::string WriteNaviMarkPicture(int direction);
