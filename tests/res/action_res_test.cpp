// The action reader: every version written and read back, the origin conversion, the accessors'
// fallbacks, the reader's messages and damaged files.
#include "res/action_res.h"

#include <gtest/gtest.h>

#include <functional>

#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "support/game_folder.h"
#include "support/log_capture.h"
#include "writers/action_writer.h"
#include "writers/sprite_writer.h"

using testing_support::BoxRecorder;
using testing_support::Bytes;

namespace {

// Tests the action reader by writing files with the test writer, decoding them and comparing the
// result with what each version can hold. Sample supplies the file that most tests start from, and
// Decoded reads one without its sprite, so layer origins are converted only where the file itself
// gives image sizes. Damage is tested by changing the bytes of a good file, and the messages by
// loading through a temporary game folder.
ActionFile Sample(uint16_t version) {
    ActLayer a{10, -6, 0, 1, 10, 20, 30, 40, 1.0f, 1.0f, 45, 0, 5, 4};
    // Index -1 means no image. The size 9 by 9 is there to show that such a layer keeps its
    // position even when a size is given.
    ActLayer none{3, 4, -1, 0, 255, 255, 255, 255, 1.5f, 1.5f, 0, 1, 9, 9};
    // The two zooms differ so that versions storing one zoom for both axes can be told from those
    // storing two.
    ActLayer c{100, 20, 2, 0, 1, 2, 3, 4, 2.0f, 0.5f, -90, 1, 8, 6};
    ActMotion first{{1, 2, 3, 4}, {5, 6, 7, 8}, {a, none, c}, 1, {{{1, 2, 3}}, {{-4, -5, 6}}}};
    ActMotion second{{}, {}, {c}, 0, {}};
    ActionFile file;
    file.version = version;
    // The actions have different motion counts, 2 and 1, so a reader that loses its place between
    // actions is noticed.
    file.actions = {{first, second}, {second}};
    file.events = {"atk", "hit.wav"};
    file.delays = {2.5f, 6.0f};
    return file;
}

std::unique_ptr<CActRes> Decoded(const std::string& bytes, const char* path = "sprite\\x.act") {
    auto act = std::make_unique<CActRes>();
    // Must live until Decode has returned, since the search for the sprite happens inside it.
    const testing_support::MissingFileBoxes sprite;  // the sample's sprite is in no test folder
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(act->Decode(Bytes(bytes), bytes.size(), path));
    return act;
}

// What the reader of that version makes of a written layer; x and y apart.
void ExpectLayer(const CSprClip& clip, const ActLayer& source, uint16_t version) {
    // Colour, zoom, angle and sprite type begin with 0x200. A clip from an older file has to come
    // out white and opaque, at zoom 1, unturned and with type 0.
    const bool coloured = version >= 0x200;
    EXPECT_EQ(clip.sprIndex, source.sprIndex);
    EXPECT_EQ(clip.mirror, source.mirror);
    EXPECT_EQ(clip.r, coloured ? source.r : 255);
    EXPECT_EQ(clip.a, coloured ? source.a : 255);
    EXPECT_EQ(clip.zoomX, coloured ? source.zoomX : 1.0f);
    // From 0x200 to 0x203 a single zoom serves both axes. The sample's third layer, with 2.0 and
    // 0.5, thus reads back a zoomY of 2.0 in 0x203 and 0.5 in 0x204.
    EXPECT_EQ(clip.zoomY, version >= 0x204 ? source.zoomY : coloured ? source.zoomX : 1.0f);
    EXPECT_EQ(clip.angle, coloured ? source.angle : 0);
    EXPECT_EQ(clip.sprType, coloured ? source.sprType : 0);
}

}  // namespace

