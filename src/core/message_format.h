// Message texts used as formats. FormatMsgText fills only the conversions the caller expects, in
// order, and leaves any other '%' as it stands; FormatCheckedMsg fills every conversion or, when one
// has no fitting value, gives the text unformatted.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

// A text for a "%s", a number for a "%d", "%i" or "%u", or a real (MsgArg::Real) for a "%f".
struct MsgArg {
    MsgArg(const char* value) : text(value ? value : ""), isText(true) {}
    MsgArg(const std::string& value) : text(value.c_str()), isText(true) {}
    MsgArg(int32_t value) : number(value) {}
    // A named maker, so that no integer argument becomes ambiguous.
    static MsgArg Real(double value) {
        MsgArg arg(0);
        arg.real = value;
        arg.isReal = true;
        return arg;
    }

    const char* text = "";
    int32_t number = 0;
    double real = 0;
    bool isText = false;
    bool isReal = false;
};

std::string FormatMsgText(const char* format, std::initializer_list<MsgArg> args);

// "%%" gives one '%'; a '%' before anything that is not a conversion stays as it stands; a lead
// byte of a double-byte character takes the next byte with it, so a trailing byte is never read as
// part of a conversion.
std::string FormatCheckedMsg(const char* format, std::span<const MsgArg> args);
inline std::string FormatCheckedMsg(const char* format, std::initializer_list<MsgArg> args) {
    return FormatCheckedMsg(format, std::span<const MsgArg>(args.begin(), args.size()));
}
// The "%s" conversions of the text, read as FormatCheckedMsg reads them.
int CountTextConversions(const char* format);
