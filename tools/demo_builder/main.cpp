// Writes the demo game folder that `make run` starts the client in.
#include <cctype>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/msg_builtin_texts.h"
#include "core/msg_string_table.h"
#include "demo_bar_pictures.h"
#include "demo_box_pictures.h"
#include "demo_cart_slot_sprites.h"
#include "demo_cash_shop_pictures.h"
#include "demo_character.h"
#include "demo_chat_files.h"
#include "demo_community_buttons.h"
#include "demo_controls.h"
#include "demo_effect_clips.h"
#include "demo_effect_sprites.h"
#include "demo_effect_textures.h"
#include "demo_effect_tool.h"
#include "demo_entry_queue.h"
#include "demo_field.h"
#include "demo_game_texts.h"
#include "demo_ground_textures.h"
#include "demo_guild_flag.h"
#include "demo_image_frames.h"
#include "demo_item_icons.h"
#include "demo_keypad_pictures.h"
#include "demo_list_controls.h"
#include "demo_login_pictures.h"
#include "demo_login_texts.h"
#include "demo_mail_auction_pictures.h"
#include "demo_make_char_pictures.h"
#include "demo_marker_pictures.h"
#include "demo_minimap_pictures.h"
#include "demo_models.h"
#include "demo_monster_picture.h"
#include "demo_navigation.h"
#include "demo_navigation_pictures.h"
#include "demo_notifier_pictures.h"
#include "demo_particle_sprites.h"
#include "demo_party_booking.h"
#include "demo_pictures.h"
#include "demo_query_scripts.h"
#include "demo_quests.h"
#include "demo_replay_pictures.h"
#include "demo_replays.h"
#include "demo_rich_controls.h"
#include "demo_scripts.h"
#include "demo_select_char.h"
#include "demo_skill_units.h"
#include "demo_skins.h"
#include "demo_sprites.h"
#include "demo_status_pictures.h"
#include "demo_tables.h"
#include "demo_world_map_pictures.h"
#include "writers/altitude_writer.h"
#include "writers/archive_writer.h"
#include "writers/file_output.h"
#include "writers/gltf_writer.h"
#include "writers/ground_writer.h"
#include "writers/msg_table_writer.h"
#include "writers/wave_writer.h"
#include "writers/world_writer.h"