TEST(ActionFile, EveryVersionReadsBack) {
    // 0x1FF stands for the files before 0x200; the other versions are taken one by one because
    // fields are added at several of them.
    for (uint16_t version : {0x1FF, 0x200, 0x201, 0x202, 0x203, 0x204, 0x205}) {
        SCOPED_TRACE(version);
        const ActionFile file = Sample(version);
        const auto act = Decoded(WriteAction(file));
        ASSERT_EQ(act->m_actions.size(), 2u);
        ASSERT_EQ(act->m_actions[0].size(), 2u);
        // The largest layer count of any motion: 3 in the first against 1 in the second.
        EXPECT_EQ(act->m_maxClipCount, 3);
        const CMotion& motion = act->m_actions[0][0];
        EXPECT_EQ(motion.m_range1[3], 4);
        EXPECT_EQ(motion.m_range2[0], 5);
        ASSERT_EQ(motion.m_numClips, 3);
        for (int i = 0; i < 3; ++i)
            ExpectLayer(motion.GetClip(i), file.actions[0][0].layers[size_t(i)], version);

        // Centres become top-left corners only where the file gives the image size (no sprite is loaded).
        const bool sized = version == 0x205;
        // Half of an odd size rounds away from zero, so half of 5 is 3 and 10 - 3 = 7.
        EXPECT_EQ(motion.GetClip(0).x, sized ? 7 : 10);    // 10 - half(5)
        EXPECT_EQ(motion.GetClip(0).y, sized ? -8 : -6);   // -6 - half(4)
        EXPECT_EQ(motion.GetClip(1).x, 3);                 // no image: never converted
        // Half the size is scaled by the zoom, taken off, and the result divided by the zoom.
        // Width 8 at zoom 2 gives (100 - 8) / 2 = 46, and height 6 at zoom 0.5 gives (20 - 1.5) /
        // 0.5 = 37.
        EXPECT_EQ(motion.GetClip(2).x, sized ? 46 : 100);  // (100 - 4 * 2) / 2
        EXPECT_EQ(motion.GetClip(2).y, sized ? 37 : 20);   // (20 - 3 * 0.5) / 0.5

        // The motion's stored event index is 1; before 0x201 it has to read as -1, which stands
        // for no event.
        EXPECT_EQ(motion.m_eventId, version >= 0x201 ? 1 : -1);
        EXPECT_EQ(act->m_events.size(), version >= 0x201 ? 2u : 0u);
        EXPECT_EQ(act->GetEventName(1), version >= 0x201 ? "hit.wav" : "");
        // Delays are stored from 0x202 on; without them an action gets 4.0.
        EXPECT_EQ(act->GetDelay(1), version >= 0x202 ? 6.0f : 4.0f);
        ASSERT_EQ(motion.m_attachCount, version >= 0x203 ? 2 : 0);
        if (version >= 0x203) {
            EXPECT_EQ(motion.m_attachInfo[1].x, -4);
            EXPECT_EQ(motion.m_attachInfo[1].y, -5);
            EXPECT_EQ(motion.m_attachInfo[1].attr, 6);
        }
    }
}

// The expected value is (x - half(width) * zoom) / zoom, cut toward zero. For -7, width 4 and zoom
// 2 that is (-7 - 4) / 2 = -5.5, so -5. In the last row the division would leave the range of a
// 32-bit integer, and the value is kept as read.
TEST(ActionFile, OriginConversion) {
    struct Case {
        int32_t x;
        int width;
        float zoom;
        int halved;
        int32_t expected;
    } cases[] = {
        {10, 5, 1.0f, 0, 7},
        {10, 4, 1.0f, 0, 8},
        {10, 3, 1.0f, 1, 7},    // halved: width 6
        {-7, 4, 2.0f, 0, -5},   // -5.5 truncates toward zero
        {-7, -5, 1.0f, 0, -4},  // half(-5) = -3
        {10, 5, 0.0f, 0, 10},   // a zero zoom leaves the value as read
        {2000000000, 4, 1e-9f, 0, 2000000000},
    };
    for (const Case& c : cases) {
        CSprClip clip;
        // The same numbers go to both axes, so each row checks x and y alike.
        clip.x = clip.y = c.x;
        clip.zoomX = clip.zoomY = c.zoom;
        CActRes::AdjustClipOrigin(clip, c.width, c.width, c.halved, c.halved);
        EXPECT_EQ(clip.x, c.expected) << c.x << " " << c.width << " " << c.zoom;
        EXPECT_EQ(clip.y, c.expected);
    }
}

// Version 0x204 stores no image size, so the reader takes it from the sprite with the same name
// beside the action file.
TEST(ActionFile, MiddleVersionsPlaceLayersByTheirSpritesImages) {
    testing_support::GameFolder folder;
    CResourceCache& cache = CResourceCache::GetInstance();
    // The type has to be registered before Load, because the sprite is fetched through the cache
    // while the action file is read.
    cache.RegisterType("spr", "sprite\\", std::make_unique<CSprRes>());
    SpriteFile sprite;
    // One indexed image, 5 wide and 4 high, hence 20 pixels. It covers the sample's first layer
    // and no other.
    sprite.indexed = {{5, 4, std::vector<uint8_t>(20, 1)}};
    folder.PutData("sprite\\body.spr", WriteSprite(sprite));
    folder.PutData("sprite\\body.act", WriteAction(Sample(0x204)));

    CActRes act;
    ASSERT_TRUE(act.Load("sprite\\body.act"));
    const CMotion& motion = act.GetMotion(0, 0);
    EXPECT_EQ(motion.GetClip(0).x, 7);    // 10 - half(5)
    EXPECT_EQ(motion.GetClip(0).y, -8);   // -6 - half(4)
    EXPECT_EQ(motion.GetClip(2).x, 100);  // the sprite has no such RGBA image: kept as read
    // The cache is a single shared object, so the sprite is dropped here to keep it out of later
    // tests.
    cache.UnloadAll();
}

