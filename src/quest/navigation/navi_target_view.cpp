// The target view of the navigation window: the labels, the picture with the target's marker and
// the NPC's or monster's sprite, prepared for the pending target.
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "platform/codepage.h"
#include "quest/navigation/navi_mgr.h"
#include "quest/navigation/navi_text.h"
#include "render/texture.h"
#include "render/texture_cache.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"

namespace {

// Prepares what the navigation window shows for m_pendingTarget. SelectResult and SelectRouteLeg
// set that target; PrepareTargetView then drops the old picture, sprite and marker, has
// BuildTargetLabels refill m_viewLabels and picks a picture. NPCs and monsters also go through
// LoadViewSprite, and PlaceViewMarker runs only once the map's own picture can be shown. These
// last two read m_pendingTarget themselves, so it has to be set beforehand and left alone until
// the preparation ends.
constexpr int32_t kMapStyle = 1, kObjectStyle = 2;
constexpr size_t kWideMost = 100, kPieceChars = 11, kLabelBytes = 39, kFormattedBytes = 49,
                 kPictureNameBytes = 59;
constexpr int32_t kLineHeight = 14;
constexpr int32_t kViewLeft = 7, kViewTop = 38, kViewSize = 128;
constexpr float kPicturePixels = 126;
constexpr int32_t kScrollPicture = 5004, kMapPicture = 5001;
constexpr int32_t kBossMonsterType = 301;
constexpr char kScrollImage[] = "유저인터페이스\\collection\\솔빛전령서.bmp";
constexpr char kMapImageFolder[] = "유저인터페이스\\map\\";
constexpr char kInteriorImage[] = "유저인터페이스\\navigation_interface\\Interior.bmp";
constexpr char kNoImage[] = "유저인터페이스\\navigation_interface\\NoImage.bmp";

std::string Formatted(int msg, std::initializer_list<MsgArg> args) {
    return CutToWholeChars(FormatCheckedMsg(GetMsgStr(msg), args), kFormattedBytes);
}

std::string DisplayName(const CNavi_Map* map) { return map ? map->m_displayName : std::string(); }
std::string FileName(const CNavi_Map* map) { return map ? map->m_name : std::string(); }

// The message for a value in 1..9 counted from first, else the fall-back.
int CountedMsg(int first, int value, int otherwise) {
    // With first 2262 a value of 2 gives message 2264; 0 or anything from 10 up takes the
    // fall-back.
    return value >= 1 && value <= 9 ? first + value : otherwise;
}

// A texture with a used width of 1 counts as no picture, which sends PrepareTargetView on to
// kNoImage.
bool IsShown(const CTexture* texture) { return texture && texture->UsedWidth() != 1; }

}  // namespace

int32_t CNaviMgr::AddWrappedLabel(int32_t style, int32_t x, int32_t y, const std::string& text) {
    const int codePage = platform::ActiveCodePage();
    // Wrapping works on UTF-16 units so that a line end does not split a double-byte character.
    // The opening bracket is counted too: a name of 25 letters makes 26 units and lines of 11, 11
    // and 4, placed at y, y + 14 and y + 28.
    std::u16string wide = platform::CodePageToWide("[" + text, codePage);
    // Bounds the number of lines as well: 100 units make ten at most.
    if (wide.size() > kWideMost) wide.resize(kWideMost);
    int32_t pieces = 0;
    for (size_t at = 0; at < wide.size(); at += kPieceChars, ++pieces) {
        const std::string piece =
            platform::WideToCodePage(std::u16string_view(wide).substr(at, kPieceChars), codePage);
        m_viewLabels.push_back({style, x, y + kLineHeight * pieces, CutToWholeChars(piece, kLabelBytes)});
    }
    // Added after the cut to kLabelBytes, so the bracket is not cut off; the last line may be one
    // byte longer than that limit.
    if (pieces > 0) m_viewLabels.back().m_text += "]";
    return pieces;
}

