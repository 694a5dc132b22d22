/*
 * Sorts a failed write into a kind of problem and gives that kind its sentence for the player.
 * `Of` begins with the general kind and lets each later match overwrite it, so an error that fits
 * no test stays `Unwritable`. `Text` puts the folder below the translated sentence, while
 * `Sentence` hands out the bare translation key.
 */
#include "app/save/SaveProblem.h"

#include "app/text/Translation.h"
#include "engine/platform/FolderLock.h"

namespace keld {
namespace {

/// By kind.
constexpr const char* kProblemTexts[] = {
    "Your progress cannot be saved: the disk is full",
    "Your progress cannot be saved: the folder is read-only",
    "Your progress cannot be saved: another game now uses the folder",
    "Your progress cannot be saved: the folder cannot be written",
    "Your progress cannot be saved: a file now stands in place of the folder",
    "Your progress cannot be saved: the save has grown too large",
};

}  // namespace

SaveProblem SaveProblem::Of(std::error_code error, std::string folder) {
    using enum std::errc;
    Kind kind = Kind::Unwritable;
    // A file that the size limit of the process stops is one more way of running out of room.
    if (error == no_space_on_device || error == std::error_condition(EDQUOT, std::generic_category()) ||
        error == file_too_large) {
        kind = Kind::DiskFull;
    }
    if (error == read_only_file_system || error == permission_denied || error == operation_not_permitted) {
        kind = Kind::ReadOnly;
    }
    // The folder lock has error codes of its own, so these two are compared with what
    // `FolderLock::ErrorOf` gives.
    if (error == FolderLock::ErrorOf(FolderLock::Loss::Taken)) kind = Kind::Taken;
    if (error == FolderLock::ErrorOf(FolderLock::Loss::Replaced)) kind = Kind::Replaced;
    return {kind, std::move(folder)};
}

// The kind is the index, unchecked: `Replaced` is 4 and picks the fifth text, so enum and table
// must keep one order.
const char* SaveProblem::Sentence() const { return kProblemTexts[static_cast<size_t>(kind)]; }

std::string SaveProblem::Text() const { return StringExtensions::GetTranslation(Sentence()) + "\n" + folder; }

}  // namespace keld
