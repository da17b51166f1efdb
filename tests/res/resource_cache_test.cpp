// The resource manager: loading, hits, aliases, unloading, purging by age, the type table.
#include "res/resource_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "res/res_clock.h"
#include "res/res_test_util.h"
#include "res/resource_types.h"
#include "support/game_folder.h"

using res_test::CCountingRes;
using res_test::g_counters;
using testing_support::BoxRecorder;

namespace {

uint32_t g_fakeNow = 0;
uint32_t FakeClock() { return g_fakeNow; }

// prefix, number and extension ("r3.tst"); appended piecewise, which GCC 12 does not misread.
std::string Numbered(const char* prefix, int i, const char* extension) {
    std::string name = prefix;
    name += std::to_string(i);
    name += extension;
    return name;
}

// A cache with two counting types: "bmp" in the texture folder and "tst" in the data folder.
class ResourceCacheTest : public testing::Test, protected testing_support::GameFolder {
protected:
    ResourceCacheTest() {
        m_cache.RegisterType("bmp", "texture\\", std::make_unique<CCountingRes>());
        m_cache.RegisterType("tst", "", std::make_unique<CCountingRes>());
        g_counters = {};
        SetResClock(FakeClock);
        g_fakeNow = 100000;
    }
    ~ResourceCacheTest() override { SetResClock(nullptr); }

    CCountingRes* Get(const char* name) { return static_cast<CCountingRes*>(m_cache.Get(name)); }
    // Objects alive besides the two prototypes.
    static int Cached() { return g_counters.live; }

    CResourceCache m_cache;
};

}  // namespace

TEST_F(ResourceCacheTest, FirstRequestLoadsLaterOnesHitUnderAnySpelling) {
    PutData("texture\\Logo.bmp", "pixels");
    CCountingRes* first = Get("logo.bmp");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->content, "pixels");
    EXPECT_STREQ(first->GetName(), "texture\\logo.bmp");
    EXPECT_EQ(first->GetTypeIndex(), 0);
    EXPECT_EQ(first->GetUseCount(), 0);
    EXPECT_EQ(first->GetLastUseTime(), 100000u);

    g_fakeNow = 100500;
    EXPECT_EQ(Get("TEXTURE\\LOGO.BMP"), first);  // the folder spelled out is not added twice
    EXPECT_EQ(Get("texture\\logo.bmp"), first);
    EXPECT_EQ(first->GetLastUseTime(), 100500u);  // a hit stamps the time
    EXPECT_EQ(g_counters.loads, 1);
    EXPECT_EQ(g_counters.tried, std::vector<std::string>{"texture\\logo.bmp"});
    EXPECT_EQ(Cached(), 1);

    // A double-byte character whose trail byte is a capital letter: kept as the key lowers it,
    // found again under the spelling asked.
    PutData("texture\\\xB9\x41.bmp", "pixels");
    CCountingRes* wide = Get("\xB9\x41.bmp");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(Get("\xB9\x41.bmp"), wide);
    EXPECT_EQ(g_counters.loads, 2);
}

TEST_F(ResourceCacheTest, NamesOfNoRegisteredKindLoadNothingSilently) {
    BoxRecorder boxes;
    for (const char* name : {"logo", "logo.", "logo.xyz", "texture.bmp\\logo", "a.bmp.txt"})
        EXPECT_EQ(m_cache.Get(name), nullptr) << name;
    EXPECT_EQ(m_cache.Get(nullptr), nullptr);
    EXPECT_FALSE(m_cache.IsExist(nullptr));
    EXPECT_FALSE(m_cache.IsExist("logo.xyz"));
    EXPECT_TRUE(g_counters.tried.empty());
    EXPECT_TRUE(boxes.boxes.empty());
}

// Asked for every frame, a missing file is looked for and reported once, until the cache is
// emptied or the alias table read again.
TEST_F(ResourceCacheTest, AMissingFileIsReportedOnceAndTriedAgainAfterAnUnloadOrAReload) {
    BoxRecorder boxes;
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Get("Sub\\Gone.bmp"), nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "ResourceError : Can't find file sub\\gone.bmp\n");
    // Without an alias the one path is tried once.
    EXPECT_EQ(g_counters.tried, std::vector<std::string>{"texture\\sub\\gone.bmp"});
    EXPECT_EQ(Cached(), 0);

    PutData("texture\\sub\\gone.bmp", "back");
    EXPECT_EQ(Get("sub\\gone.bmp"), nullptr);
    m_cache.UnloadAll();
    ASSERT_NE(Get("sub\\gone.bmp"), nullptr);
    EXPECT_EQ(g_counters.loads, 1);

    EXPECT_EQ(Get("other.bmp"), nullptr);
    PutData("texture\\other.bmp", "late");
    m_cache.LoadResNameTable();
    EXPECT_NE(Get("other.bmp"), nullptr);
    EXPECT_EQ(boxes.boxes.size(), 2u);
}

