// The creation window's face and its turning figure: body and head in the chosen hair colour.
#include <string>

#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "res/action_res.h"
#include "res/imf_res.h"
#include "res/palette_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "ui/ui_bitmaps.h"
#include "ui/windows/login/login_ui_names.h"
#include "ui/windows/login/make_char_wnd.h"

namespace {

constexpr int kMakeCharBodyLayer = 0, kMakeCharHeadLayer = 1;

// A resource of the path when the data holds it; null otherwise, so missing looks draw nothing.
template <class Res>
Res* FindMakeCharRes(const std::string& path) {
    CResourceCache& cache = CResourceCache::GetInstance();
    if (path.empty() || !cache.IsExist(path.c_str())) return nullptr;
    return dynamic_cast<Res*>(cache.Get(path.c_str()));
}

// The layer's palette when its number is set and the file is there, else the sprite's own.
const uint32_t* MakeCharPalette(const UIMakeCharLayer& layer, const CSprRes& sprite) {
    if (layer.palette != 0)
        if (const auto* palette = FindMakeCharRes<CPaletteRes>(layer.palettePath)) return palette->m_pal;
    return sprite.m_pal;
}

}  // namespace

void UIMakeCharWnd::OnDraw() {
    DrawBitmap(0, 17, LoadUIBitmap((std::string(kLoginInterfaceFolder) + "win_make2.bmp").c_str()), 0);
    DrawTitleBar(1, GetMsgStr(msg_texts::kMakeCharTitleMsg), 0);
    DrawButtonBar(0, 0, 1);
    DrawPreview();
}

void UIMakeCharWnd::DrawPreview() {
    const auto* imf = FindMakeCharRes<CImfRes>(m_imfPath);
    const CMotion* bodyMotion = nullptr;
    for (int layerIndex : {kMakeCharBodyLayer, kMakeCharHeadLayer}) {
        const UIMakeCharLayer& layer = layerIndex == kMakeCharBodyLayer ? m_body : m_head;
        const auto* act = FindMakeCharRes<CActRes>(layer.actPath);
        const auto* spr = FindMakeCharRes<CSprRes>(layer.sprPath);
        if (!act || !spr) continue;
        const CMotion& motion = act->GetMotion(m_direction, m_motion);
        ImfAnchor offset;
        if (imf) offset = imf->GetAnchor(layerIndex, m_direction, m_motion);
        if (layerIndex == kMakeCharBodyLayer) {
            bodyMotion = &motion;
        } else if (bodyMotion && !bodyMotion->m_attachInfo.empty() && !motion.m_attachInfo.empty() &&
                   bodyMotion->m_attachInfo[0].attr == motion.m_attachInfo[0].attr) {
            offset.x += bodyMotion->m_attachInfo[0].x - motion.m_attachInfo[0].x;
            offset.y += bodyMotion->m_attachInfo[0].y - motion.m_attachInfo[0].y;
        }
        DrawSpriteClipOnSurface(m_footX + offset.x, m_footY + offset.y, spr, motion.GetClip(layerIndex),
                                MakeCharPalette(layer, *spr));
    }
}
