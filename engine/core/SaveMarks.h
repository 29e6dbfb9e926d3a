// Where a save begins and ends, for the campaigns that kill the game to see what a crash in the
// middle of a save leaves behind. Aiming a kill by time misses: a slower build (the sanitizers)
// moves every moment, so the kill lands anywhere but in the save. The campaigns aim by these
// marks instead, through two settings in the environment. Both are unset in normal play, where a
// mark costs one check.
//
//   SQUIRMIX_SAVE_MARKS=FILE        every mark is appended to FILE as a line
//                                   "<begin|end> <value> <microseconds>", written straight to the
//                                   system, so the line is there even when a kill follows at once.
//   SQUIRMIX_SAVE_STOP=EVENT:VALUE  at the first mark of that event and value ("end:3") the game
//                                   stops itself (SIGSTOP); the campaign, waiting for that, kills
//                                   it right there or lets it go on for a moment first.
//
// A stop at a begin comes before its line is written and a stop at an end after it, so the file
// tells on which side of the save a kill fell. The value is the caller's: the profile's save
// gives the games played, which tells one match's save from the others.
#pragma once

namespace Zelmora::Engine {

class SaveMarks {
public:
    static void Begin(long long value);
    static void End(long long value);

    static constexpr const char* kMarksVariable = "SQUIRMIX_SAVE_MARKS";
    static constexpr const char* kStopVariable = "SQUIRMIX_SAVE_STOP";
};

}  // namespace Zelmora::Engine
