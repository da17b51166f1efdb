// The recording actor host and the test clock of the scene objects.
#include "support/recording_actor_host.h"

#include <algorithm>
#include <string>

#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "actor/msg_effect.h"
#include "effect/qel_effect.h"
#include "world/ground.h"
#include "world/path_finder.h"

namespace testing_support {

namespace {

// Read by the source function at each call, so the host registered last is the one that answers.
// The destructor clears it without bringing back an earlier host, so the code counts on one host
// at a time.
RecordingActorHost* s_host = nullptr;
// The seams as they stood before the clock replaced them. There is a single slot, so it serves one
// live ActorClock at a time.
ActorSeams s_saved{};

// The first match in list order, or null when none has the id. Entries are dereferenced on the
// way, so the list must hold no null.
CGameActor* FindById(const std::vector<CGameActor*>& list, uint32_t id) {
    const auto it = std::find_if(list.begin(), list.end(), [id](CGameActor* a) { return a->m_gid == id; });
    return it == list.end() ? nullptr : *it;
}

}  // namespace

RecordingActorHost::RecordingActorHost() { Register(); }

void RecordingActorHost::Register() {
    s_host = this;
    SetActorHostSource([]() -> CActorHost* { return s_host; });
}

RecordingActorHost::~RecordingActorHost() {
    // Effects and owned objects go while the host is still registered, because their destructors
    // may ask for it; only then is the source withdrawn.
    effects.clear();
    owned.clear();
    SetActorHostSource(nullptr);
    s_host = nullptr;
}

// Five units a cell, cell 0 at the origin.
void RecordingActorHost::CellToWorld(int32_t cellX, int32_t cellY, float& x, float& z) const {
    // The half cell of 2.5 puts the point in the middle of the cell: cell 3 gives 17.5, which
    // WorldToCell turns back into 3.
    x = float(cellX) * 5 + 2.5f;
    z = float(cellY) * 5 + 2.5f;
}

// The casts cut toward zero, so the round trip with CellToWorld holds from cell 0 up: -2.5 also
// lands in cell 0, not in -1.
void RecordingActorHost::WorldToCell(float x, float z, int32_t* cellX, int32_t* cellY) {
    *cellX = int32_t(x / 5);
    *cellY = int32_t(z / 5);
}

AttachedEffect RecordingActorHost::MakeQelEffect(CGameObject* owner, int32_t effectId,
                                                 const Vector3d& offset) {
    auto& effect = effects.emplace_back(std::make_unique<RecordingQelEffect>());
    effect->InitStrEffect(owner, effectId, offset);
    // Set after the effect is initialised, so the test's duration is the one that stays.
    effect->m_duration = madeEffectDuration;
    // Both pointers are borrowed: effects keeps the ownership, and they dangle once StepEffects
    // drops the effect.
    return {effect.get(), effect.get(), effectId};
}

void RecordingActorHost::StepEffects() {
    // The index moves on only past an effect that lives. When the second of three ends, the third
    // slides into index 1 and is stepped next, so none is skipped. The size is read again on each
    // pass.
    for (size_t i = 0; i < effects.size();) {
        if (effects[i]->OnProcess())
            ++i;
        else
            effects.erase(effects.begin() + std::ptrdiff_t(i));
    }
}

intptr_t RecordingActorHost::SendMsg(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
    // Recorded before the answer is looked up, so messages without a prepared answer show up in
    // the record too.
    modeMessages.push_back({message, {a1, a2, a3, a4}});
    const auto answer = modeAnswers.find(message);
    return answer == modeAnswers.end() ? 0 : answer->second;
}

CGameActor* RecordingActorHost::FindActor(uint32_t id) const { return FindById(actors, id); }
CGameActor* RecordingActorHost::FindSkillObject(uint32_t id) const { return FindById(skillObjects, id); }

// Without a mark for the NPC the answer is false and both outputs keep what the caller had in
// them.
bool RecordingActorHost::FindQuestMark(uint32_t npcId, int16_t& markKind, int16_t& iconNumber) {
    const auto found = questMarks.find(npcId);
    if (found == questMarks.end()) return false;
    markKind = found->second.first;
    iconNumber = found->second.second;
    return true;
}

std::vector<uint32_t> RecordingActorHost::GetActorIds() const {
    std::vector<uint32_t> ids;
    for (const CGameActor* actor : actors) ids.push_back(actor->m_gid);
    return ids;
}

CRenderObject* RecordingActorHost::FindGroundItem(uint32_t id) const {
    // Takes the first item with the id and reads each entry on the way, so groundItems must hold
    // no null.
    const auto it = std::find_if(groundItems.begin(), groundItems.end(),
                                 [id](CRenderObject* item) { return item->m_gid == id; });
    return it == groundItems.end() ? nullptr : *it;
}

void RecordingActorHost::FindApproachCell(float, float, float targetX, float targetZ, int32_t, int32_t& x,
                                          int32_t& y) {
    WorldToCell(targetX, targetZ, &x, &y);
}

void RecordingActorHost::StepTowardCell(int32_t targetX, int32_t targetY, int32_t& x, int32_t& y) const {
    // The difference of the two comparisons is 1, 0 or -1: from 2 toward 5 it gives 3, and at the
    // target it stays. Both axes move in the same call, so a step can be diagonal.
    x += (x < targetX) - (x > targetX);
    y += (y < targetY) - (y > targetY);
}

bool RecordingActorHost::FindPath(uint32_t startTime, int32_t srcX, int32_t srcY, int32_t subX, int32_t subY,
                                  int32_t dstX, int32_t dstY, int32_t msPerCell, CPathInfo& path) {
    // The request is noted even when no path finder is set; in that case the answer is false and
    // path is left untouched.
    pathRequests.push_back({startTime, msPerCell});
    return pathFinder && pathFinder->FindPath(startTime, srcX, srcY, subX, subY, dstX, dstY, msPerCell, path);
}

// Each maker hands over a stand-in attached sprite told its owner and kind, as the mode's do.
CMsgEffect* RecordingActorHost::MakeAttached(const std::string& call, const Vector3d& position,
                                             uint32_t ownerId, int32_t kind) {
    makerCalls.push_back(call);
    auto* made = new CMsgEffect;
    made->m_pos = position;
    // The position is already in place when message 22 hands over the owner's id and the kind.
    made->SendMsg(nullptr, 22, ownerId, kind, 0, 0);
    // From here the host owns the object; the returned pointer is borrowed and lasts until
    // DeleteOwnedObject or the host's end.
    AddOwnedObject(made);
    return made;
}

CGameObject* RecordingActorHost::MakeSpriteEffect(int32_t kind, const Vector3d& position, uint32_t ownerId,
                                                  uint8_t shown) {
    // Kind 5 is recorded as "sprite 5", or as "sprite 5 hidden" when shown is 0.
    CMsgEffect* made =
        MakeAttached("sprite " + std::to_string(kind) + (shown ? "" : " hidden"), position, ownerId, kind);
    made->m_shown = shown;
    return made;
}

CGameObject* RecordingActorHost::MakeMsgBalloon(const Vector3d& position, uint32_t colour, uint32_t ownerId) {
    // The colour is recorded in decimal, so 0xFF reads "balloon 255". The kind is 13 for every
    // balloon.
    CMsgEffect* made = MakeAttached("balloon " + std::to_string(colour), position, ownerId, 13);
    made->m_color = colour;
    return made;
}

CGameObject* RecordingActorHost::MakeEmotionEffect(const Vector3d& position, int emotion, uint32_t ownerId) {
    // The kind is 1 whatever the emotion, so the emotion's number is found only in the recorded
    // call.
    return MakeAttached("emotion " + std::to_string(emotion), position, ownerId, 1);
}

void RecordingActorHost::SpawnDummyEffectLauncher(const Vector3d* position, int effectId, int life, int) {
    // A null position adds nothing here though the call is still recorded, so the two lists need
    // not match index by index.
    if (position) spawnPositions.push_back(*position);
    makerCalls.push_back("spawn " + std::to_string(effectId) + " " + std::to_string(life));
}

// Takes ownership, so the object must come from new and be handed over only once.
void RecordingActorHost::AddOwnedObject(CGameObject* object) { owned.emplace_back(object); }

void RecordingActorHost::DeleteOwnedObject(CGameObject* object) {
    const auto it =
        std::find_if(owned.begin(), owned.end(), [object](const auto& o) { return o.get() == object; });
    // An object the host does not hold is left alone.
    if (it == owned.end()) return;
    // Taken out of the list before it goes: its farewell may ask the host again.
    std::unique_ptr<CGameObject> gone = std::move(*it);
    owned.erase(it);
}

std::string RecordingActorHost::GetActorName(uint32_t id) const {
    const auto it = names.find(id);
    return it == names.end() ? std::string() : it->second;
}

// The token stands for the model instance the mode would make; it is never dereferenced as one.
C3dModelInstance* RecordingActorHost::PlaceTrapModel(const char* modelName, const Vector3d& position) {
    // A null or unknown name places nothing and leaves no record.
    if (!modelName || !knownModels.count(modelName)) return nullptr;
    // Each token has its own allocation, so its address stays the same while trapModels grows or
    // shrinks.
    auto& model = trapModels.emplace_back(std::make_unique<TrapModel>(TrapModel{modelName, position, 0}));
    return reinterpret_cast<C3dModelInstance*>(model.get());
}

void RecordingActorHost::SetTrapModelPlayMode(C3dModelInstance* model, int32_t playMode) {
    // Tokens are matched by address alone; one that was removed or never placed changes nothing.
    for (auto& kept : trapModels)
        if (reinterpret_cast<C3dModelInstance*>(kept.get()) == model) kept->playMode = playMode;
}

void RecordingActorHost::RemoveTrapModel(C3dModelInstance* model) {
    // Erasing frees the token, so the caller's pointer must not be used afterwards.
    std::erase_if(trapModels, [model](const auto& kept) {
        return reinterpret_cast<C3dModelInstance*>(kept.get()) == model;
    });
}

void RecordingActorHost::DrawCellQuad(const Matrix& view, int32_t a, int32_t b, uint32_t colour,
                                      CTexture* texture, const float uv[8]) {
    CellQuad quad{a, b, colour, texture, {}};
    // The eight values are copied because the record outlives the caller's array.
    std::copy(uv, uv + 8, quad.uv);
    cellQuads.push_back(quad);
    if (ground) ground->DrawCellQuad(view, a, b, colour, texture, uv);
}

void RecordingActorHost::KeepEffectAlive(CQelEffect* effect, int32_t frames) { effect->KeepAlive(frames); }

void RecordingActorHost::SetEffectColour(CQelEffect* effect, int32_t red, int32_t green, int32_t blue) {
    // The values are stored as given, with no clamping.
    effect->m_colourOverride[0] = red;
    effect->m_colourOverride[1] = green;
    effect->m_colourOverride[2] = blue;
}

ActorClock::ActorClock() {
    // Saved before any seam is replaced, so the destructor can put the whole set back.
    s_saved = g_actorSeams;
    // The values are static and outlive the clock, so each new one starts by wiping what the last
    // test left.
    now = serverNow = 0;
    sounds.clear();
    randoms.clear();
    g_actorSeams.now = [] { return now; };
    g_actorSeams.serverNow = [] { return serverNow; };
    g_actorSeams.playWave = [](const char* name, const Vector3d&, int32_t, int32_t, float) {
        sounds.emplace_back(name);
    };
    // Numbers are used up from the front: {7, 3} answers 7, then 3, then 0 from there on. They are
    // not checked against any range.
    g_actorSeams.rand = [] {
        if (randoms.empty()) return 0;
        const int r = randoms.front();
        randoms.erase(randoms.begin());
        return r;
    };
}

// Only the seams are restored; the recorded sounds can still be read until the next clock is made.
ActorClock::~ActorClock() { g_actorSeams = s_saved; }

}  // namespace testing_support
