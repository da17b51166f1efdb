// The navigation state as a replay keeps it: tagged records of the options, the route, the window's
// page and place, the search, the targets and the walk's ends; read back before a playback so the
// guidance resumes. The bytes come from replay files: every field is read within its record.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/byte_reader.h"
#include "core/tagged_records.h"
#include "quest/navigation/navi_mgr.h"
#include "ui/window_mgr.h"

namespace {

// Turns the manager's state into a block of tagged records between kBegin and kEnd, and back.
// WriteState fills it from the two field tables, the route, the window place and the targets; maps
// and objects go in as names, types and positions, since pointers mean nothing in a later run.
// ReadState calls ResetRoute, walks the records, offers each to ReadField and handles the other
// tags itself. Order matters: the target record comes before kPathEnds, because the goal is built
// from m_naviTarget.
constexpr uint16_t kBegin = 8000, kEnd = 8001, kWindowX = 8009, kWindowY = 8010, kSearchText = 8015,
                   kResult = 8006, kPending = 8007, kNaviTarget = 8008, kPathEnds = 8021, kRouteLink = 8022,
                   kWindowTab = 8012;
constexpr size_t kPathEndsBytes = 16;

// A field of the manager kept as it is: one byte or a 32-bit value.
struct StateField {
    // Exactly one of the two member pointers is set in each table row. WriteFields and ReadField
    // test byte first and use word otherwise, so a row with neither would go through a null member
    // pointer.
    uint16_t tag;
    uint8_t CNaviMgr::*byte;
    int32_t CNaviMgr::*word;
};
constexpr std::array<StateField, 4> kOptionFields{{
    {8002, &CNaviMgr::m_useZobe, nullptr},
    {8003, &CNaviMgr::m_useScroll, nullptr},
    {8004, &CNaviMgr::m_usePlane, nullptr},
    {8005, nullptr, &CNaviMgr::m_transportKind},
}};
constexpr std::array<StateField, 10> kGuidanceFields{{
    {8011, &CNaviMgr::m_windowFlag, nullptr},
    {8013, nullptr, &CNaviMgr::m_showRouteList},
    {8014, nullptr, &CNaviMgr::m_searchKind},
    {8016, nullptr, &CNaviMgr::m_viewKind},
    {8017, &CNaviMgr::m_showMarks, nullptr},
    {8018, nullptr, &CNaviMgr::m_routeCost},
    {8019, &CNaviMgr::m_watchArrival, nullptr},
    {8020, nullptr, &CNaviMgr::m_legIndex},
    {8023, &CNaviMgr::m_noWindow, nullptr},
    {kWindowTab, nullptr, &CNaviMgr::m_windowTab},
}};

void WriteFields(std::vector<uint8_t>& out, const CNaviMgr& navi, std::span<const StateField> fields) {
    for (const StateField& field : fields)
        if (field.byte)
            AppendTaggedInt(out, field.tag, navi.*field.byte);
        else
            AppendTaggedInt(out, field.tag, navi.*field.word);
}

// The field of the tag read from its record; false for a tag of no such field.
bool ReadField(CNaviMgr& navi, const TaggedRecord& record) {
    for (std::span<const StateField> fields :
         {std::span<const StateField>(kOptionFields), std::span<const StateField>(kGuidanceFields)})
        for (const StateField& field : fields) {
            if (field.tag != record.tag) continue;
            if (field.byte)
                ReadTaggedInt(record.payload, navi.*field.byte);
            else
                ReadTaggedInt(record.payload, navi.*field.word);
            // True means the tag is known, not that its payload could be read; ReadState then
            // skips its own switch for the record.
            return true;
        }
    return false;
}

void AppendI32(std::vector<uint8_t>& out, int32_t value) {
    // Low byte first: 258 becomes 02 01 00 00, and -1 becomes FF four times.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}

// A text after its 16-bit length; a longer one is cut to what the length can tell.
void AppendRefText(std::vector<uint8_t>& out, const std::string& text) {
    const size_t length = std::min<size_t>(text.size(), UINT16_MAX);
    out.push_back(static_cast<uint8_t>(length));
    out.push_back(static_cast<uint8_t>(length >> 8));
    out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
}

// No map gives an empty name, written as a zero length, so the reference keeps its layout for an
// object without a parent.
std::string MapName(const CNavi_Map* map) { return map ? map->m_name : std::string(); }

}  // namespace

std::vector<uint8_t> CNaviMgr::WriteObjectRef(const CNavi_Object& object) {
    std::vector<uint8_t> out;
    const auto [x, y] = object.GetPos();
    // These 16 bytes precede the three texts. For a monster the pair from GetPos is its level and
    // packed traits, as BuildTargetLabels reads it, not a cell.
    for (int32_t value : {object.GetType(), object.GetSubType(), x, y}) AppendI32(out, value);
    AppendRefText(out, object.GetName());
    AppendRefText(out, object.GetSecondName());
    AppendRefText(out, MapName(object.GetParent()));
    return out;
}

std::vector<uint8_t> CNaviMgr::WriteLinkRef(const CNavi_Link& link) {
    std::vector<uint8_t> out = WriteObjectRef(link);
    const auto [x, y] = link.GetTargetPos();
    AppendI32(out, x);
    AppendI32(out, y);
    AppendRefText(out, MapName(link.GetTargetMap()));
    return out;
}

std::vector<uint8_t> CNaviMgr::WriteTarget(const NaviTargetInfo& target) {
    std::vector<uint8_t> out;
    if (!target.m_node) return out;
    AppendI32(out, target.m_kind);
    if (target.m_kind == kNaviCellTarget || target.m_kind == kNaviMapTarget) {
        const std::string& name = static_cast<const CNavi_Map*>(target.m_node)->m_name;
        // The name needs no length, being the last thing in the record: ReadTarget takes
        // everything after the four bytes of the kind.
        out.insert(out.end(), name.begin(), name.end());
    } else if (target.m_kind == kNaviNpcTarget || target.m_kind == kNaviMonsterTarget) {
        const std::vector<uint8_t> ref = WriteObjectRef(*static_cast<const CNavi_Object*>(target.m_node));
        out.insert(out.end(), ref.begin(), ref.end());
    }
    // A route node target matches neither branch and is kept as its kind alone, which ReadTarget
    // turns into a cell target with no node looked up.
    return out;
}

NaviTargetInfo CNaviMgr::ReadTarget(std::span<const uint8_t> bytes) const {
    NaviTargetInfo target;
    target.m_kind = kNaviCellTarget;
    ByteReader in(bytes.data(), bytes.size());
    const int32_t kind = in.I32();
    if (!in.Ok()) return target;
    // The kind took four bytes; subspan needs them to exist, which the Ok check has established.
    const std::span<const uint8_t> rest = bytes.subspan(4);
    if (kind == kNaviCellTarget || kind == kNaviMapTarget) {
        target.m_node = FindMap(std::string(rest.begin(), rest.end()));
        if (target.m_node) target.m_kind = kind;
        return target;
    }
    // A reference that finds no object names no target: the kind alone would promise a node.
    if (kind != kNaviNpcTarget && kind != kNaviMonsterTarget) return target;
    if (const CNavi_Object* object = ResolveObjectRef(rest)) {
        target.m_kind = kind;
        target.m_node = object;
    }
    return target;
}

std::vector<uint8_t>& CNaviMgr::WriteState(std::vector<uint8_t>& out) const {
    out.clear();
    AppendTagged(out, kBegin);
    WriteFields(out, *this, kOptionFields);
    // Route nodes that are not links are skipped, so the route read back holds links only and can
    // be shorter than the one written.
    for (const CNavi_Object* node : m_route)
        if (const auto* link = dynamic_cast<const CNavi_Link*>(node))
            AppendTagged(out, kRouteLink, WriteLinkRef(*link));
    const CWindowStates& window = g_clientContext.WindowStates();
    AppendTaggedInt(out, kWindowX, int32_t{window.m_navigationX});
    AppendTaggedInt(out, kWindowY, int32_t{window.m_navigationY});
    WriteFields(out, *this, kGuidanceFields);
    if (!m_searchText.empty())
        AppendTagged(out, kSearchText,
                     std::span(reinterpret_cast<const uint8_t*>(m_searchText.data()), m_searchText.size()));
    const auto appendTarget = [&out](uint16_t tag, const NaviTargetInfo& target) {
        const std::vector<uint8_t> bytes = WriteTarget(target);
        if (!bytes.empty()) AppendTagged(out, tag, bytes);
    };
    for (const NaviTargetInfo& result : m_results) appendTarget(kResult, result);
    appendTarget(kPending, m_pendingTarget);
    appendTarget(kNaviTarget, m_naviTarget);
    // A path of fewer than two steps has no separate ends; without the record, reading sets no
    // goal.
    if (m_path.m_steps.size() >= 2) {
        std::vector<uint8_t> ends;
        for (const PathStep* step : {&m_path.m_steps.front(), &m_path.m_steps.back()}) {
            AppendI32(ends, step->column);
            AppendI32(ends, step->row);
        }
        AppendTagged(out, kPathEnds, ends);
    }
    AppendTagged(out, kEnd);
    return out;
}

int32_t CNaviMgr::ReadState(std::span<const uint8_t> bytes) {
    if (g_windowMgrObject.IsBuilt()) g_windowMgr.DeleteWindow(window_ids::kNavigationWnd);
    // Comes before the empty check, so even an empty block resets the route before -1 is returned.
    ResetRoute();
    if (bytes.empty()) return -1;
    CWindowStates& window = g_clientContext.WindowStates();
    bool closed = false;
    const int32_t end = WalkTaggedBlock(
        bytes, kBegin, kEnd,
        [&](const TaggedRecord& record) {
            if (ReadField(*this, record)) return;
            switch (record.tag) {
                case kWindowX: ReadTaggedInt(record.payload, window.m_navigationX); break;
                case kWindowY: ReadTaggedInt(record.payload, window.m_navigationY); break;
                case kSearchText: m_searchText.assign(record.payload.begin(), record.payload.end()); break;
                case kResult:
                    // A result whose map or object is not found is dropped, and the entries after
                    // it move up one index.
                    if (NaviTargetInfo result = ReadTarget(record.payload); result.m_node)
                        m_results.push_back(result);
                    break;
                case kPending: m_pendingTarget = ReadTarget(record.payload); break;
                case kNaviTarget: m_naviTarget = ReadTarget(record.payload); break;
                case kPathEnds: {
                    if (record.payload.size() < kPathEndsBytes) break;
                    // The record holds the start's column and row, then the end's, four bytes
                    // each. Only bytes 8 to 15, the end, are read back, as the goal.
                    ByteReader in(record.payload.data() + kPathEndsBytes / 2, kPathEndsBytes / 2);
                    const int32_t x = in.I32(), y = in.I32();
                    // m_naviTarget must have been read by now: it supplies the map, and for an NPC
                    // its own cell replaces x and y.
                    SetGoalFromTarget(x, y);
                    AttachWorld(m_world);
                    break;
                }
                case kRouteLink:
                    if (CNavi_Link* link = ResolveLinkRef(record.payload)) m_route.push_back(link);
                    break;
                default: break;
            }
        },
        &closed);
    // The page is a window page, 0 to 2; a replay may say anything.
    if (m_windowTab < 0 || m_windowTab > 2) m_windowTab = 0;
    // Guidance resumes only when the walk reports the block closed, and after the page is put in
    // range. Otherwise the fields already read stay set, but nothing is started.
    if (closed) ResumeNavigation();
    return end;
}
