#include "ruleruntime/values/DarstellungsInformation.h"

#include "util/Concat.h"

namespace tabrelrules_30_0 {

using zorv::util::concat;

void DarstellungsInformation::setze(std::string_view schluessel, std::string_view wert) {
    if (schluessel.empty()) {
        throw std::runtime_error(concat("Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '",
                                        schluessel, "', Wert = '", wert, "')"));
    }
    eintraege_.insert_or_assign(std::string(schluessel), std::string(wert));
}

std::string_view DarstellungsInformation::get(std::string_view schluessel) const {
    const auto eintrag = eintraege_.find(schluessel);
    if (eintrag == eintraege_.end()) return "null";
    return eintrag->second;
}

}  // namespace tabrelrules_30_0
