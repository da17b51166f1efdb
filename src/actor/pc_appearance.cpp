// CPc's appearance: the looks of the appearance records, the job's body, head, accessories, shield,
// palettes, image-frame table and the small state values.
#include <algorithm>

#include "actor/actor_msgs.h"
#include "actor/effect_ids.h"
#include "actor/pc_job_sets.h"
#include "actor/player.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/lua_data_files.h"
#include "context/resource_names.h"
#include "context/small_queries.h"
#include "res/action_res.h"
#include "res/sprite_res.h"

namespace {

// SetJob forces m_sex to 1 for these jobs and to 0 for those of the next list, so the two must not
// overlap.
constexpr int32_t kMaleOnlyJobs[] = {19, 4020, 4042, 4068, 4075};
constexpr int32_t kFemaleOnlyJobs[] = {20, 4021, 4043, 4069, 4076};
// The bits under which a character keeps the weapon and shield it shows.
constexpr int32_t kKeepEquipmentBits = 1 << 12 | 1 << 16 | 1 << 18 | 1 << 27;
constexpr int32_t kEmotionOfNegativeValue = 34;
// The weapon class whose attacks are not held to the cap.
constexpr int32_t kUncappedClass = 11;

// Palette 0 and 1 mean the sprite's own, except that jobs 4001-4007 have their palette 1.
int32_t BodyPaletteFor(int32_t job, int32_t palette) {
    // Palette 5 stays 5 for every job. For job 4003 both 0 and 1 become 1, while for job 7 both
    // become 0.
    if (palette >= 2) return palette;
    return job >= 4001 && job <= 4007 ? 1 : 0;
}

CResourceNames& AppearanceNames() { return g_clientContext.ResourceNames(); }

}  // namespace

// A transformation wins over the outfit; -1 means there is none. Only outfit 1 swaps in the
// alternate body, whereas KeepsEquipment reacts to any outfit above 0.
int32_t CPc::GetDisplayJobOf(int32_t job, int32_t effectState) const {
    const int32_t transformed = GetTransformedJob(effectState);
    if (transformed != -1) return transformed;
    return m_altOutfit == 1 ? CIdClasses::GetAlternateBodyJob(job) : job;
}

bool CPc::KeepsEquipment(int32_t effectState) const {
    return (effectState & kKeepEquipmentBits) != 0 || m_altOutfit > 0;
}

void CPc::SetAppearance(int32_t job, int32_t sex, int32_t head, int32_t weapon, int32_t acc1, int32_t acc2,
                        int32_t acc3, int32_t shield, int32_t headPalette, int32_t bodyPalette) {
    // All fields are filled before the first setter runs, because the setters read each other's:
    // accessory paths, for example, need the sex and the head. Only the lowest bit of the sex
    // counts.
    m_sex = sex & 1;
    m_head = head;
    m_weapon = weapon;
    m_accessory1 = acc1;
    m_accessory2 = acc2;
    m_accessory3 = acc3;
    m_shield = shield;
    m_headPalette = headPalette;
    m_usePaletteName = bodyPalette;
    SetJobId(job);
    // The job shown must be in place before the accessory, shield and palette paths below are
    // built, as they ask GetEffectiveJob.
    SetJobId(GetDisplayJobOf(job, m_effectState));
    SetHead(m_head);
    SetWeapon(m_weapon);
    SetAccessory1(m_accessory1);
    SetAccessory2(m_accessory2);
    SetAccessory3(m_accessory3);
    SetShield(m_shield);
    LoadImf();
    UpdateHeadPalette();
    // Also turns the raw palette number of the record into the one BodyPaletteFor allows.
    SetBodyPalette(m_usePaletteName);
    UpdateBodyPalette();
}

