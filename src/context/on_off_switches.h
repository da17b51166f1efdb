// The on/off commands: which switch each of the 28 on/off talk types addresses, and the list of the
// switches the option scripts set.
#pragma once
#include "context/game_option_flags.h"

struct OnOffLookup {
    int number = 3;  // the command's talk type; 3: no command
    OnOffSwitch setting;
};

// The switch of a talk type; empty for the talk types that have none.
OnOffSwitch OnOffSwitchOf(int number);
// The talk type of a command text and the switch it flips (empty for talk types without one).
OnOffLookup GetOnOffSwitch(const char* text);
// For a command with a switch: stores the value in it and appends the command to the list.
void AddOnOffOption(const char* text, int value);
