/*
 * Carries a value from a source field to a target field whose type or format may differ. The type
 * name selects a shared, stateless transformation; wandle then handles constants, checks that the
 * transformation supports the requested kind, and lets it rewrite the value. The metadata of both
 * fields supplies patterns, value texts and lengths. For most target types that a transformation
 * does not know, the value passes through unchanged, while an unsupported kind or an unknown
 * source type throws.
 */
#include "ruleruntime/formats/WertTransformation.h"

#include <algorithm>
#include <stdexcept>

#include "ruleruntime/formats/IFeldtypVordefiniert.h"
#include "ruleruntime/formats/WertTransformationZahl.h"
#include "ruleruntime/interfaces/FeldtypName.h"
#include "ruleruntime/interfaces/MetaWerte.h"
#include "ruleruntime/values/Tagesnummer.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {
namespace {

using enum Konvertierungsart;
using zorv::util::concat;

bool hatTyp(const IMetaFeld& feld, std::string_view typName) {
    return leseText(feld, KEY_Feldtyp) == typName;
}

/// A transformation that supports NONE, KONSTANTE_ZUORDNUNG and the given kinds.
template <Konvertierungsart... weitere>
class MitArten : public WertTransformation {
public:
    std::span<const Konvertierungsart> getKonvertierungsarten() const final {
        // The array is static because the returned span only points to it and must outlast the
        // call.
        static constexpr Konvertierungsart arten[] = {NONE, KONSTANTE_ZUORDNUNG, weitere...};
        return arten;
    }
};

class WertTransformationString final : public MitArten<TRUNCATE> {
public:
    std::string transformiere(std::string_view wert, const Konvertierung& konvertierung, const IMetaFeld& /*quellFeld*/,
                              const IMetaFeld& zielFeld) const override {
        if (konvertierung.getKonvertierungsart() == TRUNCATE) {
            const int maxLaenge = leseWert<int>(zielFeld, KEY_MaxLaenge);
            // A negative maximum means no limit. A text shorter than the maximum stays whole, and
            // "Muster" with a maximum of 4 becomes "Must".
            if (maxLaenge >= 0) wert = wert.substr(0, static_cast<std::size_t>(maxLaenge));
        }
        return std::string(wert);
    }
};

/// Rewrites a date from one German pattern, such as TT.MM.JJJJ, to another.
std::string konvertiereDatum(std::string_view wert, Konvertierungsart art, std::string_view quellFormat,
                             std::string_view zielFormat) {
    // Finds a part by its first letter in the source pattern and reads the same position in the
    // value: for TT.MM.JJJJ, "MM" begins at 3 and yields 12 from 24.12.2023. The value must
    // therefore follow the source pattern, and a part missing from the pattern throws.
    const auto teil = [&](std::string_view token) {
        const std::size_t position = quellFormat.find(token.front());
        if (position == std::string_view::npos) throw std::exception();
        return wert.substr(position, token.size());
    };
    const auto imZiel = [zielFormat](char buchstabe) { return zielFormat.find(buchstabe) != std::string_view::npos; };

    // Starting from the target pattern keeps its separators. Only parts that the target names are
    // requested, so the source may have more parts than the target, but not fewer.
    std::string ergebnis(zielFormat);
    if (imZiel('T')) ergebnis = ersetzeAlle(ergebnis, "TT", teil("TT"));
    if (imZiel('M')) ergebnis = ersetzeAlle(ergebnis, "MM", teil("MM"));
    if (!imZiel('J')) return ergebnis;

    const std::string_view jahr = teil("JJJJ");
    // The year 0000 is kept as it is, even when the following year is asked for.
    if (art != FOLGE_JAHR || jahr == "0000") return ersetzeAlle(ergebnis, "JJJJ", jahr);
    // The year after a leap year has no 29 February, so 29.02.2024 becomes 28.02.2025. This
    // happens while the year is still the placeholder JJJJ; otherwise a 29 within the year would
    // be replaced as well.
    if (istSchaltjahr(zuInt(jahr)) && teil("MM") == "02") ergebnis = ersetzeAlle(ergebnis, "29", "28");
    return ersetzeAlle(ergebnis, "JJJJ", std::to_string(zuInt(jahr) + 1));
}

class WertTransformationDatum final : public MitArten<FOLGE_JAHR> {
public:
    std::string transformiere(std::string_view wert, const Konvertierung& konvertierung, const IMetaFeld& quellFeld,
                              const IMetaFeld& zielFeld) const override {
        if (!hatTyp(zielFeld, feldtypName::Datum)) return std::string(wert);
        return konvertiereDatum(wert, konvertierung.getKonvertierungsart(), leseText(quellFeld, KEY_Format),
                                leseText(zielFeld, KEY_Format));
    }
};

// FOLGE_JAHR is not among the supported kinds, so wandle rejects it for a range even though the
// helper for single dates could apply it.
class WertTransformationDatumBereich final : public MitArten<> {
public:
    std::string transformiere(std::string_view wert, const Konvertierung& konvertierung, const IMetaFeld& quellFeld,
                              const IMetaFeld& zielFeld) const override {
        if (!hatTyp(zielFeld, feldtypName::DatumBereich)) return std::string(wert);
        const Konvertierungsart art = konvertierung.getKonvertierungsart();
        const std::string_view quelle = leseText(quellFeld, KEY_Format);
        const std::string_view ziel = leseText(zielFeld, KEY_Format);

        // A pattern of odd length has a separator between its two halves.
        const std::size_t quellHaelfte = quelle.size() / 2;
        const std::size_t zielHaelfte = ziel.size() / 2;
        const std::size_t quellEnde = quelle.size() - quellHaelfte;
        // Each half is converted as a date of its own. TT.MM.JJJJ-TT.MM.JJJJ has 21 characters, so
        // the halves are 10 long and the second begins at 11. The separator is taken from the
        // target pattern, and for an even length that piece is empty.
        return concat(konvertiereDatum(wert.substr(0, quellHaelfte), art, quelle.substr(0, quellHaelfte),
                                       ziel.substr(0, zielHaelfte)),
                      ziel.substr(zielHaelfte, ziel.size() % 2),
                      konvertiereDatum(wert.substr(quellEnde), art, quelle.substr(quellEnde),
                                       ziel.substr(ziel.size() - zielHaelfte)));
    }
};

class WertTransformationJa final : public MitArten<> {
public:
    std::string transformiere(std::string_view wert, const Konvertierung& /*konvertierung*/, const IMetaFeld& quellFeld,
                              const IMetaFeld& zielFeld) const override {
        const bool zielKenntJa = hatTyp(zielFeld, feldtypName::Ja) || hatTyp(zielFeld, feldtypName::JaNein);
        // Only the text for true has a counterpart in both target types. Another value, such as an
        // empty one, is passed on as it is.
        if (zielKenntJa && wert == leseText(quellFeld, KEY_WertWahr)) return leseText(zielFeld, KEY_WertWahr);
        return std::string(wert);
    }
};

class WertTransformationJaNein final : public MitArten<> {
public:
    std::string transformiere(std::string_view wert, const Konvertierung& /*konvertierung*/, const IMetaFeld& quellFeld,
                              const IMetaFeld& zielFeld) const override {
        if (hatTyp(zielFeld, feldtypName::JaNein)) {
            // The two texts are compared in turn, and the matching one is replaced by the target's
            // text for the same key. With 1 and 0 in the source and ja and nein in the target, 0
            // becomes nein; a value that matches neither is kept.
            for (const std::string_view key : {KEY_WertWahr, KEY_WertFalsch}) {
                if (wert == leseText(quellFeld, key)) return leseText(zielFeld, key);
            }
        }
        return std::string(wert);
    }
};

class WertTransformationEnumeration final : public MitArten<WERTE_ZUORDNUNG> {
public:
    std::string transformiere(std::string_view wert, const Konvertierung& konvertierung, const IMetaFeld& quellFeld,
                              const IMetaFeld& zielFeld) const override {
        if (konvertierung.getKonvertierungsart() == WERTE_ZUORDNUNG &&
            (hatTyp(zielFeld, feldtypName::String) || hatTyp(zielFeld, feldtypName::Enumeration))) {
            // The table is requested for this target by name, since one source field may map
            // differently to different targets. The answer needs a variable of its own because the
            // table below is a reference into it. A content of another type makes the cast throw.
            const boost::any antwort = quellFeld.getWertParams(KEY_WertZuordnung, {leseText(zielFeld, KEY_Name)});
            const auto& tabelle = boost::any_cast<const TextNachName&>(antwort);
            // A value without an entry is not an error and falls through to the unchanged copy
            // below.
            if (const auto eintrag = tabelle.find(wert); eintrag != tabelle.end()) return eintrag->second;
        }
        return std::string(wert);
    }
};

class WertTransformationVordefiniert final : public MitArten<> {
public:
    // Even if the target has another type, the value is copied as it stands; a change of form is
    // not made here.
    std::string transformiere(std::string_view wert, const Konvertierung& /*konvertierung*/,
                              const IMetaFeld& /*quellFeld*/, const IMetaFeld& /*zielFeld*/) const override {
        return std::string(wert);
    }
};

template <typename Transformation>
const WertTransformation& instanz() {
    static const Transformation transformation;
    return transformation;
}

}  // namespace

