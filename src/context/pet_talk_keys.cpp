// The word keys of the talk tables, the pet's hunger and intimacy levels and words, its talk id and
// its emotion table.
#include <cstring>

#include "context/client_context.h"
#include "context/player_name.h"
#include "context/talk_tables.h"

namespace {

// Ties a pet's job number to its word key. Two jobs may share a key, as 1519 and 1631 do, so a key
// cannot be turned back into one job.
struct PetKindKeyRow {
    int job;
    const char* key;
};

// clang-format off
constexpr PetKindKeyRow kPetKindKeys[] = {
    {1011, "flitfly"}, {1014, "fungle"}, {1019, "korakorak"}, {1023, "grunt_fighter"}, {1026, "vengul"},
    {1029, "nephra"}, {1031, "pojellop"}, {1035, "stalk_gnat"}, {1040, "MUDHULK"}, {1042, "iron_flitfly"},
    {1049, "pecklet"}, {1052, "chirpet"}, {1056, "fumkin"}, {1057, "swingo"}, {1063, "lunatic"},
    {1077, "venom_fungle"}, {1101, "goatlord_j"}, {1107, "dune_jackal_pup"}, {1109, "devlinkit"},
    {1110, "hobgeist"}, {1113, "dribs"}, {1122, "hobkin_1"}, {1123, "hobkin_2"}, {1125, "hobkin_4"},
    {1143, "STRINGDOLL"}, {1148, "OPHIDRA"}, {1155, "pyoro"}, {1167, "tusker_cub"}, {1170, "damiro"},
    {1179, "HUSHLING"}, {1188, "pel_rin"}, {1200, "qwyrtlisk"}, {1208, "roam_blade"}, {1242, "MOLLIN"},
    {1245, "hobkine_yule"}, {1275, "maidra"}, {1299, "HOBKIN_CHIEF"}, {1370, "DUSKSIREN"},
    {1374, "DUSKCHARMER"}, {1379, "DREAD_STEED"}, {1382, "fiendlet"}, {1385, "wyrmlet_"},
    {1401, "SHADOWKIN"}, {1404, "SAKURA_DOLLY"}, {1416, "SPITE_DRYAD"}, {1495, "PEBBLE_LOBBER"},
    {1504, "HEADLESSER"}, {1505, "NOCTI_RIRA"}, {1513, "DESK_CLERK"}, {1519, "HWA_RIN"},
    {1586, "FERN_KIT"}, {1630, "HANSORI_"}, {1631, "HWA_RIN"}, {1815, "event_dumpling"}, {1837, "PUK"},
    {1879, "PENUMBRA_P"}, {1963, "P_HWA_RIN"}, {2200, "J_MOKORI"}, {2210, "YULE_MOONHOP"},
    {2313, "KAPRELANG"}, {2336, "HEARTHKIN"}, {2398, "LITTLE_JELLOP"},
};

// [hunger level][intimacy level][situation]; -1 is no emotion.
constexpr int32_t kPetEmotions[5][5][7] = {
    {{32, 32, 29, 29, 6, 23, 0}, {32, 32, 29, 29, 6, 6, 4}, {20, 32, -1, 32, 4, 20, 9},
     {33, -1, -1, 9, 20, 9, 5}, {18, -1, -1, 20, 33, 2, 5}},
    {{20, 32, 29, 29, 32, 32, 0}, {20, 32, -1, 32, 29, 32, 32}, {33, -1, -1, 9, 20, 9, 5},
     {18, -1, -1, 20, 33, 2, 5}, {15, -1, -1, 19, 3, 2, 21}},
    {{32, 32, -1, 32, 29, 4, 0}, {20, -1, -1, 9, 9, 9, 20}, {33, -1, -1, 20, 33, 2, 5},
     {18, -1, -1, 19, 18, 2, 21}, {15, 21, -1, 23, 14, 33, 21}},
    {{32, -1, -1, 9, 9, 9, 0}, {32, -1, -1, 20, 20, 20, 9}, {20, -1, -1, 19, 21, 2, 5},
     {33, 21, 19, 23, 3, 33, 21}, {18, 21, 26, 28, 30, 22, 18}},
    {{23, -1, -1, 20, 20, 20, 0}, {32, -1, -1, 19, 20, 0, 0}, {32, 21, 19, 23, 18, 33, 21},
     {20, 21, 26, 28, 3, 18, 18}, {20, 21, 26, 28, 30, 18, 30}},
};
// clang-format on

constexpr const char* kPetHungerKeys[] = {"hungry", "bit_hungry", "noting", "full", "so_full"};
// Indexed by situation, 0 to 10. The emotion table has only situations 0 to 6, so 7 to 10 have a
// word but no emotion.
constexpr const char* kPetSituationKeys[] = {"feeding",  "hunting",  "danger",  "dead",
                                             "stand",    "perfor_s", "levelup", "perfor_1",
                                             "perfor_2", "perfor_3", "connect"};
// The index is the monster situation, so the order is fixed; GetMonsterSituationKey repeats the
// last index, 6, and must change with the length.
constexpr const char* kMonsterSituationKeys[] = {"attack", "castskill", "useskill", "skillattacked",
                                                 "hp50",   "hp25",      "dead"};

// The hunger scale's bands, shared by the intimacy scale at a tenth of its value.
int PetScaleLevel(unsigned value) {
    // Both ends of a band belong to it: 90 is level 3 and 91 is level 4. Values of 10 or less fall
    // through to level 0, and so does everything above 100, including a negative number converted
    // to unsigned.
    if (value >= 91 && value <= 100) return 4;
    if (value >= 76 && value <= 90) return 3;
    if (value >= 26 && value <= 75) return 2;
    if (value >= 11 && value <= 25) return 1;
    return 0;
}

// Both low and high are inside the band.
struct PetTextBand {
    int low, high;
    const char* text;
};

// Takes exactly five bands and answers the first that holds the value, or other when none does.
// The text is not copied, so it must outlive the call; the callers pass literals.
const char* PetBandText(int value, const PetTextBand (&bands)[5], const char* other) {
    for (const PetTextBand& band : bands)
        if (value >= band.low && value <= band.high) return band.text;
    return other;
}

}  // namespace

