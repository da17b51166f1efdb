// CActRes: how a sprite is animated (".act"): actions of motions, each motion a stack of sprite
// layers, with events, anchor points and a frame delay per action.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "res/res.h"

// One sprite layer of a motion.
struct CSprClip {
    int32_t x = 0, y = 0;  // once loaded: the image's top-left corner from the motion's anchor, unscaled
    int32_t sprIndex = 0;  // into the sprite's images of sprType; -1 draws nothing
    int32_t mirror = 0;    // bit 0: mirrored left to right
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float zoomX = 1.0f, zoomY = 1.0f;
    int32_t angle = 0;
    int32_t sprType = 0;  // 0 palette images, 1 RGBA images
};

struct CAttachPoint {
    int32_t x = 0, y = 0;
    int32_t attr = 0;
};

// One animation frame.
class CMotion {
public:
    // The layer, or an empty white layer (image 0, unscaled) past the stored ones.
    const CSprClip& GetClip(int index) const;

    int32_t m_range1[4] = {};
    int32_t m_range2[4] = {};
    std::vector<CSprClip> m_sprClips;  // at most kMaxClips
    int32_t m_numClips = 0;            // as stored in the file, which may exceed the layers kept
    int32_t m_eventId = -1;            // into the event names; -1 none
    std::vector<CAttachPoint> m_attachInfo;
    int32_t m_attachCount = 0;

    static constexpr int32_t kMaxClips = 1000;
};

class CActRes : public CRes {
public:
    CRes* Clone() override { return new CActRes; }
    bool Load(const char* path) override;
    // Frees the actions and the event names.
    void Reset() override;
    // Load's work on a file's bytes already in memory; path names the file and its sprite.
    bool Decode(const uint8_t* bytes, size_t size, const char* path);

    // Empties everything and makes count empty actions, every delay 4.0.
    void SetActionCount(int count);
    // Missing actions answer an empty action.
    const std::vector<CMotion>& GetAction(int action) const;
    // A motion past the action's answers its first one; an action without motions an empty motion.
    const CMotion& GetMotion(int action, int motion) const;
    // At least 1.
    int GetMotionCount(int action) const;
    // The empty text past the table.
    const std::string& GetEventName(int index) const;
    // 4.0 past the delays.
    float GetDelay(int action) const;
    // The file keeps the offset of the image's centre; the layer gets that of its top-left corner.
    // width and height are doubled where the image was halved at load.
    static void AdjustClipOrigin(CSprClip& clip, int width, int height, int halfWidth, int halfHeight);

    std::vector<std::vector<CMotion>> m_actions;
    int32_t m_maxClipCount = 0;  // the largest layer count of any motion, as stored
    std::vector<std::string> m_events;
    std::vector<float> m_delays;
    std::string m_fileName;  // the loaded file's name without its folder
};