namespace {

// The text is stored by DataArchiveFiles as data\clientinfo.xml. It offers a single connection, to
// the loopback address, so the demo client looks for its login server on the same machine. The
// header declares euc-kr, but the characters here are plain ASCII, whose bytes are the same in
// that encoding; a Korean display name would have to be written in euc-kr bytes.
const char* kClientInfo =
    "<?xml version=\"1.0\" encoding=\"euc-kr\" ?>\n"
    "<clientinfo>\n"
    "\t<servicetype>korea</servicetype>\n"
    "\t<servertype>primary</servertype>\n"
    "\t<passwordencrypt></passwordencrypt>\n"
    "\t<connection>\n"
    "\t\t<display>Demo</display>\n"
    "\t\t<address>127.0.0.1</address>\n"
    "\t\t<port>6900</port>\n"
    "\t\t<version>1</version>\n"
    "\t\t<langtype>0</langtype>\n"
    "\t</connection>\n"
    "</clientinfo>\n";

// The login map: a flat square of 200 x 200 world units, as 40 x 40 altitude cells of 5 and
// 20 x 20 ground cubes of 10, under the default light, with one pillar off the centre.
std::string LoginWorld() {
    // The side of the square has to agree with the ground and altitude files that DataArchiveFiles
    // builds separately: 20 cubes of 10 and 40 cells of 5 both come to 200. Changing the size here
    // means changing both of those counts too.
    WorldMap world = DemoSquareWorld("login", 100);
    world.objects.push_back(DemoPillar(30, 30));
    return WriteWorld(world);
}

// The message texts known to the program, "NO MSG" where none is known.
std::string MessageTable() {
    // The index in this vector is the message number, so it is made at full size first and a
    // number without a text still has a placeholder to show.
    std::vector<std::string> texts(kMsgStringCount, "NO MSG");
    // The built-in table carries its own numbers, so the entry's number picks the slot, not i.
    // Indexing is unchecked: a number must stay below kMsgStringCount.
    for (size_t i = 0; i < kMsgBuiltinTextCount; ++i)
        texts[kMsgBuiltinTexts[i].number] = kMsgBuiltinTexts[i].text;
    // The demo texts go in after the built-in ones and into the same vector, so where both set a
    // number the demo text stays. Moved above the loop, these calls would lose such texts to the
    // built-in ones.
    AddDemoSelectCharTexts(texts);
    AddDemoLoginTexts(texts);
    AddDemoGameTexts(texts);
    AddDemoEntryQueueTexts(texts);
    AddDemoQuestTexts(texts);
    AddDemoPartyBookingTexts(texts);
    return WriteMsgTable(texts);
}

// The files of the data archive, by their names in it; each subsystem adds what it reads.
std::vector<std::pair<std::string, std::string>> DataArchiveFiles() {
    // The list opens with the files made directly here, and the subsystems' files are appended
    // below. Names use backslashes as separators, written doubled in the literals. The login map
    // is three files under one base name, login.rsw, login.gnd and login.gat, which describe the
    // same square.
    std::vector<std::pair<std::string, std::string>> files = {
        {"data\\demo.txt", "Quarnell demo data\n"},
        {"data\\msgStringTable.txt", MessageTable()},
        {"data\\wav\\버튼소리.wav", WriteToneWave({}, 60)},  // the interface click
        // The client information is read by its data-folder name, so it lives in the archive.
        {"data\\clientinfo.xml", kClientInfo},
        {"data\\login.rsw", LoginWorld()},
        {"data\\login.gnd", WriteGround(FlatGround(20, 20, DemoGroundTextureName(DemoGround::Meadow)))},
        {"data\\login.gat", WriteAltitude(FlatAltitude(40, 40))},
        {"data\\model\\3dmob\\guildflag90_1.gr2", WriteGltfBinary(FlagModel())},
    };
    // The loops all follow one pattern: the list a subsystem returns lives until its loop ends,
    // and its pairs are moved into files, which avoids copying large contents. The order of the
    // loops decides the order of the entries in the archive; it does not settle name clashes,
    // which WriteDataArchive finds afterwards.
    for (auto& file : DemoSpriteFiles()) files.push_back(std::move(file));
    for (auto& file : DemoEffectSpriteFiles()) files.push_back(std::move(file));
    for (auto& file : DemoParticleSpriteFiles()) files.push_back(std::move(file));
    for (auto& file : DemoCartSlotSpriteFiles()) files.push_back(std::move(file));
    for (auto& file : DemoCharacterFiles()) files.push_back(std::move(file));
    for (auto& file : DemoModelFiles()) files.push_back(std::move(file));
    for (auto& file : DemoFieldFiles()) files.push_back(std::move(file));
    for (auto& file : DemoGroundTextureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoSkillUnitFiles()) files.push_back(std::move(file));
    for (auto& file : DemoEffectTextureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoEffectClipFiles()) files.push_back(std::move(file));
    for (auto& file : DemoEffectToolFiles()) files.push_back(std::move(file));
    for (auto& file : DemoPictureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoControlFiles()) files.push_back(std::move(file));
    for (auto& file : DemoStatusPictureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoCashShopPictureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoLoginPictureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoMakeCharPictureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoBoxPictureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoItemIconFiles()) files.push_back(std::move(file));
    for (auto& file : DemoBarPictureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoMonsterPictureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoChatFiles()) files.push_back(std::move(file));
    for (auto& file : DemoKeypadPictureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoNotifierPictureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoMailAuctionPictureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoSelectCharFiles()) files.push_back(std::move(file));
    for (auto& file : DemoEquipFigureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoImageFrameFiles()) files.push_back(std::move(file));
    for (auto& file : DemoListControlFiles()) files.push_back(std::move(file));
    for (auto& file : DemoMarkerPictureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoMiniMapPictureFiles()) files.push_back(std::move(file));
    // Adds 11 files: five single pictures, and an _off and an _on picture for the three buttons, 5
    // + 3 * 2.
    for (auto& file : DemoWorldMapPictureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoNavigationPictureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoCommunityButtonFiles()) files.push_back(std::move(file));
    for (auto& file : DemoRichControlFiles()) files.push_back(std::move(file));
    for (auto& file : DemoScriptFiles()) files.push_back(std::move(file));
    for (auto& file : DemoQueryScriptFiles()) files.push_back(std::move(file));
    for (auto& file : DemoNavigationFiles()) files.push_back(std::move(file));
    for (auto& file : DemoQuestFiles()) files.push_back(std::move(file));
    for (auto& file : DemoEntryQueueFiles()) files.push_back(std::move(file));
    for (auto& file : DemoReplayPictureFiles()) files.push_back(std::move(file));
    for (auto& file : DemoPartyBookingFiles()) files.push_back(std::move(file));
    for (auto& file : DemoTableFiles()) files.push_back(std::move(file));
    return files;
}

// A name written twice would hide one of its writers' files: the build stops on it.
bool WriteDataArchive(const std::string& path) {
    // Entries are gathered in the writer, and the path is not touched until the last line, so
    // stopping on a duplicate leaves an archive from an earlier run as it was.
    ArchiveWriter writer;
    std::set<std::string> names;
    for (const auto& [name, content] : DataArchiveFiles()) {
        // Names are compared without regard to case: data\Login.rsw and data\login.rsw give the
        // same key and count as a clash. The folded copy serves the comparison alone; the archive
        // gets the name as it was written.
        std::string folded = name;
        // Some names hold Korean text, whose bytes lie above 0x7F. Where char is signed those
        // would be negative, and passing a negative value other than EOF to tolower is undefined,
        // hence the cast to unsigned char.
        for (char& c : folded) c = char(std::tolower(static_cast<unsigned char>(c)));
        // insert reports in second whether the key was new, so one call both tests for the name
        // and records it.
        if (!names.insert(folded).second) {
            std::fprintf(stderr, "demo_builder: %s is written twice\n", name.c_str());
            return false;
        }
        writer.Add(name, content);
    }
    // A duplicate name and a failed write both come back as false, so main prints its own line and
    // exits with 1 in either case.
    return WriteWholeFile(path, writer.Finish());
}

}  // namespace

