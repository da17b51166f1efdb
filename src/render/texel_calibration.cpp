// The measurement of the sub-texel offset at which textured screen quads map texels onto pixels 1:1.
#include <algorithm>
#include <climits>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/registry.h"
#include "render/display_device.h"
#include "render/surface.h"
#include "render/texture.h"

using namespace platform;

namespace {

constexpr int kTile = 4;
constexpr uint32_t kOffsets = 0x10000;
// Half a texel on each axis: the offset kept when no tile comes through.
constexpr uint32_t kCentre = 0x80;
// The grid spacing of the quick search, in 1/256 texel.
constexpr int kStep = 16;
constexpr int kRejected = INT_MIN;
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

// Draws the pattern with each offset in a tile of its own, as many tiles per pass as the screen
// holds, and scores every tile from the read-back screen: white minus black, or kRejected when the
// pattern did not come through nearly whole. The device is set up for it already.
class TileScorer {
public:
    TileScorer(const CDisplayDevice& display, Device3D* device, Surface* renderTarget, int width, int height,
               float texW, float texH)
        : m_display(display),
          m_device(device),
          m_renderTarget(renderTarget),
          m_texW(texW),
          m_texH(texH),
          m_across(width / kTile),
          m_perPass(uint32_t(width / kTile * (height / kTile))),
          m_screen{0, 0, width, height},
          m_copy{uint32_t(width), uint32_t(height)} {}

