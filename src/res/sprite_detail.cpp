// The sprite-detail switches, full detail at start.
#include "res/sprite_detail.h"

CStaticObject<SpriteDetail> g_spriteDetailObject;
constinit SpriteDetail& g_spriteDetail = g_spriteDetailObject.Object();
