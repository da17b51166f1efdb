// The effect tests' fake game.
#include "effect_fixture.h"

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/framework/effect_memory_mgr.h"

namespace effect_testing {

namespace {

// The source lambda captures nothing and finds the current host through this pointer.
FixedCameraHost* g_camera = nullptr;

}  // namespace

FixedCameraHost::FixedCameraHost() { Register(); }

// The host registered last is the one the effects see.
void FixedCameraHost::Register() {
    g_camera = this;
    SetEffectHostSource([]() -> CEffectHost* { return g_camera; });
}

// The source is removed whichever host is current, so after one of two hosts dies the other has to
// call Register again.
FixedCameraHost::~FixedCameraHost() {
    SetEffectHostSource(nullptr);
    g_camera = nullptr;
}

void SparkEffect::Init() {
    // The reference matters: it stores the particle taken from the pool in the slot itself.
    for (CParticle*& p : m_sparks)
        p = CEffectMemoryMgr::GetInstance()->TakeParticle(m_pos.x, m_pos.y, m_pos.z, 5);
}

void SparkEffect::UpdateParticles() {
    for (CParticle* p : m_sparks) {
        p->m_pos.y -= 0.1f;
        ++p->m_age;
    }
}

void SparkEffect::RenderParticles() {
    for (CParticle* p : m_sparks) p->Render(false, 0, 1, 0, 1, 0, true);
}

void SparkEffect::FreeParticles() {
    for (CParticle*& p : m_sparks) {
        CEffectMemoryMgr::GetInstance()->GiveBackParticle(p);
        // A particle given back belongs to the pool again, so the slot must not keep pointing at
        // it.
        p = nullptr;
    }
}

EffectMgrTest::EffectMgrTest() : m_mgr(std::make_unique<CEffectMgr>()) {
    m_player.m_gid = kPlayerId;
    m_actor.m_gid = kActorId;
    m_actors.player = &m_player;
    m_actors.actors = {&m_actor};
    // Both logging kinds use the same class; only the kind number in the log tells them apart.
    for (int32_t kind : {LoggingEffect::kKind, LoggingEffect::kOtherKind})
        m_mgr->Register(kind, std::make_unique<CEffectAllocator<LoggingEffect>>());
    g_clientContext.GameOptionFlags().m_isEffectOn = 1;
    SeedEffectRand(1);
    // The log is static and outlives each test, so it starts empty here.
    LoggingEffect::s_log.clear();
}

EffectMgrTest::~EffectMgrTest() {
    // Dying effects still write to the log, so the manager goes first and the log is emptied after
    // it.
    m_mgr.reset();
    LoggingEffect::s_log.clear();
}

// The static_cast holds only for kinds registered with LoggingEffect's allocator; tests wanting
// other kinds call CreateEffect themselves.
LoggingEffect* EffectMgrTest::Make(uint32_t owner, int32_t kind, float x) {
    return static_cast<LoggingEffect*>(m_mgr->CreateEffect(owner, kind, x, 0, 0, 0));
}

// The swap empties the shared log, so each call returns just the steps since the last one.
std::vector<std::string> EffectMgrTest::TakeLog() {
    std::vector<std::string> log;
    log.swap(LoggingEffect::s_log);
    return log;
}

}  // namespace effect_testing
