// CPc's construction and its eight layers of counted sprite and action references, with the
// operator files that replace the body and weapon of listed accounts.
#include "actor/player.h"
#include "context/client_context.h"
#include "context/context_owners.h"
#include "core/msg_string_table.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "ui/window_mgr.h"

namespace {

// The operator set's files by set (0 the listed accounts', 1 the fixed operator ids'), sex (0 female).
struct OperatorFiles {
    const char* body[2][2];
    const char* weapon[2][2];
};
constexpr OperatorFiles kOperatorSprites = {
    {{"인간족\\몸통\\여\\운영자_여.Spr", "인간족\\몸통\\남\\운영자_남.Spr"},
     {"인간족\\몸통\\여\\운영자2_여.Spr", "인간족\\몸통\\남\\운영자2_남.Spr"}},
    {{"인간족\\운영자\\운영자_여_검.Spr", "인간족\\운영자\\운영자_남_검.Spr"},
     {"인간족\\운영자\\운영자2_여_검.Spr", "인간족\\운영자\\운영자2_남_검.Spr"}}};
constexpr OperatorFiles kOperatorActions = {
    {{"인간족\\몸통\\여\\운영자_여.Act", "인간족\\몸통\\남\\운영자_남.Act"},
     {"인간족\\몸통\\여\\운영자2_여.Act", "인간족\\몸통\\남\\운영자2_남.Act"}},
    {{"인간족\\운영자\\운영자_여_검.Act", "인간족\\운영자\\운영자_남_검.Act"},
     {"인간족\\운영자\\운영자2_여_검.Act", "인간족\\운영자\\운영자2_남_검.Act"}}};

// The held resource given back and the named one held; an empty name holds none. A look is applied
// whole on every appearance packet: the name asked last time, when the cache keeps what it found
// under that name's own path (not an alias's), finds the held resource again, and it stays held
// without a lookup.
// (Its use time needs no stamp while held: only idle resources expire, and Release stamps it.)
template <typename Res>
void Hold(Res*& held, std::string& asked, const char* name) {
    if (held && *name && asked == name) return;
    if (held) held->Release();
    CResourceCache& cache = CResourceCache::GetInstance();
    held = *name ? dynamic_cast<Res*>(cache.Get(name)) : nullptr;
    if (held) held->AddRef();
    if (held && cache.IsOwnName(*held, cache.PathOf(name)))
        asked = name;
    else
        asked.clear();
}

std::string NameOf(const CRes* res) { return res ? res->GetName() : std::string(); }

bool InLayers(int32_t layer) { return layer >= 0 && layer < CPc::kLayerCount; }

}  // namespace

CPc::CPc() { m_checkActFrames = 1; }

CPc::~CPc() {
    for (int32_t layer = 0; layer < kLayerCount; ++layer) {
        if (m_layerSpr[size_t(layer)]) m_layerSpr[size_t(layer)]->Release();
        if (m_layerAct[size_t(layer)]) m_layerAct[size_t(layer)]->Release();
    }
    if (m_hpGauge) g_windowMgr.RemoveWindow(m_hpGauge);
}

// A listed account's body and weapon are the operator files whatever the caller asked, and its
// weapon glow stays empty; null for every other account and layer.
static const char* ListedAccountFile(const CPc& pc, int32_t layer, const OperatorFiles& files) {
    const auto listed = g_clientContext.Owners().isYellowAid;
    if (layer != CPc::kBody && layer != CPc::kWeaponLayer && layer != CPc::kGlow) return nullptr;
    if (!listed || !listed(pc.m_gid)) return nullptr;
    if (layer == CPc::kGlow) return "";
    const int set = IsOperatorAccount(pc.m_gid) ? 1 : 0, sex = pc.m_sex & 1;
    return layer == CPc::kBody ? files.body[set][sex] : files.weapon[set][sex];
}

void CPc::SetLayerSprite(int32_t layer, const std::string& path) {
    if (!InLayers(layer)) return;
    const char* file = ListedAccountFile(*this, layer, kOperatorSprites);
    Hold(m_layerSpr[size_t(layer)], m_layerSprAsked[size_t(layer)], file ? file : path.c_str());
}

void CPc::SetLayerAction(int32_t layer, const std::string& path) {
    if (!InLayers(layer)) return;
    const char* file = ListedAccountFile(*this, layer, kOperatorActions);
    Hold(m_layerAct[size_t(layer)], m_layerActAsked[size_t(layer)], file ? file : path.c_str());
}

std::string CPc::GetLayerSpriteName(int32_t layer) const { return NameOf(GetLayerSprite(layer)); }
std::string CPc::GetLayerActionName(int32_t layer) const { return NameOf(GetLayerAction(layer)); }
CSprRes* CPc::GetLayerSprite(int32_t layer) const {
    return InLayers(layer) ? m_layerSpr[size_t(layer)] : nullptr;
}
CActRes* CPc::GetLayerAction(int32_t layer) const {
    return InLayers(layer) ? m_layerAct[size_t(layer)] : nullptr;
}

std::vector<std::string> CPc::GetLayerSpriteNames() const {
    std::vector<std::string> names;
    for (const CSprRes* sprite : m_layerSpr) names.push_back(NameOf(sprite));
    return names;
}

std::vector<std::string> CPc::GetLayerActionNames() const {
    std::vector<std::string> names;
    for (const CActRes* action : m_layerAct) names.push_back(NameOf(action));
    return names;
}

void CPc::SetAllLayerSprites(const std::vector<std::string>& names) {
    for (size_t layer = 0; layer < names.size() && layer < kLayerCount; ++layer)
        SetLayerSprite(int32_t(layer), names[layer]);
}

void CPc::SetAllLayerActions(const std::vector<std::string>& names) {
    for (size_t layer = 0; layer < names.size() && layer < kLayerCount; ++layer)
        SetLayerAction(int32_t(layer), names[layer]);
}

void CPc::ClearLayer(int32_t layer) {
    SetLayerSprite(layer, {});
    SetLayerAction(layer, {});
}
