#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace keld {

struct NodeRecipe;

/// A tree of nodes described in a file, from which any number can be made. A cheap handle, usable as a described
/// field that holds an asset path. docs/templates.md gives the format.
class Template {
public:
    Template() = default;
    /// Cached. Null, with an error in the log, when the file is missing or broken.
    static Template Load(std::string_view path);
    /// From text; `file` is the name that errors give.
    static Template Parse(std::string_view xml, std::string_view file = "inline");

    explicit operator bool() const { return mRecipe != nullptr; }
    const std::string& Path() const { return mPath; }

    /// Builds the tree under `parent` (null: as a root). Null, with an error in the log, when that fails.
    /// `OnCreate` and `OnEnable` run inside the call, once all fields are set and `prepare` has seen the root.
    Node* Instantiate(Node* parent = nullptr, const std::function<void(Node&)>& prepare = {}) const;
    /// Builds the tree without waking it and throws it away: finds unknown fields, pictures and references.
    bool Check() const;

private:
    friend bool LoadScene(std::string_view path);

    std::string mPath;
    std::shared_ptr<const NodeRecipe> mRecipe;
};

DECLARE_CODEC(Template);

/// Loads and instantiates.
Node* Instantiate(std::string_view path, Node* parent = nullptr);

/// Copies a live tree with its described fields; references into the tree point into the copy.
Node& Clone(const Node& source, Node* parent = nullptr);

/// Replaces the current scene with the template at `path`. The children of a root without components become roots
/// themselves. The scene is
/// named after the file. False, with the old scene untouched, when the template is missing or broken.
bool LoadScene(std::string_view path);

/// Makes `<element>` in templates mean a node with these component classes (separated by spaces). Not needed for an
/// element that is named like its one component class.
bool RegisterElement(const char* element, const char* classes);
#define REGISTER_ELEMENT(Element, classes) \
    [[maybe_unused]] static const bool kElement##Element = ::keld::RegisterElement(#Element, classes)

}  // namespace keld
