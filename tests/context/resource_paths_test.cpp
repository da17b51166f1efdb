// The resource-path builders and the client context's forwarders to them.
#include <gtest/gtest.h>

#include "context/job_name_tables.h"
#include "context/resource_names.h"
#include "context/ui_resource_mgr.h"
#include "context_fixture.h"
#include "data/inventory_item.h"
#include "data/item_text_tables.h"
#include "res/resource_cache.h"
#include "res/sprite_detail.h"
#include "res/sprite_res.h"
#include "writers/sprite_writer.h"

namespace {

// Small name tables whose entries say where they came from: "b51" is entry 51 of the body names.
NameTable Numbered(const char* tag, size_t count) {
    // Entry numbers start at 0, so a count of 60 gives the suffixes 0 to 59 and index 60 is the
    // first one outside the table.
    NameTable table;
    for (size_t i = 0; i < count; ++i) table.push_back(tag + std::to_string(i));
    return table;
}

class ResourcePaths : public ContextTest {
protected:
    // Fills the name tables, defines the script functions the builders ask, and then makes a new
    // resource manager. The table sizes matter: the empty-path test uses the first index past
    // several of them.
    ResourcePaths() {
        CClientContext& c = g_clientContext;
        c.JobNameTables().m_sexNames = {"여", "남"};
        c.JobNameTables().m_jobSpriteNames = Numbered("b", 300);
        c.JobNameTables().m_jobImfNames = Numbered("i", 60);
        c.JobNameTables().m_jobFolderNames = Numbered("f", 60);
        c.JobNameTables().m_jobPaletteNames = Numbered("p", 60);
        c.JobNameTables().m_maleHeadNames = Numbered("m", 100);
        c.JobNameTables().m_femaleHeadNames = Numbered("w", 100);
        c.JobNameTables().m_weaponNames = Numbered("_wp", 31);
        c.JobNameTables().m_accessoryNames = Numbered("_acc", 2000);
        // Entries 0 and 7 get empty names, so that an accessory inside the table but without a
        // name can be tried.
        c.JobNameTables().m_accessoryNames.Set(0, "");
        c.JobNameTables().m_accessoryNames.Set(7, "");
        c.JobNameTables().m_shieldSuffixes = {"", "_가드", "_둥근방패", "_쉴드", "_반짝방패"};
        // These script answers show up in the expected paths: weapon 9 becomes 2, a weapon looked
        // up by item gives "_byitem", and robe 3 is the one robe with a sprite name.
        EXPECT_TRUE(
            Run("function GetRealWeaponId(id) if id == 9 then return 2 end return id end\n"
                "function ReqWeaponNameByClassNum(class) return '_byitem' end\n"
                "function ReqRobSprName(robe) if robe == 3 then return 'wings' end return '' end"));
        // CreateInstance answers false while a manager exists, so the old one has to go first for
        // the check below to hold.
        DestroyUIResourceMgr();
        EXPECT_TRUE(CUIResourceMgr::CreateInstance());
    }
    // Replaces the manager whatever state the test left it in, so one exists again after a test
    // that destroyed it.
    ~ResourcePaths() override {
        DestroyUIResourceMgr();
        CUIResourceMgr::CreateInstance();
    }

