#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "plugin/BasePluginService.h"
#include "zorvapi/Services.h"

namespace zorv::qel2 {

/// Named properties that tell the host how a form is processed. Booleans are "true" and "false".
/// A property keeps its first value, so "isBetaVersion" is always "false".
class ProcessingInfoService final : public BasePluginService<IProcessingInfoService> {
public:
    using BasePluginService::BasePluginService;

    bool getProperty(std::string_view name, std::string& value) const override {
        const auto property = properties_.find(name);
        if (property == properties_.end()) return false;
        value = property->second;
        return true;
    }

    void setProperty(std::string_view name, std::string_view value) override { properties_.emplace(name, value); }

private:
    std::map<std::string, std::string, std::less<>> properties_ = {{"isBetaVersion", "false"}};
};

}  // namespace zorv::qel2
