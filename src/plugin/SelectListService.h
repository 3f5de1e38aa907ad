#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "plugin/BasePluginService.h"
#include "ruleruntime/interfaces/IKTValidator.h"
#include "zorvapi/Services.h"

namespace zorv::qel2 {

/// Answers the allowed values of a form's open enumerations as the document ZorvGetAuswahlListen.
class SelectListService final : public BasePluginService<ISelectListService> {
public:
    /// Borrows the validator's meta model.
    SelectListService(const tabrelrules_30_0::IKTValidator& validator, std::unique_ptr<IHostContext> context)
        : BasePluginService(std::move(context)), metaDaten_(validator.getMetaDaten()) {}

    /// Answers noSelectListData for an unknown field or when the document stays empty, and internalError for a field
    /// without a name. Throws boost::bad_any_cast for a meta value of the wrong type.
    ReturnCode getSelectList(std::string_view fieldKey, std::string& document) const override;

private:
    const tabrelrules_30_0::IMetaDatenartVZApp& metaDaten_;
};

}  // namespace zorv::qel2
