/*
 * Turns script text into a list of timed events and then into steps that feed those events to the
 * input, one step per frame. ReadInputScript loads a file and hands its text to ParseInputScript,
 * which checks one line at a time and throws InputScriptFileError at the first bad one, so a
 * caller gets the whole script or nothing. QueueInputScript groups the parsed events by frame and
 * queues the steps. No event plays while parsing or queueing: positions are mapped, waits held and
 * focus listeners called when a step runs.
 */
#include "platform/input/InputScriptFile.h"

#include "platform/input/InputScript.h"

#include "platform/core/Application.h"
#include "platform/input/InputState.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

namespace Platform::Input {

namespace {

// About 55 minutes at 30 frames a second: every frame up to the last event is a
// queued step, so a stray huge number must not claim the memory for them.
constexpr int kMaxFrame = 100000;

// Splits at runs of spaces, tabs and carriage returns, so CRLF lines need no special care. The
// words are views into the line and must not outlive the script text.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// Throws, so code after a call to it can rely on the check that led there having passed.
[[noreturn]] void Fail(int lineNumber, const std::string& what)
{
    throw InputScriptFileError("line " + std::to_string(lineNumber) + ": " + what);
}

int ParseFrame(std::string_view word, int lineNumber)
{
    int frame = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), frame);
    // from_chars may stop early without an error, so the end is compared too: "2.5" gives 2 and
    // stops at the dot, and is refused. A number too large for int sets ec. The range check turns
    // away 0, -3 and 100001.
    if (ec != std::errc() || end != word.data() + word.size() || frame < 1 || frame > kMaxFrame) {
        Fail(lineNumber, "the frame must be a whole number from 1 to " + std::to_string(kMaxFrame) + ", got '" +
                             std::string(word) + "'");
    }
    return frame;
}

float ParseCoordinate(std::string_view word, int lineNumber)
{
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars reads "nan" and "inf" as valid floats, hence the isfinite test. "1e40" does not
    // fit a float and fails through ec, and "1,5" fails because reading stops at the comma.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        Fail(lineNumber, "a position needs two numbers, got '" + std::string(word) + "'");
    }
    return value;
}

KeyCode ParseKey(std::string_view word, int lineNumber)
{
    // The search starts at 1, which leaves out the code with value 0, and compares whole names
    // with their case: "Escape" is found, "Esc" is not.
    for (int i = 1; i < kKeyCodeCount; ++i) {
        const auto key = static_cast<KeyCode>(i);
        if (KeyCodeName(key) == word) {
            return key;
        }
    }
    Fail(lineNumber, "unknown key '" + std::string(word) + "'");
}

// The quoted text of a text line: from the first quote to its closing quote,
// with nothing but a comment after it.
std::string ParseQuotedText(std::string_view raw, int lineNumber)
{
    const std::size_t open = raw.find('"');
    if (open == std::string_view::npos) {
        Fail(lineNumber, "'text' takes a text in double quotes");
    }
    std::string text;
    std::size_t i = open + 1;
    // The loop ends with i on the closing quote, where the check of the rest of the line starts.
    // Running off the end of the line means that there was none.
    for (;; ++i) {
        if (i >= raw.size()) {
            Fail(lineNumber, "the text has no closing quote");
        }
        const char c = raw[i];
        if (c == '"') {
            break;
        }
        // A backslash must be followed by a quote or a backslash. Stepping over it here makes the
        // push below take the second character as it is, so an escaped quote never reaches the
        // test that ends the text.
        if (c == '\\') {
            if (i + 1 >= raw.size() || (raw[i + 1] != '"' && raw[i + 1] != '\\')) {
                Fail(lineNumber, "only \\\" and \\\\ are escapes in a text");
            }
            ++i;
        }
        text.push_back(raw[i]);
    }
    std::string_view rest = raw.substr(i + 1);
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
        rest = rest.substr(0, hash);
    }
    if (!Words(rest).empty()) {
        Fail(lineNumber, "nothing may follow the text but a comment");
    }
    return text;
}

