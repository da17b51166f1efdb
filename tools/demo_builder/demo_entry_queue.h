// The demo data's battle-entry queue: the queue list script, the queue window's pictures and the
// queue's sounds.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoEntryQueueFiles();
// The queue's message texts into the demo message table.
void AddDemoEntryQueueTexts(std::vector<std::string>& texts);
