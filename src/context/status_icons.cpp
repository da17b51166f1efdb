// The picture file of each state on the player's status bar: the Lua data first, else the
// built-in table of the "effect\" folder.
#include "context/status_icons.h"
#include "context/client_context.h"
#include "context/job_rules.h"
#include "context/lua_data_files.h"

namespace {

// States first..last of one display group show the same picture.
struct StatusIconRow {
    // Both ends are inclusive, so a row for a single state repeats its number: {8, 8} matches
    // state 8 alone, while {247, 249} matches 247, 248 and 249. A row with first above last would
    // match nothing.
    uint32_t first, last;
    // A string literal, so the pointer handed out stays valid for the whole run and the caller
    // must not free it. Several rows may name the same file when their states are not adjacent, as
    // 241, 271 and 491 do in group 0.
    const char* file;
};

// clang-format off
constexpr StatusIconRow kStatusIconGroup0[] = {
    {8, 8, "effect\\늪수렁.tga"}, {13, 13, "effect\\재빠름저하.tga"}, {401, 401, "effect\\재빠름저하.tga"},
    {32, 32, "effect\\갑옷파괴.tga"}, {33, 33, "effect\\무기파괴.tga"}, {34, 34, "effect\\환각.tga"},
    {35, 35, "effect\\무게50이상.tga"}, {36, 36, "effect\\무게90이상.tga"}, {50, 50, "effect\\디베스트웨폰.tga"},
    {51, 51, "effect\\디베스트쉴드.tga"}, {52, 52, "effect\\디베스트아머.tga"}, {53, 53, "effect\\디베스트헬름.tga"},
    {90, 90, "effect\\불꽃발사대.tga"}, {102, 102, "effect\\영광송.tga"},
    {241, 241, "effect\\Str_gogi.tga"}, {271, 271, "effect\\Str_gogi.tga"}, {491, 491, "effect\\Str_gogi.tga"},
    {242, 242, "effect\\Agi_gogi.tga"}, {272, 272, "effect\\Agi_gogi.tga"}, {495, 495, "effect\\Agi_gogi.tga"},
    {243, 243, "effect\\Vit_gogi.tga"}, {273, 273, "effect\\Vit_gogi.tga"}, {493, 493, "effect\\Vit_gogi.tga"},
    {244, 244, "effect\\Dex_gogi.tga"}, {274, 274, "effect\\Dex_gogi.tga"}, {494, 494, "effect\\Dex_gogi.tga"},
    {245, 245, "effect\\Int_gogi.tga"}, {275, 275, "effect\\Int_gogi.tga"}, {492, 492, "effect\\Int_gogi.tga"},
    {246, 246, "effect\\Luk_gogi.tga"}, {276, 276, "effect\\Luk_gogi.tga"}, {496, 496, "effect\\Luk_gogi.tga"},
    {247, 249, "effect\\gogi.tga"}, {313, 313, "effect\\gogi.tga"}, {250, 250, "effect\\exp.tga"},
    {251, 251, "effect\\death.tga"}, {252, 252, "effect\\item.tga"}, {298, 298, "effect\\마인드토닉.tga"},
    {312, 312, "effect\\job.tga"}, {636, 636, "effect\\job.tga"}, {476, 476, "effect\\npc_infernalmight.tga"},
    {621, 621, "effect\\변신.tga"}, {637, 637, "effect\\NORECOVER.TGA"}, {662, 663, "effect\\icon02.tga"},
    {664, 664, "effect\\wtcscroll.tga"}, {721, 721, "effect\\REBOUND.tga"}, {730, 730, "effect\\duskraven.tga"},
};

// Rows are gathered by picture rather than sorted by state, so 147 follows 23 and 632-635 comes
// before 110; a lookup has to scan and cannot bisect. One picture can need several ranges with
// gaps between them: 212-236 and 239-240 share a file, while 237 and 238 have no row here and give
// null. State 0 is an ordinary state with its own row, not a marker for none.
constexpr StatusIconRow kStatusIconGroup1[] = {
    {0, 0, "effect\\자극술.tga"}, {1, 1, "effect\\인듀어.tga"}, {2, 2, "effect\\양손재촉.tga"},
    {4, 4, "effect\\하이딩.tga"}, {5, 5, "effect\\클로킹.tga"}, {6, 6, "effect\\독바르기.tga"},
    {7, 7, "effect\\독반격.tga"}, {23, 23, "effect\\격분질주.tga"}, {147, 147, "effect\\격분질주.tga"},
    {24, 24, "effect\\무기완숙.tga"}, {25, 25, "effect\\과신강화.tga"}, {26, 26, "effect\\극대출력.tga"},
    {58, 58, "effect\\자동막기.tga"}, {59, 59, "effect\\반사방패.tga"}, {62, 62, "effect\\디펜더.tga"},
    {65, 65, "effect\\자동영창.tga"}, {68, 68, "effect\\창재촉.tga"}, {91, 91, "effect\\서리무기.tga"},
    {92, 92, "effect\\번개장전.tga"}, {97, 97, "effect\\영광송.tga"}, {205, 205, "effect\\영광송.tga"},
    {212, 236, "effect\\영광송.tga"}, {239, 240, "effect\\영광송.tga"}, {254, 262, "effect\\영광송.tga"},
    {264, 270, "effect\\영광송.tga"}, {104, 104, "effect\\ICON10.tga"}, {106, 106, "effect\\ICON08.tga"},
    {632, 635, "effect\\ICON08.tga"}, {110, 110, "effect\\ICON05.tga"}, {473, 473, "effect\\ICON05.tga"},
    {112, 112, "effect\\I_깔개.tga"}, {114, 114, "effect\\I_맹독.tga"}, {115, 115, "effect\\ICON09.tga"},
    {116, 116, "effect\\ICON06.tga"}, {117, 117, "effect\\ICON03.tga"}, {118, 118, "effect\\ICON07.tga"},
    {120, 120, "effect\\ICON04.tga"}, {121, 122, "effect\\ICON01.tga"}, {124, 124, "effect\\출혈상태.tga"},
    {125, 125, "effect\\관절공격.tga"}, {130, 130, "effect\\부모님고마워요.tga"},
    {314, 314, "effect\\부모님고마워요.tga"}, {132, 132, "effect\\철벽불파.tga"},
    {135, 135, "effect\\i_GUSTSWEEP.tga"}, {137, 137, "effect\\i_AXEDROP.tga"}, {139, 139, "effect\\i_SPINHEEL.tga"},
    {141, 141, "effect\\i_COUNTER.tga"}, {143, 143, "effect\\i_DODGE.tga"}, {145, 145, "effect\\i_RUN.tga"},
    {146, 146, "effect\\i_p_DARK.tga"}, {148, 148, "effect\\i_p_TELE.tga"}, {150, 150, "effect\\PLUSATTACKPOWER.tga"},
    {156, 156, "effect\\i_VESHIM.tga"}, {157, 157, "effect\\i_TOLUA.tga"}, {158, 158, "effect\\i_MIRENA.tga"},
    {161, 161, "effect\\i_ONEHAND.tga"}, {414, 414, "effect\\i_ONEHAND.tga"}, {169, 169, "effect\\i_DAYSOLACE.tga"},
    {170, 170, "effect\\i_NIGHTSOLACE.tga"}, {171, 171, "effect\\i_SKYSOLACE.tga"}, {181, 181, "effect\\I_보존술.tga"},
    {182, 182, "effect\\I_추격힘.tga"}, {186, 186, "effect\\I_겹영창.tga"}, {188, 188, "effect\\I_초과극.tga"},
    {191, 191, "effect\\I_점술패.tga"}, {573, 573, "effect\\I_점술패.tga"}, {197, 197, "effect\\i_shrink.tga"},
    {198, 198, "effect\\i_glareburst.tga"}, {200, 201, "effect\\i_tightbind.tga"}, {203, 203, "effect\\i_MADNESS.tga"},
    {204, 204, "effect\\i_FEVER.tga"}, {206, 206, "effect\\i_HAKUMO.tga"}, {207, 207, "effect\\i_KAGEMI.tga"},
    {208, 208, "effect\\i_KIO.tga"}, {209, 209, "effect\\i_ADJUSTMENT.tga"}, {210, 210, "effect\\i_ACCURACY.tga"},
    {263, 263, "effect\\죽은척하기.tga"}, {282, 282, "effect\\slowcast.tga"}, {286, 286, "effect\\criticalwound.tga"},
    {290, 290, "effect\\물리보호물약.tga"}, {291, 291, "effect\\마법보호물약.tga"}, {292, 292, "effect\\회복촉진물약.tga"},
    {293, 293, "effect\\작은활력수.tga"}, {670, 670, "effect\\작은활력수.tga"}, {294, 294, "effect\\중간활력수.tga"},
    {578, 578, "effect\\중간활력수.tga"}, {295, 295, "effect\\연마제.tga"}, {296, 296, "effect\\허상의잔.tga"},
    {297, 297, "effect\\대환단.tga"}, {299, 299, "effect\\태청단.tga"}, {300, 300, "effect\\SP절약물약.tga"},
    {301, 301, "effect\\전상태내성물약.tga"}, {302, 302, "effect\\캐시갑옷속성부여.tga"},
    {304, 304, "effect\\npc_infernalmight.tga"}, {316, 316, "effect\\GD_IMBUE.tga"}, {318, 318, "effect\\GD_VELKAR.tga"},
    {319, 319, "effect\\GD_THORNAX.tga"}, {320, 320, "effect\\GD_HALVEN.tga"}, {321, 321, "effect\\GD_ILMA.tga"},
    {322, 322, "effect\\GD_EVRIN.tga"}, {323, 323, "effect\\GD_ORVAS.tga"}, {333, 333, "effect\\독칠무기.tga"},
    {334, 334, "effect\\환영걸음.tga"}, {336, 336, "effect\\레스티투오.tga"}, {337, 337, "effect\\무기막기.tga"},
    {341, 341, "effect\\감각둔화독.tga"}, {343, 343, "effect\\감각둔화독.tga"}, {342, 342, "effect\\신경둔화독.tga"},
    {344, 344, "effect\\허약독.tga"}, {345, 345, "effect\\킥킥버섯.tga"}, {346, 346, "effect\\상처부패독.tga"},
    {347, 347, "effect\\고열독.tga"}, {348, 348, "effect\\잊음의재.tga"}, {349, 349, "effect\\거머리.tga"},
    {351, 351, "effect\\RIMEHAZE.tga"}, {352, 352, "effect\\FW_DREADWIND.tga"}, {354, 354, "effect\\BOGOFDEPTHS.tga"},
    {355, 355, "effect\\LEARNEDCHANT.tga"}, {361, 361, "effect\\가속폭주.tga"}, {362, 362, "effect\\호버링.tga"},
    {368, 368, "effect\\BOSSCARD_KUMOHAN.tga"}, {369, 369, "effect\\BOSSCARD_HIVEQUEEN.tga"},
    {370, 370, "effect\\BOSSCARD_GRUNTCHAMP.tga"}, {371, 371, "effect\\BOSSCARD_GRUNTKING.tga"},
    {373, 373, "effect\\열폭주.tga"}, {374, 374, "effect\\형상전환.tga"}, {375, 375, "effect\\열상탐지.tga"},
    {377, 377, "effect\\무속성장벽.tga"}, {379, 379, "effect\\은폐장막.tga"}, {381, 381, "effect\\EFST_ATK.tga"},
    {383, 383, "effect\\EFST_ATK.tga"}, {382, 382, "effect\\EFST_DEF.tga"}, {384, 384, "effect\\EFST_DEF.tga"},
    {385, 385, "effect\\재현술.tga"}, {386, 387, "effect\\EFST_MATK.tga"}, {611, 611, "effect\\EFST_MATK.tga"},
    {388, 388, "effect\\str_gogi.tga"}, {389, 389, "effect\\int_gogi.tga"}, {390, 390, "effect\\VG_MIRRORHARM.tga"},
    {391, 391, "effect\\선봉의기세.tga"}, {393, 393, "effect\\자동그늘영창.tga"}, {394, 394, "effect\\그늘형상.tga"},
    {396, 396, "effect\\VG_WARDCHARM_방.tga"}, {397, 397, "effect\\VG_WARDCHARM_마.tga"},
    {398, 398, "effect\\VG_WARDCHARM_연.tga"}, {399, 399, "effect\\몸칠하기.tga"}, {402, 402, "effect\\VG_GRANDEUR.tga"},
    {403, 403, "effect\\투명화술.tga"}, {404, 404, "effect\\치명감염.tga"}, {405, 405, "effect\\CW_RALLYING.tga"},
    {407, 407, "effect\\status_407.tga"}, {408, 408, "effect\\status_408.tga"},
    {409, 409, "effect\\status_409.tga"}, {410, 410, "effect\\와룡비상.tga"},
    {411, 411, "effect\\status_411.tga"}, {412, 412, "effect\\status_412.tga"},
    {413, 413, "effect\\status_413.tga"}, {415, 415, "effect\\status_415.tga"},
    {418, 418, "effect\\status_418.tga"}, {421, 421, "effect\\status_421.tga"},
    {423, 423, "effect\\ICON02.tga"}, {579, 579, "effect\\ICON02.tga"}, {425, 425, "effect\\맥점구.tga"},
    {426, 426, "effect\\맥점반.tga"}, {427, 427, "effect\\맥점활.tga"}, {429, 429, "effect\\회전춤사위.tga"},
    {430, 430, "effect\\연인들을위한교향시.tga"}, {435, 435, "effect\\안식의몽결가.tga"},
    {436, 436, "effect\\돌고도는대지의소리.tga"}, {437, 437, "effect\\얼음결정비.tga"},
    {438, 438, "effect\\부끄런날의침울.tga"}, {439, 439, "effect\\기운의노래.tga"}, {440, 440, "effect\\독운살.tga"},
    {441, 441, "effect\\들개와함께돌기.tga"}, {442, 442, "effect\\물레방아로돌진.tga"},
    {443, 443, "effect\\산울림의노래.tga"}, {444, 444, "effect\\화음맞춤.tga"}, {445, 445, "effect\\타격부여.tga"},
    {446, 446, "effect\\워머.tga"}, {447, 447, "effect\\월광의소야곡.tga"}, {448, 448, "effect\\금요밤열광.tga"},
    {450, 450, "effect\\분석술.tga"}, {451, 451, "effect\\미르단의이슬.tga"}, {452, 452, "effect\\가라앉는선율.tga"},
    {453, 453, "effect\\함성너머로.tga"}, {454, 454, "effect\\끝없는콧노래.tga"}, {461, 461, "effect\\수레가속.tga"},
    {463, 463, "effect\\엉겅퀴올가미.tga"}, {472, 472, "effect\\성사의식.tga"},
    {583, 583, "effect\\all_elders_might.tga"}, {622, 622, "effect\\앉기.tga"}, {638, 638, "effect\\SETDEF.TGA"},
    {640, 640, "effect\\SETDEF.TGA"}, {695, 695, "effect\\ArrowN.tga"},
};

// A state is found only under the group whose table lists it. State 93 has its row here, so asking
// for it with group 1 gives null even though its neighbours 91 and 92 are listed there. A new row
// therefore has to go into the table of the group the caller passes.
constexpr StatusIconRow kStatusIconGroup2[] = {
    {3, 3, "effect\\정신집중술.tga"}, {27, 27, "effect\\라이딩.tga"}, {613, 613, "effect\\라이딩.tga"},
    {28, 28, "effect\\팔콘.tga"}, {29, 29, "effect\\죽은척하기.tga"}, {30, 30, "effect\\큰소리외침.tga"},
    {31, 31, "effect\\기력외피.tga"}, {37, 40, "effect\\공속물약.tga"}, {54, 54, "effect\\약품보호막[웨폰].tga"},
    {55, 55, "effect\\약품보호막[쉴드].tga"}, {56, 56, "effect\\약품보호막[아머].tga"},
    {57, 57, "effect\\약품보호막[헬름].tga"}, {93, 93, "effect\\지진무기.tga"},
    {151, 151, "effect\\PLUSMAGICPOWER.tga"}, {357, 357, "effect\\wolfmount.tga"}, {639, 639, "effect\\SETMDEF.TGA"},
    {641, 641, "effect\\SETMDEF.TGA"}, {647, 647, "effect\\ASPDCASH.TGA"}, {650, 650, "effect\\VORMELANTE.TGA"},
};

// States 17 and 64 share one picture here, and kStatusIconJobRows replaces both with one shared
// picture too; changing only one of the rows would make the two states look different. The range
// 41-42 repeats the picture of 12 and 289 because the numbers do not adjoin.
constexpr StatusIconRow kStatusIconGroup3[] = {
    {9, 9, "effect\\성종가호.tga"}, {10, 10, "effect\\블레싱.tga"}, {11, 11, "effect\\시그나사크라.tga"},
    {12, 12, "effect\\재빠름향상.tga"}, {41, 42, "effect\\재빠름향상.tga"}, {289, 289, "effect\\재빠름향상.tga"},
    {14, 14, "effect\\독지연.tga"}, {15, 15, "effect\\도나티오팔마.tga"}, {16, 16, "effect\\보티비움.tga"},
    {17, 17, "effect\\룩스아쿠아.tga"}, {64, 64, "effect\\룩스아쿠아.tga"}, {18, 18, "effect\\오렌사비.tga"},
    {19, 19, "effect\\세렌케바리온.tga"}, {20, 20, "effect\\찬양송.tga"}, {21, 21, "effect\\영광송.tga"},
    {22, 22, "effect\\영원낙인.tga"}, {61, 61, "effect\\하늘의뜻.tga"}, {87, 87, "effect\\IRONFRAME.tga"},
    {577, 577, "effect\\세라4.tga"}, {580, 580, "effect\\에이라1.tga"}, {581, 581, "effect\\에이라2.tga"},
    {584, 584, "effect\\에레노아1_1.tga"}, {605, 605, "effect\\디이터1.tga"}, {606, 606, "effect\\디이터2.tga"},
    {607, 607, "effect\\디이터4.tga"}, {608, 608, "effect\\디이터5.tga"},
    {618, 618, "effect\\exp_보들도_고양이캔.tga"}, {658, 658, "effect\\PSIFIEND.tga"},
    {715, 715, "effect\\SIGRA_SONG.tga"}, {716, 716, "effect\\OFFERTORIUM.tga"},
    {717, 717, "effect\\MINDFORCE_SURGE.tga"}, {720, 720, "effect\\MAX_OVERDRIVE.tga"},
    {722, 722, "effect\\BOUNDLESS.tga"}, {723, 723, "effect\\LIEGES_FAVOR.tga"},
};

// The pictures a player of jobs 4046-4049 sees instead, by group and state.
struct StatusIconJobRow {
    // Has to equal the group passed to GetEfstImgFileName. The state alone is not enough for a
    // match.
    int group;
    // One exact state, not a range as in StatusIconRow; states 17 and 64 therefore take a row each
    // although their picture is the same.
    uint32_t state;
    // Returned in place of the group table's file, so a null here would hide the icon instead of
    // falling back to the table.
    const char* file;
};
// Each of these pairs also has a row in its group's table, which is what players of other jobs
// see. Taking a row out here gives these jobs the common picture again, not an empty slot.
constexpr StatusIconJobRow kStatusIconJobRows[] = {
    {0, 90, "effect\\i_p_FIRE.tga"}, {1, 91, "effect\\i_p_WATER.tga"}, {1, 92, "effect\\i_p_WIND.tga"},
    {2, 93, "effect\\i_p_EARTH.tga"}, {3, 17, "effect\\i_p_SAINT.tga"}, {3, 64, "effect\\i_p_SAINT.tga"},
};
// clang-format on

template <size_t N>
const char* FindStatusIcon(const StatusIconRow (&rows)[N], uint32_t state) {
    // The first matching row wins, so if two ranges overlapped, the earlier one would decide. For
    // state 263 in group 1, the range 254-262 fails at its upper end and 264-270 at its lower end,
    // and the scan goes on to the row of 263 itself.
    for (const StatusIconRow& row : rows)
        if (state >= row.first && state <= row.last) return row.file;
    // Null means that this group has no picture for the state. Callers have to test for it before
    // using the name.
    return nullptr;
}

}  // namespace