std::string WertTransformation::wandle(std::string_view wert, const Konvertierung& konvertierung,
                                       const IMetaFeld& quellFeld, const IMetaFeld& zielFeld) const {
    // A constant replaces the value whatever the field types are, so it is returned before the
    // fields' metadata is read.
    if (konvertierung.getKonvertierungsart() == KONSTANTE_ZUORDNUNG) return konvertierung.getKonstante();
    // Must precede the transformation, which does not report a kind it cannot handle: a yes/no
    // field asked to round would otherwise return its value as if that had worked.
    pruefeKonvertierungsart(konvertierung.getKonvertierungsart(), leseText(quellFeld, KEY_Name));
    return transformiere(wert, konvertierung, quellFeld, zielFeld);
}

void WertTransformation::pruefeKonvertierungsart(Konvertierungsart art, std::string_view feldname) const {
    // The list comes from the derived class, so a new kind becomes permitted by adding it to that
    // class's MitArten arguments.
    const std::span<const Konvertierungsart> arten = getKonvertierungsarten();
    if (std::ranges::find(arten, art) != arten.end()) return;
    throw std::runtime_error(concat("Die Konvertierungsart '", konvertierungsartToString(art),
                                    "' wird für das Feld '"_l9, feldname, "' nicht unterstützt\n"_l9));
}

const WertTransformation& getWertTransformation(std::string_view feldtyp) {
    // An open enumeration is treated as text, so it can be truncated but not mapped through a
    // value table.
    if (feldtyp == feldtypName::String || feldtyp == feldtypName::NichtAbgeschlosseneEnumeration) {
        return instanz<WertTransformationString>();
    }
    if (istZahlTyp(feldtyp)) return instanz<WertTransformationZahl>();
    if (feldtyp == feldtypName::Datum) return instanz<WertTransformationDatum>();
    if (feldtyp == feldtypName::DatumBereich) return instanz<WertTransformationDatumBereich>();
    if (feldtyp == feldtypName::Ja) return instanz<WertTransformationJa>();
    if (feldtyp == feldtypName::JaNein) return instanz<WertTransformationJaNein>();
    if (feldtyp == feldtypName::Enumeration) return instanz<WertTransformationEnumeration>();
    // The predefined types are tried last, after the names with a transformation of their own. A
    // name that is not found here either is an error.
    if (istVordefinierterTyp(feldtyp)) return instanz<WertTransformationVordefiniert>();
    throw std::runtime_error(concat("Der Feldtyp '", feldtyp, "' wird nicht unterstützt."_l9));
}

}  // namespace tabrelrules_30_0