bool CNaviMgr::BuildTargetLabels(NaviTargetInfo target, int32_t left, int32_t top, int32_t size) {
    ClearLabels();
    if (!target.m_node) return false;
    const int32_t l = left + 1, t = top + 3, bottom = top + size;
    const auto label = [this](int32_t style, int32_t x, int32_t y, std::string text) {
        m_viewLabels.push_back({style, x, y, std::move(text)});
    };
    switch (target.m_kind) {
        case kNaviCellTarget: {
            const auto* map = static_cast<const CNavi_Map*>(target.m_node);
            AddWrappedLabel(kMapStyle, l, t, map->m_displayName);
            // A cell target may carry its own cell; a negative m_x means it has none, and the
            // manager's goal cell is shown instead.
            const bool ownCell = target.m_x >= 0;
            label(kMapStyle, l, bottom - 15,
                  Formatted(msg_texts::kNaviGoalCellText,
                            {ownCell ? target.m_x : m_goalX, ownCell ? target.m_y : m_goalY}));
            break;
        }
        case kNaviMapTarget:
            AddWrappedLabel(kMapStyle, l, t, static_cast<const CNavi_Map*>(target.m_node)->m_displayName);
            break;
        case kNaviNpcTarget: {
            const CNavi_Object* npc = NaviObjectOf(target);
            const auto [x, y] = npc->GetPos();
            AddWrappedLabel(kObjectStyle, l, t, npc->GetName());
            label(kObjectStyle, left + size - 58, bottom - 73, FormatStr("( %d %d )", x, y));
            // Starts in the same corner as the NPC's name above; the style is what tells the two
            // labels apart.
            AddWrappedLabel(kMapStyle, l, t, DisplayName(npc->GetParent()));
            break;
        }
        case kNaviMonsterTarget: {
            const CNavi_Object* monster = NaviObjectOf(target);
            // A monster's pair is not a place: the first value is the level, the second packs
            // three bytes. With traits 0x2A0103, b0 is 3, b1 is 1 and b2 is 42.
            const auto [level, traits] = monster->GetPos();
            const int b0 = traits & 0xFF, b1 = (traits >> 8) & 0xFF, b2 = (traits >> 16) & 0xFF;
            AddWrappedLabel(kObjectStyle, l, t, monster->GetName());
            label(kObjectStyle, l, bottom - 15,
                  Formatted(monster->GetType() == kBossMonsterType ? msg_texts::kNaviBossLevelText
                                                                   : msg_texts::kNaviMonsterLevelText,
                            {level}));
            // b2 is used twice: for 42 the remainder 42 % 10 = 2 picks message 2264, and 42 / 20 =
            // 2 is the number put into it.
            label(kObjectStyle, left + size - 44, top + 18,
                  Formatted(CountedMsg(2262, b2 % 10, 2272), {b2 / 20}));
            // Counting starts after 2275, so a b0 of 3 gives 2278; 2275 itself is used below when
            // b1 is neither 1 nor 2.
            label(kObjectStyle, left + size - 37, top + 34, Formatted(CountedMsg(2275, b0, 2285), {}));
            label(kObjectStyle, left + size - 25, top + 50,
                  Formatted(b1 == 1   ? 2273
                            : b1 == 2 ? 2274
                                      : 2275,
                            {}));
            AddWrappedLabel(kMapStyle, l, t, DisplayName(monster->GetParent()));
            break;
        }
        case kNaviRouteNodeTarget: {
            const CNavi_Object* node = NaviObjectOf(target);
            const auto* link = dynamic_cast<const CNavi_Link*>(node);
            // A route node that is no link has no arrival map; DisplayName and FileName turn the
            // null into an empty text.
            const CNavi_Map* arrival = link ? link->GetTargetMap() : nullptr;
            if (node->GetType() == CNavi_Link::kScrollType) {
                label(kMapStyle, l, t, Formatted(msg_texts::kNaviArrivalNameText, {DisplayName(arrival)}));
                label(kMapStyle, l, bottom - 15, DisplayName(arrival));
                label(kMapStyle, l, bottom - 45, GetMsgStr(msg_texts::kNaviArrivalText));
                label(kMapStyle, l, bottom - 30, GetMsgStr(msg_texts::kNaviWalkText));
                break;
            }
            const auto [x, y] = node->GetPos();
            AddWrappedLabel(kMapStyle, l, t, DisplayName(node->GetParent()));
            label(kMapStyle, l, bottom - 15,
                  CutToWholeChars(FormatStr("%s (%d %d)", FileName(node->GetParent()).c_str(), x, y),
                                  kFormattedBytes));
            switch (node->GetType()) {
                case 201:
                    label(kMapStyle, l, bottom - 45, GetMsgStr(msg_texts::kNaviArrivalText));
                    label(kMapStyle, l, bottom - 30, GetMsgStr(msg_texts::kNaviWalkText));
                    break;
                case 202:
                case 203:
                case 204:
                    label(kMapStyle, l, bottom - 45, GetMsgStr(msg_texts::kNaviArrivalText));
                    label(kMapStyle, l, bottom - 30,
                          Formatted(msg_texts::kNaviArrivalFileText, {FileName(arrival)}));
                    break;
                case 205:
                    label(kMapStyle, l, bottom - 45, GetMsgStr(msg_texts::kNaviByAirshipText));
                    label(kMapStyle, l, bottom - 30,
                          Formatted(msg_texts::kNaviArrivalFileText, {DisplayName(arrival)}));
                    break;
                default: label(kMapStyle, l, bottom - 45, GetMsgStr(msg_texts::kNaviRouteLabelText)); break;
            }
            break;
        }
        default: break;
    }
    return true;
}