// The shield argument is not read: the newer records carry the shield in the weapon word.
void CPc::SetAppearance2(int32_t job, int32_t sex, int32_t head, uint32_t weaponWord, int32_t acc1,
                         int32_t acc2, int32_t acc3, int32_t, int32_t headPalette, int32_t bodyPalette,
                         int32_t effectState) {
    m_sex = sex & 1;
    m_head = head;
    m_accessory1 = acc1;
    m_accessory2 = acc2;
    m_accessory3 = acc3;
    m_weapon = int32_t(weaponWord);
    // The high half is a shield only if it has no weapon class. With 2101 there and a negative
    // class, the shield becomes 2101 and then its item class, being above 2000. A second weapon
    // there leaves the shield at 0.
    const int32_t hi = int32_t(weaponWord >> 16), lo = int32_t(weaponWord & 0xFFFF);
    m_shield = CIdClasses::GetWeaponClass(hi) < 0 ? hi : 0;
    if (m_shield > 2000) m_shield = CIdClasses::GetItemClass(m_shield);
    m_headPalette = headPalette;
    // Goes by the job of the record, not the displayed one, so a transformation does not change
    // which palettes count as the sprite's own.
    m_usePaletteName = BodyPaletteFor(job, bodyPalette);
    SetJobId(GetDisplayJobOf(job, effectState));
    SetHead(m_head);
    // Decided from the effect state passed in, not the stored one. When equipment is kept,
    // m_weapon and m_shield still take the new values, but neither setter is called for them.
    const bool equip = !KeepsEquipment(effectState);
    // Jobs that can hold two weapons need both halves of the word; the others get the low half
    // alone.
    if (equip) RefreshWeapon(InJobSet(kPcTwoWeaponJobs, GetEffectiveJob()) ? weaponWord : uint32_t(lo));
    SetAccessory1(m_accessory1);
    SetAccessory2(m_accessory2);
    SetAccessory3(m_accessory3);
    if (equip) SetShield(m_shield);
    LoadImf();
    UpdateHeadPalette();
    UpdateBodyPalette();
}

void CPc::SetJob(int32_t job) {
    // The sex has to be settled before any path is built from it. Jobs in neither list keep the
    // present one.
    if (InJobSet(kMaleOnlyJobs, job)) m_sex = 1;
    if (InJobSet(kFemaleOnlyJobs, job)) m_sex = 0;
    m_shadowFactor = g_clientContext.LuaDataFiles().GetNpcLocationRadius(job);
    // A positive display job is drawn from the monster files, which do not depend on sex;
    // otherwise the body comes from the job and sex.
    const int32_t creature = GetDisplayJob();
    if (creature > 0) {
        SetLayerAction(kBody, g_clientContext.SmallQueries().GetMonsterActionPath(creature));
        SetLayerSprite(kBody, g_clientContext.SmallQueries().GetMonsterSpritePath(creature));
    } else {
        const int32_t body = GetDisplayJobOf(job, m_effectState);
        SetLayerAction(kBody, AppearanceNames().GetBodyActPath(body, m_sex));
        SetLayerSprite(kBody, AppearanceNames().GetBodySprPath(body, m_sex));
    }
    const CActRes* act = GetLayerAction(kBody);
    const CSprRes* sprite = GetLayerSprite(kBody);
    // The actor's own action and sprite follow the body layer, with an empty name when the layer
    // holds no resource.
    SetAct(act ? act->GetName() : "");
    SetSprite(sprite ? sprite->GetName() : "");
}

void CPc::SetHead(int32_t head) {
    m_head = head;
    SetLayerAction(kHead, AppearanceNames().GetHeadActPath(m_head, m_sex));
    SetLayerSprite(kHead, AppearanceNames().GetHeadSprPath(m_head, m_sex));
}

void CPc::SetAccessory(int32_t layer, int32_t& field, int32_t id) {
    // The field is the caller's m_accessory member, passed by reference. The paths also depend on
    // the head and job, and SetHead does not rebuild them, so set the accessories again after
    // changing either.
    field = id;
    SetLayerAction(layer, AppearanceNames().GetAccessoryActPath(m_sex, id, m_head, GetEffectiveJob()));
    SetLayerSprite(layer, AppearanceNames().GetAccessorySprPath(m_sex, id, m_head, GetEffectiveJob()));
}

