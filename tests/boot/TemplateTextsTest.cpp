#include "engine/assets/AssetFiles.h"
#include "engine/assets/Template.h"
#include "engine/assets/XmlElement.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/ShownRects.h"
#include "publisher/localization/Localization.h"
#include "support/Found.h"
#include "support/MissingKeys.h"
#include "support/ModelTest.h"

namespace keld {
namespace {

using TemplateTexts = ModelTest;

/// The templates that stand on their own on a screen: dialogs, pages and cells, not parts, scenes or data.
std::vector<std::string> ScreenTemplates() {
    const std::set<std::string> otherRoots = {"Asset", "Labels", "Part", "Styles", "Clips", "Node"};
    std::vector<std::string> templates;
    for (const std::string& path : AssetFiles::List("", ".xml")) {
        if (!Found(AssetFiles::Locate(path)).starts_with(Folders::Assets().back()) || path.starts_with("Scene/"))
            continue;
        if (!otherRoots.contains(XmlElement::Load(path).name)) templates.push_back(path);
    }
    return templates;
}

/// The texts of a template as it is made, before its screen fills it, that do not fit. A box that waits for the screen
/// to give it room, at no width yet, is left for the walk through the screens.
std::string FaultsOf(const std::string& path) {
    Node& canvas = *Template::Parse("<Canvas/>").Instantiate();
    Instantiate(path, &canvas);
    std::string faults;
    for (const ShownRect& shown : ShownRects(CanvasChoice::All)) {
        const Label* label = shown.rect->GetNode().Get<Label>();
        if (!label || label->Text().empty() || !shown.IsSeen() || label->GetRect().Width() <= 0) continue;
        const std::string fault = TextFitFault(*label, shown);
        if (!fault.empty()) faults += fmt::format("\n  {} \"{}\": {}", label->GetNode().Path(), label->Text(), fault);
    }
    canvas.DestroyNow();
    return faults;
}

constexpr size_t kLanguages = 12;

TEST_F(TemplateTexts, FitTheirBoxesInEveryLanguage) {
    const MissingKeys speaksTheTable;
    const std::vector<std::string> templates = ScreenTemplates();
    ASSERT_GT(templates.size(), 20u);
    // Every language of the list has its file, so none is left out of the check.
    ASSERT_EQ(Localization::LanguageCodes().size(), kLanguages);
    for (const std::string& code : Localization::LanguageCodes()) {
        Localization::SetLanguage(code);
        for (const std::string& path : templates) EXPECT_EQ(FaultsOf(path), "") << code << ": " << path;
    }
    TakeErrors();
}

}  // namespace
}  // namespace keld