TEST(ActionFile, AccessorFallbacks) {
    ActionFile file = Sample(0x205);
    file.actions.push_back({});  // an action without motions
    const auto act = Decoded(WriteAction(file));

    // An action without motions and an index out of range both count as one motion, so a loop over
    // the count still gets a motion, the empty one.
    EXPECT_EQ(act->GetMotionCount(2), 1);
    EXPECT_EQ(act->GetMotionCount(9), 1);
    EXPECT_EQ(act->GetMotionCount(0), 2);
    const CMotion& empty = act->GetMotion(2, 0);
    // Addresses are compared because every such fallback has to be the same shared motion, not an
    // equal copy.
    EXPECT_EQ(&empty, &act->GetMotion(-1, 0));
    EXPECT_EQ(empty.m_numClips, 0);
    EXPECT_TRUE(empty.m_sprClips.empty() && empty.m_attachInfo.empty());
    // Inside a valid action a bad motion index gives that action's first motion, not the empty
    // one.
    EXPECT_EQ(&act->GetMotion(0, 7), &act->m_actions[0][0]);
    EXPECT_EQ(&act->GetMotion(0, -1), &act->m_actions[0][0]);
    EXPECT_TRUE(act->GetAction(3).empty());
    EXPECT_TRUE(act->GetAction(-1).empty());
    EXPECT_EQ(act->GetDelay(3), 4.0f);
    EXPECT_EQ(act->GetDelay(-1), 4.0f);
    EXPECT_EQ(act->GetEventName(2), "");
    EXPECT_EQ(act->GetEventName(-1), "");

    // A clip index outside the motion, above or below, gives one shared default clip, whose fields
    // are checked in turn.
    const CSprClip& none = act->GetMotion(0, 0).GetClip(3);
    EXPECT_EQ(&none, &act->GetMotion(0, 0).GetClip(-1));
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    EXPECT_EQ(none.sprIndex, 0);
    EXPECT_EQ(none.mirror, 0);
    // The sum reaches 4 * 255 only if all four channels are full.
    EXPECT_EQ(none.r + none.g + none.b + none.a, 4 * 255);
    EXPECT_EQ(none.zoomX, 1.0f);
    EXPECT_EQ(none.zoomY, 1.0f);
    EXPECT_EQ(none.angle, 0);
    EXPECT_EQ(none.sprType, 0);

    CActRes resized;
    resized.SetActionCount(3);
    EXPECT_EQ(resized.m_actions.size(), 3u);
    // Actions added by resizing get the default delay as well, without any file being read.
    EXPECT_EQ(resized.GetDelay(2), 4.0f);
}

TEST(ActionFile, VersionDetails) {
    // 0x200 stores an event index per motion but the reader drops it.
    ActionFile file = Sample(0x200);
    // 0 would be a usable index, so reading -1 shows that the stored value was not taken over.
    file.actions[0][0].eventIndex = 0;
    EXPECT_EQ(Decoded(WriteAction(file))->m_actions[0][0].m_eventId, -1);

    // More than 1000 layers: the count is kept, the layers past 1000 are read and dropped.
    file = Sample(0x203);
    file.actions[0][0].layers.resize(1002, file.actions[0][0].layers[0]);
    // Marks the first layer past the limit. The copies all have index 0, the same as the default
    // clip, so without 77 a layer kept by mistake would go unseen.
    file.actions[0][0].layers[1000].sprIndex = 77;
    const auto act = Decoded(WriteAction(file));
    const CMotion& many = act->m_actions[0][0];
    EXPECT_EQ(many.m_numClips, 1002);
    // The count and the stored clips part here: m_numClips says 1002 but only 1000 clips exist, so
    // access has to go through GetClip, which answers the default clip for 1000 and 1001.
    EXPECT_EQ(many.m_sprClips.size(), 1000u);
    EXPECT_EQ(many.GetClip(1000).sprIndex, 0);
    // Anchors follow the layers in the file, so a correct count here shows that the dropped layers
    // were still read past.
    EXPECT_EQ(many.m_attachCount, 2);
    EXPECT_EQ(act->m_maxClipCount, 1002);
    EXPECT_EQ(act->m_actions[0][1].GetClip(0).x, 100);  // the next motion is read in step
    EXPECT_EQ(act->GetDelay(0), 2.5f);

    // Only the part after the last backslash is kept as the file name, also when a folder name is
    // not ASCII.
    EXPECT_EQ(Decoded(WriteAction(Sample(0x205)), "sprite\\몬스터\\slime.act")->m_fileName, "slime.act");
}

