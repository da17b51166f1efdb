// CNpc::RenderMercenary: a mercenary's body, head, weapon, weapon glow and headgear passes, each
// aligned on the body's attach point.
#include <array>
#include <string>

#include "actor/npc.h"
#include "actor/sprite_layers.h"
#include "math/vector3d.h"
#include "render/scene_renderer.h"
#include "res/action_res.h"
#include "res/palette_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"

namespace {

// Pass 0 draws the actor's own body; PassStem names the files of passes 1 to 7. Its extras table
// has three columns for passes 5 to 7, so a larger count would read past a row.
constexpr int kPasses = 8;
constexpr int32_t kFirstMercenary = 6017;
const char* const kAccessoryFolder = "악세사리\\";

// Headgear of jobs 6017-6046, under the accessory folder.
constexpr std::array<const char*, 30> kHeadgear = {
    "여\\여_털모자",        "여\\여_베렌장식관",   "여\\여_모란방울관",   "여\\여_에니라모자",
    "여\\여_도하루가면",    "여\\여_세린의투구",   "여\\여_바르케스가면", "여\\여_로젠티아라",
    "여\\여_달빛모자",      "여\\여_비단끈",       "남\\남_흰두건",       "남\\남_회색안대",
    "남\\남_보그린가면4호", "남\\남_양모자",       "남\\남_졸린오소리",   "남\\남_길잃은자의노래",
    "남\\남_줄인형모자",    "남\\남_표범마스크",   "남\\남_펠트헬멧",     "남\\남_바렌토의뿔",
    "남\\남_반창고",        "남\\남_분노입",       "남\\남_하마털모자",   "남\\남_정구모자",
    "남\\남_장례건",        "남\\남_부용",         "남\\남_코뿔소마스크", "남\\남_별무늬투구",
    "남\\남_후광모자",      "남\\남_달여신의모자",
};

// The sprite and action file stem of a pass; empty for a pass the job does not draw.
std::string PassStem(int pass, int32_t job) {
    const bool archer = job <= 6026, lancer = job >= 6027 && job <= 6036;
    // The index is in range only for jobs 6017 to 6046, which RenderMercenary checks before it
    // asks for a stem. Job 6026 gives entry 9, the last one of the archers.
    const std::string headgear = kAccessoryFolder + std::string(kHeadgear[size_t(job - kFirstMercenary)]);
    switch (pass) {
        case 1:
            // The head number runs from 1 to 23 and wraps within the archers: job 6017 leaves 14
            // and takes head 15, 6025 takes head 23, and 6026 divides evenly and takes head 1.
            return (archer ? "인간족\\머리통\\여\\" : "인간족\\머리통\\남\\") + std::to_string(job % 23 + 1) +
                   (archer ? "_여" : "_남");
        case 2:
            return archer   ? "인간족\\용병\\활용병_활"
                   : lancer ? "인간족\\용병\\창용병_창"
                            : "인간족\\용병\\검용병_검";
        // Archers have no glow; the empty stem makes the caller skip the pass.
        case 3: return archer ? "" : lancer ? "인간족\\용병\\창용병_창_검광" : "인간족\\용병\\검용병_검_검광";
        case 4: return headgear;
        default: break;
    }
    static constexpr const char* kExtras[3][3] = {
        {"여\\여_꽃잎", "여\\여_물깃관", "여\\여_루나릴리"},
        {"남\\남_빵모자", "남\\남_물깃관", "남\\남_별빛안대"},
        {nullptr, "남\\남_물깃관", "남\\남_외눈괴물눈"},
    };
    // Only the last job of each weapon group wears extras. The other jobs get an empty stem for
    // passes 5 to 7.
    const int row = job == 6026 ? 0 : job == 6036 ? 1 : job == 6046 ? 2 : -1;
    if (row < 0) return "";
    // Passes 1 to 4 have returned by now and the caller never asks for pass 0, so the column is 0
    // to 2. A null entry falls back to the job's own headgear, as in pass 5 of job 6046.
    const char* extra = kExtras[row][pass - 5];
    return extra ? kAccessoryFolder + std::string(extra) : headgear;
}

// Body attach point minus the layer's, when both motions have points of the same first kind.
void AttachOffset(const CMotion& body, const CMotion& layer, float& dx, float& dy) {
    // The offsets are cleared first, so a motion without points, or with points of different
    // kinds, leaves the layer unshifted.
    dx = dy = 0;
    if (body.m_attachInfo.empty() || layer.m_attachInfo.empty()) return;
    const CAttachPoint& a = body.m_attachInfo[0];
    const CAttachPoint& b = layer.m_attachInfo[0];
    if (a.attr != b.attr) return;
    dx = float(a.x - b.x);
    dy = float(a.y - b.y);
}

}  // namespace

