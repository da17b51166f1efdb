// The login flow's states, named by what each does or waits for; the numbers are the states' own,
// the ones key scripts wait for. The numbers missing between them are states that do nothing.
#pragma once

enum LoginState : int {
    kStateNotice = 0,              // the notice confirmation, answered to go on or quit
    kStateAgreement = 1,           // the agreement text, agreed to or refused
    kStateConnectionList = 2,      // the connection list, waiting for a choice
    kStateLoginDecision = 3,       // logs in with the login data, or quits once it has been used
    kStateAccountLogin = 4,        // connects to the account server and sends the login
    kStateCharServerConnect = 5,   // connects to the chosen character server, waiting for the list
    kStateCharServerList = 6,      // the character-server list, waiting for a choice
    kStateCharList = 7,            // the character list, waiting for a choice, creation or deletion
    kStateCharCreation = 8,        // the creation window, waiting for a new character
    kStateCharChosen = 9,          // sends the chosen character, waiting for the map server's address
    kStateMakeRequest = 10,        // sends the new character, waiting for the answer
    kStateDeleteRequest = 11,      // sends the deletion, waiting for the answer
    kStateMapServerConnect = 12,   // connects to the map server, waiting for its acceptance
    kStateSubConnectionList = 13,  // the chosen connection's sub-connections, waiting for a choice
    kStateUnifiedCharChoice = 19,  // the character choice for a unified server
    kStateReplayFileOpen = 25,     // opens the chosen replay file
    kStateReplayServerList = 26,   // takes the replay's server list, then shows the replay files
    kStateReplayFileList = 27,     // the replay files, waiting for a choice
    kStateReplayStart = 28,        // starts playing the replay back in the game mode
    kStateReplayNotice = 29,       // the notice before the replay files
    kStateZoneList = 30,           // the zone list, waiting for a choice
    kStateZoneRequest = 31,        // sends the chosen zone, waiting for the answer
};
