/*
 * Loads template files, caches them as shared recipes and turns recipes into live nodes. The text
 * passes through XmlElement, ExpandTemplate and NodeRecipe::From once, and after that a
 * NodeAssembly builds each instance from the finished recipe. Building and waking are separate
 * steps, so a failed build is dropped before it wakes.
 */
#include "engine/assets/Template.h"

#include "engine/assets/AssetFiles.h"
#include "engine/assets/NodeAssembly.h"
#include "engine/assets/TemplateExpander.h"
#include "engine/core/Logging.h"
#include "engine/scene/World.h"

namespace keld {
namespace {

constexpr std::string_view kBlame = "template";

struct TemplateCache {
    OrderedMap<std::string, Template> templates;
};

std::shared_ptr<const NodeRecipe> Cook(XmlElement root) {
    return std::make_shared<NodeRecipe>(NodeRecipe::From(ExpandTemplate(std::move(root))));
}

std::string FileStem(std::string_view path) {
    // Without a slash `rfind` gives npos, and npos + 1 wraps to 0, so nothing is cut:
    // "Scenes/Town.xml" and "Town.xml" both give "Town".
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path.substr(0, path.rfind('.')));
}

}  // namespace

Template Template::Load(std::string_view path) {
    auto& cache = Global<TemplateCache>().templates;
    if (const Template* cached = cache.Find(path)) return *cached;
    Template loaded;
    // A failure returns before the cache is written, so the next call for this path reads the file
    // again.
    if (!Guarded(kBlame, [&] { loaded.mRecipe = Cook(XmlElement::Load(path)); })) return {};
    loaded.mPath = path;
    return cache.Set(path, loaded);
}

Template Template::Parse(std::string_view xml, std::string_view file) {
    Template parsed;
    Guarded(kBlame, [&] { parsed.mRecipe = Cook(XmlElement::Parse(xml, file)); });
    return parsed;
}

Node* Template::Instantiate(Node* parent, const std::function<void(Node&)>& prepare) const {
    if (!mRecipe) return nullptr;
    NodeAssembly assembly(parent);
    if (!Guarded(kBlame, [&] { assembly.Build(*mRecipe); })) return nullptr;
    if (prepare) prepare(assembly.Root());
    return &assembly.Wake();
}

bool Template::Check() const {
    return mRecipe && Guarded(kBlame, [&] { NodeAssembly(nullptr).Build(*mRecipe); });
}

void Codec<Template>::Read(Template& value, const Data& data, ReadContext&) {
    const std::string path = data.AsText();
    value = path.empty() ? Template() : Template::Load(path);
    // An empty path is a valid null template; only a named one that fails to load is an error.
    if (!path.empty() && !value) data.Fail(fmt::format("cannot use the template \"{}\"", path));
}

Data Codec<Template>::Write(const Template& value) { return Data::OfText(value.Path()); }

Node* Instantiate(std::string_view path, Node* parent) { return Template::Load(path).Instantiate(parent); }

Node& Clone(const Node& source, Node* parent) {
    NodeAssembly assembly(parent);
    assembly.Copy(source);
    return assembly.Wake();
}

bool LoadScene(std::string_view path) {
    const Template scene = Template::Load(path);
    if (!scene) return false;
    NodeAssembly assembly(nullptr);
    if (!Guarded(kBlame, [&] { assembly.Build(*scene.mRecipe); })) return false;
    // The build comes before `BeginScene`, so a failure above cannot cost the old scene. The mark
    // lets the new root outlive the change of scene.
    assembly.Root().KeepAcrossScenes();
    World::BeginScene(FileStem(path));
    if (assembly.Root().Components().empty()) {
        assembly.WakeAsScene();
    } else {
        // This root stays as a node of the scene, so it must lose the mark again.
        assembly.Root().KeepAcrossScenes(false);
        assembly.Wake();
    }
    return true;
}

}  // namespace keld
