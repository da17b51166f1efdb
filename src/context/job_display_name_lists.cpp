// The fixed display names of jobs and the names some services give instead.
#include "context/job_name_lists.h"

namespace {

// clang-format off
const NameRange kJobNames[] = {
    {0, 0, "Tironel"}, {1, 1, "Bladeson"}, {2, 2, "Vesperan"}, {3, 3, "Arrowen"}, {4, 4, "Votaren"},
    {5, 5, "Coinmark"}, {6, 6, "Vasko"}, {7, 7, "Valden"}, {8, 8, "Halward"}, {9, 9, "Quellar"},
    {10, 10, "Blacksmith"}, {11, 11, "Woodrun"}, {12, 12, "Shadrel"}, {13, 13, "Valden"},
    {14, 14, "Oathbear"}, {15, 15, "Kenro"}, {16, 16, "Lorin"}, {17, 17, "Corsa"}, {18, 18, "Alchemist"},
    {19, 19, "Lyrn"}, {20, 20, "Velira"}, {21, 21, "Oathbear"}, {23, 23, "Super Tyrel"},
    {24, 24, "Flintcaster"}, {25, 25, "Umbrin"}, {4001, 4001, "Tironel Prime"},
    {4002, 4002, "Bladeson Prime"}, {4003, 4003, "Vesperan Prime"}, {4004, 4004, "Arrowen Prime"},
    {4005, 4005, "Votaren Prime"}, {4006, 4006, "Coinmark Prime"}, {4007, 4007, "Vasko Prime"},
    {4008, 4008, "Liege Valden"}, {4009, 4009, "Prime Halward"}, {4010, 4010, "Prime Quellar"},
    {4011, 4011, "Silverwright"}, {4012, 4012, "Sharpeye"}, {4013, 4013, "Shadrel Brand"},
    {4014, 4014, "Liege Valden"}, {4015, 4015, "Aegisor"}, {4016, 4016, "Victar"}, {4017, 4017, "Scholast"},
    {4018, 4018, "Prowlin"}, {4019, 4019, "Genitor"}, {4020, 4020, "Motley"}, {4021, 4021, "Spindra"},
    {4022, 4022, "Aegisor"}, {4023, 4023, "Tyke"}, {4024, 4024, "Tyke Bladeson"},
    {4025, 4025, "Tyke Vesperan"}, {4026, 4026, "Tyke Arrowen"}, {4027, 4027, "Tyke Votaren"},
    {4028, 4028, "Tyke Coinmark"}, {4029, 4029, "Tyke Vasko"}, {4030, 4030, "Tyke Valden"},
    {4031, 4031, "Tyke Halward"}, {4032, 4032, "Tyke Quellar"}, {4033, 4033, "Tyke Ironwright"},
    {4034, 4034, "Tyke Woodrun"}, {4035, 4035, "Tyke Shadrel"}, {4036, 4036, "Tyke Valden"},
    {4037, 4037, "Tyke Oathbear"}, {4038, 4038, "Tyke Kenro"}, {4039, 4039, "Tyke Lorin"},
    {4040, 4040, "Tyke Corsa"}, {4041, 4041, "Tyke Philtrist"}, {4042, 4042, "Tyke Lyrn"},
    {4043, 4043, "Tyke Velira"}, {4044, 4044, "Tyke Oathbear"}, {4045, 4045, "Super Tyke"},
    {4046, 4046, "SolMaru Boy"}, {4047, 4048, "Orbit Brawler"}, {4049, 4049, "Shade Knotter"},
    {4050, 4050, "Tosal"}, {4051, 4051, "Grave Warden"}, {4052, 4052, "Gloom Gatherer"},
    {4054, 4054, "Glyph Valden"}, {4055, 4055, "Maelor"}, {4056, 4056, "Fenwalker"},
    {4057, 4057, "Grand Votary"}, {4058, 4058, "Gearjack"}, {4059, 4059, "Slc. Brand"},
    {4060, 4060, "Glyph Valden"}, {4061, 4061, "Maelor"}, {4062, 4062, "Fenwalker"},
    {4063, 4063, "Grand Votary"}, {4064, 4064, "Gearjack"}, {4065, 4065, "Slc. Brand"},
    {4066, 4066, "Crown Warder"}, {4067, 4067, "Thaumant"}, {4068, 4068, "Lutenor"},
    {4069, 4069, "Driftess"}, {4070, 4070, "Ozra"}, {4071, 4071, "Cultivor"}, {4072, 4072, "Dusk Runner"},
    {4073, 4073, "Crown Warder"}, {4074, 4074, "Thaumant"}, {4075, 4075, "Lutenor"},
    {4076, 4076, "Driftess"}, {4077, 4077, "Ozra"}, {4078, 4078, "Cultivor"}, {4079, 4079, "Dusk Runner"},
    {4080, 4081, "Glyph Valden"}, {4082, 4083, "Crown Warder"}, {4084, 4085, "Fenwalker"},
    {4086, 4087, "Gearjack"}, {4088, 4095, "Glyph Valden"}, {4096, 4096, "Tyke Glyph"},
    {4097, 4097, "Tyke Maelor"}, {4098, 4098, "Tyke Fenwalker"}, {4099, 4099, "Tyke Votary"},
    {4100, 4100, "Tyke Gearjack"}, {4101, 4101, "Tyke Brand"}, {4102, 4102, "Tyke Warder"},
    {4103, 4103, "Tyke Thaumant"}, {4104, 4104, "Tyke Lutenor"}, {4105, 4105, "Tyke Driftess"},
    {4106, 4106, "Tyke Ozra"}, {4107, 4107, "Tyke Cultivor"}, {4108, 4108, "Tyke Runner"},
    {4109, 4109, "Tyke Glyph"}, {4110, 4110, "Tyke Warder"}, {4111, 4111, "Fenwalker"},
    {4112, 4112, "Tyke Gearjack"}, {4190, 4190, "Super Tyrel"}, {4191, 4191, "Super Tyke"},
    {4211, 4211, "Hazumi"}, {4212, 4212, "Yomira"}, {6001, 6001, "NOL"}, {6002, 6002, "BORVAK"},
    {6003, 6003, "SKEWI"}, {6004, 6004, "PELLANDRIX"}, {6005, 6005, "NOL2"}, {6006, 6006, "BORVAK2"},
    {6007, 6007, "SKEWI2"}, {6008, 6008, "PELLANDRIX2"}, {6009, 6009, "NOL_H"}, {6010, 6010, "BORVAK_H"},
    {6011, 6011, "SKEWI_H"}, {6012, 6012, "PELLANDRIX_H"}, {6013, 6013, "NOL_H2"},
    {6014, 6014, "BORVAK_H2"}, {6015, 6015, "SKEWI_H2"}, {6016, 6016, "PELLANDRIX_H2"},
    {6017, 6026, "여\\활용병"}, {6027, 6036, "남\\창용병"}, {6037, 6046, "남\\검용병"}, {6048, 6048, "MER_IVRA"},
    {6049, 6049, "MER_BRAXEN"}, {6050, 6050, "MER_SELKA"}, {6051, 6051, "MER_DORVEN"},
    {6052, 6052, "MER_ELOWEN"},
};

// InitJobNames lays these rows over kJobNameList, so an id that is not listed keeps its fixed
// name. For service 1, job 4001 changes from "Tironel Prime" to "Prime Tironel", while 4008 stays
// "Liege Valden". The last row covers both 4047 and 4048 because the mount rules show 4047 as
// 4048, and the name must not change with the mount.
const NameRange kJobNamesService1[] = {
    {2, 2, "Vesper"}, {4001, 4001, "Prime Tironel"}, {4002, 4002, "Prime Bladeson"},
    {4003, 4003, "Prime Vesper"}, {4004, 4004, "Prime Arrowen"}, {4005, 4005, "Prime Votaren"},
    {4006, 4006, "Prime Coinmark"}, {4007, 4007, "Prime Vasko"}, {4011, 4011, "Masterwright"},
    {4017, 4017, "Lectorin"}, {4019, 4019, "Vitalist"}, {4020, 4020, "Lutenor"},
    {4047, 4048, "Haerang Master"},
};

// One name differs here: 4018 reads "Runner" instead of "Prowlin". Job 4072 has a row of its own
// in the fixed list and stays "Dusk Runner".
const NameRange kJobNamesService2[] = {
    {4018, 4018, "Runner"},
};

// The ids come in pairs, a job and the job it is shown as when mounted: 14 with 21, and 4037 with
// 4044. Changing one of a pair alone would make the name switch when the player mounts. Jobs 4015
// and 4022 are not listed, so both keep "Aegisor".
const NameRange kJobNamesService6[] = {
    {14, 14, "Shieldor"}, {21, 21, "Shieldor"}, {4037, 4037, "Tyke Shieldor"},
    {4044, 4044, "Tyke Shieldor"},
};

// These four rows have the same texts as in the service 1 table, but the tables are separate, so a
// change to one has to be repeated in the other if both services should keep the same name. Names
// that only service 1 reorders stay as they are here: 4001 is still "Tironel Prime".
const NameRange kJobNamesService7[] = {
    {4011, 4011, "Masterwright"}, {4017, 4017, "Lectorin"}, {4019, 4019, "Vitalist"},
    {4020, 4020, "Lutenor"},
};
// clang-format on

}  // namespace

// The span takes its length from the array, so a new row needs no count changed. It only points at
// the rows, which live as long as the program. Ids between the rows, such as 22 and 4053, keep the
// default text that Fill wrote into m_jobNames before the ranges were applied.
const std::span<const NameRange> kJobNameList = kJobNames;

// The result holds only the differences and is no full table. It has to be applied after Fill,
// which resets every entry and would wipe the variants out.
std::span<const NameRange> JobNameVariants(int serviceType) {
    switch (serviceType) {
        case 1: return kJobNamesService1;
        case 2: return kJobNamesService2;
        case 6: return kJobNamesService6;
        case 7: return kJobNamesService7;
        // An empty span makes Apply loop over nothing, so the fixed names stand for every other
        // service.
        default: return {};
    }
}
