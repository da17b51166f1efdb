// A character's standing figure: body, head and three accessories fitted together by their anchor
// points, in their palettes, with the extra layers some accessories bring.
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
#include "ui/window.h"
#include "ui/windows/login/character_figure.h"

namespace {

// What every layer of one figure is drawn with.
struct FigureLayer {
    const SlotPreview& p;
    int layer;
    CActRes* bodyAct;
    // The motion the accessories are anchored to; null until the head layer has been reached.
    const CMotion* head;
    // A reference, so a layer drawn after the head sees the place the head has just set.
    const FigureHeadOffset& offset;
    uint32_t startTime;
};

// Draws a single layer at the figure's place plus an offset that depends on the layer: none for
// the body, the stored offset for the head, and an anchor match on top of that for an accessory. A
// negative raise moves an accessory up.
void DrawFigureLayer(UIWindow& window, const FigureLayer& f, CActRes* act, CSprRes* spr, int raise) {
    const SlotPreview& p = f.p;
    const int layer = f.layer;
    const CMotion* motion = &act->GetMotion(p.action, p.motion);
    int dx = 0, dy = 0;
    if (layer == SlotPreview::kHead) {
        dx = f.offset.x;
        dy = f.offset.y;
    } else if (layer != SlotPreview::kBody) {
        // Both are cleared when the anchors don't match, so the accessory falls back to the head's
        // own offset.
        if (!LayerAnchorOffset(f.head, *motion, dx, dy)) dx = dy = 0;
        // The anchors place the accessory against the head, and the head's offset carries it to
        // the body. An anchor result of (2, -5) with a head offset of (1, -40) gives (3, -45)
        // before the raise.
        dx += f.offset.x;
        dy += f.offset.y + raise;
        int frame = p.motion;
        const CMotion* animated =
            g_clientContext.PlayerName().GetAnimFrame(f.bodyAct, act, p.action, p.motion, f.startTime, frame);
        // Only the picture changes with the animation; the place still comes from the motion the
        // figure stands in.
        if (animated && frame != p.motion) motion = animated;
    }
    // The sprite's own palette stays in use when the palette number is 0 or its file can't be
    // loaded.
    const uint32_t* palette = spr->m_pal;
    const bool bodyLayer = layer == SlotPreview::kBody, headLayer = layer == SlotPreview::kHead;
    if ((bodyLayer && p.bodyPalette != 0) || (headLayer && p.headPalette != 0))
        if (auto* pal = FindLayerRes<CPaletteRes>(bodyLayer ? p.bodyPalettePath : p.headPalettePath))
            palette = pal->m_pal;
    // The head's picture is taken from clip 1 of its motion, the other layers' from clip 0.
    const CSprClip& clip = motion->GetClip(headLayer ? 1 : 0);
    window.DrawSpriteQuad(p.x + dx, p.y + dy, act, spr, spr->GetImage(clip.sprType, clip.sprIndex), &clip,
                          CSmallQueries::GetJobSpriteScale(p.job), 0, window.GetColor(), palette);
}

}  // namespace

void DrawCharacterFigure(UIWindow& window, const SlotPreview& p, const CHARACTER_INFO& record,
                         int16_t middleAccessory, FigureHeadOffset& offset, uint32_t startTime) {
    const int sex = g_clientContext.PlayerName().GetSex();
    // Fetched ahead of the loop because every accessory's animation lookup needs it.
    auto* bodyAct = FindLayerRes<CActRes>(p.actPath[SlotPreview::kBody]);
    const CMotion* body = nullptr;
    const CMotion* head = nullptr;
    // The order matters twice over: later layers cover earlier ones, and the head needs the body's
    // motion just as the accessories need the head's. A layer with a file missing is skipped and
    // the rest are still drawn.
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
            if (layer == SlotPreview::kHead) LayerAnchorOffset(body, *motion, offset.x, offset.y);
            // Only the middle accessory is raised; the value is negated when passed on because y
            // grows downwards.
            const int raise = layer == SlotPreview::kMiddle ? MiddleHeadgearRaise(middleAccessory) : 0;
            const FigureLayer drawn{p, layer, bodyAct, head, offset, startTime};
            DrawFigureLayer(window, drawn, act, spr, -raise);
        }
        // Some accessories draw one more layer of their own, in the place of the one just drawn.
        std::string extra;
        if (layer == SlotPreview::kMiddle && IsEitherOf(record.accessory2, 290, 291)) extra = "_뿔투구";
        if (layer == SlotPreview::kLower && IsEitherOf(record.accessory3, 288, 289)) extra = "_물깃관";
        if (layer == SlotPreview::kLower && IsEitherOf(record.accessory3, 292, 293)) extra = "_은빛가면";
        // The id pairs above don't overlap, so a layer brings at most one extra.
        if (extra.empty()) continue;
        // The cast gives null for a missing resource or one of another type, and the extra is then
        // left out.
        auto* extraAct = dynamic_cast<CActRes*>(g_clientContext.ResourceNames().LoadAccessoryAct(sex, extra));
        auto* extraSpr = dynamic_cast<CSprRes*>(g_clientContext.ResourceNames().LoadAccessorySpr(sex, extra));
        // Uses the same layer number, so it is anchored like the accessory, but without the raise.
        if (extraAct && extraSpr)
            DrawFigureLayer(window, {p, layer, bodyAct, head, offset, startTime}, extraAct, extraSpr, 0);
    }
}

void BuildCharacterFigure(SlotPreview& p, CHARACTER_INFO& record) {
    CClientContext& c = g_clientContext;
    const int sex = c.PlayerName().GetSex();
    p.job = record.job;
    p.robe = int32_t(record.extraLook);
    p.actPath[SlotPreview::kBody] = c.ResourceNames().GetBodyActPath(record.job, sex);
    p.sprPath[SlotPreview::kBody] = c.ResourceNames().GetBodySprPath(record.job, sex);
    // A working copy, passed to both head lookups and then written back to the record. The
    // accessory and palette names below use it too, so they must come after those lookups.
    int head = record.head;
    p.actPath[SlotPreview::kHead] = c.ResourceNames().GetHeadActPath(head, sex);
    p.sprPath[SlotPreview::kHead] = c.ResourceNames().GetHeadSprPath(head, sex);
    record.head = int16_t(head);
    const int16_t accessories[3] = {record.accessory3, record.accessory2, record.accessory1};
    for (int i = 0; i < 3; ++i) {
        // Relies on the three accessory layers being consecutive: i = 0 puts accessory3 in kUpper
        // and i = 2 puts accessory1 in kLower.
        p.actPath[SlotPreview::kUpper + i] =
            c.ResourceNames().GetAccessoryActPath(sex, accessories[i], head, 0);
        p.sprPath[SlotPreview::kUpper + i] =
            c.ResourceNames().GetAccessorySprPath(sex, accessories[i], head, 0);
    }
    p.bodyPalette = record.bodyPalette;
    p.headPalette = record.headPalette;
    // With palette 0 the path keeps its former value, which does no harm because drawing tests the
    // number first.
    if (p.bodyPalette)
        p.bodyPalettePath = c.ResourceNames().GetBodyPalettePath(record.job, sex, p.bodyPalette);
    if (p.headPalette)
        p.headPalettePath = c.ResourceNames().GetHeadPalettePath(head, sex, p.headPalette, record.job);
    p.imfPath = c.ResourceNames().GetImfPath(record.job, sex, 0);
}
