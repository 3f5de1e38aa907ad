#pragma once

#include <map>
#include <string>

#include "lib/MasterData.h"
#include "zorvapi/Request.h"

namespace zorv::host {

/// The host's messages, in ISO-8859-15. A number without a text gets one that names the number.
class ZORV_API MessageTexts : public IHostTextkatalog {
public:
    void getText(std::string& text, Meldungsnummer nummer) const override;

    std::map<int, std::string> texts;
};

/// Both read JSON in UTF-8, of which host/data has samples. A file that is missing or unusable is a
/// std::runtime_error that names it and the fault.
ZORV_API MasterData readMasterData(const std::string& path);
ZORV_API MessageTexts readMessageTexts(const std::string& path);

}  // namespace zorv::host
