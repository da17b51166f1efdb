// The effect tests' fake game.
#include "effect_fixture.h"

#include "context/client_context.h"
#include "context/game_option_flags.h"

namespace effect_testing {

namespace {

FixedCameraHost* g_camera = nullptr;

}  // namespace

FixedCameraHost::FixedCameraHost() {
    g_camera = this;
    SetEffectHostSource([]() -> CEffectHost* { return g_camera; });
}

FixedCameraHost::~FixedCameraHost() {
    SetEffectHostSource(nullptr);
    g_camera = nullptr;
}

EffectMgrTest::EffectMgrTest() : m_mgr(std::make_unique<CEffectMgr>()) {
    m_player.m_gid = kPlayerId;
    m_actor.m_gid = kActorId;
    m_actors.player = &m_player;
    m_actors.actors = {&m_actor};
    for (int32_t kind : {LoggingEffect::kKind, LoggingEffect::kOtherKind})
        m_mgr->Register(kind, std::make_unique<CEffectAllocator<LoggingEffect>>());
    g_clientContext.GameOptionFlags().m_isEffectOn = 1;
    SeedEffectRand(1);
    LoggingEffect::s_log.clear();
}

EffectMgrTest::~EffectMgrTest() {
    m_mgr.reset();
    LoggingEffect::s_log.clear();
}

LoggingEffect* EffectMgrTest::Make(uint32_t owner, int32_t kind, float x) {
    return static_cast<LoggingEffect*>(m_mgr->CreateEffect(owner, kind, x, 0, 0, 0));
}

std::vector<std::string> EffectMgrTest::TakeLog() {
    std::vector<std::string> log;
    log.swap(LoggingEffect::s_log);
    return log;
}

}  // namespace effect_testing
