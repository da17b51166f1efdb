// The texts of the demo message table that the built-in table does not know: every text the login
// and character screens fetch by number (server kinds, account notices, the windows' tips and
// questions), the map's greeting, help lines and hit lines, and the notices of the chat switches.
#include "demo_login_texts.h"

#include <utility>

void AddDemoLoginTexts(std::vector<std::string>& texts) {
    const std::pair<size_t, const char*> kLoginTexts[] = {
        {18, "Please type an account name and a password of 4 letters or more."},
        {19, "Delete this character?"},
        {22, "Welcome to the Quarnell demo."},
        {29, "Frame skip is on."},  // the notices of the "/skip" chat command
        {30, "Frame skip is off."},
        {49, "Saying the same line again and again is held back."},
        {267, "The password is wrong."},
        {314, "Ask for a new account"},
        {482, "[New] "},         // before the name of a character server marked new
        {483, " (%d players)"},  // a character server open as usual
        {484, " (maintenance)"},
        {609, " (%d players, busy)"},
        {662, "Open the page that makes a new account?"},
        {762, " (%d players, closed)"},
        {763, " (%d players, full)"},
        {764, "That server is closed; please choose another."},
        {823, "This character is blocked until %s."},
        {825, " (quiet)"},
        {826, " (lively)"},
        {827, " (busy)"},
        {828, " (crowded)"},
        {829, " (full)"},
        // The play-time notices of the account server: how the account pays, what is left.
        {533, "Your account pays for its play time."},
        {535, "Your play time is free this month."},
        {539, "Your play time is paid by your play room."},
        {540, "Your play time is paid by a coupon."},
        {541, "Your account pays by the hour."},
        {677, "%d days, %d hours and %d minutes left."},
        {679, "%d hours and %d minutes left."},
        {680, "Your account has no play time left."},
        {725, "Your account plays free of charge."},
        {726, "%d days, %d hours and %d minutes, then %d hours and %d minutes, left."},
        {1052, "Your play time is paid by the premium service."},
        // Pages the client opens: names that never resolve, as the demo has no site.
        {528, "https://quarnell.invalid/"},
        {2346, "https://quarnell.invalid/account"},
        // Refusals and notices of the account server.
        {1380, "The account is held: %s. Quit the client?"},
        {1429, "This account may not play at this hour (%d)."},
        // The tips that follow the help lines.
        {760, "Right-click the ground and drag to turn the view."},
        {789, "Alt and a number key send a chat macro."},
        {921, "Press Insert to sit down or stand up."},
        {922, "The wheel brings the view nearer or farther."},
        {940, "Logged in."},
        // The lines of hits the player takes and deals, with the party's.
        {1604, "someone"},
        {1605, "%s hits you for %d damage."},
        {1606, "%s is hit by %s for %d damage."},
        {1607, "You hit %s for %d damage."},
        {1608, "%s hits %s for %d damage."},
        {2016, "Move this character to another server?"},
        {2082, "Select a server"},
        {2174, "Turn left"},
        {2175, "Turn right"},
        {2368, "Make a character"},
        {2420, "The character in slot %d has a job of the other sex (%d)."},
    };
    for (const auto& [number, text] : kLoginTexts)
        if (number < texts.size()) texts[number] = text;
}
