// What the resource readers need of the floors above them: textures from the texture cache, the
// sound system's samples, the scene renderer's screen size, the client context's text tables and
// the world's scene quadtree. The shell registers them at start-up, before any resource loads.
#pragma once
#include <cstdint>

class ByteReader;
class CQuadTreeNode;
class CTexture;
namespace platform::sound {
struct WaveTag;
}

struct ResHooks {
    // The cached texture of name with one reference taken; never null.
    CTexture* (*acquireTexture)(const char* name, bool blackIsTransparent) = nullptr;
    // Gives back one reference; the texture stays cached until a purge.
    void (*dropTextureReference)(CTexture* texture) = nullptr;
    // Has the cache destroy the texture unless something holds a reference to it.
    void (*releaseTexture)(CTexture* texture) = nullptr;
    // Has the cache load name now without keeping a reference.
    void (*preloadTexture)(const char* name) = nullptr;
    // A texture of the caller's own from 0xAARRGGBB pixels, made at the texture-detail setting (null
    // when none could be made), and its destruction.
    CTexture* (*createTextureFromPixels)(int width, int height, const uint32_t* pixels, int kind) = nullptr;
    void (*deleteTexture)(CTexture* texture) = nullptr;
    // The texture drawn where none can be had.
    CTexture* (*defaultTexture)() = nullptr;
    // A wave played at x, y, z from the listener, flat or positioned; true when a free sample
    // took it.
    bool (*playSample2d)(const platform::sound::WaveTag& wave, float x, float y, float z, int farDistance,
                         int nearDistance, float factor) = nullptr;
    bool (*playSample3d)(const platform::sound::WaveTag& wave, float x, float y, float z, int farDistance,
                         int nearDistance, float factor) = nullptr;
    // The scene renderer's screen size; false while there is no renderer.
    bool (*screenSize)(int& width, int& height) = nullptr;
    // An entry of the client context's text tables.
    const char* (*textTableEntry)(int id) = nullptr;
    // Forgets the texture-page cells of an image about to be freed, so that a later image given the
    // same address does not show their pixels.
    void (*forgetPagedImage)(const void* image) = nullptr;
    // The scene quadtree stored in a world file, built and then filled from in; null when the
    // bytes run out. And its destruction.
    CQuadTreeNode* (*readQuadTree)(ByteReader& in) = nullptr;
    void (*deleteQuadTree)(CQuadTreeNode* tree) = nullptr;
};

void SetResHooks(const ResHooks& hooks);
const ResHooks& GetResHooks();
