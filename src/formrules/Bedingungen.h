#pragma once

#include "formrules/Blatt.h"

// The conditions of the rules. Each holds where the declaration is wrong.

namespace zorv_k7v_2017 {

// On the declaration as a whole

bool keinBlatt(const Blatt& blatt);
bool bescheidabholungGewuenscht(const Blatt& blatt);

// On a sheet of either person

template <Feld Person::*pflichtfeld>
bool fehltAufBlatt(const Blatt& blatt) {
    return blatt.vorhanden() && blatt.leer(pflichtfeld);
}

bool vornameOhneName(const Blatt& blatt);
bool beguenstigungUnvollstaendig(const Blatt& blatt);
bool beguenstigungOhneGewinn(const Blatt& blatt);
bool gewinnKleinerAlsSeineTeile(const Blatt& blatt);
bool erbschaftsteuerOhneEntnahmen(const Blatt& blatt);
bool erbschaftsteuerUeberEntnahmen(const Blatt& blatt);
bool uebernehmerOhneUnentgeltlicheUebertragung(const Blatt& blatt);
bool unentgeltlicheUebertragungOhneUebernehmer(const Blatt& blatt);
bool datumOhneUebertragung(const Blatt& blatt);
bool uebertragungOhneDatum(const Blatt& blatt);
bool uebertragungAusserhalbDesJahres(const Blatt& blatt);
bool zwangsnachversteuerungNebenAnderenAngaben(const Blatt& blatt);

// On the Vorsatz

template <Feld Vorsatz::*pflichtfeld>
bool fehlt(const Blatt& blatt) {
    return blatt.leer(pflichtfeld);
}

template <Feld Vorsatz::*unerlaubtesFeld>
bool angegeben(const Blatt& blatt) {
    return blatt.gefuellt(unerlaubtesFeld);
}

bool zeitraumIstNichtDasJahr(const Blatt& blatt);
bool steuernummerAngekuendigtUndNichtAngegeben(const Blatt& blatt);

}  // namespace zorv_k7v_2017
