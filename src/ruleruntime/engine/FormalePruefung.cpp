/*
 * Runs the formal check over a whole data set and hands accepted values on for the rules. Each
 * entry passes field lookup, index count, index ranges, Usb and relevance before its value is
 * read. Accepted values wait in one table per field until the walk is done; only then are their
 * Usb numbers translated and the values stored in sorted order. Fields unknown to the metadata are
 * collected on the way and reported last. The error counters belong to the command, and the pass
 * updates them as it goes.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "ruleruntime/engine/CheckCommand.h"
#include "ruleruntime/engine/FeldWerteIteratorWrapper.h"
#include "ruleruntime/formats/FormatDefinitionString.h"
#include "ruleruntime/interfaces/IFormaleFehlerConstants.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {

namespace {

using zorv::util::concat;

// Compared with the size in bytes before line breaks are converted: 99999 passes, 100000 is
// rejected.
constexpr std::size_t maxWertLaenge = 99999;

/// What rules see of a value that is not to be checked.
constexpr const char* ungepruefterWert = "X";

bool bleibtUngeprueft(const IFormatDefinition& format) {
    // The type has to be tested first, since the static_cast does not check the object itself.
    return format.getFeldtyp() == Feldtyp::string &&
           static_cast<const FormatDefinitionString&>(format).getNoValueValidation();
}

bool zeichenErlaubt(std::string_view wert, const std::vector<bool>& erlaubt) {
    // Bytes are taken as unsigned, so 0xE4 looks up entry 228 instead of a negative index. A byte
    // beyond the end of the table counts as not allowed.
    return std::ranges::all_of(wert, [&](unsigned char byte) { return byte < erlaubt.size() && erlaubt[byte]; });
}

}  // namespace

/// One pass over the data set. Each entry is checked up to its first error; the values that pass go to the rules.
class CheckCommand::FormalePruefung {
public:
    // Creates one table for each field of the metadata, so FeldInfo::position must be below the
    // number of fields.
    FormalePruefung(CheckCommand& command, IErgebnis& ergebnis, const RelevanteMuster* relevant)
        : command_(command),
          pruefdaten_(command.pruefdaten_),
          meta_(command.meta_),
          daten_(pruefdaten_.getDaten()),
          ergebnis_(ergebnis),
          relevant_(relevant),
          debug_(command.logger_.isDebugEnabled()),
          gemerkt_(meta_.getFelder().size()) {}

    void pruefeEintrag(const IIdentifier& identifier);
    void uebernehmeWerte();
    void meldeUnbekannteFelder();

private:
    bool pruefeAnzahlIndices(const IIdentifier& identifier, const FeldInfo& feld);
    bool pruefeIndices(const IIdentifier& identifier, const FeldInfo& feld);
    bool pruefeIndexUntergrenzen(const IIdentifier& identifier);
    bool pruefeIndexObergrenzen(const IIdentifier& identifier, const FeldInfo& feld);
    bool pruefeUsb(const IIdentifier& identifier, const FeldInfo& feld);
    std::optional<Feldwert> leseFeldwert(const IIdentifier& identifier, const IFormatDefinition& format);
    bool pruefeText(const IIdentifier& identifier, std::string_view wert);
    bool pruefeFeldwert(const IIdentifier& identifier, std::string_view wert, const IFormatDefinition& format);
    void merkeWert(const FeldInfo& feld, const Indizes& geliefert, Feldwert wert);

    /// Both answer false, the verdict of the check that calls them.
    bool verwirf(const IIdentifier& identifier, std::string_view schluessel, std::string_view text) {
        // The error is counted here, so a check that returns through this helper must not count it
        // again.
        ++command_.anzahlFormalerFehler_;
        command_.meldeFehler(ergebnis_, identifier, schluessel, text);
        return false;
    }
    // Used for numbers below 1, be it an index or a Usb.
    bool verwirfOhneProtokoll(const IIdentifier& identifier, std::string_view schluessel, std::string_view text) {
        ++command_.anzahlFormalerFehler_;
        command_.meldeFehlerOhneProtokoll(ergebnis_, identifier, schluessel, text);
        return false;
    }

    CheckCommand& command_;
    Pruefdaten& pruefdaten_;
    const IMetaDataValidierung& meta_;
    const IDaten& daten_;
    IErgebnis& ergebnis_;
    const RelevanteMuster* relevant_;
    bool debug_;
    /// By the field's position. They wait here because the internal Usb numbers may depend on values yet to come.
    std::vector<IndexTabelle<Feldwert>> gemerkt_;
};

void CheckCommand::formalePruefung(IErgebnis& ergebnis, const std::set<IdentifierImpl>& relevant) {
    if (logger_.isDebugEnabled()) logger_.debug("Starte die formale Pruefung");
    const Zeitpunkt start = logger_.starteZeitmessung();

    RelevanteMuster muster;
    for (const IdentifierImpl& identifier : relevant) muster.nimmAuf(identifier);
    // Without any pattern the pass gets a null pointer, which lets every entry count as relevant.
    FormalePruefung pruefung(*this, ergebnis, muster.empty() ? nullptr : &muster);
    FeldWerteIteratorWrapper eintraege(logger_.getLogger(), pruefdaten_.getDaten().createIterator());
    for (; eintraege.istGueltig(); eintraege.weiter()) pruefung.pruefeEintrag(eintraege.getIdentifier());

    // Must wait until the walk has ended, because translating a Usb number may need values that
    // arrive late in the data.
    pruefung.uebernehmeWerte();
    pruefdaten_.nachbearbeiteSchluesselfelder();
    pruefdaten_.uebernehmeFormaleFehler();
    pruefung.meldeUnbekannteFelder();
    logger_.logLaufzeit("Die formale Prüfung benötigt "_l9, start);
}

void CheckCommand::FormalePruefung::pruefeEintrag(const IIdentifier& identifier) {
    const FeldInfo* feld = meta_.findeFeld(identifier.getName());
    if (!feld) {
        pruefdaten_.merkeUnbekanntesFeld(identifier);
        return;
    }
    // The count is settled first because the upper limits are later read by the same position as
    // the indices. A field without a format definition ends here without a message.
    if (!pruefeAnzahlIndices(identifier, *feld) || !feld->formatDefinition) return;
    if (!pruefeIndices(identifier, *feld) || !pruefeUsb(identifier, *feld)) return;

    const Indizes geliefert(identifier.getLfdNr(), identifier.getIndices());
    // Comes after the index and Usb checks, so their errors are reported for entries outside the
    // relevant set too; only the value check is left out for those.
    if (relevant_ && !istImRelevantenSatz({feld->eindeutigerName, geliefert}, relevant_)) return;

    if (debug_) command_.logger_.debug(concat(" Formatpruefung fuer Feld ", daten_.getPfad(identifier)));
    if (const std::optional<Feldwert> wert = leseFeldwert(identifier, *feld->formatDefinition)) {
        merkeWert(*feld, geliefert, *wert);
    } else {
        // Only a rejected value leads to this mark; entries that failed on their indices or Usb
        // have returned earlier.
        pruefdaten_.markiereFormalenFehler(identifier);
    }
}

bool CheckCommand::FormalePruefung::pruefeAnzahlIndices(const IIdentifier& identifier, const FeldInfo& feld) {
    const std::size_t anzahl = identifier.getIndices().size();
    if (anzahl == feld.maxIndices.size()) return true;
    return verwirf(identifier, FehlerKey::falscheAnzahlIndices,
                   concat("Für das Feld '"_l9, identifier.getName(), "' wurden ", anzahl,
                          " Indices spezifiziert, aber ", feld.maxIndices.size(), " Indices erwartet."));
}

bool CheckCommand::FormalePruefung::pruefeIndices(const IIdentifier& identifier, const FeldInfo& feld) {
    return pruefeIndexUntergrenzen(identifier) && pruefeIndexObergrenzen(identifier, feld);
}

bool CheckCommand::FormalePruefung::pruefeIndexUntergrenzen(const IIdentifier& identifier) {
    const IndexVektor& indices = identifier.getIndices();
    for (std::size_t k = 0; k < indices.size(); ++k) {
        if (indices[k] >= 1) continue;
        // The place decides the message: first is the form number, last the row, anything between
        // a context. Indices (1, 0, 3) fail at k = 1 as a context and (1, 2, 0) as a row. A sole
        // index counts as the form number, since k == 0 is asked first.
        if (k == 0) {
            return verwirfOhneProtokoll(
                identifier, FehlerKey::zuKleineLfdNummer,
                "Das Feld '$<fieldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer."_l9);
        }
        if (k + 1 == indices.size()) {
            return verwirfOhneProtokoll(identifier, FehlerKey::zuKleineZeile,
                                        "Das Feld '$<fieldName>$' hat eine ungültige Zeilennummer."_l9);
        }
        return verwirfOhneProtokoll(
            identifier, FehlerKey::zuKleineKontextnummer,
            concat("Die Instanznummer für Kontext '"_l9, pfadBisEbene(identifier.getName(), k), "' wurde mit ",
                   indices[k], " spezifiziert, es sind aber nur Zahlen größer 0 erlaubt."_l9));
    }
    return true;
}

bool CheckCommand::FormalePruefung::pruefeIndexObergrenzen(const IIdentifier& identifier, const FeldInfo& feld) {
    const IndexVektor& indices = identifier.getIndices();
    for (std::size_t k = 0; k < indices.size(); ++k) {
        // Needs as many limits as indices, which pruefeAnzahlIndices has ensured. With limits (1,
        // 5, 99), the indices (1, 6, 3) fail at k = 1, and the message names 6 and 5.
        if (indices[k] <= feld.maxIndices[k]) continue;
        if (k == 0) {
            return verwirf(
                identifier, FehlerKey::zuGrosseLfdNummer,
                "Laufende Nummer für das Feld '$<fieldName>$' ist größer als die maximal erlaubte laufende Nummer."_l9);
        }
        if (k + 1 == indices.size()) {
            return verwirf(
                identifier, FehlerKey::zuGrosseZeile,
                "Zeilenangabe für das Feld '$<fieldName>$' ist größer als die maximal erlaubte Zeilenangabe."_l9);
        }
        return verwirf(
            identifier, FehlerKey::zuGrosseKontextnummer,
            concat("Die Instanznummer für Kontext '"_l9, pfadBisEbene(identifier.getName(), k), "' wurde mit ",
                   indices[k], " spezifiziert, es sind aber maximal ", feld.maxIndices[k], " erlaubt."));
    }
    return true;
}

bool CheckCommand::FormalePruefung::pruefeUsb(const IIdentifier& identifier, const FeldInfo& feld) {
    // Updated before the Usb is judged, so a field counts towards this maximum even when its entry
    // is then rejected.
    command_.hoechsteMaxUsb_ = std::max(command_.hoechsteMaxUsb_, feld.maxUsb);
    const int usb = identifier.getLfdNr();
    if (feld.maxUsb == ohneUsb) {
        if (usb == ohneUsb) return true;
        return verwirf(
            identifier, FehlerKey::usbAngegebenBeiMaxUsbNull,
            "Für das Feld '$<fieldName>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt."_l9);
    }
    // Asked before the range checks, so that a missing Usb gets its own message. With a maximum of
    // 2, the Usbs 1 and 2 then pass and 3 is too large.
    if (usb == ohneUsb) {
        return verwirf(identifier, FehlerKey::keinUsbAngegeben,
                       "Für das Feld '$<fieldName>$' wurde kein oder ein ungültiger USB angegeben."_l9);
    }
    if (usb < 1) {
        return verwirfOhneProtokoll(identifier, FehlerKey::zuKleinerUsb,
                                    "Das Feld '$<fieldName>$' hat einen ungültigen USB."_l9);
    }
    if (usb > feld.maxUsb) {
        return verwirf(identifier, FehlerKey::zuGrosserUsb,
                       "Der angegebene USB für das Feld '$<fieldName>$' ist größer als der maximal erlaubte USB."_l9);
    }
    return true;
}

std::optional<Feldwert> CheckCommand::FormalePruefung::leseFeldwert(const IIdentifier& identifier,
                                                                    const IFormatDefinition& format) {
    std::string wert = daten_.getWert(identifier);
    // Returns ahead of all value checks, so even an empty or overlong value is accepted here, and
    // the same placeholder serves as both forms of the value.
    if (bleibtUngeprueft(format)) return Feldwert{ungepruefterWert, ungepruefterWert};
    if (wert.size() > maxWertLaenge) {
        verwirf(identifier, FehlerKey::wertZuLang,
                "Der Wert des Feldes '$<fieldName>$' überschreitet die maximal erlaubte Anzahl an Zeichen."_l9);
        return std::nullopt;
    }
    // Has to precede the character check: "A\r\nB" is judged as "A\nB", while a lone carriage
    // return stays and must be allowed by the character table.
    if (wert.find('\r') != std::string::npos) wert = ersetzeAlle(wert, "\r\n", "\n");
    if (!pruefeFeldwert(identifier, wert, format)) return std::nullopt;

    // Conversion runs only on a value that has passed its format check.
    const std::string intern =
        format.konvertiere(wert, command_.optionen_, false, command_.modus_.defdatenSteuernummer);
    return pruefdaten_.bewahre(wert, intern);
}

bool CheckCommand::FormalePruefung::pruefeText(const IIdentifier& identifier, std::string_view wert) {
    // An empty value must be caught first, since the character check accepts it: all_of is true
    // for an empty range.
    if (wert.empty()) {
        return verwirf(identifier, FehlerKey::feldLeer,
                       "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein.");
    }
    if (!zeichenErlaubt(wert, meta_.getErlaubteZeichen())) {
        return verwirf(identifier, FehlerKey::zeichenNichtImZeichensatz,
                       "Das Feld '$<fieldName>$' enthält ein oder mehrere ungültige Zeichen."_l9);
    }
    if (beginntMitLeerzeichen(wert)) {
        return verwirf(identifier, FehlerKey::fuehrendesBlank,
                       "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen beginnen.");
    }
    if (endetMitLeerzeichen(wert)) {
        return verwirf(identifier, FehlerKey::nachfolgendesBlank,
                       "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen enden.");
    }
    return true;
}

bool CheckCommand::FormalePruefung::pruefeFeldwert(const IIdentifier& identifier, std::string_view wert,
                                                   const IFormatDefinition& format) {
    if (!pruefeText(identifier, wert)) return false;
    const FeldPruefKontext kontext(wert, identifier, ergebnis_, !command_.formaleFehlerMelden_, command_.optionen_,
                                   command_.modus_.defdatenSteuernummer, command_.logger_, daten_,
                                   meta_.istGeskModus());
    const Pruefergebnis ergebnis = format.pruefe(kontext, meta_);
    // The outcome testIdNummer raises both counters, yet the method returns true and the value
    // goes on to the rules. Only the outcome fehler drops the value.
    if (ergebnis != Pruefergebnis::gueltig) ++command_.anzahlFormalerFehler_;
    if (ergebnis == Pruefergebnis::testIdNummer) ++command_.anzahlTestIdFehler_;
    return ergebnis != Pruefergebnis::fehler;
}

void CheckCommand::FormalePruefung::merkeWert(const FeldInfo& feld, const Indizes& geliefert, Feldwert wert) {
    const auto [eintrag, neu] = gemerkt_[feld.position].fuegeEin(geliefert);
    eintrag = wert;
    // If the same indices arrive again, the later value replaces the earlier one, but the entry is
    // not registered a second time. Fields without a Usb need no registration.
    if (neu && feld.maxUsb != ohneUsb) pruefdaten_.getLfdNrZuordnung().registriere(feld, geliefert, eintrag.intern);
}

// In the order of the identifiers, on which the Usb numbers and the rows of repeated keys depend.
void CheckCommand::FormalePruefung::uebernehmeWerte() {
    std::vector<const FeldInfo*> felder = meta_.getFelder();
    // Fields without accepted values are dropped before the sort, so nothing is reserved or stored
    // for them.
    std::erase_if(felder, [this](const FeldInfo* feld) { return gemerkt_[feld->position].schluessel().empty(); });
    std::ranges::sort(felder, {}, &FeldInfo::eindeutigerName);

    for (const FeldInfo* feld : felder) {
        // Moving the table out lets its memory go at the end of each round instead of holding all
        // fields until the pass is destroyed.
        IndexTabelle<Feldwert> werte = std::move(gemerkt_[feld->position]);
        pruefdaten_.reserviere(*feld, werte.schluessel().size());
        for (const std::size_t nummer : werte.schluessel().sortierteNummern()) {
            Indizes indizes(werte.schluessel()[nummer]);
            // Only the Usb at position 0 is replaced; for (2, 1, 4) the lookup gets 2 together
            // with (1, 4). The delivered number must still be in place when it is read.
            indizes[0] = pruefdaten_.getLfdNrZuordnung().intern(*feld, indizes[0], indizes.ab(1));
            pruefdaten_.speichereWert(*feld, indizes, werte.wert(nummer));
        }
    }
}

void CheckCommand::FormalePruefung::meldeUnbekannteFelder() {
    for (const auto& [name, erster] : pruefdaten_.getUnbekannteFelder()) {
        // The report covers all places of the field: if it was first seen at Usb 3 with indices
        // (1, 2), all three become wildcards. A missing Usb stays missing.
        const IdentifierImpl ueberall(name, IndexVektor(erster.getIndices().size(), beliebigerWert),
                                      erster.getLfdNr() == ohneUsb ? ohneUsb : beliebigerWert);
        // Counts one formal error for each collected name, however often the field occurs in the
        // data.
        verwirf(
            ueberall, FehlerKey::feldUnbekannt,
            "Das Feld '$<fieldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht unterstützt."_l9);
    }
}

}  // namespace tabrelrules_30_0