void CPc::SetAccessory1(int32_t id) { SetAccessory(kAccessory1, m_accessory1, id); }

void CPc::SetAccessory2(int32_t id) {
    SetAccessory(kAccessory2, m_accessory2, id);
    // The effect comes as three consecutive ids; finding the first is taken to mean that all three
    // should be removed.
    if (!HasAttachedEffect(effect_ids::kAccessory)) return;
    for (int32_t effect = effect_ids::kAccessory; effect <= effect_ids::kAccessory + 2; ++effect)
        SendMsg(this, actor_msgs::kRemoveEffect, effect, 0, 0, 0);
}

void CPc::SetAccessory3(int32_t id) { SetAccessory(kAccessory3, m_accessory3, id); }

void CPc::SetShield(int32_t id) {
    // Ids above 2000 are items and are turned into their class; smaller ones are used as a class
    // already, so passing a converted value again does no harm.
    m_shield = id > 2000 ? CIdClasses::GetItemClass(id) : id;
    SetLayerAction(kShieldLayer, AppearanceNames().GetShieldActPath(GetEffectiveJob(), m_sex, m_shield));
    SetLayerSprite(kShieldLayer, AppearanceNames().GetShieldSprPath(GetEffectiveJob(), m_sex, m_shield));
}

void CPc::LoadImf() { m_imfName = AppearanceNames().GetImfPath(GetEffectiveJob(), m_sex, 0); }

void CPc::UpdateHeadPalette() {
    // Palette 0 builds no name and leaves the previous one in the field, so the number, not the
    // name, tells whether a palette is set.
    if (m_headPalette != 0)
        m_headPaletteName =
            AppearanceNames().GetHeadPalettePath(m_head, m_sex, m_headPalette, GetEffectiveJob());
}

void CPc::UpdateBodyPalette() {
    if (m_usePaletteName != 0)
        m_paletteName = AppearanceNames().GetBodyPalettePath(GetEffectiveJob(), m_sex, m_usePaletteName);
}

void CPc::SetBodyPalette(int32_t palette) {
    // m_usePaletteName holds the palette number, not just a flag; 0 means that no named palette is
    // used.
    m_usePaletteName = BodyPaletteFor(GetEffectiveJob(), palette);
    UpdateBodyPalette();
}

void CPc::SetHeadPalette(int32_t palette) {
    m_headPalette = palette;
    UpdateHeadPalette();
}

void CPc::SetAttackMotion(int32_t attackSpeed) {
    // Values from 32 up are item ids and are looked up; smaller ones already are weapon classes.
    const int32_t weaponClass = m_weapon >= 32 ? CIdClasses::GetWeaponClass(m_weapon) : m_weapon;
    // The cap keeps the factor at 1 or below: half the cap gives 0.5, and anything above it gives
    // 1. Class 11 skips this and can exceed 1.
    if (weaponClass != kUncappedClass) attackSpeed = std::min(attackSpeed, kAttackSpeedCap);
    m_speedFactor = m_attackSpeed = float(attackSpeed) / float(kAttackSpeedCap);
}

void CPc::SetStateValue(int32_t value) {
    // The emotion follows the sign alone: 0 and up drop it, below 0 shows it. The message is sent
    // even when the value has not changed.
    if (value >= 0)
        SendMsg(this, actor_msgs::kDropEmotion34, 0, 0, 0, 0);
    else
        SendMsg(this, actor_msgs::kEmotion, kEmotionOfNegativeValue, 0, 0, 0);
    m_pcStateValue = value;
}

void CPc::SetStateValuePair(int32_t value, int32_t value2) {
    // Goes through the setter so that the emotion stays in step with the first value; the second
    // is only stored.
    SetStateValue(value);
    m_pcStateValue2 = value2;
}

void CPc::SetExtraState(int32_t robe, int32_t keep) {
    // Any keep value other than 0 leaves the present robe in place.
    if (keep == 0 && robe != m_robe) m_robe = robe;
}
