/*
 * Connects the name of a predefined type with the verifier that checks it and the key under which
 * its errors are reported. Lookups go through one table, and the verifiers it leads to are shared
 * by the fields. A check either reports its result itself or returns the verifier's code as
 * pending, which the caller must turn into a result. Tax numbers in display form are converted
 * first and verified in their internal form.
 */
#include "ruleruntime/formats/VordefinierterFeldtyp.h"

#include <stdexcept>

#include "ruleruntime/formats/BankVerifier.h"
#include "ruleruntime/formats/EinfacheVerifier.h"
#include "ruleruntime/formats/IdNrVerifier.h"
#include "ruleruntime/formats/SteuernummerVerifier.h"
#include "ruleruntime/formats/vat/UStIdNrVerifier.h"
#include "ruleruntime/interfaces/FeldtypName.h"
#include "ruleruntime/interfaces/IFormaleFehlerConstants.h"
#include "ruleruntime/values/Darstellungsoptionen.h"
#include "ruleruntime/values/Texte.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {
namespace {

template <typename Verifier>
const IFeldtypVordefiniert& instanz() {
    // Created at the first request and kept until the program ends, so the returned reference
    // stays valid. Fields and threads share this one object, which is why it is const.
    static const Verifier verifier;
    return verifier;
}

// Holds a function instead of an object, so the table can be a compile-time constant and a
// verifier is built only when its type is used.
struct Typ {
    std::string_view name;
    const IFeldtypVordefiniert& (*verifier)();
    std::string_view fehlerKey;
};

constexpr Typ typen[] = {
    {feldtypName::BIC, instanz<BICVerifier>, FehlerKey::ungueltigeBIC},
    {feldtypName::IBAN, instanz<IBANVerifier>, FehlerKey::ungueltigeIBAN},
    {feldtypName::DATUM_MMJJ, instanz<DatumMMJJVerifier>, FehlerKey::ungueltigesDatumMMJJ},
    {feldtypName::DATUM_TTMMJJ, instanz<DatumTTMMJJVerifier>, FehlerKey::ungueltigesDatumTTMMJJ},
    {feldtypName::EMail, instanz<EMailVerifier>, FehlerKey::ungueltigeEmail},
    {feldtypName::Laenderkuerzel, instanz<LaenderkuerzelVerifier>, FehlerKey::ungueltigesLaenderkuerzel},
    {feldtypName::Steuernummer, instanz<SteuernummerVerifier>, FehlerKey::ungueltigeSteuernummer},
    {feldtypName::Bundessteuernummer, instanz<BundessteuernummerVerifier>, FehlerKey::ungueltigeBundessteuernummer},
    {feldtypName::Bundesfinanzamtsnummer, instanz<BundesfinanzamtsnummerVerifier>,
     FehlerKey::ungueltigeBundesfinanzamtsnummer},
    {feldtypName::IDNr, instanz<IdNrVerifier>, FehlerKey::ungueltigeIDNummer},
    {feldtypName::Verfahrenskennung, instanz<VerfahrenskennungVerifier>, FehlerKey::ungueltigeVerfahrenskennung},
    {feldtypName::Registrierungsnummer, instanz<RegistrierungsnummerVerifier>,
     FehlerKey::ungueltigeRegistrierungsnummer},
    {feldtypName::UStIdNr, instanz<UStIdNrVerifier>, FehlerKey::ungueltigeUStIDNr},
    {feldtypName::deutscheUStIdNr, instanz<DeutscheUStIdNrVerifier>, FehlerKey::ungueltigeDeutscheUStIDNr},
};

const Typ* findeTyp(std::string_view name) {
    for (const Typ& typ : typen) {
        // The names must match exactly, including their case.
        if (typ.name == name) return &typ;
    }
    return nullptr;
}

// Marks the result as final; the code keeps its default and carries no meaning for the caller.
VordefiniertesPruefergebnis entschieden(Pruefergebnis ergebnis) {
    return {.result = ergebnis, .pending = false};
}

}  // namespace

const IFeldtypVordefiniert& getFeldtypVordefiniert(std::string_view typName) {
    if (const Typ* typ = findeTyp(typName)) return typ->verifier();
    throw std::runtime_error(std::string("Ungültiger Vordefinierter Typ"_l9));
}

bool istVordefinierterTyp(std::string_view typName) {
    return findeTyp(typName) != nullptr;
}

std::string_view VordefinierterFeldtyp::getFehlerKey() const {
    if (const Typ* typ = findeTyp(name_)) return typ->fehlerKey;
    throw std::runtime_error(std::string("FeldtypName nicht untersützt!"_l9));
}

VordefiniertesPruefergebnis VordefinierterFeldtyp::pruefe(const FeldPruefKontext& kontext) const {
    // This comes before the conversion, so such a value is neither converted nor verified and no
    // master data is needed.
    if (kontext.istGeskModus() && brauchtStammdaten(name_)) return entschieden(Pruefergebnis::gueltig);

    if (wirdKonvertiert(kontext.getDarstellungsoptionen())) {
        const IFeldtypVordefiniert& verifier = getFeldtypVordefiniert(name_);
        const auto [intern, fehlertext] = verifier.convert(kontext.getWert(), kontext.getDefdatenSteuernummer());
        // The conversion has its own error text, which is reported at once. Passing the
        // unconverted display form on to the verifier would replace it with a less fitting code.
        if (!istNullOderLeer(fehlertext)) return entschieden(meldeFormatFehler(getFehlerKey(), fehlertext, kontext));
        // The verifier gets the internal form, not the context's value, so a converted number can
        // still fail, for example by its check digit. The code is left pending.
        return {.code = verifier.verify(intern, kontext.getDefdatenSteuernummer())};
    }

    const VordefiniertesPruefergebnis befund = verify(kontext);
    // A test number has passed the verifier, so its code alone would let it through. A number
    // beginning with 0 that is malformed keeps the verifier's code instead.
    if (befund.code == FehlerId::gueltig && name_ == feldtypName::IDNr && kontext.getWert().starts_with('0')) {
        return entschieden(meldeFormatFehler(
            FehlerKey::testIDNummer,
            "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."_l9,
            kontext));
    }
    return befund;
}

VordefiniertesPruefergebnis VordefinierterFeldtyp::verify(const FeldPruefKontext& kontext) const {
    // Only the code is set, so the result stays pending by default.
    return {.code = getFeldtypVordefiniert(name_).verify(kontext.getWert(), kontext.getDefdatenSteuernummer())};
}

KonvertierterWert VordefinierterFeldtyp::konvertiere(std::string_view wert, const Darstellungsoptionen& optionen,
                                                     bool zurDarstellung,
                                                     const IDefdatenSteuernummer* stammdaten) const {
    // The empty value is refused before the type is looked at. A value that needs no conversion
    // then comes back unchanged, without a lookup of the type name.
    if (wert.empty()) return {{}, "Wert mit der Länge 0 wird nicht konvertiert."_l9};
    if (!wirdKonvertiert(optionen)) return {std::string(wert), {}};
    const IFeldtypVordefiniert& verifier = getFeldtypVordefiniert(name_);
    return zurDarstellung ? verifier.convertBack(wert, stammdaten) : verifier.convert(wert, stammdaten);
}

bool VordefinierterFeldtyp::wirdKonvertiert(const Darstellungsoptionen& optionen) const {
    // Other types have one form for both display and storage here, whatever the option says.
    return optionen.getKonvertiereSteuernummer() &&
           (name_ == feldtypName::Steuernummer || name_ == feldtypName::Bundessteuernummer);
}

}  // namespace tabrelrules_30_0
