// The action reader and the accessors' fallbacks.
#include "res/action_res.h"

#include <cstring>

#include "core/byte_reader.h"
#include "core/error_box.h"
#include "core/file.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"

namespace {

// Decodes an action file into actions, their motions and each motion's sprite layers, and serves
// them through accessors that tolerate bad indexes. Load reads the file and Decode walks it once
// from front to back, so every field must be consumed in file order even when its value is
// dropped. The version decides which fields exist and how long a layer is. Each count is checked
// against the bytes left before memory is sized from it. Layer positions are stored as centres and
// turned into top-left corners during reading.
constexpr uint16_t kActionSignature = 0x4341;  // "AC"
constexpr uint16_t kColoured = 0x200, kEvents = 0x201, kDelays = 0x202, kAnchors = 0x203, kZoomXY = 0x204,
                   kSized = 0x205;
constexpr size_t kHeaderBytes = 16, kEventNameBytes = 40, kAnchorBytes = 16;
constexpr float kDefaultDelay = 4.0f;

// Must match what ReadClip consumes, since it both checks the layer count and skips surplus
// layers. Four integers make 16 bytes; colour, zoom, angle and type add 16; a second zoom adds 4;
// width and height add 8, giving 44.
size_t ClipBytes(uint16_t version) {
    if (version < kColoured) return 16;
    if (version < kZoomXY) return 32;
    return version == kZoomXY ? 36 : 44;
}

// The fewest bytes one motion can take, so a motion count can be checked against the file.
size_t LeastMotionBytes(uint16_t version) {
    // The 36 bytes are the two ranges and the layer count; the event field and the anchor count
    // add 4 each.
    return 36 + (version >= kColoured ? 4 : 0) + (version >= kAnchors ? 4 : 0);
}

// Whether count records of size bytes each remain.
bool Fits(const ByteReader& in, int32_t count, size_t size) {
    // Dividing the remaining bytes avoids an overflowing product: with 100 bytes left and 44 per
    // record, 2 fit and 3 are refused.
    return count >= 0 && size_t(count) <= in.Remaining() / size;
}

// Halves away from zero: 5 gives 3, 4 gives 2 and -5 gives -3.
int32_t Half(int32_t n) { return n / 2 + n % 2; }

int32_t ToTopLeft(int32_t centre, int32_t size, float zoom) {
    // A zero or broken zoom places nothing; the value stays as read.
    if (zoom == 0.0f) return centre;
    // Dividing by the zoom gives the corner in unscaled units: centre 10, size 5 and zoom 2 give
    // (10 - 3 * 2) / 2 = 2.
    const double v = (double(centre) - double(Half(size)) * zoom) / zoom;
    // Written as a negated range test so that NaN fails it too. The bounds admit exactly the
    // values whose truncation fits an int32_t, as converting others is undefined.
    if (!(v > -2147483649.0 && v < 2147483648.0)) return centre;
    return int32_t(v);
}

// Everything one load needs besides the bytes.
struct ActionReader {
    ByteReader in;
    uint16_t version;
    std::string spriteName;
    const CSprRes* sprite = nullptr;
    bool spriteAsked = false;

    // Layers of the middle versions are placed by their sprite's image sizes.
    const CSprRes* Sprite() {
        if (!spriteAsked) {
            // Set before the lookup, so a sprite that cannot be had is asked for once per load and
            // not for each layer.
            spriteAsked = true;
            sprite = dynamic_cast<const CSprRes*>(CResourceCache::GetInstance().Get(spriteName.c_str()));
        }
        return sprite;
    }