TEST_F(ResourceCacheTest, AFileFoundOnlyUnderItsAliasIsCachedUnderThatPath) {
    PutData("ResNameTable.txt", "old.bmp#new.bmp#\r\n");
    PutData("texture\\new.bmp", "new");
    m_cache.LoadResNameTable();

    CCountingRes* res = Get("OLD.bmp");
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(g_counters.tried, (std::vector<std::string>{"texture\\old.bmp", "texture\\new.bmp"}));
    EXPECT_STREQ(res->GetName(), "texture\\new.bmp");
    EXPECT_EQ(Get("old.bmp"), res);  // found through the alias lookup
    EXPECT_EQ(Get("new.bmp"), res);
    EXPECT_EQ(g_counters.loads, 1);

    // A file under the name as asked wins over its alias.
    PutData("ResNameTable.txt", "own.bmp#other.bmp#\r\n");
    PutData("texture\\own.bmp", "own");
    PutData("texture\\other.bmp", "other");
    m_cache.LoadResNameTable();
    EXPECT_EQ(Get("own.bmp")->content, "own");
}

// A holder asked again for what it holds keeps it without a lookup: only by the resource's own
// name, which Get keeps as it is and looks up in the resource's own kind.
TEST_F(ResourceCacheTest, AResourceIsAskedForAgainByItsOwnNameAlone) {
    PutData("texture\\Logo.bmp", "pixels");
    PutData("ResNameTable.txt", "old.bmp#new.tst#\r\n");
    PutData("texture\\new.tst", "bitmap under another kind's extension");
    m_cache.LoadResNameTable();
    CCountingRes* logo = Get("LOGO.bmp");
    CCountingRes* aliased = Get("old.bmp");
    ASSERT_TRUE(logo && aliased);
    ASSERT_STREQ(aliased->GetName(), "texture\\new.tst");
    const struct {
        const CRes* res;
        const char* name;
        bool own;
    } cases[] = {
        {logo, "texture\\logo.bmp", true},    {logo, "logo.bmp", false},
        {logo, "texture\\LOGO.bmp", false},   {logo, "texture\\other.bmp", false},
        {aliased, "texture\\new.tst", false},  // Get would look among the "tst" kind
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_cache.IsOwnName(*c.res, c.name), c.own) << c.name;
        if (c.own) {
            EXPECT_EQ(m_cache.Get(c.name), c.res) << c.name;
        }
    }
    EXPECT_NE(m_cache.Get("texture\\new.tst"), aliased);
    EXPECT_EQ(m_cache.PathOf("Sub\\Logo.BMP"), "texture\\sub\\logo.bmp");
    EXPECT_EQ(m_cache.PathOf("texture\\\xB9\x41.bmp"), "texture\\\xB9\x41.bmp");  // a trail byte stays
    EXPECT_EQ(m_cache.PathOf("logo.xyz"), "");
}

