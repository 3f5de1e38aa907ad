#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>

#include "ruleruntime/interfaces/MetaSchluessel.h"

namespace tabrelrules_30_0 {

/// Keys of MetaSchluessel.h.
using SchluesselMenge = std::set<std::string_view>;

/// What getWertParams takes besides the key. A text is a std::string.
using MetaParameter = std::vector<boost::any>;

/// A piece of a meta model, read as a property store; MetaWerte.h reads it with types.
/// It is constant, so that several threads may read it at once. What it answers by reference lives as long as it does.
/// In an answer a text is a std::string, and a pointer points to const.
class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;

    /// The keys that the entity answers.
    virtual const SchluesselMenge& getSchluessel() const = 0;
    virtual const std::string& getName() const = 0;
    /// Empty for a key without a value. Throws SchluesselNichtDefiniertException for a key of no such entity.
    virtual const boost::any& getWert(std::string_view schluessel) const = 0;
};

}  // namespace tabrelrules_30_0
