/*
 * Turns a format record into the object that checks and converts values of that format.
 * `std::visit` picks the overload of `Fabrik` for the alternative the record holds, and the caller
 * owns the result. Exceptions from the constructors, such as the one for a faulty pattern, pass
 * through to the caller.
 */
#include "ruleruntime/formats/IFormatDefinition.h"

#include "ruleruntime/formats/FormatDefinitionDatum.h"
#include "ruleruntime/formats/FormatDefinitionJa.h"
#include "ruleruntime/formats/FormatDefinitionString.h"
#include "ruleruntime/formats/FormatDefinitionVordefiniert.h"
#include "ruleruntime/formats/FormatDefinitionZahl.h"

namespace tabrelrules_30_0 {
namespace {

// Each overload returns the same pointer type, as `std::visit` demands. A new alternative in
// `FormatSatz` needs an overload here, or the visit does not compile.
struct Fabrik {
    using Format = std::unique_ptr<IFormatDefinition>;

    Format operator()(const ZahlFormat& satz) const { return std::make_unique<FormatDefinitionZahl>(satz); }
    Format operator()(const StringFormat& satz) const { return std::make_unique<FormatDefinitionString>(satz); }
    Format operator()(const DatumFormat& satz) const { return std::make_unique<FormatDefinitionDatum>(satz); }
    Format operator()(const DatumBereichFormat& satz) const {
        return std::make_unique<FormatDefinitionDatumBereich>(satz);
    }
    Format operator()(const JaFormat& satz) const { return std::make_unique<FormatDefinitionJa>(satz); }
    Format operator()(const JaNeinFormat& satz) const { return std::make_unique<FormatDefinitionJaNein>(satz); }
    Format operator()(const VordefiniertFormat& satz) const {
        return std::make_unique<FormatDefinitionVordefiniert>(satz);
    }
    // Enumerations share the class for texts; the record's type selects the constructor.
    Format operator()(const EnumerationFormat& satz) const { return std::make_unique<FormatDefinitionString>(satz); }
    Format operator()(const OffeneEnumerationFormat& satz) const {
        return std::make_unique<FormatDefinitionString>(satz);
    }
};

}  // namespace

std::unique_ptr<IFormatDefinition> erzeugeFormatDefinition(const FormatSatz& satz) {
    return std::visit(Fabrik(), satz);
}

}  // namespace tabrelrules_30_0
