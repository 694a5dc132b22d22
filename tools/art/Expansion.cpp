/*
 * Flattens a picture and its variant into a standalone SVG text. SvgFile parses a file once and
 * indexes its ids, classes and CSS; Expansion then copies elements out of these files without
 * changing them. Copied attributes go through SetAttribute, which checks them and notes the ids
 * they define and refer to. When the picture has been copied, CopyDefinitions works through the
 * noted references until nothing is left to fetch. Mistakes surface as ArtError with the file and
 * line of the source element.
 */
#include "Expansion.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Source.h"

namespace keld::art {
namespace {

// Commands, digits, exponents, signs and separators of path data. The test is by character only,
// so it catches a stray "NaN" but not a wrong number of coordinates.
constexpr const char* kPathCharacters = "MmLlHhVvCcSsQqTtAaZz0123456789eE+-., \t\r\n";

/// Elements that steer the build and draw nothing.
bool IsDirective(std::string_view name) { return name == "variant" || name == "class" || name == "style"; }

/// The id that an attribute points at, or nothing.
std::string ReferencedId(const std::string& name, const std::string& value) {
    // Both "#glow" and "glow" give "glow".
    if (name == "href") return value.starts_with('#') ? value.substr(1) : value;
    constexpr std::string_view kOpening = "url(#";
    const size_t opening = value.find(kOpening);
    if (opening == std::string::npos) return {};
    // For "url(#sky)" the id starts at 5 and ends before the bracket, giving "sky".
    const size_t start = opening + kOpening.size();
    return value.substr(start, value.find(')', start) - start);
}

bool IsBadColour(const std::string& name, const std::string& value) {
    // Only values that start with # are judged; "red" or "url(#sky)" pass. "#12345" fails because
    // it has five digits.
    if ((name != "fill" && name != "stroke" && name != "stop-color") || !value.starts_with('#')) return false;
    const size_t digits = value.size() - 1;
    return value.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos ||
           (digits != 3 && digits != 4 && digits != 6 && digits != 8);
}

// A missing key gives a null node, which tests false and has no attributes, so callers can loop
// over it without a check.
pugi::xml_node Lookup(const std::map<std::string, pugi::xml_node>& nodes, const std::string& key) {
    const auto found = nodes.find(key);
    return found == nodes.end() ? pugi::xml_node() : found->second;
}

// Overwrites an attribute that is already there, so the last writer wins. CopyAttributes builds on
// this.
void Put(pugi::xml_node node, const char* name, const std::string& value) {
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

}  // namespace

SvgFile::SvgFile(std::string path) : mPath(std::move(path)) {
    std::ostringstream text;
    text << std::ifstream(mPath).rdbuf();
    mText = text.str();
    const pugi::xml_parse_result result = mDocument.load_buffer(mText.data(), mText.size());
    if (!result) throw ArtError(OriginAt(result.offset), result.description());
    if (std::string_view(Root().name()) != "svg") throw ArtError(Origin(Root()), "the root element must be <svg>");
    Index(Root());
}

pugi::xml_node SvgFile::FindId(const std::string& id) const { return Lookup(mIds, id); }

pugi::xml_node SvgFile::FindClass(const std::string& name) const { return Lookup(mClasses, name); }

std::string SvgFile::OriginAt(ptrdiff_t offset) const {
    const auto end = mText.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(mText));
    return mPath + ":" + std::to_string(1 + std::count(mText.begin(), end, '\n'));
}

void SvgFile::Index(pugi::xml_node node) {
    const std::string_view name = node.name();
    if (name == "style") mCss += node.text().get();
    // emplace keeps the first entry, so of two equal names or ids the earlier in the document
    // counts.
    if (name == "class") mClasses.emplace(node.attribute("name").value(), node);
    if (const pugi::xml_attribute id = node.attribute("id")) mIds.emplace(id.value(), node);
    for (pugi::xml_node child : node.children()) Index(child);
}

// The scope must hold at least one file, as File() reads its front. The files must outlive this
// object, which keeps pointers to them and handles into their documents.
Expansion::Expansion(std::vector<const SvgFile*> scope, pugi::xml_node picture, pugi::xml_node variant)
    : mScope(std::move(scope)), mPicture(picture), mVariant(variant) {}

std::string Expansion::Name() const {
    const std::string own = mPicture.attribute("name").value();
    // With variant name "b", a picture named "a" becomes "b". A picture named "a_{size}" ignores
    // that name and is filled from the variant's size.
    const bool variantNamesIt = mVariant.attribute("name") && own.find('{') == std::string::npos;
    return variantNamesIt ? mVariant.attribute("name").value() : FillPlaceholders(own, File(), mPicture);
}

std::string Expansion::Setting(const char* name) const {
    const pugi::xml_node owner = mPicture.attribute(name) ? mPicture : File().Root();
    return FillPlaceholders(owner.attribute(name).value(), File(), owner);
}

// Call it once per Expansion: the copied ids and references are not cleared, so a second document
// would lack definitions that the first one received.
std::string Expansion::BuildDocument() {
    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    Put(svg, "xmlns", "http://www.w3.org/2000/svg");
    Put(svg, "viewBox", Setting("viewBox"));
    Put(svg, "preserveAspectRatio", "none");
    // The picture's own file comes last, so that its rules win over equally specific ones from
    // shared files.
    for (auto file = mScope.rbegin(); file != mScope.rend(); ++file) {
        if (!(*file)->Css().empty()) svg.append_child("style").text().set((*file)->Css().c_str());
    }
    // Placed ahead of the shapes but filled last, when their references are known.
    const pugi::xml_node defs = svg.append_child("defs");

    // As groups, the sheet and the picture hand their paint attributes down to the shapes.
    pugi::xml_node group = svg.append_child("g");
    // A picture that is the root itself needs one group; two would apply attributes such as
    // opacity twice.
    if (mPicture != File().Root()) {
        CopyAttributes(File(), File().Root(), group);
        group = group.append_child("g");
    }
    CopyAttributes(File(), mPicture, group);
    CopyChildren(File(), mPicture, group);
    CopyDefinitions(defs);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

// Fills each {key} from the variant's attribute of that name. An empty value is allowed, but a
// missing one, a null variant or an unclosed brace throws.
std::string Expansion::FillPlaceholders(std::string text, const SvgFile& file, pugi::xml_node node) const {
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const size_t close = text.find('}', open);
        const std::string key = text.substr(open + 1, close - open - 1);
        const pugi::xml_attribute value = mVariant.attribute(key.c_str());
        if (close == std::string::npos || !value)
            throw ArtError(file.Origin(node), "no variant value for {" + key + "}");
        const std::string_view replacement = value.value();
        text.replace(open, close - open + 1, replacement);
        // Continues behind the inserted text, so braces in a value are not expanded again. "M{x}
        // 0" with x = 12 becomes "M12 0", and the search resumes at 3.
        open += replacement.size();
    }
    return text;
}

void Expansion::CopyElement(const SvgFile& file, pugi::xml_node from, pugi::xml_node parent) {
    const pugi::xml_node to = parent.append_child(from.name());
    CopyAttributes(file, from, to);
    CopyChildren(file, from, to);
}

void Expansion::CopyChildren(const SvgFile& file, pugi::xml_node from, pugi::xml_node to) {
    for (pugi::xml_node child : from.children()) {
        if (child.type() != pugi::node_element) {
            to.text().set(FillPlaceholders(child.value(), file, from).c_str());
        } else if (!IsDirective(child.name())) {
            CopyElement(file, child, to);
        }
    }
}

void Expansion::CopyAttributes(const SvgFile& file, pugi::xml_node from, pugi::xml_node to) {
    // Classes go first so that the element's own attributes overwrite theirs.
    ApplyClasses(file, from, to);
    for (pugi::xml_attribute attribute : from.attributes()) {
        std::string name = attribute.name();
        if (name.starts_with("xmlns") || name.starts_with("data-") || name == "name") continue;
        // The xmlns declarations are dropped, so the xlink prefix would be undeclared;
        // ReferencedId also looks for the plain name.
        if (name == "xlink:href") name = "href";
        SetAttribute(file, from, to, name, FillPlaceholders(attribute.value(), file, from));
    }
}

void Expansion::ApplyClasses(const SvgFile& file, pugi::xml_node from, pugi::xml_node to) {
    std::istringstream names(FillPlaceholders(from.attribute("class").value(), file, from));
    for (std::string name; names >> name;) {
        // The first file in scope that knows the name, as a class element or in its CSS, decides.
        // Later names in the list overwrite earlier ones.
        const auto owner = std::find_if(mScope.begin(), mScope.end(), [&](const SvgFile* candidate) {
            return candidate->FindClass(name) || candidate->Css().find("." + name) != std::string::npos;
        });
        if (owner == mScope.end()) throw ArtError(file.Origin(from), "unknown class \"" + name + "\"");
        // Null for a class found only in CSS. Nothing is copied then, and the style element does
        // the work through the class attribute, which is kept.
        const pugi::xml_node definition = (*owner)->FindClass(name);
        for (pugi::xml_attribute attribute : definition.attributes()) {
            if (std::string_view(attribute.name()) == "name") continue;
            SetAttribute(file, from, to, attribute.name(), FillPlaceholders(attribute.value(), **owner, definition));
        }
    }
}

// The rasteriser silently skips what it cannot read, so the usual slips are caught here.
void Expansion::SetAttribute(const SvgFile& file, pugi::xml_node from, pugi::xml_node to, const std::string& name,
                             const std::string& value) {
    // Values arrive here with their placeholders filled, so a bad colour from a variant is caught
    // too.
    if (IsBadColour(name, value)) throw ArtError(file.Origin(from), "bad colour \"" + value + "\"");
    if (name == "d" && value.find_first_not_of(kPathCharacters) != std::string::npos) {
        throw ArtError(file.Origin(from), "bad path data");
    }
    if (name == "id") mCopiedIds.insert(value);
    if (std::string id = ReferencedId(name, value); !id.empty()) mReferences.push_back({std::move(id), &file, from});
    Put(to, name.c_str(), value);
}

void Expansion::CopyDefinitions(pugi::xml_node defs) {
    // Copying a definition can append references, so the loop goes by index and rereads the size.
    // If a shape uses a and a uses b, copying a queues b.
    for (size_t i = 0; i < mReferences.size(); ++i) {
        // A copy, because growing the vector would invalidate a reference into it.
        const Reference reference = mReferences[i];
        // Skips what the picture already contains or an earlier pass fetched. This also ends
        // cycles, as copying an element records its id.
        if (mCopiedIds.contains(reference.id)) continue;
        // The picture's own file is searched first, so its definition hides a shared one with the
        // same id.
        const auto owner = std::find_if(mScope.begin(), mScope.end(),
                                        [&](const SvgFile* file) { return bool(file->FindId(reference.id)); });
        if (owner == mScope.end()) {
            throw ArtError(reference.file->Origin(reference.from), "nothing has the id \"" + reference.id + "\"");
        }
        CopyElement(**owner, (*owner)->FindId(reference.id), defs);
    }
}

}  // namespace keld::art
