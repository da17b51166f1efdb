// The mail and auction windows' pictures: backgrounds, the envelope of an unread mail and their buttons.
#pragma once
#include <string>
#include <utility>
#include <vector>

std::vector<std::pair<std::string, std::string>> DemoMailAuctionPictureFiles();
