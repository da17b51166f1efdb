// CGameActor: the animated character of the scene (player characters, NPCs, monsters, companions,
// ground skill units): its fields, its virtual operations in slot order, the job rules, the state
// machine and the walk along a server-timed path.
#pragma once
#include <cstdint>
#include <vector>

#include "actor/able_to_make_effect.h"
#include "actor/actor_records.h"
#include "actor/path_info.h"

class CGroundPort;
class CMercenaryAI;
class UIChatRoomTitle;
class UIMerchantShopTitle;
class UIMonsterGage;
class UIRechargeGage;
class UITransBalloonText;
class UIWindow;

class CGameActor : public CAbleToMakeEffect {
public:
    CGameActor();
    // Closes the AI hosts' scripts, removes the windows over the actor, tells its children and its
    // effects that it goes.
    ~CGameActor() override;

    // The slots, in the order every actor class keeps; the base's slots come first.
    bool OnProcess() override = 0;
    // The actor messages of ids 0..147 (actor_messages.cpp); every other id goes to the effect base.
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;
    int32_t GetDirection(float angle) override;
    // The pick record of the drawn rectangle, then the screen position.
    void AddPickInfo(const PickRect& rect, float screenX, float screenY) override;
    void SetAction(int32_t action, int32_t ignored, int32_t motionType) override;
    // Advances the state by one frame; false drops the actor from the world.
    virtual bool ProcessState();
    // Enters the state (again, when it is the current one) and chooses the action it plays; force 1
    // first ends a hit slide on its target.
    virtual void SetState(int32_t state, uint8_t force);
    // Mode messages 12 and 13: the actor's cell taken and given up.
    virtual void RegisterPosition();
    virtual void UnregisterPosition();
    virtual void SetJobAndSex(int32_t /*job*/, int32_t /*sex*/, int32_t /*flag*/) {}
    virtual void SetAppearance(int32_t /*job*/, int32_t /*sex*/, int32_t /*head*/, int32_t /*weapon*/,
                               int32_t /*acc1*/, int32_t /*acc2*/, int32_t /*acc3*/, int32_t /*shield*/,
                               int32_t /*headPalette*/, int32_t /*bodyPalette*/) {}
    virtual void SetAppearance2(int32_t /*job*/, int32_t /*sex*/, int32_t /*head*/, uint32_t /*weaponWord*/,
                                int32_t /*acc1*/, int32_t /*acc2*/, int32_t /*acc3*/, int32_t /*shield*/,
                                int32_t /*headPalette*/, int32_t /*bodyPalette*/, int32_t /*effectState*/) {}
    virtual void SetJob(int32_t /*job*/) {}
    virtual void SetHead(int32_t /*head*/) {}
    virtual void SetWeapon(int32_t /*weaponClass*/) {}
    virtual void RefreshWeapon(uint32_t /*weaponWord*/) {}
    virtual void SetAccessory1(int32_t /*id*/) {}
    virtual void SetAccessory2(int32_t /*id*/) {}
    virtual void SetAccessory3(int32_t /*id*/) {}
    virtual void SetShield(int32_t /*id*/) {}
    virtual void SetExtraLook(int32_t /*value*/) {}
    virtual void LoadImf() {}
    virtual void UpdateHeadPalette() {}
    virtual void UpdateBodyPalette() {}
    virtual void SetBodyPalette(int32_t /*palette*/) {}
    virtual void SetHeadPalette(int32_t /*palette*/) {}
    virtual int32_t GetWeapon() { return 0; }
    // The walk frame from the distance walked.
    virtual void CalcMotionFrame();
    // The first frame of the current action whose event is "atk", else the frame count minus 2.
    virtual float GetAttackFrame();
    // A fading corpse showing the actor's frame.
    virtual void SpawnImageCopy();
    // The attack-speed factor of the next action: the speed, capped, over the cap.
    virtual void SetAttackMotion(int32_t attackSpeed);
    // The attack speed at which the attack motion plays at its own pace; faster speeds are cut to it.
    static constexpr int32_t kAttackSpeedCap = 432;
    virtual void SetStateValue(int32_t /*value*/) {}
    virtual void SetStateValuePair(int32_t /*value*/, int32_t /*value2*/) {}
    virtual void SetExtraState(int32_t /*robe*/, int32_t /*keep*/) {}
    // The script's radius for the effective job, 0 for an answer that is none; a failing script is
    // reported once, not on every frame that asks.
    virtual int32_t GetLocationRadius();
    // Keeps the guild and version and asks the mode for an emblem it does not have.
    virtual void SetGuildEmblem(int32_t guildId, int32_t version);
    virtual int32_t GetGuildId() { return m_guildId; }
    virtual int32_t GetEmblemVersion() { return m_emblemVersion; }
    // The AI command records: kind 0 the homunculus's, 1 the mercenary's.
    // Null, and nothing set, for another kind.
    virtual const int32_t* GetAiMsg(int32_t kind);
    virtual void SetAiMsg(const int32_t* record, int32_t kind);
    virtual const int32_t* GetAiResMsg(int32_t kind);
    virtual void SetAiResMsg(const int32_t* record, int32_t kind);

