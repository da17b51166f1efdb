// The lines of a key script read into steps.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/key_script.h"

namespace {

using LineKind = CKeyScript::Step::Kind;

// A whole word as a number within [low, high].
bool KeyScriptNumber(const std::string& word, long long low, long long high, long long& out) {
    // With no digits to read, strtoll returns 0 and leaves end on the terminator, so without this
    // test an empty word would pass as 0.
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtoll(word.c_str(), &end, 10);
    // The word must be used up: "12a" leaves end on the 'a' and fails. strtoll pins an overflowing
    // number to the limits of long long, which lie outside the ranges asked for here, so the range
    // test refuses overflow too.
    return *end == '\0' && out >= low && out <= high;
}

bool KeyScriptInt(std::istringstream& words, int& out) {
    std::string word;
    long long value = 0;
    // The 64-bit value lets the range be checked before the cast: 2147483648 is refused instead of
    // wrapping to a negative int. On failure out keeps its old value.
    if (!(words >> word) || !KeyScriptNumber(word, INT32_MIN, INT32_MAX, value)) return false;
    out = static_cast<int>(value);
    return true;
}

bool KeyScriptActorId(std::istringstream& words, uint32_t& out) {
    std::string word;
    long long value = 0;
    // Reading as signed makes "-1" fail the lower bound, where an unsigned read would turn it into
    // a huge id.
    if (!(words >> word) || !KeyScriptNumber(word, 0, UINT32_MAX, value)) return false;
    out = static_cast<uint32_t>(value);
    return true;
}

// The optional time limit that ends a wait's line.
bool KeyScriptLimit(std::istringstream& words, CKeyScript::Step& step) {
    std::string word, extra;
    long long limit = CKeyScript::kDefaultLimitMs;
    // With no word left the default stands. That failed read also makes the read of extra below
    // fail, so the line counts as complete. A limit of 0 is refused.
    if (words >> word && !KeyScriptNumber(word, 1, UINT32_MAX, limit)) return false;
    step.limitMs = static_cast<uint32_t>(limit);
    return !(words >> extra);
}

bool KeyScriptWaitKind(const std::string& what, LineKind& kind) {
    static constexpr struct {
        const char* word;
        LineKind kind;
    } kWaits[] = {{"window", LineKind::WaitWindow}, {"mode", LineKind::WaitMode},
                  {"state", LineKind::WaitState},   {"box", LineKind::WaitBox},
                  {"time", LineKind::WaitTime},     {"frames", LineKind::WaitFrames},
                  {"actor", LineKind::WaitActor},   {"cell", LineKind::WaitCell},
                  {"effect", LineKind::WaitEffect}, {"still", LineKind::WaitStill}};
    for (const auto& wait : kWaits)
        if (what == wait.word) {
            kind = wait.kind;
            return true;
        }
    return false;
}

// The kind's own arguments come first and the limit last: "wait cell 10 20 500" gives cellX 10,
// cellY 20 and limitMs 500.
bool ParseWait(std::istringstream& words, CKeyScript::Step& step) {
    std::string what;
    if (!(words >> what) || !KeyScriptWaitKind(what, step.kind)) return false;
    switch (step.kind) {
        case LineKind::WaitActor:
            if (!KeyScriptActorId(words, step.actorId)) return false;
            break;
        case LineKind::WaitCell:
            if (!KeyScriptInt(words, step.cellX) || !KeyScriptInt(words, step.cellY)) return false;
            break;
        case LineKind::WaitEffect:
            if (!KeyScriptActorId(words, step.actorId) || !KeyScriptInt(words, step.number)) return false;
            break;
        case LineKind::WaitStill: break;
        case LineKind::WaitBox:
            // The number can be left out only at the end of the line, so a limit needs it: "wait
            // box" gives number 1, while "wait box 500" gives number 500 and the default limit.
            step.number = 1;
            if (words >> std::ws, words.eof()) break;
            if (!KeyScriptInt(words, step.number)) return false;
            break;
        default:
            if (!KeyScriptInt(words, step.number)) return false;
            if ((step.kind == LineKind::WaitFrames || step.kind == LineKind::WaitTime) && step.number < 0)
                return false;
    }
    return KeyScriptLimit(words, step);
}

// "window ID X Y" or "control ID CID", the word what already read.
bool ParseWindowPoint(std::istringstream& words, const std::string& what,
                      CKeyScript::Step::WindowPoint& point) {
    if (what == "window")
        return KeyScriptInt(words, point.window) && KeyScriptInt(words, point.x) &&
               KeyScriptInt(words, point.y);
    return what == "control" && KeyScriptInt(words, point.window) && KeyScriptInt(words, point.control) &&
           point.control >= 0;
}

// "POINT to POINT".
bool ParseDrag(std::istringstream& words, CKeyScript::Step& step) {
    std::string from, to, what, extra;
    step.kind = LineKind::Drag;
    step.limitMs = CKeyScript::kDefaultLimitMs;
    // The && chain fixes the reading order: "drag window 3 10 20 to control 4 7" puts 3, 10 and 20
    // in step.from, then 4 and 7 in step.to. A further word fails the line.
    return words >> from && ParseWindowPoint(words, from, step.from) && words >> to && to == "to" &&
           words >> what && ParseWindowPoint(words, what, step.to) && !(words >> extra);
}

// "cell X Y", "actor ID", "window ID X Y" or "control ID CID", then "right" for a click, or "double" for
// one on a window.
bool ParsePointerStep(std::istringstream& words, CKeyScript::Step& step, bool click) {
    std::string what, button, extra;
    if (!(words >> what)) return false;
    if (what == "window" || what == "control") {
        step.kind = click ? LineKind::ClickWindow : LineKind::MoveWindow;
        if (!ParseWindowPoint(words, what, step.from)) return false;
        if (click && words >> button) {
            if (button != "right" && button != "double") return false;
            step.secondary = button == "right";
            step.doubled = button == "double";
        }
    } else if (what == "cell") {
        step.kind = click ? LineKind::ClickCell : LineKind::MoveCell;
        if (!KeyScriptInt(words, step.cellX) || !KeyScriptInt(words, step.cellY)) return false;
    } else if (what == "actor") {
        step.kind = click ? LineKind::ClickActor : LineKind::MoveActor;
        if (!KeyScriptActorId(words, step.actorId)) return false;
    } else {
        return false;
    }
    // A window click has already read its button. Without the kind test, "click window 1 2 3
    // double right" would read a second button here; with it, "right" lands in extra and the line
    // is refused.
    if (click && step.kind != LineKind::ClickWindow && words >> button) {
        if (button != "right") return false;
        step.secondary = true;
    }
    step.limitMs = CKeyScript::kDefaultLimitMs;
    return !(words >> extra);
}

}  // namespace

