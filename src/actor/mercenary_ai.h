// CMercenaryAI: the host of a homunculus's or mercenary's script.
#pragma once

// Least stand-in until the companion AI host is built: it never holds a script state.
class CMercenaryAI {
public:
    bool HasState() const { return false; }
    void CloseState() {}
};
