/*
 * Turns a table record into a field whose answers are computed in advance. The constructor parses
 * the record, creates the format definition and copies its parameters into entity_, from which
 * most queries are then served. What depends on containers follows in initialisiere, which reads
 * the model's containers by path and completes info_. Texts for a position are looked up on
 * request, with the sheet number adjusted first where the top container calls for it.
 */
#include "ruleruntime/meta/MetaFeld.h"

#include <algorithm>

#include "ruleruntime/formats/FormatDefinitionString.h"
#include "ruleruntime/interfaces/FeldtypName.h"
#include "ruleruntime/interfaces/MetaWerte.h"
#include "ruleruntime/meta/MetaContainer.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"
#include "ruleruntime/values/Texte.h"
#include "util/NumberText.h"

namespace tabrelrules_30_0 {
namespace {

/// The keys that a field takes from its format definition.
constexpr std::string_view formatSchluessel[] = {KEY_Feldtyp,
                                                 KEY_Format,
                                                 KEY_MinLaenge,
                                                 KEY_MaxLaenge,
                                                 KEY_Muster,
                                                 KEY_Fehlertext,
                                                 KEY_Zeilenumbruch,
                                                 KEY_Vorzeichen,
                                                 KEY_Vorkommastellen,
                                                 KEY_Nachkommastellen,
                                                 KEY_MaxNachkommastellen,
                                                 KEY_NullErlaubt,
                                                 KEY_FuehrendeNullen,
                                                 KEY_WertWahr,
                                                 KEY_WertFalsch,
                                                 KEY_EnumerationWerte,
                                                 KEY_EnumerationOberflaechenwerte,
                                                 KEY_EnumerationCategoryValues,
                                                 KEY_TeilBekanntArt,
                                                 KEY_NoValueValidation};

const SchluesselMenge& feldSchluessel() {
    static const SchluesselMenge schluessel = [] {
        SchluesselMenge menge = {KEY_Name,
                                 KEY_UniqueName,
                                 KEY_PfadName,
                                 KEY_MaxZeile,
                                 KEY_MaxIndices,
                                 KEY_KZ,
                                 KEY_SB,
                                 KEY_DezimalTrenner,
                                 KEY_FormatKennzeichen,
                                 KEY_Sonderdruck,
                                 KEY_EingefuegtKennzeichen,
                                 KEY_ErsteSeiteFeld,
                                 KEY_Pflichtfeld,
                                 KEY_VordruckPflichtfeld,
                                 KEY_EnumerationFreitextBezeichnung,
                                 KEY_VordruckZeilennummer,
                                 KEY_DruckText,
                                 KEY_OberflaechenText,
                                 KEY_InterneNr,
                                 KEY_Validierung,
                                 KEY_WertZuordnung,
                                 KEY_GlobalesFeld,
                                 KEY_NutzdatenFeld};
        // Adding the format keys here is what lets speichereFormatParameter store them; setWert
        // would throw for a key outside this set.
        menge.insert(std::begin(formatSchluessel), std::end(formatSchluessel));
        return menge;
    }();
    return schluessel;
}

PositionsTexte lesePositionsTexte(std::string_view liste) {
    PositionsTexte texte;
    for (const std::string& eintrag : splitte(liste, ';')) {
        const std::vector<std::string> teile = splitte(eintrag, ',');
        if (teile.size() != 3) continue;
        texte[{zorv::util::toUnsignedLong(teile[0]), zorv::util::toUnsignedLong(teile[1])}] = teile[2];
    }
    return texte;
}

// True only if the list contains beliebigerWert. An empty list or one that names just particular
// sheets gives false.
bool giltAufJedemBlatt(std::span<const int> blaetter) {
    return std::ranges::find(blaetter, beliebigerWert) != blaetter.end();
}

}  // namespace

// info_ points to this object and to its format definition, which is why formatDefinition_ is
// declared ahead of info_ and the class cannot be copied. A record whose pflichtfeld names only
// particular sheets makes istGlobalesPflichtfeld true, although KEY_Pflichtfeld is stored as
// false.
MetaFeld::MetaFeld(const MetaDatenartVZApp& modell, const FeldBeschreibung& satz, std::size_t position)
    : modell_(modell),
      formatDefinition_(erzeugeFormatDefinition(satz.format)),
      entity_(feldSchluessel()),
      info_{.eindeutigerName = std::string(satz.name),
            .pfadName = std::string(satz.pfad),
            .position = position,
            .interneFeldnummer = satz.nummer,
            .formatDefinition = formatDefinition_.get(),
            .metaFeld = this},
      vordruckPflichtBlaetter_(satz.vordruckPflichtfeld.begin(), satz.vordruckPflichtfeld.end()),
      globalesPflichtfeld_(satz.globalesPflichtfeld || !satz.pflichtfeld.empty()) {
    entity_.setText(KEY_Name, satz.pfad.find('/') == std::string_view::npos ? satz.pfad : letzterPfadteil(satz.pfad));
    entity_.setText(KEY_UniqueName, satz.name);
    entity_.setText(KEY_PfadName, satz.pfad);
    // Stored as long because initialisiere reads it back as long, and a boost::any does not
    // convert between number types.
    entity_.setWert(KEY_MaxZeile, long{satz.maxZeile});
    entity_.setWert(KEY_Pflichtfeld, giltAufJedemBlatt(satz.pflichtfeld));
    entity_.setWert(KEY_VordruckPflichtfeld, giltAufJedemBlatt(satz.vordruckPflichtfeld));
    entity_.setWert(KEY_KZ, lesePositionsTexte(satz.kz));
    entity_.setWert(KEY_SB, lesePositionsTexte(satz.sb));
    entity_.setWert(KEY_Validierung, satz.nummer);
    entity_.setText(KEY_FormatKennzeichen, satz.formatKennzeichen);
    entity_.setText(KEY_EingefuegtKennzeichen, satz.eingefuegtKennzeichen);
    entity_.setText(KEY_Sonderdruck, satz.sonderdruck);
    entity_.setWert(KEY_ErsteSeiteFeld, satz.ersteSeiteFeld);
    entity_.setText(KEY_VordruckZeilennummer, satz.vordruckZeilennummer);
    entity_.setText(KEY_DruckText, satz.druckText);
    entity_.setText(KEY_OberflaechenText, satz.oberflaechenText);
    entity_.setWert(KEY_GlobalesFeld, satz.globalesFeld);
    entity_.setWert(KEY_NutzdatenFeld, satz.nutzdatenFeld);
    entity_.setWert(KEY_DezimalTrenner, modell.getWert(KEY_Dezimaltrenner));
    speichereFormatParameter();
}

// Copies the format's parameters and then overrides some of them by field type. The copy must come
// first, since getFeldtypName and the list of enumeration values are read from entity_.
void MetaFeld::speichereFormatParameter() {
    for (const std::string_view schluessel : formatSchluessel) {
        entity_.setWert(schluessel, formatDefinition_->getParameter(schluessel));
    }

    const std::string& feldtyp = getFeldtypName();
    if (feldtyp == feldtypName::Enumeration) {
        const auto& werte = leseWert<std::vector<std::string>>(entity_, KEY_EnumerationWerte);
        // Without values minmax_element would return end iterators, which must not be
        // dereferenced. The lengths then stay as the format gave them.
        if (werte.empty()) return;
        // The length limits follow from the values themselves: "Ja" and "Nein" give a minimum of 2
        // and a maximum of 4.
        const auto [kuerzester, laengster] = std::ranges::minmax_element(werte, {}, &std::string::size);
        entity_.setWert(KEY_MinLaenge, static_cast<int>(kuerzester->size()));
        entity_.setWert(KEY_MaxLaenge, static_cast<int>(laengster->size()));
        return;
    }
    // Reached only by types other than enumeration, as both paths above return. They get an empty
    // map, so the key can be read with the same type for every field.
    entity_.setWert(KEY_EnumerationCategoryValues, KategorienNachWert());
    if (feldtyp == feldtypName::String) {
        // The cast to a reference throws std::bad_cast if a format that reports the String type is
        // of another class.
        const auto& format = dynamic_cast<const FormatDefinitionString&>(*formatDefinition_);
        entity_.setWert(KEY_MinLaenge, format.getMinLaenge());
        entity_.setWert(KEY_MaxLaenge, format.getMaxLaenge());
    }
}

// Must run once per field, because it appends to info_.maxIndices and a second run would double
// the entries.
void MetaFeld::initialisiere() {
    const std::string_view pfad = info_.pfadName;
    // Visits the containers from the outermost inwards; for "A/B/c" these are "A" and "A/B".
    // Starting at 1 skips a leading slash. Containers that are not found or have no KEY_MaxIndex
    // add nothing, so with a limit of 3 on "A", none on "A/B" and 5 lines the list becomes 3, 5.
    for (std::size_t ende = pfad.find('/', 1); ende != std::string_view::npos; ende = pfad.find('/', ende + 1)) {
        const MetaContainer* container = modell_.findeContainer(pfad.substr(0, ende));
        const long* maxIndex = container ? findeWert<long>(*container, KEY_MaxIndex) : nullptr;
        if (maxIndex) info_.maxIndices.push_back(*maxIndex);
    }
    const long maxZeile = leseWert<long>(entity_, KEY_MaxZeile);
    info_.maxZeile = static_cast<int>(maxZeile);
    info_.maxIndices.push_back(maxZeile);
    entity_.setWert(KEY_MaxIndices, info_.maxIndices);

    // Without a top container or a KEY_MaxUSB on it, info_.maxUsb keeps its initial value.
    if (const MetaContainer* vordruck = getObersterContainer()) {
        if (const long* maxUsb = findeWert<long>(*vordruck, KEY_MaxUSB)) info_.maxUsb = static_cast<int>(*maxUsb);
    }
    if (const MetaContainer* container = modell_.findeContainer(pfadOhneLetztenTeil(pfad))) {
        // Compares addresses, so only this very object counts, not another field with the same
        // name.
        info_.istIndexFeld = std::ranges::count(container->getIndexFelder(), this) > 0;
    }
}

const std::string& MetaFeld::getName() const {
    return leseText(entity_, KEY_Name);
}

const std::string& MetaFeld::getFeldtypName() const {
    return leseText(entity_, KEY_Feldtyp);
}

const boost::any& MetaFeld::getWert(std::string_view schluessel) const {
    // A format key that may be asked although getSchluessel does not list it.
    if (schluessel == KEY_Zusatzpruefung) return formatDefinition_->getParameter(schluessel);
    return entity_.getWert(schluessel);
}

// Takes the path up to the first slash after its first character: "A/B/c" gives "A". A path
// without such a slash is looked up whole.
const MetaContainer* MetaFeld::getObersterContainer() const {
    const std::string_view pfad = info_.pfadName;
    return modell_.findeContainer(pfad.substr(0, pfad.find('/', 1)));
}

const std::string& MetaFeld::getKZ(unsigned blatt, unsigned zeile) const {
    return textAnPosition(KEY_KZ, blatt, zeile);
}

const std::string& MetaFeld::getSB(unsigned blatt, unsigned zeile) const {
    return textAnPosition(KEY_SB, blatt, zeile);
}

// If the top container has a Kennzeichen, its sheets share the texts of sheet 1. With a
// KEY_MaxIndex of 3, sheet 2 is looked up as 1, while 0 and 4 are left as they are.
const std::string& MetaFeld::textAnPosition(std::string_view schluessel, unsigned blatt, unsigned zeile) const {
    if (const MetaContainer* vordruck = getObersterContainer(); vordruck && vordruck->getKennzeichen()) {
        const long* maxIndex = findeWert<long>(*vordruck, KEY_MaxIndex);
        if (maxIndex && blatt >= 1 && blatt <= static_cast<unsigned long>(*maxIndex)) blatt = 1;
    }
    // The method returns a reference, so the empty text for a position without an entry has to
    // outlive the call.
    static const std::string keinText;
    const auto& texte = leseWert<PositionsTexte>(entity_, schluessel);
    const auto eintrag = texte.find({blatt, zeile});
    return eintrag == texte.end() ? keinText : eintrag->second;
}

}  // namespace tabrelrules_30_0
