// Scripted keyboard input for whole-client tests: a file named by the --key-script switch lists
// keys and texts to type, each after waiting for the screen it is meant for.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/static_object.h"

// One step a line; '#' starts a comment:
//   wait window ID [MS]   until the window of that id is open
//   wait mode N [MS]      until mode N (0 login, 1 game) is past its start (the map loaded)
//   wait state N [MS]     until the running mode is in state N
//   wait box [N] [MS]     until a message box is open (1, as without N) or none is (0)
//   wait actor ID [MS]    until the world holds the actor
//   wait cell X Y [MS]    until the player stands on the cell
//   wait effect ID N [MS] until the actor (the player among them) carries an effect of number N, a
//                         clip on it or a scripted effect it owns
//   wait still [MS]       until the player stands and the camera has stopped following it, so a cell
//                         pointed at stays under the pointer
//   wait time N           until N milliseconds have passed
//   wait frames N         until N more frames have been pumped
//   key NAME              a press and release of the key of that name ("Return", "Tab", "PrintScreen")
//   hold KEY, release KEY a press alone, a release alone: a key held across frames
//   text TEXT             the rest of the line, typed
//   move cell X Y         the pointer to the cell's centre, through the game's camera of that frame
//   move actor ID         the pointer to the middle of the actor as last drawn
//   click cell X Y [right], click actor ID [right]
//                         moves there, then presses and releases the primary (or secondary) button
//                         on the next frame
//   move window ID X Y    the pointer to the point X, Y pixels inside the window of that id
//   move control ID CID   the pointer to the middle of the control of id CID in the window of id ID
//   click window ID X Y [right|double], click control ID CID [right|double]
//                         moves there, then, once the game has seen the pointer arrive, a click of
//                         the primary (or secondary) button, or two of the primary one
//   drag POINT to POINT   a press at the first point (window ID X Y or control ID CID), the pointer
//                         carried to the second and the release there, each seen by the game in turn
//   wheel N               N notches of the wheel, positive away from the user
//   close                 the request to quit that closing the window makes
// A wait that runs past its time limit (kDefaultLimitMs unless given) ends the run, as a bad line
// does; a move, click or drag waits, within the same limit, for its cell, actor, window or control to
// be on screen.
class CKeyScript {
public:
    // A wait ends on what it waits for, so the limit only bounds a failed run: it holds for the
    // sanitizer build on a loaded two-core machine.
    static constexpr uint32_t kDefaultLimitMs = 120000;
    struct Step {
        enum class Kind {
            WaitWindow,
            WaitMode,
            WaitState,
            WaitBox,
            WaitTime,
            WaitFrames,
            WaitActor,
            WaitCell,
            WaitEffect,
            WaitStill,
            Key,
            Hold,
            Release,
            Text,
            Close,
            MoveCell,
            MoveActor,
            ClickCell,
            ClickActor,
            Wheel,
            MoveWindow,
            ClickWindow,
            Drag,
        };
        // A point of a window: X, Y pixels inside it, or the middle of its control of an id.
        struct WindowPoint {
            int window = 0;
            int control = -1;  // none
            int x = 0, y = 0;
        };
        Kind kind = Kind::Close;
        int number = 0;        // the window id, mode, state, frame count, milliseconds, notches or effect
        uint32_t actorId = 0;  // of an actor step
        int cellX = 0, cellY = 0;
        bool secondary = false;  // a click of the secondary button
        bool doubled = false;    // a double click
        WindowPoint from, to;    // of a window step; a drag goes from one to the other
        uint32_t limitMs = 0;    // how long a wait may take
        std::string text;        // the key's name or the text typed
        int line = 0;            // in the file, for reports
    };

    // Reads the steps; false (with the reason in error) on a line it cannot read.
    bool Parse(const std::string& script, std::string& error);
    bool Load(const char* fileName);
    // Called once for each pump of the message queue: takes the next step when it can.
    void Advance();
    bool IsDone() const { return m_next >= m_steps.size(); }
    const std::vector<Step>& Steps() const { return m_steps; }

private:
    bool IsReached(const Step& step);
    bool Perform(const Step& step);
    void ContinueClick(const Step& step);
    // The pointer's presses and moves of a window step, one at a time once the game has read the last.
    void ContinueGesture(const Step& step);
    bool WindowPointOnScreen(const Step::WindowPoint& point, int& x, int& y) const;
    void Fail(const std::string& why);

    std::vector<Step> m_steps;
    size_t m_next = 0;
    bool m_waiting = false;  // the current wait has started
    uint32_t m_waitStart = 0;
    int m_framesWaited = 0;
    int m_aimX = 0, m_aimY = 0;  // where a move or click points
    int m_clickPhase = 0;        // 1: the button goes down and up next
    int m_gesturePhase = 0;      // of a window step: how much of it is done, 0 for none begun
};

// Reads one line without its comment into the step; false when it is none.
bool ParseKeyScriptLine(const std::string& text, CKeyScript::Step& step);

// Built and destroyed by the static-object list; start-up loads the script the command line names.
extern CStaticObject<CKeyScript> g_keyScriptObject;
extern CKeyScript& g_keyScript;
