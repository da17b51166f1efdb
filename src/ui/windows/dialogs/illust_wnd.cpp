// The NPC's picture: where it is looked up, the window sized to it, its title bar and close button.
#include "ui/windows/dialogs/illust_wnd.h"
#include "core/mode_msgs.h"
#include "ui/windows/dialogs/illust_msgs.h"

#include <string_view>

#include "core/msg_string_table.h"
#include "res/bitmap_res.h"
#include "res/resource_cache.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"

namespace {

// Shows one picture in a window that takes the picture's size, with an optional title bar or close
// button. SendMsg is the entry: one message sets the mode, another the picture's name, which
// PicturePath turns into a path. Only that path is kept; sizing, drawing and release each ask the
// resource cache for the bitmap again. The title-bar mode has to be set before the picture,
// because SetPicture adds the bar's height.
constexpr intptr_t kIllustBare = -1, kIllustTitleBar = -2;
constexpr int kIllustCloseFromRight = 16, kIllustCloseTop = 3;
constexpr char kIllustFolder[] = "유저인터페이스\\Illust\\";
constexpr char kIllustCardFolder[] = "유저인터페이스\\cardbmp\\";
constexpr char kIllustTitleBarPicture[] = "유저인터페이스\\basic_interface\\titlebar_left.bmp";

// The cast gives null for a resource that is not a bitmap, so callers must be ready for null as
// well as for an empty path.
CBitmapRes* CachedIllustPicture(const std::string& path) {
    if (path.empty()) return nullptr;
    return dynamic_cast<CBitmapRes*>(CResourceCache::GetInstance().Get(path.c_str()));
}

}  // namespace

UIIllustWnd::~UIIllustWnd() { OnDestroy(); }

void UIIllustWnd::OnDestroy() {
    if (m_picturePath.empty()) return;
    CResourceCache& cache = CResourceCache::GetInstance();
    if (cache.IsExist(m_picturePath.c_str()))
        if (CRes* picture = cache.Get(m_picturePath.c_str())) cache.Unload(picture);
    // The empty path marks the picture as released, so the destructor's call after an earlier
    // OnDestroy returns at once.
    m_picturePath.clear();
}

std::string UIIllustWnd::PicturePath(const char* name) {
    // A null name becomes an empty one here, since a string_view must not be built from a null
    // pointer.
    const std::string_view text = name ? name : "";
    // The name comes from the server: it names a file in the folder, never a way out of it.
    if (text.empty() || text.find_first_of("\\/:") != std::string_view::npos ||
        text.find("..") != std::string_view::npos)
        return {};
    const std::string illust = GetUIResPath((kIllustFolder + std::string(text)).c_str());
    // The first folder wins only if the file exists and loads as a bitmap. The card path is
    // returned unchecked, so it may name a picture that does not load.
    if (CResourceCache::GetInstance().IsExist(illust.c_str()) && CachedIllustPicture(illust)) return illust;
    return GetUIResPath((kIllustCardFolder + std::string(text)).c_str());
}

void UIIllustWnd::OnMouseMove(int x, int y) {
    if (m_hasFrame) UIFrameWnd::OnMouseMove(x, y);
}

void UIIllustWnd::OnDraw() {
    ClearDC(kKeyColour);
    const int top = m_hasTitleBar ? DrawTitleBar(0, "", 0) : 0;
    DrawBitmap(0, top, CachedIllustPicture(m_picturePath), 1);
}

int UIIllustWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                         intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdCloseButton) g_uiMode.SendModeText(mode_msgs::kShowIllustration, "", -1, 0, 0);
            return 0;
        case MsgNo(IllustMsg::kSetMode): SetMode(val1); return 0;
        case MsgNo(IllustMsg::kPicture): SetPicture(reinterpret_cast<const char*>(val1)); return 0;
        default:
            // Without the frame the message skips UIFrameWnd's handling and goes straight to the
            // plain window's.
            return m_hasFrame ? UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4)
                              : UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIIllustWnd::SetMode(intptr_t mode) {
    if (mode == kIllustBare) {
        m_hasTitleBar = m_hasFrame = 0;
        DeleteChildren();
    } else if (mode == kIllustTitleBar) {
        m_hasTitleBar = 1;
    } else {
        // The button is placed from the width at this moment, so the picture that sizes the window
        // has to be set before this mode.
        MakeCloseButton(nullptr, 0)->Move(m_w - kIllustCloseFromRight, kIllustCloseTop);
        m_hasFrame = 1;
        Invalidate();
    }
}

void UIIllustWnd::SetPicture(const char* name) {
    m_picturePath = PicturePath(name);
    // If the bitmap does not load, the new path is kept but the window stays at its old size.
    // Otherwise a 300 by 400 picture under a bar 17 high gives 300 by 417.
    if (const CBitmapRes* picture = CachedIllustPicture(m_picturePath)) {
        const int w = BitmapWidth(picture);
        const int h =
            BitmapHeight(picture) + (m_hasTitleBar ? BitmapHeight(LoadUIBitmap(kIllustTitleBarPicture)) : 0);
        if (w != m_w || h != m_h) Resize(w, h);
    }
    Invalidate();
}
