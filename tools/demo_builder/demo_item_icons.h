// The item windows' icons of the demo items, by the resource names the item information gives.
#pragma once
#include <string>
#include <utility>
#include <vector>

std::vector<std::pair<std::string, std::string>> DemoItemIconFiles();
