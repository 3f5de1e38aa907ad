#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "ruleruntime/formats/IFormatDefinition.h"

namespace tabrelrules_30_0 {

/// What the format definitions share: the store of their parameters, and the pieces of their checks.
class FormatDefinitionBase : public IFormatDefinition {
public:
    const boost::any& getParameter(std::string_view key) const final;
    std::string getNullWert(const IMetaDataValidierung& meta, const DarstellungsInformation& info) const override;

protected:
    struct Platzhalter {
        std::string_view name;
        std::string_view text;
    };

    /// The key must be a constant. An empty value takes the parameter back.
    void setzeParameter(std::string_view key, boost::any wert);
    void setzeTypUndLaengen(std::string_view typName, int minLaenge, int maxLaenge);

    /// Reports the message of that id, its placeholders filled.
    static Pruefergebnis melde(std::string_view key, int meldungsId, const FeldPruefKontext& kontext,
                               std::initializer_list<Platzhalter> platzhalter = {});

    /// The length check of texts. A limit below 1 is none.
    static Pruefergebnis pruefeLaenge(const FeldPruefKontext& kontext, int minLaenge, int maxLaenge);

    /// The order of texts: ASCII letters as capitals, and all bytes as signed numbers.
    static int vergleicheTexte(std::string_view a, std::string_view b);

    template <typename T>
    static int reihenfolge(const T& a, const T& b) {
        if (a < b) return -1;
        return b < a ? 1 : 0;
    }

private:
    std::map<std::string_view, boost::any> parameter_;
    boost::any leer_;
};

}  // namespace tabrelrules_30_0
