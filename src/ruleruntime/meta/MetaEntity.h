#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "ruleruntime/interfaces/IMetaEntity.h"

namespace tabrelrules_30_0 {

/// The property bag to which every class of the meta model forwards.
class MetaEntity final : public IMetaEntity {
public:
    /// The keys must outlive the bag.
    explicit MetaEntity(const SchluesselMenge& erlaubteSchluessel);

    const SchluesselMenge& getSchluessel() const override { return erlaubteSchluessel_; }
    const std::string& getName() const override;
    const boost::any& getWert(std::string_view schluessel) const override;

    /// Replaces the value; an empty one leaves the key without. Throws SchluesselNichtDefiniertException.
    void setWert(std::string_view schluessel, boost::any wert);
    void setText(std::string_view schluessel, std::string_view text) { setWert(schluessel, std::string(text)); }

private:
    const SchluesselMenge& erlaubteSchluessel_;
    /// Has an entry for every allowed key.
    std::unordered_map<std::string_view, boost::any> werte_;
};

}  // namespace tabrelrules_30_0
