#pragma once
// SaveError: a save or a load that failed, with the cause a player can be told ("the disk is
// full") beside the full technical text, which goes to the log.

#include <exception>
#include <stdexcept>
#include <string>

namespace voxisle {

enum class SaveCause {
    DiskFull,    // no room left (or no room for a file this large)
    ReadOnly,    // the save folder or the save cannot be written or read for want of permission
    Missing,     // the save is not there
    Damaged,     // the archive or a file in it is not what a save holds
    DiskFailed,  // the disk reported an input or output error
    Other,       // anything else; the log says what
};

class SaveError : public std::runtime_error {
public:
    SaveError(SaveCause why, const std::string& what) : std::runtime_error(what), cause(why) {}

    SaveCause Cause() const { return cause; }

    // The cause behind an errno value; Other for one no player cause fits.
    static SaveCause CauseOfErrno(int error);
    // The cause of any exception: a SaveError's own, a system error's errno, else Other.
    static SaveCause CauseOf(const std::exception& error);
    // `prefix` and the error's text, keeping its cause (or `fallback` when it has none).
    static SaveError Wrap(const std::string& prefix, const std::exception& error,
                          SaveCause fallback = SaveCause::Other);

private:
    SaveCause cause;
};

}  // namespace voxisle
