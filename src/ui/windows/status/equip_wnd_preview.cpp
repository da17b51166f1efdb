// The figure in the middle of the equipment window: the garment, then body, head and the three
// headgear layers of the shown equipment, fitted onto each other by their anchor points.
#include <string>

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/job_rules.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/resource_names.h"
#include "res/action_res.h"
#include "res/palette_res.h"
#include "res/sprite_res.h"
#include "ui/sprite_layers.h"
#include "ui/windows/status/equip_wnd.h"

namespace {

// Draws a standing figure from a set of look numbers. ReadPreviewLook gathers them from either the
// inspected look or the player's own status, and DrawPreview turns them into resource paths and
// draws the layers in turn. One PreviewPose passes through every DrawPreviewLayer call: the body
// leaves its motion there, the head leaves its offset, and headgear reads both. The body therefore
// has to be drawn before the head, and the head before any headgear.
constexpr int kEquipFootLift = 18;
constexpr int kTopHeadgearSlot = 8, kMiddleHeadgearSlot = 9, kLowHeadgearSlot = 0, kGarmentSlot = 2;

}  // namespace

UIEquipWnd::PreviewLook UIEquipWnd::ReadPreviewLook() const {
    PreviewLook look;
    CClientContext& c = g_clientContext;
    if (IsViewed()) {
        const InspectedLook& viewed = c.EquipmentSets().m_inspectedLook;
        look.job = viewed.job, look.sex = viewed.sex, look.hair = viewed.hairStyle;
        look.bodyPalette = viewed.bodyPalette, look.headPalette = viewed.headPalette;
    } else {
        const CPlayerStatus& status = c.PlayerStatus();
        look.job = c.JobRules().GetEffectiveJob(), look.sex = c.PlayerName().GetSex(),
        look.hair = status.m_head;
        look.bodyPalette = status.m_bodyPalette, look.headPalette = status.m_headPalette;
    }
    look.top = SlotView(kTopHeadgearSlot), look.middle = SlotView(kMiddleHeadgearSlot);
    look.low = SlotView(kLowHeadgearSlot), look.garment = SlotView(kGarmentSlot);
    return look;
}

int UIEquipWnd::SlotView(int slot) const {
    // A worn record carries its look in the second extra value.
    const InventoryItem item = SlotItem(slot);
    // Item index 0 marks an empty slot, which gives view 0 whatever the record's extra value
    // holds.
    return item.m_itemIndex != 0 ? item.m_extraValue2 : 0;
}

void UIEquipWnd::DrawPreview() {
    const PreviewLook look = ReadPreviewLook();
    const CResourceNames& names = g_clientContext.ResourceNames();
    PreviewPose pose;
    pose.footX = m_w / 2 + 1;
    // The foot point is measured up from the bottom bar: with a height of 200 and a bar of 20 the
    // feet stand at y 162.
    pose.footY = m_h - m_barHeight - kEquipFootLift;
    DrawRobeSprite(look.job, look.sex, look.garment, pose.footX, pose.footY, false, 0, 0);
    int head = look.hair;
    std::string act[kPreviewLayers], spr[kPreviewLayers];
    act[kPreviewBody] = names.GetBodyActPath(look.job, look.sex);
    spr[kPreviewBody] = names.GetBodySprPath(look.job, look.sex);
    act[kPreviewHead] = names.GetHeadActPath(head, look.sex);
    spr[kPreviewHead] = names.GetHeadSprPath(head, look.sex);
    const int views[] = {look.low, look.middle, look.top};
    // Relies on the low, middle and top layers having consecutive numbers in the same order as
    // views.
    for (int i = 0; i < 3; ++i) {
        act[kPreviewLow + i] = names.GetAccessoryActPath(look.sex, views[i], head, 0);
        spr[kPreviewLow + i] = names.GetAccessorySprPath(look.sex, views[i], head, 0);
    }
    std::string palette[kPreviewLayers];
    // Palette number 0 means no recolouring, so no path is made; a layer without a palette
    // resource uses the sprite's own colours.
    if (look.bodyPalette != 0)
        palette[kPreviewBody] = names.GetBodyPalettePath(look.job, look.sex, look.bodyPalette);
    if (look.headPalette != 0)
        palette[kPreviewHead] = names.GetHeadPalettePath(head, look.sex, look.headPalette, look.job);
    for (int layer = 0; layer < kPreviewLayers; ++layer) {
        auto* layerAct = FindLayerRes<CActRes>(act[layer]);
        auto* layerSpr = FindLayerRes<CSprRes>(spr[layer]);
        // A layer missing either resource is skipped whole, including any extra piece tied to it
        // below.
        if (!layerAct || !layerSpr) continue;
        const int raise = layer == kPreviewMiddle ? MiddleHeadgearRaise(look.middle) : 0;
        DrawPreviewLayer(pose, layer, layerAct, layerSpr, FindLayerRes<CPaletteRes>(palette[layer]), raise);
        // Some headgear bring a named piece of their own, drawn in the place of the layer just drawn.
        std::string extra;
        if (layer == kPreviewTop && IsEitherOf(look.low, 288, 289)) extra = "_여울깃관";
        if (layer == kPreviewTop && IsEitherOf(look.low, 292, 293)) extra = "_은빛가면";
        if (layer == kPreviewMiddle && IsEitherOf(look.middle, 290, 291)) extra = "_뿔투구";
        if (extra.empty()) continue;
        auto* extraAct = dynamic_cast<CActRes*>(names.LoadAccessoryAct(look.sex, extra));
        auto* extraSpr = dynamic_cast<CSprRes*>(names.LoadAccessorySpr(look.sex, extra));
        // The extra piece reuses the layer number and raise, so it is anchored to the head just as
        // the layer was.
        if (extraAct && extraSpr) DrawPreviewLayer(pose, layer, extraAct, extraSpr, nullptr, raise);
    }
}

void UIEquipWnd::DrawPreviewLayer(PreviewPose& pose, int layer, CActRes* act, CSprRes* spr,
                                  const CPaletteRes* palette, int raise) {
    const CMotion* motion = &act->GetMotion(0, 0);
    int dx = 0, dy = 0;
    if (layer == kPreviewBody) {
        pose.bodyAct = act;
        pose.body = motion;
    } else if (layer == kPreviewHead) {
        pose.head = motion;
        // The comma keeps both assignments under the if, so the head offset changes only when the
        // two motions can be matched.
        if (LayerAnchorOffset(pose.body, *motion, dx, dy)) pose.headX = dx, pose.headY = dy;
    } else {
        // Headgear that loops plays from the window's opening.
        int frame = 0;
        // A null result keeps the still first motion chosen above.
        if (const CMotion* animated =
                g_clientContext.PlayerName().GetAnimFrame(pose.bodyAct, act, 0, 0, m_previewClock, frame))
            motion = animated;
        // Headgear is anchored to the head, not the body, so the head's own offset is added. With
        // a head offset of (1, -40), an anchor offset of (0, -5) and a raise of 4, the piece lands
        // at the foot point plus (1, -49). Without a matching anchor it sits at the head's offset.
        if (!LayerAnchorOffset(pose.head, *motion, dx, dy)) dx = dy = 0;
        dx += pose.headX;
        dy += pose.headY - raise;
    }
    // The head is drawn from its motion's second clip, the other layers from their first.
    DrawSpriteClipOnSurface(pose.footX + dx, pose.footY + dy, spr,
                            motion->GetClip(layer == kPreviewHead ? 1 : 0),
                            palette ? palette->m_pal : spr->m_pal);
}