TEST(ActionFile, LoadThroughTheFileLayerAndItsMessages) {
    testing_support::GameFolder folder;
    folder.PutData("sprite\\good.act", WriteAction(Sample(0x205)));
    std::string bad = WriteAction(Sample(0x205));
    // Changes the second byte, which is part of the signature checked before anything else is
    // used.
    bad[1] = 'D';
    folder.PutData("sprite\\sign.act", bad);
    ActionFile newer = Sample(0x205);
    // One above the newest version that the other tests read.
    newer.version = 0x206;
    folder.PutData("sprite\\newer.act", WriteAction(newer));

    BoxRecorder boxes;
    CActRes act;
    EXPECT_TRUE(act.Load("sprite\\good.act"));
    EXPECT_EQ(act.m_actions.size(), 2u);
    EXPECT_TRUE(boxes.boxes.empty());
    // Clone returns a new object that the caller owns. The failing loads run on it, so act keeps
    // its actions until Reset.
    const std::unique_ptr<CRes> clone(act.Clone());
    EXPECT_FALSE(clone->Load("sprite\\gone.act"));
    EXPECT_FALSE(clone->Load("sprite\\sign.act"));
    EXPECT_FALSE(clone->Load("sprite\\newer.act"));
    std::vector<std::string> texts;
    for (const auto& box : boxes.boxes) texts.push_back(box.text);
    // Three failed loads give four boxes: the wrong signature raises two, the message and then the
    // path. The order is that of the loads.
    EXPECT_EQ(texts, (std::vector<std::string>{"Cannot find File : sprite\\gone.act", "Illegal file format",
                                               "sprite\\sign.act",
                                               "Unsupported Version. Content may be corrupted"}));

    act.Reset();
    EXPECT_TRUE(act.m_actions.empty() && act.m_events.empty());
}

namespace {

// Writes the low byte first, as the file stores its integers. The value is shifted as unsigned, so
// -1 becomes four bytes of 0xFF on any compiler.
void PutI32(std::string& s, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) s[at + size_t(i)] = static_cast<char>(uint32_t(v) >> (8 * i));
}

}  // namespace

// Offsets in the 0x205 sample: motion count at 16, the first motion's layer count at 52, its first
// layer at 56 (sprite index 64, sprite type 88), its event index at 188, anchor count at 192; the
// event count 92 bytes before the end.
TEST(ActionFile, DamagedFilesAreRefused) {
    const std::string good = WriteAction(Sample(0x205));
    using Edit = std::function<void(std::string&)>;
    // Each edit breaks one place. The action count is the two bytes at 4, so FF 7F makes it 32767.
    // The event count is 92 bytes before the end: 4 for itself, 80 for two names and 8 for two
    // delays. Each count is tried both too large and, where it is signed, negative.
    const std::pair<const char*, Edit> cases[] = {
        {"cut in the header", [](auto& s) { s.resize(10); }},
        {"cut in a layer", [](auto& s) { s.resize(100); }},
        {"cut in the delays", [](auto& s) { s.resize(s.size() - 2); }},
        {"action count past the file", [](auto& s) { s[4] = char(0xFF), s[5] = char(0x7F); }},
        {"motion count past the file", [](auto& s) { PutI32(s, 16, 100000); }},
        {"negative motion count", [](auto& s) { PutI32(s, 16, -1); }},
        {"layer count past the file", [](auto& s) { PutI32(s, 52, 5000000); }},
        {"negative layer count", [](auto& s) { PutI32(s, 52, -3); }},
        {"anchor count past the file", [](auto& s) { PutI32(s, 192, 0x7FFFFFFF); }},
        {"negative anchor count", [](auto& s) { PutI32(s, 192, -2); }},
        {"event count past the file", [](auto& s) { PutI32(s, s.size() - 92, 1000); }},
        {"negative event count", [](auto& s) { PutI32(s, s.size() - 92, -1); }},
    };
    for (const auto& [what, edit] : cases) {
        // A fresh copy for each case, so that the edits do not add up.
        std::string bytes = good;
        edit(bytes);
        BoxRecorder boxes;
        CActRes act;
        EXPECT_FALSE(act.Decode(Bytes(bytes), bytes.size(), "x.act")) << what;
        // Damage is reported by the return value alone; a wrong signature or version, by contrast,
        // raises boxes.
        EXPECT_TRUE(boxes.boxes.empty()) << what;
        // No table is sized for more actions than the file can hold.
        EXPECT_LE(act.m_actions.size(), bytes.size() / 4) << what;
    }
}

