#include "app/util/Reflection.h"

namespace keld {

bool MethodInfoHelper::Run(std::string_view method, Record& obj, const Value& param) {
    struct Search final : Fields {
        void Visit(std::string_view, void*, const FieldType&) override {}
        void Method(std::string_view name, const std::function<void(const Value&)>& call) override {
            if (name == wanted) found = call;
        }
        std::string_view wanted;
        std::function<void(const Value&)> found;
    } search;
    search.wanted = method;
    obj.Describe(search);
    if (search.found) search.found(param);
    return search.found != nullptr;
}

}  // namespace keld
