/*
 * Rewrites a template's element tree, working in its parameters, conditions, repeats, slots,
 * styles, parts and includes. ExpandInto handles one element and its children; for a part or
 * include it calls ExpandUse, which expands the other file and lays the use over that file's root.
 * A Scope carries the parameters of the file being read, so children are finished with the values
 * of the file that wrote them before a slot receives them.
 */
#include "engine/assets/TemplateExpander.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/assets/TemplateKit.h"
#include "engine/core/Text.h"

namespace keld {
namespace {

using Elements = std::vector<XmlElement>;
using Parameters = OrderedMap<std::string, Data>;

// Files that include each other would recurse without end; this depth turns that into an error.
constexpr int kDeepestInclude = 32;
constexpr int kMostRepeats = 1000;

/// What the text of an element is read in: the parameters in force, and the part it belongs to.
struct Scope {
    Parameters parameters;
    std::string partName;
    /// The finished children that the part's user gave it, until a slot takes them.
    Elements* slotted = nullptr;
    int depth = 0;
};

void ExpandInto(Elements& out, XmlElement element, const Scope& scope);

// Everything but empty, "false" and "0" counts as true, even "no".
bool IsTrue(std::string_view text) { return !text.empty() && text != "false" && text != "0"; }

/// Reads the parameter name after a dollar sign and moves `text` past it.
std::string_view TakeParameterName(std::string_view& text) {
    const bool braced = text.starts_with('{');
    size_t end = braced;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    const std::string_view name = text.substr(braced, end - braced);
    // For "{i}_x" the name ends at 2 and 3 characters go, leaving "_x". The `min` covers a text
    // that ends before the closing brace.
    text.remove_prefix(std::min(end + braced, text.size()));
    return name;
}

/// Replaces the parameters in a text. What came from a parameter is blamed on the place that gave it.
Data Substitute(const Data& source, const Parameters& parameters) {
    std::string_view rest = source.Text();
    std::string result;
    SourcePlace place = source.place;
    for (size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
        result += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        // Two dollar signs stand for one. Inserted values go straight to `result` and are not
        // scanned again.
        if (rest.starts_with('$')) {
            result += '$';
            rest.remove_prefix(1);
            continue;
        }
        const std::string_view name = TakeParameterName(rest);
        const Data* value = parameters.Find(name);
        if (!value) source.Fail(fmt::format("unknown parameter \"{}\"", name));
        result += value->Text();
        if (value->place.file) place = value->place;
    }
    Data data = Data::OfText(result.append(rest), place);
    data.key = source.key;
    return data;
}

/// Fills in the element's own parameters; false when its condition leaves it out.
bool Resolve(XmlElement& element, const Parameters& parameters) {
    const Data when = element.Take("if"), unless = element.Take("unless");
    if (!when.IsNull() && !IsTrue(Substitute(when, parameters).Text())) return false;
    if (!unless.IsNull() && IsTrue(Substitute(unless, parameters).Text())) return false;

    Data resolved = Data::Map();
    for (const Data& attribute : element.attributes.Items()) {
        Data value = Substitute(attribute, parameters);
        // An attribute that its parameters leave empty is dropped, so that a style or a part's
        // default can fill it; one written empty is kept.
        if (!value.Text().empty() || attribute.Text().empty()) resolved.Push(std::move(value));
    }
    element.attributes = std::move(resolved);
    element.text = Substitute(Data::OfText(element.text, element.place), parameters).Text();
    return true;
}

Elements ExpandAll(Elements elements, const Scope& scope) {
    Elements out;
    for (XmlElement& element : elements) ExpandInto(out, std::move(element), scope);
    return out;
}

void ExpandRepeat(Elements& out, const XmlElement& repeat, const Scope& scope) {
    const std::vector<std::string> items = SplitWords(repeat.Attribute("each"));
    const Data* given = repeat.attributes.Find("count");
    // A given count wins over the number of words. With each="a b" and no count, the passes get
    // i=0, n=1, item=a and i=1, n=2, item=b.
    const int64_t count = given ? given->AsInt() : std::ssize(items);
    if (count > kMostRepeats) repeat.Fail("too many repeats");
    // A copy, so that `i`, `n` and `item` end with the repeat.
    Scope inner = scope;
    for (int i = 0; i < count; ++i) {
        inner.parameters.Set("i", Data::OfText(std::to_string(i)));
        inner.parameters.Set("n", Data::OfText(std::to_string(i + 1)));
        if (i < std::ssize(items)) inner.parameters.Set("item", Data::OfText(items[i]));
        for (const XmlElement& child : repeat.children) ExpandInto(out, child, inner);
    }
}

/// Structured fields and components given to a part belong to its root, not into a slot.
bool IsNodeElement(const XmlElement& element) {
    return std::isupper(static_cast<unsigned char>(element.name[0])) && element.name != "Component" &&
           element.name != "Fields" && element.name != "Override";
}

void FillSlot(Elements& out, const XmlElement& slot, const Scope& scope) {
    if (!scope.slotted) slot.Fail("a <Slot> belongs in a part");
    Elements left;
    for (XmlElement& child : *scope.slotted) {
        // Without names on either side both texts are empty and match. What fits no slot stays in
        // the list, which is the use's own children, and LayOver later adds it to the root.
        const bool fits = child.Attribute("slot") == slot.Attribute("name") && IsNodeElement(child);
        if (fits) child.Take("slot");
        (fits ? out : left).push_back(std::move(child));
    }
    *scope.slotted = std::move(left);
}

// Searches breadth first, so the shallowest match wins; the root itself is not tested. For
// "Panel/Title" the first Panel found is final: if it holds no Title the result is null, even when
// another Panel has one.
XmlElement* FindNamed(XmlElement& root, std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<XmlElement*> queue = {&root};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (XmlElement& child : queue[i]->children) {
            if (child.Attribute("name") == path.substr(0, slash)) {
                return slash == path.npos ? &child : FindNamed(child, path.substr(slash + 1));
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

/// Lays the attributes and children of `changes` over a finished element.
void LayOver(XmlElement& target, XmlElement changes) {
    for (const Data& attribute : changes.attributes.Items()) {
        // Classes and binds add up, new ones in front: "Glow" over "Button" gives "Glow Button".
        // Other attributes replace the old value.
        const Data* old =
            attribute.key == "class" || attribute.key == "bind" ? target.attributes.Find(attribute.key) : nullptr;
        target.attributes.Set(attribute.key,
                              old ? Data::OfText(attribute.Text() + " " + old->Text(), attribute.place) : attribute);
    }
    for (XmlElement& child : changes.children) {
        if (child.name != "Override") {
            target.children.push_back(std::move(child));
            continue;
        }
        const std::string path = child.Take("target").Text();
        XmlElement* inner = FindNamed(target, path);
        if (!inner) child.Fail(fmt::format("there is no node \"{}\" to override", path));
        // Styles are looked up under the name of the overridden element. Its default style is left
        // out, since it would cover values the element already has.
        child.name = inner->name;
        TemplateKit::Instance().ApplyStyles(child, false);
        LayOver(*inner, std::move(child));
    }
}

/// Expands the file `source` for the element `use`, whose own attributes and children are finished.
XmlElement ExpandUse(XmlElement use, const XmlElement& source, std::string partName, int depth) {
    if (depth > kDeepestInclude) use.Fail("this template includes itself");
    // The parameters start empty: a part sees only those it declares, not its user's. Slots take
    // from `use.children`, so `use` must not be moved until the roots are expanded.
    Scope scope{{}, std::move(partName), &use.children, depth + 1};
    const bool isPart = source.name == "Part";
    if (isPart) {
        for (const Data& parameter : source.attributes.Items()) {
            // Taken, so that a parameter is not also laid over the root as an attribute.
            const Data given = use.Take(parameter.key);
            scope.parameters.Set(parameter.key, given.IsNull() ? parameter : given);
        }
    }
    Elements roots = ExpandAll(isPart ? source.children : Elements{source}, scope);
    if (roots.size() != 1) source.Fail("a template has exactly one root");
    use.name = roots[0].name;
    TemplateKit::Instance().ApplyStyles(use, false);
    LayOver(roots[0], std::move(use));
    return std::move(roots[0]);
}

void ExpandInto(Elements& out, XmlElement element, const Scope& scope) {
    if (!Resolve(element, scope.parameters)) return;
    // Handled before the children are expanded, because they need the values that exist only
    // inside the repeat.
    if (element.name == "Repeat") return ExpandRepeat(out, element, scope);
    if (element.name == "Slot") return FillSlot(out, element, scope);

    TemplateKit& kit = TemplateKit::Instance();
    // Done in the current scope, so a Slot among the children can pass on to another part what
    // this part was given.
    element.children = ExpandAll(std::move(element.children), scope);
    if (element.name == "Include") {
        const XmlElement& source = kit.File(element.Take("path").Text(), element.place);
        out.push_back(ExpandUse(std::move(element), source, "", scope.depth));
        return;
    }
    // Inside a part, an element with the part's own name is a plain one, or it would expand
    // without end. It also skips the default style, which the use has already had.
    const bool isOwnName = element.name == scope.partName;
    // Styles come before the part is expanded, so they can supply its parameters.
    if (IsNodeElement(element) && element.name != "Item") kit.ApplyStyles(element, !isOwnName);
    if (const std::string* part = isOwnName ? nullptr : kit.PartPath(element.name)) {
        const XmlElement& source = kit.File(*part, element.place);
        const std::string name = element.name;
        element = ExpandUse(std::move(element), source, name, scope.depth);
    }
    out.push_back(std::move(element));
}

}  // namespace

// The template is treated as the content of an empty Include, so a Part file opened directly gets
// its default parameters.
XmlElement ExpandTemplate(XmlElement root) { return ExpandUse({"Include", root.place}, root, "", 0); }

}  // namespace keld
