// The pet, monster-action and talk tables: the three XML documents, the pet emotion table and the
// keys their entries go by.
#pragma once
#include <cstdint>
#include <string>

#include "core/xml_reader.h"

// Unlisted numbers give the default key ("hungry", "jellop", "normal"; null for a monster
// situation).
class CTalkTables {
public:
    void LoadXmlTalkTables();
    void InitPetEmotionTable();
    // action stays -1, and loopType unchanged, unless the entry holds both numbers.
    void GetMonsterActionInfo(const char* monsterName, int skill, int& action, int& loopType);
    static const char* GetPetHungerKey(int level);
    static const char* GetPetKindKey(int job);
    static const char* GetPetSituationKey(int situation);
    static const char* GetMonsterSituationKey(int situation);
    static int GetPetHungerLevel(unsigned hunger);
    static int GetPetIntimacyLevel(int intimacy);
    static std::string GetPetHungerText(int hunger);
    static std::string GetPetIntimacyText(int intimacy);
    int MakePetTalkId(int job, int situation, int hungerLevel) const;
    // The emotion message value (entry * 10 + 2), or -1.
    int GetPetEmotion(int hungerLevel, int intimacyLevel, int situation) const;
    bool IsPetAccessory(int item);
    std::string GetPetAccActName(int item);
    void GetPetIllustName(int pet, int unused, std::string& out);
    // The documents keep their texts and element names in the service's mirrored form: a child
    // element by its plain name (null without node or child) and a text made plain again.
    static CXmlNode* TalkChild(CXmlNode* node, const std::string& name);
    static std::string TalkMirrored(std::string text);
    // A monster's name as its element names it.
    static std::string TalkLowerCase(std::string text);

    CXmlDocument m_petTalkDocument;
    CXmlDocument m_monsterSkillInfoDocument;
    CXmlDocument m_monsterTalkDocument;
    int32_t m_petEmotions[5][5][7] = {};
};
