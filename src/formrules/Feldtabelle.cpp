/*
 * Holds the form's fields as one constant array and hands out a copy of it as a vector. Each entry
 * ties a field's name and path to a format from Feldformate.h, its line on the form and, for the
 * two persons' sheets, a label from the namespace text. The array runs from the inserted main form
 * fields through sheet A and sheet B to the Vorsatz, and nummer equals the position in it, 0 to
 * 73. Labels are written once as druckText; erzeugeFeldtabelle then copies them to
 * oberflaechenText, so entries need not state them twice.
 */
#include "formrules/Feldtabelle.h"

#include "formrules/Feldformate.h"
#include "util/Latin9.h"

namespace zorv_k7v_2017 {
namespace {

using namespace tabrelrules_30_0;

/// The labels. Where those of the two persons differ, they do so on the form.
namespace text {
constexpr std::string_view name = "Name";
constexpr std::string_view vorname = "Vorname";
// The numbers named here must agree with the pairs in Feldformate.h, where einkunftsarten and
// einkunftsartNamen list them in another order: there "2" comes first, but it is Gewerbebetrieb in
// both places. Whoever adds a kind of income has to extend this text and both arrays.
constexpr std::string_view einkunftsart =
    "Einkunftsart: 1 = Land- und Forstwirtschaft; 2 = Gewerbebetrieb; 3 = Selbständige Arbeit"_l9;
constexpr std::string_view betriebsbezeichnung = "Betriebsbezeichnung";
constexpr std::string_view gewinn =
    "Gewinn nach § 4 Absatz 1 Satz 1 oder § 5 EStG (bei Land- und Forstwirten: Gewinn des Veranlagungszeitraums)"_l9;
// Two kinds of line number meet in this text: the three mentions of Zeile 35 point to the forms G,
// L and S, while Zeile 6 is the profit on this sheet. Renumbering this form therefore affects only
// the last one. Person has no member for this field, 2910071 or 2920071.
constexpr std::string_view ausserordentlicheEinkuenfte =
    "Gewinn aus der Veräußerung / Aufgabe eines Teilbetriebs, für den der Freibetrag nach § 16 Absatz 4 EStG nicht beantragt wird oder nicht zu gewähren ist (in Zeile 35 der Anlage G, in Zeile 35 der Anlage L oder in Zeile 35 der Anlage S enthalten) und übrige außerordentliche Einkünfte im Sinne des § 34 Absatz 1 EStG (in Zeile 6 enthalten)"_l9;
constexpr std::string_view beguenstigterVeraeusserungsgewinn =
    "Gewinn aus der Veräußerung / Aufgabe eines Teilbetriebs, für den § 16 Absatz 4 oder § 34 Absatz 3 EStG in Anspruch genommen wird (in Zeile 6 enthalten)"_l9;
constexpr std::string_view leistungsverguetungen =
    "Steuerpflichtiger Teil der Leistungsvergütungen im Sinne des § 18 Absatz 1 Nummer 4 EStG (in Zeile 6 enthalten)"_l9;
constexpr std::string_view entnahmen =
    "Entnahmen des Wirtschaftsjahrs (bei Land- und Forstwirten: im Veranlagungszeitraum)";
constexpr std::string_view einlagen =
    "Einlagen des Wirtschaftsjahrs (bei Land- und Forstwirten: im Veranlagungszeitraum)";
constexpr std::string_view beguenstigungsbetrag =
    "Von dem nicht entnommenen Gewinn soll folgender Betrag ermäßigt besteuert werden"_l9;
constexpr std::string_view steuerpflichtigerGewinn =
    "Steuerpflichtiger Gewinn (einschließlich Veräußerungsgewinn vor Abzug des Freibetrags nach § 16 Absatz 4 EStG)"_l9;
constexpr std::string_view entnahmenErbschaftsteuer =
    "Entnahmen für Erbschaft- / Schenkungsteuer im Sinne des § k7v Absatz 4 Satz 3 EStG - gegebenenfalls anteilig für diesen Betrieb - (in Zeile 10 enthalten)"_l9;
constexpr std::string_view buchwerte =
    "Bei Antrag nach § k7v Absatz 5 Satz 2 EStG: Buchwerte von übertragenen oder überführten Wirtschaftsgütern nach § 6 Absatz 5 EStG"_l9;
constexpr std::string_view wirtschaftsgueter =
    "Bezeichnung der laut Zeile 15 übertragenen oder überführten Wirtschaftsgüter, des übernehmenden Betriebs, Finanzamt und Steuernummer (Erläuterungen gegebenenfalls laut gesonderter Aufstellung)"_l9;
constexpr std::string_view uebertragungsart =
    "Der gesamte Betrieb / der Mitunternehmeranteil wurde übertragen / zum Buchwert eingebracht nach: (1 = § 6 Absatz 3 EStG; 2 = § 24 UmwStG)"_l9;
constexpr std::string_view uebertragungsdatum = "Datum der Übertragung / Einbringung"_l9;
constexpr std::string_view veraeusserung =
    "Der Betrieb / der Mitunternehmeranteil wurde veräußert oder aufgegeben (1 = Ja)"_l9;
constexpr std::string_view einbringung =
    "Einbringung des Betriebs oder Mitunternehmeranteils in eine Kapitalgesellschaft oder Genossenschaft oder Formwechsel einer Personengesellschaft in eine Kapitalgesellschaft oder Genossenschaft (1 = Ja)";
constexpr std::string_view wechselDerGewinnermittlung =
    "Der Gewinn wird nicht mehr nach § 4 Absatz 1 oder § 5 EStG ermittelt (1 = Ja)"_l9;
constexpr std::string_view beantragteNachversteuerung =
    "Antrag auf Nachversteuerung nach § k7v Absatz 6 Satz 1 Nummer 5 EStG in Höhe von"_l9;
constexpr std::string_view uebernehmer =
    "In den Fällen des § 6 Absatz 3 EStG: Name der übernehmenden Person des Betriebs / Mitunternehmeranteils laut Zeile 17"_l9;
constexpr std::string_view uebernehmerIdNr = "Identifikationsnummer der übernehmenden Person"_l9;
constexpr std::string_view uebertragungAufKoerperschaft =
    "Unentgeltliche Übertragung eines Betriebs oder Mitunternehmeranteils nach § 6 Absatz 3 EStG auf eine Körperschaft, Personenvereinigung oder Vermögensmasse im Sinne des § 1 Absatz 1 KStG (1 = Ja)"_l9;
constexpr std::string_view uebertragungAufMitunternehmerschaftA =
    "Unentgeltliche Übertragung eines Betriebs oder Mitunternehmeranteils nach § 6 Absatz 3 EStG auf eine Mitunternehmerschaft. Höhe des nachversteuerungspflichtigen Betrages"_l9;
constexpr std::string_view uebertragungAufMitunternehmerschaftB =
    "Unentgeltliche Übertragung eines Betriebs oder Mitunternehmeranteils nach § 6 Absatz. 3 EStG auf eine Mitunternehmerschaft. Höhe des nachversteuerungspflichtigen Betrages"_l9;
constexpr std::string_view uebernommenMitWirtschaftsguetern =
    "Auf den Betrieb / Mitunternehmeranteil laut Zeile 5 übertragener nachversteuerungspflichtiger Betrag nach § k7v Absatz 5 Satz 2 EStG"_l9;
constexpr std::string_view uebernommenMitBetriebA =
    "Nachversteuerungspflichtiger Betrag aufgrund einer Übertragung / Einbringung eines Betriebs oder Mitunternehmeranteils nach § k7v Absatz 7 EStG "_l9;
constexpr std::string_view uebernommenMitBetriebB =
    "Nachversteuerungspflichtiger Betrag aufgrund einer Übertragung / Einbringung eines Betriebs oder Mitunternehmeranteils nach § k7v Absatz 7 EStG"_l9;
}  // namespace text

// clang-format off
constexpr FeldBeschreibung felder[] = {
    // The fields of the main form that the processing inserts
    {.nummer = 0, .name = "0100070", .pfad = "/ESt1A/Allgemeine_Angaben/0100070",
     .format = formate::freitext, .formatKennzeichen = "C", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "J", .ersteSeiteFeld = true},
    {.nummer = 1, .name = "0100071", .pfad = "/ESt1A/Allgemeine_Angaben/0100071",
     .format = formate::freitext, .formatKennzeichen = "C", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "J", .ersteSeiteFeld = true},
    {.nummer = 2, .name = "0100072", .pfad = "/ESt1A/Allgemeine_Angaben/0100072",
     .format = formate::freitext, .formatKennzeichen = "C", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "J", .ersteSeiteFeld = true},
    {.nummer = 3, .name = "0100073", .pfad = "/ESt1A/Allgemeine_Angaben/0100073",
     .format = formate::freitext, .formatKennzeichen = "C", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "J", .ersteSeiteFeld = true},
    {.nummer = 4, .name = "0100074", .pfad = "/ESt1A/Allgemeine_Angaben/0100074",
     .format = formate::freitext, .formatKennzeichen = "C", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "J", .ersteSeiteFeld = true},
    {.nummer = 5, .name = "0100075", .pfad = "/ESt1A/Allgemeine_Angaben/0100075",
     .format = formate::freitext, .formatKennzeichen = "C", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "J", .ersteSeiteFeld = true},
    {.nummer = 6, .name = "0100076", .pfad = "/ESt1A/Allgemeine_Angaben/0100076",
     .format = formate::jaNein, .formatKennzeichen = "Y", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "J", .ersteSeiteFeld = true},

    // The sheet of the taxpayer, the husband or person A
    {.nummer = 7, .name = "2910001", .pfad = "/k7v_EM/Allgemeine_Angaben/2910001",
     .format = formate::freitext, .formatKennzeichen = "C", .vordruckZeilennummer = "1",
     .druckText = text::name, .vordruckPflichtfeld = aufJedemBlatt},
    {.nummer = 8, .name = "2910002", .pfad = "/k7v_EM/Allgemeine_Angaben/2910002",
     .format = formate::freitext, .formatKennzeichen = "C", .vordruckZeilennummer = "2",
     .druckText = text::vorname},
    {.nummer = 9, .name = "2910041", .pfad = "/k7v_EM/Allgemeine_Angaben/2910041",
     .format = formate::einkunftsart, .formatKennzeichen = "H", .vordruckZeilennummer = "4",
     .kz = "1,1,11", .sb = "1,1,20", .druckText = text::einkunftsart, .vordruckPflichtfeld = aufJedemBlatt},
    {.nummer = 10, .name = "2910051", .pfad = "/k7v_EM/Allgemeine_Angaben/2910051",
     .format = formate::kurztext, .formatKennzeichen = "C", .vordruckZeilennummer = "5",
     .kz = "1,1,10", .sb = "1,1,20", .druckText = text::betriebsbezeichnung, .vordruckPflichtfeld = aufJedemBlatt},
    {.nummer = 11, .name = "2910061", .pfad = "/k7v_EM/Beguenstigungsbetrag/2910061",
     .format = formate::betragMitVorzeichen, .formatKennzeichen = "N", .vordruckZeilennummer = "6",
     .kz = "1,1,20", .sb = "1,1,20", .druckText = text::gewinn},
    {.nummer = 12, .name = "2910071", .pfad = "/k7v_EM/Beguenstigungsbetrag/2910071",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "7",
     .kz = "1,1,21", .sb = "1,1,20", .druckText = text::ausserordentlicheEinkuenfte},
    {.nummer = 13, .name = "2910081", .pfad = "/k7v_EM/Beguenstigungsbetrag/2910081",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "8",
     .kz = "1,1,22", .sb = "1,1,20", .druckText = text::beguenstigterVeraeusserungsgewinn},
    {.nummer = 14, .name = "2910091", .pfad = "/k7v_EM/Beguenstigungsbetrag/2910091",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "9",
     .kz = "1,1,23", .sb = "1,1,20", .druckText = text::leistungsverguetungen},
    {.nummer = 15, .name = "2910101", .pfad = "/k7v_EM/Beguenstigungsbetrag/2910101",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "10",
     .kz = "1,1,24", .sb = "1,1,20", .druckText = text::entnahmen},
    {.nummer = 16, .name = "2910111", .pfad = "/k7v_EM/Beguenstigungsbetrag/2910111",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "11",
     .kz = "1,1,25", .sb = "1,1,20", .druckText = text::einlagen},
    {.nummer = 17, .name = "2910121", .pfad = "/k7v_EM/Beguenstigungsbetrag/2910121",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "12",
     .kz = "1,1,26", .sb = "1,1,20", .druckText = text::beguenstigungsbetrag},
    {.nummer = 18, .name = "2910131", .pfad = "/k7v_EM/Beguenstigungsbetrag/2910131",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "13",
     .kz = "1,1,27", .sb = "1,1,20", .druckText = text::steuerpflichtigerGewinn},
    {.nummer = 19, .name = "2910141", .pfad = "/k7v_EM/Nachversteuerung/2910141",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "14",
     .kz = "1,1,30", .sb = "1,1,20", .druckText = text::entnahmenErbschaftsteuer},
    {.nummer = 20, .name = "2910151", .pfad = "/k7v_EM/Nachversteuerung/2910151",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "15",
     .kz = "1,1,31", .sb = "1,1,20", .druckText = text::buchwerte},
    {.nummer = 21, .name = "2910161", .pfad = "/k7v_EM/Nachversteuerung/2910161",
     .format = formate::freitext, .formatKennzeichen = "C", .vordruckZeilennummer = "16",
     .druckText = text::wirtschaftsgueter},
    {.nummer = 22, .name = "2910171", .pfad = "/k7v_EM/Nachversteuerung/2910171",
     .format = formate::uebertragungsart, .formatKennzeichen = "H", .vordruckZeilennummer = "17",
     .kz = "1,1,35", .sb = "1,1,20", .druckText = text::uebertragungsart},
    {.nummer = 23, .name = "2910172", .pfad = "/k7v_EM/Nachversteuerung/2910172",
     .format = formate::datum, .formatKennzeichen = "D", .vordruckZeilennummer = "17",
     .kz = "1,1,14", .sb = "1,1,20", .druckText = text::uebertragungsdatum},
    {.nummer = 24, .name = "2910191", .pfad = "/k7v_EM/Nachversteuerung/2910191",
     .format = formate::ja, .formatKennzeichen = "J", .vordruckZeilennummer = "20",
     .kz = "1,1,34", .sb = "1,1,20", .druckText = text::veraeusserung},
    {.nummer = 25, .name = "2910201", .pfad = "/k7v_EM/Nachversteuerung/2910201",
     .format = formate::ja, .formatKennzeichen = "J", .vordruckZeilennummer = "21",
     .kz = "1,1,34", .sb = "1,1,20", .druckText = text::einbringung},
    {.nummer = 26, .name = "2910211", .pfad = "/k7v_EM/Nachversteuerung/2910211",
     .format = formate::ja, .formatKennzeichen = "J", .vordruckZeilennummer = "23",
     .kz = "1,1,34", .sb = "1,1,20", .druckText = text::wechselDerGewinnermittlung},
    {.nummer = 27, .name = "2910221", .pfad = "/k7v_EM/Nachversteuerung/2910221",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "25",
     .kz = "1,1,33", .sb = "1,1,20", .druckText = text::beantragteNachversteuerung},
    {.nummer = 28, .name = "2910182", .pfad = "/k7v_EM/Nachversteuerung/2910182",
     .format = formate::kurztext, .formatKennzeichen = "C", .maxZeile = 20, .vordruckZeilennummer = "18",
     .kz = "1,1,40", .sb = "1,1,20", .druckText = text::uebernehmer},
    {.nummer = 29, .name = "2910192", .pfad = "/k7v_EM/Nachversteuerung/2910192",
     .format = formate::idNr, .formatKennzeichen = "I", .maxZeile = 20, .vordruckZeilennummer = "19",
     .druckText = text::uebernehmerIdNr},
    {.nummer = 30, .name = "2912201", .pfad = "/k7v_EM/Nachversteuerung/2912201",
     .format = formate::ja, .formatKennzeichen = "J", .vordruckZeilennummer = "22",
     .kz = "1,1,34", .sb = "1,1,20", .druckText = text::uebertragungAufKoerperschaft},
    {.nummer = 31, .name = "2912401", .pfad = "/k7v_EM/Nachversteuerung/2912401",
     .format = formate::betragOhneNull, .formatKennzeichen = "G", .vordruckZeilennummer = "24",
     .kz = "1,1,38", .sb = "1,1,20", .druckText = text::uebertragungAufMitunternehmerschaftA},
    {.nummer = 32, .name = "2910241", .pfad = "/k7v_EM/Uebernahme_eines_nachversteuerungspflichtigen_Betrags/2910241",
     .format = formate::betragOhneNull, .formatKennzeichen = "G", .vordruckZeilennummer = "26",
     .kz = "1,1,36", .sb = "1,1,20", .druckText = text::uebernommenMitWirtschaftsguetern},
    {.nummer = 33, .name = "2910251", .pfad = "/k7v_EM/Uebernahme_eines_nachversteuerungspflichtigen_Betrags/2910251",
     .format = formate::betragOhneNull, .formatKennzeichen = "G", .vordruckZeilennummer = "27",
     .kz = "1,1,37", .sb = "1,1,20", .druckText = text::uebernommenMitBetriebA},

    // The sheet of the wife or person B
    {.nummer = 34, .name = "2920001", .pfad = "/k7v_EF/Allgemeine_Angaben/2920001",
     .format = formate::freitext, .formatKennzeichen = "C", .vordruckZeilennummer = "1",
     .druckText = text::name, .vordruckPflichtfeld = aufJedemBlatt},
    {.nummer = 35, .name = "2920002", .pfad = "/k7v_EF/Allgemeine_Angaben/2920002",
     .format = formate::freitext, .formatKennzeichen = "C", .vordruckZeilennummer = "2",
     .druckText = text::vorname},
    {.nummer = 36, .name = "2920041", .pfad = "/k7v_EF/Allgemeine_Angaben/2920041",
     .format = formate::einkunftsart, .formatKennzeichen = "H", .vordruckZeilennummer = "4",
     .kz = "1,1,11", .sb = "1,1,30", .druckText = text::einkunftsart, .vordruckPflichtfeld = aufJedemBlatt},
    {.nummer = 37, .name = "2920051", .pfad = "/k7v_EF/Allgemeine_Angaben/2920051",
     .format = formate::kurztext, .formatKennzeichen = "C", .vordruckZeilennummer = "5",
     .kz = "1,1,10", .sb = "1,1,30", .druckText = text::betriebsbezeichnung, .vordruckPflichtfeld = aufJedemBlatt},
    {.nummer = 38, .name = "2920061", .pfad = "/k7v_EF/Beguenstigungsbetrag/2920061",
     .format = formate::betragMitVorzeichen, .formatKennzeichen = "N", .vordruckZeilennummer = "6",
     .kz = "1,1,20", .sb = "1,1,30", .druckText = text::gewinn},
    {.nummer = 39, .name = "2920071", .pfad = "/k7v_EF/Beguenstigungsbetrag/2920071",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "7",
     .kz = "1,1,21", .sb = "1,1,30", .druckText = text::ausserordentlicheEinkuenfte},
    {.nummer = 40, .name = "2920081", .pfad = "/k7v_EF/Beguenstigungsbetrag/2920081",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "8",
     .kz = "1,1,22", .sb = "1,1,30", .druckText = text::beguenstigterVeraeusserungsgewinn},
    {.nummer = 41, .name = "2920091", .pfad = "/k7v_EF/Beguenstigungsbetrag/2920091",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "9",
     .kz = "1,1,23", .sb = "1,1,30", .druckText = text::leistungsverguetungen},
    {.nummer = 42, .name = "2920101", .pfad = "/k7v_EF/Beguenstigungsbetrag/2920101",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "10",
     .kz = "1,1,24", .sb = "1,1,30", .druckText = text::entnahmen},
    {.nummer = 43, .name = "2920111", .pfad = "/k7v_EF/Beguenstigungsbetrag/2920111",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "11",
     .kz = "1,1,25", .sb = "1,1,30", .druckText = text::einlagen},
    {.nummer = 44, .name = "2920121", .pfad = "/k7v_EF/Beguenstigungsbetrag/2920121",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "12",
     .kz = "1,1,26", .sb = "1,1,30", .druckText = text::beguenstigungsbetrag},
    {.nummer = 45, .name = "2920131", .pfad = "/k7v_EF/Beguenstigungsbetrag/2920131",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "13",
     .kz = "1,1,27", .sb = "1,1,30", .druckText = text::steuerpflichtigerGewinn},
    {.nummer = 46, .name = "2920141", .pfad = "/k7v_EF/Nachversteuerung/2920141",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "14",
     .kz = "1,1,30", .sb = "1,1,30", .druckText = text::entnahmenErbschaftsteuer},
    {.nummer = 47, .name = "2920151", .pfad = "/k7v_EF/Nachversteuerung/2920151",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "15",
     .kz = "1,1,31", .sb = "1,1,30", .druckText = text::buchwerte},
    {.nummer = 48, .name = "2920161", .pfad = "/k7v_EF/Nachversteuerung/2920161",
     .format = formate::freitext, .formatKennzeichen = "C", .vordruckZeilennummer = "16",
     .druckText = text::wirtschaftsgueter},
    {.nummer = 49, .name = "2920171", .pfad = "/k7v_EF/Nachversteuerung/2920171",
     .format = formate::uebertragungsart, .formatKennzeichen = "H", .vordruckZeilennummer = "17",
     .kz = "1,1,35", .sb = "1,1,30", .druckText = text::uebertragungsart},
    {.nummer = 50, .name = "2920191", .pfad = "/k7v_EF/Nachversteuerung/2920191",
     .format = formate::ja, .formatKennzeichen = "J", .vordruckZeilennummer = "20",
     .kz = "1,1,34", .sb = "1,1,30", .druckText = text::veraeusserung},
    {.nummer = 51, .name = "2920201", .pfad = "/k7v_EF/Nachversteuerung/2920201",
     .format = formate::ja, .formatKennzeichen = "J", .vordruckZeilennummer = "21",
     .kz = "1,1,34", .sb = "1,1,30", .druckText = text::einbringung},
    {.nummer = 52, .name = "2920211", .pfad = "/k7v_EF/Nachversteuerung/2920211",
     .format = formate::ja, .formatKennzeichen = "J", .vordruckZeilennummer = "23",
     .kz = "1,1,34", .sb = "1,1,30", .druckText = text::wechselDerGewinnermittlung},
    {.nummer = 53, .name = "2920221", .pfad = "/k7v_EF/Nachversteuerung/2920221",
     .format = formate::betrag, .formatKennzeichen = "U", .vordruckZeilennummer = "25",
     .kz = "1,1,33", .sb = "1,1,30", .druckText = text::beantragteNachversteuerung},
    {.nummer = 54, .name = "2920182", .pfad = "/k7v_EF/Nachversteuerung/2920182",
     .format = formate::kurztext, .formatKennzeichen = "C", .maxZeile = 20, .vordruckZeilennummer = "18",
     .kz = "1,1,40", .sb = "1,1,30", .druckText = text::uebernehmer},
    {.nummer = 55, .name = "2920192", .pfad = "/k7v_EF/Nachversteuerung/2920192",
     .format = formate::idNr, .formatKennzeichen = "I", .maxZeile = 20, .vordruckZeilennummer = "19",
     .druckText = text::uebernehmerIdNr},
    {.nummer = 56, .name = "2920172", .pfad = "/k7v_EF/Nachversteuerung/2920172",
     .format = formate::datum, .formatKennzeichen = "D", .vordruckZeilennummer = "17",
     .kz = "1,1,14", .sb = "1,1,30", .druckText = text::uebertragungsdatum},
    {.nummer = 57, .name = "2922201", .pfad = "/k7v_EF/Nachversteuerung/2922201",
     .format = formate::ja, .formatKennzeichen = "J", .vordruckZeilennummer = "22",
     .kz = "1,1,34", .sb = "1,1,30", .druckText = text::uebertragungAufKoerperschaft},
    {.nummer = 58, .name = "2922401", .pfad = "/k7v_EF/Nachversteuerung/2922401",
     .format = formate::betragOhneNull, .formatKennzeichen = "G", .vordruckZeilennummer = "24",
     .kz = "1,1,38", .sb = "1,1,30", .druckText = text::uebertragungAufMitunternehmerschaftB},
    {.nummer = 59, .name = "2920241", .pfad = "/k7v_EF/Uebernahme_eines_nachversteuerungspflichtigen_Betrags/2920241",
     .format = formate::betragOhneNull, .formatKennzeichen = "G", .vordruckZeilennummer = "26",
     .kz = "1,1,36", .sb = "1,1,30", .druckText = text::uebernommenMitWirtschaftsguetern},
    {.nummer = 60, .name = "2920251", .pfad = "/k7v_EF/Uebernahme_eines_nachversteuerungspflichtigen_Betrags/2920251",
     .format = formate::betragOhneNull, .formatKennzeichen = "G", .vordruckZeilennummer = "27",
     .kz = "1,1,37", .sb = "1,1,30", .druckText = text::uebernommenMitBetriebB},

    // The Vorsatz
    {.nummer = 61, .name = "ordNrArt", .pfad = "/Vorsatzdat/Vorsatzdaten/ordNrArt",
     .format = formate::ordnungsnummerArt, .formatKennzeichen = "C", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "E", .vordruckPflichtfeld = aufJedemBlatt, .pflichtfeld = aufJedemBlatt,
     .globalesPflichtfeld = true},
    {.nummer = 62, .name = "unterfallart", .pfad = "/Vorsatzdat/Vorsatzdaten/unterfallart",
     .format = formate::unterfallart, .formatKennzeichen = "O", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "E", .vordruckPflichtfeld = aufJedemBlatt, .pflichtfeld = aufJedemBlatt,
     .globalesPflichtfeld = true},
    {.nummer = 63, .name = "vorgang", .pfad = "/Vorsatzdat/Vorsatzdaten/vorgang",
     .format = formate::vorgang, .formatKennzeichen = "H", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "E", .vordruckPflichtfeld = aufJedemBlatt, .pflichtfeld = aufJedemBlatt,
     .globalesPflichtfeld = true},
    {.nummer = 64, .name = "Erstelldatum", .pfad = "/Vorsatzdat/Vorsatzdaten/Erstelldatum",
     .format = formate::erstelldatum, .formatKennzeichen = "O", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "E", .vordruckPflichtfeld = aufJedemBlatt, .pflichtfeld = aufJedemBlatt,
     .globalesPflichtfeld = true},
    {.nummer = 65, .name = "Erstellzeit", .pfad = "/Vorsatzdat/Vorsatzdaten/Erstellzeit",
     .format = formate::erstellzeit, .formatKennzeichen = "O", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "E", .vordruckPflichtfeld = aufJedemBlatt, .pflichtfeld = aufJedemBlatt,
     .globalesPflichtfeld = true},
    {.nummer = 66, .name = "StNr", .pfad = "/Vorsatzdat/Vorsatzdaten/StNr",
     .format = formate::steuernummer, .formatKennzeichen = "A", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "E"},
    {.nummer = 67, .name = "ID", .pfad = "/Vorsatzdat/Vorsatzdaten/ID",
     .format = formate::idNr, .formatKennzeichen = "I", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "E"},
    {.nummer = 68, .name = "IDEhefrau", .pfad = "/Vorsatzdat/Vorsatzdaten/IDEhefrau",
     .format = formate::idNr, .formatKennzeichen = "I", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "E"},
    {.nummer = 69, .name = "Zeitraum", .pfad = "/Vorsatzdat/Vorsatzdaten/Zeitraum",
     .format = formate::zeitraum, .formatKennzeichen = "O", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "E", .vordruckPflichtfeld = aufJedemBlatt, .pflichtfeld = aufJedemBlatt,
     .globalesPflichtfeld = true},
    {.nummer = 70, .name = "AbsName", .pfad = "/Vorsatzdat/Vorsatzdaten/AbsName",
     .format = formate::absenderName, .formatKennzeichen = "C", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "E", .vordruckPflichtfeld = aufJedemBlatt, .pflichtfeld = aufJedemBlatt,
     .globalesPflichtfeld = true},
    {.nummer = 71, .name = "AbsStr", .pfad = "/Vorsatzdat/Vorsatzdaten/AbsStr",
     .format = formate::absenderStrasse, .formatKennzeichen = "C", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "E", .vordruckPflichtfeld = aufJedemBlatt, .pflichtfeld = aufJedemBlatt,
     .globalesPflichtfeld = true},
    {.nummer = 72, .name = "AbsPlz", .pfad = "/Vorsatzdat/Vorsatzdaten/AbsPlz",
     .format = formate::absenderPlz, .formatKennzeichen = "O", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "E"},
    {.nummer = 73, .name = "AbsOrt", .pfad = "/Vorsatzdat/Vorsatzdaten/AbsOrt",
     .format = formate::absenderOrt, .formatKennzeichen = "C", .vordruckZeilennummer = "0",
     .eingefuegtKennzeichen = "E", .vordruckPflichtfeld = aufJedemBlatt, .pflichtfeld = aufJedemBlatt,
     .globalesPflichtfeld = true},
};
// clang-format on

}  // namespace

// Returns a vector of its own on each call, so a caller can change the entries without touching
// the constant array. The label constants are views of text with static lifetime and stay valid
// after the call.
std::vector<FeldBeschreibung> erzeugeFeldtabelle() {
    // The array's bounds give the size, at present 74 entries, so a new entry needs no count to be
    // adjusted. The copy is also needed because the array is constexpr and the loop below writes
    // to the entries.
    std::vector<FeldBeschreibung> tabelle(std::begin(felder), std::end(felder));
    // Runs over every entry and replaces whatever oberflaechenText held, so a different text
    // written into an entry of the array would be lost here. For 2910001 both texts become "Name".
    // The main form fields and those of the Vorsatz, 0 to 6 and 61 to 73, set no druckText, so its
    // default is copied.
    for (FeldBeschreibung& feld : tabelle) feld.oberflaechenText = feld.druckText;
    // The order of the array is kept, so at this point tabelle[i].nummer equals i: tabelle[7] is
    // 2910001 and tabelle[34] is 2920001. An entry inserted in the middle shifts those after it,
    // and their nummer has to be raised by hand to keep this.
    return tabelle;
}

}  // namespace zorv_k7v_2017
