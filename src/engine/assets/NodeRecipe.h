#pragma once

#include <string>
#include <vector>

#include "engine/assets/XmlElement.h"

namespace keld {

/// How to make one node: a template's element with its parts, includes and styles worked in.
struct NodeRecipe {
    /// A component with fields of its own.
    struct Extra {
        Data className;
        Data fields;
        /// False when the node has the component already.
        bool isNew = true;
        bool enabled = true;
    };

    SourcePlace place;
    /// Texts, so that an unknown one can be blamed on its line.
    std::vector<Data> classes;
    /// Offered to the node and to all its components.
    Data fields = Data::Map();
    std::vector<Extra> extras;
    std::vector<Data> binds;
    std::vector<NodeRecipe> children;

    /// Throws `DataError`.
    static NodeRecipe From(XmlElement root);
};

}  // namespace keld
