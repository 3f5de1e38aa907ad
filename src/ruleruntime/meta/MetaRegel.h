/*
 * Declares a rule as a read-only front for an entity that its constructor fills once; lookups with
 * and without parameters give the same answer.
 */
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "ruleruntime/interfaces/IMetaDatenartVZApp.h"
#include "ruleruntime/interfaces/IdentifierImpl.h"
#include "ruleruntime/meta/MetaEntity.h"
#include "ruleruntime/meta/MetaTabellen.h"

namespace tabrelrules_30_0 {

/// Owns the identifiers that it answers for ReferenzierteFeldIdentifierIntern.
class MetaRegel final : public IMetaRegel {
public:
    /// The model must have its fields by now.
    MetaRegel(const IMetaDatenartVZApp& modell, const RegelBeschreibung& satz);
    // The entity holds pointers into this object's own deque. A copy would still point into the
    // source and dangle once that is gone.
    MetaRegel(const MetaRegel&) = delete;
    MetaRegel& operator=(const MetaRegel&) = delete;

    const SchluesselMenge& getSchluessel() const override { return entity_.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(std::string_view schluessel) const override { return entity_.getWert(schluessel); }
    boost::any getWertParams(std::string_view schluessel, const MetaParameter& /*parameter*/) const override {
        return getWert(schluessel);
    }

private:
    MetaEntity entity_;
    // Elements must not be removed or moved after the construction, since entity_ refers to them
    // by address.
    std::deque<IdentifierImpl> referenzierteIdentifier_;
};

}  // namespace tabrelrules_30_0
