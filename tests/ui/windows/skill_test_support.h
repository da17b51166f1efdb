// The skill windows' test pieces: a listed skill record, and a Lua host of the test's own skill
// scripts in place of the client's, reached by the skill queries (names, use by level, SP costs)
// until it goes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "core/lua_host.h"
#include "data/data_hooks.h"
#include "data/player_skill_info.h"

// A present skill with its icon's resource name; type 0 is passive.
inline PlayerSkillInfo ListedSkill(int id, std::string icon, int level, int upgradable, uint32_t type,
                                   uint32_t sp) {
    PlayerSkillInfo skill;
    skill.m_isValid = 1;
    skill.m_skillId = id;
    skill.m_skillName = std::move(icon);
    skill.m_level = level;
    skill.m_isUpgradable = upgradable;
    skill.m_type = type;
    skill.m_spCost = sp;
    return skill;
}

class SkillScriptHost {
public:
    // ok() tells whether the script ran.
    explicit SkillScriptHost(std::string_view script) : m_savedHooks(GetDataHooks()) {
        std::unique_ptr<CLuaHost>& host = g_clientContext.LuaDataFiles().m_luaHost;
        m_savedHost = std::move(host);
        host = std::make_unique<CLuaHost>();
        host->Open();
        m_ok = host->RunChunk("skills", reinterpret_cast<const uint8_t*>(script.data()), script.size());
        DataHooks hooks = m_savedHooks;
        hooks.scriptHost = [] { return g_clientContext.LuaDataFiles().m_luaHost.get(); };
        SetDataHooks(hooks);
    }
    ~SkillScriptHost() {
        SetDataHooks(m_savedHooks);
        g_clientContext.LuaDataFiles().m_luaHost = std::move(m_savedHost);
    }
    SkillScriptHost(const SkillScriptHost&) = delete;
    SkillScriptHost& operator=(const SkillScriptHost&) = delete;

    bool ok() const { return m_ok; }

private:
    DataHooks m_savedHooks;
    std::unique_ptr<CLuaHost> m_savedHost;
    bool m_ok = false;
};
