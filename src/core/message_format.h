// Message texts used as formats: only the conversions the caller expects are filled, in order;
// any other '%' of the text, or one past the values given, shows as it stands.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

// A text for a "%s", or a number for a "%d" or "%i".
struct MsgArg {
    MsgArg(const char* value) : text(value ? value : ""), isText(true) {}
    MsgArg(const std::string& value) : text(value.c_str()), isText(true) {}
    MsgArg(int32_t value) : number(value) {}

    const char* text = "";
    int32_t number = 0;
    bool isText = false;
};

std::string FormatMsgText(const char* format, std::initializer_list<MsgArg> args);
