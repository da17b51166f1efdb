// Sprite card and icon scripts: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

// Sizes of the scaled kinds follow m_scriptFloat when it is above 0.
void LaunchSpriteCard(CQelEffect& fx, const char* texture, int8_t kind);
// Kinds 2, 5 and 8 draw their own picture.
void LaunchFloatingIcon(CQelEffect& fx, const char* texture, int8_t kind);
void LaunchTwirl(CQelEffect& fx, const char* texture, int8_t size);
void LaunchCrossFlare(CQelEffect& fx, const char* texture, int8_t kind);
