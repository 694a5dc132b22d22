/*
 * Checks the asset files against the code and the static tables that use them. One test gathers
 * the templates and the files they include, and has each template that stands alone check itself;
 * the other looks up the clips of the models named in the hero, car and enemy tables.
 */
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Template.h"
#include "engine/assets/XmlElement.h"
#include "support/ClipChecks.h"
#include "support/Found.h"
#include "support/ModelTest.h"

namespace keld {
namespace {

using ShippedTemplates = ModelTest;

void CollectIncludes(const XmlElement& element, std::set<std::string>& included) {
    // Kept in the form of the listed paths, which are looked up in this set later.
    if (element.name == "Include") included.insert(AssetFiles::StoredName(element.Attribute("path")));
    for (const XmlElement& child : element.children) CollectIncludes(child, included);
}

// A part or an included file may lean on what is around it, so it is checked through its users.
TEST_F(ShippedTemplates, EveryOneFindsItsClassesFieldsStylesAndPictures) {
    const std::set<std::string> otherRoots = {"Asset", "Labels", "Part", "Styles", "Clips"};
    std::set<std::string> templates, included;
    for (const std::string& path : AssetFiles::List("", ".xml")) {
        // Files that resolve to a folder other than the last asset folder are passed over.
        if (!Found(AssetFiles::Locate(path)).starts_with(Folders::Assets().back())) continue;
        const XmlElement root = XmlElement::Load(path);
        CollectIncludes(root, included);
        if (!otherRoots.contains(root.name)) templates.insert(path);
    }
    // Without a known member, an empty list would let the loop below pass unseen.
    ASSERT_TRUE(templates.contains("Scene/BattleScene.xml"));
    for (const std::string& path : templates) {
        // An included file passes without being loaded.
        EXPECT_TRUE(included.contains(path) || Template::Load(path).Check()) << path << ": " << TakeErrors();
    }
}

TEST_F(ShippedTemplates, HeroesCarsAndEnemiesHaveTheClipsThatTheLevelPlays) {
    const auto look = [](const std::string& name) {
        return Template::Load("Common/Battle/Prefab/" + name + ".prefab");
    };
    for (const auto* hero : StaticDataInterface::Hero().All())
        ExpectClips(look(hero->TemplateName), {"Attack", "ChengGong"});
    for (const auto* car : StaticDataInterface::Car().All())
        ExpectClips(look(car->TemplateName), {"Attack", "1", "2", "3", "4"});
    for (const auto* enemy : StaticDataInterface::Enemy().All())
        ExpectClips(look(enemy->Mod), {"Appear", "Attack", "Dead"});
}

}  // namespace
}  // namespace keld
