// The sprite-detail switches, full detail at start.
#include "res/sprite_detail.h"

CStaticObject<SpriteDetail> g_spriteDetailObject;
constinit int32_t& SpriteHalveWidth = g_spriteDetailObject.Object().halveWidth;
constinit int32_t& SpriteHalveHeight = g_spriteDetailObject.Object().halveHeight;
