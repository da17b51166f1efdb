// The job names of the character screens that depend on the account's sex or the service.
#include <initializer_list>

#include "app/client_info.h"
#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/player_name.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "login/login_mode.h"

namespace {

// A run of jobs named by a run of messages: jobs first..first+count-1, female and male message of
// the first job (each later job takes the next message); -1 leaves that sex's name alone.
struct JobRun {
    // {1, 12, 875, 862} gives jobs 1 to 12 the messages 875 to 886 for female and 862 to 873 for
    // male.
    int firstJob, count, female, male;
};

// clang-format off
constexpr JobRun kSexJobRuns[] = {
    {0, 1, 874, 861},       {1, 12, 875, 862},      {13, 1, 881, 868},      {14, 5, 964, 958},
    {19, 1, -1, 963},       {20, 1, 969, -1},       {21, 1, 964, 958},      {23, 1, 1116, 1115},
    {4001, 7, 977, 970},    {4008, 6, 990, 984},    {4014, 1, 990, 984},    {4015, 5, 1002, 996},
    {4020, 1, -1, 1001},    {4021, 1, 1007, -1},    {4022, 1, 1002, 996},   {4046, 1, 1118, 1117},
    {4047, 1, 1120, 1119},  {4048, 1, 1120, 1119},  {4049, 1, 1122, 1121},
};

struct SexNames {
    // Every job in the list gets the same pair of names.
    std::initializer_list<int> jobs;
    const char* male;
    const char* female;
};

// Read only for service type 12, after kSexJobRuns; the two tables share no job, so their order
// does not matter.
const SexNames kMiniNames[] = {
    {{4037, 4044}, "Mini Templ?io", "Mini Templ?ia"},     {{4030, 4036}, "Mini Cavaleiro", "Mini Cavaleira"},
    {{4027}, "Mini Novi?", "Mini Novi?"},                  {{4031}, "Mini Sacerdote", "Mini Sacerdotisa"},
    {{4038}, "Mini Monge", "Mini Monja"},                  {{4026}, "Mini Arqueiro", "Mini Arqueira"},
    {{4034}, "Mini Ca?dor", "Mini Ca?dora"},               {{4025}, "Mini Mago", "Mini Maga"},
    {{4032}, "Mini Bruxo", "Mini Bruxa"},                  {{4039}, "Mini S?io", "Mini S?ia "},
    {{4029}, "Mini Gatuno", "Mini Gatuna"},                {{4035}, "Mini Mercen?io", "Mini Mercen?ia"},
    {{4040}, "Mini Arruaceiro", "Mini Arruaceira"},       {{4028}, "Mini Mercador", "Mini Mercadora"},
    {{4033}, "Mini Ferreiro", "Mini Ferreira"},           {{24}, "Pistoleiro", "Pistoleira"},
};

// Jobs whose name is the same for both sexes, written for service type 12 only.
const std::pair<int, const char*> kMiniCommonNames[] = {
    {4023, "Mini Aprendiz"}, {4045, "S.Aprendiz - Jr."}, {4024, "Mini Espadachim"},
    {4042, "Mini Bardo"},    {4043, "Mini Odalisca"},    {4041, "Mini Alquimista"},
};
// clang-format on

}  // namespace

// Writes the names in layers, where a later block overwrites an earlier one: for service type 12,
// job 4046 first gets its SolMaru name and then message 1117 or 1118. Entries that no block writes
// keep what the map already held.
void CLoginMode::InitJobNameTable() {
    std::map<int, std::string>& names = g_clientContext.JobNameTables().m_jobNameTable;
    const int sex = g_clientContext.PlayerName().GetSex();
    // Any sex but 1 takes the female name wherever this flag decides.
    const bool male = sex == 1;
    if (g_serviceSettings.serviceType == 0) {
        names[4046] = male ? "솔마소년" : "솔마소녀";
        names[4047] = names[4048] = "嵐翔";
        names[4049] = "셰이드노터";
    } else {
        names[4046] = male ? "SolMaru Boy" : "SolMaru Girl";
    }
    names[4050] = male ? "Pelrin" : "Tosal";
    // The run table is used only for a sex of 0 or 1; with another value these services keep the
    // names set above.
    if ((g_serviceSettings.serviceType == 5 || g_serviceSettings.serviceType == 6 ||
         g_serviceSettings.serviceType == 12) &&
        (sex == 0 || sex == 1)) {
        for (const JobRun& run : kSexJobRuns) {
            const int first = male ? run.male : run.female;
            // Job 19 has only a male message and job 20 only a female one, so the other sex skips
            // that run.
            if (first < 0) continue;
            // For {4001, 7, 977, 970} and a male account, job 4003 is i = 2 and gets message 972.
            for (int i = 0; i < run.count; ++i) names[run.firstJob + i] = GetMsgStr(first + i);
        }
    }
    if (g_serviceSettings.serviceType == 12) {
        for (const auto& [job, name] : kMiniCommonNames) names[job] = name;
        // Any sex but 0 takes the male names here.
        for (const SexNames& entry : kMiniNames)
            for (int job : entry.jobs) names[job] = sex != 0 ? entry.male : entry.female;
    }
    // Replaces the name of job 4046 set at the top, so this block has to stay after it.
    if (g_serviceSettings.serviceType == 10) {
        names[4046] = GetMsgStr(male ? msg_texts::kMaleJob4046Text : msg_texts::kFemaleJob4046Text);
        names[4047] = names[4048] =
            GetMsgStr(male ? msg_texts::kMaleJob4047Text : msg_texts::kFemaleJob4047Text);
        names[4049] = GetMsgStr(male ? msg_texts::kMaleJob4049Text : msg_texts::kFemaleJob4049Text);
    }
}

// The sex is stored first because InitJobNameTable reads it back from the context; the other way
// round the table would be built for the previous sex.
void CLoginMode::SetSexAndJobNames(int sex) {
    g_clientContext.PlayerName().SetSex(sex);
    InitJobNameTable();
}
