// The actor appearance packets: standing entries, spawns and move entries of every layout, read
// into the actors' records, with the class, name, pet, emblem, mark and gauge steps around them.
#include <algorithm>

#include "actor/actor_msgs.h"
#include "actor/actor_records.h"
#include "actor/effect_ids.h"
#include "actor/game_actor.h"
#include "actor/mode_port.h"
#include "actor/player.h"
#include "app/client_info.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/job_rules.h"
#include "context/player_status.h"
#include "context/talk_tables.h"
#include "data/champion_monster_mgr.h"
#include "game/actors_by_job.h"
#include "game/game_mode.h"
#include "game/handlers/actor_appearance_layouts.h"
#include "game/handlers/actor_steps.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_actor_names.h"
#include "game/mode_map_marks.h"
#include "game/packed_cells.h"
#include "net/packet_fields.h"
#include "world/world.h"

namespace {

// Takes an appearance packet from its bytes to an actor on the map. The packet id selects a
// layout, ReadValues reads the bytes through it into one set of values, and SendRecord packs those
// into a standing or walking record that the actor gets by message. OnActorAppearance drives this:
// it finds or creates the actor, sends the record, then runs the companion, pet, emblem, mark and
// gauge steps that the layout's rules ask for. Those later steps read the job and guild back from
// the actor, so they have to stay after the record message.
constexpr int32_t kPetHair = 100;
// The gauge's width grows 40 pixels a size step: past 24 it would pass 1024 pixels, and a byte of
// 255 would cost every such monster a 10260 x 1535 window surface.
constexpr int32_t kMaxGaugeSize = 24;
// Object types as the packet carries them. The pet type is consulted only for layouts with the
// type rule; the others recognise a pet by hair style 100.
constexpr uint8_t kPetType = 7, kHomunculusType = 8, kMercenaryType = 9;

// The packet's values by meaning; what a layout lacks stays 0.
struct Values {
    // All but the move time are held as signed 32 bits, so an id of 0x80000000 or more is negative
    // here. The handler casts it back to uint32_t before using it as a key.
    int32_t type = 0, id = 0, speed = 0, body = 0, health = 0, effect = 0, job = 0, hair = 0, weapon = 0,
            acc1 = 0, shield = 0, acc2 = 0, acc3 = 0, hairPalette = 0, bodyPalette = 0, headDir = 0,
            guild = 0, emblem = 0, stateValue = 0, options = 0, stance = 0, sex = 0, xSize = 0, ySize = 0,
            posture = 0, level = 0, textStyle = 0, robe = 0, maxHp = 0, hp = 0, gauge = 0;
    uint32_t moveTime = 0;
    // Filled for standing and spawn layouts only; a move fills the source, destination and
    // sub-cell values below instead, and the unused group stays 0.
    int32_t cellX = 0, cellY = 0, direction = 0;
    int32_t srcX = 0, srcY = 0, dstX = 0, dstY = 0, subX = 0, subY = 0;
};

// A field the layout leaves out has width None and gives 0 without touching the packet, so its
// default offset of 0 is not mistaken for a place to read.
int32_t Read(CGameMode::Packet p, appearance::Field f) {
    switch (f.width) {
        case appearance::Width::U8: return U8At(p, f.at);
        case appearance::Width::S16: return S16At(p, f.at);
        case appearance::Width::U32: return static_cast<int32_t>(U32At(p, f.at));
        case appearance::Width::None: break;
    }
    return 0;
}

// Flattened: a call per field would cost each appearance more than its reading does.
[[gnu::flatten]] Values ReadValues(CGameMode::Packet p, const appearance::Layout& l) {
    Values v;
    v.type = Read(p, l.type);
    v.id = Read(p, l.actorId);
    v.speed = Read(p, l.speed);
    v.body = Read(p, l.body);
    v.health = Read(p, l.health);
    v.effect = Read(p, l.effect);
    v.job = Read(p, l.job);
    v.hair = Read(p, l.hair);
    v.weapon = Read(p, l.weapon);
    v.acc1 = Read(p, l.acc1);
    v.shield = Read(p, l.shield);
    v.acc2 = Read(p, l.acc2);
    v.acc3 = Read(p, l.acc3);
    v.hairPalette = Read(p, l.hairPalette);
    v.bodyPalette = Read(p, l.bodyPalette);
    v.headDir = Read(p, l.headDir);
    v.guild = Read(p, l.guild);
    v.emblem = Read(p, l.emblem);
    v.stateValue = Read(p, l.stateValue);
    v.options = Read(p, l.options);
    v.stance = Read(p, l.stance);
    v.sex = Read(p, l.sex);
    v.xSize = Read(p, l.xSize);
    v.ySize = Read(p, l.ySize);
    v.posture = Read(p, l.posture);
    v.level = Read(p, l.level);
    v.textStyle = Read(p, l.textStyle);
    v.robe = Read(p, l.robe);
    v.moveTime = static_cast<uint32_t>(Read(p, l.moveTime));
    v.maxHp = Read(p, l.maxHp);
    v.hp = Read(p, l.hp);
    v.gauge = Read(p, l.gauge);
    // The family alone decides how many bytes are unpacked from cellsAt, six or three, so a layout
    // with the wrong family would read the wrong bytes and fill the wrong group of positions.
    if (l.family == appearance::Family::Move) {
        uint8_t move[6];
        for (size_t i = 0; i < 6; ++i) move[i] = U8At(p, l.cellsAt + i);
        DecodeMoveData(move, v.srcX, v.srcY, v.dstX, v.dstY, v.subX, v.subY);
    } else {
        const uint8_t cell[3] = {U8At(p, l.cellsAt), U8At(p, l.cellsAt + 1u), U8At(p, l.cellsAt + 2u)};
        DecodeCellDir(cell, v.cellX, v.cellY, v.direction);
    }
    return v;
}

// The actors name the record's positions as they read them: a base actor takes position 9 (hair
// style) as its object type and position 20 (hair palette) as its kind.
ActorAppearInfo StandingRecord(const Values& v) {
    ActorAppearInfo r;
    r.id = v.id;
    r.job = v.job;
    r.sex = v.sex;
    r.cellX = v.cellX;
    r.cellY = v.cellY;
    r.direction = v.direction;
    r.speed = v.speed;
    r.areaWidth = v.xSize;
    r.areaHeight = v.ySize;
    r.objectType = v.hair;
    r.unused1[0] = v.weapon;
    r.unused1[1] = v.acc1;
    r.posture = v.posture;
    r.bodyState = v.body;
    r.healthState = v.health;
    r.effectState = v.effect;
    // The names cross here: the record's stateValue takes the stance, while the packet's own state
    // value goes into statePair[0] with the options beside it. Pairing them by name would swap the
    // two.
    r.stateValue = v.stance;
    // These three positions have two readings: shield and accessories 2 and 3, or an emblem
    // version with the high and low halves of a guild id, the split that AccessoryGuild joins.
    r.flagEmblemVersion = v.shield;
    r.flagGuildHigh = v.acc2;
    r.flagGuildLow = v.acc3;
    r.kind = v.hairPalette;
    r.unused2[0] = v.bodyPalette;
    r.unused2[1] = v.headDir;
    r.guildId = v.guild;
    r.emblemVersion = v.emblem;
    r.statePair[0] = v.stateValue;
    r.statePair[1] = v.options;
    r.robe = v.robe;
    return r;
}

// The walking counterpart of StandingRecord. It carries the start time and both ends of the path
// in place of one cell, and has no area size or posture, so those values are dropped for a move.
ActorMoveInfo WalkingRecord(const Values& v) {
    ActorMoveInfo r;
    r.id = v.id;
    r.job = v.job;
    r.sex = v.sex;
    r.startTime = v.moveTime;
    r.srcX = v.srcX;
    r.srcY = v.srcY;
    r.subX = v.subX;
    r.subY = v.subY;
    r.dstX = v.dstX;
    r.dstY = v.dstY;
    r.speed = v.speed;
    r.objectType = v.hair;
    r.unused1[0] = v.weapon;
    r.unused1[1] = v.acc1;
    r.bodyState = v.body;
    r.healthState = v.health;
    r.effectState = v.effect;
    r.stateValue = v.stance;
    r.unused2[0] = v.shield;
    r.unused2[1] = v.acc2;
    r.unused2[2] = v.acc3;
    r.kind = v.hairPalette;
    r.unused3[0] = v.bodyPalette;
    r.unused3[1] = v.headDir;
    r.guildId = v.guild;
    r.emblemVersion = v.emblem;
    r.statePair[0] = v.stateValue;
    r.statePair[1] = v.options;
    r.robe = v.robe;
    return r;
}

// The record is a local whose address travels as a message argument, so it is valid only until
// SendMsg returns. The family must be the layout's own, because it decides which of the two record
// types the address points to.
void SendRecord(CGameActor& actor, appearance::Family family, int message, const Values& v, int appear) {
    if (family == appearance::Family::Move) {
        const ActorMoveInfo r = WalkingRecord(v);
        actor.SendMsg(nullptr, message, reinterpret_cast<intptr_t>(&r), appear, 0, 0);
    } else {
        const ActorAppearInfo r = StandingRecord(v);
        actor.SendMsg(nullptr, message, reinterpret_cast<intptr_t>(&r), appear, 0, 0);
    }
}

// Both ranges include their ends. Job 1002 passes and so gets its class from NewActorForJob, while
// job 4001 falls between the ranges and becomes a plain CPc unless another rule applies.
bool IsJobActor(int32_t job) { return (job >= 45 && job <= 3999) || (job >= 6001 && job <= 6052); }
bool IsSiegeJob(int32_t job) { return job >= 1285 && job <= 1287; }

// A guild carried in the accessories: accessory 2 the high half, accessory 3 the low.
int32_t AccessoryGuild(const Values& v) {
    // Both halves are cut to 16 bits because a signed read has widened them with their sign.
    // Accessory 2 of 1 and accessory 3 of -1 give 0x0001FFFF; without the mask the low half would
    // fill the high one with ones.
    return static_cast<int32_t>((static_cast<uint32_t>(v.acc2) & 0xFFFF) << 16 |
                                (static_cast<uint32_t>(v.acc3) & 0xFFFF));
}

// The player's own homunculus or mercenary in view, by the type it comes as.
void SetCompanionInView(HandlerContext& ctx, CGameMode& mode, uint32_t id, int32_t type) {
    const CCompanions& companions = ctx.client.Companions();
    if (type == kHomunculusType && id == static_cast<uint32_t>(companions.m_homunId))
        mode.SetModeFlag(ActorModeFlag::Homunculus, 1);
    if (type == kMercenaryType && id == static_cast<uint32_t>(companions.m_mercId))
        mode.SetModeFlag(ActorModeFlag::Mercenary, 1);
}

}  // namespace