    // Dereferences the instance without a check, so call it only while a manager exists, not
    // between a destroy and the next create.
    const CUIResourceMgr& Mgr() { return *CUIResourceMgr::GetInstance(); }
};

// Covers the order of create and destroy: a second create answers false, a destroy leaves a null
// instance, and a second destroy in a row is allowed.
TEST_F(ResourcePaths, SingletonLifetime) {
    EXPECT_FALSE(CUIResourceMgr::CreateInstance());
    DestroyUIResourceMgr();
    EXPECT_EQ(CUIResourceMgr::GetInstance(), nullptr);
    DestroyUIResourceMgr();
    // the forwarders answer nothing without the builder
    EXPECT_EQ(g_clientContext.ResourceNames().GetBodySprPath(1, 1), "");
    EXPECT_TRUE(CUIResourceMgr::CreateInstance());
}

// Each case joins names from the numbered tables, so the expected path shows which entry was used.
// Job 4001 uses entry 51 and job 4124 entry 174, that is, the job less 3950; sex 0 picks the first
// sex name and 1 the second.
TEST_F(ResourcePaths, BuildersByFileKindAndJob) {
    CClientContext& c = g_clientContext;
    // A variable and not a literal, because the head builders can write the number they settled on
    // back into it.
    int head = 4;
    // The paths are built while the array is initialised, before the first comparison. Among the
    // weapon cases, a last item argument of -1 takes the name from the weapon table, while 1201
    // takes it from the script.
    struct Case {
        std::string path;
        const char* expected;
    } const cases[] = {
        {c.ResourceNames().GetBodyActPath(1, 1), "인간족\\몸통\\남\\b1_남.act"},
        {c.ResourceNames().GetBodySprPath(4001, 0), "인간족\\몸통\\여\\b51_여.spr"},
        {c.ResourceNames().GetHeadSprPath(head, 1), "인간족\\머리통\\남\\m4_남.spr"},
        {c.ResourceNames().GetHeadActPath(head, 5),
         "인간족\\머리통\\남\\m4_남.act"},  // any sex but 0 is male
        {c.ResourceNames().GetImfPath(4001, 1, 0), "i51_남.imf"},
        {c.ResourceNames().GetAccessorySprPath(0, 12, head, 0), "악세사리\\여\\여_acc12.spr"},
        {Mgr().GetAccessoryResPath(0, 1, "_x"), "sprite\\악세사리\\남\\남_x.act"},
        {c.ResourceNames().GetShieldSprPath(1, 1, 4), "방패\\f1_남_반짝방패.spr"},
        {c.ResourceNames().GetShieldActPath(4001, 0, 1), "방패\\f51_여_가드.act"},
        {c.ResourceNames().GetRobeSprPath(1, 1, 3, 0), "sprite\\로브\\wings\\남\\b1_남.spr"},
        // the alternate body of job 0 is job 4124
        {c.ResourceNames().GetRobeActPath(0, 1, 3, 1), "sprite\\로브\\wings\\남\\b174_남.act"},
        // weapon builders take the index as given; class 9 is real weapon 2
        {Mgr().GetWeaponSpritePath(1, 51, 1, 9, -1), "인간족\\f51_남_wp2.spr"},
        {Mgr().GetWeaponSpritePath(0, 4, 0, 9, 1201), "인간족\\f4_여_byitem.act"},
        {Mgr().GetWeaponGlowSpritePath(1, 4, 1, 3, -1, 0), "인간족\\f4_남_wp3_검광.spr"},
        {Mgr().GetWeaponGlowSpritePath(1, 4, 1, 3, -1, 1), "인간족\\f4_남_wp3_발광.spr"},
    };
    // A failing case prints both paths, and the table prefix and number in them tell which case it
    // was.
    for (const Case& k : cases) EXPECT_EQ(k.path, k.expected);
}

TEST_F(ResourcePaths, HeadNumbersAndHairAccessory) {
    CClientContext& c = g_clientContext;
    // One number too high and one below zero both end at head 13. The builder also changes the
    // caller's variable, which is why each round starts from a fresh copy.
    for (int asked : {30, -1}) {
        int head = asked;
        EXPECT_EQ(c.ResourceNames().GetHeadSprPath(head, 0), "인간족\\머리통\\여\\w13_여.spr") << asked;
        EXPECT_EQ(head, 13);
    }
    // Accessory 185 does not use its own table entry: its name is built from the head name, here
    // m27. Head 28 gives an empty path although the head table has 100 entries, so the limit does
    // not come from the table size.
    int head = 27;
    EXPECT_EQ(c.ResourceNames().GetAccessorySprPath(1, 185, head, 0), "악세사리\\남\\남_머리장식m27.spr");
    head = 28;
    EXPECT_EQ(c.ResourceNames().GetAccessorySprPath(1, 185, head, 0), "");
    EXPECT_EQ(head, 28);  // the accessory path does not clamp
}

// Palettes 0 and 1 are not taken as they stand: job 1 gets 0 for both, while 4001 gets 1 for both.
// From the cases with palette 2, the number passes through unchanged for either job.
TEST_F(ResourcePaths, Palettes) {
    CClientContext& c = g_clientContext;
    struct Case {
        int job, palette;
        const char* expected;
    } const bodies[] = {
        {1, 0, "몸\\p1_남_0.pal"},     {1, 1, "몸\\p1_남_0.pal"},     {4001, 0, "몸\\p51_남_1.pal"},
        {4001, 1, "몸\\p51_남_1.pal"}, {4007, 0, "몸\\p57_남_1.pal"}, {1, 2, "몸\\p1_남_2.pal"},
        {4001, 2, "몸\\p51_남_2.pal"},
    };
    for (const Case& k : bodies)
        EXPECT_EQ(c.ResourceNames().GetBodyPalettePath(k.job, 1, k.palette), k.expected) << k.job;

    // Head 0 takes its number from the job: job 4 gives 5, job 1 gives 2 and job 6 gives 7, but
    // job 7 gives 1, as job 0 does. Head 9 is used as it is, whatever the job.
    const struct {
        int head, job;
        const char* expected;
    } heads[] = {
        {0, 4, "머리\\머리w5_여_3.pal"}, {0, 1, "머리\\머리w2_여_3.pal"}, {0, 6, "머리\\머리w7_여_3.pal"},
        {0, 7, "머리\\머리w1_여_3.pal"}, {0, 0, "머리\\머리w1_여_3.pal"}, {9, 4, "머리\\머리w9_여_3.pal"},
    };
    for (const auto& k : heads)
        EXPECT_EQ(c.ResourceNames().GetHeadPalettePath(k.head, 0, 3, k.job), k.expected) << k.job;
}

TEST_F(ResourcePaths, MissingPartsAndOutOfTableIndexesGiveEmptyPaths) {
    CClientContext& c = g_clientContext;
    // Head 5 is an ordinary number, so the cases using it fail for another reason; 500 is past the
    // 100 head names.
    int head = 5, hugeHead = 500;
    // Several cases sit right at a table's edge: accessory 2000 of 0 to 1999, head 100 of 0 to 99,
    // shield 5 of 0 to 4 and folder 60 of 0 to 59. Shield 2 does have a suffix, yet job 4001 gives
    // no path for it.
    const std::string paths[] = {
        c.ResourceNames().GetBodySprPath(5000, 1),             // sprite index 1050 beyond the table
        c.ResourceNames().GetBodySprPath(1, 2),                // sex beyond the table
        c.ResourceNames().GetImfPath(-5, 1, 0),                //
        c.ResourceNames().GetAccessorySprPath(1, 0, head, 0),  // no accessory
        c.ResourceNames().GetAccessorySprPath(1, 7, head, 0),  // accessory without a name
        c.ResourceNames().GetAccessorySprPath(1, 2000, head, 0),
        c.ResourceNames().GetAccessorySprPath(2, 12, head, 0),  // sex beyond the table
        c.ResourceNames().GetAccessorySprPath(1, 185, hugeHead, 0),
        c.ResourceNames().GetHeadPalettePath(100, 1, 0, 1),
        c.ResourceNames().GetBodyPalettePath(-1, 1, 0),
        c.ResourceNames().GetShieldSprPath(1, 1, 0),     // no shield
        c.ResourceNames().GetShieldSprPath(4001, 1, 2),  // a shield the job does not show
        c.ResourceNames().GetShieldSprPath(1, 1, 5),
        c.ResourceNames().GetRobeSprPath(1, 1, 0, 0),  // no robe
        c.ResourceNames().GetRobeSprPath(1, 1, 4, 0),  // the script names no sprite
        Mgr().GetBodySpritePath(2, 1, 1),              // file kind beyond the table
        Mgr().GetWeaponSpritePath(1, 60, 1, 1, -1),
        Mgr().GetWeaponGlowSpritePath(1, 4, 1, 3, -1, 2),
    };
    // The index printed on failure is the position in the array above, as the empty paths cannot
    // tell the cases apart.
    for (size_t i = 0; i < std::size(paths); ++i) EXPECT_EQ(paths[i], "") << i;
}

}  // namespace

