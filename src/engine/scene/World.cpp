/*
 * Holds the scene tree and drives each frame over it. Tick runs the start queue, the component
 * hooks, the routines and the registered systems in a fixed order. Destruction is put off: doomed
 * objects are taken out of the tree by DestroyDoomed, and the memory of buried ones is freed after
 * that. The state sits in one Global, which Reset clears last, while the system lists are a
 * function's static and outlast it.
 */
#include "engine/scene/World.h"

#include "engine/core/Logging.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Routine.h"
#include "engine/scene/UpdateLists.h"

namespace keld {
namespace {

// Sizes the array of system lists, so Layout has to stay the last phase of the enum.
constexpr int kPhaseCount = static_cast<int>(Phase::Layout) + 1;

struct WorldState {
    std::unique_ptr<Node> top;
    std::vector<Ref<Object>> doomed;
    /// Destroyed objects whose memory goes at the end of the frame.
    std::vector<std::unique_ptr<Object>> buried;
    Ref<Node> overlay;
    std::string sceneName;
    int sceneCount = 0;
    std::optional<int> exitStatus;
    bool focused = true;
    bool hasQuit = false;
};

WorldState& State() { return Global<WorldState>(); }

// A static inside the function exists from its first use, so systems can register during static
// initialisation, whichever source file is initialised first.
std::vector<void (*)()>& Systems(Phase phase) {
    static std::vector<void (*)()> systems[kPhaseCount];
    return systems[static_cast<int>(phase)];
}

void RunSystems(Phase phase) {
    for (const auto run : Systems(phase)) Guarded("frame", run);
}

template <class Match>
Node* FindActive(const Node& parent, const Match& match) {
    for (Node* child : parent.Children()) {
        // An inactive node hides its whole subtree from the search, active children included.
        if (!child->IsActive()) continue;
        if (Node* found = match(*child)) return found;
        if (Node* found = FindActive(*child, match)) return found;
    }
    return nullptr;
}

}  // namespace

void World::Tick(float seconds) {
    Time::BeginFrame(seconds, IsSuspended());
    Input::BeginFrame();
    UpdateLists& lists = Global<UpdateLists>();
    // Posted work runs before the start queue, so components that it enables can start in this
    // same frame.
    MainThread::RunPosted();
    lists.StartNew();
    RunSystems(Phase::Input);
    while (Time::NextFixedStep()) {
        lists.FixedUpdate();
        RunSystems(Phase::Physics);
    }
    lists.Update();
    // Comes before the tween systems, so that a value a routine sets here is in place when they
    // run.
    ResumeRoutines(false);
    RunSystems(Phase::Tweens);
    RunSystems(Phase::Animation);
    lists.LateUpdate();
    ResumeRoutines(true);
    // Whatever this frame made is started, and whatever it destroyed is gone, before it is laid out and drawn.
    lists.StartNew();
    DestroyDoomed();
    RunSystems(Phase::Layout);
}

bool World::AddSystem(Phase phase, void (*run)()) {
    Systems(phase).push_back(run);
    return true;
}

Node& World::Top() {
    std::unique_ptr<Node>& top = State().top;
    if (!top) {
        top.reset(new Node(""));
        top->mActive = true;
    }
    return *top;
}

const std::vector<Node*>& World::Roots() { return Top().Children(); }

Node* World::Find(std::string_view path) {
    const size_t slash = path.find('/');
    // For "Door/Lock" each active node named Door is tried in turn. One without an active Lock
    // under it gives null, and the search goes on to the next Door.
    return FindActive(Top(), [&](Node& node) -> Node* {
        if (node.Name() != path.substr(0, slash)) return nullptr;
        Node* found = slash == path.npos ? &node : node.Find(path.substr(slash + 1));
        return found && found->IsActive() ? found : nullptr;
    });
}

Node* World::FindWithTag(std::string_view tag) {
    return FindActive(Top(), [&](Node& node) { return node.Tag() == tag ? &node : nullptr; });
}

void World::BeginScene(std::string name) {
    // Walks a copy, because destroying a root changes the list that Roots refers to.
    for (Node* root : std::vector(Roots())) {
        if (!root->mKept) root->DestroyNow();
    }
    State().sceneName = std::move(name);
    ++State().sceneCount;
}

const std::string& World::SceneName() { return State().sceneName; }

int World::SceneCount() { return State().sceneCount; }

void World::Doom(Object& object) { State().doomed.emplace_back(object); }
// Takes ownership of the object, so each one may be buried only once.
void World::Bury(Object& object) { State().buried.emplace_back(&object); }

void World::DestroyDoomed() {
    WorldState& state = State();
    // The size is read anew each round, since destroying one object may doom others. An object
    // that is already gone reads as null and is skipped.
    for (size_t i = 0; i < state.doomed.size(); ++i) {
        Object* object = state.doomed[i];
        if (auto* node = dynamic_cast<Node*>(object)) {
            node->DestroyNow();
        } else if (auto* component = static_cast<Component*>(object)) {
            component->GetNode().RemoveNow(*component);
        }
    }
    state.doomed.clear();
    // A routine's locals may still point at its owner, so they go first.
    if (!state.buried.empty()) DropEndedRoutines();
    while (!state.buried.empty()) std::exchange(state.buried, {});
}

void World::SuspendExcept(Node& overlay) { State().overlay = overlay; }
void World::Resume() { State().overlay = nullptr; }
bool World::IsSuspended() { return State().overlay; }

bool World::IsSuspended(const Object* object) {
    const Node* overlay = State().overlay;
    if (!overlay) return false;
    const auto* component = dynamic_cast<const Component*>(object);
    const Node* node = component ? &component->GetNode() : dynamic_cast<const Node*>(object);
    // While an overlay is up, a null object, or one that is neither node nor component, counts as
    // held back.
    return !node || !node->IsUnder(*overlay);
}

bool World::IsSuspended(const Component& component) {
    const Node* overlay = State().overlay;
    return overlay && !component.GetNode().IsUnder(*overlay);
}

void World::SetFocus(bool focused) {
    if (std::exchange(State().focused, focused) == focused) return;
    for (Component* component : Top().ComponentsInChildren(false)) {
        // The hook of an earlier component may have destroyed this one since the list was made.
        if (component->IsAlive()) UpdateLists::Call(*component, &Component::OnFocus, focused);
    }
}

void World::RequestQuit(int status) { State().exitStatus = status; }
bool World::IsQuitRequested() { return State().exitStatus.has_value(); }
int World::ExitStatus() { return State().exitStatus.value_or(0); }

void World::Quit() {
    // The flag is set before the hooks run, so a Quit called from inside OnQuit returns at once.
    if (std::exchange(State().hasQuit, true)) return;
    for (Component* component : Top().ComponentsInChildren(false)) {
        if (component->IsAlive()) UpdateLists::Call(*component, &Component::OnQuit);
    }
}

void World::Reset() {
    // The scene goes before the managers that its objects still talk to.
    BeginScene("");
    while (!Roots().empty()) Roots().back()->DestroyNow();
    // Still needs the world state and the list of routines, so it has to come before ResetGlobals.
    DestroyDoomed();
    MainThread::DropPosted();
    ResetGlobals();
}

}  // namespace keld
