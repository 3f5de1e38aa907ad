#pragma once

#include <string_view>

#include "ruleruntime/engine/Referenz.h"

// The fields that the rules read, under speaking names.

namespace zorv_k7v_2017 {

using Feld = tabrelrules_30_0::ReferenzListe;

/// The fields of one person's sheet, with their lines on the form.
struct Person {
    std::string_view abschnitt;

    Feld name;                                 ///< 1
    Feld vorname;                              ///< 2
    Feld einkunftsart;                         ///< 4
    Feld betriebsbezeichnung;                  ///< 5
    Feld gewinn;                               ///< 6
    Feld beguenstigterVeraeusserungsgewinn;    ///< 8
    Feld entnahmen;                            ///< 10
    Feld beguenstigungsbetrag;                 ///< 12
    Feld steuerpflichtigerGewinn;              ///< 13
    Feld entnahmenErbschaftsteuer;             ///< 14
    Feld buchwerte;                            ///< 15
    Feld uebertragungsart;                     ///< 17
    Feld uebertragungsdatum;                   ///< 17
    Feld uebernehmer;                          ///< 18, all its rows
    Feld veraeusserung;                        ///< 20
    Feld einbringung;                          ///< 21
    Feld uebertragungAufKoerperschaft;         ///< 22
    Feld wechselDerGewinnermittlung;           ///< 23
    Feld uebertragungAufMitunternehmerschaft;  ///< 24
    Feld beantragteNachversteuerung;           ///< 25

    // Fields that a rule reads together.
    Feld angabenZurBeguenstigung;  ///< 12 and 13
    Feld beguenstigteGewinnteile;  ///< 8 and 12
};

/// The header of the declaration.
struct Vorsatz {
    Feld ordnungsnummerArt;
    Feld unterfallart;
    Feld vorgang;
    Feld erstelldatum;
    Feld erstellzeit;
    Feld steuernummer;
    Feld idNr;
    Feld idNrEhefrau;
    Feld zeitraum;
    Feld absenderName;
    Feld absenderStrasse;
    Feld absenderOrt;
};

/// The taxpayer, the husband or person A.
extern const Person personA;
/// The wife or person B.
extern const Person personB;
extern const Vorsatz vorsatz;

}  // namespace zorv_k7v_2017
