#pragma once

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

namespace keld::art {

/// A parsed SVG file that can tell the line of each element. Throws ArtError when the file is not well formed.
class SvgFile {
public:
    explicit SvgFile(std::string path);

    pugi::xml_node Root() const { return mDocument.document_element(); }
    std::string Origin(pugi::xml_node node) const { return OriginAt(node.offset_debug()); }
    pugi::xml_node FindId(const std::string& id) const;
    pugi::xml_node FindClass(const std::string& name) const;
    /// The text of the file's <style> elements.
    const std::string& Css() const { return mCss; }

private:
    std::string OriginAt(ptrdiff_t offset) const;
    void Index(pugi::xml_node node);

    std::string mPath;
    std::string mText;
    std::string mCss;
    pugi::xml_document mDocument;
    std::map<std::string, pugi::xml_node> mIds;
    std::map<std::string, pugi::xml_node> mClasses;
};

/// Turns one variant of one picture into a plain SVG document: placeholders are filled, classes become attributes,
/// and what the picture refers to is copied in. Only that, so that editing a shared file rebuilds few pictures.
class Expansion {
public:
    /// `scope` is the picture's file, then the files whose definitions it may use. `variant` may be null.
    Expansion(std::vector<const SvgFile*> scope, pugi::xml_node picture, pugi::xml_node variant);

    std::string Origin() const { return File().Origin(mPicture); }
    /// The name that the variant or the picture states; may be empty.
    std::string Name() const;
    /// An attribute of the picture or, failing that, of its sheet.
    std::string Setting(const char* name) const;
    std::string BuildDocument();

private:
    struct Reference {
        std::string id;
        const SvgFile* file;
        pugi::xml_node from;
    };

    const SvgFile& File() const { return *mScope.front(); }
    std::string FillPlaceholders(std::string text, const SvgFile& file, pugi::xml_node node) const;
    void CopyElement(const SvgFile& file, pugi::xml_node from, pugi::xml_node parent);
    void CopyChildren(const SvgFile& file, pugi::xml_node from, pugi::xml_node to);
    void CopyAttributes(const SvgFile& file, pugi::xml_node from, pugi::xml_node to);
    void ApplyClasses(const SvgFile& file, pugi::xml_node from, pugi::xml_node to);
    void SetAttribute(const SvgFile& file, pugi::xml_node from, pugi::xml_node to, const std::string& name,
                      const std::string& value);
    void CopyDefinitions(pugi::xml_node defs);

    std::vector<const SvgFile*> mScope;
    pugi::xml_node mPicture;
    pugi::xml_node mVariant;
    std::set<std::string> mCopiedIds;
    std::vector<Reference> mReferences;
};

}  // namespace keld::art