double ParseSeconds(std::string_view word, int lineNumber)
{
    double value = 0.0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The range is written as a negated "inside" test so that NaN, for which both comparisons are
    // false, is refused as well.
    if (ec != std::errc() || end != word.data() + word.size() || !(value >= 0.0 && value <= kMaxWaitSeconds)) {
        Fail(lineNumber, "'wait' takes a number of seconds from 0 to 600, got '" + std::string(word) + "'");
    }
    return value;
}

// Holds the thread for the event's seconds and, when it names a file, until the
// file exists; never past the longest wait.
void Hold(const ScriptedEvent& event)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // Counted from before the first sleep, so the event's seconds are part of the longest wait:
    // after 500 s of sleep, at most about 100 s are left for the file to appear.
    const auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    std::this_thread::sleep_for(std::chrono::duration<double>(event.seconds));
    if (event.text.empty()) {
        return;
    }
    std::error_code error;
    // With an error code, exists() returns false instead of throwing, so a path that cannot be
    // checked counts as not there yet and is tried again every 20 ms until time runs out. Running
    // out is not an error; the script goes on.
    while (!std::filesystem::exists(event.text, error) && seconds() < kMaxWaitSeconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace

std::vector<ScriptedEvent> ParseInputScript(std::string_view text)
{
    std::vector<ScriptedEvent> events;
    int lineNumber = 0;
    int lastFrame = 1;
    std::size_t start = 0;
    while (start < text.size()) {
        // find gives npos on a last line without a newline; min turns that into the end of the
        // text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        const std::string_view raw = line;
        // Advanced before the checks below, because a blank line leaves the loop body early with
        // continue. The line number also counts blank and comment lines, so it matches what an
        // editor shows.
        start = end + 1;
        ++lineNumber;
        // A text's quotes may hold '#': the comment is looked for before the first quote.
        const std::size_t quote = line.find('"');
        line = line.substr(0, quote);
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        const auto words = Words(line);
        if (words.empty()) {
            continue;
        }
        if (words.size() < 2) {
            Fail(lineNumber, "expected FRAME KIND and its values");
        }
        ScriptedEvent event;
        event.frame = ParseFrame(words[0], lineNumber);
        // Equal frames pass, since several events may share one. Starting lastFrame at 1 fits the
        // lowest frame that ParseFrame accepts.
        if (event.frame < lastFrame) {
            Fail(lineNumber,
                 "frame " + std::to_string(event.frame) + " comes after frame " + std::to_string(lastFrame));
        }
        lastFrame = event.frame;
        const std::string_view kind = words[1];
        if (kind == "down" || kind == "move" || kind == "up") {
            if (words.size() != 4) {
                Fail(lineNumber, "'" + std::string(kind) + "' takes X and Y");
            }
            event.kind = kind == "down" ? ScriptedEvent::Kind::Down
                         : kind == "up" ? ScriptedEvent::Kind::Up
                                        : ScriptedEvent::Kind::Move;
            event.position = {ParseCoordinate(words[2], lineNumber), ParseCoordinate(words[3], lineNumber)};
        } else if (kind == "key") {
            if (words.size() != 3) {
                Fail(lineNumber, "'key' takes one key name");
            }
            event.kind = ScriptedEvent::Kind::Key;
            event.key = ParseKey(words[2], lineNumber);
        } else if (kind == "text") {
            // The words were cut at the first quote, so a well-formed line has just the frame and
            // "text" left. The quoted part is read from raw, which still has it.
            if (words.size() != 2 || quote == std::string_view::npos) {
                Fail(lineNumber, "'text' takes a text in double quotes");
            }
            event.kind = ScriptedEvent::Kind::Text;
            event.text = ParseQuotedText(raw, lineNumber);
        } else if (kind == "focus") {
            if (words.size() != 3 || (words[2] != "lost" && words[2] != "gained")) {
                Fail(lineNumber, "'focus' takes 'lost' or 'gained'");
            }
            event.kind = ScriptedEvent::Kind::Focus;
            event.focused = words[2] == "gained";
        } else if (kind == "wait") {
            if ((words.size() != 3 && words.size() != 5) || (words.size() == 5 && words[3] != "until")) {
                Fail(lineNumber, "'wait' takes SECONDS, or SECONDS until PATH");
            }
            event.kind = ScriptedEvent::Kind::Wait;
            event.seconds = ParseSeconds(words[2], lineNumber);
            // Without "until" the text stays empty, which is how Hold knows that there is no file
            // to wait for.
            if (words.size() == 5) {
                event.text = words[4];
            }
        } else {
            Fail(lineNumber, "unknown event '" + std::string(kind) + "' (down, move, up, key, text, focus or wait)");
        }
        events.push_back(event);
    }
    return events;
}

std::vector<ScriptedEvent> ReadInputScript(const std::filesystem::path& file)
{
    // Opened as binary so that the bytes reach the parser unchanged; Words drops the carriage
    // returns. An empty file gives an empty list of events.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw InputScriptFileError("cannot read " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        throw InputScriptFileError("cannot read " + file.string());
    }
    return ParseInputScript(text.str());
}

