// The scene renderer: render lists filled each frame and drawn once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class CTexture;
namespace platform { class Device3D; }

// A pre-transformed vertex (vertex format 0x1C4); the specular alpha is the fog factor (255 = none).
struct TLVertex {
    float x = 0, y = 0, z = 0, rhw = 0;
    uint32_t diffuse = 0;
    uint32_t specular = 0xFF000000;
    float u = 0, v = 0;
};
static_assert(sizeof(TLVertex) == 32);

// A render-list entry; a quad carries its four vertices in strip order.
struct RenderPrim {
    TLVertex* vertices = quad;
    uint32_t vertexCount = 4;
    CTexture* texture = nullptr;
    uint16_t* indices = nullptr;
    uint32_t indexCount = 0;
    uint32_t srcBlend = 0, destBlend = 0;
    uint32_t stageMode = 0;
    uint32_t primType = 5;
    TLVertex quad[4];
};

// Least stand-in until the scene renderer is built: one list, drawn in submission order.
class CSceneRenderer {
public:
    CSceneRenderer(int pixelFormatKind, platform::Device3D* device);
    void SetScreenSize(int width, int height);
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int PixelFormatKind() const { return m_pixelFormatKind; }
    RenderPrim* AllocPrim();
    void AddPrim(RenderPrim* prim, uint32_t flags);
    int32_t ClearFrame(bool clearColor = true);
    bool DrawFrame();
    int32_t Flip(bool wait);

    int m_clipLeft = 0, m_clipRight = 0, m_clipTop = 0, m_clipBottom = 0;

private:
    int m_pixelFormatKind;
    platform::Device3D* m_device;
    int m_width = 0;
    int m_height = 0;
    std::deque<RenderPrim> m_quads;
    size_t m_cursor = 0;
    std::vector<RenderPrim*> m_list;
};

// The process's renderer, created by the display device.
extern CSceneRenderer* g_renderer;