// Returns false for an empty line, an unknown verb or a bad argument, sometimes with step half
// filled. Fields the line does not mention are not reset, so each line needs a fresh Step.
bool ParseKeyScriptLine(const std::string& text, CKeyScript::Step& step) {
    std::istringstream words(text);
    std::string verb, extra;
    words >> verb;
    if (verb == "close") {
        step.kind = LineKind::Close;
        return true;
    }
    if (verb == "key" || verb == "text" || verb == "hold" || verb == "release") {
        step.kind = verb == "key"    ? LineKind::Key
                    : verb == "text" ? LineKind::Text
                    : verb == "hold" ? LineKind::Hold
                                     : LineKind::Release;
        // Spaces inside the text are kept, those around it dropped, along with the '\r' that a
        // CRLF line leaves at its end.
        std::getline(words >> std::ws, step.text);
        while (!step.text.empty() && (step.text.back() == ' ' || step.text.back() == '\r'))
            step.text.pop_back();
        return !step.text.empty();
    }
    if (verb == "wheel") {
        // A few notches a line: the wheel's sum in the mouse device stays far from overflowing.
        std::string word;
        long long notches = 0;
        step.kind = LineKind::Wheel;
        // 0 stands for failure, so "wheel", "wheel 0" and "wheel 101" are all refused by the test
        // below.
        step.number =
            words >> word && KeyScriptNumber(word, -100, 100, notches) ? static_cast<int>(notches) : 0;
        return step.number != 0 && !(words >> extra);
    }
    if (verb == "move" || verb == "click") return ParsePointerStep(words, step, verb == "click");
    if (verb == "drag") return ParseDrag(words, step);
    return verb == "wait" && ParseWait(words, step);
}
