#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/formats/FormatDefinitionBase.h"
#include "ruleruntime/interfaces/IMetaFeld.h"
#include "util/Regex.h"

namespace tabrelrules_30_0 {

/// The format of texts, and of closed and open enumerations.
class FormatDefinitionString final : public FormatDefinitionBase {
public:
    /// Throws zorv::util::RegexError.
    explicit FormatDefinitionString(const StringFormat& satz);
    /// Throws std::out_of_range when the category values are too few.
    explicit FormatDefinitionString(const EnumerationFormat& satz);
    explicit FormatDefinitionString(const OffeneEnumerationFormat& satz);

    Pruefergebnis pruefe(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    Feldtyp getFeldtyp() const override { return Feldtyp::string; }
    std::string konvertiere(std::string_view wert, const Darstellungsoptionen& optionen, bool zurDarstellung,
                            const IDefdatenSteuernummer* stammdaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;

    /// The declared lengths, which may differ from those that are checked.
    int getMinLaenge() const { return minLaenge_; }
    int getMaxLaenge() const { return maxLaenge_; }

    /// Whether callers are to leave the field's values unchecked.
    bool getNoValueValidation() const { return noValueValidation_; }

    /// Empty for a value that is not in the enumeration.
    const TextNachName& getCategoryValues(std::string_view wert) const;

private:
    FormatDefinitionString(std::string_view typName, const StringFormat& satz);

    bool passtZumMuster(std::string_view wert) const;
    bool istAufgezaehlt(std::string_view wert, const Darstellungsoptionen& optionen) const;
    bool zeigtOberflaechenwerte(const Darstellungsoptionen& optionen) const;

    int pruefMinLaenge_;
    int pruefMaxLaenge_;
    int minLaenge_;
    int maxLaenge_;
    std::optional<zorv::util::Regex> muster_;
    bool musterWiederholtGruppe_;
    std::string fehlertext_;
    bool zeilenumbruch_;
    bool noValueValidation_;
    /// Only the listed values are valid.
    bool abgeschlossen_ = false;

    /// Only a closed enumeration fills these. The first two pair up by position.
    std::vector<std::string> werte_;
    std::vector<std::string> oberflaechenwerte_;
    KategorienNachWert kategorien_;
};

}  // namespace tabrelrules_30_0
