/*
 * Tells the host which services the library has and what form they serve. The validator's answers
 * become a table of texts, which goes along with each registered factory. The table grows on the
 * way: the entry on the print template is added just before the last registration, so only data
 * processing carries it.
 */
#include "plugin/Registration.h"

#include <string>
#include <string_view>

#include "ruleruntime/interfaces/MetaSchluessel.h"
#include "util/ZorvVersion.h"

namespace zorv::anlagek7v {

using namespace tabrelrules_30_0;

EnvironmentInfo buildEnvironmentInfo(const IKTValidator& validator) {
    EnvironmentInfo environment;
    const auto insertIfNotEmpty = [&](std::string_view key, std::string_view infoKey) {
        const boost::any answer = validator.getInfo(infoKey);
        // The pointer form of any_cast yields null for an empty answer or another type, where the
        // reference form would throw.
        const auto* text = boost::any_cast<std::string>(&answer);
        if (text && !text->empty()) environment.emplace(key, *text);
    };

    insertIfNotEmpty("Label-Information", KEY_Version);
    insertIfNotEmpty("Branch-Information", KEY_BranchUrsprung);
    insertIfNotEmpty("Datenart", KEY_Datenart);
    const boost::any answer = validator.getInfo(KEY_VZbasiert);
    // The flag picks one entry: true gives "Veranlagungszeitraum", false gives "Version". If it is
    // no bool, neither is written.
    if (const bool* vzBasiert = boost::any_cast<bool>(&answer)) {
        if (*vzBasiert) {
            insertIfNotEmpty("Veranlagungszeitraum", KEY_VZ);
        } else {
            insertIfNotEmpty("Version", KEY_AppVersion);
        }
    }
    environment.emplace("QEL Runtime-Version", "30_0");
    return environment;
}

void registerServices(IPluginRegistry& registry, const IKTValidator& validator, const qel2::PluginInfo& pluginInfo) {
    registry.setVersionInfo(util::createProductVersion().toString(), util::createFileVersion().toString(),
                            std::string(util::getFrameworkVersion()));

    EnvironmentInfo environment = buildEnvironmentInfo(validator);
    // Captures the table by reference, so each call passes its state at that moment.
    const auto announce = [&](ServiceType type, const std::string& exportName) {
        registry.registerFactory(type, exportName, pluginName, environment);
    };
    announce(ServiceType::selectList, "zorv_plugin_get_selectlistservice_k7v");
    announce(ServiceType::processingInfo, "zorv_plugin_get_processinginformation_service_k7v");
    announce(ServiceType::schemaResolver, "zorv_plugin_get_schema_resolver_service_k7v");
    environment["Druckvorlage-Information"] = qel2::PrintUtils::getDruckvorlageInformation(pluginInfo);
    announce(ServiceType::dataProcessing, "zorv_plugin_get_dataprocessing_service_k7v");
}

}  // namespace zorv::anlagek7v
