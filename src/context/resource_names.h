// The resource names of the client context: body, head, equipment and item paths, guild emblem
// files, and the map lookups and small text operations.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class CRes;
struct InventoryItem;
struct MapPosRect;

class CResourceNames {
public:
    static void UnderscoreToSpace(const std::string& text, std::string& out);
    // The name with its last three letters replaced by "rsw" when longer than four characters.
    static std::string MakeRswName(const std::string& name);

    // Forwarders to the path builders; empty before the builder exists.
    std::string GetBodyActPath(int job, int sex) const;
    std::string GetBodySprPath(int job, int sex) const;
    std::string GetHeadActPath(int& head, int sex) const;
    std::string GetHeadSprPath(int& head, int sex) const;
    std::string GetImfPath(int job, int sex, int value) const;
    std::string GetAccessoryActPath(int sex, int accessory, int& head, int value) const;
    std::string GetAccessorySprPath(int sex, int accessory, int& head, int value) const;
    std::string GetHeadPalettePath(int head, int sex, int palette, int job) const;
    std::string GetBodyPalettePath(int job, int sex, int palette) const;
    std::string GetShieldActPath(int job, int sex, int shield) const;
    std::string GetShieldSprPath(int job, int sex, int shield) const;
    std::string GetRobeActPath(int job, int sex, int robe, int alternateBody) const;
    std::string GetRobeSprPath(int job, int sex, int robe, int alternateBody) const;
    std::string GetWeaponActPath(int spriteIndex, int sex, int weaponClass, int itemId) const;
    std::string GetWeaponSprPath(int spriteIndex, int sex, int weaponClass, int itemId) const;
    std::string GetWeaponGlowActPath(int spriteIndex, int sex, int weaponClass, int itemId, int glow) const;
    std::string GetWeaponGlowSprPath(int spriteIndex, int sex, int weaponClass, int itemId, int glow) const;
    CRes* LoadAccessoryAct(int sex, const std::string& name) const;
    CRes* LoadAccessorySpr(int sex, const std::string& name) const;
    // A head palette of 0 becomes the job's default.
    static void DefaultHeadPalette(int& head, int job);
    static std::string MakeItemBmpPath(const char* resourceName);
    std::string GetItemBmpPathById(const char* itemId, bool identified) const;
    std::string GetItemSpritePath(const char* itemId, bool identified) const;
    std::string GetItemActionPath(const char* resourceName) const;
    static uint32_t GetItemNameColor(const InventoryItem& item);
    // Keeps the shadow, cursor and number sprites loaded for the whole run.
    void PreloadCommonSprites();

    // Guild emblems, named by m_emblemPrefix made safe for a file name.
    std::string MakeEmblemFileName(int guildId, int version) const;
    void MakeEmblemTempFiles(const uint8_t* data, size_t length, int guildId, int version);
    // The emblem cache folder under the program folder, with its closing backslash.
    static std::string EmblemTempFolder();

    // The map name of an instance copy is looked up without its numeric prefix: "0001@tower" as
    // "1@tower".
    static std::string GetInstanceMapKey(const std::string& mapName);
    const char* GetMapDisplayName(const char* mapName) const;
    const char* GetMapBgm(const char* mapName) const;
    bool IsIndoorMap(const char* mapName) const;
    // A rectangle of the 1280 x 1024 world-map space onto the screen below its 17-pixel title.
    static void ScaleRectToScreen(MapPosRect& rect);
    int ScaleMapPositions();
    // Drops the commas in place; true when only digits and spaces remain.
    static bool IsPriceText(std::string& text);
    static bool HasNpcShadow(int job);

    std::string m_emblemPrefix;
};