void CNpc::RenderMercenary(const Matrix& view, int32_t job) {
    if (!IsMercenaryJob(job) || !g_sceneRendererState.renderer) return;
    BodyProjection at;
    if (!ProjectBody(view, at)) return;
    const CSceneRenderer& renderer = *g_sceneRendererState.renderer;
    // The rectangle starts inside out, with left and top at the far screen edges and right and
    // bottom at 0, so it covers nothing until drawn layers widen it.
    PickRect pick{float(renderer.GetWidth()), float(renderer.GetHeight()), 0, 0};
    const float size = ApplyScaleEffects(at.size);
    // Actions 0 to 7, the eight directions of standing, are held on their first motion.
    const int32_t motionIndex = m_curAction < 8 ? 0 : m_curMotion;
    CResourceCache& cache = CResourceCache::GetInstance();
    // Stays null when no palette name is in use or the resource is not a palette; each layer then
    // takes its own sprite's palette.
    const auto* named =
        m_usePaletteName ? dynamic_cast<CPaletteRes*>(cache.Get(m_paletteName.c_str())) : nullptr;
    const CMotion* bodyMotion = nullptr;
    float headX = 0, headY = 0;
    bool drawn = false;
    for (int pass = 0; pass < kPasses; ++pass) {
        CSprRes* spr = m_sprRes;
        const CActRes* act = m_actRes;
        if (pass > 0) {
            const std::string stem = PassStem(pass, job);
            const std::string sprName = stem + ".spr", actName = stem + ".act";
            // The empty stem is tested before the cache is asked, and a layer needs both of its
            // files. A missing one drops only this pass, not the whole mercenary.
            if (stem.empty() || !cache.IsExist(sprName.c_str()) || !cache.IsExist(actName.c_str())) continue;
            spr = dynamic_cast<CSprRes*>(cache.Get(sprName.c_str()));
            act = dynamic_cast<const CActRes*>(cache.Get(actName.c_str()));
        }
        if (!spr || !act) continue;
        const CMotion& motion = act->GetMotion(m_curAction, motionIndex);
        // Later passes align on this motion. If the body has no resources it stays null and they
        // are drawn with no offset of their own.
        if (pass == 0) bodyMotion = &motion;
        float ex = 0, ey = 0;
        if (pass > 0 && bodyMotion) AttachOffset(*bodyMotion, motion, ex, ey);
        if (pass == 1) headX = ex, headY = ey;
        // The weapon, glow and headgear follow the head: with a head offset of 3 and a weapon
        // offset of 2, the weapon is shifted by 5. This needs the head pass to run before them.
        if (pass > 1) ex += headX, ey += headY;
        if (motion.m_sprClips.empty()) SetScreenPos(at.ax, at.ay);
        const uint32_t* palette = named ? named->m_pal : spr->m_pal;
        // Each headgear pass gets its own depth shift so that the layers do not share one: 0.0001
        // for pass 4, 0.00014 for pass 5, up to 0.00022 for pass 7.
        const float raise = pass >= 4 ? float(pass - 4) * 0.00004f + 0.0001f : 0;
        const auto drawLayer = [&](const SpriteLayer& l) {
            uint32_t flag = pass >= 4 || (l.colour >> 24) < 255 ? kSpriteBlended : kSpriteNormal;
            // Only the body and head get the effect copies, and they are drawn before the clip
            // itself.
            if (pass <= 1)
                RenderEffects(l.quad, l.clip, l.rect, at.xo, l.bottomDepth, l.topDepth, palette, l.image,
                              flag, l.colour);
            l.quad.bottomDepth += raise;
            l.quad.topDepth += raise;
            DrawSpriteClip(l.quad, palette, flag, 0, 0);
        };
        if (DrawSpriteLayers(*this, motion, *spr, size, at, ex, ey, m_collectPickRect ? &pick : nullptr,
                             drawLayer))
            drawn = true;
    }
    // The pick rectangle means something only if a layer was drawn; otherwise just the anchor is
    // recorded, so the screen position stays current.
    if (drawn)
        AddPickInfo(pick, at.ax, at.ay);
    else
        SetScreenPos(at.ax, at.ay);
    m_drawn = 1;
}
