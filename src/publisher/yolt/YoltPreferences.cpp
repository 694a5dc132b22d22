/*
 * Maps booleans onto the preference store's integers, writing 1 or 0 and passing the fallback in
 * the same form.
 */
#include "publisher/yolt/YoltPreferences.h"

#include "publisher/core/PreferenceStore.h"

namespace keld {

bool YoltPreferences::GetBool(std::string_view key, bool fallback) {
    return PreferenceStore::Instance().GetInt(key, fallback ? 1 : 0) == 1;
}

void YoltPreferences::SetBool(std::string_view key, bool value) {
    PreferenceStore::Instance().SetInt(key, value ? 1 : 0);
}

}  // namespace keld
