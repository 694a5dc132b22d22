/*
 * The command line of the art tool, which either builds the game's picture pages or draws a
 * contact sheet to look at. Both commands read the SVG sources first and carry on with the
 * pictures that could be read. Faults are gathered as texts and printed at the end. The exit code
 * is 0 without errors, 1 with some and 2 for a wrong call.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "ArtBuild.h"
#include "PropPictures.h"

namespace {

using namespace keld::art;
using Strings = std::vector<std::string>;

constexpr const char* kUsage =
    "usage: keldrimstow-art build SVG_FOLDER OUTPUT_FOLDER CACHE_FOLDER [DEFS_FILE]\n"
    "       keldrimstow-art sheet SVG_FOLDER PNG_FILE [PART_OF_PATH...]\n"
    "KELD_ART_CACHE, when set, replaces CACHE_FOLDER.\n";

Strings Joined(Strings first, const Strings& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Strings Build(const Strings& arguments) {
    const Sources sources = ReadSources(arguments[1], arguments.size() > 4 ? arguments[4] : "");
    const char* sharedCache = std::getenv("KELD_ART_CACHE");
    // A variable that is set but empty counts as not set.
    const std::string cache = sharedCache && *sharedCache ? sharedCache : arguments[3];
    // The tables are looked up below the SVG folder too.
    const auto parts = PropPictureParts(arguments[1]);
    return Joined(sources.errors, BuildPages(sources.pictures, arguments[2], cache, parts).errors);
}

Strings Sheet(const Strings& arguments) {
    Sources sources = ReadSources(arguments[1]);
    const Strings wanted(arguments.begin() + 3, arguments.end());
    // A picture stays when any of the given texts occurs anywhere in its path; with none given,
    // all stay.
    std::erase_if(sources.pictures, [&](const SourcePicture& picture) {
        const auto matches = [&](const std::string& part) { return picture.path.find(part) != std::string::npos; };
        return !wanted.empty() && std::ranges::none_of(wanted, matches);
    });
    if (sources.pictures.empty()) return Joined(sources.errors, {"no picture matches"});
    return Joined(sources.errors, WriteContactSheet(sources.pictures, arguments[2]));
}

}  // namespace

int main(int argc, char** argv) {
    const Strings arguments(argv + 1, argv + argc);
    Strings errors;
    try {
        // The counts include the command itself, so Build and Sheet may use their required
        // arguments unchecked.
        if (arguments.size() >= 4 && arguments[0] == "build") {
            errors = Build(arguments);
        } else if (arguments.size() >= 3 && arguments[0] == "sheet") {
            errors = Sheet(arguments);
        } else {
            std::cerr << kUsage;
            return 2;
        }
    } catch (const std::exception& error) {
        errors.push_back(error.what());
    }
    for (const std::string& error : errors) std::cerr << "error: " << error << '\n';
    return errors.empty() ? 0 : 1;
}
