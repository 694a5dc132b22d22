#include "drive/Command.h"
#include "engine/ui/InkOverlaps.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/ShownRects.h"
#include "model/runtime/RunningManager.h"
#include "publisher/localization/Localization.h"
#include "ui/hub/settings/LanguageSwitch.h"

namespace keld {
namespace {

/// The table's name of a language, from that name ("GERMAN") or from a language tag as the files of texts and the
/// desktop name it ("de", "zh-Hans", "en"); empty when the table has no such language.
std::string TableLanguage(const std::string& name) {
    const std::vector<std::string>& codes = Localization::LanguageCodes();
    const auto isInTable = [&](const std::string& code) { return std::ranges::find(codes, code) != codes.end(); };
    if (isInTable(name)) return name;
    const std::string code = LocalizationLanguageCode(name);
    // A tag that the game does not know falls back to English, which only "en" names.
    const bool isKnownTag = code != "ENGLISH" || name == "en" || name.starts_with("en-");
    return isKnownTag && isInTable(code) ? code : "";
}

}  // namespace

DRIVE_COMMAND(Language, "language CODE",
              "set-up: speaks the language of this code (GERMAN, or de as its file is named), as the language list "
              "does") {
    // Before the game has started, the switch would make a player from tables that are still empty.
    driver.Until([] { return RunningManager::Instance() != nullptr; }, "the game to start");
    const std::string code = TableLanguage(arguments.Rest());
    if (code.empty()) throw DriveError("the table has no such language");
    SwitchLanguageTo(code);
    driver.Frames(1);
}

DRIVE_COMMAND(Labels, "labels",
              "fails when a visible text does not fit its box or the screen, is cut off, is too small, lacks a font, "
              "runs into another, lies under a picture drawn later or runs into one beside it") {
    std::string faults;
    const std::vector<ShownRect> all = ShownRects(CanvasChoice::All);
    for (const ShownRect& shown : all) {
        if (!IsReadable(shown)) continue;
        const Label* label = shown.rect->GetNode().Get<Label>();
        const std::string fault = TextFitFault(*label, shown);
        if (!fault.empty()) faults += fmt::format("\n  {} \"{}\": {}", label->GetNode().Path(), label->Text(), fault);
    }
    if (!faults.empty()) faults = "texts that do not fit:" + faults;
    if (const std::string overlaps = InkOverlaps(all); !overlaps.empty()) {
        faults +=
            (faults.empty() ? "" : "\n") + std::string("texts that run into each other or into a picture:") + overlaps;
    }
    if (!faults.empty()) throw DriveError(faults);
}

}  // namespace keld
