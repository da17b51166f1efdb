// A loop of calls to script functions, one per id, as the start-up tables make them.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/lua_host.h"

// While it lives, a failing call shows its box only the first time; a call to a function that
// does not exist ends the loop, so every id not yet asked keeps its default. The host stays open
// as long as the loop: the loop keeps the names it calls in the host's state.
//     CLuaCallLoop loop(host);
//     for (int id = 0; id < count && !loop.Ended(); ++id) loop.Call("ReqJobName", "d>s", id, &text);
class CLuaCallLoop {
public:
    explicit CLuaCallLoop(CLuaHost* host);
    ~CLuaCallLoop();
    CLuaCallLoop(const CLuaCallLoop&) = delete;
    CLuaCallLoop& operator=(const CLuaCallLoop&) = delete;

    // As CallLuaFunction; false also once the loop has ended, without calling.
    bool Call(const char* name, const char* signature, ...);
    bool Ended() const { return m_ended; }
    // As Call(name, "d>l", id, &number) for each id from first to last while the loop lasts, with
    // take(id, number) after each call that succeeds. One protected call runs the ids up to a failing
    // one, where a Call per id pays for one each: tables of thousands of ids are built this way.
    void CallEachForNumber(const char* name, int first, int last,
                           const std::function<void(int, double)>& take);
    // The same as Call(name, "d>s", id, &text); text is valid during take only.
    void CallEachForText(const char* name, int first, int last,
                         const std::function<void(int, const char*)>& take);

private:
    // The key of name, kept for the loop's life at its first call.
    int NameKey(const char* name);
    // The two above, with one of number and text given.
    void CallEach(const char* name, int first, int last, const std::function<void(int, double)>* number,
                  const std::function<void(int, const char*)>* text);

    CLuaHost* m_host;
    bool m_ended;
    std::vector<std::pair<std::string, int>> m_nameKeys;  // a loop asks one to three functions
};
