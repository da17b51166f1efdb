// The window manager's screen pictures outside the windows: the centre picture, a bitmap put on the
// screen, the login backdrop and the login screen's corner text.
#include "core/service_settings.h"
#include "platform/gdi.h"
#include "render/dc.h"
#include "render/display_device.h"
#include "render/font_dc.h"
#include "render/surface.h"
#include "render/texture_cache.h"
#include "res/bitmap_res.h"
#include "ui/ui_draw_port.h"
#include "ui/ui_input_port.h"
#include "ui/ui_shell_port.h"
#include "ui/window_mgr.h"

namespace {

// 0x3DCC985F: the backdrop lies behind everything else on the screen list.
constexpr float kBackdropDepth = 0.0999f;
constexpr int kCornerTextSize = 12, kCornerTextRight = 100, kCornerTextBottom = 20, kCornerTextReach = 80;

}  // namespace

void UIWindowMgr::SetCenterPicture(CRes* resource) {
    auto* bitmap = dynamic_cast<CBitmapRes*>(resource);
    UIScreenPictures& pictures = m_screenPictures;
    // A bitmap of another size gets a surface of its own size.
    if (!bitmap || bitmap->m_width != pictures.centerWidth || bitmap->m_height != pictures.centerHeight) {
        delete m_centerPicture;
        m_centerPicture = nullptr;
        pictures.centerWidth = pictures.centerHeight = 0;
    }
    if (!bitmap || bitmap->m_pixels.size() < size_t(bitmap->m_width) * size_t(bitmap->m_height)) return;
    if (!m_centerPicture) {
        m_centerPicture = g_displayDevice.CreateWallpaper(bitmap->m_width, bitmap->m_height);
        if (!m_centerPicture) return;
        pictures.centerWidth = bitmap->m_width;
        pictures.centerHeight = bitmap->m_height;
    }
    m_centerPicture->Update(0, 0, bitmap->m_width, bitmap->m_height, bitmap->m_pixels.data(), false, 0);
}

// At shutdown, before the display device goes: the other screen surfaces go with the centre picture.
void UIWindowMgr::ReleaseCenterPicture() {
    SetCenterPicture(nullptr);
    m_screenPictures.cornerText.reset();
    m_screenPictures.bitmap.reset();
}

// The surface stays until the next call: the quads queued from it are drawn with the frame.
void UIWindowMgr::DrawBitmapToScreen(int x, int y, CRes* resource) {
    auto* bitmap = dynamic_cast<CBitmapRes*>(resource);
    if (!bitmap || bitmap->m_width <= 0 || bitmap->m_height <= 0 ||
        bitmap->m_pixels.size() < size_t(bitmap->m_width) * size_t(bitmap->m_height))
        return;
    std::unique_ptr<CDCBitmap>& dc = m_screenPictures.bitmap;
    if (!dc || int(dc->Width()) != bitmap->m_width || int(dc->Height()) != bitmap->m_height)
        dc.reset(g_displayDevice.CreateUIDC(bitmap->m_width, bitmap->m_height));
    dc->Update(0, 0, bitmap->m_width, bitmap->m_height, bitmap->m_pixels.data(), false);
    dc->DrawToScreen(x, y, bitmap->m_width, bitmap->m_height, 0xFFFFFFFF);
}

void UIWindowMgr::DrawLoginBackground() {
    const int sw = GetScreenWidth(), sh = GetScreenHeight();
    UILoginBackdrop& backdrop = m_screenPictures.backdrop;
    backdrop.Place(sw, sh, g_serviceSettings.serviceType);
    const int variant = g_uiShell.StartVariant();
    const UIMouseInput mouse = g_uiInput.ReadMouse();
    if (!m_captureWnd && mouse.primary == 1)
        backdrop.Select(mouse.x, mouse.y, sw, sh, g_serviceSettings.serviceType != 0 && variant > 0);
    if (!m_captureWnd && mouse.primary == 2) backdrop.Drag(mouse.dx, mouse.dy);
    for (const UIBackdropQuad& quad :
         backdrop.Pictures(sw, sh, g_serviceSettings.serviceType != 0 && variant == 0))
        g_uiDraw.DrawTexturedQuad(quad.left, quad.top, quad.right, quad.bottom, kBackdropDepth, 0xFFFFFFFF,
                                  g_textureCache.GetTexture(quad.name.c_str()));
}

// Painted once into a surface of its own: black on the four sides, then white over them.
void UIWindowMgr::DrawCornerText() {
    const int sw = GetScreenWidth(), sh = GetScreenHeight();
    if (m_screenPictures.backdrop.tapeTop + kCornerTextReach < sh) return;
    std::unique_ptr<CDCBitmap>& dc = m_screenPictures.cornerText;
    constexpr int length = int(sizeof kCornerText - 1);
    if (!dc) {
        CFontDC font;
        platform::gdi::Size size;
        {
            std::unique_ptr<CDCBitmap> probe(g_displayDevice.CreateUIDC(1, 1));
            font.Attach(probe.get());
            font.SelectFont(0, kCornerTextSize, 0);
            font.GetTextExtent(&size, kCornerText, length, font.Charset());
            font.Detach();
        }
        dc.reset(g_displayDevice.CreateUIDC(size.cx + 2, size.cy + 2));
        font.Attach(dc.get());
        const int charset = font.SelectFont(0, kCornerTextSize, 0);
        font.SetTextColor(0x000000);
        for (const auto& [ox, oy] : {std::pair{2, 1}, std::pair{0, 1}, std::pair{1, 2}, std::pair{1, 0}})
            font.TextOut(ox, oy, kCornerText, length, charset);
        font.SetTextColor(0xFFFFFF);
        font.TextOut(1, 1, kCornerText, length, charset);
        font.Detach();
    }
    const int w = int(dc->Width()) - 2, h = int(dc->Height()) - 2;
    const int x = sw - w - kCornerTextRight, y = sh - kCornerTextBottom;
    dc->DrawToScreen(x - 1, y - 1, w + 2, h + 2, 0xFFFFFFFF);
}
