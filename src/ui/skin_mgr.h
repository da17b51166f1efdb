// Interface skins: the skins found beside the program, the chosen one, and the unpacking of zipped ones.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/static_object.h"

// The name of the interface without a skin, and every name or folder asked for at index -1.
inline constexpr const char* kBasicSkinName = "<Basic Skin>";

class CSkinMgr {
public:
    CSkinMgr();
    // Removes the unpacked skins with the temporary folder.
    virtual ~CSkinMgr();
    CSkinMgr(const CSkinMgr&) = delete;
    CSkinMgr& operator=(const CSkinMgr&) = delete;

    // Lists the folders and ".zip" files of "skin"; the last one named as m_skinName becomes current.
    void ScanSkins();
    // The skin's name; the basic skin's for -1 (and for any index outside the list).
    const std::string& GetSkinName(int index) const;
    // The current skin's picture folder as the picture loader sees it, or the basic skin's name.
    const std::string& GetCurrentSkinPath() const;
    const std::string& GetCurrentSkinName() const;
    int GetSkinCount() const { return static_cast<int>(m_skinNames.size()); }
    // Makes the index current (outside the list: the basic skin); a change drops the unused bitmaps
    // so that pictures load again from the new skin.
    void FlushBitmaps(int index);
    // Unpacks the current skin when it is zipped and not unpacked yet; a failure leaves no folder for
    // it, so its pictures come from the normal folder.
    void UnpackSkin();
    void RemoveTempSkin();

    std::string m_skinName = kBasicSkinName;  // the chosen skin, as the "SkinName" option names it
    int32_t m_currentIndex = -1;
    std::vector<std::string> m_skinNames;
    std::vector<std::string> m_skinFolders;
    std::vector<int32_t> m_unpacked;
    std::vector<int32_t> m_isZip;

private:
    void AddSkin(const std::string& name, const char* folderBase, int32_t isZip);
};

// Built and destroyed by the static-object list.
extern CStaticObject<CSkinMgr> g_skinMgrObject;
extern CSkinMgr& g_skinMgr;
// The current skin's picture folder for the path builder, after unpacking it; null while the basic
// skin is current or no skin was found.
const char* CurrentSkinFolderForPictures();
