#pragma once
// Scripted input read from text, one event per line, so that a whole run of the
// game can be replayed from a file:
//
//   # a comment; blank lines are skipped
//   FRAME down X Y     the primary mouse button goes down at (X, Y)
//   FRAME move X Y     the mouse moves to (X, Y)
//   FRAME up X Y       the primary mouse button comes up at (X, Y)
//   FRAME key NAME     the key goes down in FRAME and up in the frame after
//   FRAME text "TEXT"  the text is typed in FRAME (UTF-8; \" is a quote, \\ a
//                      backslash; spaces and # inside the quotes are text)
//   FRAME focus lost   the window loses the focus (held buttons and keys let go)
//   FRAME focus gained the window has the focus again
//   FRAME wait SECONDS [until PATH]
//                      the run stands still for SECONDS of real time (0 to 600),
//                      as an application stopped by the system does, and with
//                      `until` also until the file PATH exists (at most 600 s
//                      in all); frames run unpaced, so this is how a script
//                      keeps the application away for a real time
//
// FRAME counts the frames of the run from 1 and never decreases from one line to
// the next; events of one frame play in their line order. X and Y are in whatever
// units the caller maps to the window (the game uses its reference screen). NAME is
// a key's name as KeyCodeName writes it ("Escape", "Space", "A").

#include "platform/core/Vector2.h"
#include "platform/input/KeyCode.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Input {

class InputScript;

struct ScriptedEvent {
    enum class Kind { Down, Move, Up, Key, Text, Focus, Wait };
    int frame = 1;
    Kind kind = Kind::Move;
    Core::Vector2 position;
    KeyCode key = KeyCode::None;
    std::string text; // Text: what is typed; Wait: the file waited for, if any
    bool focused = false;
    double seconds = 0.0;
};

// A malformed script; what() names the line and what is wrong with it.
class InputScriptFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<ScriptedEvent> ParseInputScript(std::string_view text);
// The file's text parsed; an unreadable file is an error too.
std::vector<ScriptedEvent> ReadInputScript(const std::filesystem::path& file);

// The longest a wait step holds the run, with or without its file.
inline constexpr double kMaxWaitSeconds = 600.0;

// Queues one step per frame up to the last event's (a key's release one more), each
// playing that frame's events. Positions go through toWindow when the step plays,
// so the mapping sees the window as it is then.
void QueueInputScript(InputScript& script, const std::vector<ScriptedEvent>& events,
                      std::function<Core::Vector2(Core::Vector2)> toWindow);

} // namespace Platform::Input
