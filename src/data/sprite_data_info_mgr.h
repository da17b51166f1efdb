// The motion counts of the player bodies' action files, and the check of a played file against them.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"

class CSpriteDataInfoMgr : public CSingleton<CSpriteDataInfoMgr> {
public:
    CSpriteDataInfoMgr() : m_isReady(true) {}
    virtual ~CSpriteDataInfoMgr() = default;

    // Fills the table from the client's constants; always true.
    bool Init();
    // True exactly when the file has a row, the index lies inside it and the stored count differs;
    // files without a row and indexes outside it (negative ones too) never count as different.
    bool IsMotionCountMismatch(std::string actionFile, int32_t actionIndex, int32_t motionCount) const;

    bool ConstructedOk() const { return m_isReady; }

    bool m_isReady;
    // Action-file name (no folder, with extension, byte-exact) -> motion count per action index
    // (action number x 8 + direction).
    std::map<std::string, std::vector<int32_t>> m_data;
};
