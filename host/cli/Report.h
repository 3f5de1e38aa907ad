#pragma once

#include <string>
#include <string_view>

#include "lib/Findings.h"
#include "lib/Plugin.h"

/// What zorvhost tells its user, in UTF-8.
namespace zorv::host {

/// A line for each finding, and a closing line for each cap of the settings that was reached.
std::string describeFindings(const Findings& findings, ReturnCode code, const Settings& settings);

/// The versions, the registrations, the processing properties and the schema.
std::string describePlugin(const Plugin& plugin);

std::string_view describeCode(ReturnCode code);

}  // namespace zorv::host
