#pragma once

#include "ruleruntime/meta/MetaDatenartVZApp.h"

namespace zorv::test {

/// The meta model of a small form: the sheets Zweites and Erstes (in this order), the Vorsatz, and ESt1A with the
/// inserted fields. Its first page has the fields 0100070 and 0100080.
inline const tabrelrules_30_0::IMetaDatenartVZApp& testForm() {
    using namespace tabrelrules_30_0;
    static const MetaDatenartVZApp form = [] {
        const ContainerBeschreibung container[] = {
            {"/Zweites", 99}, {"/Zweites/Teil"},  {"/Erstes", 99},
            {"/Erstes/Teil"}, {"/Vorsatzdat", 1}, {"/Vorsatzdat/Vorsatzdaten"},
            {"/ESt1A", 1},    {"/ESt1A/Angaben"},
        };
        std::vector<FeldBeschreibung> felder = {
            {.pfad = "/Erstes/Teil/101", .formatKennzeichen = "NX"},
            {.pfad = "/Erstes/Teil/102", .formatKennzeichen = "C"},
            {.pfad = "/Zweites/Teil/201", .formatKennzeichen = "D"},
            {.pfad = "/ESt1A/Angaben/0100070", .eingefuegtKennzeichen = "J", .ersteSeiteFeld = true},
            {.pfad = "/ESt1A/Angaben/0100080", .ersteSeiteFeld = true},
        };
        for (const char* pfad : {"/ESt1A/Angaben/0100071", "/ESt1A/Angaben/0100072", "/ESt1A/Angaben/0100073",
                                 "/ESt1A/Angaben/0100074", "/ESt1A/Angaben/0100075", "/ESt1A/Angaben/0100076"}) {
            felder.push_back({.pfad = pfad, .eingefuegtKennzeichen = "P"});
        }
        std::vector<std::string> vorsatz = {"AbsName",      "AbsOrt",  "AbsPlz",    "AbsStr",   "Erstelldatum",
                                            "Erstellzeit",  "ID",      "IDEhefrau", "ordNrArt", "StNr",
                                            "unterfallart", "vorgang", "Zeitraum"};
        for (std::string& pfad : vorsatz) felder.push_back({.pfad = pfad.insert(0, "/Vorsatzdat/Vorsatzdaten/")});

        int nummer = 0;
        for (FeldBeschreibung& feld : felder) {
            feld.nummer = ++nummer;
            feld.name = letzterPfadteil(feld.pfad);
        }
        return MetaDatenartVZApp({.datenart = "Test", .vz = 2017}, felder, {}, container);
    }();
    return form;
}

}  // namespace zorv::test
