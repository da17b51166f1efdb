// The job, head and equipment name tables filled at start, and their lookups.
#pragma once
#include <map>
#include <string>

#include "context/name_table.h"

// The Korean tables go by sprite index (the job id below 3951, else the id minus 3950),
// m_jobNames by job id. An index outside its table gives an empty text.
class CJobNameTables {
public:
    void InitKoreanJobNames();
    void InitJobNames();
    static int GetSpriteIndex(int job) { return job > 3950 ? job - 3950 : job; }
    std::string GetSexName(int sex) const;
    std::string GetBodyJobName(int spriteIndex) const;
    std::string GetAccessoryName(int accessory) const;
    std::string GetShieldSuffix(int shieldClass) const;
    std::string GetWeaponName(int weaponClass);
    // The display name of a job or monster; "" for an id outside the table.
    const char* GetTextTableEntry(int job) const;
    // The name a job shows to the player: the login's override for it, else its display name.
    std::string GetJobDisplayName(int job) const;
    std::string GetNameTableText(int spriteIndex) const;

    NameTable m_maleHeadNames;
    NameTable m_femaleHeadNames;
    NameTable m_jobImfNames;
    NameTable m_jobFolderNames;
    NameTable m_jobNames;
    NameTable m_jobPaletteNames;
    // Path names of sprites, sexes, weapons, accessories and shields.
    NameTable m_jobSpriteNames;
    NameTable m_sexNames;
    NameTable m_weaponNames;
    NameTable m_accessoryNames;
    NameTable m_shieldSuffixes;
    // The display name of each job; the login overrides the names that depend on the sex or service.
    std::map<int, std::string> m_jobNameTable;
};