TEST_F(ResourceCacheTest, AliasFilePairsTokensEndedByHashes) {
    PutData("ResNameTable.txt",
            "a.bmp#b.bmp#\r\n"
            "a.bmp#c.bmp#\r\n"  // the first pair for a name wins
            "x.bmp#y.bmp\r\n"   // no final '#': y.bmp is dropped and x.bmp pairs onward
            "z.bmp#\n"
            "Up.bmp#k.bmp#\r\n"
            "ab3Dz@c.bmp#at.bmp#\r\n"
            "town01.gat#town01_b.gat#\r\n"
            "tail.bmp");
    m_cache.LoadResNameTable();
    const struct {
        const char* name;
        const char* alias;
    } cases[] = {
        {"a.bmp", "b.bmp"},
        {"x.bmp", "z.bmp"},
        {"y.bmp", "y.bmp"},
        {"z.bmp", "z.bmp"},
        {"Up.bmp", "k.bmp"},
        {"up.bmp", "up.bmp"},  // names are compared as written
        {"k.bmp", "k.bmp"},
        {"tail.bmp", "tail.bmp"},
        {"ab3D123z@c.bmp", "at.bmp"},  // the three characters four places before '@' may go
        {"ab3Dz@c.bmp", "at.bmp"},
        {"abc@c.bmp", "abc@c.bmp"},
        {"@", "@"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(m_cache.GetAliasName(c.name), c.alias) << c.name;
    EXPECT_EQ(m_cache.GetGatName("town01"), "town01_b");
    EXPECT_EQ(m_cache.GetGatName("town02"), "town02");

    RemoveData("ResNameTable.txt");
    m_cache.LoadResNameTable();
    EXPECT_EQ(m_cache.GetAliasName("a.bmp"), "a.bmp");
}

TEST_F(ResourceCacheTest, TableAndResourcesComeFromTheArchive) {
    PutArchive("data.dpf", {{"data\\resnametable.txt", "logo.bmp#packed.bmp#\r\n"},
                            {"data\\texture\\packed.bmp", "from the archive"}});
    ASSERT_TRUE(g_archiveSet.AddPak("data.dpf"));
    m_cache.LoadResNameTable();
    CCountingRes* res = Get("logo.bmp");
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->content, "from the archive");
    EXPECT_TRUE(m_cache.IsExist("packed.bmp"));
}

TEST_F(ResourceCacheTest, IsExistAsksTheCacheThenTheFiles) {
    PutData("texture\\a.bmp", "a");
    PutData("texture\\b.bmp", "b");
    CCountingRes* a = Get("a.bmp");
    RemoveData("texture\\a.bmp");
    g_fakeNow += 10;
    EXPECT_TRUE(m_cache.IsExist("A.BMP"));
    EXPECT_EQ(a->GetLastUseTime(), g_fakeNow);
    EXPECT_TRUE(m_cache.IsExist("b.bmp"));
    EXPECT_FALSE(m_cache.IsExist("c.bmp"));
    EXPECT_EQ(g_counters.loads, 1);  // asking never loads
}

TEST_F(ResourceCacheTest, UnloadingFreesByObjectByKindOrEverything) {
    for (const char* name : {"texture\\held.bmp", "texture\\idle.bmp", "other.tst"}) PutData(name, "x");
    CRes* held = Get("held.bmp");
    held->AddRef();
    Get("idle.bmp");
    Get("other.tst");
    ASSERT_EQ(Cached(), 3);

    m_cache.UnloadUnused("xyz");
    EXPECT_EQ(Cached(), 3);
    m_cache.UnloadUnused("bmp");  // the idle bitmap only
    EXPECT_EQ(Cached(), 2);
    EXPECT_EQ(g_counters.resets, 1);
    EXPECT_EQ(Get("held.bmp"), held);

    {
        CCountingRes stranger;  // named like a cached one but not in the cache: left alone
        stranger.SetName("texture\\held.bmp", 0);
        m_cache.Unload(&stranger);
        m_cache.Unload(nullptr);
    }
    EXPECT_EQ(Cached(), 2);
    EXPECT_EQ(Get("held.bmp"), held);
    m_cache.Unload(held);  // whatever its use count
    EXPECT_EQ(Cached(), 1);

    Get("held.bmp")->AddRef();
    m_cache.UnloadAll();
    EXPECT_EQ(Cached(), 0);
    EXPECT_EQ(g_counters.resets, 4);  // every freed object was reset first
    EXPECT_EQ(g_counters.loads, 4);
}

TEST_F(ResourceCacheTest, PurgesFreeIdleResourcesByAgeOrAll) {
    // Age at purge time in ms, or -1 for a resource still held.
    const int ages[] = {14000, 15000, 15001, 16000, -1};
    auto loadAll = [&](uint32_t now) {
        g_fakeNow = now;
        for (int i = 0; i < 5; ++i) {
            const std::string name = Numbered("r", i, ".tst");
            PutData(name, "x");
            CRes* res = m_cache.Get(name.c_str());
            res->AddRef();
            if (ages[i] < 0) continue;
            g_fakeNow = now + 16000 - static_cast<uint32_t>(ages[i]);
            res->Release();
        }
        g_fakeNow = now + 16000;
    };
    auto alive = [&] {
        std::vector<bool> out;
        for (int i = 0; i < 5; ++i) out.push_back(m_cache.IsExist(Numbered("r", i, ".tst").c_str()));
        return out;
    };
    // Also across the tick counter's wrap: ages are taken in wrapping arithmetic.
    for (const uint32_t start : {100000u, 0xFFFFE000u}) {
        SCOPED_TRACE(start);
        loadAll(start);
        for (int i = 0; i < 5; ++i) RemoveData(Numbered("r", i, ".tst"));  // alive == cached
        m_cache.PurgeExpired();
        EXPECT_EQ(alive(), (std::vector<bool>{true, true, false, false, true}));
        m_cache.PurgeAllUnused();
        EXPECT_EQ(alive(), (std::vector<bool>{false, false, false, false, true}));
        m_cache.UnloadAll();
    }
}

TEST_F(ResourceCacheTest, FreshResourcesSurviveAPurgeSoonAfterStartUp) {
    g_fakeNow = 2000;
    PutData("a.tst", "x");
    Get("a.tst");
    g_fakeNow = 9000;
    m_cache.PurgeExpired();
    EXPECT_EQ(Cached(), 1);
}

TEST_F(ResourceCacheTest, LoaderThreadAndMainThreadShareOneObjectPerName) {
    for (int i = 0; i < 20; ++i) PutData(Numbered("m", i, ".tst"), std::to_string(i));
    std::vector<CRes*> seen[2];
    auto run = [&](int which) {
        for (int round = 0; round < 5; ++round)
            for (int i = 0; i < 20; ++i) seen[which].push_back(m_cache.Get(Numbered("m", i, ".tst").c_str()));
    };
    std::thread loader(run, 1);
    run(0);
    loader.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(g_counters.loads, 20);
}

namespace {
// A resource built from another one, which it asks the same cache for while it loads.
class CCompositeRes : public CRes {
public:
    explicit CCompositeRes(CResourceCache* cache) : m_cache(cache) {}
    CRes* Clone() override { return new CCompositeRes(m_cache); }
    bool Load(const char*) override { return (part = m_cache->Get("part.tst")) != nullptr; }
    CRes* part = nullptr;

private:
    CResourceCache* m_cache;
};
}  // namespace

TEST_F(ResourceCacheTest, AReaderMayAskForResourcesWhileItLoads) {
    ASSERT_TRUE(m_cache.RegisterType("cmp", "", std::make_unique<CCompositeRes>(&m_cache)));
    EXPECT_FALSE(m_cache.RegisterType("cmp", "", std::make_unique<CCompositeRes>(&m_cache)));
    EXPECT_EQ(m_cache.GetTypeIndex("cmp"), 2);
    PutData("part.tst", "p");
    auto* whole = static_cast<CCompositeRes*>(m_cache.Get("whole.cmp"));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->part, m_cache.Get("part.tst"));
}