const char* CTalkTables::GetPetHungerKey(int level) {
    // Level 0 and levels outside the table share the first key: 4 gives "so_full", while 5 and -1
    // give "hungry".
    return level >= 1 && level <= 4 ? kPetHungerKeys[level] : kPetHungerKeys[0];
}

// A linear search, so the order of the rows does not matter. A job without a row gets "jellop",
// and the result is never null.
const char* CTalkTables::GetPetKindKey(int job) {
    for (const PetKindKeyRow& row : kPetKindKeys)
        if (row.job == job) return row.key;
    return "jellop";
}

const char* CTalkTables::GetPetSituationKey(int situation) {
    // The bound must follow the length of kPetSituationKeys: 10 gives "connect", 11 gives
    // "normal".
    return situation >= 0 && situation <= 10 ? kPetSituationKeys[situation] : "normal";
}

// Unlike the pet keys there is no fallback word: a situation outside 0 to 6 gives null, which the
// caller must check for.
const char* CTalkTables::GetMonsterSituationKey(int situation) {
    return situation >= 0 && situation <= 6 ? kMonsterSituationKeys[situation] : nullptr;
}

int CTalkTables::GetPetHungerLevel(unsigned hunger) { return PetScaleLevel(hunger); }

int CTalkTables::GetPetIntimacyLevel(int intimacy) {
    // The division drops the remainder: 109 becomes 10 and level 0, 110 becomes 11 and level 1,
    // 1000 becomes 100 and level 4.
    return PetScaleLevel(static_cast<unsigned>(intimacy / 10));
}

std::string CTalkTables::GetPetHungerText(int hunger) {
    static constexpr PetTextBand kBands[] = {{0, 10, "배고픔"},
                                             {11, 25, "출출함"},
                                             {26, 75, "보통"},
                                             {76, 90, "배부름"},
                                             {91, 100, "아주 배부름"}};
    // The bands leave no gap between 0 and 100, so the last text is for a negative hunger or one
    // above 100.
    return PetBandText(hunger, kBands, "몰라요.");
}

std::string CTalkTables::GetPetIntimacyText(int intimacy) {
    // These bands are on the undivided value, so their edges differ from those of
    // GetPetIntimacyLevel: 105 is in the second band here but still level 0 there.
    static constexpr PetTextBand kBands[] = {{0, 100, "서먹서먹함"},
                                             {101, 250, "어색함"},
                                             {251, 750, "보통"},
                                             {751, 900, "친함"},
                                             {901, 1000, "절친함"}};
    return PetBandText(intimacy, kBands, "저는 모릅니다아아아.");
}

int CTalkTables::MakePetTalkId(int job, int situation, int hunger) const {
    // Packs the parts into decimal places: job 1011, situation 2, hunger 3 and sex 1 make 1011231.
    // Each part keeps its own digit only while situation and hunger are 0 to 9.
    return job * 1000 + situation * 100 + hunger * 10 + g_clientContext.PlayerName().GetSex();
}

// Must run before GetPetEmotion, which reads the member and not the constant. The size is taken
// from the member, so both tables must keep the same shape and element type.
void CTalkTables::InitPetEmotionTable() { std::memcpy(m_petEmotions, kPetEmotions, sizeof m_petEmotions); }

int CTalkTables::GetPetEmotion(int hunger, int intimacy, int situation) const {
    // Levels come from the server's echo too; one outside the table has no emotion.
    if (hunger < 0 || hunger > 4 || intimacy < 0 || intimacy > 4 || situation < 0 || situation > 6) return -1;
    const int32_t entry = m_petEmotions[hunger][intimacy][situation];
    // The -1 has to be caught before scaling, which would make it -8. Levels 2 and 2 with
    // situation 0 hold 33 and give 332; an entry of 0 is a real emotion and gives 2.
    return entry == -1 ? -1 : entry * 10 + 2;
}
