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
void AddItemSeeds(SeedSet& seeds);
void AddCombatSeeds(SeedSet& seeds);  // actions, skill hits, skills on a target, ground skills, casts     //
                                      // the item-list packets with real records
