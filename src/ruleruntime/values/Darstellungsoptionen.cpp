#include "ruleruntime/values/Darstellungsoptionen.h"

#include <algorithm>
#include <utility>

#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"

namespace tabrelrules_30_0 {
namespace {

using zorv::util::concat;

void pruefeSchluessel(const DarstellungsInformation& information) {
    using namespace darstellung;
    constexpr std::string_view bekannt[] = {DezimalTrenner,
                                            WertWahr,
                                            WertFalsch,
                                            DatumTrenner,
                                            DatumBereichTrenner,
                                            DatumNullenOptional,
                                            DatumReihenfolge,
                                            KonvertiereEnumerationen,
                                            KonvertiereSteuernummer};
    for (const auto& [schluessel, wert] : information.getEintraege()) {
        if (std::ranges::find(bekannt, schluessel) != std::end(bekannt)) continue;
        throw UngueltigeDarstellungsInformationException(
            concat("Ungueltiger Schluessel '", schluessel, "' in Darstellungsinformation verwendet."));
    }
}

}  // namespace

Darstellungsoptionen::Darstellungsoptionen(char standardDezimalTrenner, DarstellungsInformation information, int jahr)
    : information_(std::move(information)),
      datum_(information_, jahr),
      konvertiereSteuernummer_(getWert(darstellung::KonvertiereSteuernummer) == "j"),
      konvertiereEnumerationen_(getWert(darstellung::KonvertiereEnumerationen) == "j"),
      dezimalTrennerGesetzt_(getWert(darstellung::DezimalTrenner) != nullText),
      standardDezimalTrenner_(standardDezimalTrenner),
      dezimalTrenner_(standardDezimalTrenner) {
    pruefeSchluessel(information_);
    if (!dezimalTrennerGesetzt_) return;

    const std::string_view trenner = getWert(darstellung::DezimalTrenner);
    if (trenner != "." && trenner != ",") {
        throw UngueltigeDarstellungsInformationException(
            concat("Ungueltiger Dezimaltrenner '", trenner, "' in Darstellungsinformation."));
    }
    dezimalTrenner_ = trenner.front();
}

std::string Darstellungsoptionen::nachAnzeige(std::string_view wert, std::string_view muster, bool teilbekannt) const {
    return istLeer() ? std::string(wert) : datum_.nachAnzeige(wert, muster, teilbekannt);
}

std::string Darstellungsoptionen::nachIntern(std::string_view wert, std::string_view muster, bool teilbekannt) const {
    return istLeer() ? std::string(wert) : datum_.nachIntern(wert, muster, teilbekannt);
}

std::string Darstellungsoptionen::bereichNachAnzeige(std::string_view wert, std::string_view muster,
                                                     std::string_view trenner, Jahreswechsel jahreswechsel) const {
    return istLeer() ? std::string(wert) : datum_.bereichNachAnzeige(wert, muster, trenner, jahreswechsel);
}

std::string Darstellungsoptionen::bereichNachIntern(std::string_view wert, std::string_view muster,
                                                    std::string_view trenner, Jahreswechsel jahreswechsel) const {
    return istLeer() ? std::string(wert) : datum_.bereichNachIntern(wert, muster, trenner, jahreswechsel);
}

}  // namespace tabrelrules_30_0
