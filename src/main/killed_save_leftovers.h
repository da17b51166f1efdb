// What saves killed before their rename leave beside the files the client writes.
#pragma once

// Removes the temporary files of the option, chat layout and key files, of screenshots and of
// recordings, by their exact names; at start, before anything is saved.
void RemoveKilledSaveLeftovers();
