// CNpc: construction and end, the job's sprite folder, the cell messages, the entry and gauge
// messages and the companion hosts' questions.
#include "actor/npc.h"

#include <string>

#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/mercenary_ai.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/id_classes.h"
#include "context/job_name_tables.h"
#include "context/lua_data_files.h"
#include "context/small_queries.h"
#include "ui/controls/gauge.h"
#include "ui/screen_scale.h"
#include "ui/window_mgr.h"

namespace {

// Jobs that take no cell: the portal and three invisible NPCs.
bool IsCellless(int32_t job) { return job == 45 || job == 104 || job == 111 || job == 139; }

// The folder of a job's sprite and whether the job is kept as the NPC job.
struct JobFolder {
    // Must contain %s, which SetJob replaces as plain text; without it the replace would throw
    // std::out_of_range.
    const char* format;
    bool keepsJob;
};

// The first match wins, and a job that fits no range is taken for a monster.
JobFolder FolderOf(int32_t job) {
    if (CIdClasses::IsNpcJob(job)) return {"NPC\\%s", true};
    if (IsIdBetween(job, 6001, 6016) || IsIdBetween(job, 6047, 6052)) return {"homun\\%s", false};
    if (CNpc::IsMercenaryJob(job)) return {"인간족\\몸통\\%s", false};
    return {"몬스터\\%s", true};
}

template <typename Window>
void RemoveGauge(Window*& window) {
    if (window) g_windowMgr.RemoveWindow(window);
    // The caller's field is emptied through the reference, so it does not keep pointing to a
    // removed window.
    window = nullptr;
}

}  // namespace

CNpc::CNpc() { m_lastEffectTime = ActorNow(); }

// The gauges were handed to the window manager, so they have to be taken out there when the actor
// goes.
CNpc::~CNpc() {
    RemoveGauge(m_companionGage);
    RemoveGauge(m_hpGauge);
}

void CNpc::SetJob(int32_t job) {
    // Reset first, so homunculus and mercenary jobs leave it at 0 instead of keeping the previous
    // job's number.
    m_npcJob = 0;
    m_shadowFactor = g_clientContext.LuaDataFiles().GetNpcLocationRadius(job);
    const JobFolder folder = FolderOf(job);
    if (folder.keepsJob) m_npcJob = job;
    // The job comes from the server: an id the name table does not hold names no file.
    const NameTable& names = g_clientContext.JobNameTables().m_jobNames;
    // The NPC job and the shadow are already set at this point; only the sprite files stay as they
    // were.
    if (job < 0 || static_cast<size_t>(job) >= names.size()) return;
    std::string base = folder.format;
    // A job named abc in the NPC folder loads NPC\abc.spr and NPC\abc.act.
    base.replace(base.find("%s"), 2, names[static_cast<size_t>(job)]);
    SetSprite((base + ".spr").c_str());
    SetAct((base + ".act").c_str());
}

void CNpc::SetJobAndSex(int32_t job, int32_t sex, int32_t) {
    SetJobId(job);
    SetSex(sex);
    m_usePaletteName = 0;
}

void CNpc::RegisterPosition() {
    // The same test as in UnregisterPosition, so a cell is given back only if it was taken. The
    // job must not move in or out of the cellless group in between.
    if (!IsCellless(GetEffectiveJob())) CGameActor::RegisterPosition();
}

void CNpc::UnregisterPosition() {
    if (!IsCellless(GetEffectiveJob())) CGameActor::UnregisterPosition();
}

bool CNpc::HasHomunculusAI() const { return m_homunAI && m_homunAI->HasState(); }
bool CNpc::HasMercenaryAI() const { return m_mercenaryAI && m_mercenaryAI->HasState(); }

