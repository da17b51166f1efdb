// The sounds of hits: by the struck enemy's kind, the struck player's job and the weapon.
#pragma once
#include "context/name_table.h"

// File names without folder.
class CHitSoundTables {
public:
    void InitHitSounds();
    void InitWeaponHitSounds();
    static const char* GetEnemyHitSound(int kind);
    const char* GetWeaponHitSound(int weaponClass);
    const char* GetJobHitSound(int job);

    // By the struck player's sprite index and by real weapon id.
    NameTable m_jobHitSounds;
    NameTable m_weaponHitSounds;
};
