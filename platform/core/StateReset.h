#pragma once
// Process-wide state (class-wide fields, single instances) put back to its start
// values between test cases. Each class that holds such state signs up once, from its
// own source file, with its reset and, where it can tell, a check that the state is at
// its start; a test's reset runs every sign-up that the program links:
//
//   namespace {
//   const bool kSignedUp = Platform::Core::StateReset::SignUp(
//       "ShapeManager", Platform::Core::StateReset::Stage::Game, [] { ShapeManager::ResetInstance(); },
//       [] { return ShapeManager::HasInstance() == false; });
//   }
//
// Sign-ups run during static initialisation; resets and checks on the main thread.

#include <string>
#include <vector>

namespace Platform::Core {

class StateReset {
public:
    // Scene objects go first, since their OnDestroy may still reach the single
    // instances; then the platform's facilities; then what stands on them.
    enum class Stage { Objects, Platform, Game };
    using Reset = void (*)();
    using AtStart = bool (*)();

    // False, and the first sign-up kept, when the owner has signed up already.
    static bool SignUp(const char* owner, Stage stage, Reset reset, AtStart atStart = nullptr);
    // Every sign-up's reset, stage by stage, each stage in sign-up order.
    static void ResetAll();
    // The owners whose check finds their state not at its start.
    static std::vector<std::string> Survivors();
    static std::vector<std::string> Owners();
    static bool Has(const std::string& owner);
};

} // namespace Platform::Core
