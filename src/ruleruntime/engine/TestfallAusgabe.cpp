/*
 * Writes a finished validation run to the debug log as an XML test case: what was to be checked,
 * under which conditions and mode, which fields had data, and which errors came out. `schreibe` is
 * the entry; it works at most once per object and lets no exception out. The XML is appended piece
 * by piece to one string by the small helpers, and testfallPfad turns each identifier into the
 * path notation used there.
 */
#include "ruleruntime/engine/TestfallAusgabe.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "ruleruntime/engine/MetaHilfen.h"
#include "ruleruntime/values/DatumsString.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"
#include "util/xml/XmlStreamWriter.h"

namespace tabrelrules_30_0 {

namespace {

using zorv::util::append;
using zorv::util::concat;

using Attribut = std::pair<std::string_view, std::string_view>;

void schreibeAttribut(std::string& xml, const Attribut& attribut) {
    // The value is escaped, the name is not, so it must already be valid as an XML name.
    append(xml, ' ', attribut.first, "=\"", zorv::util::xml::escapeXml(attribut.second), '"');
}

// The attributes are mere views. Temporary strings passed in, such as a path just built, live
// until the call ends, which is long enough because everything is copied into `xml`. Another
// `abschluss` leaves the element open, and the caller must then close it.
void schreibeElement(std::string& xml, std::string_view name, std::initializer_list<Attribut> attribute,
                     std::string_view abschluss = "/>") {
    append(xml, '<', name);
    for (const Attribut& attribut : attribute) schreibeAttribut(xml, attribut);
    xml += abschluss;
}

void schreibeFeld(std::string& xml, const IIdentifier& identifier) {
    schreibeElement(xml, "Feld", {{"name", testfallPfad(identifier)}});
}

void schreibeDarstellungsInfo(std::string& xml, const DarstellungsInformation& information) {
    if (information.getEintraege().empty()) return;
    xml += "<DarstellungsInfo";
    // The number of entries is known only at run time, so they cannot go through the initializer
    // list of schreibeElement.
    for (const auto& eintrag : information.getEintraege()) schreibeAttribut(xml, eintrag);
    xml += " />";
}

void schreibeModus(std::string& xml, const ValidierungsModus& modus) {
    schreibeElement(xml, "Modus",
                    {{"pruefungsart", textName(modus.pruefungsart)},
                     {"regelart", textName(modus.regelart)},
                     {"aktuellesDatumFuerTest", formatiereDatum(modus.aktuellesDatumFuerTest, "dd.MM.yyyy")}});
}

void schreibeFehler(std::string& xml, const ErgebnisWrapperEintrag& eintrag) {
    schreibeElement(xml, "Fehler",
                    {{"name", testfallPfad(eintrag.identifier)},
                     {"meldungsart", eintrag.istFehler ? "Fehler" : "Hinweis"},
                     {"id", eintrag.fehlercode},
                     {"regel", eintrag.regelname},
                     {"kategory", eintrag.kategorie == Kategorie::wertFehler ? "WERT_FEHLER" : "AUSLASSUNGS_FEHLER"},
                     {"fehlerText", eintrag.meldung}});
}

}  // namespace

TestfallAusgabe::TestfallAusgabe(const IDaten& daten, const ErgebnisWrapper& ergebnis, IdentifierMenge zuPruefen,
                                 const ApplikationsBedingungen& bedingungen, const ValidierungsModus& modus,
                                 ILogger* logger, const IMetaDataValidierung& meta, Methode methode)
    : ergebnis_(ergebnis),
      daten_(daten),
      zuPruefen_(std::move(zuPruefen)),
      bedingungen_(bedingungen),
      modus_(modus),
      logger_(logger),
      meta_(&meta),
      methode_(methode) {}

void TestfallAusgabe::schreibe() noexcept {
    // Taking the pointer out first makes a second call do nothing. It is used up even when debug
    // output is off.
    const IMetaDataValidierung* meta = std::exchange(meta_, nullptr);
    try {
        if (meta && logger_ && logger_->isDebugEnabled()) schreibeTestfall(*meta);
    } catch (...) {
        // The logger itself has failed, and a diagnostic must not change the outcome of the run.
    }
}

void TestfallAusgabe::schreibeTestfall(const IMetaDataValidierung& meta) const {
    // Built outside the inner try because the fallback message needs it too. An exception from
    // here, or from the fallback itself, ends in the catch of `schreibe`.
    const std::string kopf = baueTestfallKopf(meta);
    try {
        logger_->debug(kopf + baueTestfallXml());
    } catch (...) {
        logger_->debug(kopf + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ");
    }
}

std::string TestfallAusgabe::baueTestfallXml() const {
    const bool teilpruefung = methode_ == Methode::check;
    std::string xml;
    schreibeElement(
        xml, "Testfall",
        {{"aktiv", "ja"}, {"nr", "0"}, {"beschreibung", ""}, {"methodName", teilpruefung ? "check" : "checkAll"}}, ">");
    // Only a partial check has a chosen set of fields; a full one is described by its data alone.
    if (teilpruefung) {
        for (const IIdentifier* identifier : zuPruefen_) schreibeFeld(xml, *identifier);
    }
    for (const auto& bedingung : bedingungen_) schreibeElement(xml, "ApplBed", {{"appl", bedingung.first}});
    schreibeDarstellungsInfo(xml, modus_.darstellungsInformation);
    schreibeModus(xml, modus_);

    xml += "<Daten>";
    for (const auto eintraege = daten_.createIterator(); eintraege->istGueltig(); eintraege->weiter()) {
        // Just the path of each entry is written, not its value.
        schreibeFeld(xml, eintraege->getIdentifier());
    }
    xml += "</Daten><Ergebnis>";
    for (const ErgebnisWrapperEintrag& eintrag : ergebnis_.getEintraege()) schreibeFehler(xml, eintrag);
    xml += "</Ergebnis></Testfall>";
    return xml;
}

std::string baueTestfallKopf(const IMetaDataValidierung& meta) {
    return concat("Validierungsergebnis (", meta.getAnwendung(), '_', meta.getDatenart(), '_',
                  getVeranlagungsJahrText(meta), ' ', meta.getVersion(), "): ");
}

std::string testfallPfad(const IIdentifier& identifier) {
    std::vector<std::string> teile = splitte(identifier.getName(), '/');
    // The leading slash yields an empty first part, which is dropped here. A name without that
    // slash would lose its first real part.
    teile.erase(teile.begin());
    std::vector<std::string> indices;
    for (const int index : identifier.getIndices()) indices.push_back(concat(index));
    // Of just two indices, the second is the row: the levels between have none.
    if (indices.size() == 2 && teile.size() > 2) indices.insert(indices.begin() + 1, teile.size() - 2, "");

    const std::size_t ebenen = std::max(teile.size(), indices.size());
    // Pads the shorter list, so that the loop can read both at every level. "/a/b/c" with the
    // number 3 and the indices 1, 5 has become 1, empty, 5 above and ends as "/[3]/a[1]/b[]/c[5]".
    teile.resize(ebenen);
    indices.resize(ebenen);
    std::string pfad = concat("/[", identifier.getLfdNr() == ohneUsb ? "" : concat(identifier.getLfdNr()), ']');
    for (std::size_t ebene = 0; ebene < ebenen; ++ebene) append(pfad, '/', teile[ebene], '[', indices[ebene], ']');
    return pfad;
}

std::string testfallPfadNachEbenen(const IIdentifier& identifier) {
    IndexVektor indices = identifier.getIndices();
    // More than two indices are kept only if there is one for each level. "/a/b/c" with 1, 2, 3
    // stays as it is; with 1, 2, 3, 4 just 1 and 2 remain, and testfallPfad then places the 2 at
    // the last level.
    if (indices.size() > 2 && std::ssize(indices) != zaehleZeichen(identifier.getName(), '/')) indices.resize(2);
    return testfallPfad(IdentifierImpl(identifier.getName(), std::move(indices), identifier.getLfdNr()));
}

}  // namespace tabrelrules_30_0
