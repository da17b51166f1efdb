// Item pictures, item sprites, item name colours and the sprites kept loaded for the whole run.
#include <cstdlib>

#include "context/resource_names.h"
#include "data/inventory_item.h"
#include "data/item_tables.h"
#include "res/res.h"
#include "res/resource_cache.h"
#include "res/sprite_detail.h"

namespace {

// The trailing backslash is part of the constant, so a resource name is appended to it directly.
constexpr char kItemResFolder[] = "아이템\\";
constexpr char kItemResMissingSprite[] = "이름없는열매";
constexpr char kItemResMissingAction[] = "tn_fervortonicjar";

// std::atoi gives 0 for text that does not start with a number, so such an id looks up entry 0.
// The pointer belongs to the table entry and may be null, which the callers check before building
// a path.
const char* ItemResName(const char* itemId, bool identified) {
    const ITEM_DESC& desc = LookupItemTableEntry(std::atoi(itemId));
    return identified ? desc.m_identifiedResourceName : desc.m_unidentifiedResourceName;
}

// The extra reference is not released here, and that is what keeps the sprite in memory. A
// resource the cache cannot give is skipped.
void ItemResKeepLoaded(const char* name) {
    if (CRes* res = CResourceCache::GetInstance().Get(name)) res->AddRef();
}

}  // namespace

std::string CResourceNames::MakeItemBmpPath(const char* resourceName) {
    return std::string("유저인터페이스\\item\\") + resourceName + ".bmp";
}

std::string CResourceNames::GetItemBmpPathById(const char* itemId, bool identified) const {
    const char* name = ItemResName(itemId, identified);
    // A null name becomes an empty one, because adding a null pointer to a std::string is
    // undefined. The path then ends in "\.bmp".
    return MakeItemBmpPath(name ? name : "");
}

std::string CResourceNames::GetItemSpritePath(const char* itemId, bool identified) const {
    const char* name = ItemResName(itemId, identified);
    // An empty name is replaced as well as a null one, otherwise the path would be the bare
    // folder.
    return std::string(kItemResFolder) + (name && *name ? name : kItemResMissingSprite);
}

// Asks for the file the caller will load: the name in the item folder.
std::string CResourceNames::GetItemActionPath(const char* resourceName) const {
    const std::string path = std::string(kItemResFolder) + resourceName;
    // The extension is added for the check only; the path goes back without it.
    if (CResourceCache::GetInstance().IsExist((path + ".act").c_str())) return path;
    return std::string(kItemResFolder) + kItemResMissingAction;
}

uint32_t CResourceNames::GetItemNameColor(const InventoryItem& item) {
    // The order of the tests is the priority: an unidentified item is grey even if it has cards,
    // and a card colour other than 0 wins over the wear state.
    if (!item.m_isIdentified) return 0xFFAAAAAA;
    if (const int32_t cards = item.GetCardColour()) return static_cast<uint32_t>(cards);
    return item.m_wearState == 2 ? 0xFFFFFF00 : 0xFFFFFFFF;
}

void CResourceNames::PreloadCommonSprites() {
    ItemResKeepLoaded("shadow.act");
    ItemResKeepLoaded("shadow.spr");
    // The halving flags are global and read while a sprite loads, so they are saved here and put
    // back after the loop. The shadow is loaded before this point and still follows the option.
    const int32_t halveWidth = g_spriteDetail.halveWidth, halveHeight = g_spriteDetail.halveHeight;
    // The cursor and number sprites are kept at full detail whatever the option says.
    g_spriteDetail.halveWidth = g_spriteDetail.halveHeight = 0;
    for (const char* name : {"cursors.act", "cursors.spr", "이팩트\\숫자.act", "이팩트\\숫자.spr"})
        ItemResKeepLoaded(name);
    g_spriteDetail.halveWidth = halveWidth;
    g_spriteDetail.halveHeight = halveHeight;
}