    bool Score(const std::vector<uint32_t>& offsets, std::vector<int>& scores) {
        scores.assign(offsets.size(), kRejected);
        for (size_t start = 0; start < offsets.size(); start += m_perPass)
            if (!Pass(offsets, start, std::min<size_t>(m_perPass, offsets.size() - start), scores))
                return false;
        return true;
    }

private:
    bool Pass(const std::vector<uint32_t>& offsets, size_t start, size_t count, std::vector<int>& scores) {
        m_device->Clear(1, &m_screen, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
        if (m_device->BeginScene() < 0) return false;
        for (size_t i = 0; i < count; ++i)
            DrawTile(m_device, int(i % m_across), int(i / m_across), offsets[start + i], m_texW, m_texH);
        m_device->EndScene();
        // Only the rows of tiles drawn are read back.
        const Rect drawn{0, 0, m_screen.right, int((count + m_across - 1) / m_across) * kTile};
        Surface* target = m_copy.GetSurface();
        SurfaceDesc locked;
        if (!target || target->Blt(&drawn, m_renderTarget, &drawn, DDBLT_WAIT, nullptr) < 0 ||
            target->Lock(nullptr, &locked, DDLOCK_WAIT) < 0)
            return false;
        const uint32_t bytes = (locked.pixelFormat.bitCount + 7) / 8;
        auto pixelAt = [&](int x, int y) {
            const uint8_t* p = static_cast<const uint8_t*>(locked.surface) +
                               size_t(y) * uint32_t(locked.pitch) + size_t(x) * bytes;
            return bytes == 2 ? uint32_t(p[0] | p[1] << 8)
                              : uint32_t(p[0] | p[1] << 8 | p[2] << 16 | p[3] << 24);
        };
        for (size_t i = 0; i < count; ++i) {
            const int tx = int(i % m_across) * kTile, ty = int(i / m_across) * kTile;
            int white = 0, black = 0;
            for (int r = 0; r < kTile; ++r)
                for (int c = 0; c < kTile; ++c) {
                    const uint32_t p = pixelAt(tx + c, ty + r);
                    (IsWhite(r, c) ? white : black) +=
                        int(m_display.RedOf(p) + m_display.GreenOf(p) + m_display.BlueOf(p));
                }
            if (white >= 5760 && black <= 384) scores[start + i] = white - black;
        }
        target->Unlock(nullptr);
        return true;
    }

    const CDisplayDevice& m_display;
    Device3D* m_device;
    Surface* m_renderTarget;
    float m_texW, m_texH;
    size_t m_across;
    uint32_t m_perPass;
    Rect m_screen;
    CSurface m_copy;
};

// The first offset with the best score; fallback when none came through.
uint32_t BestOffset(const std::vector<uint32_t>& offsets, const std::vector<int>& scores, uint32_t fallback) {
    uint32_t best = fallback;
    int bestScore = kRejected;
    for (size_t i = 0; i < offsets.size(); ++i)
        if (scores[i] > bestScore) bestScore = scores[i], best = offsets[i];
    return best;
}

// Coarse to fine: a grid every kStep sub-texels on both axes in one pass, then every offset within a
// step of the best grid point. A pattern that comes through does so over a span wider than the step,
// so a grid where no tile comes through means no offset will; the search then ends empty-handed, as
// trying every offset would. Returns the offsets tried last, with their scores.
std::vector<uint32_t> QuickSearch(TileScorer& scorer, std::vector<int>& scores, bool& ok) {
    std::vector<uint32_t> grid;
    for (uint32_t b = 0; b < 256; b += kStep)
        for (uint32_t a = 0; a < 256; a += kStep) grid.push_back(a | b << 8);
    ok = scorer.Score(grid, scores);
    if (!ok || std::count(scores.begin(), scores.end(), kRejected) == std::ptrdiff_t(scores.size()))
        return grid;
    const uint32_t centre = BestOffset(grid, scores, 0);
    const int a0 = int(centre & 0xFF), b0 = int(centre >> 8);
    std::vector<uint32_t> window;
    for (int b = std::max(0, b0 - kStep); b <= std::min(255, b0 + kStep); ++b)
        for (int a = std::max(0, a0 - kStep); a <= std::min(255, a0 + kStep); ++a)
            window.push_back(uint32_t(a) | uint32_t(b) << 8);
    ok = scorer.Score(window, scores);
    return window;
}

constexpr char kDriverValue[] = "TexelOffsetDriver";
constexpr char kOffsetValue[] = "TexelOffset";

void UseOffset(uint32_t m) {
    g_displaySettings.texelOffsetU = float(m & 0xFF) / 256.0f;
    g_displaySettings.texelOffsetV = float(m >> 8) / 256.0f;
}

}  // namespace

void CDisplayDevice::UseKnownOrCalibratedTexelOffset() {
    using namespace platform::registry;
    const std::string& key = g_displaySettings.texelOffsetKey;
    if (key.empty() || !m_directDraw) {
        CalibrateTexelOffset();
        return;
    }
    // The measurement costs a good part of start-up and gives the same answer on the same driver.
    const std::string driver = m_directDraw->GetDriverIdentity();
    const std::optional<uint32_t> known = QueryDword(Root::LocalMachine, key, kOffsetValue);
    if (known && *known < kOffsets && QueryString(Root::LocalMachine, key, kDriverValue) == driver) {
        UseOffset(*known);
        return;
    }
    if (!CalibrateTexelOffset()) return;
    const uint32_t measured = uint32_t(g_displaySettings.texelOffsetU * 256.0f) |
                              uint32_t(g_displaySettings.texelOffsetV * 256.0f) << 8;
    // Both in one save, which is an open batch's when there is one.
    const Batch oneSave;
    SetString(Root::LocalMachine, key, kDriverValue, driver);
    SetDword(Root::LocalMachine, key, kOffsetValue, measured);
}

bool CDisplayDevice::CalibrateTexelOffset(bool exhaustive) {
    // A screen smaller than one tile would never finish the passes.
    if (!m_device || m_width / kTile * (m_height / kTile) <= 0) return false;
    CTexture texture(4, 4, 0);
    texture.Update(0, 0, 4, 4, kPattern, false, 0);
    // The pattern is drawn by stage 0 alone, blended and alpha-tested as the client's textured quads
    // are (the test set to pass everything, the blend over black), so that the shader made and
    // specialised for it here is the one the first frame draws with.
    const std::pair<uint32_t, uint32_t> borrowed[] = {{D3DRENDERSTATE_ALPHAFUNC, D3DCMP_GREATEREQUAL},
                                                      {D3DRENDERSTATE_ALPHAREF, 0},
                                                      {D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA},
                                                      {D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA}};
    uint32_t kept[std::size(borrowed)] = {}, secondStage = 0;
    for (size_t i = 0; i < std::size(borrowed); ++i) {
        m_device->GetRenderState(borrowed[i].first, &kept[i]);
        m_device->SetRenderState(borrowed[i].first, borrowed[i].second);
    }
    m_device->GetTextureStageState(1, D3DTSS_COLOROP, &secondStage);
    m_device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    m_device->SetRenderState(D3DRENDERSTATE_ALPHATESTENABLE, 1);
    m_device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 1);
    m_device->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
    m_device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTFN_LINEAR);
    m_device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTFG_LINEAR);
    m_device->SetTexture(0, texture.GetSurface());
    TileScorer scorer(*this, m_device, m_renderTarget, m_width, m_height, float(texture.Width()),
                      float(texture.Height()));
    bool ok = true;
    std::vector<uint32_t> offsets;
    std::vector<int> scores;
    if (exhaustive) {
        for (uint32_t m = 0; m < kOffsets; ++m) offsets.push_back(m);
        ok = scorer.Score(offsets, scores);
    } else {
        offsets = QuickSearch(scorer, scores, ok);
    }
    if (ok) UseOffset(BestOffset(offsets, scores, kCentre | kCentre << 8));
    m_device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTFN_LINEAR);
    m_device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTFG_LINEAR);
    m_device->SetTexture(0, nullptr);
    m_device->SetTextureStageState(1, D3DTSS_COLOROP, secondStage);
    for (size_t i = 0; i < std::size(borrowed); ++i) m_device->SetRenderState(borrowed[i].first, kept[i]);
    m_device->SetRenderState(D3DRENDERSTATE_ALPHATESTENABLE, 0);
    m_device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 0);
    return ok;
}