bool CNaviMgr::PrepareTargetView() {
    const NaviTargetInfo& target = m_pendingTarget;
    // Nothing is cleared yet, so without a node the previous view stays as it was.
    if (!target.m_node) return false;
    // Cleared first because later steps set these only in some cases: a monster viewed after an
    // NPC would otherwise keep the NPC's marker.
    m_viewMarkX = m_viewMarkY = -1;
    m_viewSprite = nullptr;
    m_viewAct = nullptr;
    m_viewImage = nullptr;
    if (!BuildTargetLabels(target, kViewLeft, kViewTop, kViewSize)) return false;
    m_viewKind = 1;
    const CNavi_Map* map = NaviMapOf(target);
    // Unless a scroll node replaces it below, the map's m_id chooses the picture: kMapPicture
    // loads the one under the map's file name, any other value, 0 for no map included, the
    // interior image.
    int32_t key = map ? map->m_id : 0;
    std::string picture = FileName(map);
    if (target.m_kind == kNaviRouteNodeTarget && NaviObjectOf(target)->GetType() == CNavi_Link::kScrollType) {
        key = kScrollPicture;
        picture = NaviObjectOf(target)->GetName();
    } else if (target.m_kind != kNaviCellTarget && target.m_kind != kNaviMapTarget &&
               target.m_kind != kNaviRouteNodeTarget) {
        if (target.m_kind == kNaviNpcTarget || target.m_kind == kNaviMonsterTarget) LoadViewSprite();
        m_viewKind = 2;
    }
    CTextureCache& textures = g_textureCache;
    if (key == kScrollPicture) {
        m_viewImage = textures.GetTexture(kScrollImage);
    } else if (key == kMapPicture) {
        const std::string name = CutToWholeChars(kMapImageFolder + picture + ".bmp", kPictureNameBytes);
        m_viewImage = textures.GetTexture(name.c_str());
        // On the fall-back image a marker would point at nothing, so it then stays at -1.
        if (IsShown(m_viewImage)) PlaceViewMarker();
    } else {
        m_viewImage = textures.GetTexture(kInteriorImage);
    }
    if (!IsShown(m_viewImage)) m_viewImage = textures.GetTexture(kNoImage);
    return true;
}

void CNaviMgr::LoadViewSprite() {
    const CNavi_Object* node = NaviObjectOf(m_pendingTarget);
    // The sub-type is the index into the job names; a negative one names no entry, and the view
    // goes without a sprite.
    if (node->GetSubType() < 0) return;
    // NPC sprites are looked for among the NPCs first, monster sprites among the monsters.
    const bool npcFirst = m_pendingTarget.m_kind == kNaviNpcTarget;
    CResourceCache& cache = CResourceCache::GetInstance();
    for (const char* folder : {npcFirst ? "npc\\" : "몬스터\\", npcFirst ? "몬스터\\" : "npc\\"}) {
        const std::string name =
            folder + std::string(g_clientContext.JobNameTables().GetTextTableEntry(node->GetSubType()));
        const std::string spr = name + ".spr", act = name + ".act";
        // Sprite and action are taken as a pair from one folder, as an action file describes the
        // frames of its own sprite. If either is absent, the other folder is tried.
        if (!cache.IsExist(spr.c_str()) || !cache.IsExist(act.c_str())) continue;
        m_viewSprite = dynamic_cast<CSprRes*>(cache.Get(spr.c_str()));
        m_viewAct = dynamic_cast<CActRes*>(cache.Get(act.c_str()));
        return;
    }
}

void CNaviMgr::PlaceViewMarker() {
    const NaviTargetInfo& target = m_pendingTarget;
    // Map and monster targets keep -1: a monster's pair holds level and traits and must not be
    // placed as a cell.
    std::pair<int32_t, int32_t> mark{-1, -1};
    if (target.m_kind == kNaviCellTarget)
        mark = target.m_x >= 0 ? CellToPicture(NaviMapOf(target), target.m_x, target.m_y, kPicturePixels)
                               : CellToPicture(m_goalMap, m_goalX, m_goalY, kPicturePixels);
    else if (target.m_kind == kNaviNpcTarget || target.m_kind == kNaviRouteNodeTarget)
        mark = CellToPicture(NaviMapOf(target), NaviObjectOf(target)->GetPos().first,
                             NaviObjectOf(target)->GetPos().second, kPicturePixels);
    std::tie(m_viewMarkX, m_viewMarkY) = mark;
}

bool CNaviMgr::SelectRouteLeg(int32_t index) {
    // An index outside the route makes the accepted target pending again, so the view falls back
    // to that one.
    MakeRouteNodeTarget(index);
    return PrepareTargetView();
}

bool CNaviMgr::SelectResult(int32_t index) {
    // A refusal leaves both the pending target and the prepared view as they were.
    if (m_results.empty() || index < 0 || size_t(index) >= m_results.size() ||
        !m_results[size_t(index)].m_node)
        return false;
    m_pendingTarget = m_results[size_t(index)];
    return PrepareTargetView();
}