    // Job rules (actor_jobs.cpp). The job sprites, sounds and rules use: the stored job under the
    // transformation and mount bits of the effect-state word.
    int32_t GetEffectiveJob() const;
    // The job a transformation bit of the word shows in place of any job, or -1.
    static int32_t GetTransformedJob(int32_t effectState);
    // The mount rows alone, for a job and an effect-state word taken from an appearance record.
    static int32_t MapMountedJob(int32_t job, int32_t effectState);
    void SetSex(int32_t sex);
    // Stores a mounted job as its base job, then sets the look of the effective job.
    void SetJobId(int32_t job);
    static bool IsPcJob(int32_t job);
    // The first action of a state's group: by kind for an actor with a display job, else by state.
    static int32_t GetHitMotionBase(int32_t kind);
    int32_t GetActionBase(int32_t kind);
    static int32_t GetOverrideKind(int32_t statusId);
    // The display-job override in force, or -1.
    int32_t GetDisplayJob() const;

    // The hit operations (actor_hits.cpp, actor_skill_hits.cpp): the attacker's side of messages 11,
    // 37 and 38, the floating number of message 88 and the monster gauge's place.
    void OnAttack(CGameObject* sender, const AttackRecord& record);
    void OnSkillDamage(CGameObject* sender, const SkillDamageRecord& record);
    void OnGroundSkill(CGameObject* sender, const GroundSkillRecord& record);
    void ShowNumber(CGameObject* sender, int32_t value, uint32_t colour, int32_t kind);
    // A numberless hit record for the target; false when none is sent.
    bool SendSkillNumber(CGameActor* target, int32_t skillId, int32_t hitMotionTime, int32_t valueA,
                         int32_t valueB, int32_t level);
    static bool IsSkillWithoutNumber(int32_t skillId);
    static bool IsSkillWithoutTurn(int32_t skillId);
    void UpdateGagePos();
    // The hit count a record may give: 1..36, else 1.
    static int32_t HitCountOf(int32_t count);
    // The wait to the attack frame of the current action, in ms; 0 for a frame not ahead.
    uint32_t AttackFrameDelay() const;
    // Takes the target id; the target, or null with the aim mirrored through the player.
    // The player, an actor or else a ground skill unit of the id; skillObject tells which kind was found.
    CGameActor* FindHitTarget(int32_t targetId, Vector3d& aim, bool* skillObject = nullptr);
    // The attached numbers of the kind forgotten, told they are over and deleted.
    void RemoveNumbers(int32_t kind);
    // A skill hit's records to its target (and the attacker's own repeats), then its caster motion.
    void DeliverSkillHits(int32_t skill, int32_t type, int32_t n, int32_t d, DamageRecord& hit,
                          CGameActor* target);
    void PlayCasterMotion(int32_t skill, CGameActor* target);
    // The actor's stored skill delay, 0 without one.
    uint32_t CasterDuration() const;

    // The overlays and small operations (actor_overlays.cpp, actor_records_ops.cpp).
    // Per frame: the balloon, titles and casting bar placed or expired; the queued hits delivered.
    void UpdateOverlays();
    void ProcessDelayedMsgs();
    // The chat-log line of a queued hit on or by the player or an online party member.
    void WriteHitLine(const DamageRecord& record) const;
    void AttachEmblemWnd();
    void RemoveEmblemWnd();
    void AttachWordWnd();
    void RemoveWordWnd();
    void SetJobOverride(int32_t value, int32_t kind);
    void SetDisplayJob(int32_t value);
    void RaiseJobOverrideMax(int32_t value);
    int32_t GetHeadOffset() const;
    // False once the fade-out has ended; the alpha follows the time left.
    bool UpdateFadeOut();
    void StartFadeOut();
    void FreezeWhenPetrified();
    // Clears whichever kept-sprite field holds the child.
    void ForgetChild(const CGameObject* child);
    void StoreStateValue(int32_t value) { m_stateValue = value; }
    void SetPendingValue(int32_t value) { m_isMarked = value; }
    void SetAltOutfit(int32_t value) { m_altOutfit = value; }
    // The clock tick at which the server's timed state of the actor runs out.
    void SetTimedStateEnd(uint32_t end) { m_timedStateEnd = end; }
    // A fading copy of a character of that look at the position; alpha -1 keeps the copy's own.
    static void MakeHallucinationCopy(int32_t job, int32_t sex, int32_t head, const Vector3d& position,
                                      int32_t alpha);
    // The depth the pick record gains: which of characters, NPCs and monsters the player means.
    int32_t PickBias();
    // The override's look shown and the state entered again.
    void ShowDisplayJob(int32_t value);
    // The status words of an appearance or state change; announce allows the sounds (actor_status_words.cpp).
    void SetStateWords(int32_t bodyState, int32_t effectState, int32_t healthState, int32_t announce);
    // Status effects and auras (actor_auras.cpp): the level aura's message, the buff effects removed,
    // the ambient sight effects of the frame, the spirit orbs and spheres and the party mark.
    void ChooseIdleAction();
    void ClearBuffEffects();
    void ProcessAmbientEffects();
    void SetOrbEffect(int32_t index, int32_t on, int32_t value);
    // Sphere 970-973 thrown: its attached ring effect removed; the sphere record cleared for any id.
    void ReleaseSphere(int32_t kind);
    void SetSphereEffect(int32_t kind, int32_t count);
    void MarkPartyMember(uint32_t accountId);

