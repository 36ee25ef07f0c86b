// A teacher's walk through the profile management screen in the game binary,
// under the school services online: the teacher signed in beforehand (the
// session in the data folder's secure store, restored at start), the user
// backend, the cloud store and the sign-in provider on loopback. One start of
// the game per step, all on the same data folder, each ending on a screenshot:
// a local profile created; a student imported; that student synchronised until
// the badge shows it; renamed with the next avatar; the game's yes/no question
// asked and left; the current profile deleted through it; the way back to
// "MainMenu"; and a last start without input that shows what the device kept.
// With no profile chosen as current, the one deleted is the imported student.
// A second test starts the game with the user backend out of reach.
//
// Every frame of a run waits for a gate file that the test writes: it paces the
// frames in real time and holds the next taps until the game's log says the
// screen got there, so no step depends on how fast the machine runs.

#include "GameBinaryRun.h"
#include "ProfileManagementProbes.h"
#include "SchoolPeersTest.h"
#include "ScreenShot.h"

#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using AppTesting::Shot;
using HLDN::Backend::UserBackend::Testing::ReadFile;
using Platform::Testing::ColourNear;
using namespace AppTesting::ProfileManagementProbes;

using Events = std::vector<std::pair<int, std::string>>;

// A tap as two frames of events from `at`.
Events Tap(int x, int y, int at = 0)
{
    return {{at, "down " + std::to_string(x) + " " + std::to_string(y)},
            {at + 1, "up " + std::to_string(x) + " " + std::to_string(y)}};
}

Events Join(std::vector<Events> parts)
{
    Events all;
    for (auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The frames of one run: waits for a text of the game's output, each at most
// `budget` frames, and taps, each after 8 frames 40 ms apart that give the
// screen a third of a second whatever came before.
class Walk {
public:
    static constexpr int kSettle = 8;
    // About 50 s of waiting.
    static constexpr int kBudget = 80;
    static constexpr auto kPace = std::chrono::milliseconds(40);

    struct Item {
        std::string until; // empty for taps
        int frames = 0;
        Events events;
    };

    // The text must show after the start of the previous taps (of the run for the first).
    Walk& Until(std::string text, int budget = kBudget)
    {
        items.push_back({std::move(text), budget, {}});
        return *this;
    }
    Walk& Taps(Events events)
    {
        int last = 0;
        for (auto& [at, line] : events) {
            at += kSettle;
            last = std::max(last, at);
        }
        items.push_back({"", std::max(last + 1, kSettle), std::move(events)});
        return *this;
    }
    int Frames() const
    {
        int n = 0;
        for (const auto& item : items) {
            n += item.frames;
        }
        return n;
    }
    std::string Script(const fs::path& gates) const
    {
        std::ostringstream s;
        int first = 1;
        for (const auto& item : items) {
            for (int k = 0; k < item.frames; ++k) {
                s << first + k << " wait 0 until " << (gates / std::to_string(first + k)).string() << '\n';
                for (const auto& [at, line] : item.events) {
                    if (at == k) {
                        s << first + k << ' ' << line << '\n';
                    }
                }
            }
            first += item.frames;
        }
        return s.str();
    }

    std::vector<Item> items;
};

// The game's output, drained on a thread of its own while the game runs (its
// lines come in blocks through the pipe), and its log file, which is written
// line by line: what the walk waits for is read there.
class LiveOutput {
public:
    LiveOutput(FILE* pipe, fs::path log)
        : m_Pipe(pipe), m_Log(std::move(log)), m_From(LogSize()), m_Reader([this] { Read(); })
    {
    }
    ~LiveOutput()
    {
        if (m_Reader.joinable()) {
            m_Reader.join();
        }
    }
    // Where the log is now, for a later Has.
    std::size_t Mark() const { return LogSize(); }
    // Whether the log got the text after the mark (after the run's start for 0).
    bool Has(const std::string& part, std::size_t from) const
    {
        std::ifstream in(m_Log, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(std::max(from, m_From)));
        std::ostringstream text;
        text << in.rdbuf();
        return text.str().find(part) != std::string::npos;
    }
    bool Ended() const
    {
        std::lock_guard lock(m_Mutex);
        return m_Ended;
    }
    // Once the game has closed its output.
    std::string Finish()
    {
        m_Reader.join();
        return m_Text;
    }

private:
    std::size_t LogSize() const
    {
        std::error_code error;
        const auto size = fs::file_size(m_Log, error);
        return error ? 0 : static_cast<std::size_t>(size);
    }
    void Read()
    {
        char buffer[4096];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, m_Pipe)) {
            std::lock_guard lock(m_Mutex);
            m_Text.append(buffer, n);
        }
        std::lock_guard lock(m_Mutex);
        m_Ended = true;
    }

    FILE* m_Pipe;
    fs::path m_Log;
    std::size_t m_From;
    mutable std::mutex m_Mutex;
    std::string m_Text;
    bool m_Ended = false;
    std::thread m_Reader;
};

