/*
 * Keeps values of arbitrary type under a fixed set of keys: the constructor creates an empty entry
 * for each allowed key, and reading or writing under another key throws instead of adding one.
 */
#include "ruleruntime/meta/MetaEntity.h"

#include "ruleruntime/interfaces/Exceptions.h"

namespace tabrelrules_30_0 {

MetaEntity::MetaEntity(const SchluesselMenge& erlaubteSchluessel) : erlaubteSchluessel_(erlaubteSchluessel) {
    werte_.reserve(erlaubteSchluessel.size());
    // try_emplace without a value stores an empty boost::any, so "allowed but unset" differs from
    // "unknown".
    for (const std::string_view schluessel : erlaubteSchluessel) werte_.try_emplace(schluessel);
}

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::getWert(std::string_view schluessel) const {
    const auto eintrag = werte_.find(schluessel);
    if (eintrag == werte_.end()) throw SchluesselNichtDefiniertException(schluessel, *this);
    return eintrag->second;
}

void MetaEntity::setWert(std::string_view schluessel, boost::any wert) {
    const auto eintrag = werte_.find(schluessel);
    if (eintrag == werte_.end()) throw SchluesselNichtDefiniertException(schluessel, *this);
    eintrag->second = std::move(wert);
}

}  // namespace tabrelrules_30_0