    // What the message rows share (actor_messages.cpp): whether others see the actor (not hidden,
    // cloaked or bit 6, unless it is the player), a launched effect's scene object, and the death
    // put off while hits are queued.
    bool IsVisibleToPlayer() const;
    CGameObject* LaunchEffectObject(int32_t effectId);
    void CheckDeferredDeath();
    // The marker effect (164, the status icons) launched into m_markerEffect; markers still attached
    // are ended first, so showing the interface again never stacks a second column (marker_effect.cpp).
    CQelEffect* AttachMarkerEffect();

    // Movement and the small motion operations (actor_motion.cpp).
    // A timed path from the source cell to the goal, starting at m_moveStartTime; a path already over
    // is planned again from now at 10/13 of msPerCell. Speeds are planned within 1 ms and 100 s a
    // cell, so arrival times always grow and never wrap inside a path.
    bool RequestMove(int32_t srcX, int32_t srcY, int32_t subX, int32_t subY, int32_t dstX, int32_t dstY,
                     int32_t msPerCell);
    // The projectile of a ranged attacker's job.
    void LaunchRangedAttackEffect(uint32_t targetId, float delay);
    void UpdateActionIndex();
    void AddWalkDistance(float oldX, float oldZ);

    // The motion sequences (actor_poses.cpp): a range of motions of one action, a list of five
    // (action, motion) pairs, a deadline from now and the animation ticks per step.
    void SetAttackInfo(uint8_t action, uint8_t firstMotion, uint8_t lastMotion, uint8_t endAction,
                       uint8_t endMotion, int32_t timed, uint32_t durationMs, int32_t loop);
    void SetMotionSequence(const uint8_t (&pairs)[10], int32_t timed, uint32_t durationMs, int32_t loop);
    void SetMotionDeadline(uint32_t ms);
    void SetMotionStep(uint8_t ticks);

    // Energy orbs (energy_orbs.cpp): every orb effect removed once, then, for a count of 1 or more on
    // an actor others see, the orbs of the kind shown (1 water, 2 stone, 3 fire, 4 lightning,
    // 5 spirit) and the kind and count kept.
    void SetEnergyOrbs(int32_t kind, int32_t count);
    // Drawn darkened while another actor holds it in a locked pose.
    uint8_t m_isDark = 0;