// Asks three sources in a fixed order and returns the first answer: the Lua function, then the job
// rows, then the table of the group. The order matters because the job rows repeat pairs that the
// tables also hold; with the tables first, they would never be reached.
const char* CStatusIcons::GetEfstImgFileName(uint32_t state, int group) {
    // Set before the call so that the test after it reads a valid pointer even if the call stores
    // nothing. The Lua function gets the state and the group, in that order, and its one string
    // result comes back through this pointer.
    const char* name = "";
    // A missing function is reported once per run by the host; the built-in table answers then.
    CallLuaFunction(g_clientContext.LuaDataFiles().m_luaHost.get(), "GetEFSTImgFileName", "dd>s",
                    static_cast<int>(state), group, &name);
    // A null or empty name counts as no answer and leads on to the built-in data. The null test
    // has to come first, since the second test reads the first character. A name from Lua also
    // wins over the job rows below, whatever the player's job.
    if (name && *name) return name;
    // Looked up only once Lua has given no name, as nothing before this point depends on the job.
    const int job = g_clientContext.JobRules().GetEffectiveJob();
    // Both ends belong to the range: 4046 and 4049 use the job rows, while 4045 and 4050 go
    // straight to the group tables.
    if (job >= 4046 && job <= 4049) {
        // With group 3 and state 64 the last row matches and its picture is returned; with group 3
        // and state 10 no row matches, and control falls through to the switch, which finds the
        // common picture.
        for (const StatusIconJobRow& row : kStatusIconJobRows)
            if (row.group == group && row.state == state) return row.file;
    }
    // The tables differ in length and so in type, and each case calls its own instance of
    // FindStatusIcon with the length deduced. A new group needs a table and a case here.
    switch (group) {
        case 0: return FindStatusIcon(kStatusIconGroup0, state);
        case 1: return FindStatusIcon(kStatusIconGroup1, state);
        case 2: return FindStatusIcon(kStatusIconGroup2, state);
        case 3: return FindStatusIcon(kStatusIconGroup3, state);
        // A group outside 0-3, negative ones included, has no table and gives null, the same
        // result as an unlisted state.
        default: return nullptr;
    }
}
