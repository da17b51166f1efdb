// The measurement of the sub-texel offset at which textured screen quads map texels onto pixels 1:1.
#include "platform/display.h"
#include "render/display_device.h"
#include "render/surface.h"
#include "render/texture.h"

using namespace platform;

namespace {

constexpr int kTile = 4;
constexpr uint32_t kOffsets = 0x10000;
constexpr uint32_t W = 0xFFFFFFFF;
constexpr uint32_t kPattern[16] = {0, 0, W, W, 0, 0, W, W, W, W, 0, 0, W, W, 0, 0};

bool IsWhite(int row, int column) { return (row < 2) == (column >= 2); }

void DrawTile(Device3D* device, int tx, int ty, uint32_t m, float texW, float texH) {
    const float du = float(m & 0xFF) / 256.0f, dv = float(m >> 8) / 256.0f;
    const float x0 = float(tx * kTile), y0 = float(ty * kTile), x1 = x0 + kTile, y1 = y0 + kTile;
    const float u0 = du / texW, u1 = (du + kTile) / texW, v0 = dv / texH, v1 = (dv + kTile) / texH;
    struct V {
        float x, y, z, rhw;
        uint32_t diffuse, specular;
        float u, v;
    } quad[4] = {{x0, y0, 0.00001f, 0.99999f, W, W, u0, v0},
                 {x1, y0, 0.00001f, 0.99999f, W, W, u1, v0},
                 {x0, y1, 0.00001f, 0.99999f, W, W, u0, v1},
                 {x1, y1, 0.00001f, 0.99999f, W, W, u1, v1}};
    device->DrawPrimitive(D3DPT_TRIANGLESTRIP, D3DFVF_TLVERTEX, quad, 4, 0);
}

}  // namespace

bool CDisplayDevice::CalibrateTexelOffset() {
    const int across = m_width / kTile, down = m_height / kTile;
    const uint32_t perPass = uint32_t(across * down);
    // A screen smaller than one tile would never finish the passes.
    if (!m_device || perPass == 0) return false;
    CSurface surface{uint32_t(m_width), uint32_t(m_height)};
    CTexture texture(4, 4, 0);
    texture.Update(0, 0, 4, 4, kPattern, false, 0);
    m_device->SetRenderState(D3DRENDERSTATE_ALPHATESTENABLE, 0);
    m_device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 0);
    m_device->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
    m_device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTFN_LINEAR);
    m_device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTFG_LINEAR);
    m_device->SetTexture(0, texture.GetSurface());
    const float texW = float(texture.Width()), texH = float(texture.Height());
    const Rect screen{0, 0, m_width, m_height};
    uint32_t best = 0x8080;
    int bestScore = -1024;
    bool ok = true;
    for (uint32_t start = 0; ok && start < kOffsets; start += perPass) {
        m_device->Clear(1, &screen, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
        if (m_device->BeginScene() < 0) {
            ok = false;
            break;
        }
        for (uint32_t i = 0; i < perPass && start + i < kOffsets; ++i)
            DrawTile(m_device, int(i % uint32_t(across)), int(i / uint32_t(across)), start + i, texW, texH);
        m_device->EndScene();
        Surface* target = surface.GetSurface();
        SurfaceDesc locked;
        if (!target || target->Blt(&screen, m_renderTarget, &screen, DDBLT_WAIT, nullptr) < 0 ||
            target->Lock(nullptr, &locked, DDLOCK_WAIT) < 0) {
            ok = false;
            break;
        }
        const uint32_t bytes = (locked.pixelFormat.bitCount + 7) / 8;
        auto pixelAt = [&](int x, int y) {
            const uint8_t* p = static_cast<const uint8_t*>(locked.surface) +
                               size_t(y) * uint32_t(locked.pitch) + size_t(x) * bytes;
            return bytes == 2 ? uint32_t(p[0] | p[1] << 8)
                              : uint32_t(p[0] | p[1] << 8 | p[2] << 16 | p[3] << 24);
        };
        for (uint32_t i = 0; i < perPass && start + i < kOffsets; ++i) {
            const int tx = int(i % uint32_t(across)) * kTile, ty = int(i / uint32_t(across)) * kTile;
            int white = 0, black = 0;
            for (int r = 0; r < kTile; ++r)
                for (int c = 0; c < kTile; ++c) {
                    const uint32_t p = pixelAt(tx + c, ty + r);
                    const int sum = int(RedOf(p) + GreenOf(p) + BlueOf(p));
                    (IsWhite(r, c) ? white : black) += sum;
                }
            if (white >= 5760 && black <= 384 && white - black > bestScore)
                bestScore = white - black, best = start + i;
        }
        target->Unlock(nullptr);
    }
    if (ok) {
        g_texelOffsetU = float(best & 0xFF) / 256.0f;
        g_texelOffsetV = float(best >> 8) / 256.0f;
    }
    m_device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTFN_LINEAR);
    m_device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTFG_LINEAR);
    m_device->SetTexture(0, nullptr);
    return ok;
}
