// The sprite-detail switches, full detail at start.
#include "res/sprite_detail.h"

int32_t SpriteHalveWidth = 0;
int32_t SpriteHalveHeight = 0;
