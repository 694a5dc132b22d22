/*
 * Turns an XML element and its children into a recipe that NodeAssembly can build from. The
 * element's name and its class attribute give the components, the remaining attributes give the
 * fields, and each child becomes an extra, a field or a child node by its name. What has a meaning
 * of its own is taken out first, so that only fields are left over.
 */
#include "engine/assets/NodeRecipe.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/assets/Template.h"
#include "engine/core/Text.h"

namespace keld {
namespace {

// Created at the first call, so that RegisterElement can run during static initialization in any
// order. "Node" has an entry without classes, which differs from having no entry.
OrderedMap<std::string, std::string>& Elements() {
    static OrderedMap<std::string, std::string> elements = {{"Node", ""}};
    return elements;
}

void AddWords(std::vector<Data>& words, std::string_view text, SourcePlace place) {
    for (std::string& word : SplitWords(text)) words.push_back(Data::OfText(std::move(word), place));
}

void AddElementClasses(NodeRecipe& recipe, const XmlElement& element) {
    const std::string* registered = Elements().Find(element.name);
    if (!registered && !Classes::Exists(element.name)) element.Fail(fmt::format("unknown element <{}>", element.name));
    AddWords(recipe.classes, registered ? *registered : element.name, element.place);
}

NodeRecipe::Extra ExtraFrom(XmlElement element) {
    NodeRecipe::Extra extra;
    extra.isNew = element.name == "Component";
    extra.className = element.Take("class");
    if (extra.className.IsNull()) element.Fail("a class is needed");
    const Data enabled = element.Take("enabled");
    // Without the attribute this is true, so a Fields element that leaves it out enables the
    // component it addresses.
    extra.enabled = enabled.IsNull() || enabled.AsBool();
    extra.fields = element.ToData();
    return extra;
}

}  // namespace

bool RegisterElement(const char* element, const char* classes) { return Elements().Add(element, classes); }

NodeRecipe NodeRecipe::From(XmlElement element) {
    if (!element.text.empty()) element.Fail("a node holds no text");
    if (const Data* slot = element.attributes.Find("slot")) slot->Fail("there is no such slot");

    NodeRecipe recipe{element.place};
    AddElementClasses(recipe, element);
    const Data classes = element.Take("class"), binds = element.Take("bind");
    const size_t firstAdded = recipe.classes.size();
    AddWords(recipe.classes, classes.Text(), classes.place);
    AddWords(recipe.binds, binds.Text(), binds.place);

    recipe.fields = std::move(element.attributes);
    if (!recipe.fields.Find("name")) {
        // A Node element with the class "Car Wheel" gets the name "Car"; without a class it is
        // named "Node". NodeAssembly relies on the name being there.
        const bool hasClass = firstAdded < recipe.classes.size();
        recipe.fields.Add("name", hasClass ? recipe.classes[firstAdded] : Data::OfText(element.name));
    }
    for (XmlElement& child : element.children) {
        // These two names are tested first, as they would otherwise be read as child nodes. A name
        // in lower case is a field whose value needs an element, and it replaces an attribute of
        // the same name.
        if (child.name == "Component" || child.name == "Fields") {
            recipe.extras.push_back(ExtraFrom(std::move(child)));
        } else if (std::islower(static_cast<unsigned char>(child.name[0]))) {
            recipe.fields.Set(child.name, child.ToData());
        } else {
            recipe.children.push_back(From(std::move(child)));
        }
    }
    return recipe;
}

}  // namespace keld
