#include "comp/zorvqel2/steps/Anreicherungen.h"

#include <algorithm>

#include "comp/zorvqel2/log/Log.h"
#include "util/NumberText.h"
#include "util/RandomGenerator.h"

namespace zorv::qel2 {
namespace {

constexpr std::size_t teleNummerLaenge = 3;

/// A longer text than this is spread over several fields.
constexpr std::size_t maxFeldLaenge = 999;

/// As substr, but empty when the text ends before `anfang`.
std::string_view teil(std::string_view text, std::size_t anfang, std::size_t laenge = std::string_view::npos) {
    return text.substr(std::min(anfang, text.size()), laenge);
}

std::string_view bescheidKennzahl(const QELErklDaten& daten) {
    if (daten.getVersion() != "2") return {};
    if (daten.getBescheid() == "ja") return "1";
    return daten.getBescheid() == "nein" ? "2" : "";
}

void setEmpfaenger(IProcessingParameters& parameter, std::string_view id, std::string_view empfaenger,
                   const IHostStammdaten& stammdaten) {
    if (id == empfaengerFinanzamt) {
        parameter.setEmpfaenger(stammdaten.getLandEmpfaenger(util::toIntWithDefault(empfaenger.substr(0, 2), 0)));
    } else {
        parameter.setEmpfaenger(empfaenger);
    }
    parameter.setEmpfaengerArt(empfaengerLand);
}

}  // namespace

ReturnCode AnreichernTeleNummer::process(IProcessingParameters&, QELErklDaten& daten, const ProcessingContext& context,
                                         ProcessingResult& result) {
    ZORV_LOG(debug) << "Telenummer wird generiert";
    const std::string teleNummer = util::getRandomGenerator().createRandomString(
        teleNummerLaenge, context.getStammdaten().getTelenummerAusschluesse());
    daten.setTeleNummer(teleNummer);
    result.setTelenummer(teleNummer);
    return ReturnCode::ok;
}

ReturnCode AnreichernESt1A::process(IProcessingParameters&, QELErklDaten& daten, const ProcessingContext&,
                                    ProcessingResult&) {
    ZORV_LOG(debug) << "Anreichern der Telenummer und der Rueckuebermittlungsdaten bei einer Erklaerungssteuer";
    const std::string_view schluessel = daten.getSchluesselRueckuebermittlung();
    const struct {
        std::string_view nummer;
        std::string_view wert;
        bool auchLeer = false;
    } felder[] = {
        {"0100070", daten.getTeleNummer(), true},
        {"0100071", daten.getArtRueckuebermittlung()},
        {"0100072", daten.getAdresseRueckuebermittlung()},
        {"0100073", teil(schluessel, 0, maxFeldLaenge)},
        {"0100074", teil(schluessel, maxFeldLaenge, maxFeldLaenge)},
        {"0100075", teil(schluessel, 2 * maxFeldLaenge)},
        {"0100076", bescheidKennzahl(daten)},
    };
    for (const auto& feld : felder) {
        const std::string pfad = getPfadNameZuFeld(metaDaten_, feld.nummer);
        if (feld.auchLeer || !feld.wert.empty()) daten.setWert(QELIdentifier(pfad), feld.wert);
    }
    return ReturnCode::ok;
}

ReturnCode AnreichernEmpfaenger::process(IProcessingRequest& request, const ProcessingContext& context,
                                         ProcessingResult&) {
    const auto* liste = dynamic_cast<const QELNutzdatenListe*>(request.getNutzdaten());
    if (!liste || liste->size() == 0) ZORV_LOG(error) << "Es liegen keine Nutzdaten vor";
    if (!liste) return ReturnCode::internalError;

    const auto [id, empfaenger] = empfaengerOf(liste->getNutzdatenblock(0));
    setEmpfaenger(request.getParameter(), id, empfaenger, context.getStammdaten());
    return ReturnCode::ok;
}

ReturnCode AnreichernEmpfaenger::anreichern(IProcessingRequest& request, std::string_view empfaengerId,
                                            std::string_view empfaenger, const IHostStammdaten& stammdaten) {
    if (empfaengerId == empfaengerFinanzamt && empfaenger.empty()) return ReturnCode::invalidRecipient;
    setEmpfaenger(request.getParameter(), empfaengerId, empfaenger, stammdaten);
    return ReturnCode::ok;
}

}  // namespace zorv::qel2