    int32_t m_orbValue[5] = {};
    // The energy orbs held (kind 1 water, 2 stone, 3 fire, 4 lightning, 5 spirit), which thrown orbs copy.
    int32_t m_orbKind = 0, m_orbCount = 0;
    int32_t m_cellX = 0, m_cellY = 0;
    int32_t m_moveSpeed = 0;
    int32_t m_stateLatch = 0;
    int32_t m_stateLocked = 0;
    int32_t m_extraFlag = 0;
    int32_t m_knockedDown = 0;
    UIWindow* m_emblemWnd = nullptr;
    UIWindow* m_wordWnd = nullptr;
    char m_soundFileName[128] = {};
    uint16_t m_level = 0;
    CPathInfo m_path;
    uint32_t m_moveStartTime = 0;
    uint8_t m_keepAngle = 0;
    int32_t m_pathSegment = -1;
    // The way the walk faces on its segment, by the segment's next step; entering a state forgets it.
    struct WalkHeading {
        uint32_t time = 0;
        int32_t column = 0, row = 0;
        bool operator==(const WalkHeading&) const = default;
    };
    WalkHeading m_headingStep;
    bool m_headingKnown = false;
    float m_heading = 0;
    float m_walkDistance = 0;
    uint32_t m_lastProcessTime = 0;
    uint32_t m_lastServerTime = 0;
    // Read by every frame's step, so they share its few cache lines with the walk's fields above.
    uint32_t m_busyUntil = 0;
    uint32_t m_fadeOutEnd = 0;
    int32_t m_effectState = 0;
    uint32_t m_balloonTime = 0;
    int32_t m_targetId = 0;
    float m_attackFrame = -1.0f;
    int32_t m_job = 0;
    int32_t m_sex = 0;
    UITransBalloonText* m_chatBalloon = nullptr;
    UIChatRoomTitle* m_chatRoomTitle = nullptr;
    UIMerchantShopTitle* m_shopTitle = nullptr;
    UIRechargeGage* m_castGage = nullptr;
    UIMerchantShopTitle* m_buyingTitle = nullptr;
    uint32_t m_petTalkTime = 0;
    uint32_t m_castEndTime = 0;
    uint32_t m_castStartTime = 0;
    int32_t m_balloonWidth = 0, m_balloonHeight = 0;
    int32_t m_areaWidth = 0, m_areaHeight = 0;
    int32_t m_objectType = 0;
    std::vector<DamageRecord> m_delayedMsgs;
    int32_t m_deathDeferred = 0;
    int32_t m_auraWanted = 0;
    uint8_t m_auraState = 0;
    int32_t m_bodyState = 0;
    int32_t m_healthState = 0;
    int32_t m_stateValue = 0;
    int32_t m_altOutfit = 0;
    uint32_t m_timedStateEnd = 0;
    // Written by the damage messages before they enter state 4.
    float m_slideToX = 0, m_slideToZ = 0;
    int32_t m_ambientCounter = 3600;
    // The player's poison and blindness effects are shown and wait to be removed.
    uint8_t m_poisonShown = 0, m_blindShown = 0;
    int32_t m_granny = 0;
    int32_t m_isMarked = 0;
    int32_t m_guildId = 0;
    // The side the actor fights for on camp maps; the actor's entry packet sets it.
    int32_t m_camp = 0;
    int32_t m_emblemVersion = 0;
    int32_t m_nameHidden = 0;
    int32_t m_cartType = 0;
    UIMonsterGage* m_monsterGage = nullptr;
    int32_t m_monsterGageRows = 0;
    CMercenaryAI* m_homunAI = nullptr;
    CMercenaryAI* m_mercenaryAI = nullptr;
    uint8_t m_actorKind = 4;
    // Homunculus command, its reserved command, mercenary command, its reserved command.
    int32_t m_aiMsg[4][6] = {};
    CGameObject* m_falconSprite = nullptr;
    CGameObject* m_cartSprite = nullptr;
    CGameObject* m_emotionSprite = nullptr;
    CGameObject* m_freezeSprite = nullptr;
    CGameObject* m_curseSprite = nullptr;
    CGameObject* m_sleepSprite = nullptr;
    CGameObject* m_stunSprite = nullptr;
    CGameObject* m_silenceSprite = nullptr;
    CGameObject* m_msgSprite = nullptr;
    CGameObject* m_msgSprite2 = nullptr;
    CGameObject* m_emotion34Sprite = nullptr;
    CGameObject* m_cursorSprite = nullptr;
    // The last marker launched; never followed, as it may have ended on its own.
    CGameObject* m_markerEffect = nullptr;
    std::vector<CGameObject*> m_children;
    int32_t m_jobOverride[4] = {-1, -1, -1, -1};
    int32_t m_jobOverrideMax = 0;

private:
    // The steps of ProcessState (actor_state.cpp); the walk and the slide set the actor on the ground
    // where they move it.
    void StepStanding();
    void StepWalking(uint32_t serverNow);
    // The angle from (x0, z0) to the actor, taken once per segment toward the given next step.
    float SegmentHeading(float x0, float z0, const WalkHeading& next);
    void StepHitSlide(uint32_t now);
    void SetOnGround(const CGroundPort* ground);
    void StepFacingTarget();
    void StepCasting(uint32_t now);
    // Dead: false once the corpse goes.
    bool StepDead();
    // The action changes and sequences of SetState by state (actor_poses.cpp); false for a state
    // refused as things stand.
    bool EnterState(int32_t state, int32_t actionBase);
    void EnterAttack(int32_t actionBase);
    void EnterScriptedPose(int32_t state, uint8_t actionBase);
    // What the two sequence setters share: the list or the range mode, the loop and the deadline.
    void StartSequence(bool list, int32_t timed, uint32_t durationMs, int32_t loop);
};

// The player when the id is the player's, else the world's actor of the id, or null.
CGameActor* FindActorOrPlayer(uint32_t id);
