/*
 * Supplies the texts that go to IErgebnis as the error code of a formal finding, with
 * formalePruefung as its rule name. The keys are compile-time constants that refer to static
 * storage, so a view of one can be kept beyond the call that reports it. Their spelling is part of
 * what the receiver of a result sees, and changing a text changes the reported code even where the
 * C++ name stays the same.
 */
#pragma once

#include <string_view>

#include "ruleruntime/interfaces/IErgebnis.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {

/// The formal error keys: the error codes under which formal errors reach the result.
struct IFormaleFehlerConstants {
    /// The rule name of them all.
    static constexpr std::string_view formalePruefung = tabrelrules_30_0::formalePruefung;

    // Any value text.
    static constexpr std::string_view feldLeer = "feldLeer";
    // The text starts with a capital Z while the constant starts with a small one, so the name
    // cannot stand in for the text in a comparison.
    static constexpr std::string_view zeichenNichtImZeichensatz = "ZeichenNichtImZeichensatz";
    static constexpr std::string_view fuehrendesBlank = "fuehrendesBlank";
    static constexpr std::string_view nachfolgendesBlank = "nachfolgendesBlank";
    // Separate from stringZuLang, zahlZuLang and stelligkeitZuLang: a receiver that looks for
    // overlong values by code has to know all four.
    static constexpr std::string_view wertZuLang = "wertZuLang";

    // The position of a field.
    static constexpr std::string_view feldUnbekannt = "feldUnbekannt";
    // FeldInfo::maxIndices has one entry for each index of a field, so its size is the number of
    // indices that a field has.
    static constexpr std::string_view falscheAnzahlIndices = "falscheAnzahlIndices";
    // Positions count from 1. A 0 is beliebigerWert, which has a meaning only in patterns.
    static constexpr std::string_view zuKleineLfdNummer = "zuKleineLfdNummer";
    static constexpr std::string_view zuGrosseLfdNummer = "zuGrosseLfdNummer";
    static constexpr std::string_view zuKleineKontextnummer = "zuKleineKontextnummer";
    static constexpr std::string_view zuGrosseKontextnummer = "zuGrosseKontextnummer";
    // The row is the last index and the sheet number the first. With a single index they coincide:
    // for {3} both are 3, and for {3, 7} the sheet is 3 and the row 7.
    static constexpr std::string_view zuKleineZeile = "zuKleineZeile";
    static constexpr std::string_view zuGrosseZeile = "zuGrosseZeile";
    // A sheet without Untersachbereiche is marked by ohneUsb, which is -2 and not 0, both in an
    // identifier and in FeldInfo::maxUsb.
    static constexpr std::string_view keinUsbAngegeben = "keinUsbAngegeben";
    static constexpr std::string_view usbAngegebenBeiMaxUsbNull = "usbAngegebenBeiMaxUsbNull";
    static constexpr std::string_view zuKleinerUsb = "zuKleinerUsb";
    static constexpr std::string_view zuGrosserUsb = "zuGrosserUsb";

    // Texts.
    static constexpr std::string_view stringFalschesMuster = "stringFalschesMuster";
    static constexpr std::string_view stringMitNewline = "stringMitNewline";
    static constexpr std::string_view stringZuKurz = "stringZuKurz";
    static constexpr std::string_view stringZuLang = "stringZuLang";

    // Dates and date ranges.
    static constexpr std::string_view datumFormatFalsch = "datumFormatFalsch";
    static constexpr std::string_view datumFalsch = "datumFalsch";
    static constexpr std::string_view datumBereichTrennerFehlt = "datumBereichTrennerFehlt";
    static constexpr std::string_view datumBereichFormatFalsch = "datumBereichFormatFalsch";
    static constexpr std::string_view datumBereichNichtGueltig = "datumBereichNichtGueltig";
    static constexpr std::string_view datumBereichDatumFalsch = "datumBereichDatumFalsch";

