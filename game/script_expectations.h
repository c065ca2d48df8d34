#pragma once
// ScriptExpectations: checks an input script's `expect` lines against the running game, so that
// a scripted run can stand as a test of where the player got to and what it changed:
//   expect position X Y Z TOLERANCE   the player's feet, per axis; * for any value
//   expect cell X Y Z NAME [DATA]     the map's cell: its kind's name ("Null" empty), data bits
//   expect cursor shown|hidden        the Builder's outline
//   expect selected NAME              the kind the Builder places
//   expect hotbar N [NAME ...]        slot N (1 to 9) selected; the slots' kinds from the first
//   expect aim X Y Z                  the cell under the cross-hair
//   expect screen game|paused|inventory  what is shown
//   expect scene NAME                 the active scene
//   expect message TEXT               the pause screen's message begins with TEXT
//   expect resident [LABEL]           logs the process's resident size and its peak
//   expect sound NAME [COUNT]         NAME played since its last check: at least once, or COUNT
//                                     times
//   expect sun LEVEL TOLERANCE        the pause screen's sun level
//   expect look PITCH YAW TOLERANCE   the player's look, degrees; * for any value
//   expect save NAME [missing]        the save folder holds NAME.7z ("Autosave", "Deleted/1"),
//                                     or with "missing" holds no such file
//   expect flying yes|no              whether the walking player flies
//   expect setting KEY VALUE          the run's setting kept under the preference KEY

#include <string>
#include <string_view>

namespace voxisle {

class ScriptExpectations {
public:
    ScriptExpectations() = delete;
    // Empty when the expectation holds; else what was found instead (or why the words are bad).
    static std::string Check(std::string_view text);
};

}  // namespace voxisle
