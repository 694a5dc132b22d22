#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Data.h"

namespace keld {

/// An XML element that knows where each of its pieces was written.
struct XmlElement {
    std::string name;
    SourcePlace place;
    /// A map of texts.
    Data attributes = Data::Map();
    std::string text;
    std::vector<XmlElement> children;
    /// Where `text` starts.
    SourcePlace textPlace;

    /// Both throw `DataError`.
    static XmlElement Parse(std::string_view xml, std::string_view file);
    static XmlElement Load(std::string_view assetPath, SourcePlace askedAt = {});

    /// Empty when absent.
    std::string_view Attribute(std::string_view key) const;
    /// Removes an attribute and gives it; null when absent.
    Data Take(std::string_view key);
    /// Attributes and children as the members of a map; an element with only inner text as that text.
    Data ToData() const;
    [[noreturn]] void Fail(std::string_view message) const { throw DataError(place, message); }
};

}  // namespace keld