    void ReadClip(CSprClip& clip) {
        clip.x = in.I32();
        clip.y = in.I32();
        clip.sprIndex = in.I32();
        clip.mirror = in.I32();
        int32_t width = 0, height = 0;
        if (version >= kColoured) {
            clip.r = in.U8();
            clip.g = in.U8();
            clip.b = in.U8();
            clip.a = in.U8();
            // One stored zoom serves both axes until version 0x204, where a separate vertical one
            // follows.
            clip.zoomX = clip.zoomY = in.F32();
            if (version >= kZoomXY) clip.zoomY = in.F32();
            clip.angle = in.I32();
            clip.sprType = in.I32();
            if (version >= kSized) width = in.I32(), height = in.I32();
        }
        // Every negative index draws nothing. A sprite type other than 0 and 1 names no image
        // list: the layer loads and draws nothing.
        if (clip.sprIndex < 0) clip.sprIndex = -1;
        // Returning here is harmless to the reading position because all of the layer's bytes are
        // already consumed. Layers older than 0x200 keep their coordinates as read.
        if (clip.sprIndex == -1 || version < kColoured) return;
        if (version == kSized) {
            CActRes::AdjustClipOrigin(clip, width, height, 0, 0);
        } else if (const CSprRes* spr = Sprite()) {
            // Without the sprite or the image there is no size to work from, and the position
            // stays a centre.
            if (const SprImage* image = spr->GetImage(clip.sprType, clip.sprIndex))
                CActRes::AdjustClipOrigin(clip, image->width, image->height, image->isHalfW, image->isHalfH);
        }
    }

    bool ReadMotion(CMotion& motion, int32_t& maxClips) {
        for (int32_t& v : motion.m_range1) v = in.I32();
        for (int32_t& v : motion.m_range2) v = in.I32();
        const int32_t count = in.I32();
        const size_t clipBytes = ClipBytes(version);
        if (!in.Ok() || !Fits(in, count, clipBytes)) return false;
        // Holds the file's count, which can exceed the layers kept below; GetClip answers the
        // surplus indexes with an empty layer.
        motion.m_numClips = count;
        if (count > maxClips) maxClips = count;
        motion.m_sprClips.resize(size_t(count < CMotion::kMaxClips ? count : CMotion::kMaxClips));
        for (CSprClip& clip : motion.m_sprClips) ReadClip(clip);
        // The surplus must still be skipped, or the event field would be read from the middle of a
        // layer.
        if (count > CMotion::kMaxClips) in.Take(size_t(count - CMotion::kMaxClips) * clipBytes);  // dropped
        if (version >= kColoured) {
            // Version 0x200 already has this field, so it is read there too, but it is stored only
            // from 0x201 on.
            const int32_t event = in.I32();
            if (version >= kEvents) motion.m_eventId = event < 0 ? -1 : event;
        }
        if (version >= kAnchors) {
            const int32_t anchors = in.I32();
            if (!in.Ok() || !Fits(in, anchors, kAnchorBytes)) return false;
            motion.m_attachCount = anchors;
            motion.m_attachInfo.resize(size_t(anchors));
            for (CAttachPoint& point : motion.m_attachInfo) {
                in.Take(4);
                point.x = in.I32();
                point.y = in.I32();
                point.attr = in.I32();
            }
        }
        return in.Ok();
    }
};

}  // namespace

// The fallback is one shared static object, so the returned reference stays valid for an index out
// of range.
const CSprClip& CMotion::GetClip(int index) const {
    static const CSprClip empty;
    return index >= 0 && size_t(index) < m_sprClips.size() ? m_sprClips[size_t(index)] : empty;
}

bool CActRes::Load(const char* path) {
    CFile file;
    if (!file.Open(path)) {
        ShowErrorBox(std::string("Cannot find File : ") + path);
        return false;
    }
    return Decode(file.GetBuffer(), file.GetLength(), path);
}

