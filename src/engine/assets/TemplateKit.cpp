/*
 * Keeps parsed files by path, gathers the parts and styles on first need, and fills an element's
 * missing attributes from styles. Filling never overwrites, so the order of the calls decides what
 * wins: the element's own attributes, then its named styles from last to first, each followed by
 * its bases, then the default style.
 */
#include "engine/assets/TemplateKit.h"

#include <fmt/format.h>

#include "engine/assets/AssetFiles.h"
#include "engine/core/Text.h"

namespace keld {
namespace {

constexpr int kLongestStyleChain = 16;
constexpr std::string_view kExtension = ".xml";

std::string StyleKey(std::string_view element, std::string_view name) { return fmt::format("{}/{}", element, name); }

}  // namespace

const XmlElement& TemplateKit::File(std::string_view path, SourcePlace askedAt) {
    if (const XmlElement* parsed = mFiles.Find(path)) return *parsed;
    return mFiles.Set(path, XmlElement::Load(path, askedAt));
}

const std::string* TemplateKit::PartPath(std::string_view name) {
    LoadOnce();
    return mParts.Find(name);
}

void TemplateKit::LoadOnce() {
    if (mLoaded) return;
    // An attempt that threw may have left entries, which would now count as duplicates. `mLoaded`
    // is set last so that such an attempt is repeated.
    mStyles.Clear();
    mParts.Clear();
    for (const std::string& path : AssetFiles::List("Kit", kExtension)) {
        const size_t start = path.rfind('/') + 1;
        // "Kit/Button.xml" gives start 4 and length 14 - 4 - 4 = 6, hence "Button". Folders are
        // not part of the name.
        if (!mParts.Add(path.substr(start, path.size() - start - kExtension.size()), path)) {
            throw DataError({SourcePlace::Intern(path), 1}, "the kit has another part of this name");
        }
    }
    for (const std::string& path : AssetFiles::List("Styles", kExtension)) {
        XmlElement sheet = XmlElement::Load(path);
        for (XmlElement& style : sheet.children) AddStyle(std::move(style));
    }
    mLoaded = true;
}

void TemplateKit::AddStyle(XmlElement style) {
    const std::string name = style.Take("name").Text();
    if (style.name != "Style" || name.empty()) style.Fail("a <Style> with a name is needed");
    std::vector<std::string> elements = SplitWords(style.Take("for").Text());
    // A style without `for` gets one empty element name and so a key like "/big". With for="Label
    // Button" it is stored twice, as "Label/big" and "Button/big".
    if (elements.empty()) elements.emplace_back();
    for (const std::string& element : elements) {
        if (!mStyles.Add(StyleKey(element, name), style)) style.Fail(fmt::format("there are two styles \"{}\"", name));
    }
}

void TemplateKit::ApplyStyles(XmlElement& element, bool withDefault) {
    LoadOnce();
    FillFromNames(element, element.Take("style"), 0);
    const XmlElement* fallback = withDefault ? mStyles.Find(StyleKey(element.name, "default")) : nullptr;
    if (fallback) FillFrom(element, *fallback, 0);
}

// Only absent attributes are filled, so the style that should win goes first.
void TemplateKit::FillFromNames(XmlElement& element, const Data& names, int depth) const {
    // The element's own list has depth 0 and each step to a base adds one, so a circle of styles
    // ends here.
    if (depth > kLongestStyleChain) names.Fail("this style is based on itself");
    const std::vector<std::string> words = SplitWords(names.Text());
    // For style="big red", red is applied first and big fills only what red leaves.
    for (auto name = words.rbegin(); name != words.rend(); ++name) {
        const XmlElement* style = mStyles.Find(StyleKey(element.name, *name));
        if (!style) style = mStyles.Find(StyleKey("", *name));
        if (!style) names.Fail(fmt::format("unknown style \"{}\" for <{}>", *name, element.name));
        FillFrom(element, *style, depth);
    }
}

void TemplateKit::FillFrom(XmlElement& element, const XmlElement& style, int depth) const {
    for (const Data& attribute : style.attributes.Items()) {
        if (attribute.key != "style" && !element.attributes.Find(attribute.key)) element.attributes.Push(attribute);
    }
    if (const Data* bases = style.attributes.Find("style")) FillFromNames(element, *bases, depth + 1);
}

}  // namespace keld
