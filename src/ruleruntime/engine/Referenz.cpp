/*
 * Turns the text of field references into index bounds, a category and a key, then fits them to
 * the current indices of a rule. Parsing happens in the constructors; bereich and anUntergrenze
 * later replace jederIndex in copies, so one reference can serve many index vectors. A key that
 * names a field is itself a reference, so parsing and resolving both recurse.
 */
#include "ruleruntime/engine/Referenz.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "ruleruntime/values/Texte.h"
#include "util/NumberText.h"

namespace tabrelrules_30_0 {
namespace {

/// Cuts the text at the first mark and answers what followed it; nothing when there is no such mark.
std::string_view trenneAb(std::string_view& text, std::string_view marke) {
    const std::size_t stelle = text.find(marke);
    if (stelle == std::string_view::npos) return {};
    const std::string_view rest = text.substr(stelle + marke.size());
    text = text.substr(0, stelle);
    return rest;
}

}  // namespace

SchluesselAngabe::SchluesselAngabe(std::string_view text) {
    if (text.starts_with('"')) {
        literal_ = IdentifierReferenz(entferneErstesUndLetztesZeichen(text));
    } else if (!text.empty()) {
        feld_ = std::make_shared<Referenz>(text);
        ausText_ = true;
    }
}

SchluesselAngabe::SchluesselAngabe(const IdentifierReferenz& referenz) {
    if (const IdentifierImpl* feld = referenz.getIdentifier()) {
        feld_ = std::make_shared<Referenz>(*feld);
    } else {
        literal_ = referenz;
    }
}

IdentifierReferenz SchluesselAngabe::feldAufloesen(const Indizes& aktuell) const {
    return IdentifierReferenz(erzeugeIdentifier(aktuell, *feld_));
}

Referenz::Referenz(std::string_view text) {
    // The key must come off first, since it may hold its own "->" and "@": in A@1@-4#B@1->c the
    // category c belongs to B, not to A.
    schluessel_ = SchluesselAngabe(trenneAb(text, "#"));
    kategoriename_ = trenneAb(text, "->");
    const std::vector<std::string> marken = splitte(text, '@');
    name_ = marken.front();
    hash_ = Feldname(name_).hash;
    for (std::size_t i = 1; i < marken.size(); ++i) lesePosition(marken[i]);
    // Compared while jederIndex still stands in both bounds, so A@1@e is single; A@1@1-20 has [1,
    // 1] and [1, 20] and is not.
    einzeln_ = untergrenze_ == obergrenze_;
}

Referenz::Referenz(const IdentifierImpl& identifier)
    : name_(identifier.getName()),
      hash_(Feldname(name_).hash),
      untergrenze_(identifier.getLfdNr(), identifier.getIndices()),
      obergrenze_(untergrenze_),
      kategoriename_(identifier.getKategoriename()),
      schluessel_(identifier.getReferenz()) {}

void Referenz::lesePosition(std::string_view marke) {
    int von = 0;
    int bis = 0;
    if (istIndexMarkeE(marke)) {
        von = bis = jederIndex;
        brauchtAktuelle_ = true;
    } else if (marke == "-2") {
        von = bis = ohneUsb;
        // The position is appended only at the end, so the bound is empty just for the Usb number,
        // where "-2" needs no current index.
        brauchtAktuelle_ |= !untergrenze_.empty();
    } else if (marke == "-4") {
        von = bis = perSchluessel;
    } else {
        // "-2" and "-4" had to be matched before this, as their minus would be read as a range. A
        // plain 7 is both front and back, which makes both bounds 7.
        const std::vector<std::string> grenzen = splitte(marke, '-');
        von = zorv::util::toInt(grenzen.front());
        bis = zorv::util::toInt(grenzen.back());
    }
    untergrenze_.push_back(von);
    obergrenze_.push_back(bis);
}

void Referenz::setzeAktuelleEin(Indizes& grenze, const Indizes& aktuell) const {
    // The loop alone would let "-2" after the first position pass with an empty vector, because it
    // leaves no jederIndex to replace.
    if (brauchtAktuelle_ && aktuell.empty()) throw boost::bad_lexical_cast();
    for (std::size_t position = 0; position < grenze.size(); ++position) {
        // Positions correspond: A@1@e at [3, 7] becomes [1, 7].
        if (grenze[position] == jederIndex) grenze[position] = aktuell.at(position);
    }
}

IndexBereich Referenz::bereich(const Indizes& aktuell) const {
    Indizes von = untergrenze_;
    Indizes bis = obergrenze_;
    setzeAktuelleEin(von, aktuell);
    setzeAktuelleEin(bis, aktuell);
    return {von, bis};
}

ReferenzListe::ReferenzListe(std::string_view text) {
    for (const std::string& referenz : splitte(text, ',')) referenzen_.emplace_back(referenz);
}

ReferenzGruppen::ReferenzGruppen(std::string_view text) {
    for (const std::string& gruppe : splitte(text, ';')) gruppen_.emplace_back(gruppe);
}

bool istIndexMarkeE(std::string_view marke) {
    return marke == "e";
}

IdentifierImpl erzeugeIdentifier(const Indizes& indizes, const Referenz& referenz) {
    return referenz.anUntergrenze(indizes).kopie();
}

}  // namespace tabrelrules_30_0