void CNpc::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
    if (message == actor_msgs::kStandingEnters) {
        // The base class takes the record first, and the visibility and emblem set below then
        // stand. A null record still reaches it.
        CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
        const auto* record = reinterpret_cast<const ActorAppearInfo*>(a1);
        if (!record) return;
        const int32_t job = record->job;
        // Job 139 takes no cell either, but is not hidden here.
        m_isVisible = job == 45 || job == 104 || job == 111 ? 0 : 1;
        SetGuildEmblem(record->guildId, record->emblemVersion);
        return;
    }
    if (message == actor_msgs::kNpcGauge) {
        SetGaugeValues(int32_t(a1), int32_t(a2));
        return;
    }
    // A mark sprite that ends by itself is no longer shown.
    if (message == actor_msgs::kChildGone && sender && sender == m_markSprite) {
        // CMsgEffect sends this message from its destructor, so the sender may only be compared,
        // not used. The message still goes on to the base class.
        m_markSprite = nullptr;
        m_markValue = 9999;
        m_markSubValue = 0;
    }
    CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
}

// Creates the gauge on the first message and only updates and moves it later. A companion's gauge
// ignores both arguments, as it is bound to the companion fields; another actor's gauge is given
// the two numbers each time.
void CNpc::SetGaugeValues(int32_t current, int32_t maximum) {
    UIWindow* gauge = nullptr;
    if (g_clientContext.SmallQueries().IsCompanionId(int(m_gid))) {
        CCompanions& c = g_clientContext.Companions();
        if (!m_companionGage) {
            m_companionGage = new UIPlayerGage;
            int height = 9;
            // Checked only while the gauge is created, so the actor kind has to be set before the
            // first gauge message.
            if (m_actorKind == 8) {
                // Passes addresses, so the gauge follows the values without further messages. The
                // companion data must outlive it.
                m_companionGage->SetFirstPair(&c.m_homunHp, &c.m_homunMaxHp);
                m_companionGage->SetSecondPair(&c.m_homunSp, &c.m_homunMaxSp);
                m_companionGage->SetThirdPair(&c.m_homunExp, &c.m_homunMaxExp);
                m_companionGage->m_kind = 8;
                height = 13;
            } else if (m_actorKind == 7) {
                // A pet shows only its hunger, in the third pair, where a homunculus shows
                // experience.
                m_companionGage->SetThirdPair(&c.m_petHungerValue, &c.m_petHungerMax);
                m_companionGage->m_kind = 7;
                height = 5;
            } else if (m_actorKind == 9 || m_actorKind == 10) {
                m_companionGage->SetFirstPair(&c.m_mercHp, &c.m_mercMaxHp);
                m_companionGage->SetSecondPair(&c.m_mercSp, &c.m_mercMaxSp);
            }
            m_companionGage->Create(60, height);
            g_windowMgr.AddWindowFront(m_companionGage);
        }
        gauge = m_companionGage;
    } else {
        if (!m_hpGauge) {
            m_hpGauge = new UIPcGage;
            m_hpGauge->Create(60, 5);
            g_windowMgr.AddWindowFront(m_hpGauge);
        }
        m_hpGauge->SetFirstPair(current, maximum);
        m_hpGauge->SetSecondPair(0, 0);
        gauge = m_hpGauge;
    }
    // The gauge is 60 wide, so 30 to the left centres it under the actor.
    gauge->Move(m_screenX - 30, m_screenY + ScaleY480(12));
}

void CNpc::UpdateGagePositions() {
    // The drop below the actor grows with its size on screen: 12 scaled pixels at scale 1.5 become
    // 18.
    const int y = m_screenY + int(float(ScaleY480(12)) * m_screenScale);
    // Either gauge may be missing, and the casts give both the one type the list needs.
    for (UIWindow* gauge : {static_cast<UIWindow*>(m_companionGage), static_cast<UIWindow*>(m_hpGauge)}) {
        if (!gauge) continue;
        gauge->Move(m_screenX - 30, y);
        // A companion's values can change behind the gauge's pointers without a message, so it is
        // redrawn even when it has not moved.
        gauge->Invalidate();
    }
    UpdateGagePos();
}
