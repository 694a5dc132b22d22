#include "drive/Command.h"
#include "engine/ui/InkOverlaps.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/ShownRects.h"
#include "model/runtime/RunningManager.h"
#include "publisher/localization/Figures.h"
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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// What in `text` writes a figure otherwise than the language: a decimal mark of the other kind between digits, and
/// a percent sign set apart from its figure where the language joins them, or joined where it sets them apart. Empty
/// when nothing does.
std::string ForeignFigure(std::string_view text, char foreignMark, bool spacesPercent) {
    constexpr std::string_view kNoBreakSpace = "\u00A0";
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == foreignMark && IsDigit(text[i - 1]) && IsDigit(text[i + 1]))
            return "a decimal mark of another language";
    }
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        const std::string_view before = text.substr(0, i);
        const bool isJoined = IsDigit(before.back());
        const bool isApart = before.ends_with(' ') || before.ends_with(kNoBreakSpace);
        const std::string_view figure = isApart ? before.substr(0, before.find_last_not_of(" \xC2\xA0") + 1) : before;
        if (figure.empty() || !IsDigit(figure.back())) continue;
        if (spacesPercent && isJoined) return "a percent sign joined to its figure";
        if (!spacesPercent && isApart) return "a percent sign set apart from its figure";
    }
    return "";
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

DRIVE_COMMAND(Figures, "figures",
              "fails when a visible text writes a figure otherwise than the language: with another decimal mark, or "
              "with a percent sign spaced as the language does not space it") {
    const Figures figures = Figures::Current();
    const char foreignMark = figures.Decimal(1.5, 1).find(',') != std::string::npos ? '.' : ',';
    const bool spacesPercent = figures.Percent(5) != "5%";
    std::string faults;
    for (const ShownRect& shown : ShownRects(CanvasChoice::All)) {
        if (!IsReadable(shown)) continue;
        const Label* label = shown.rect->GetNode().Get<Label>();
        const std::string fault = ForeignFigure(label->Text(), foreignMark, spacesPercent);
        if (!fault.empty()) faults += fmt::format("\n  {} \"{}\": {}", label->GetNode().Path(), label->Text(), fault);
    }
    if (!faults.empty())
        throw DriveError(fmt::format("figures not written as {} writes them:{}", figures.Locale(), faults));
}

}  // namespace keld
