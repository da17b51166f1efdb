// Layered halo, picture, letter and whirl scripts: the routines other scripts call.
#pragma once
#include <cstdint>
#include <string>

class CQelEffect;

// The picture file of a skill under the item folder; empty for a name that is no plain file name.
std::string SkillPicturePath(int32_t skillId);
void LaunchFireArcHalo(CQelEffect& fx, const char* texture, int32_t unused);
void LaunchArcHalo(CQelEffect& fx, const char* texture, int32_t size, uint8_t style);
// On frame launchFrame only; a later frame or kind 2 takes a skill's picture instead.
void LaunchPictureDisc(CQelEffect& fx, const char* texture, int16_t launchFrame, int16_t kind);
void LaunchGlowDisc(CQelEffect& fx, const char* texture);
void LaunchLetterRow(CQelEffect& fx, int32_t unused);
void LaunchWhirlDisc(CQelEffect& fx, const char* texture, uint8_t kind);
