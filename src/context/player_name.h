// The player's name and sex, the quest window refreshes, the hot-key lists' hidden rows and the
// frames of layered sprites.
#pragma once
#include <cstddef>
#include <cstdint>

class CActRes;
class CMotion;

class CPlayerName {
public:
    static constexpr size_t kPlayerNameSize = 64;
    // The name unmasked into m_playerNameShown, valid until the next call.
    const char* GetPlayerName();
    // The name as it is held.
    const uint8_t* GetMaskedPlayerName() const { return m_playerName; }
    void SetPlayerName(const char* source);
    void SetSex(int sex);
    int GetSex() const;
    // The quest windows reload from the quest list.
    void RefreshQuestWnds();
    void RefreshQuestDetailWnd();
    bool ResetTheHotKey();
    int CountHiddenHotKeyRows(int list, int row) const;
    // The list's own row of a shown row, stepping over the hidden ones; -1 past the list.
    int GetOriginalHotKeyRow(int list, int shownRow) const;
    int GetAnySkillValue(int skill) const;
    // The layer's motion for the body's frame, the layer having a whole multiple of the body's
    // motions; null otherwise.
    const CMotion* GetAnimFrame(CActRes* body, CActRes* layer, int action, int bodyFrame, uint32_t startTime,
                                int& frame) const;

    int m_playerSex = 0;  // the player state's copy; m_sex is the account's

private:
    uint8_t m_playerName[kPlayerNameSize] = {};  // masked
    char m_playerNameShown[kPlayerNameSize + 1] = {};
    mutable int m_sex = 0;  // follows m_playerSex when they differ
};