bool CActRes::Decode(const uint8_t* bytes, size_t size, const char* path) {
    const std::string name = path;
    // Without a separator find_last_of returns npos, and npos + 1 wraps to 0, which keeps the
    // whole name.
    m_fileName = name.substr(name.find_last_of("\\/") + 1);
    ActionReader reader{ByteReader(bytes, size), 0, {}};
    ByteReader& in = reader.in;
    const uint16_t signature = in.U16();
    reader.version = in.U16();
    const uint16_t actionCount = in.U16();
    // Three 16-bit fields took 6 of the 16 header bytes; the other 10 are skipped.
    in.Take(kHeaderBytes - 6);
    if (!in.Ok()) return false;
    if (signature != kActionSignature) {
        ShowErrorBox("Illegal file format");
        ShowErrorBox(path);
        return false;
    }
    // The sprite is expected beside the action file under the same name: "a\b.act" gives
    // "a\b.spr".
    reader.spriteName = name.substr(0, name.size() >= 4 ? name.size() - 4 : 0) + ".spr";
    if (reader.version > kSized) {
        ShowErrorBox("Unsupported Version. Content may be corrupted");
        return false;
    }
    // Each action takes at least its 4-byte motion count: a count the file cannot hold is refused
    // before the tables are sized for it.
    if (!Fits(in, actionCount, 4)) return false;
    // From here on the old contents are gone, so a later failure leaves the object partly filled
    // and a false result must be respected.
    SetActionCount(actionCount);
    m_maxClipCount = 0;
    for (std::vector<CMotion>& action : m_actions) {
        const int32_t motions = in.I32();
        if (!in.Ok() || !Fits(in, motions, LeastMotionBytes(reader.version))) return false;
        action.resize(size_t(motions));
        for (CMotion& motion : action)
            if (!reader.ReadMotion(motion, m_maxClipCount)) return false;
    }
    if (reader.version >= kEvents) {
        const int32_t events = in.I32();
        if (!in.Ok() || !Fits(in, events, kEventNameBytes)) return false;
        for (int32_t i = 0; i < events; ++i) {
            // The count check ensures that all 40 bytes are there. A name ends at its first zero,
            // or fills the field without one.
            const char* text = reinterpret_cast<const char*>(in.Take(kEventNameBytes));
            m_events.emplace_back(text, strnlen(text, kEventNameBytes));
        }
    }
    // The file gives no count here: one float per action follows.
    if (reader.version >= kDelays)
        for (float& delay : m_delays) delay = in.F32();
    return in.Ok();
}

void CActRes::Reset() {
    m_actions.clear();
    m_events.clear();
}

void CActRes::SetActionCount(int count) {
    Reset();
    m_actions.resize(size_t(count));
    m_delays.resize(size_t(count), kDefaultDelay);
}

const std::vector<CMotion>& CActRes::GetAction(int action) const {
    static const std::vector<CMotion> empty;
    return action >= 0 && size_t(action) < m_actions.size() ? m_actions[size_t(action)] : empty;
}

const CMotion& CActRes::GetMotion(int action, int motion) const {
    static const CMotion empty;
    const std::vector<CMotion>& motions = GetAction(action);
    if (motions.empty()) return empty;
    // A motion index out of range falls back to the first motion, not to an empty one; only an
    // action without motions gives that.
    return motion >= 0 && size_t(motion) < motions.size() ? motions[size_t(motion)] : motions[0];
}

int CActRes::GetMotionCount(int action) const {
    const size_t count = GetAction(action).size();
    // At least 1 even for a missing or empty action, so callers can divide by it; GetMotion then
    // supplies an empty motion.
    return count > 1 ? int(count) : 1;
}

const std::string& CActRes::GetEventName(int index) const {
    static const std::string empty;
    return index >= 0 && size_t(index) < m_events.size() ? m_events[size_t(index)] : empty;
}

float CActRes::GetDelay(int action) const {
    return action >= 0 && size_t(action) < m_delays.size() ? m_delays[size_t(action)] : kDefaultDelay;
}

void CActRes::AdjustClipOrigin(CSprClip& clip, int width, int height, int halfWidth, int halfHeight) {
    // A half-size image is doubled before centring: a width of 16 counts as 32, so centre 0 at
    // zoom 1 becomes -16.
    if (halfWidth) width *= 2;
    if (halfHeight) height *= 2;
    clip.x = ToTopLeft(clip.x, width, clip.zoomX);
    clip.y = ToTopLeft(clip.y, height, clip.zoomY);
}
