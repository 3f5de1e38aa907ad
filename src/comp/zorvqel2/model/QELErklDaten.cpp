/*
 * Extends the plain block by the Vorsatz and by two maps that stand beside the values. Vorsatz
 * texts go through the base's getWert and setWert under a fixed path, while private Kennnummern
 * and unreadable Usb numbers do not enter the value maps.
 */
#include "comp/zorvqel2/model/QELErklDaten.h"

#include "comp/zorvqel2/log/Log.h"
#include "util/Concat.h"

namespace zorv::qel2 {
namespace {

QELIdentifier vorsatzIdentifier(std::string_view name) {
    // The default indices [1, 1], Usb and context apply, so each name has exactly one place.
    return QELIdentifier(util::concat("/Vorsatzdat/Vorsatzdaten/", name));
}

}  // namespace

std::string QELErklDaten::getPfad(const IIdentifier& identifier) const {
    return getKurzPfad(identifier);
}

void QELErklDaten::dump(IHostLogger* logger) const {
    ZORV_LOG_TO(logger, LogLevel::info)
        << "QELErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten";
    QELDaten::dump(logger);
}

void QELErklDaten::setPrivateKennnummer(const QELIdentifier& identifier, std::string_view kennnummer) {
    // An existing entry stays as it is, and the call throws even when both numbers are equal.
    if (privateKennnummern_.try_emplace(identifier, kennnummer).second) return;
    throw PrivateKennnummerFehler(
        util::concat("Unter ", identifier.getName(), " ist bereits eine private Kennnummer hinterlegt worden"));
}

const std::string& QELErklDaten::getPrivateKennnummer(const IIdentifier& identifier) const {
    // Static, because the caller receives a reference that has to outlast the call.
    static const std::string keine;
    const auto eintrag = privateKennnummern_.find(identifier);
    return eintrag == privateKennnummern_.end() ? keine : eintrag->second;
}

void QELErklDaten::addNotParsableUntersachbereich(const QELIdentifier& identifier, std::string_view usb) {
    notParsableUntersachbereiche_.emplace(identifier, usb);
}

std::string QELErklDaten::getVorsatzwert(std::string_view name) const {
    return getWert(vorsatzIdentifier(name));
}

void QELErklDaten::setVorsatzwert(std::string_view name, std::string_view text) {
    setWert(vorsatzIdentifier(name), text);
}

}  // namespace zorv::qel2
