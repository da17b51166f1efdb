// The classification of job, item, skill and actor ids, the companions' ids, the body override ids
// and the world flags the client context answers.
#pragma once
#include <cstdint>

class CGameActor;

class CIdClasses {
public:
    static bool IsPcJob(int job);
    static bool IsNpcJob(int job);
    static bool IsSpecialMonster(int job);
    // An item id of the pet eggs.
    static bool IsPetEggItemId(int id);
    static bool IsHomunOrMercenaryJob(int job);
    // A job that has a mercenary type.
    static bool IsMercenaryTypeJob(int job);
    static bool IsHomunJob(int job);
    static bool IsJob6048To6052(int job);
    static bool IsSuperTyrelJob(int job);
    // The jobs whose high aura comes at level 175.
    static bool IsAdvancedJob(int job);
    static bool IsSuperTyrelExJob(int job);
    static bool IsHazumiYomiraJob(int job);
    static bool IsBabyJob(int job);
    static bool IsMusicianJob(int job, int female);
    static bool IsHomunSkill(int skill);
    static bool IsMercenarySkill(int skill);
    // A skill whose SP cost is shown as a percentage.
    static bool IsSpPercentSkill(int skill);
    // A skill whose name the target cursor shows as "????".
    static bool IsNameHiddenSkill(int skill);
    static bool IsActionKind0Or4(int kind);
    static bool IsEquipLocationSingle(int location);
    static bool IsItemTypeGroup20(int type);
    static bool IsItemTypeGroup21(int type);
    static bool IsItemTypeGroup22(int type);
    bool IsMonsterActor(CGameActor* actor) const;
    bool IsPlayerGuildId(int guildId) const;
    bool IsMyHomunId(int id) const;
    bool IsMyMercenaryId(int id) const;
    bool IsMyPetId(int id) const;
    void ResetViewIds();
    void SetViewId(int value, int kind);
    // -1 for none, and for a kind outside 0-2.
    int GetViewId(int kind) const { return kind >= 0 && kind < 3 ? m_viewIds[kind] : -1; }
    CGameActor* FindActor(uint32_t id) const;
    static int GetItemClass(int itemId);
    // The item's class, but -1 for the ids 2101-2199.
    static int GetWeaponClass(int itemId);
    static int GetDualWeaponClass(int first, int second);
    int GetJobInherit(int key) const;
    static int GetAlternateBodyJob(int job);
    // The current game mode's world's guild-siege flag (A) and camp flag (B, battlegrounds); 0
    // without a world.
    int GetWorldFlagA() const;
    int GetWorldFlagB() const;

private:
    // The body override ids of kinds 0-2, -1 for none.
    int m_viewIds[3] = {-1, -1, -1};
};
