#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ruleruntime/engine/MainValidatorController.h"
#include "ruleruntime/interfaces/IDaten.h"
#include "ruleruntime/interfaces/IMetaDataValidierung.h"
#include "ruleruntime/interfaces/IMetaDatenartVZApp.h"
#include "ruleruntime/interfaces/IValidatorIntern.h"

namespace tabrelrules_30_0 {

/// A small form of the year 2017 on the real meta model. It allows every character but "~".
///
///     /Kopf              1 sheet, no Usb      Name, IdNr, Geheim (unchecked), Tag, Etwa (a partially known date)
///     /Betrieb/Angaben   2 sheets, Usb 99999  Nummer, Gewinn, Entnahme;
///                                             with any number of rows: Posten, Satz, Notiz (a text), Zeitraum
///     /Liste             3 sheets, no Usb     Titel (its key)
///     /Liste/Konto       500 instances        Art (its key: "G" or "S", with the category Name), Stand (200 rows)
const IMetaDatenartVZApp& sampleForm();

/// The same, where Nummer is the Usb index field of /Betrieb.
const IMetaDatenartVZApp& sampleFormWithUsbIndex();

/// From "Gewinn@7@1@1": a field of the sample form under its path, with its Usb number and indices.
/// A name that the form lacks is kept.
IdentifierImpl sampleField(std::string_view text);

/// The identifier in that notation.
std::string describe(const IIdentifier& identifier);

/// A data set that iterates in the order of its values' arrival. Its paths are those of describe().
class SampleDaten final : public IDaten {
public:
    /// Pairs of a field, as sampleField reads it, and its value.
    SampleDaten(std::initializer_list<std::pair<std::string_view, std::string_view>> values = {});

    std::string getWert(const IIdentifier& identifier) const override;
    std::string getPfad(const IIdentifier& identifier) const override { return describe(identifier); }
    std::unique_ptr<IDatenIterator> createIterator() const override;
    void setWert(const IIdentifier& identifier, std::string_view wert) override;

private:
    std::vector<std::pair<IdentifierImpl, std::string>> values_;
    std::map<IdentifierImpl, std::size_t> positions_;
};

/// The rules of the sample form, which run for every Usb number of the first /Betrieb sheet:
///
///     Entnahme_ohne_Gewinn  error "1" on Gewinn, when Entnahme is filled and Gewinn is not
///     Verlust               hint "2" on Gewinn, when that is below 0
///
/// A partial run runs both when Gewinn is relevant.
class SampleRules final : public IValidatorIntern {
public:
    /// Runs in place of the rules when it is set.
    std::function<void(MainValidatorController&)> instead;
    int initCalls = 0;
    RelevanteFelder lastRelevant;

    void init(RuntimeController& /*controller*/) override { ++initCalls; }
    void alleRegeln(RuntimeController& controller, const ValidierungsModus& modus) override;
    void teilRegeln(RuntimeController& controller, const ValidierungsModus& modus,
                    const RelevanteFelder& relevant) override;
};

}  // namespace tabrelrules_30_0
