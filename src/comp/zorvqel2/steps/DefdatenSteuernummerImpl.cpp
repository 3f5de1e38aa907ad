/*
 * Answers the rule runtime's questions about tax numbers by passing them on to the host's master
 * data. Where the runtime expects a reference, the host's answer is first copied into a member of
 * DefdatenSteuernummerImpl, and the reference leads there; the yes/no answers and the Kennung pass
 * straight through. A second call of the same operation overwrites the first answer.
 */
#include "comp/zorvqel2/steps/DefdatenSteuernummerImpl.h"

#include "comp/zorvqel2/model/Finanzamtsdaten.h"

namespace zorv::qel2 {

FormatierungImpl::FormatierungImpl(const IHostFormatierung& formatierung)
    : stellenBezirk_(formatierung.getStellenBezirk()),
      stellenFinanzamt_(formatierung.getStellenFinanzamt()),
      zahl3_(formatierung.getZahl3()),
      stellenUnterscheidung_(formatierung.getStellenUnterscheidung()),
      praefix_(formatierung.getPraefix()),
      trenner1_(formatierung.getTrenner1()),
      trenner2_(formatierung.getTrenner2()),
      trenner3_(formatierung.getTrenner3()) {}

PruefziffernverfahrenDefinitionImpl::PruefziffernverfahrenDefinitionImpl(const IHostPruefziffernverfahren& verfahren)
    : name_(verfahren.getName()), faktoren_(verfahren.getFaktoren()), summanden_(verfahren.getSummanden()) {}

FinanzamtAdresseImpl::FinanzamtAdresseImpl(const IFinanzamtsdaten& finanzamt)
    : adresse1_(finanzamt.getAdresse1()),
      adresse2_(finanzamt.getAdresse2()),
      adresse3_(finanzamt.getAdresse3()),
      name_(finanzamt.getName1()) {}

const FormatierungImpl& DefdatenSteuernummerImpl::getFormatierung(int land) const {
    // The assignment replaces the member's content in place, so a reference from an earlier call
    // stays valid but shows the latest land.
    formatierung_ = FormatierungImpl(*stammdaten_.getFormatierung(land));
    return formatierung_;
}

bool DefdatenSteuernummerImpl::istGueltigeBundesfinanzamtsnummer(int finanzamt) const {
    return stammdaten_.istGueltigeFinanzamtsnummer(finanzamt);
}

const PruefziffernverfahrenDefinitionImpl& DefdatenSteuernummerImpl::getPruefziffernverfahren(int land, int finanzamt,
                                                                                              int bezirk) const {
    verfahren_ = PruefziffernverfahrenDefinitionImpl(*stammdaten_.getPruefziffernverfahren(land, finanzamt, bezirk));
    return verfahren_;
}

const FinanzamtAdresseImpl& DefdatenSteuernummerImpl::getFinanzamtAdresse(int finanzamt) const {
    // The record is a local that ends with this call, hence the copy into adresse_ before
    // returning. The number goes to the host as plain decimal text without leading zeros, for
    // example 9201 as "9201".
    Finanzamtsdaten daten;
    stammdaten_.getFinanzamtsdaten(std::to_string(finanzamt), daten, 0);
    adresse_ = FinanzamtAdresseImpl(daten);
    return adresse_;
}

std::string DefdatenSteuernummerImpl::getLandKennung(int land) const {
    return stammdaten_.getLandEmpfaenger(land);
}

const DefdatenSteuernummerImpl::Bereiche& DefdatenSteuernummerImpl::getBereiche(int land) const {
    bereiche_ = stammdaten_.getBereiche(land);
    return bereiche_;
}

bool DefdatenSteuernummerImpl::istGueltigesLaenderkuerzel(std::string_view kuerzel) const {
    return stammdaten_.istGueltigesLaenderkuerzel(kuerzel);
}

}  // namespace zorv::qel2
