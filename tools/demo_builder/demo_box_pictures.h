// The message and notice boxes' pictures of the demo data.
#pragma once
#include <string>
#include <utility>
#include <vector>

std::vector<std::pair<std::string, std::string>> DemoBoxPictureFiles();
