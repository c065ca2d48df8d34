/*
 * Sorts failures into the few causes a player can be told. A cause comes from the exception itself
 * if it carries one, else from the errno value in a system error, and whatever is not recognised
 * ends as Other.
 */
#include "persistence/save_error.h"

#include <cerrno>
#include <system_error>

namespace voxisle {

SaveCause SaveError::CauseOfErrno(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return SaveCause::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
            return SaveCause::ReadOnly;
        case ENOENT:
            return SaveCause::Missing;
        case EIO:
            return SaveCause::DiskFailed;
        default:
            return SaveCause::Other;
    }
}

SaveCause SaveError::CauseOf(const std::exception& error) {
    if (const auto* save = dynamic_cast<const SaveError*>(&error)) return save->Cause();
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        const std::error_category& category = system->code().category();
        // Error numbers are errno values only in these categories; in another one the same number
        // means something else.
        if (category == std::generic_category() || category == std::system_category()) {
            return CauseOfErrno(system->code().value());
        }
    }
    return SaveCause::Other;
}

SaveError SaveError::Wrap(const std::string& prefix, const std::exception& error,
                          SaveCause fallback) {
    SaveCause cause = CauseOf(error);
    // The fallback replaces only Other, so a specific cause survives repeated wrapping.
    if (cause == SaveCause::Other) cause = fallback;
    return SaveError(cause, prefix + error.what());
}

}  // namespace voxisle
