/*
 * Routes a named call from a node up the tree and converts it to and from template text. `Invoke`
 * hands a set event to `CallUpwards`, which passes one `MethodFinder` to each component's
 * `Describe` and stops at the first that captures the name. The codec splits the text at its first
 * bracket and joins it again on writing.
 */
#include "engine/scene/Event.h"

#include "engine/core/Logging.h"
#include "engine/core/Text.h"

namespace keld {
namespace {

class MethodFinder final : public Fields {
public:
    explicit MethodFinder(std::string_view wanted) : mWanted(wanted) {}

    void Visit(std::string_view, void*, const FieldType&) override {}
    void Method(std::string_view name, const std::function<void(const Value&)>& call) override {
        // A name offered twice in one `Describe` resolves to the later offer.
        if (name == mWanted) found = call;
    }

    std::function<void(const Value&)> found;

private:
    std::string_view mWanted;
};

}  // namespace

bool CallUpwards(Node& sender, std::string_view method, const Value& argument) {
    MethodFinder finder(method);
    for (Node* node = &sender; node; node = node->Parent()) {
        for (Component* component : node->Components()) {
            component->Describe(finder);
            if (!finder.found) continue;
            // The handler gets a copy, which stays valid even if it destroys the owner of
            // `argument`.
            Guarded(std::string(method), [&] { finder.found(Value(argument)); });
            return true;
        }
    }
    return false;
}

void Event::Invoke(Node& sender) const {
    if (IsSet() && !CallUpwards(sender, method, argument)) {
        LogError("nothing at or above {} has a method {}", sender.Path(), method);
    }
}

void Codec<Event>::Read(Event& event, const Data& data, ReadContext&) {
    const std::string text = data.AsText();
    const size_t open = text.find('(');
    event = {text.substr(0, open), Value()};
    if (open == text.npos) return;
    if (text.back() != ')') data.Fail("the closing bracket is missing");
    // "Hit(3)" has its bracket at 3 and size 6, so one character is taken from index 4.
    const std::string argument = text.substr(open + 1, text.size() - open - 2);
    const auto number = TryParseLong(argument);
    // Only a number that prints back the same becomes one: "7" does, "007" stays text and keeps
    // its zeros.
    event.argument = number && std::to_string(*number) == argument ? Value(*number) : Value(argument);
}

Data Codec<Event>::Write(const Event& event) {
    return Data::OfText(event.argument.IsAbsent() ? event.method
                                                  : event.method + "(" + event.argument.ToString() + ")");
}

}  // namespace keld
