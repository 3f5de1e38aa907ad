/*
 * Keeps a block's values in two levels, a map from field name to that field's own map of keys, and
 * presents them as one sequence. Reading goes through finde, whose iterator is either at the key
 * or at the end, so getWert and hasWert only ask whether it is valid. QELDatenIterator relies on
 * standing on a field that has values, which beginneAb establishes at the start and at each change
 * of field.
 */
#include "comp/zorvqel2/model/QELDaten.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "comp/zorvqel2/log/Log.h"
#include "util/Concat.h"
#include "util/Strings.h"

namespace zorv::qel2 {
namespace {

std::string beschreibe(const QELIdentifier& identifier) {
    std::string text = identifier.getName();
    std::string_view trenner = " (";
    // Puts " (" before the first index and ", " before each later one, so [1, 3] reads "(1, 3)".
    for (const int index : identifier.getIndices()) util::append(text, std::exchange(trenner, ", "), index);
    util::append(text, "), Usb: ", identifier.getLfdNr(), ", Index Lieferung: ", identifier.getKontext());
    return text;
}

}  // namespace

std::string QELDaten::getWert(const IIdentifier& identifier) const {
    const QELDatenIterator eintrag = finde(identifier);
    // A missing value and an empty one look the same here; hasWert tells them apart.
    return eintrag.istGueltig() ? eintrag.getWert() : std::string();
}

std::string QELDaten::getPfad(const IIdentifier& identifier) const {
    return name_ + getPfadMitIndizes(identifier);
}

std::unique_ptr<IDatenIterator> QELDaten::createIterator() const {
    return std::make_unique<QELDatenIterator>(felder_);
}

void QELDaten::setWert(const IIdentifier& identifier, std::string_view wert) {
    setWert(QELIdentifier(identifier), wert);
}

void QELDaten::setWert(const QELIdentifier& identifier, std::string_view wert) {
    felder_[identifier.getName()].werte.insert_or_assign(identifier, wert);
}

std::unique_ptr<IPrintDatenIterator> QELDaten::createPrintIterator() const {
    return std::make_unique<QELDatenIterator>(felder_);
}

void QELDaten::dump(IHostLogger* logger) const {
    if (!isLogEnabled(logger, LogLevel::debug)) return;
    std::size_t anzahl = 0;
    for (const auto& [name, feld] : felder_) anzahl += feld.werte.size();
    ZORV_LOG_TO(logger, LogLevel::debug) << "QELDaten  Nutzdaten mit " << anzahl << " Feldern.";
    for (QELDatenIterator eintrag(felder_); eintrag.istGueltig(); eintrag.weiter()) {
        ZORV_LOG_TO(logger, LogLevel::debug) << "QELDaten  " << beschreibe(eintrag.getIdentifier());
    }
}

bool QELDaten::addWert(QELIdentifier identifier, std::string_view wert) {
    // The name has to be read before the key is moved into the map.
    Werte& werte = felder_[identifier.getName()].werte;
    const std::size_t anzahl = werte.size();
    // With a hint, try_emplace returns no flag, so success shows in the size: 2 growing to 3 gives
    // true, 2 staying 2 gives false.
    werte.try_emplace(werte.end(), std::move(identifier), wert);
    return werte.size() > anzahl;
}

bool QELDaten::hasWert(const IIdentifier& identifier) const {
    return finde(identifier).istGueltig();
}

QELDatenIterator QELDaten::finde(const IIdentifier& identifier) const {
    // Searches with find on both levels, so that asking for an unknown name does not create an
    // empty field.
    if (const auto feld = felder_.find(identifier.getName()); feld != felder_.end()) {
        const auto eintrag = feld->second.werte.find(identifier);
        if (eintrag != feld->second.werte.end()) return {feld, felder_.end(), eintrag};
    }
    return {felder_.end(), felder_.end()};
}

bool QELDaten::operator==(const QELDaten& andere) const {
    const auto inhalt = [](const QELDaten& daten) {
        return std::tie(daten.name_, daten.nutzdatenTicket_, daten.nutzdatenHeaderVersion_, daten.empfaengerId_,
                        daten.empfaenger_, daten.produktName_, daten.produktVersion_, daten.datenLieferant_,
                        daten.felder_);
    };
    return inhalt(*this) == inhalt(andere);
}

QELDatenIterator::QELDatenIterator(const QELDaten::Felder& felder) : ende_(felder.end()) {
    beginneAb(felder.begin());
}

void QELDatenIterator::weiter() {
    // Needs a valid position. With two values in the first field and one in the second, the second
    // step moves on to the second field.
    if (++eintrag_ == feld_->second.werte.end()) beginneAb(std::next(feld_));
}

void QELDatenIterator::beginneAb(FeldPosition feld) {
    feld_ = std::find_if(feld, ende_, [](const auto& eintrag) { return !eintrag.second.werte.empty(); });
    // At the end eintrag_ is not set, so only feld_ tells whether the iterator may be read.
    if (istGueltig()) eintrag_ = feld_->second.werte.begin();
}

std::string abridged(std::string_view text) {
    constexpr std::size_t maxLength = 128;
    // A text of 128 characters passes unchanged; one of 129 becomes its first 128 and "...".
    return util::concat(text.substr(0, maxLength), text.size() > maxLength ? "..." : "");
}

Empfaenger empfaengerOf(const QELDaten& daten) {
    return {.id = util::trimView(daten.getEmpfaengerId()), .text = util::trimView(daten.getEmpfaenger())};
}

bool hatSektion(const IDaten& daten, std::string_view sektion) {
    for (const auto iterator = daten.createIterator(); iterator->istGueltig(); iterator->weiter()) {
        if (getSektion(iterator->getIdentifier().getName()) == sektion) return true;
    }
    return false;
}

}  // namespace zorv::qel2
