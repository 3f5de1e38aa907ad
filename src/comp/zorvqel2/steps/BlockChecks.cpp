#include "comp/zorvqel2/steps/BlockChecks.h"

#include <stdexcept>

#include "comp/zorvqel2/log/Log.h"
#include "comp/zorvqel2/steps/RueckuebermittlungChecks.h"
#include "comp/zorvqel2/steps/TextChecks.h"
#include "ruleruntime/interfaces/IFormaleFehlerConstants.h"
#include "ruleruntime/interfaces/MetaWerte.h"
#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/NumberText.h"
#include "util/Strings.h"

namespace zorv::qel2 {
namespace {

using tabrelrules_30_0::FehlerKey;

bool isKnownFinanzamt(std::string_view nummer, const IHostStammdaten& stammdaten) {
    const std::optional<int> finanzamt = util::tryToInt(nummer);
    return finanzamt && stammdaten.istGueltigeFinanzamtsnummer(*finanzamt);
}

enum class Herkunft { erklaerung, eingefuegt, unbekannt };

Herkunft getHerkunft(const IMetaDatenartVZApp& metaDaten, std::string_view name) {
    const auto* feld = findeMetaFeld(metaDaten, name);
    if (!feld) return Herkunft::unbekannt;
    const std::string& kennzeichen = leseText(*feld, tabrelrules_30_0::KEY_EingefuegtKennzeichen);
    return kennzeichen == "J" || kennzeichen == "P" ? Herkunft::eingefuegt : Herkunft::erklaerung;
}

}  // namespace

CheckVorsatz::CheckVorsatz(const IMetaDatenartVZApp& /*metaDaten*/) {
    constexpr std::string_view version = "VersionsnummerDatensatz";
    constexpr std::string_view copyright = "Copyright";
    constexpr int maxCopyright = 50;
    using std::make_shared;
    using Daten = QELErklDaten;
    steps_.add(make_shared<CheckNotEmpty>(version, &Daten::getVersion, Meldungsnummer::versionLeer));
    steps_.add(make_shared<CheckErklContent>(version, &Daten::getVersion, "2", Meldungsnummer::versionUngueltig));
    steps_.add(make_shared<CheckNotEmpty>(copyright, &Daten::getCopyright, Meldungsnummer::copyrightLeer));
    steps_.add(make_shared<CheckSize>(copyright, &Daten::getCopyright, Relation::kleinerGleich, maxCopyright,
                                      Meldungsnummer::copyrightZuLang));
    steps_.add(make_shared<CheckSteuerungszeichen>(copyright, &Daten::getCopyright));
    steps_.add(make_shared<CheckRueckuebermittlung>());
    steps_.add(make_shared<CheckSchluesselRueckuebermittlung>());
    steps_.add(make_shared<CheckSteuerungszeichen>("AdresseRueckuebermittlung", &Daten::getAdresseRueckuebermittlung));
}

ReturnCode CheckVorsatz::process(IProcessingParameters& parameter, QELDaten& daten, const ProcessingContext& context,
                                 ProcessingResult& result) {
    auto* erklaerung = dynamic_cast<QELErklDaten*>(&daten);
    return erklaerung ? steps_.process(parameter, *erklaerung, context, result) : ReturnCode::internalError;
}

int CheckVorsatz::countSteps(std::string_view typeName) const {
    return steps_.countSteps(typeName) + IStep::countSteps(typeName);
}

ReturnCode CheckNotParsableUntersachbereiche::process(IProcessingParameters&, QELDaten& daten, const ProcessingContext&,
                                                      ProcessingResult& result) {
    const auto* erklaerung = dynamic_cast<const QELErklDaten*>(&daten);
    if (!erklaerung) return ReturnCode::internalError;

    const auto& felder = erklaerung->getNotParsableUntersachbereiche();
    for (const auto& [identifier, usb] : felder) {
        result.addFehlerEintrag({
            .nutzdatenticket = abridged(daten.getNutzdatenTicket()),
            .feldidentifikator = std::string(getFeldname(identifier.getName())),
            .mehrfachzeilenindex = std::to_string(identifier.getIndices().back()),
            .lfdNrVordruck = std::to_string(identifier.getIndices().front()),
            .untersachbereich = usb,
            // Here alone, any number of fields may share one key, and so one Kennnummer.
            .privateKennnummer = abridged(erklaerung->getPrivateKennnummer(identifier)),
            .regelName = std::string(FehlerKey::formalePruefung),
            .fachlicheFehlerId = std::string(FehlerKey::keinUsbAngegeben),
            .text = util::replaceAll("Für das Feld '$%1$' wurde kein oder ein ungültiger USB angegeben."_l9, "%1",
                                     util::concat(daten.getPfad(identifier), '@', usb)),
        });
    }
    return felder.empty() ? ReturnCode::ok : ReturnCode::plausibilityErrors;
}

ReturnCode CheckErklEmpfaenger::process(IProcessingParameters&, QELErklDaten& daten, const ProcessingContext& context,
                                        ProcessingResult& result) {
    const auto [id, empfaenger] = empfaengerOf(daten);
    ReturnCode code = ReturnCode::ok;
    const auto report = [&](Meldungsnummer meldung) {
        result.addFehlerAusTextkatalog(daten.getNutzdatenTicket(), meldung, context);
        code = ReturnCode::plausibilityErrors;
    };

    if (empfaenger.empty() || id == empfaengerLand) report(Meldungsnummer::empfaengerKeinFinanzamt);
    if (id != empfaengerFinanzamt) return code;

    if (daten.getOrdNrArt() == "S" && empfaenger != util::left(util::trim(daten.getStNr()), 4)) {
        report(Meldungsnummer::empfaengerPasstNichtZurSteuernummer);
    }
    if (isKnownFinanzamt(empfaenger, context.getStammdaten())) return code;
    ZORV_LOG(error) << "Ungueltiger Eintrag im Empfaenger im NutzdatenHeader";
    return ReturnCode::invalidRecipient;
}

ReturnCode CheckEingefuegtKennzeichen::process(IProcessingParameters&, QELDaten& daten, const ProcessingContext&,
                                               ProcessingResult&) {
    ReturnCode code = ReturnCode::ok;
    // The meta model is asked once for each field, however many values it has.
    for (const auto& [name, feld] : daten.getFelder()) {
        Herkunft herkunft{};
        try {
            herkunft = getHerkunft(metaDaten_, name);
        } catch (const std::runtime_error& error) {
            ZORV_LOG(error) << "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"" << name
                            << "\" : " << error.what();
            return ReturnCode::internalError;
        }
        if (herkunft == Herkunft::erklaerung) continue;
        for (std::size_t i = 0; i < feld.werte.size(); ++i) {
            if (herkunft == Herkunft::eingefuegt) {
                ZORV_LOG(error) << "Nutzdaten enthalten das Feld \"" << name
                                << "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"";
                code = ReturnCode::insertedField;
            } else {
                ZORV_LOG(warn)
                    << "Unbekanntes Feld \"" << name
                    << "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.";
            }
        }
    }
    return code;
}

}  // namespace zorv::qel2
