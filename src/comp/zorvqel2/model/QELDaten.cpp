#include "comp/zorvqel2/model/QELDaten.h"

#include <iterator>
#include <tuple>
#include <utility>

#include "comp/zorvqel2/log/Log.h"
#include "util/Concat.h"

namespace zorv::qel2 {
namespace {

std::string beschreibe(const QELIdentifier& identifier) {
    std::string text = identifier.getName();
    std::string_view trenner = " (";
    for (const int index : identifier.getIndices()) util::append(text, std::exchange(trenner, ", "), index);
    util::append(text, "), Usb: ", identifier.getLfdNr(), ", Index Lieferung: ", identifier.getKontext());
    return text;
}

}  // namespace

std::string QELDaten::getWert(const IIdentifier& identifier) const {
    const auto eintrag = werte_.find(identifier);
    return eintrag == werte_.end() ? std::string() : eintrag->second;
}

std::string QELDaten::getPfad(const IIdentifier& identifier) const {
    return name_ + getPfadMitIndizes(identifier);
}

std::unique_ptr<IDatenIterator> QELDaten::createIterator() const {
    return std::make_unique<QELDatenIterator>(werte_.begin(), werte_.end());
}

void QELDaten::setWert(const IIdentifier& identifier, std::string_view wert) {
    if (const auto eintrag = werte_.find(identifier); eintrag != werte_.end()) {
        eintrag->second = wert;
    } else {
        addWert(QELIdentifier(identifier), wert);
    }
}

std::unique_ptr<IPrintDatenIterator> QELDaten::createPrintIterator() const {
    return std::make_unique<QELDatenIterator>(werte_.begin(), werte_.end());
}

void QELDaten::dump(IHostLogger* logger) const {
    if (!isLogEnabled(logger, LogLevel::debug)) return;
    ZORV_LOG_TO(logger, LogLevel::debug) << "QELDaten  Nutzdaten mit " << werte_.size() << " Feldern.";
    for (const auto& eintrag : werte_)
        ZORV_LOG_TO(logger, LogLevel::debug) << "QELDaten  " << beschreibe(eintrag.first);
}

bool QELDaten::addWert(QELIdentifier identifier, std::string_view wert) {
    const auto letzter = letzteEintraege_.find(identifier.getName());
    if (letzter == letzteEintraege_.end()) {
        const auto eintrag = werte_.try_emplace(std::move(identifier), wert).first;
        letzteEintraege_.emplace(eintrag->first.getName(), eintrag);
        return true;
    }
    if (identifier <= letzter->second->first) return werte_.try_emplace(std::move(identifier), wert).second;
    letzter->second = werte_.emplace_hint(std::next(letzter->second), std::move(identifier), wert);
    return true;
}

QELDaten::Werte::const_iterator QELDaten::naechstesFeld(Werte::const_iterator eintrag) const {
    return std::next(letzteEintraege_.at(eintrag->first.getName()));
}

bool QELDaten::operator==(const QELDaten& andere) const {
    const auto inhalt = [](const QELDaten& daten) {
        return std::tie(daten.name_, daten.nutzdatenTicket_, daten.nutzdatenHeaderVersion_, daten.empfaengerId_,
                        daten.empfaenger_, daten.produktName_, daten.produktVersion_, daten.datenLieferant_,
                        daten.werte_);
    };
    return inhalt(*this) == inhalt(andere);
}

std::string abridged(std::string_view text) {
    constexpr std::size_t maxLength = 128;
    return util::concat(text.substr(0, maxLength), text.size() > maxLength ? "..." : "");
}

bool hatSektion(const IDaten& daten, std::string_view sektion) {
    for (const auto iterator = daten.createIterator(); iterator->istGueltig(); iterator->weiter()) {
        if (getSektion(iterator->getIdentifier().getName()) == sektion) return true;
    }
    return false;
}

}  // namespace zorv::qel2