TEST(ResourceTypes, RegisteredInTheirFixedOrderOnce) {
    RegisterResourceTypes();
    RegisterResourceTypes();
    const char* order[] = {"act", "rma", "gat", "bmp", "tga", "jpg", "ebm", "str", "gnd",
                           "imf", "rsm", "rsx", "gr2", "pal", "spr", "wav", "rsw"};
    CResourceCache& cache = CResourceCache::GetInstance();
    for (int i = 0; i < 17; ++i) EXPECT_EQ(cache.GetTypeIndex(order[i]), i) << order[i];
    EXPECT_EQ(cache.GetTypeIndex("xyz"), -1);
    EXPECT_EQ(cache.GetTypeIndex(""), -1);
}

// The cache's keys are found by their hash: names that hash alike must still be told apart by their
// text, whichever is asked first and after either goes.
TEST_F(ResourceCacheTest, NamesThatHashAlikeAreKeptApart) {
    // "b@" and "aa" collide under hash * 33 + byte, and so do the names that end alike after them.
    PutData("b@.tst", "first");
    PutData("aa.tst", "second");
    CCountingRes* first = Get("b@.tst");
    CCountingRes* second = Get("aa.tst");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->content, "first");
    EXPECT_EQ(second->content, "second");
    EXPECT_EQ(Get("b@.tst"), first);

    m_cache.Unload(first);
    EXPECT_EQ(Get("aa.tst"), second);
    EXPECT_EQ(g_counters.loads, 2);
}
