/*
 * Forwards the plugin's operations to static methods of the library's class, which the constructor
 * looks up by name. Without that class, Call gives back an empty Value and startup returns early,
 * so nothing reaches the library.
 */
#include "publisher/yolt/YoltSdkDesktop.h"

#include "publisher/yolt/YoltLogger.h"
#include "publisher/yolt/YoltSdkCallbacks.h"

namespace keld {

YoltSdkDesktop::YoltSdkDesktop(std::string_view pluginClassName) {
    PluginClass = FindNativeClass(pluginClassName);
    if (!PluginClass) YoltLogger::LogError(fmt::format("The ad library's class {} is missing", pluginClassName));
    CallbackProxy = std::make_shared<BackgroundEventCallbackProxy>();
}

void YoltSdkDesktop::SetDebugModeEnabled(bool enabled) {
    Call(Calls::setVerboseLogging, {enabled});
    if (enabled) SetSdkParameter("diagnostic_sampling_percentage", "100");
}

std::optional<std::string> YoltSdkDesktop::LogSdkDebugInfo() {
    // Tells a missing class apart from an answer of the library, which Call alone would not.
    if (!PluginClass) return std::nullopt;
    return Call(Calls::logSdkDebugInfo).ToString();
}

void YoltSdkDesktop::InitializeSdk() {
    if (!PluginClass || !CallbackProxy) return;
    // The library's thread reaches the event lists from now on, so they are made here, on the main thread.
    YoltSdkCallbacks::Prepare();
    // Wrapped as a pointer to the base type, because LocalAdLibrary asks the Value for exactly
    // that type.
    Call(Calls::initialize, {std::shared_ptr<NativeEventCallback>(CallbackProxy)});
}

Value YoltSdkDesktop::Call(const char* method, const std::vector<Value>& arguments) {
    return PluginClass ? PluginClass->CallStatic(method, arguments) : Value();
}

}  // namespace keld