namespace {

// Item pictures and sprites from one item of the item table; the table is the process's, so the
// item is taken out again.
class ItemResourcePaths : public ContextTest {
protected:
    // Indexing the table creates the item if it is not there. The unidentified name is left empty
    // on purpose, so that asking for it leads to the fallback sprite.
    ItemResourcePaths() {
        ITEM_DESC& item = g_itemTextTables.m_items[kItemResId];
        item.m_identifiedResourceName = "apple";
        item.m_unidentifiedResourceName = "";
    }
    // Takes the item out and turns both halving flags off. Both belong to globals that outlive the
    // test, and a test that stops early still gets here.
    ~ItemResourcePaths() override {
        g_itemTextTables.m_items.erase(kItemResId);
        g_spriteDetail.halveWidth = g_spriteDetail.halveHeight = 0;
    }
    // The tests below pass this number as the text "60501", so the two must be changed together.
    // The next number, 60502, has to stay out of the table for the missing-item case.
    static constexpr int32_t kItemResId = 60501;
};

// The flag picks the identified or unidentified name, and an empty name or a missing item falls
// back to one common sprite. MakeItemBmpPath skips the table and takes the resource name itself.
TEST_F(ItemResourcePaths, PicturesSpritesAndFallbacks) {
    CClientContext& c = g_clientContext;
    EXPECT_EQ(c.ResourceNames().GetItemBmpPathById("60501", true), "유저인터페이스\\item\\apple.bmp");
    EXPECT_EQ(CResourceNames::MakeItemBmpPath("pear"), "유저인터페이스\\item\\pear.bmp");
    EXPECT_EQ(c.ResourceNames().GetItemSpritePath("60501", true), "아이템\\apple");
    EXPECT_EQ(c.ResourceNames().GetItemSpritePath("60501", false), "아이템\\이름없는열매");  // an empty name
    EXPECT_EQ(c.ResourceNames().GetItemSpritePath("60502", true), "아이템\\이름없는열매");   // no such item

    // The action path depends on a file being there, so it is written before the lookup. Three
    // bytes of text are enough, and the returned path has no extension; "pear" has no such file
    // and gets the fallback.
    WriteDiskFile(std::string("data/sprite/아이템/apple.act"), "act");
    EXPECT_EQ(c.ResourceNames().GetItemActionPath("apple"), "아이템\\apple");
    EXPECT_EQ(c.ResourceNames().GetItemActionPath("pear"), "아이템\\tn_fervortonicjar");
}

// The steps build on one item: unidentified first, then identified, then also worn. The last one
// shows that the worn colour wins over the identified one.
TEST_F(ItemResourcePaths, NameColours) {
    InventoryItem item;
    item.SetItemId(kItemResId);
    EXPECT_EQ(CResourceNames::GetItemNameColor(item), 0xFFAAAAAAu);
    item.m_isIdentified = 1;
    EXPECT_EQ(CResourceNames::GetItemNameColor(item), 0xFFFFFFFFu);
    item.m_wearState = 2;
    EXPECT_EQ(CResourceNames::GetItemNameColor(item), 0xFFFFFF00u);
}

TEST_F(ItemResourcePaths, CommonSpritesStayLoadedCursorsAtFullDetail) {
    SpriteFile sprite;
    sprite.version = 0x101;
    // One image of 4 by 4 pixels, 16 bytes in all, so a halved width of 2 is easy to tell from a
    // full width of 4.
    sprite.indexed = {SpriteIndexedImage{4, 4, std::vector<uint8_t>(16, 1)}};
    for (const char* name : {"shadow.spr", "cursors.spr"})
        WriteDiskFile(std::string("data/sprite/") + name, WriteSprite(sprite));
    // Both files are written and halving is turned on before the preload, as it is the loading
    // that applies the detail setting.
    g_spriteDetail.halveWidth = g_spriteDetail.halveHeight = 1;
    g_clientContext.ResourceNames().PreloadCommonSprites();
    // The cursors load at full width although halving is on, so these checks make sure the
    // caller's setting is the same after the preload.
    EXPECT_EQ(g_spriteDetail.halveWidth, 1);
    EXPECT_EQ(g_spriteDetail.halveHeight, 1);
    CResourceCache& cache = CResourceCache::GetInstance();
    auto* shadow = dynamic_cast<CSprRes*>(cache.Get("shadow.spr"));
    auto* cursors = dynamic_cast<CSprRes*>(cache.Get("cursors.spr"));
    // A failed cast gives null, so the test has to stop here before the pointers are used.
    ASSERT_TRUE(shadow && cursors);
    EXPECT_EQ(shadow->GetUseCount(), 1);
    EXPECT_EQ(cursors->GetUseCount(), 1);
    EXPECT_EQ(shadow->GetImage(0, 0)->width, 2);
    EXPECT_EQ(cursors->GetImage(0, 0)->width, 4);
    // The cache is shared by the whole process. Without unloading, a later test asking for these
    // names could get the sprites made here, one of them halved.
    cache.Unload(shadow);
    cache.Unload(cursors);
}

}  // namespace
