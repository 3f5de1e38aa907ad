#pragma once

#include "comp/zorvqel2/print/PrintUtils.h"
#include "ruleruntime/interfaces/IKTValidator.h"
#include "zorvapi/Plugin.h"

namespace zorv::anlagek7v {

inline constexpr char pluginName[] = "k7v_2017";
inline constexpr char pluginFileName[] = "checkk7v_2017";

/// What the host is told of the form with each service. An answer of the validator that is empty, or no text, is left
/// out.
EnvironmentInfo buildEnvironmentInfo(const tabrelrules_30_0::IKTValidator& validator);

/// Announces the versions and the factories of the four services, whatever the host answers.
void registerServices(IPluginRegistry& registry, const tabrelrules_30_0::IKTValidator& validator,
                      const qel2::PluginInfo& pluginInfo);

}  // namespace zorv::anlagek7v