struct Step {
    std::string output;
    std::vector<std::string> missed; // the waits whose text never came
    Shot shot;
};

// The last "ProfileManagement: rows" line's ids, in order.
std::vector<std::string> Rows(const std::string& output)
{
    const std::string mark = "ProfileManagement: rows";
    const std::size_t at = output.rfind(mark);
    std::vector<std::string> ids;
    if (at == std::string::npos) {
        return ids;
    }
    std::istringstream line(output.substr(at + mark.size(), output.find('\n', at) - at - mark.size()));
    for (std::string id; line >> id;) {
        ids.push_back(id);
    }
    return ids;
}

int RowOf(const std::string& output, const std::string& id)
{
    const auto rows = Rows(output);
    const auto found = std::find(rows.begin(), rows.end(), id);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

// The last text the pattern's first group matched.
std::string Last(const std::string& output, const std::string& pattern)
{
    const std::regex re(pattern);
    std::string found;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), re); it != std::sregex_iterator(); ++it) {
        found = (*it)[1].str();
    }
    return found;
}

class ProfileManagementWalk : public AppTesting::SchoolPeersTest {
protected:
    void SetUp() override
    {
        AddTeacherOfTwoClasses();
        // A folder per test: the tests may run side by side.
        StartPeers(std::string("ProfileManagementWalk/") +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        device = root / "device";
        fs::create_directories(device / "data");
        SignInTeacher(device);
    }

    // Runs the walk on the device, releasing its frames, and loads its last frame.
    Step Run(const std::string& name, const Walk& walk)
    {
        const fs::path gates = root / ("gates-" + name);
        fs::create_directories(gates);
        const fs::path script = root / (name + ".txt");
        const fs::path png = root / (name + ".png");
        std::ofstream(script) << walk.Script(gates);
        AppTesting::GameRun run =
            AppTesting::Launch(device, "--scene ProfileManagement --frames " + std::to_string(walk.Frames()) +
                                           " --input '" + script.string() + "' --screenshot '" + png.string() + "'");
        EXPECT_NE(run.pipe, nullptr);
        Step step;
        if (run.pipe == nullptr) {
            return step;
        }
        LiveOutput output(run.pipe, device / "Logs" / "debugger.log");
        int next = 1;
        const auto release = [&] { std::ofstream(gates / std::to_string(next++)) << ""; };
        std::size_t since = 0;
        for (const auto& item : walk.items) {
            if (item.until.empty()) {
                since = output.Mark();
                for (int k = 0; k < item.frames; ++k) {
                    release();
                    std::this_thread::sleep_for(Walk::kPace);
                }
                continue;
            }
            // Frames cost real time even unpaced: a wait's frames come quickly
            // at first, then slower, so that a long wait needs few of them.
            int k = 0;
            for (auto pause = Walk::kPace; k < item.frames && !output.Has(item.until, since) && !output.Ended(); ++k) {
                release();
                std::this_thread::sleep_for(pause);
                pause = std::min<std::chrono::milliseconds>(pause * 11 / 10, std::chrono::seconds(1));
            }
            if (!output.Has(item.until, since)) {
                step.missed.push_back(item.until);
            }
            for (; k < item.frames; ++k) {
                release();
            }
        }
        step.output = output.Finish();
        run.status = ::pclose(run.pipe);
        run.pipe = nullptr;
        run.output = step.output;
        EXPECT_TRUE(AppTesting::ExitedCleanly(run)) << name << '\n' << step.output;
        EXPECT_TRUE(step.missed.empty()) << name << ": never saw \"" << (step.missed.empty() ? "" : step.missed[0])
                                         << "\"\n"
                                         << step.output;
        step.shot = Shot{Platform::Render::Texture::LoadFile(png.string())};
        EXPECT_NE(step.shot.picture, nullptr) << png;
        outputs += step.output;
        return step;
    }

    fs::path device;
    std::string outputs;
};

TEST_F(ProfileManagementWalk, ATeacherCreatesImportsSynchronisesEditsDeletesAndLeavesAndTheDeviceKeepsIt)
{
    ASSERT_FALSE(HasFatalFailure());
    const std::string ready = "ProfileManagement: ready";

    // A local profile, "Lou".
    const Step created =
        Run("create",
            Walk()
                .Until(ready, 120)
                .Taps(Tap(kCreateX, kCreateY))
                .Until("ProfileManagement: creator shown")
                .Taps(Join({Tap(kEditorNameX, kEditorNameY), {{3, "text \"Lou\""}}, Tap(kEditorOkX, kEditorOkY, 5)}))
                .Until("ProfileManagement: creator hidden")
                .Until("ProfileManagement: added")
                .Taps({}));
    ASSERT_NE(created.shot.picture, nullptr);
    EXPECT_NE(created.output.find("the signed-in user's classes"), std::string::npos) << created.output;
    const std::string lou = Last(created.output, "ProfileManagement: added (\\S+) \"Lou\"");
    ASSERT_FALSE(lou.empty()) << created.output;
    ASSERT_EQ(Rows(created.output), std::vector<std::string>{lou});
    EXPECT_TRUE(ColourNear(created.shot.At(900, 400), kCanvas, kTolerance)) << "the canvas";
    EXPECT_TRUE(ColourNear(created.shot.At(kRowBackgroundX, RowY(0)), kRow, kTolerance)) << "Lou's row";
    EXPECT_TRUE(ColourNear(created.shot.At(kEditX, RowY(0)), kEdit, kTolerance)) << "its edit control";
    EXPECT_TRUE(ColourNear(created.shot.At(kDeleteX, RowY(0)), kDelete, kTolerance)) << "its delete control";
    EXPECT_TRUE(ColourNear(created.shot.At(kSynchronizeX, RowY(0)), kRow, kTolerance))
        << "a local profile: no synchronize";
    EXPECT_TRUE(ColourNear(created.shot.At(kBadgeX, RowY(0)), kRow, kTolerance)) << "and no badge";
    EXPECT_TRUE(ColourNear(created.shot.At(kEditorX, kEditorY), kCanvas, kTolerance)) << "the creator closed";

    // Ann, the first student of "CM1", imported.
    const Step imported =
        Run("import", Walk()
                          .Until(ready, 120)
                          .Taps(Tap(kImportX, kImportY))
                          .Until("ProfileManagement: import rows st1 st2 st3")
                          .Taps(Join({Tap(kImportTickX, kImportFirstRowY), Tap(kImportAllX, kImportAllY, 4)}))
                          .Until("ProfileManagement: added st1 \"Ann\"")
                          .Until("ProfileManagement: badge st1")
                          .Taps({}));
    ASSERT_NE(imported.shot.picture, nullptr);
    const int ann = RowOf(imported.output, "st1");
    ASSERT_GE(ann, 0) << imported.output;
    EXPECT_EQ(Rows(imported.output).size(), 2u) << imported.output;
    EXPECT_EQ(Last(imported.output, "ProfileManagement: added st1 \"Ann\" \\S+ culture (\\S+)"), "en")
        << "an imported student takes the game's language: " << imported.output;
    EXPECT_TRUE(ColourNear(imported.shot.At(kSynchronizeX, RowY(ann)), kSynchronize, kTolerance))
        << "Ann can synchronise";
    EXPECT_TRUE(ColourNear(imported.shot.At(600, 470), kCanvas, kTolerance)) << "the import panel closed";

    // Ann synchronised from her row, until the badge shows it.
    const Step synchronised = Run("synchronize", Walk()
                                                     .Until(ready, 120)
                                                     .Until("ProfileManagement: badge st1")
                                                     .Taps(Tap(kSynchronizeX, RowY(ann)))
                                                     .Until("ProfileManagement: st1 synchronize off")
                                                     .Until("ProfileManagement: st1 synchronize on")
                                                     .Taps({}));
    ASSERT_NE(synchronised.shot.picture, nullptr);
    EXPECT_EQ(Last(synchronised.output, "ProfileManagement: badge st1 (\\S+)"), "Synchronized") << synchronised.output;
    EXPECT_TRUE(ColourNear(synchronised.shot.At(kBadgeX, RowY(ann)), kSynchronized, kTolerance)) << "the badge";
    EXPECT_GE(cloud.Count(Platform::Testing::UserBackendServer::ProfileToken("st1")), 1u)
        << "Ann reached the cloud under her own token";

    // Ann renamed "Annie", with the next avatar.
    const Step edited =
        Run("edit",
            Walk()
                .Until(ready, 120)
                .Taps(Tap(kEditX, RowY(ann)))
                .Until("ProfileManagement: editor shown")
                .Taps(Join({Tap(kEditorNameX, kEditorNameY),
                            {{4, "key Backspace"}, {5, "key Backspace"}, {6, "key Backspace"}, {8, "text \"Annie\""}},
                            Tap(kEditorNextX, kEditorNextY, 10),
                            Tap(kEditorOkX, kEditorOkY, 14)}))
                .Until("ProfileManagement: updated st1 \"Annie\"")
                .Until("ProfileManagement: editor hidden")
                .Taps({}));
    ASSERT_NE(edited.shot.picture, nullptr);
    const std::string before = Last(imported.output, "ProfileManagement: added st1 \"Ann\" (\\S+)");
    const std::string chosen = Last(edited.output, "ProfileManagement: updated st1 \"Annie\" (\\S+)");
    ASSERT_FALSE(chosen.empty()) << edited.output;
    EXPECT_NE(chosen, before) << "the next avatar was confirmed";
    EXPECT_TRUE(ColourNear(edited.shot.At(kEditorX, kEditorY), kCanvas, kTolerance)) << "the editor closed";
    const int annie = RowOf(edited.output, "st1");
    ASSERT_GE(annie, 0);
    EXPECT_GT(edited.shot.DarkPixels(130, RowTop(annie) + 4, 170, 28), 40) << "the row's name";

    // The current profile deleted (Annie while none is current: the teacher
    // chose none), its delete control then "yes" in the game's question; the
    // profile left becomes the current one.
    const std::string chosenCurrent = Last(edited.output, "\\| current (\\S+)");
    const std::string current = chosenCurrent == "none" ? std::string("st1") : chosenCurrent;
    const int doomed = RowOf(edited.output, current);
    ASSERT_GE(doomed, 0) << "current " << current << '\n' << edited.output;
    const std::string kept = current == "st1" ? lou : std::string("st1");
    // The question first, left unanswered: the game quits over it and nothing is deleted.
    const Step asked = Run(
        "ask", Walk().Until(ready, 120).Taps(Tap(kDeleteX, RowY(doomed))).Until("ProfileManagement: asks \"").Taps({}));
    ASSERT_NE(asked.shot.picture, nullptr);
    EXPECT_TRUE(ColourNear(asked.shot.At(512, 470), kDialogBox, kPictureTolerance)) << "the question's box";
    EXPECT_TRUE(ColourNear(asked.shot.At(kDialogYesX, kDialogYesY - 16), kDialogTick, kPictureTolerance)) << "its yes";
    EXPECT_EQ(asked.output.find("===> deleted profile"), std::string::npos) << asked.output;

    const Step deleted = Run("delete", Walk()
                                           .Until(ready, 120)
                                           .Taps(Tap(kDeleteX, RowY(doomed)))
                                           .Until("ProfileManagement: asks \"")
                                           .Taps(Tap(kDialogYesX, kDialogYesY))
                                           .Until("===> deleted profile")
                                           .Until("ProfileManagement: rows " + kept + "\n")
                                           .Taps({}));
    ASSERT_NE(deleted.shot.picture, nullptr);
    EXPECT_NE(deleted.output.find("yes at " + std::to_string(kDialogYesX) + "," + std::to_string(kDialogYesY)),
              std::string::npos)
        << "the question's yes where the walk taps it\n"
        << deleted.output;
    EXPECT_EQ(Last(deleted.output, "\\| current (\\S+)"), kept) << "the profile left is the current one";
    EXPECT_TRUE(ColourNear(deleted.shot.At(kRowBackgroundX, RowY(0)), kRow, kTolerance)) << "one row left";
    EXPECT_TRUE(ColourNear(deleted.shot.At(kRowBackgroundX, RowY(1)), kCanvas, kTolerance)) << "and only one";

    // Back: the screen leaves for "MainMenu".
    const Step left = Run("leave", Walk()
                                       .Until(ready, 120)
                                       .Taps(Tap(kBackX, kBackY))
                                       .Until("MainMenu: the account services' screens are not built")
                                       .Taps({}));
    ASSERT_NE(left.shot.picture, nullptr);
    for (const auto& [x, y] : {std::pair{kRowBackgroundX, RowY(0)}, {900, 400}, {kBackX, kBackY}}) {
        EXPECT_TRUE(ColourNear(left.shot.At(x, y), kClear, kTolerance))
            << "the empty \"MainMenu\" at " << x << "," << y;
    }

    // Started again without input: the device kept the edit and the deletion.
    const Step again = Run("restart", Walk().Until(ready, 120).Taps({}));
    ASSERT_NE(again.shot.picture, nullptr);
    const std::string held = Last(again.output, "ProfileManagement: on this device([^|\\n]*)");
    EXPECT_EQ(Rows(again.output), std::vector<std::string>{kept}) << again.output;
    if (kept == "st1") {
        EXPECT_NE(held.find(" st1 \"Annie\" " + chosen), std::string::npos) << held;
    } else {
        EXPECT_NE(held.find(" " + lou + " \"Lou\" "), std::string::npos) << held;
    }
    EXPECT_EQ(held.find(" " + current + " "), std::string::npos) << "the deleted profile is gone: " << held;
    for (const auto& [x, y] : {std::pair{kRowBackgroundX, RowY(0)}, {76, RowY(0)}, {200, RowTop(0) + 18}}) {
        EXPECT_TRUE(ColourNear(again.shot.At(x, y), deleted.shot.At(x, y), kTolerance))
            << "the kept row at " << x << "," << y;
    }

    // No sign-in secret in any output or in the log.
    const std::string log = ReadFile(device / "Logs" / "debugger.log");
    std::vector<std::string> secrets = tokens;
    secrets.insert(secrets.end(), refreshTokens.begin(), refreshTokens.end());
    ASSERT_FALSE(secrets.empty());
    for (const auto& secret : secrets) {
        EXPECT_EQ(outputs.find(secret), std::string::npos) << "a sign-in token in the game's output";
        EXPECT_EQ(log.find(secret), std::string::npos) << "a sign-in token in the log";
    }
}

// The user backend out of reach while the teacher stays signed in: Import
// closes the panel and the game's question says why, in the game's language,
// with only its "OK".
TEST_F(ProfileManagementWalk, AnImportWithoutConnectionClosesThePanelAndSaysSo)
{
    ASSERT_FALSE(HasFatalFailure());
    Set(Settings::UserBackendVariable,
        "https://127.0.0.1:" + std::to_string(Platform::Testing::HttpsTestServer::ClosedPort()));
    const Step failed = Run("import-offline", Walk()
                                                  .Until("ProfileManagement: ready", 120)
                                                  .Taps(Tap(kImportX, kImportY))
                                                  .Until("ProfileManagement: asks \"")
                                                  .Taps({}));
    ASSERT_NE(failed.shot.picture, nullptr);
    EXPECT_NE(failed.output.find("the signed-in user's classes"), std::string::npos) << failed.output;
    const std::string asked = Last(failed.output, "(ProfileManagement: asks [^\\n]*)");
    const std::string question = "ProfileManagement: asks \"Import | "
                                 "No connection. Check the network and try again.\" yes at ";
    EXPECT_TRUE(asked.starts_with(question)) << failed.output;
    EXPECT_EQ(asked.find(" no at "), std::string::npos) << asked;
    EXPECT_TRUE(ColourNear(failed.shot.At(512, 470), kDialogBox, kPictureTolerance)) << "the question's box";
    // The message's letters stand out light on the dark paper.
    int light = 0;
    for (int y = 322; y < 360; ++y) {
        for (int x = 330; x < 700; ++x) {
            const auto pixel = failed.shot.At(x, y);
            light += pixel.r + pixel.g + pixel.b > 600 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 200) << "the message is written in a light ink";
    EXPECT_TRUE(ColourNear(failed.shot.At(24, 56), kCanvas, kTolerance)) << "the import panel closed";
}

} // namespace
