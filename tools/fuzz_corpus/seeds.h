// The seed inputs of each fuzz target, made by our own writers.
#pragma once
#include <map>
#include <string>
#include <vector>

// Target name -> its seeds.
using SeedSet = std::map<std::string, std::vector<std::string>>;

void AddResourceSeeds(SeedSet& seeds);  // sprites, palettes, actions, maps, waves, skeletal models
void AddFileSeeds(
    SeedSet& seeds);  // archives, texts, XML, the lexicon, Lua chunks, packets, UI replay blocks
void AddPictureSeeds(SeedSet& seeds);  // bitmaps, models, model scripts, image frames, emblems, effects
void AddLoginSeeds(SeedSet& seeds);    // the scripted login servers' answers, for the packet target
void AddGameSeeds(SeedSet& seeds);     // every id the game mode takes, zeroed, and real game packets
void AddChatSeeds(SeedSet& seeds);     // the chat, notice, ranking and disconnect packets with real values
void AddItemSeeds(SeedSet& seeds);     // the item-list packets with real records
// The party, guild and friend packets, each after a party, a guild and a friend were made.
void AddCommunitySeeds(SeedSet& seeds);
void AddCompanionSeeds(SeedSet& seeds);  // skill lists, single skills, cool-downs, pets, prompts
// The player's parameters, NPC talk and shops, vending, the cash shop and the party.
void AddPlayerNpcPartySeeds(SeedSet& seeds);
// The notice, booking, shop search, memorial dungeon, bonus rate, navigation and quest packets.
void AddNoticeSeeds(SeedSet& seeds);
// Item services, single items, mail and auction, the point shop and buying stores, store windows open.
void AddItemServiceSeeds(SeedSet& seeds);
void AddItemSeeds(SeedSet& seeds);
void AddCombatSeeds(SeedSet& seeds);  // actions, skill hits, skills on a target, ground skills, casts     //
                                      // the item-list packets with real records
void AddStatusSeeds(SeedSet& seeds);  // actor statuses, effects, orbs and states
// The game mode's replay state chunks and recorded window events.
void AddReplayStateSeeds(SeedSet& seeds);
// The settings store, the option and key files, zipped skins, embedded fonts, tips and data scripts.
void AddScriptSeeds(SeedSet& seeds);
// The entry-queue table's workbook and binary form.
void AddTableSeeds(SeedSet& seeds);
