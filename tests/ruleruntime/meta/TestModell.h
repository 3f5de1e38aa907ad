/*
 * Supplies the constants from which tests build small models: one data kind, four value formats,
 * and a helper that opens up a model's character check. The formats are narrow, so short test
 * values already reach their limits.
 */
#pragma once

#include <string>

#include "ruleruntime/interfaces/MetaWerte.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"
#include "support/IdentifierText.h"
#include "support/Thrown.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {

using namespace std::string_literals;

// The two years differ, so a result shows which of them it was made with.
inline constexpr DatenartBeschreibung testDatenart = {.datenart = "test",
                                                      .langName = "Testformular",
                                                      .anwendung = "app",
                                                      .vz = 2017,
                                                      .jahrFuerDatumsErgaenzung = 2016,
                                                      .version = "1.2",
                                                      .ktVersion = "30.1",
                                                      .maxAnzahlUsb = 2};

// Three digits and no decimals: 999 fits, 1000 does not.
inline constexpr ZahlFormat ganzeZahl = {
    .vorzeichen = true, .nullErlaubt = true, .vorkommastellen = 3, .nachkommastellen = 0, .maxNachkommastellen = 0};
// Five digits before the comma: 99999,00 fits, 100000,00 does not.
inline constexpr ZahlFormat betragMitCent = {.vorzeichen = true,
                                             .nullErlaubt = true,
                                             .vorkommastellen = 5,
                                             .nachkommastellen = 2,
                                             .maxNachkommastellen = 2,
                                             .geldbetrag = true};
inline constexpr StringFormat kurzerText = {.pruefMaxLaenge = 8, .minLaenge = 1, .maxLaenge = 8};
inline constexpr VordefiniertFormat steuernummer = {.minLaenge = 13, .maxLaenge = 13, .typName = "Steuernummer"};

// The vector needs 256 entries, one for each value a byte can have.
inline void erlaubeAlleZeichen(MetaDatenartVZApp& modell) {
    modell.getValidierung().setErlaubteZeichen(std::vector<bool>(256, true));
}

}  // namespace tabrelrules_30_0
