#include "ruleruntime/interfaces/MetaWerte.h"

#include "ruleruntime/interfaces/IMetaDataValidierung.h"

namespace tabrelrules_30_0 {

const IMetaFeld* findeMetaFeld(const IMetaDatenartVZApp& modell, std::string_view pfadOderName) {
    const FeldInfo* feld = modell.getValidierung().findeFeld(pfadOderName);
    return feld ? feld->metaFeld : nullptr;
}

const IMetaContainer* findeMetaContainer(const IMetaDatenartVZApp& modell, std::string_view pfad) {
    return boost::any_cast<const IMetaContainer*>(modell.getWertParams(KEY_MetaContainer, {std::string(pfad)}));
}

const IMetaRegel* findeMetaRegel(const IMetaDatenartVZApp& modell, std::string_view pfadOderName) {
    return boost::any_cast<const IMetaRegel*>(modell.getWertParams(KEY_MetaRegel, {std::string(pfadOderName)}));
}

}  // namespace tabrelrules_30_0
