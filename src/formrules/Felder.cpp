/*
 * Binds the speaking names of Person and Vorsatz to the reference strings through which the rules
 * name a field. A reference begins with the field's name as it stands in the field table, so the
 * two must change together, and a comma joins several fields into one list. The objects are const
 * at namespace scope and have external linkage only because the included header declares them
 * extern first.
 */
#include "formrules/Felder.h"

namespace zorv_k7v_2017 {

// abschnitt equals the first path segment of these fields in the table, /k7v_EM. The range 1-20 of
// uebernehmer covers the 20 rows that maxZeile gives field 2910182. The last two lists repeat ids
// from above, so 2910121 stands in three places here.
const Person personA{
    .abschnitt = "k7v_EM",
    .name = "2910001@e@1@1",
    .vorname = "2910002@e@1@1",
    .einkunftsart = "2910041@e@1@1",
    .betriebsbezeichnung = "2910051@e@1@1",
    .gewinn = "2910061@e@1@1",
    .beguenstigterVeraeusserungsgewinn = "2910081@e@1@1",
    .entnahmen = "2910101@e@1@1",
    .beguenstigungsbetrag = "2910121@e@1@1",
    .steuerpflichtigerGewinn = "2910131@e@1@1",
    .entnahmenErbschaftsteuer = "2910141@e@1@1",
    .buchwerte = "2910151@e@1@1",
    .uebertragungsart = "2910171@e@1@1",
    .uebertragungsdatum = "2910172@e@1@1",
    .uebernehmer = "2910182@e@1@1-20",
    .veraeusserung = "2910191@e@1@1",
    .einbringung = "2910201@e@1@1",
    .uebertragungAufKoerperschaft = "2912201@e@1@1",
    .wechselDerGewinnermittlung = "2910211@e@1@1",
    .uebertragungAufMitunternehmerschaft = "2912401@e@1@1",
    .beantragteNachversteuerung = "2910221@e@1@1",
    .angabenZurBeguenstigung = "2910121@e@1@1,2910131@e@1@1",
    .beguenstigteGewinnteile = "2910081@e@1@1,2910121@e@1@1",
};

// Each id is that of personA with 292 instead of 291 at the front: 2910061 becomes 2920061, and
// 2912401 becomes 2922401.
const Person personB{
    .abschnitt = "k7v_EF",
    .name = "2920001@e@1@1",
    .vorname = "2920002@e@1@1",
    .einkunftsart = "2920041@e@1@1",
    .betriebsbezeichnung = "2920051@e@1@1",
    .gewinn = "2920061@e@1@1",
    .beguenstigterVeraeusserungsgewinn = "2920081@e@1@1",
    .entnahmen = "2920101@e@1@1",
    .beguenstigungsbetrag = "2920121@e@1@1",
    .steuerpflichtigerGewinn = "2920131@e@1@1",
    .entnahmenErbschaftsteuer = "2920141@e@1@1",
    .buchwerte = "2920151@e@1@1",
    .uebertragungsart = "2920171@e@1@1",
    .uebertragungsdatum = "2920172@e@1@1",
    .uebernehmer = "2920182@e@1@1-20",
    .veraeusserung = "2920191@e@1@1",
    .einbringung = "2920201@e@1@1",
    .uebertragungAufKoerperschaft = "2922201@e@1@1",
    .wechselDerGewinnermittlung = "2920211@e@1@1",
    .uebertragungAufMitunternehmerschaft = "2922401@e@1@1",
    .beantragteNachversteuerung = "2920221@e@1@1",
    .angabenZurBeguenstigung = "2920121@e@1@1,2920131@e@1@1",
    .beguenstigteGewinnteile = "2920081@e@1@1,2920121@e@1@1",
};

// These fields go by words instead of numbers, in the exact spelling of the table's name entries:
// ordNrArt, but Erstelldatum.
const Vorsatz vorsatz{
    .ordnungsnummerArt = "ordNrArt@-2@1@1",
    .unterfallart = "unterfallart@-2@1@1",
    .vorgang = "vorgang@-2@1@1",
    .erstelldatum = "Erstelldatum@-2@1@1",
    .erstellzeit = "Erstellzeit@-2@1@1",
    .steuernummer = "StNr@-2@1@1",
    .idNr = "ID@-2@1@1",
    .idNrEhefrau = "IDEhefrau@-2@1@1",
    .zeitraum = "Zeitraum@-2@1@1",
    .absenderName = "AbsName@-2@1@1",
    .absenderStrasse = "AbsStr@-2@1@1",
    .absenderOrt = "AbsOrt@-2@1@1",
};

}  // namespace zorv_k7v_2017
