/*
 * Turns nested `Data` into XML and back by recursion: `Element` writes one value with everything
 * below it, and `ValueOf` rebuilds it. Nulls and texts with outer spaces are marked by an
 * attribute, because plain element content could not tell them apart from other values. Both
 * functions must agree on the names `nil`, `text`, `item`, `key` and `value`.
 */
#include "app/save/XmlForm.h"

#include <fmt/format.h>

#include "engine/assets/DataAsset.h"
#include "engine/core/Text.h"

namespace keld::XmlForm {
namespace {

// Special characters become decimal character references, so an ampersand is written with the
// number 38 and a line feed with 10. The loop variable is unsigned so that bytes of 128 and above
// are not taken for control characters and go through unchanged.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (unsigned char c : text) {
        const bool special = c < ' ' || c == '&' || c == '<' || c == '>' || c == '"';
        escaped += special ? fmt::format("&#{};", static_cast<int>(c)) : std::string(1, static_cast<char>(c));
    }
    return escaped;
}

std::string Element(std::string_view name, const Data& value) {
    if (value.IsNull()) return fmt::format("<{} nil=\"true\"/>", name);
    std::string content = value.IsList() || value.IsMap() ? "" : value.AsText();
    // Readers trim an element's text, but not an attribute's.
    if (TrimSpace(content) != content) return fmt::format("<{} text=\"{}\"/>", name, Escaped(content));
    content = Escaped(content);
    for (const Data& item : value.Items()) {
        const std::string inner = Element("value", item);
        content += value.IsList() ? inner : "<item>" + Element("key", Data::OfText(item.key)) + inner + "</item>";
    }
    return fmt::format("<{0}>{1}</{0}>", name, content);
}

// The two attributes are looked for first, since an element that carries one has no content to
// read. They cannot be mistaken for children, as the writer names its elements only `value`,
// `item` and `key`.
Data ValueOf(const Data& element) {
    if (element.Find("nil")) return {};
    if (const Data* text = element.Find("text")) return *text;
    if (element.Items().empty()) return Data::OfText(element.Text(), element.place);
    // A single `item` child makes the whole element a map; otherwise the children are taken as a
    // list, whatever their names.
    Data value = element.Find("item") ? Data::Map() : Data::List();
    for (const Data& child : element.Items()) {
        if (value.IsList()) {
            value.Push(ValueOf(child));
            continue;
        }
        if (!child.Find("key") || !child.Find("value")) child.Fail("an item needs a key and a value");
        const std::string key = ValueOf(*child.Find("key")).AsText();
        if (value.Find(key)) child.Fail("the key " + key + " is given twice");
        value.Add(key, ValueOf(*child.Find("value")));
    }
    return value;
}

}  // namespace

std::string WriteXml(const Data& value) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + Element("value", value) + "\n";
}

Data ReadXml(std::string_view xml, std::string_view file) { return ValueOf(ParseXmlData(xml, file)); }

}  // namespace keld::XmlForm
