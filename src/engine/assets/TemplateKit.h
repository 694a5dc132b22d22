#pragma once

#include "engine/assets/XmlElement.h"
#include "engine/core/Global.h"
#include "engine/core/OrderedMap.h"

namespace keld {

/// What templates share: the styles, the kit's parts and the parsed files. Its functions throw `DataError`.
class TemplateKit : public Singleton<TemplateKit> {
public:
    const XmlElement& File(std::string_view path, SourcePlace askedAt);
    /// The path of the part that is used as the element `name`, or null.
    const std::string* PartPath(std::string_view name);
    /// Replaces the element's `style` by the attributes it stands for; "default" is left out when asked.
    void ApplyStyles(XmlElement& element, bool withDefault);

private:
    void LoadOnce();
    void AddStyle(XmlElement style);
    void FillFromNames(XmlElement& element, const Data& names, int depth) const;
    void FillFrom(XmlElement& element, const XmlElement& style, int depth) const;

    bool mLoaded = false;
    OrderedMap<std::string, XmlElement> mFiles;
    OrderedMap<std::string, std::string> mParts;
    /// Keyed by "element/name"; the element is empty for a style that serves all.
    OrderedMap<std::string, XmlElement> mStyles;
};

}  // namespace keld
