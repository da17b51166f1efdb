// The sprite button: the frame's layers drawn into the surface, the first centred, the rest placed
// by their offsets from it.
#include "ui/controls/sprite_button.h"

#include "render/dc.h"
#include "render/sprite_texture.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"

namespace {

// The image of a layer as drawn: half-stored images count at full size.
int DrawnWidth(const SprImage& image) { return image.isHalfW ? image.width * 2 : image.width; }
int DrawnHeight(const SprImage& image) { return image.isHalfH ? image.height * 2 : image.height; }

// Null covers four cases alike: a file that didn't load, a frame without layers, a first layer
// with sprite index -1, and an image the sprite file can't give. GetFrameWidth and GetFrameHeight
// turn them all into 0.
const SprImage* FirstLayerImage(const CActRes* action, const CSprRes* sprite, int actionIndex, int frame) {
    if (!action || !sprite) return nullptr;
    const CMotion& motion = action->GetMotion(actionIndex, frame);
    if (motion.m_sprClips.empty() || motion.m_sprClips[0].sprIndex == -1) return nullptr;
    return sprite->GetImage(motion.m_sprClips[0].sprType, motion.m_sprClips[0].sprIndex);
}

}  // namespace

// The cast gives null when the name leads to another kind of resource, so callers have one test
// for both failures. The lookup runs again at each call, so a changed name counts from the next
// draw.
CActRes* UISpriteButton::LoadAction() const {
    return dynamic_cast<CActRes*>(CResourceCache::GetInstance().Get(m_actName.c_str()));
}

CSprRes* UISpriteButton::LoadSprite() const {
    return dynamic_cast<CSprRes*>(CResourceCache::GetInstance().Get(m_sprName.c_str()));
}

void UISpriteButton::OnDraw() {
    if (m_backColour) ClearDC(m_backColour);
    if (m_outlineColour) DrawRoundFrame(0, 0, m_w, m_h, m_outlineColour);
    CActRes* action = LoadAction();
    CSprRes* sprite = LoadSprite();
    if (!action || !sprite || !m_dc) return;
    const CMotion& motion = action->GetMotion(m_actionIndex, m_frameIndex);
    const CSprClip* first = nullptr;
    int firstX = 0, firstY = 0;
    for (const CSprClip& layer : motion.m_sprClips) {
        // An index of -1 ends the whole list, while a layer without an image is only skipped.
        if (layer.sprIndex == -1) break;
        const SprImage* image = sprite->GetImage(layer.sprType, layer.sprIndex);
        if (!image) continue;
        // The anchor is fixed before the texture is fetched, so later layers keep their places
        // even if this one can't be drawn. On a button 100 wide, an image drawn 40 wide starts at
        // 30; with its x at -5, a layer with x 3 lands at 30 + 3 + 5 = 38.
        if (!first) {
            first = &layer;
            firstX = (m_w - DrawnWidth(*image)) / 2;
            firstY = (m_h - DrawnHeight(*image)) / 2;
        }
        SpriteTexRect rect;
        CTexture* texture = GetSpriteImageTexture(*sprite, *image, layer.sprType, rect);
        if (!texture) continue;
        const uint32_t colour =
            uint32_t(layer.a) << 24 | uint32_t(layer.r) << 16 | uint32_t(layer.g) << 8 | uint32_t(layer.b);
        m_dc->DrawTexLayer(0, 0, m_w, m_h, texture, image->width, image->height, 1.0f, 1.0f, colour,
                           layer.mirror != 0, firstX + layer.x - first->x, firstY + layer.y - first->y,
                           int(rect.u0 * 256), int(rect.v0 * 256));
    }
    // The step comes after drawing, so the current frame is seen before it changes, and the speed
    // follows the number of draws.
    if (m_animate) AdvanceFrame(*action);
}

void UISpriteButton::AdvanceFrame(const CActRes& action) {
    ++m_frameIndex;
    // The action is brought into range first, because the frame count on the next line is asked
    // for by that action. With 4 frames, frame 3 steps to 4 and wraps to 0.
    if (m_actionIndex >= int(action.m_actions.size())) m_actionIndex = m_frameIndex = 0;
    if (m_frameIndex >= action.GetMotionCount(m_actionIndex)) m_frameIndex = 0;
}

void UISpriteButton::OnLBtnDown(int x, int y) {
    // Disabling stops only the button's own press; the root window still gets the event.
    if (!m_isDisabled) Press();
    GetRoot()->OnLBtnDown(x + m_x, y + m_y);
}

void UISpriteButton::OnLBtnDblClk(int x, int y) {
    // The second click of a quick pair counts as a full press too, and the root gets the press
    // before the double click.
    OnLBtnDown(x, y);
    GetRoot()->OnLBtnDblClk(x + m_x, y + m_y);
}

void UISpriteButton::OnMouseMove(int x, int y) { GetRoot()->OnMouseMove(x + m_x, y + m_y); }

void UISpriteButton::SetSpriteName(const std::string& path) {
    // The dot stays, as only the extension's letters go: "ok.bmp" gives "ok.spr" and "ok.act". A
    // path under three characters leaves an empty base.
    const std::string base = path.substr(0, path.size() >= 3 ? path.size() - 3 : 0);
    m_sprName = base + "spr";
    m_actName = base + "act";
}

int UISpriteButton::GetFrameWidth(int action, int frame) {
    const SprImage* image = FirstLayerImage(LoadAction(), LoadSprite(), action, frame);
    return image ? DrawnWidth(*image) : 0;
}

int UISpriteButton::GetFrameHeight(int action, int frame) {
    const SprImage* image = FirstLayerImage(LoadAction(), LoadSprite(), action, frame);
    return image ? DrawnHeight(*image) : 0;
}
