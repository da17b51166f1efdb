// The standing preview of one character slot: body, head and three accessories fitted together by
// their anchor points, in their palettes, with the extra layers some accessories bring.
#include <string>

#include "context/character_info.h"
#include "context/client_context.h"
#include "context/player_name.h"
#include "context/resource_names.h"
#include "context/small_queries.h"
#include "res/action_res.h"
#include "res/palette_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "ui/sprite_layers.h"
#include "ui/windows/login/select_char_wnd.h"

namespace {

// Draws a slot's standing figure layer by layer, each part placed by anchors against the one it
// sits on. DrawPreview loads the layers and remembers the body's and head's motions as it passes
// them; DrawPreviewLayer turns these into an offset, a palette and a picture. The order matters:
// the head is fitted to the body and accessories to the head, so each must already have been
// passed. The head's offset is kept in members and shared by the later layers.
bool SelectCharIsOneOf(int value, int a, int b) { return value == a || value == b; }

}  // namespace

void UISelectCharWnd::DrawPreview(int slot) {
    const CHARACTER_INFO* record = Record(slot);
    if (!record) return;
    const SlotPreview& p = m_previews[size_t(slot)];
    const int sex = g_clientContext.PlayerName().GetSex();
    // Fetched before the loop because accessory layers need the body's actions to find their
    // animated frame.
    auto* bodyAct = FindLayerRes<CActRes>(p.actPath[SlotPreview::kBody]);
    const CMotion* body = nullptr;
    const CMotion* head = nullptr;
    for (int layer = 0; layer < SlotPreview::kLayerCount; ++layer) {
        // The job's image-frame file is loaded ahead of each layer drawn; a missing one is reported.
        if (!p.actPath[layer].empty() && !p.sprPath[layer].empty() && !p.imfPath.empty())
            CResourceCache::GetInstance().Get(p.imfPath.c_str());
        auto* act = FindLayerRes<CActRes>(p.actPath[layer]);
        auto* spr = FindLayerRes<CSprRes>(p.sprPath[layer]);
        if (act && spr) {
            const CMotion* motion = &act->GetMotion(p.action, p.motion);
            if (layer == SlotPreview::kBody) body = motion;
            if (layer == SlotPreview::kHead) head = motion;
            // The head's offset stays in use until anchors match again.
            if (layer == SlotPreview::kHead) LayerAnchorOffset(body, *motion, m_headOffsetX, m_headOffsetY);
            // Middle accessories 181 and 197 sit 7 pixels higher than their anchors put them.
            const bool raised =
                layer == SlotPreview::kMiddle && SelectCharIsOneOf(m_middleAccessory[size_t(slot)], 181, 197);
            DrawPreviewLayer(p, layer, bodyAct, act, spr, head, raised ? -7 : 0);
        }
        // Some accessories draw one more layer of their own, in the place of the one just drawn.
        std::string extra;
        if (layer == SlotPreview::kMiddle && SelectCharIsOneOf(record->accessory2, 290, 291))
            extra = "_뿔투구";
        if (layer == SlotPreview::kLower && SelectCharIsOneOf(record->accessory3, 288, 289))
            extra = "_물깃관";
        if (layer == SlotPreview::kLower && SelectCharIsOneOf(record->accessory3, 292, 293))
            extra = "_은빛가면";
        if (extra.empty()) continue;
        auto* extraAct = dynamic_cast<CActRes*>(g_clientContext.ResourceNames().LoadAccessoryAct(sex, extra));
        auto* extraSpr = dynamic_cast<CSprRes*>(g_clientContext.ResourceNames().LoadAccessorySpr(sex, extra));
        // The casts give null for a failed load or another resource type, and the extra layer is
        // then left out. It never takes the raise of the layer before it.
        if (extraAct && extraSpr) DrawPreviewLayer(p, layer, bodyAct, extraAct, extraSpr, head, 0);
    }
}

void UISelectCharWnd::DrawPreviewLayer(const SlotPreview& p, int layer, CActRes* bodyAct, CActRes* act,
                                       CSprRes* spr, const CMotion* head, int raise) {
    const CMotion* motion = &act->GetMotion(p.action, p.motion);
    int dx = 0, dy = 0;
    if (layer == SlotPreview::kHead) {
        dx = m_headOffsetX;
        dy = m_headOffsetY;
    } else if (layer != SlotPreview::kBody) {
        // Without matching anchors the accessory simply follows the head.
        if (!LayerAnchorOffset(head, *motion, dx, dy)) dx = dy = 0;
        dx += m_headOffsetX;
        // The offsets add up: a head at (2, -40), an anchor offset of (1, -3) and a raise of -7
        // put the accessory at (3, -50).
        dy += m_headOffsetY + raise;
        int frame = p.motion;
        const CMotion* animated =
            g_clientContext.PlayerName().GetAnimFrame(bodyAct, act, p.action, p.motion, m_createTime, frame);
        // Only the picture is exchanged. The offset above was taken from the still motion, so an
        // animated accessory keeps its place.
        if (animated && frame != p.motion) motion = animated;
    }
    // The sprite's own palette holds unless the body or head has a nonzero palette number and its
    // file is found.
    const uint32_t* palette = spr->m_pal;
    const bool bodyLayer = layer == SlotPreview::kBody, headLayer = layer == SlotPreview::kHead;
    if ((bodyLayer && p.bodyPalette != 0) || (headLayer && p.headPalette != 0))
        if (auto* pal = FindLayerRes<CPaletteRes>(bodyLayer ? p.bodyPalettePath : p.headPalettePath))
            palette = pal->m_pal;
    // The head's picture is the second clip of its motion; other layers use the first.
    const CSprClip& clip = motion->GetClip(headLayer ? 1 : 0);
    DrawSpriteQuad(p.x + dx, p.y + dy, act, spr, spr->GetImage(clip.sprType, clip.sprIndex), &clip,
                   CSmallQueries::GetJobSpriteScale(p.job), 0, GetColor(), palette);
}
