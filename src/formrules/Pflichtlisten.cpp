/*
 * Turns short texts into the form's lists of mandatory fields. `leseFeldliste` splits a text into
 * index patterns, and the methods that add an entry tie such patterns to the model.
 * `erzeugeVordruckPflichtfelder` sends the form's own table through both, which gives one entry
 * for each container.
 */
#include "formrules/Pflichtlisten.h"

#include <utility>

#include "ruleruntime/values/Texte.h"

namespace zorv_k7v_2017 {

using namespace tabrelrules_30_0;

Feldliste leseFeldliste(std::string_view text) {
    Feldliste felder;
    for (const std::string& muster : splitte(text, ';')) {
        // So "a;;b;" gives two patterns, and an empty text gives an empty list.
        if (!muster.empty()) felder.push_back(IndexMuster::ausText(muster));
    }
    return felder;
}

void Pflichtlisten::fuegeAdditivPflichtfeldHinzu(Feldliste bedingung, Feldliste pflicht,
                                                 std::string_view ersterIndexBereich,
                                                 std::string_view letzterIndexBereich) {
    // The lists come in by value and are moved on, so a caller that passes a temporary pays for no
    // copy.
    additivPflichtfeld.emplace_back(modell, std::move(bedingung), std::move(pflicht), ersterIndexBereich,
                                    letzterIndexBereich);
}

void Pflichtlisten::fuegeAdditivPflichtmengeHinzu(Feldliste bedingung, Feldliste pflicht,
                                                  std::string_view ersterIndexBereich,
                                                  std::string_view letzterIndexBereich) {
    // Takes the same arguments as an additive field entry; only the flag `nurMenge` sets the two
    // apart.
    additivPflichtmenge.emplace_back(modell, std::move(bedingung), std::move(pflicht), ersterIndexBereich,
                                     letzterIndexBereich, /*nurMenge=*/true);
}

void Pflichtlisten::fuegeVordruckPflichtfeldHinzu(std::string_view bereich, std::string_view container,
                                                  Feldliste pflicht) {
    // The entry wants the container before the range, the reverse of this method's parameters.
    // Both are string views, so a mix-up would compile.
    vordruckPflichtfeld.emplace_back(modell, std::move(pflicht), container, bereich);
}

void Pflichtlisten::fuegeVordruckPflichtmengeHinzu(std::string_view bereich, std::string_view container,
                                                   Feldliste pflicht) {
    // Built just like a sheet field entry, without a flag. Only the list it is in makes it a set.
    vordruckPflichtmenge.emplace_back(modell, std::move(pflicht), container, bereich);
}

void Pflichtlisten::erzeugeVordruckPflichtfelder() {
    // The two sheets need the same three fields, numbered 292... for one and 291... for the other.
    // A change to one row usually concerns the other too.
    constexpr std::pair<std::string_view, std::string_view> eintraege[] = {
        {"k7v_EF", "2920001[-1][1,1];2920041[-1][1,1];2920051[-1][1,1]"},
        {"k7v_EM", "2910001[-1][1,1];2910041[-1][1,1];2910051[-1][1,1]"},
        {"Vorsatzdat",
         "AbsName[1,1];AbsOrt[1,1];AbsStr[1,1];Erstelldatum[1,1];Erstellzeit[1,1];Zeitraum[1,1];ordNrArt[1,1];"
         "unterfallart[1,1];vorgang[1,1]"},
    };
    for (const auto& [container, felder] : eintraege) {
        // A row becomes a single entry: three patterns for each sheet, nine for "Vorsatzdat".
        fuegeVordruckPflichtfeldHinzu("0-0", container, leseFeldliste(felder));
    }
}

}  // namespace zorv_k7v_2017
