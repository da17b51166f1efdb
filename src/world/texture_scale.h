// How far a texture's image reaches into its surface: the scale of texture coordinates.
#pragma once
#include "render/texture.h"

// image width / surface width and image height / surface height; 1 for a texture without size.
inline void GetTextureScale(const CTexture& texture, float& su, float& sv) {
    su = texture.Width() ? static_cast<float>(texture.UsedWidth()) / static_cast<float>(texture.Width())
                         : 1.0f;
    sv = texture.Height() ? static_cast<float>(texture.UsedHeight()) / static_cast<float>(texture.Height())
                          : 1.0f;
}
