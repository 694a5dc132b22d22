#include "drive/Command.h"
#include "engine/ui/InkOverlaps.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/ShownRects.h"
#include "publisher/localization/Localization.h"
#include "ui/hub/settings/LanguageSwitch.h"

namespace keld {

DRIVE_COMMAND(Language, "language CODE", "set-up: speaks the language of this code, as the language list does") {
    const std::vector<std::string>& codes = Localization::LanguageCodes();
    if (std::ranges::find(codes, arguments.Rest()) == codes.end()) throw DriveError("the table has no such language");
    SwitchLanguageTo(arguments.Rest());
    driver.Frames(1);
}

DRIVE_COMMAND(Labels, "labels",
              "fails when a visible text does not fit its box, is cut off, is too small, lacks a font or runs into "
              "another") {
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
        faults += (faults.empty() ? "" : "\n") + std::string("texts that run into each other:") + overlaps;
    }
    if (!faults.empty()) throw DriveError(faults);
}

}  // namespace keld
