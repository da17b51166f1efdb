// The NPC picture: frame 0 of action 0, its leftmost and topmost layers centred in the box.
#include "quest/quest_info_npc_wnd.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "context/navigation.h"
#include "quest/navigation/navi_mgr.h"
#include "render/dc.h"
#include "render/sprite_texture.h"
#include "render/texture.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "ui/controls/control_support.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_input_port.h"

namespace {

constexpr int kLabelW = 90, kLabelH = 15;
constexpr int kLabelFromBottom = 18;
constexpr uint32_t kWhite = 0xFFFFFFFF;

struct Layer {
    const CSprClip* clip;
    const SprImage* image;
};

// The frame's layers that have an image; a layer naming an image the sprite lacks is skipped.
std::vector<Layer> ImageLayers(const CMotion& motion, const CSprRes& sprite) {
    std::vector<Layer> layers;
    for (const CSprClip& clip : motion.m_sprClips) {
        if (clip.sprIndex == -1) continue;
        if (const SprImage* image = sprite.GetImage(clip.sprType == 0 ? 0 : 1, clip.sprIndex))
            layers.push_back({&clip, image});
    }
    return layers;
}

}  // namespace

void UIQuestInfoNpcWnd::Create(int w, int h) {
    UIWindow::Create(w, h);
    m_nameText = new UIStaticText;
    m_nameText->Create(kLabelW, kLabelH);
    m_nameText->SetFont(0, 12);
    m_nameText->Move(0, 0);
    AddChild(m_nameText);
}

void UIQuestInfoNpcWnd::SetNpc(const std::string& name, const std::string& spriteName) {
    if (spriteName == m_spriteName) return;
    // A label wider than its window would have the name sliced off mid-letter: a longer name is cut
    // with "..." within the window, and shows whole on hover.
    m_nameText->Resize(std::min(kLabelW, m_w), kLabelH);
    m_spriteName = spriteName;
    m_nameText->SetTextFit(name, 0);
    SetShow(1);
    Invalidate();
}

void UIQuestInfoNpcWnd::SetNavTarget(const std::string& mapName, int cellX, int cellY) {
    m_mapName = mapName;
    m_cellX = cellX;
    m_cellY = cellY;
}

void UIQuestInfoNpcWnd::OnLBtnUp(int, int) {
    if (m_mapName.empty()) return;
    // The NPC on the cell, by zone and air routes, with the navigation window open.
    NaviStartInfo info;
    info.m_mapName = m_mapName;
    info.m_kind = 2;
    info.m_options = 5;
    info.m_x = m_cellX;
    info.m_y = m_cellY;
    info.m_id = 1002;
    g_naviMgrObject.Object().StartNavigation(std::move(info));
}

void UIQuestInfoNpcWnd::OnMouseShape(int, int) { g_uiInput.SetCursor(2); }

int UIQuestInfoNpcWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                               intptr_t val4) {
    UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    return 0;
}

void UIQuestInfoNpcWnd::OnDraw() {
    ClearDC(kWhite);
    const std::string act = "npc\\" + m_spriteName + ".act", spr = "npc\\" + m_spriteName + ".spr";
    CResourceCache& cache = CResourceCache::GetInstance();
    if (!cache.IsExist(act.c_str()) || !cache.IsExist(spr.c_str())) return;
    const auto* action = dynamic_cast<CActRes*>(cache.Get(act.c_str()));
    const auto* sprite = dynamic_cast<CSprRes*>(cache.Get(spr.c_str()));
    if (!action || !sprite) return;
    const std::vector<Layer> layers = ImageLayers(action->GetMotion(0, 0), *sprite);
    if (layers.empty()) return;

    int leftmost = 0, topmost = 0, dx = 0, dy = 0;
    for (const Layer& layer : layers) {
        if (-layer.clip->x > leftmost) {
            leftmost = -layer.clip->x;
            dx = (kPictureW - layer.image->width) / 2;
        }
        if (-layer.clip->y > topmost) {
            topmost = -layer.clip->y;
            dy = (kPictureH - layer.image->height) / 2;
        }
    }
    Resize(m_w, m_h);
    m_nameText->Move(std::max(0, (m_w - m_nameText->GetWidth()) / 2), m_h - kLabelFromBottom);

    for (const Layer& layer : layers) {
        int x = layer.clip->x + dx + leftmost, y = layer.clip->y + dy + topmost;
        int w = layer.image->width, h = layer.image->height;
        x = std::max(x, 0);
        y = std::max(y, 0);
        if (x + w > kPictureW) w = kPictureW - x;
        if (y + h > kPictureH) h = kPictureH - y;
        // A layer that starts past the box has nothing to draw.
        if (w <= 0 || h <= 0) continue;
        SpriteTexRect uv;
        CTexture* texture = GetSpriteImageTexture(*sprite, *layer.image, layer.clip->sprType, uv);
        if (!texture || !m_dc) continue;
        m_dc->DrawSurface16(x, y, texture, int(uv.u0 * 256), int(uv.v0 * 256), w, h,
                            (layer.clip->mirror & 1) != 0, layer.image->isHalfW ? 2 : 1,
                            layer.image->isHalfH ? 2 : 1);
    }
}
