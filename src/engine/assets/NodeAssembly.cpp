/*
 * Puts a tree of nodes together below a sleeping root, either from a recipe or as a copy of
 * another tree. Both ways first create all nodes and components, then fill their fields, and call
 * OnFieldsRead last. While fields are read, the assembly itself resolves the references in them: a
 * text is a path searched from the node being read, anything else is an object's id. Waking comes
 * after that; an assembly that is dropped before Wake destroys its root.
 */
#include "engine/assets/NodeAssembly.h"

#include <fmt/format.h>

#include "engine/core/RecordReader.h"

namespace keld {
namespace {

/// Points the field of one name at a node.
class Binder final : public Fields {
public:
    Binder(std::string_view field, Node& node) : mField(field), mNode(node) {}

    void Visit(std::string_view name, void* field, const FieldType& type) override {
        if (name != mField || found) return;
        found = true;
        fits = type.bind && type.bind(field, mNode);
    }

    bool found = false, fits = false;

private:
    std::string_view mField;
    Node& mNode;
};

// The record stays owned by its pointer until the cast has succeeded, so a class that is no
// component is freed when the error is thrown.
Component& AddClass(Node& node, const Data& className) {
    std::unique_ptr<Record> record = Classes::Create(className.Text());
    if (!dynamic_cast<Component*>(record.get())) {
        throw DataError(className.place, fmt::format("unknown component class \"{}\"", className.Text()));
    }
    return node.Attach(std::unique_ptr<Component>(static_cast<Component*>(record.release())));
}

bool TakePrefix(std::string_view& text, char prefix) {
    const bool present = text.starts_with(prefix);
    text.remove_prefix(present);
    return present;
}

}  // namespace

NodeAssembly::NodeAssembly(Node* parent) : mRoot(&Node::Create("", parent)) {
    mRoot->mAssembling = true;
    mRoot->mActive = false;
}

NodeAssembly::~NodeAssembly() {
    if (!mAwake) mRoot->DestroyNow();
}

// Binding follows the reading of all fields and comes before any OnFieldsRead, so that components
// see their bound nodes there. The recipe must outlive the call, since mMade points into it.
void NodeAssembly::Build(const NodeRecipe& recipe) {
    CreateNodes(*mRoot, recipe);
    for (const Made& made : mMade) ReadFields(made);
    for (const Made& made : mMade) {
        for (const Data& bind : made.recipe->binds) Bind(*made.node, bind);
    }
    for (const Made& made : mMade) {
        try {
            // The size is asked for in each round, so a component that is added meanwhile gets its
            // turn too. The error is thrown anew with the node's place, as a component may not
            // know one: Rig throws with an empty place.
            for (size_t i = 0; i < made.node->mComponents.size(); ++i) made.node->mComponents[i]->OnFieldsRead();
        } catch (const DataError& failure) {
            throw DataError(made.recipe->place, failure.what());
        }
    }
}

// Every node has its name and its components before any field is read, so that references can point anywhere.
void NodeAssembly::CreateNodes(Node& node, const NodeRecipe& recipe) {
    node.SetName(recipe.fields.Find("name")->Text());
    for (const Data& className : recipe.classes) {
        if (!node.Get(className.Text())) AddClass(node, className);
    }
    Made made{&node, &recipe};
    for (const NodeRecipe::Extra& extra : recipe.extras) {
        // A new extra is added even if the node already has that class; otherwise the extra only
        // addresses the component that is there.
        Component* component = extra.isNew ? &AddClass(node, extra.className) : node.Get(extra.className.Text());
        if (!component) extra.className.Fail("the node has no such component");
        component->SetEnabled(extra.enabled);
        made.extras.push_back(component);
    }
    mMade.push_back(std::move(made));
    for (const NodeRecipe& child : recipe.children) CreateNodes(Node::Create("", &node), child);
}

void NodeAssembly::ReadFields(const Made& made) {
    mReading = made.node;
    ReadContext context{true, this};
    RecordReader reader(made.recipe->fields, context);
    made.node->Describe(reader);
    for (size_t i = 0; i < made.node->mComponents.size(); ++i) made.node->mComponents[i]->Describe(reader);
    // One reader passes over the node and all its components, since an attribute may belong to any
    // of them. Only after the last one is it known which attributes nobody took.
    reader.RejectUnread();
    for (size_t i = 0; i < made.extras.size(); ++i) FromData(*made.extras[i], made.recipe->extras[i].fields, context);
}

// The prefixes must come in this order: "?^target" is optional and starts the search at the
// parent. The nearest holder with such a field wins, and the field gets `node`, not the holder.
// The "?" excuses a missing field, but not one that does not fit.
void NodeAssembly::Bind(Node& node, const Data& bind) const {
    std::string_view field = bind.Text();
    const bool optional = TakePrefix(field, '?');
    Node* holder = TakePrefix(field, '^') ? node.Parent() : &node;
    Binder binder(field, node);
    for (; holder && holder->IsUnder(*mRoot) && !binder.found; holder = holder->Parent()) {
        for (Component* component : holder->mComponents) component->Describe(binder);
    }
    if (!binder.found && !optional) bind.Fail(fmt::format("nothing here or above has a field \"{}\" to bind", field));
    if (binder.found && !binder.fits) bind.Fail(fmt::format("the field \"{}\" does not fit this node", field));
}

void NodeAssembly::Copy(const Node& source) {
    CopyShape(*mRoot, source);
    for (const auto& [from, to] : mCopies) FromData(*to, ToData(*from), {true, this});
    for (Component* component : mRoot->ComponentsInChildren()) component->OnFieldsRead();
}

void NodeAssembly::CopyShape(Node& node, const Node& source) {
    mCopies.emplace_back(&source, &node);
    for (const Component* component : source.mComponents) {
        const std::string className(Classes::NameOf(*component));
        // Only code adds a component that has no class name, and the copy's code will again.
        if (className.empty()) continue;
        Component* copy = node.Get(className);
        // If the source has two components of one class, Get answers with the same one for both,
        // so the other needs a component of its own in the copy.
        const bool isTaken = copy && source.Get(className) != component;
        if (!copy || isTaken) copy = &AddClass(node, Data::OfText(className));
        copy->SetEnabled(component->IsEnabled());
        mCopies.emplace_back(component, copy);
    }
    for (const Node* child : std::vector(source.mChildren)) {
        // When a node is copied to a place below itself, the new root is among the source's
        // descendants, and copying it as well would never end.
        if (child != mRoot && !child->mDoomed) CopyShape(Node::Create("", &node), *child);
    }
}

Object* NodeAssembly::Resolve(const Data& reference) {
    if (!reference.IsText()) {
        // The upper and lower 32 bits are the two parts of the id. A reference to an object within
        // the copied tree moves to its copy; one to an object outside stays as it is.
        const auto bits = static_cast<uint64_t>(reference.AsInt());
        Object* object = Object::FromId({static_cast<uint32_t>(bits >> 32), static_cast<uint32_t>(bits)});
        const auto copied = std::ranges::find(mCopies, object, &decltype(mCopies)::value_type::first);
        return copied == mCopies.end() ? object : copied->second;
    }
    if (reference.Text().empty()) return nullptr;
    Node* node = FindFromHere(reference.Text());
    if (!node) reference.Fail(fmt::format("there is no node \"{}\"", reference.Text()));
    return node;
}

// For "a/b", each node from the one being read upwards tries the whole path, then looks for "a" at
// any depth below it, or takes itself if it has that name, and follows "b" from there. The closest
// level with a match wins.
Node* NodeAssembly::FindFromHere(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == path.npos ? "." : path.substr(slash + 1);
    for (Node* from = mReading; from && from->IsUnder(*mRoot); from = from->Parent()) {
        if (Node* found = from->Find(path)) return found;
        Node* start = from->FindDeep(first);
        if (!start && from->Name() == first) start = from;
        if (Node* found = start ? start->Find(rest) : nullptr) return found;
    }
    return nullptr;
}

Node& NodeAssembly::Wake() {
    mAwake = true;
    mRoot->mAssembling = false;
    if (mRoot->mParent) mRoot->mParent->NotifyChildrenChanged();
    mRoot->RefreshActive();
    return *mRoot;
}

// All children are moved before any component is woken, so that each finds the whole scene in
// place. The references are checked because waking one component may destroy another. mAwake stays
// false, which lets the destructor remove the emptied root. The root must have a parent.
void NodeAssembly::WakeAsScene() {
    std::vector<Ref<Component>> affected;
    for (Node* child : std::vector(mRoot->mChildren)) {
        child->Unlink();
        child->Link(*mRoot->mParent);
        child->SpreadActive(affected);
    }
    for (const Ref<Component>& component : affected) {
        if (component) component->SetEnabled(component->IsEnabled());
    }
}

}  // namespace keld
