// The wave resource and PlayWave: loading, bad files, and the rules of what plays and how.
#include "res/wave.h"

#include <gtest/gtest.h>

#include <cstring>

#include "context/play_wave.h"
#include "context/sound_effect_option.h"
#include "res/resource_cache.h"
#include "res/resource_types.h"
#include "support/game_folder.h"
#include "support/malformed_files.h"
#include "support/sound_fixture.h"

namespace snd = platform::sound;
using sound_test::CountPlaying;
using testing_support::BoxRecorder;

namespace {

const char kClick[] = "버튼소리.wav";

// The program's cache with every kind registered, in a fresh game folder.
class WaveTest : public sound_test::SoundSystemTest, protected testing_support::GameFolder {
protected:
    WaveTest() { RegisterResourceTypes(); }
    void TearDown() override { Stop(); }
    // Unloads the waves before the sound system goes down. A test may call this itself and then
    // Start again; teardown then runs it once more, so it has to bear being called twice in a row.
    void Stop() {
        Cache().UnloadAll();
        SoundSystemTest::TearDown();
        g_soundEffectOption.isSoundOn = 1;
        g_soundEffectOption.buttonSoundOnly = 0;
    }
    static CResourceCache& Cache() { return CResourceCache::GetInstance(); }
    // Null when the cache has no such resource or holds one of another kind, so tests assert the
    // pointer before using it.
    static CWave* GetWave(const char* name) { return dynamic_cast<CWave*>(Cache().Get(name)); }
    // A wave long enough to be still playing when the test looks.
    std::string PutTone(const std::string& name) const {
        const std::string bytes = WriteToneWave({}, 3000);
        PutData("wav\\" + name, bytes);
        return bytes;
    }
    // Reports on the first playing sample alone, and gives false when nothing plays, so a silent
    // case expects false here as well.
    static bool Playing3d() {
        for (const auto& s : snd::InspectSamples())
            if (s.status == snd::StatusPlaying) return s.is3d;
        return false;
    }
};

}  // namespace

TEST_F(WaveTest, KeepsTheFileByteForByteAndLoadsItOnce) {
    Start(1);
    const std::string bytes = PutTone("a.wav");
    PlayWave("A.WAV");
    CWave* wave = GetWave("a.wav");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(std::string(wave->GetSampleData().begin(), wave->GetSampleData().end()), bytes);
    // The first request came in capitals, yet the stored name is in small letters: one entry
    // serves both spellings.
    EXPECT_STREQ(wave->GetName(), "wav\\a.wav");

    RemoveData("wav\\a.wav");  // the second play needs no file
    PlayWave("a.wav");
    EXPECT_EQ(CountPlaying(), 2);  // one cached wave sounds twice at once
}

TEST_F(WaveTest, SoundModeChoosesTwoOrThreeDimensions) {
    const struct {
        uint32_t mode;
        Vector3d position;
        bool plays, is3d;
    } cases[] = {
        {1, {0, 0, 100}, true, false},
        {1, {0, 0, 300}, false, false},  // beyond the far distance in 2D
        {2, {0, 0, 100}, true, true},
        {2, {0, 0, 300}, true, true},  // 3D leaves distance to the positioned sample
    };
    PutTone("effect\\ef_hit6.wav");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " z " << c.position.z);
        Start(c.mode);
        // The distance limit here is 250, so in mode 1 a source at z 100 is heard and one at z 300
        // is not.
        PlayWave("effect\\ef_hit6.wav", c.position, 250, 40, 1.0f);
        EXPECT_EQ(CountPlaying(), c.plays ? 1 : 0);
        EXPECT_EQ(Playing3d(), c.is3d);
        // The next turn starts another mode, and a sample left playing would spoil its count.
        Stop();
    }
}

