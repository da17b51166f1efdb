// The bits of the effect-state word, the shown job under mounts, and which weapons and shields a
// job's actions and sprites support.
#pragma once
#include <cstdint>

class CJobRules {
public:
    static bool IsStateBit0(uint32_t s) { return s & 1u << 0; }
    static bool IsStateBit1(uint32_t s) { return s & 1u << 1; }
    static bool IsStateBit2(uint32_t s) { return s & 1u << 2; }
    static bool IsStateBit4(uint32_t s) { return s & 1u << 4; }
    static bool IsStateBit5(uint32_t s) { return s & 1u << 5; }
    static bool IsStateBit6(uint32_t s) { return s & 1u << 6; }
    static bool IsStateBit11(uint32_t s) { return s & 1u << 11; }
    static bool IsStateBit12(uint32_t s) { return s & 1u << 12; }
    static bool IsStateBit13(uint32_t s) { return s & 1u << 13; }
    static bool IsStateBit14(uint32_t s) { return s & 1u << 14; }
    static bool IsStateBit15(uint32_t s) { return s & 1u << 15; }
    static bool IsStateBit16(uint32_t s) { return s & 1u << 16; }
    static bool IsStateBit18(uint32_t s) { return s & 1u << 18; }
    static bool IsStateBit19(uint32_t s) { return s & 1u << 19; }
    static bool IsStateBit20(uint32_t s) { return s & 1u << 20; }
    static bool IsStateBit21(uint32_t s) { return s & 1u << 21; }
    static bool IsStateBit22(uint32_t s) { return s & 1u << 22; }
    static bool IsStateBit23(uint32_t s) { return s & 1u << 23; }
    static bool IsStateBit24(uint32_t s) { return s & 1u << 24; }
    static bool IsStateBit25(uint32_t s) { return s & 1u << 25; }
    static bool IsStateBit26(uint32_t s) { return s & 1u << 26; }
    static bool IsStateBit27(uint32_t s) { return s & 1u << 27; }
    static bool StateBit0Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 0; }
    static bool StateBit1Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 1; }
    static bool StateBit2Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 2; }
    static bool StateBit4Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 4; }
    static bool StateBit5Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 5; }
    static bool StateBit6Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 6; }
    static bool StateBit13Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 13; }
    static bool StateBit15Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 15; }
    static bool StateBit19Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 19; }
    static bool StateBit20Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 20; }
    static bool StateBit21Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 21; }
    static bool StateBit22Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 22; }
    static bool StateBit23Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 23; }
    static bool StateBit24Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 24; }
    static bool StateBit25Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 25; }
    static bool StateBit26Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 26; }
    static void SetStateBit6(uint32_t& s) { s |= 1u << 6; }
    static void ClearStateBit6(uint32_t& s) { s &= ~(1u << 6); }
    // The shown job of a job under an effect-state word's mount and riding bits.
    static int ApplyMountRules(int job, uint32_t effectState);
    // The job a shown mounted job is ridden by, or the job itself.
    static int GetUnmountedJob(int job);
    // The player's shown job.
    int GetEffectiveJob() const;
    // weapon: a weapon class 0-30, or a pair of item ids (right hand low, left hand high).
    bool IsJobWeaponMatch(int job, int handMode, uint32_t weapon);
    static bool IsWeaponClassOfJob(int job, int weaponClass);
    // shield: a shield class, or an item id above 2000.
    static bool HasJobShieldSprite(int job, int shield);
    static float GetAttackMotionFactor(int job, int handMode, int weaponClass, int kind);
    // A screen effect runs whose frame counter does not count down: it lasts until its state ends.
    static bool IsLastingScreenEffect();
};
