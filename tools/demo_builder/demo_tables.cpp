// The demo's text tables: the login map and the field, named; the login map with music, view point
// and fog, on a one-group world map; the map types' properties; the pet and monster talk tables; the
// item tables, empty.
#include "demo_tables.h"

#include "core/msg_string_table.h"

namespace {

// Map types 0-2, one row of 27 property values each; type 1 allows attacking outside the party.
std::string DemoMapInfoTable() {
    std::string script = "// one row per map type: property values 0-26\r\n";
    for (int type = 0; type <= 2; ++type) {
        for (int id = 0; id < 27; ++id) script += (type == 1 && id == 7) ? "1 " : "0 ";
        script += "\r\n";
    }
    return script;
}

// The talk tables keep their names and texts mirrored, as the Korean service reads them.
std::string DemoTalkTable(std::string xml) {
    MirrorLetters(xml.data());
    return xml;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoTableFiles() {
    return {
        {"data\\mapNameTable.txt",
         "// map file name#display name#\r\nlogin.rsw#Demo Square#\r\ndemo_field.rsw#Demo Field#\r\n"},
        {"data\\mp3NameTable.txt", "// map file name#music file#\r\nlogin.rsw#bgm\\01.mp3#\r\n"},
        {"data\\indoorRswTable.txt", "// maps under a roof\r\n"},
        {"data\\BuyingStoreItemList.txt", "// items a buying store may buy\r\n501#502#\r\n"},
        {"data\\mapPosTable.txt",
         "1@\r\n0#login.rsw#600#450#680#530#\r\n0#demo_field.rsw#760#380#880#470#\r\n"},
        {"data\\MapInfoTable.scp", DemoMapInfoTable()},
        {"data\\ViewPointTable.txt",
         "// map, least distance, distance span, start distance, longitudes least, most, "
         "start, latitudes most, least, start\r\nlogin.rsw#230#170#300#-180#180#0#-25#-65#-45#\r\n"},
        {"data\\PetTalkTable.xml",
         DemoTalkTable(
             "<monster_talk_table><jellop><hungry><feeding>Food, at last!</feeding></hungry></jellop>"
             "</monster_talk_table>")},
        {"data\\MonsterSkillInfo.xml",
         DemoTalkTable(
             "<Monster_Action_Table><jellop><_1><action>3</action><loopType>0</loopType></_1></jellop>"
             "</Monster_Action_Table>")},
        {"data\\MonsterTalkTable.xml",
         DemoTalkTable("<enemy_monster_talk_table><jellop><attack>Boing!</attack></jellop>"
                       "</enemy_monster_talk_table>")},
        // The item, card and quest tables and the word list start-up reads: the demo lists its two cards and
        // its book.
        {"data\\itemSlotTable.txt", "// item#equip slots#\r\n"},
        {"data\\itemParamTable.txt", "// item#parameter#value#\r\n"},
        {"data\\CardItemNameTable.txt", "// card item#\r\n4101#\r\n4102#\r\n"},
        {"data\\Num2CardIllustNameTable.txt", "// card item#illustration#\r\n4101#beetle#\r\n"},
        {"data\\CardPrefixNameTable.txt", "// card item#prefix#\r\n4101#Beetle#\r\n4102#Mothwing#\r\n"},
        {"data\\CardPostfixNameTable.txt", "// card item whose name goes after the item's#\r\n"},
        {"data\\BookItemNameTable.txt", "// book item#\r\n7010#\r\n"},
        {"data\\questID2display.txt",
         "// quest#title#picture#summary#objective#reward#\r\n"
         "7301#Lantern Watch#lantern.bmp#Town lanterns#Keep the town lanterns lit "
         "through the night.#A warm meal#\r\n"},
        {"data\\MetalProcessItemList.txt", "// group, then its items one a line\r\n"},
        {"data\\ResNameTable.txt", "// resource name#name it stands for#\r\n"},
        {"data\\manner.txt", "// words the chat masks, one a line\r\n"},
        {"data\\fogParameterTable.txt",
         "// map, fog start, fog end, colour, density\r\nlogin.rsw#0.3#0.9#0xCCD8E0#0.4#\r\n"},
    };
}