void QueueInputScript(InputScript& script, const std::vector<ScriptedEvent>& events,
                      std::function<Core::Vector2(Core::Vector2)> toWindow)
{
    // An empty list queues nothing, and rbegin() below needs at least one frame in the map.
    if (events.empty()) {
        return;
    }
    struct Played {
        ScriptedEvent event;
        bool keyRelease = false;
    };
    // A key's release plays first in the frame after its press.
    std::map<int, std::vector<Played>> byFrame;
    for (const auto& event : events) {
        byFrame[event.frame].push_back({event});
    }
    // A second pass, so that the releases go in front of events already placed in the next frame.
    // With key A in frames 5 and 6, frame 6 must release A and then press it; the other way round,
    // the press would meet a key still held and be lost.
    for (const auto& event : events) {
        if (event.kind == ScriptedEvent::Kind::Key) {
            auto& next = byFrame[event.frame + 1];
            next.insert(next.begin(), Played{event, true});
        }
    }
    // Shared by the steps, so the mapping lives as long as the last step that uses it, after this
    // function has returned.
    const auto map = std::make_shared<std::function<Core::Vector2(Core::Vector2)>>(std::move(toWindow));
    // Includes releases: a script whose last line is a key in frame 5 runs to frame 6.
    const int last = byFrame.rbegin()->first;
    for (int frame = 1; frame <= last; ++frame) {
        const auto found = byFrame.find(frame);
        // A frame without events still takes up one step; skipping it would play the later events
        // too early.
        if (found == byFrame.end()) {
            script.Wait();
            continue;
        }
        // The frame's events are copied into the step, because byFrame is gone by the time it
        // plays.
        script.Then([map, played = found->second](InputInjector& in) {
            for (const auto& [event, keyRelease] : played) {
                // An empty mapping leaves positions as written. The mapping is called for every
                // event played, also for kinds that have no position, which pass the default one.
                const Core::Vector2 at = *map ? (*map)(event.position) : event.position;
                switch (event.kind) {
                case ScriptedEvent::Kind::Down:
                    in.PressMouseButton(0, at);
                    break;
                case ScriptedEvent::Kind::Move:
                    in.MoveMouse(at);
                    break;
                case ScriptedEvent::Kind::Up:
                    in.ReleaseMouseButton(0, at);
                    break;
                case ScriptedEvent::Kind::Text:
                    in.TypeText(event.text);
                    break;
                case ScriptedEvent::Kind::Focus:
                    // As the window's own focus events: what was held is let go.
                    if (!event.focused) {
                        // Done before the listeners are called, so a button or key held since an
                        // earlier frame already reads as let go when they run.
                        in.State().ReleaseAll();
                    }
                    Core::Application::OnFocus().Invoke(event.focused);
                    break;
                case ScriptedEvent::Kind::Wait:
                    Hold(event);
                    break;
                case ScriptedEvent::Kind::Key:
                    if (keyRelease) {
                        in.ReleaseKey(event.key);
                    } else {
                        in.PressKey(event.key);
                    }
                    break;
                }
            }
        });
    }
}

} // namespace Platform::Input