    // Numbers.
    static constexpr std::string_view zahlHatUngueltigeZeichen = "zahlHatUngueltigeZeichen";
    static constexpr std::string_view zahlZuLang = "zahlZuLang";
    static constexpr std::string_view zahlZuKurz = "zahlZuKurz";
    static constexpr std::string_view stelligkeitZuLang = "stelligkeitZuLang";
    static constexpr std::string_view zahlMitVorzeichen = "zahlMitVorzeichen";
    static constexpr std::string_view zahlMitPlus = "zahlMitPlus";
    // Shares its beginning with zahlNullEnthaeltVorzeichen but not its text, so zero and a signed
    // zero have different codes.
    static constexpr std::string_view zahlIstNull = "zahlIstNull";
    static constexpr std::string_view zahlNullEnthaeltVorzeichen = "zahlNullEnthaeltVorzeichen";
    static constexpr std::string_view zahlHatFuehrendeNullen = "zahlHatFuehrendeNullen";
    static constexpr std::string_view zahlHatDezimalTrenner = "zahlHatDezimalTrenner";
    static constexpr std::string_view zahlOhneDezimalTrenner = "zahlOhneDezimalTrenner";
    static constexpr std::string_view zahlZuvieleVorkommastellen = "zahlZuvieleVorkommastellen";
    // One code for a wrong number of decimals, which does not tell too few from too many; the
    // integer digits have a code for too many only.
    static constexpr std::string_view zahlFalscheAnzahlNachkommastellen = "zahlFalscheAnzahlNachkommastellen";
    static constexpr std::string_view zahlZuGross = "zahlZuGross";
    static constexpr std::string_view zahlZuKlein = "zahlZuKlein";

    // Yes and yes/no fields.
    static constexpr std::string_view feldJaFalsch = "feldJaFalsch";
    // The types Ja and JaNein have a key each, so a receiver can tell which kind of field failed.
    static constexpr std::string_view feldJaNeinFalsch = "feldJaNeinFalsch";

    // Predefined types.
    static constexpr std::string_view ungueltigeEmail = "ungueltigeEmail";
    static constexpr std::string_view ungueltigeIBAN = "ungueltigeIBAN";
    static constexpr std::string_view ungueltigeBIC = "ungueltigeBIC";
    // Written without the underscore of the type name DATUM_MMJJ, so a key cannot be formed by
    // putting a prefix before the type name.
    static constexpr std::string_view ungueltigesDatumMMJJ = "ungueltigesDatumMMJJ";
    static constexpr std::string_view ungueltigesDatumTTMMJJ = "ungueltigesDatumTTMMJJ";
    static constexpr std::string_view ungueltigeIDNummer = "ungueltigeIDNummer";
    // Spelled with a capital D, whereas the type is called UStIdNr.
    static constexpr std::string_view ungueltigeUStIDNr = "ungueltigeUStIDNr";
    static constexpr std::string_view ungueltigeDeutscheUStIDNr = "ungueltigeDeutscheUStIDNr";
    static constexpr std::string_view ungueltigeSteuernummer = "ungueltigeSteuernummer";
    static constexpr std::string_view ungueltigeBundesfinanzamtsnummer = "ungueltigeBundesfinanzamtsnummer";
    // The only key with umlauts, and its constant spells them ae and ue. The _l9 literal has to be
    // evaluated at compile time here, because the member is constexpr. Compare with this constant
    // and not with a plain literal, whose bytes depend on the encoding of the source.
    static constexpr std::string_view ungueltigesLaenderkuerzel = "ungueltigesLänderkürzel"_l9;
    static constexpr std::string_view ungueltigeBundessteuernummer = "ungueltigeBundessteuernummer";
    static constexpr std::string_view ungueltigeVerfahrenskennung = "ungueltigeVerfahrenskennung";
    static constexpr std::string_view ungueltigeRegistrierungsnummer = "ungueltigeRegistrierungsnummer";
    // A code of its own beside ungueltigeIDNummer, so the two findings can be told apart.
    static constexpr std::string_view testIDNummer = "testIDNummer";

    // Reported by no check.
    static constexpr std::string_view pflichtFeldPruefung = "pflichtFeldPruefung";
    static constexpr std::string_view pflichtFeldNichtVorhanden = "pflichtFeldNichtVorhanden";
    static constexpr std::string_view wertNurLeerzeichen = "wertNurLeerzeichen";
    static constexpr std::string_view uniqueIndex = "uniqueIndex";
    static constexpr std::string_view mandatoryField = "mandatoryField";
    // The year is part of the text, so another limit would need another key.
    static constexpr std::string_view datumBereichAnfangVor1960 = "datumBereichAnfangVor1960";
    static constexpr std::string_view datumBereichEndeNachVZPlusEins = "datumBereichEndeNachVZPlusEins";
    static constexpr std::string_view datumBereichEndeVorAnfang = "datumBereichEndeVorAnfang";
    static constexpr std::string_view datumBereichUmfasstMehrAlsEinJahr = "datumBereichUmfasstMehrAlsEinJahr";
};

using FehlerKey = IFormaleFehlerConstants;

}  // namespace tabrelrules_30_0
