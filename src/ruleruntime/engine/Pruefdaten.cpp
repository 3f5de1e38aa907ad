/*
 * Holds the data of a run by field and internal index vector: values, formal errors, keys, and the
 * highest indices in use. speichereWert feeds all the structures that depend on a value, and
 * nachbearbeiteSchluesselfelder then adds keys that can be inferred. Look-ups go through
 * aufloesen, which puts a row in place of a key. Positions inside use internal Usb numbers;
 * externerIdentifier leads back to the delivered ones.
 */
#include "ruleruntime/engine/Pruefdaten.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ruleruntime/formats/FormatDefinitionString.h"
#include "ruleruntime/interfaces/FeldtypName.h"
#include "util/Concat.h"

namespace tabrelrules_30_0 {
namespace {

using Texte = std::vector<std::string>;

// Null when the parameter holds another type, since any_cast on a pointer does not throw.
template <typename Typ>
const Typ* parameter(const FeldInfo& feld, std::string_view name) {
    return boost::any_cast<Typ>(&feld.formatDefinition->getParameter(name));
}

// Only string formats have categories; another format or an unknown category gives an empty text.
std::string_view kategoriewert(const IFormatDefinition* format, std::string_view wert, std::string_view kategorie) {
    const auto* textformat = dynamic_cast<const FormatDefinitionString*>(format);
    if (!textformat) return {};
    const auto& kategorien = textformat->getCategoryValues(wert);
    const auto eintrag = kategorien.find(kategorie);
    return eintrag == kategorien.end() ? std::string_view() : eintrag->second;
}

}  // namespace

const IDaten& Pruefdaten::getDaten() const {
    if (!daten_) throw std::logic_error("Pruefdaten ohne Daten");
    return *daten_;
}

void Pruefdaten::nimmRelevantAuf(const IdentifierImpl& intern) {
    interneRelevante_.push_back(intern);
    relevanteMuster_.nimmAuf(intern);
    merkeOhneWert(vollerIndexVektor(intern));
}

// With a key field in the reference, that field must be relevant as well as the target, because
// its value decides which row is meant.
bool Pruefdaten::istRelevant(const IdentifierSicht& intern) const {
    const IdentifierImpl* schluesselfeld = intern.referenz.getIdentifier();
    if (schluesselfeld && !relevanteMuster_.findeRelevant(*schluesselfeld)) return false;
    return relevanteMuster_.findeRelevant({intern.name, aufloesen(intern)});
}

bool Pruefdaten::istLfdNrOffen(const Feldname& name) const {
    const FeldDaten* feld = findeFeldDaten(name);
    return feld && feld->lfdNrOffen;
}

// Copies the texts into texte_, so the views stay valid independently of the caller's strings, for
// as long as that memory lives. When both texts are equal, the two views share one copy.
Feldwert Pruefdaten::bewahre(std::string_view geliefert, std::string_view intern) {
    const auto kopie = [this](std::string_view text) {
        auto* zeichen = static_cast<char*>(texte_.allocate(text.size(), 1));
        return std::string_view(zeichen, text.copy(zeichen, text.size()));
    };
    const std::string_view erster = kopie(geliefert);
    return {erster, intern == geliefert ? erster : kopie(intern)};
}

// Expects [Usb number, indices...]. Keys and rows are registered without the Usb number, hence
// ab(1). The bookkeeping runs even when the position already has a value.
void Pruefdaten::speichereWert(const FeldInfo& feld, const Indizes& intern, Feldwert wert) {
    if (feld.istIndexFeld) schluessel_.registriereSchluessel(feld, intern.ab(1), wert.intern);
    schluessel_.registriereZeilen(feld, intern.ab(1));

    FeldDaten& daten = feldDaten(feld.eindeutigerName);
    // The container is looked up once per field, by the first part of its path. The stored pointer
    // relies on container_ keeping its elements in place.
    if (!daten.container) daten.container = &container_[std::string(ersterPfadteil(feld.pfadName))];
    daten.container->fuegeHinzu(intern.at(0), intern.at(1));
    merkeHoechstwerte(intern);
    hatUsb_ |= feld.maxUsb != ohneUsb;
    // Only an index that already exists is extended; otherwise getIdentifierIndex later builds it
    // from all stored values.
    if (identifierIndex_) identifierIndex_->fuegeHinzu(intern);

    const auto [eintrag, neu] = daten.werte.fuegeEin(intern);
    // The first value at a position wins; a later one for the same position is dropped.
    if (neu) eintrag = wert;
}

void Pruefdaten::merkeHoechstwerte(const Indizes& intern) {
    maxLfdNr_ = std::max(maxLfdNr_, intern[0]);
    maxLetzterIndex_ = std::max(maxLetzterIndex_, intern.back());
    // Covers the indices between the Usb number and the last one, which have maxima of their own.
    // [2, 1, 5, 3] raises maxLfdNr_ to at least 2, maxLetzterIndex_ to 3 and maxIndex_ to [1, 5].
    // New entries start at 1.
    for (std::size_t nummer = 0; nummer + 2 < intern.size(); ++nummer) {
        if (nummer == maxIndex_.size()) maxIndex_.push_back(1);
        maxIndex_[nummer] = std::max(maxIndex_[nummer], intern[nummer + 1]);
    }
}

// Notes numbers from relevant identifiers and formal errors, which may lie beyond those of any
// stored value. They are kept apart so that they do not raise the maxima of the data.
void Pruefdaten::merkeOhneWert(std::span<const int> intern) {
    for (const int wert : intern) maxOhneWert_ = std::max(maxOhneWert_, wert);
}

void Pruefdaten::nachbearbeiteSchluesselfelder() {
    for (const auto& [pfad, nachPraefix] : schluessel_.entnimmVorhandeneZeilen()) {
        const FeldInfo& feld = meta_.getFeld(pfad);
        const auto* feldtyp = parameter<std::string>(feld, KEY_Feldtyp);
        if (!feldtyp || *feldtyp != feldtypName::Enumeration) continue;
        for (const auto& [praefix, zeilen] : nachPraefix) {
            // A key is inferred only for an enumeration field whose prefix has exactly one row and
            // no key. With two rows, nothing is added.
            if (zeilen.size() == 1 && schluessel_.hatKeinenSchluessel(pfadOhneLetztenTeil(pfad), praefix)) {
                ergaenzeSchluessel(feld, praefix, *zeilen.begin());
            }
        }
    }
}

void Pruefdaten::ergaenzeSchluessel(const FeldInfo& feld, const IndexVektor& praefix, int zeile) {
    // Builds the position of the key field within the row: prefix [2] and row 3 give [ohneUsb, 2,
    // 3, 1].
    Indizes indizes(ohneUsb, praefix);
    indizes.push_back(zeile);
    indizes.push_back(1);
    // A partial run does not see the whole row, so it cannot tell that the key is missing.
    if (!zuPruefen_.empty()) {
        markiereFehlerhaft({feld.eindeutigerName, indizes});
        return;
    }
    // The first enumeration value becomes the key. As delivered text it gets the first display
    // value, or the same value when there are no display values.
    const auto* werte = parameter<Texte>(feld, KEY_EnumerationWerte);
    if (!werte || werte->empty()) return;
    const auto* anzeige = parameter<Texte>(feld, KEY_EnumerationOberflaechenwerte);
    speichereWert(feld, indizes,
                  bewahre(anzeige && !anzeige->empty() ? anzeige->front() : werte->front(), werte->front()));
}

void Pruefdaten::markiereFormalenFehler(const IIdentifier& geliefert) {
    // formaleFehler_ owns the identifiers and the other set points into it. For a duplicate,
    // insert yields the element already there, so the pointer stays the same.
    formaleFehlerMenge_.insert(&*formaleFehler_.insert(kopiereIdentifier(geliefert)).first);
}

// Carries the errors noted under delivered numbers over to internal ones, which is where
// hatFormalenFehler looks. A Usb number that has no internal number yet gets one here.
void Pruefdaten::uebernehmeFormaleFehler() {
    for (const IdentifierImpl& geliefert : formaleFehler_) {
        const FeldInfo& feld = meta_.getFeld(geliefert.getName());
        const int lfdNr = lfdNrZuordnung_.intern(feld, geliefert.getLfdNr(), geliefert.getIndices());
        nimmFormalenFehlerAuf(feld.eindeutigerName, Indizes(lfdNr, geliefert.getIndices()));
    }
}

void Pruefdaten::markiereFehlerhaft(const IdentifierSicht& intern) {
    markiereFormalenFehler(externerIdentifier(intern));
    nimmFormalenFehlerAuf(intern.name, intern.indizes);
}

void Pruefdaten::nimmFormalenFehlerAuf(const Feldname& name, const Indizes& intern) {
    // Creates the field's entry if needed, so a field can have an entry without a value or a
    // container.
    feldDaten(name).formaleFehler.fuegeEin(intern);
    merkeOhneWert(intern);
}

void Pruefdaten::merkeUnbekanntesFeld(const IIdentifier& geliefert) {
    // Keeps the first identifier for each unknown name.
    unbekannteFelder_.try_emplace(geliefert.getName(), kopiereIdentifier(geliefert));
}

// Replaces the first perSchluessel by the row that has the key. For [1, 2, perSchluessel, 1] the
// level is 1, the key is searched under prefix [2], and position 2 of the result is set. Without a
// reference or such a mark, the indices come back unchanged.
Indizes Pruefdaten::aufloesen(const IdentifierSicht& intern) const {
    Indizes indizes = intern.indizes;
    if (intern.referenz.getArt() == IdentifierReferenz::Art::keine) return indizes;
    const std::span<const int> indices = intern.indizes.ab(1);
    const auto ebene = static_cast<std::size_t>(std::ranges::find(indices, perSchluessel) - indices.begin());
    if (ebene == indices.size()) return indizes;
    indizes[ebene + 1] = schluessel_.zeileZuSchluessel(pfadBisEbene(meta_.getPfadName(intern.name.text), ebene),
                                                       indices.first(ebene), getSchluesselwert(intern.referenz));
    return indizes;
}

IdentifierImpl Pruefdaten::externerIdentifier(const IdentifierSicht& intern) const {
    const std::string& pfad = meta_.getPfadName(intern.name.text);
    // Resolved first, because externeLfdNr looks at the indices that follow the Usb number.
    const Indizes indizes = aufloesen(intern);
    return {pfad, Indizes(indizes.ab(1)).alsVektor(), lfdNrZuordnung_.externeLfdNr(pfad, indizes)};
}

const Feldwert* Pruefdaten::findeWert(const IdentifierSicht& intern) const {
    const FeldDaten* feld = findeFeldDaten(intern.name);
    return feld ? feld->werte.finde(aufloesen(intern)) : nullptr;
}

// An empty text can mean that there is no value, or that the value has no such category.
std::string_view Pruefdaten::getWert(const IdentifierSicht& intern) const {
    const Feldwert* wert = findeWert(intern);
    if (!wert) return {};
    if (intern.kategoriename.empty()) return wert->intern;
    return kategoriewert(meta_.getFormatDefinition(intern.name.text), wert->intern, intern.kategoriename);
}

std::string_view Pruefdaten::getRohwert(const IdentifierSicht& intern) const {
    const Feldwert* wert = findeWert(intern);
    return wert ? wert->geliefert : std::string_view();
}

bool Pruefdaten::hatFormalenFehler(const IdentifierSicht& intern) const {
    if (formaleFehler_.empty()) return false;
    const IdentifierImpl* schluesselfeld = intern.referenz.getIdentifier();
    // A faulty key field makes the target faulty too, since the row found through it cannot be
    // relied on.
    return (schluesselfeld && istSelbstFehlerhaft(*schluesselfeld)) || istSelbstFehlerhaft(intern);
}

bool Pruefdaten::istSelbstFehlerhaft(const IdentifierSicht& intern) const {
    const FeldDaten* feld = findeFeldDaten(intern.name);
    // markiereFehlerhaft stores the indices as given, possibly with perSchluessel, while delivered
    // errors name the row. Both forms must be looked up.
    return feld && (feld->formaleFehler.enthaelt(intern.indizes) || feld->formaleFehler.enthaelt(aufloesen(intern)));
}

bool Pruefdaten::hatFehlerhafteUsbIndizes() const {
    return std::ranges::any_of(meta_.getUsbIndexFelderNamen(), [this](const std::string& name) {
        const FeldDaten* feld = findeFeldDaten(name);
        return feld && !feld->formaleFehler.empty();
    });
}

// In Usb mode this counts the distinct source numbers; otherwise it is the highest internal number
// among the stored values. It is 0 until a field with Usb numbers has been stored.
int Pruefdaten::getAnzahlLfdNr() const {
    if (!hatUsb_) return 0;
    return lfdNrZuordnung_.istUsbModus() ? static_cast<int>(lfdNrZuordnung_.anzahlQuellen()) : maxLfdNr_;
}

const ContainerBelegung* Pruefdaten::findeContainer(std::string_view name) const {
    const auto container = container_.find(name);
    return container == container_.end() ? nullptr : &container->second;
}

int Pruefdaten::anzahlErsterIndizes(std::string_view container, int lfdNr) const {
    const ContainerBelegung* belegung = findeContainer(container);
    return belegung ? belegung->getErsteIndizes(lfdNr).anzahl : 0;
}

int Pruefdaten::zeileZuSchluessel(std::string_view container, std::string_view schluessel) const {
    // The container lies at the top level, so the key is searched without a prefix.
    return schluessel_.zeileZuSchluessel(zorv::util::concat('/', container), {}, schluessel);
}

std::string_view Pruefdaten::getSchluesselwert(const IdentifierReferenz& referenz) const {
    // The key is either the value of another field or a fixed text. A key field without a value
    // gives an empty key.
    return referenz.getIdentifier() ? getWert(*referenz.getIdentifier()) : referenz.getText();
}

// Built on the first call, which therefore writes to the object although the method is const. From
// then on, speichereWert keeps the index up to date.
const IdentifierIndex& Pruefdaten::getIdentifierIndex() const {
    if (!identifierIndex_) {
        IdentifierIndex index;
        for (const auto& [name, feld] : felder_) {
            const IndexMenge& stellen = feld.werte.schluessel();
            for (std::size_t nummer = 0; nummer < stellen.size(); ++nummer) index.fuegeHinzu(Indizes(stellen[nummer]));
        }
        identifierIndex_ = std::move(index);
    }
    return *identifierIndex_;
}

Pruefdaten::FeldDaten& Pruefdaten::feldDaten(const Feldname& name) {
    // Searches by Feldname first, so that a string is built only for a field that is new.
    const auto feld = felder_.find(name);
    return feld != felder_.end() ? feld->second : felder_[std::string(name.text)];
}

const Pruefdaten::FeldDaten* Pruefdaten::findeFeldDaten(const Feldname& name) const {
    const auto feld = felder_.find(name);
    return feld == felder_.end() ? nullptr : &feld->second;
}

}  // namespace tabrelrules_30_0