// Builds the archive first and then the loose files, stopping at the first failure. The exit code
// tells a caller such as make what happened: 0 when everything was written, 1 when a file could
// not be built or written, 2 when the arguments were wrong.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: demo_builder <game folder>\n");
        return 2;
    }
    const std::string root = argv[1];
    if (!WriteDataArchive(root + "/data.dpf")) {
        std::fprintf(stderr, "demo_builder: cannot write %s/data.dpf\n", root.c_str());
        return 1;
    }
    // These files go straight into the game folder beside data.dpf, not into the archive, so their
    // names are paths relative to that folder. A new subsystem with loose files adds its list
    // here; one with archive files belongs in DataArchiveFiles.
    std::vector<std::pair<std::string, std::string>> diskFiles = DemoDiskFiles();
    for (auto& file : DemoSkinFiles()) diskFiles.push_back(std::move(file));
    for (auto& file : DemoGuildFlagDiskFiles()) diskFiles.push_back(std::move(file));
    for (auto& file : DemoReplayDiskFiles()) diskFiles.push_back(std::move(file));
    // Files are written in list order, and a failure ends the run at once. What was written before
    // it, the archive included, stays on disk, so a folder from a failed run may be incomplete.
    for (const auto& [name, content] : diskFiles) {
        if (!WriteWholeFile(root + "/" + name, content)) {
            std::fprintf(stderr, "demo_builder: cannot write %s/%s\n", root.c_str(), name.c_str());
            return 1;
        }
    }
    return 0;
}
