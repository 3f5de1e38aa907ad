#pragma once

#include <string>
#include <string_view>

#include <boost/any.hpp>

#include "ruleruntime/meta/MetaDatenartVZApp.h"

namespace zorv_k7v_2017 {

/// The meta model of the form: its fields, containers, mandatory fields and allowed characters.
class Meta_zorv_k7v_2017 final : public tabrelrules_30_0::IMetaDatenartVZApp {
public:
    /// Built on the first call, constant from then on, and alive until the library is unloaded.
    static const IMetaDatenartVZApp& getInstance();

    const tabrelrules_30_0::SchluesselMenge& getSchluessel() const override { return modell_.getSchluessel(); }
    const std::string& getName() const override { return modell_.getName(); }
    const boost::any& getWert(std::string_view schluessel) const override { return modell_.getWert(schluessel); }
    boost::any getWertParams(std::string_view schluessel,
                             const tabrelrules_30_0::MetaParameter& parameter) const override {
        return modell_.getWertParams(schluessel, parameter);
    }
    const tabrelrules_30_0::IMetaDataValidierung& getValidierung() const override { return modell_.getValidierung(); }

private:
    Meta_zorv_k7v_2017();

    tabrelrules_30_0::MetaDatenartVZApp modell_;
};

/// What the form says about itself under that key, without building the model: a std::string, char, bool or long,
/// and nothing for "AppVersion". Throws std::runtime_error for an unknown key.
boost::any getFormularInfo(std::string_view schluessel);

}  // namespace zorv_k7v_2017