TEST_F(WaveTest, OptionsAndTheButtonSwitchDecideWhatPlays) {
    Start(1);
    PutTone(kClick);
    PutTone("effect\\ef_hit6.wav");
    // Changes only the extension's case. The file is still found under this name, but the button
    // switch compares the exact spelling: it plays with the switch off and stays silent with it
    // on.
    const std::string clickCapitals = std::string(kClick).substr(0, std::strlen(kClick) - 3) + "WAV";
    const struct {
        int32_t soundOn, buttonOnly;
        std::string name;
        bool plays;
    } cases[] = {
        {1, 0, "effect\\ef_hit6.wav", true},
        {0, 0, "effect\\ef_hit6.wav", false},
        {0, 0, kClick, false},
        {1, 1, kClick, true},
        {1, 1, "effect\\ef_hit6.wav", false},
        {1, 1, clickCapitals, false},
        {1, 0, clickCapitals, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.name << " sound " << c.soundOn << " button only " << c.buttonOnly);
        g_soundEffectOption.isSoundOn = c.soundOn;
        g_soundEffectOption.buttonSoundOnly = c.buttonOnly;
        PlayWave(c.name.c_str());
        EXPECT_EQ(CountPlaying(), c.plays ? 1 : 0);
        // The tones outlast the check, so without this the sound of the first case would be
        // counted in the second, which expects none.
        StopAllSamples();
    }
}

TEST_F(WaveTest, WithSoundOffNothingIsLoadedSoAMissingFileRaisesNoBox) {
    BoxRecorder boxes;
    g_soundOn = 0;
    PutTone("a.wav");
    PlayWave("a.wav");
    PlayWave("missing.wav");
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(CountPlaying(), 0);
    // With the file gone, only a cached wave could make the name exist.
    RemoveData("wav\\a.wav");
    EXPECT_FALSE(Cache().IsExist("a.wav"));  // never cached
}

TEST_F(WaveTest, AMissingOrEmptyFileIsReportedAndNotCached) {
    Start(1);
    PutData("wav\\empty.wav", "");
    for (const char* name : {"missing.wav", "empty.wav"}) {
        BoxRecorder boxes;
        PlayWave(name);
        ASSERT_EQ(boxes.boxes.size(), 2u) << name;
        EXPECT_EQ(boxes.boxes[0].text, std::string("Wave :: Cannot find File : wav\\") + name);
        EXPECT_EQ(boxes.boxes[0].caption, "Error");
        EXPECT_EQ(boxes.boxes[1].text, std::string("ResourceError : Can't find file ") + name + "\n");
    }
    EXPECT_EQ(CountPlaying(), 0);
}

TEST_F(WaveTest, FilesTheLibraryCannotDecodeLoadButPlayNothing) {
    Start(1);
    // The RIFF header takes 12 bytes, the fmt chunk's size stands at 16, its format tag at 20 and
    // its channel count at 22. A cut at 30 therefore leaves 10 bytes of the fmt data.
    const std::string good = WriteToneWave({}, 200);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not a sound", std::string(300, 'x')},
        {"RIFF header only", good.substr(0, 12)},
        {"cut inside fmt", good.substr(0, 30)},
        {"fmt chunk size past the end", testing_support::Patched(good, 16, 0xFFFFFFF0u, 4)},
        {"unknown format tag", testing_support::Patched(good, 20, 0x1234, 2)},
        {"zero channels", testing_support::Patched(good, 22, 0, 2)},
    };
    BoxRecorder boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutData("wav\\bad.wav", c.bytes);
        CWave* wave = GetWave("bad.wav");
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->GetSampleData().size(), c.bytes.size());
        EXPECT_FALSE(wave->Play(0, 0, 0, 250, 40, 1.0f));
        PlayWave("bad.wav");
        EXPECT_EQ(CountPlaying(), 0);
        // Each case reuses the name bad.wav; a wave still cached would give the next case the old
        // bytes. The wave pointer must not be used after this.
        Cache().UnloadAll();
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(WaveTest, AWaveLoadedBeforeTheSoundSystemStartsPlaysOnceItRuns) {
    PutTone("early.wav");
    CWave* wave = GetWave("early.wav");
    ASSERT_NE(wave, nullptr);
    // The refused play leaves the wave usable: the same object, not loaded again, plays after
    // Start.
    EXPECT_FALSE(wave->Play(0, 0, 0, 250, 40, 1.0f));  // sound mode 0
    Start(1);
    EXPECT_TRUE(wave->Play(0, 0, 0, 250, 40, 1.0f));
}
