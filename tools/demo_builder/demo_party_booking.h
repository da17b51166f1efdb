// The demo data's party booking: the booking windows' pictures, the recruiting animation's frames
// and made-up labels for the booking jobs.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoPartyBookingFiles();
// The job labels into the demo message table.
void AddDemoPartyBookingTexts(std::vector<std::string>& texts);