// Hands back a new heap object that nothing owns yet; OnActorAppearance puts what it gets from the
// matching hook into the world's m_ownedObjects.
CGameActor* CGameMode::NewAppearingActor(CGameMode&, bool forJob, int32_t job) {
    return forJob ? NewActorForJob(job) : new CPc;
}

// A packet whose id has no layout, or that comes before there is a world, is ignored. An id
// already in view gets the layout's existing message; an unknown one gets a new actor and the
// created message. Both paths join with a usable actor for the steps that follow.
void OnActorAppearance(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const appearance::Layout* layout = appearance::FindLayout(U16At(p, 0));
    if (!layout || !mode.m_world) return;
    const appearance::Layout& l = *layout;
    Values v = ReadValues(p, l);
    const auto id = static_cast<uint32_t>(v.id);
    const bool move = l.family == appearance::Family::Move;
    const bool typeRule = l.rules & appearance::kTypeRule;
    if (l.nameAt && p.size() > l.nameAt) {
        std::string& name = mode.Names().m_actorNames[id];
        // A move only fills in a name that is still missing, while a standing or spawn entry
        // replaces the stored one.
        if (!move || name.empty()) name = TextAt(p, l.nameAt, p.size() - l.nameAt);
    }
    // The clock is brought in step before the walk is sent, since the record's start time is this
    // same server time.
    if (move) ctx.client.PlayerStatus().SyncServerTime(v.moveTime);
    // Under this rule the record's shield position holds the emblem version, except for type 0,
    // where it is cleared. It must be changed before any record is built from v.
    if (l.rules & appearance::kTypeEmblem) v.shield = v.type == 0 ? 0 : v.emblem;
    // Without the type rule the pc messages serve every actor, whatever its type.
    const appearance::Messages& messages = typeRule && v.type != 0 ? l.other : l.pc;

    CGameActor* actor = mode.FindActor(id);
    const bool created = actor == nullptr;
    if (actor) {
        actor->m_level = static_cast<uint16_t>(v.level);
        SendRecord(*actor, l.family, messages.existing, v, 0);
    } else {
        // The tests go from strongest to weakest: the level-only layout always builds by job, the
        // type rule does so for any type but 0, and otherwise the job decides, with type 9 added
        // where kType9ByJob is set.
        const bool byJob = (l.rules & appearance::kLevelOnly) ||
                           (typeRule ? v.type != 0
                                     : IsJobActor(v.job) ||
                                           ((l.rules & appearance::kType9ByJob) && v.type == kMercenaryType));
        actor = mode.m_newAppearingActor(mode, byJob, v.job);
        if (byJob && !typeRule) {
            // These layouts choose by job, so the type gives no answer and the id is tried against
            // both companions. Type-rule layouts make the same test further down with the packet's
            // type, for existing actors too.
            SetCompanionInView(ctx, mode, id, kHomunculusType);
            SetCompanionInView(ctx, mode, id, kMercenaryType);
        }
        actor->m_gid = id;
        actor->m_actorKind = static_cast<uint8_t>(v.type);
        // The same pointer goes into both lists, so code that removes the actor has to take it out
        // of both.
        mode.m_world->m_ownedObjects.push_back(actor);
        mode.m_world->m_actors.push_back(actor);
        // A copy, so that the sex can be cleared for a class chosen by job while the packet's
        // values stay whole for the steps below. An actor already in view is sent the sex as it
        // came.
        Values record = v;
        if (byJob) record.sex = 0;
        actor->m_level = static_cast<uint16_t>(v.level);
        SendRecord(*actor, l.family, messages.created, record, messages.appear);
        // Only an actor built as a CPc appears with the effect, and not when its id is an admin's
        // or its effect state fails the job rules' bit test.
        if ((l.rules & appearance::kSpawnEffect) && !byJob && !IsAdminAid(id) &&
            !CJobRules::IsStateBit6(static_cast<uint32_t>(v.effect)))
            actor->LaunchEffectObject(effect_ids::kAppearing);
        // Marks are kept by id apart from the actors, so a party or guild member can have a mark
        // before coming into view.
        if ((l.rules & appearance::kMarked) &&
            (mode.Marks().m_partyMarks.contains(id) || mode.Marks().m_guildMarks.contains(id)))
            actor->SetPendingValue(1);
    }
    if (typeRule) SetCompanionInView(ctx, mode, id, v.type);
    // Written only if the layout has the field; otherwise the default 0 would reset a font kind
    // set earlier.
    if (l.textStyle.width != appearance::Width::None) actor->m_fontKind = static_cast<int16_t>(v.textStyle);

    const bool pet = typeRule ? v.type == kPetType : v.hair == kPetHair;
    // On a move of an actor already in view, and for hit point layouts, the pet step runs only
    // while the actor has no guild. Elsewhere the guild is not asked.
    const bool accessoryNeedsNoGuild = (move && !created) || (l.rules & appearance::kHitPoints);
    if (pet && (!accessoryNeedsNoGuild || actor->GetGuildId() == 0)) {
        CCompanions& companions = ctx.client.Companions();
        // The player's own pet has its accessory stored even when it is 0, which clears the old
        // one; the act file is replaced only for an accessory other than 0.
        if (id == static_cast<uint32_t>(companions.m_petActorId)) companions.m_petAccessory = v.acc1;
        if (v.acc1 != 0) actor->SetAct(ctx.client.TalkTables().GetPetAccActName(v.acc1).c_str());
    }

    const int32_t job = actor->GetEffectiveJob();
    // Uses the job the actor reports, not the packet's. The bounds are exclusive: 46 to 3999
    // qualify.
    const bool accessoryEmblem = (l.rules & appearance::kAccessoryEmblem) && job > 45 && job < 4000;
    const bool typeEmblem = (l.rules & appearance::kTypeEmblem) && v.type != 0;
    // A guild already set on an actor in view is kept; only a new actor or one without a guild
    // takes the one from the accessories. Guild 0 means there is none to set.
    if ((accessoryEmblem || typeEmblem) && AccessoryGuild(v) != 0 && (created || actor->GetGuildId() == 0))
        actor->SetGuildEmblem(AccessoryGuild(v), accessoryEmblem ? v.shield : v.emblem);

    if (MapFlagOf(mode.m_world.get(), kSiegeFlag)) {
        const CCompanions& companions = ctx.client.Companions();
        const bool playerLike = CGameActor::IsPcJob(job) || IsSiegeJob(job);
        // The hit point rule is tested first and so wins over the type rule. It also shuts out the
        // player's own homunculus and mercenary by id, while a type-rule layout accepts type 0
        // without looking at the job.
        bool window = false;
        if (l.rules & appearance::kHitPoints)
            window = !pet && id != static_cast<uint32_t>(companions.m_homunId) &&
                     id != static_cast<uint32_t>(companions.m_mercId) && playerLike;
        else if (typeRule)
            window = v.type == 0 || IsSiegeJob(job);
        else
            window = !pet && playerLike;
        if (window) mode.AttachEmblemWnd(actor, v.guild, v.emblem);
    }

    if (move && (l.rules & appearance::kMarked) && actor->m_isMarked)
        for (auto* marks : {&mode.Marks().m_partyMarks, &mode.Marks().m_guildMarks})
            if (auto it = marks->find(id); it != marks->end()) {
                // The mark jumps to the end of the walk at once instead of following the actor
                // cell by cell.
                it->second.x = v.dstX;
                it->second.y = v.dstY;
            }

    if (l.rules & appearance::kHitPoints) {
        int32_t changed = 0;
        // The size is taken once, while the actor has none, so later packets do not resize the
        // gauge. A size of 30 is stored as 24, and changed tells the message that this packet set
        // it.
        if (v.gauge != 0 && actor->m_monsterGageRows == 0) {
            actor->m_monsterGageRows = std::min(v.gauge, kMaxGaugeSize);
            changed = 1;
        }
        // Types outside this list, the pet's 7 among them, get no hit points message even though
        // their gauge size was stored above.
        if (v.type == 0 || v.type == 5 || v.type == 8 || v.type == 9 || v.type == 10)
            actor->SendMsg(nullptr, actor_msgs::kMonsterGauge, v.hp, v.maxHp, changed, 0);
        const CChampionMonsterMgr* champions = CChampionMonsterMgr::GetInstance();
        // Limited to a new actor so that repeated packets do not start the size effect again. The
        // table may be absent.
        if (created && champions && champions->HasEntry(v.job)) {
            const int32_t effect = champions->GetSizeEffect(v.job);
            // Launching on the actor is the fallback for when no managed effect could be made.
            if (!mode.CreateManagedEffect(id, effect, actor->m_pos, -1)) actor->LaunchEffectObject(effect);
        }
    }

    // ApplyActorOptions is skipped for this rule; the effect and options values have already
    // travelled in the record.
    if (l.rules & appearance::kLevelOnly)
        actor->m_level = static_cast<uint16_t>(v.level);
    else
        ApplyActorOptions(ctx, id, v.effect, v.level, v.options);
}

// An id added here also needs a layout, because the handler looks it up again from the packet and
// drops what it cannot find.
PacketRows ActorAppearancePacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x078, OnActorAppearance}, {0x079, OnActorAppearance}, {0x07b, OnActorAppearance},
        {0x07c, OnActorAppearance}, {0x1d8, OnActorAppearance}, {0x1d9, OnActorAppearance},
        {0x1da, OnActorAppearance}, {0x22a, OnActorAppearance}, {0x22b, OnActorAppearance},
        {0x22c, OnActorAppearance}, {0x2ec, OnActorAppearance}, {0x2ed, OnActorAppearance},
        {0x2ee, OnActorAppearance}, {0x7f7, OnActorAppearance}, {0x7f8, OnActorAppearance},
        {0x7f9, OnActorAppearance}, {0x856, OnActorAppearance}, {0x857, OnActorAppearance},
        {0x858, OnActorAppearance}, {0x90f, OnActorAppearance}, {0x914, OnActorAppearance},
        {0x915, OnActorAppearance},
    };
    return kRows;
}
