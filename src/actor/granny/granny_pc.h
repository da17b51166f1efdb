// CGrannyPc: a player character drawn from five skeletal model parts (base, hair, body and two
// more) following the base model's skeleton, deformed every third frame, with a ground shadow.
#pragma once
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "actor/game_actor.h"
#include "actor/granny/granny_meshes.h"
#include "res/granny_anim_bank.h"
#include "res/granny_model_res.h"

class CGrannyPc : public CGameActor {
public:
    enum Part : int32_t { kBasePart, kHairPart, kBodyPart, kPtPart, kLePart, kPartCount };
    static constexpr int kShadowSide = 35;

    CGrannyPc();
    ~CGrannyPc() override;

    bool OnProcess() override;
    // The sprite character's appearance records (every look through SetAppearance), hit-point bar,
    // head turn, job look and rank values; every other message goes to the actor's.
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;
    bool ProcessState() override;
    void Render(const Matrix& view) override;
    void SetAction(int32_t action, int32_t ignored, int32_t playOnce) override;
    void ProcessMotion() override;
    void SetState(int32_t state, uint8_t force) override;
    void SetAppearance(int32_t job, int32_t sex, int32_t head, int32_t weapon, int32_t acc1, int32_t acc2,
                       int32_t acc3, int32_t shield, int32_t headPalette, int32_t bodyPalette) override;
    void SetAppearance2(int32_t job, int32_t sex, int32_t head, uint32_t weaponWord, int32_t acc1,
                        int32_t acc2, int32_t acc3, int32_t shield, int32_t headPalette, int32_t bodyPalette,
                        int32_t effectState) override;
    void SetHead(int32_t head) override { m_head = head; }
    void SetWeapon(int32_t weapon) override { m_weapon = weapon; }
    void SetHeadPalette(int32_t palette) override { m_headPalette = palette; }
    void SetAccessory1(int32_t id) override { m_accessory1 = id; }
    void SetAccessory2(int32_t id) override { m_accessory2 = id; }
    void SetAccessory3(int32_t id) override { m_accessory3 = id; }
    void SetShield(int32_t) override {}
    int32_t GetWeapon() override { return m_weapon; }
    void SetStateValue(int32_t value) override { m_pcStateValue = value; }
    void SetStateValuePair(int32_t value, int32_t value2) override {
        m_pcStateValue = value, m_pcStateValue2 = value2;
    }

    // The action group a state plays: 32 standing, 16 sitting, 96 the facing pose and, for most
    // jobs, the performance.
    static int32_t StateAction(int32_t state, int32_t job, int32_t sex);
    // The hair part's file for the base part's: the text after '@', "hd" made "hr", and what
    // follows its first '_' made "99" (a name without '_' gains "_99" before its extension).
    static std::string HairPartName(const std::string& baseName);
    // The base name with the two letters after '@' replaced; empty without them.
    static std::string PartName(const std::string& baseName, const char* letters);
    // Ground points, turned by the heading (degrees) and scaled by 0.35, marked round the centre
    // of a kShadowSide-square alpha image; points off the image are left out.
    static void MarkShadow(std::span<const Vector3d> points, const Vector3d& centre, float heading,
                           std::vector<uint8_t>& alpha);

    int32_t m_pcStateValue = 0, m_pcStateValue2 = 0;
    int32_t m_headDir = 0;
    UIWindow* m_hpGauge = nullptr;  // the hit-point bar under the character
    int32_t m_counterValue = 0, m_counterKind = 0;
    int32_t m_head = 0, m_headPalette = 0, m_weapon = 0;
    int32_t m_accessory1 = 0, m_accessory2 = 0, m_accessory3 = 0, m_shield = 0;
    std::array<C3dGrannyModelRes*, kPartCount> m_partModels{};
    std::array<CGrannyMeshBuffers, kPartCount> m_partMeshes;
    platform::GrannyModelInstance* m_modelInstance = nullptr;
    CGrannyModelClock m_modelClock;
    float m_yaw = 0;
    uint8_t m_alpha = 255;
    int32_t m_motion = 0;
    std::array<platform::GrannyControl*, CGrannyAnimBank::kMotions> m_controls{};
    uint8_t m_firstProcess = 1;
    int32_t m_frameCounter = 0;
    std::unique_ptr<CTexture> m_shadowTexture;
    std::vector<Vector3d> m_shadowPoints;
    std::vector<uint8_t> m_shadowAlpha;
    int32_t m_hairPart = 0;
    HairPivot m_hairPivot;

private:
    void FreeParts();
    void PlayMotion(int32_t motion, int32_t loopCount);
    // Model time forward, a finished attack back to standing; the base's new pose.
    platform::GrannyWorldPose* AdvanceAnimation();
    void TurnTowardFacing();
    void UpdateShadow(const Matrix& model);
    void DrawShadow(const Matrix& view);
};
