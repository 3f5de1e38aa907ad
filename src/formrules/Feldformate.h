/*
 * Describes as compile-time constants what a value of each kind of field may look like: its
 * length, digits, pattern or list of permitted values, and for some the message for a wrong value.
 * The field table picks one of these formats for each entry, so a change here reaches every field
 * that shares the format. Messages name the field through the placeholder $Feld$, and those with
 * characters outside ASCII carry the suffix _l9.
 */
#pragma once

#include "ruleruntime/formats/FormatSatz.h"
#include "ruleruntime/interfaces/FeldtypName.h"
#include "util/Latin9.h"

/// The formats of the form's fields.
namespace zorv_k7v_2017::formate {

using namespace tabrelrules_30_0;

// Sets the tested and the declared maximum from one number, so that the two cannot drift apart.
constexpr StringFormat textBis(int maxLaenge) {
    return {.pruefMaxLaenge = maxLaenge, .minLaenge = 1, .maxLaenge = maxLaenge};
}

// Shared by long entries such as the names and by the inserted fields 0100070 to 0100075.
inline constexpr StringFormat freitext = textBis(999);
// Used for the name of the business and for each row of the transferees.
inline constexpr StringFormat kurztext = textBis(33);

// Amounts are whole euros.
inline constexpr ZahlFormat betragMitVorzeichen{.vorzeichen = true,
                                                .nullErlaubt = true,
                                                .vorkommastellen = 12,
                                                .nachkommastellen = 0,
                                                .maxNachkommastellen = 0,
                                                .minLaenge = 1,
                                                .maxLaenge = 13,
                                                .geldbetrag = true};
// Without a sign, one character less is needed than above: 12 digits fill 12 characters there, and
// -999999999999 needs 13. Zero is a permitted entry here.
inline constexpr ZahlFormat betrag{.nullErlaubt = true,
                                   .vorkommastellen = 12,
                                   .nachkommastellen = 0,
                                   .maxNachkommastellen = 0,
                                   .minLaenge = 1,
                                   .maxLaenge = 12,
                                   .geldbetrag = true};
// Differs from betrag only in leaving nullErlaubt at its default. The table pairs it with the
// letter G, and betrag with U.
inline constexpr ZahlFormat betragOhneNull{.vorkommastellen = 12,
                                           .nachkommastellen = 0,
                                           .maxNachkommastellen = 0,
                                           .minLaenge = 1,
                                           .maxLaenge = 12,
                                           .geldbetrag = true};

// This is the notation of the transfer date, 31.12.2017; the Erstelldatum of the Vorsatz is
// written 20171231 and has its own format.
inline constexpr DatumFormat datum{.muster = "dd.MM.yyyy", .mindestjahrPruefen = true};
// Names a value for yes only, in line with the labels that say "1 = Ja".
inline constexpr JaFormat ja{.wertWahr = "1"};
// Has a value of its own for no; in the table only field 0100076 uses it.
inline constexpr JaNeinFormat jaNein{.wertWahr = "1", .wertFalsch = "2"};
// Serves the taxpayers' numbers in the Vorsatz as well as the 20 rows for the transferees'
// numbers.
inline constexpr VordefiniertFormat idNr{.minLaenge = 11, .maxLaenge = 11, .typName = feldtypName::IDNr};
inline constexpr VordefiniertFormat steuernummer{
    .minLaenge = 13, .maxLaenge = 13, .typName = feldtypName::Steuernummer};

// The order is that of the list, not of the numbers, and einkunftsartNamen must follow it position
// by position: "2" comes first and pairs with Gewerbebetrieb, "1" with Land- und Forstwirtschaft.
inline constexpr std::string_view einkunftsarten[] = {"2", "1", "3"};
inline constexpr std::string_view einkunftsartNamen[] = {"Gewerbebetrieb", "Land- und Forstwirtschaft",
                                                         "Selbständige Arbeit"_l9};
inline constexpr EnumerationFormat einkunftsart{.fehlertext = "Das Feld '$Feld$' enthält einen ungültigen Wert."_l9,
                                                .werte = einkunftsarten,
                                                .oberflaechenwerte = einkunftsartNamen};

// No display names go with these values; what 1 and 2 mean is told only by the label
// text::uebertragungsart.
inline constexpr std::string_view uebertragungsarten[] = {"1", "2"};
inline constexpr EnumerationFormat uebertragungsart{
    .fehlertext =
        "Bitte wählen Sie im Feld '$Feld$' einen zulässigen Wert aus. Es sind die Werte \"1\" und \"2\" erlaubt."_l9,
    .werte = uebertragungsarten};

// Those of the Vorsatz.

inline constexpr StringFormat ordnungsnummerArt{
    .pruefMaxLaenge = 1,
    .minLaenge = 1,
    .maxLaenge = 1,
    .muster = "S",
    .fehlertext =
        "Aktuell wird bei der Begünstigung des entnommenen Gewinns (§ k7v EStG) nur der Wert \"S\" im Feld '$Feld$' unterstützt."_l9};

// The pattern is the literal 13, so no other two-digit value matches it.
inline constexpr StringFormat unterfallart{
    .pruefMinLaenge = 2,
    .pruefMaxLaenge = 2,
    .minLaenge = 2,
    .maxLaenge = 2,
    .muster = "13",
    .fehlertext =
        "Bei der Begünstigung des entnommenen Gewinns (§ k7v EStG) ist die Unterfallart 13 im Feld '$Feld$' anzugeben."_l9};

// The value is text with a leading zero; "1" is not in the list.
inline constexpr std::string_view vorgaenge[] = {"01"};
inline constexpr EnumerationFormat vorgang{
    .fehlertext =
        "Bei der Begünstigung des entnommenen Gewinns (§ k7v EStG) ist der Vorgang \"01\" im Feld '$Feld$' zu verwenden."_l9,
    .werte = vorgaenge};

// The pattern takes four digits for the year, 01 to 12 for the month and 01 to 31 for the day:
// 20171231 matches, 20171331 does not.
inline constexpr StringFormat erstelldatum{
    .pruefMinLaenge = 8,
    .pruefMaxLaenge = 8,
    .minLaenge = 8,
    .maxLaenge = 8,
    .muster = R"(\d{4}((0[1-9])|(1[0-2]))((3[0-1])|(2[0-9])|(1[0-9])|(0[1-9])))",
    .fehlertext =
        "Das Erstelldatum ist im Feld '$Feld$' als gültiges 8-stelliges Datum im Format JJJJMMTT anzugeben."_l9};

// Hours run from 00 to 23, then the group for 00 to 59 applies twice, for minutes and seconds:
// 235959 matches, 240000 does not.
inline constexpr StringFormat erstellzeit{
    .pruefMaxLaenge = 999,
    .minLaenge = 6,
    .maxLaenge = 6,
    .muster = "(2[0-3]|[0-1][0-9])([0-5][0-9]){2}",
    .fehlertext =
        "Die Erstellzeit ist im Feld '$Feld$' als gültige 6-stellige Zeitangabe im Format hhmmss anzugeben."_l9};

// The pattern asks only for digits and the lengths fix their number at four, so 2017 fits and 17
// does not. Which years are accepted is not decided here.
inline constexpr StringFormat zeitraum{
    .pruefMinLaenge = 4,
    .pruefMaxLaenge = 4,
    .minLaenge = 4,
    .maxLaenge = 4,
    .muster = "[0-9]+",
    .fehlertext = "Der Veranlagungszeitraum ist im Feld '$Feld$' als 4-stellige Jahreszahl im Format JJJJ anzugeben."};

inline constexpr StringFormat absenderName = textBis(45);
inline constexpr StringFormat absenderStrasse = textBis(30);
inline constexpr StringFormat absenderOrt = textBis(29);
// The table does not make this field mandatory, unlike the other sender fields. That lets a
// foreign postal code go into absenderOrt, as the message asks.
inline constexpr StringFormat absenderPlz{
    .pruefMaxLaenge = 5,
    .minLaenge = 5,
    .maxLaenge = 5,
    .muster = "[0-9]{5}",
    .fehlertext =
        "Die Angabe der Absenderangabe \"Postleitzahl\"  im Feld '$Feld$' ist 5-stellig numerisch vorzunehmen. Bei Auslandspostleitzahlen lassen Sie bitte ggf. die Angabe der Postleitzahl in diesem Feld weg und nehmen Sie die Postleitzahl in die Angabe des Absenderortes mit auf."};

}  // namespace zorv_k7v_2017::formate
