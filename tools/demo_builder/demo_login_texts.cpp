// The login road's texts of the demo message table that the built-in table does not know: the
// server lists' caption and server kinds, the login window's tip and answers, the map's greeting.
#include "demo_login_texts.h"

#include <utility>

void AddDemoLoginTexts(std::vector<std::string>& texts) {
    const std::pair<size_t, const char*> kLoginTexts[] = {
        {18, "Please type an account name and a password of 4 letters or more."},
        {22, "Welcome to the Quarnell demo."},
        {267, "The password is wrong."},
        {314, "Ask for a new account"},
        {483, " (%d players)"},  // a character server open as usual
        {484, " (maintenance)"},
        {609, " (%d players, busy)"},
        {662, "Open the page that makes a new account?"},
        {762, " (%d players, closed)"},
        {763, " (%d players, full)"},
        {764, "That server is closed; please choose another."},
        {940, "Logged in."},
        {2082, "Select a server"},
    };
    for (const auto& [number, text] : kLoginTexts)
        if (number < texts.size()) texts[number] = text;
}