// Values the format leaves open load; where they are used they draw nothing and name no event.
TEST(ActionFile, OpenValuesLoad) {
    // The last four fields are what the reader should give. A sprite type is kept whatever it is,
    // an image index below -1 becomes -1 and leaves x at 10, and a negative event index becomes
    // -1. Where an image size applies, x is 10 - 3 = 7.
    struct Case {
        const char* what;
        uint16_t version;
        ActLayer layer;
        int32_t eventIndex;
        int32_t sprIndex, sprType, x, eventId;
    };
    // clang-format off
    const Case cases[] = {
        //                                      x   y   index mirror  r    g    b    a   zoom  zoomY angle type  w  h
        {"sprite type 2",          0x205, ActLayer{10, 0,  0,  0, 255, 255, 255, 255, 1.0f, 1.0f, 0, 2,  5, 4}, 0,  0,  2,  7,  0},
        {"negative sprite type",   0x205, ActLayer{10, 0,  0,  0, 255, 255, 255, 255, 1.0f, 1.0f, 0, -1, 5, 4}, 0,  0, -1,  7,  0},
        {"sprite type 7, middle version", 0x204, ActLayer{10, 0, 0, 0, 255, 255, 255, 255, 1.0f, 1.0f, 0, 7, 0, 0}, 0, 0, 7, 10, 0},
        {"sprite index -2",        0x205, ActLayer{10, 0, -2,  0, 255, 255, 255, 255, 1.0f, 1.0f, 0, 0,  5, 4}, 0, -1,  0, 10,  0},
        {"sprite index INT32_MIN", 0x205, ActLayer{10, 0, INT32_MIN, 0, 255, 255, 255, 255, 1.0f, 1.0f, 0, 0, 5, 4}, 0, -1, 0, 10, 0},
        {"event index -5",         0x205, ActLayer{10, 0,  0,  0, 255, 255, 255, 255, 1.0f, 1.0f, 0, 0,  5, 4}, -5, 0, 0, 7, -1},
        {"event index INT32_MIN",  0x201, ActLayer{10, 0,  0,  0, 255, 255, 255, 255, 1.0f, 1.0f, 0, 0,  5, 4}, INT32_MIN, 0, 0, 10, -1},
        // A zoom of 0 leaves the origin as read, without dividing by it.
        {"zoom 0",                 0x205, ActLayer{10, 0,  0,  0, 255, 255, 255, 255, 0.0f, 0.0f, 0, 0,  5, 4}, 0,  0,  0, 10,  0},
        {"zoom 0 on one axis",     0x205, ActLayer{10, 6,  0,  0, 255, 255, 255, 255, 1.0f, 0.0f, 0, 0,  5, 4}, 0,  0,  0,  7,  0},
    };
    // clang-format on
    for (const Case& c : cases) {
        ActionFile file;
        file.version = c.version;
        // One action, one motion and one layer, so the value under test is found at index 0
        // throughout.
        file.actions = {{ActMotion{{}, {}, {c.layer}, c.eventIndex, {}}}};
        // With one event in the file, index 0 is valid and the negative ones are not.
        file.events = {"atk"};
        const std::string bytes = WriteAction(file);
        CActRes act;
        // Stops on a refusal, since the accessors below would otherwise return fallback objects
        // and hide the cause.
        ASSERT_TRUE(act.Decode(Bytes(bytes), bytes.size(), "x.act")) << c.what;
        const CSprClip& clip = act.GetMotion(0, 0).GetClip(0);
        EXPECT_EQ(clip.sprIndex, c.sprIndex) << c.what;
        EXPECT_EQ(clip.sprType, c.sprType) << c.what;
        EXPECT_EQ(clip.x, c.x) << c.what;
        EXPECT_EQ(act.GetMotion(0, 0).m_eventId, c.eventId) << c.what;
    }
}
