/*
 * Answers the print engine's questions about one block by joining its values with the validator's
 * meta data. Keys arrive as IPrintIdentifier and are cast to IIdentifier to read the block.
 * Questions about the field itself go by its path through metaFeld, which may return null, so each
 * caller has its own fallback. Lookups by path alone first build a key with ersterSchluessel,
 * whose number of indices depends on sindFeldnamenEindeutig.
 */
#include "comp/zorvqel2/print/PrintDaten.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "comp/zorvqel2/log/Log.h"
#include "comp/zorvqel2/model/QELDaten.h"
#include "ruleruntime/interfaces/IKTValidator.h"
#include "ruleruntime/interfaces/MetaWerte.h"
#include "util/Latin9.h"

namespace zorv::qel2 {
namespace {

using namespace tabrelrules_30_0;

// Sheet and row are the first and the last index, so [1, 3] means sheet 1, row 3, whatever lies
// between them.
unsigned blatt(const IPrintIdentifier& identifier) {
    return static_cast<unsigned>(identifier.getIndizes().front());
}

unsigned zeile(const IPrintIdentifier& identifier) {
    return static_cast<unsigned>(identifier.getIndizes().back());
}

}  // namespace

// A block cannot be copied, so it is held by reference and has to outlive this object.
PrintDaten::PrintDaten(const QELDaten& block, int blockIndex, int blockAnzahl, const IKTValidator& validator,
                       const IProcessingParameters& druckauftrag, const IHostStammdaten& stammdaten,
                       std::string_view ausgabedateiname)
    : block_(block),
      blockIndex_(blockIndex),
      blockAnzahl_(blockAnzahl),
      validator_(validator),
      druckauftrag_(druckauftrag),
      stammdaten_(stammdaten),
      ausgabedateiname_(ausgabedateiname) {}

std::string PrintDaten::getWert(const IPrintIdentifier& identifier) const {
    // The cast succeeds for keys that implement both interfaces, as QELIdentifier does; for
    // another key the answer is an empty text.
    const auto* schluessel = dynamic_cast<const IIdentifier*>(&identifier);
    return schluessel ? block_.getWert(*schluessel) : std::string();
}

std::unique_ptr<IPrintDatenIterator> PrintDaten::createIterator() const {
    return block_.createPrintIterator();
}

std::string PrintDaten::getPfad(const IPrintIdentifier& identifier) const {
    const auto* schluessel = dynamic_cast<const IIdentifier*>(&identifier);
    return schluessel ? block_.getPfad(*schluessel) : std::string();
}

std::string PrintDaten::getKennzahl(const IPrintIdentifier& identifier) const {
    // When the Kennzahlen are hidden, the meta data is not searched at all, so no warning about an
    // unknown field is logged either.
    const IMetaFeld* feld = kennzahlenAusblenden_ ? nullptr : metaFeld(getIdentifierPfad(identifier));
    return feld ? feld->getKZ(blatt(identifier), zeile(identifier)) : std::string();
}

std::string PrintDaten::getFeldtyp(const IPrintIdentifier& identifier) const {
    const IMetaFeld* feld = metaFeld(getIdentifierPfad(identifier));
    return feld ? leseText(*feld, KEY_Feldtyp) : std::string();
}

std::string PrintDaten::getSachbereich(const IPrintIdentifier& identifier) const {
    const IMetaFeld* feld = kennzahlenAusblenden_ ? nullptr : metaFeld(getIdentifierPfad(identifier));
    return feld ? feld->getSB(blatt(identifier), zeile(identifier)) : std::string();
}

std::string PrintDaten::getOberflaechenwert(std::string_view feldname, std::string_view wert) const {
    const IMetaFeld* feld = metaFeld(feldname);
    // An unknown field shows its raw value, whereas a known field without both lists gives an
    // empty text.
    if (!feld) return std::string(wert);
    const auto* werte = leseFallsGesetzt<std::vector<std::string>>(*feld, KEY_EnumerationWerte);
    const auto* texte = leseFallsGesetzt<std::vector<std::string>>(*feld, KEY_EnumerationOberflaechenwerte);
    if (!werte || !texte) {
        ZORV_LOG(error) << "Oberflaechenwerte konnte nicht bestimmt werden, Feldname: " << feldname;
        return {};
    }
    // The two lists belong together by position. Equal sizes are needed before the position found
    // in one is used in the other, or the access could run past the end.
    if (werte->size() != texte->size()) {
        ZORV_LOG(warn) << "Oberflaechenwerte sind inkonsistent für Feld "_l9 << feldname;
        return std::string(wert);
    }
    const auto treffer = std::ranges::find(*werte, wert);
    // With the values "1", "2" and the texts "ja", "nein", the value "2" gives "nein", while "3"
    // is not listed and comes back as it is.
    return treffer == werte->end() ? std::string(wert) : *(texte->begin() + (treffer - werte->begin()));
}

std::string PrintDaten::getSonderdruck(const IPrintIdentifier& identifier) const {
    const IMetaFeld* feld = metaFeld(getIdentifierPfad(identifier));
    return feld ? leseText(*feld, KEY_Sonderdruck) : std::string();
}

std::string PrintDaten::getFormat(const IPrintIdentifier& identifier) const {
    const IMetaFeld* feld = metaFeld(getIdentifierPfad(identifier));
    const auto* format = feld ? leseFallsGesetzt<std::string>(*feld, KEY_Format) : nullptr;
    return format ? *format : std::string();
}

int PrintDaten::getNachkommastellen(const IPrintIdentifier& identifier) const {
    const IMetaFeld* feld = metaFeld(getIdentifierPfad(identifier));
    // 0 stands for an unknown field, -1 for a known field that sets no number of decimals.
    if (!feld) return 0;
    const int* stellen = leseFallsGesetzt<int>(*feld, KEY_Nachkommastellen);
    return stellen ? *stellen : -1;
}

bool PrintDaten::getErsteSeiteFeld(const IPrintIdentifier& identifier) const {
    const IMetaFeld* feld = metaFeld(getIdentifierPfad(identifier));
    return feld && leseWert<bool>(*feld, KEY_ErsteSeiteFeld);
}

bool PrintDaten::sindFeldnamenEindeutig() const {
    return leseWert<bool>(validator_.getMetaDaten(), KEY_Feldnamen_Eindeutig);
}

const INutzdatenblock* PrintDaten::getNutzdatenblock() const {
    return &block_;
}

bool PrintDaten::findeWert(std::string_view pfad, std::shared_ptr<IPrintDatenIterator>& iterator) const {
    const QELDatenIterator eintrag = block_.finde(ersterSchluessel(pfad));
    // The caller's iterator is left untouched when there is no value.
    if (!eintrag.istGueltig()) return false;
    // The iterator is not confined to this path: it walks on to the end of the block.
    iterator = std::make_shared<QELDatenIterator>(eintrag);
    return true;
}

bool PrintDaten::hatWert(std::string_view pfad) const {
    return block_.hasWert(ersterSchluessel(pfad));
}

bool PrintDaten::konvertiereFeldname(std::string_view feldnummer, std::string& pfad) const {
    // Without unique field names a number cannot be turned into one path, so the meta data is not
    // asked.
    if (!sindFeldnamenEindeutig()) return false;
    try {
        // Assigned only on success; when the call throws, pfad keeps its earlier text.
        pfad = getPfadNameZuFeld(validator_.getMetaDaten(), feldnummer);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

const IMetaFeld* PrintDaten::metaFeld(std::string_view pfad) const {
    const IMetaFeld* feld = findeMetaFeld(validator_.getMetaDaten(), pfad);
    // Logged on each failed lookup, so a field that is asked about repeatedly is reported
    // repeatedly.
    if (!feld) ZORV_LOG(warn) << "Meta-Informationen zum Feld " << pfad << " nicht gefunden";
    return feld;
}

QELIdentifier PrintDaten::ersterSchluessel(std::string_view pfad) const {
    // No key has fewer than two indices, however short its path.
    const std::ptrdiff_t ebenen = sindFeldnamenEindeutig() ? 0 : std::ranges::count(pfad, '/');
    // One index per level, each 1: "/a/b/c" gives [1, 1, 1], and "/a" is raised to [1, 1]. With
    // unique field names it is [1, 1] for any path. The parentheses matter, since braces would
    // make a list of the two numbers. Usb and context keep their defaults, so a value that exists
    // only within a Usb is not found.
    return QELIdentifier(pfad, IndexVektor(static_cast<std::size_t>(std::max<std::ptrdiff_t>(ebenen, 2)), 1));
}

}  // namespace zorv::qel2
