/*
 * Names the field types as texts, and sorts them into groups by comparing against those texts. A
 * type belongs to a group only when it is listed in that group's function, so a new constant is
 * neither a number nor tied to master data until it is added there. The comparison is exact,
 * including upper and lower case.
 */
#pragma once

#include <string_view>

namespace tabrelrules_30_0 {

/// What a format definition answers for the key Feldtyp.
namespace feldtypName {
inline constexpr std::string_view Zahl = "Zahl";
inline constexpr std::string_view GeldBetragOhneCent = "GeldBetragOhneCent";
inline constexpr std::string_view GeldBetragMitCent = "GeldBetragMitCent";
inline constexpr std::string_view String = "String";
inline constexpr std::string_view Enumeration = "Enumeration";
// Distinct from "Enumeration" although it ends with the same word; code that handles both must
// compare with both.
inline constexpr std::string_view NichtAbgeschlosseneEnumeration = "NichtAbgeschlosseneEnumeration";
inline constexpr std::string_view Datum = "Datum";
inline constexpr std::string_view DatumBereich = "DatumBereich";
inline constexpr std::string_view Ja = "Ja";
inline constexpr std::string_view JaNein = "JaNein";

// The predefined types
inline constexpr std::string_view BIC = "BIC";
inline constexpr std::string_view IBAN = "IBAN";
inline constexpr std::string_view DATUM_MMJJ = "DATUM_MMJJ";
inline constexpr std::string_view DATUM_TTMMJJ = "DATUM_TTMMJJ";
inline constexpr std::string_view EMail = "EMail";
inline constexpr std::string_view Laenderkuerzel = "Laenderkuerzel";
inline constexpr std::string_view Steuernummer = "Steuernummer";
inline constexpr std::string_view Bundessteuernummer = "Bundessteuernummer";
inline constexpr std::string_view Bundesfinanzamtsnummer = "Bundesfinanzamtsnummer";
inline constexpr std::string_view IDNr = "IDNr";
inline constexpr std::string_view Verfahrenskennung = "Verfahrenskennung";
inline constexpr std::string_view Registrierungsnummer = "Registrierungsnummer";
inline constexpr std::string_view UStIdNr = "UStIdNr";
// Begins with a small letter, unlike the other names, and "DeutscheUStIdNr" would not match.
inline constexpr std::string_view deutscheUStIdNr = "deutscheUStIdNr";
}  // namespace feldtypName

// The money types count as numbers too; an unknown or empty name gives false.
constexpr bool istZahlTyp(std::string_view name) {
    return name == feldtypName::Zahl || name == feldtypName::GeldBetragOhneCent ||
           name == feldtypName::GeldBetragMitCent;
}

/// Whether values of the type are checked against the tax-number master data.
constexpr bool brauchtStammdaten(std::string_view name) {
    // IDNr and the VAT id types are absent, so they give false although they too are official
    // numbers.
    return name == feldtypName::Steuernummer || name == feldtypName::Bundessteuernummer ||
           name == feldtypName::Bundesfinanzamtsnummer || name == feldtypName::Laenderkuerzel;
}

}  // namespace tabrelrules_30_0
