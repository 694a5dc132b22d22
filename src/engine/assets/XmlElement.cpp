/*
 * Turns XML text into a tree of elements whose names, attributes and texts remember their lines.
 * Converter parses a private copy with pugixml and works out each line from where the piece stands
 * in that buffer, copying the strings out before the buffer goes. Load reads an asset and parses
 * it, and ToData turns an element into Data.
 */
#include "engine/assets/XmlElement.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/assets/AssetFiles.h"
#include "engine/core/Text.h"

namespace keld {
namespace {

constexpr int kDeepestNesting = 100;

/// Turns the parser's tree into elements with line numbers.
class Converter {
public:
    Converter(std::string_view xml, std::string_view file) : mBuffer(xml), mFile(SourcePlace::Intern(file)) {
        // Gathered from the original text, because parsing writes into the copy.
        for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1)) mLineEnds.push_back(at);
    }

    XmlElement Run() {
        pugi::xml_document document;
        // UTF-8 is named outright, so that no conversion moves the text to another buffer, where
        // the subtraction in PlaceOf would mean nothing.
        const auto result =
            document.load_buffer_inplace(mBuffer.data(), mBuffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) throw DataError(PlaceAt(result.offset), result.description());
        return Convert(document.document_element(), 0);
    }

private:
    SourcePlace PlaceAt(size_t offset) const {
        return {mFile, 1 + static_cast<int>(std::ranges::lower_bound(mLineEnds, offset) - mLineEnds.begin())};
    }
    // Parsing in place leaves every name where it stood in the text.
    SourcePlace PlaceOf(const char* name) const { return PlaceAt(name - mBuffer.data()); }

    XmlElement Convert(pugi::xml_node node, int depth) const {
        XmlElement element{node.name(), PlaceOf(node.name())};
        if (depth > kDeepestNesting) element.Fail("elements are nested too deeply");
        for (pugi::xml_attribute attribute : node.attributes()) {
            // pugixml accepts a repeated attribute, so it is looked for here; the error names the
            // place of the second one.
            const bool repeated = element.attributes.Find(attribute.name());
            Data& added =
                element.attributes.Add(attribute.name(), Data::OfText(attribute.value(), PlaceOf(attribute.name())));
            if (repeated) added.Fail("this attribute is given twice");
        }
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Convert(child, depth + 1));
            } else {
                // Text on both sides of a child element is joined, and its place is that of the
                // first character that is not a space.
                if (element.text.empty()) element.textPlace = PlaceOf(TrimSpace(child.value()).data());
                element.text += child.value();
            }
        }
        element.text = std::string(TrimSpace(element.text));
        return element;
    }

    std::string mBuffer;
    const char* mFile;
    std::vector<size_t> mLineEnds;
};

}  // namespace

XmlElement XmlElement::Parse(std::string_view xml, std::string_view file) { return Converter(xml, file).Run(); }

XmlElement XmlElement::Load(std::string_view assetPath, SourcePlace askedAt) {
    const auto xml = AssetFiles::ReadText(assetPath);
    // A missing file is blamed on the place that asked for it, while errors in its text name the
    // file itself.
    if (!xml) throw DataError(askedAt, fmt::format("missing asset \"{}\"", assetPath));
    return Parse(*xml, AssetFiles::StoredName(assetPath));
}

std::string_view XmlElement::Attribute(std::string_view key) const {
    const Data* attribute = attributes.Find(key);
    return attribute ? std::string_view(attribute->Text()) : std::string_view();
}

Data XmlElement::Take(std::string_view key) {
    Data* attribute = attributes.Find(key);
    if (!attribute) return {};
    Data taken = std::move(*attribute);
    // Later attributes shift down, so pointers into the list do not survive a Take.
    attributes.Items().erase(attributes.Items().begin() + (attribute - attributes.Items().data()));
    return taken;
}

Data XmlElement::ToData() const {
    // An element holding only 3 becomes the text "3"; with an attribute unit="px" as well it
    // becomes a map of `unit` and `value`.
    if (!text.empty() && attributes.Items().empty() && children.empty()) return Data::OfText(text, textPlace);
    Data data = attributes;
    data.place = place;
    if (!text.empty()) data.Add("value", Data::OfText(text, place));
    for (const XmlElement& child : children) data.Add(child.name, child.ToData());
    return data;
}

}  // namespace keld
