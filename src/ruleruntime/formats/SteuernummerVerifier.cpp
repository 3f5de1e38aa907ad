/*
 * Checks German tax numbers against the master data and converts them between the 13-digit
 * internal form and the display form of a state. A check goes from shape and office to district,
 * blocked patterns and check digit, and the tax number and the federal one share the part after
 * the office. The state key in the first two digits selects the format, the blocked patterns and,
 * with office and district, the check digit method. Without master data the checks accept the
 * value, while the conversions throw. Input that cannot be converted comes back unchanged with an
 * error text.
 */
#include "ruleruntime/formats/SteuernummerVerifier.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "ruleruntime/formats/Ziffern.h"
#include "ruleruntime/interfaces/IDefdatenSteuernummer.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {
namespace {

using zorv::util::concat;

constexpr std::size_t laenge = 13;
constexpr int stellenFinanzamt = 4;
/// The office number and the 0 come before it.
constexpr std::size_t anfangBezirk = 5;
// Takes the place of the office number when the check digit method of a federal tax number is
// looked up. It cannot collide with a real office, whose four digits are never negative.
constexpr int ohneFinanzamt = -1;

/// Cuts so many characters off the start of the text, or as many as it has.
std::string_view nimm(std::string_view& text, int anzahl) {
    // A negative count takes nothing, so callers may pass a difference such as four minus the
    // format's office digits unchecked.
    const std::string_view anfang = text.substr(0, static_cast<std::size_t>(std::max(anzahl, 0)));
    text.remove_prefix(anfang.size());
    return anfang;
}

// Passes the list through once its length is right. The sums below use one index for factors,
// summands and digits 1 to 12, so a shorter list would be read past its end.
const std::vector<int>& zwoelf(const std::vector<int>& liste, std::string_view fehlertext) {
    if (liste.size() != laenge - 1) throw std::runtime_error(std::string(fehlertext));
    return liste;
}

// Repeats the digit sum until one digit is left, without a loop: 38 gives 37 % 9 + 1 = 2, as 3 + 8
// = 11 and 1 + 1 = 2 do. Zero stays zero.
std::int64_t einstelligeQuersumme(std::int64_t zahl) {
    return zahl < 10 ? zahl : (zahl - 1) % 9 + 1;
}

/// Nothing for an unknown method. The two that work modulo 11 may ask for 10, which no number has.
std::optional<std::int64_t> berechnePruefziffer(const Ziffern& d, const IPruefziffernverfahrenDefinition& verfahren) {
    const std::vector<int>& faktoren =
        zwoelf(verfahren.getFaktoren(),
               "Der Array mit den im Prüfziffernverfahren notwendigen Faktoren hat nicht die erwartete Länge 12."_l9);
    const auto summe = [&](const auto& beitrag) {
        std::int64_t wert = 0;
        for (std::size_t i = 0; i < faktoren.size(); ++i) wert += beitrag(i);
        return wert;
    };
    // The product is formed in 64 bits, so a large factor from the master data cannot overflow it.
    // The factors count from 0, the digits from 1.
    const auto produkt = [&](std::size_t i) { return std::int64_t{faktoren[i]} * d[i + 1]; };

    const std::string& name = verfahren.getName();
    if (name == "11er-Verfahren") return ergaenzungAuf11(summe(produkt));
    if (name == "11er-Verfahren-NRW") return summe(produkt) % 11;
    // A product of ten or more counts as its last digit plus one: digit 9 with factor 2 gives 18,
    // which adds 8 + 1 = 9 to the sum.
    if (name == "modifiziertes 11er-Verfahren") {
        return ergaenzungAuf10(
            summe([&](std::size_t i) { return produkt(i) < 10 ? produkt(i) : produkt(i) % 10 + 1; }));
    }
    if (name == "2er-Verfahren") {
        const std::vector<int>& summanden = zwoelf(
            verfahren.getSummanden(),
            "Der Array mit den im Prüfziffernverfahren notwendigen Summanden hat nicht die erwartete Länge 12."_l9);
        // Only the last digit of summand plus digit is multiplied. Summand 5, digit 7 and factor 8
        // give 12, then 2 * 8 = 16, which adds 7.
        return ergaenzungAuf10(summe([&](std::size_t i) {
            return einstelligeQuersumme((std::int64_t{summanden[i]} + d[i + 1]) % 10 * faktoren[i]);
        }));
    }
    return std::nullopt;
}

bool passtZumNegativmuster(std::string_view wert, const std::string& muster) {
    // The cache is shared by all calls and outlives them, because the same patterns of a state
    // come up for one number after another.
    static zorv::util::RegexCache negativmuster;
    try {
        return negativmuster.get(muster).matches(wert);
    } catch (const zorv::util::RegexError&) {
        throw std::runtime_error(concat("Das Negativmuster \"", muster, "\" hat eine ungültige Syntax."_l9));
    }
}

/// The checks that follow those of shape and office; the value has 13 digits.
int pruefeSteuernummer(std::string_view wert, const IDefdatenSteuernummer& stammdaten, int finanzamt) {
    const Ziffern d(wert);
    const int land = d.zahl(1, 2);

    std::string_view rest = wert.substr(anfangBezirk);
    // How many digits the district has depends on the state. A district of zeros is refused before
    // it is used to look up the check digit method.
    const int bezirk = zuInt(nimm(rest, stammdaten.getFormatierung(land).getStellenBezirk()));
    if (bezirk == 0) return FehlerId::steuernummerBezirk;

    // The patterns are matched against the whole 13-digit number, not just the district, and the
    // first match blocks it.
    for (const auto& bereich : stammdaten.getBereiche(land)) {
        if (passtZumNegativmuster(wert, bereich.first)) return FehlerId::steuernummerGesperrt;
    }

    const auto pruefziffer = berechnePruefziffer(d, stammdaten.getPruefziffernverfahren(land, finanzamt, bezirk));
    // An empty result equals no digit, so an unknown method ends as a wrong check digit, and so
    // does a computed 10.
    return pruefziffer == d[laenge] ? FehlerId::gueltig : FehlerId::steuernummerPruefziffer;
}

void verlangeStammdaten(const IDefdatenSteuernummer* stammdaten) {
    if (stammdaten) return;
    throw std::runtime_error(std::string(
        "Die Convert-Methode im SteuernummerVerifier benötigt eine gültige defdatenSteuernummer! (IMetafeld::convert)"_l9));
}

}  // namespace

int SteuernummerVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const {
    if (!stammdaten) return FehlerId::gueltig;
    const Ziffern d(wert);
    // The size comes first so that the fifth digit exists when it is read. The separating 0 there
    // is part of the shape, not of the office or the district.
    if (d.size() != laenge || d[5] != 0) return FehlerId::steuernummerAufbau;
    const int finanzamt = d.zahl(1, stellenFinanzamt);
    if (!stammdaten->istGueltigeBundesfinanzamtsnummer(finanzamt)) return FehlerId::steuernummerFinanzamt;
    return pruefeSteuernummer(wert, *stammdaten, finanzamt);
}

// Only rewrites the number; whether office, district and check digit are right is left to a later
// verify of the result. A missing "@" throws, whereas a wrong number or state key is reported as a
// text for the user.
KonvertierterWert SteuernummerVerifier::convert(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const {
    verlangeStammdaten(stammdaten);
    const std::size_t at = wert.find('@');
    if (at == std::string_view::npos) {
        throw std::runtime_error(concat(
            "Der übergebene String \""_l9, wert,
            "\" muss neben der Steuernummer in Oberflächendarstellung, getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten."_l9));
    }
    if (const auto intern = interneForm(wert, wert.substr(at + 1), *stammdaten)) return {*intern, {}};
    return {std::string(wert), "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."_l9};
}

std::optional<std::string> SteuernummerVerifier::interneForm(std::string_view wert, std::string_view land,
                                                             const IDefdatenSteuernummer& stammdaten) const {
    if (Ziffern(land).size() != 2) return std::nullopt;
    try {
        const IFormatierung& format = stammdaten.getFormatierung(zuInt(land));
        const auto teile = getAnzeigeMuster(format).groups(wert);
        // The groups are office, district, distinguishing part and check digit, followed by the
        // state key. Four of them are read below.
        if (!teile || teile->size() < 4) return std::nullopt;

        // The state key supplies the digits of the office number that the display form leaves out.
        const std::string schluessel = std::to_string(zuInt(land));
        // The view points into the named string above, which must live until the office number has
        // been put together.
        std::string_view rest = schluessel;
        // If the format shows two office digits, "93" with state key 28 becomes 2893. With 815,
        // 0815 and 2 the internal form is then 2893081508152.
        const std::string finanzamt = concat(nimm(rest, stellenFinanzamt - format.getStellenFinanzamt()), (*teile)[0]);
        // With three office digits shown, the key supplies just its first digit and the second
        // comes from the input. Key 91 and office 181 give 9181, which agrees; key 92 gives 9181
        // too and is refused.
        if (!finanzamt.starts_with(land)) return std::nullopt;
        return concat(finanzamt, '0', (*teile)[1], (*teile)[2], (*teile)[3]);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

const zorv::util::Regex& SteuernummerVerifier::getAnzeigeMuster(const IFormatierung& format) const {
    const auto gruppe = [](int stellen) { return concat("([0-9]{", stellen, "})"); };
    // The pattern text serves as the cache key, so states with the same layout share one
    // expression. The cache is mutable because the conversions are const.
    return anzeigeMuster_.get(concat(format.getPraefix(), gruppe(format.getStellenFinanzamt()), format.getTrenner1(),
                                     gruppe(format.getStellenBezirk()), format.getTrenner2(),
                                     gruppe(format.getStellenUnterscheidung()), format.getTrenner3(), gruppe(1), '@',
                                     gruppe(2)));
}

KonvertierterWert SteuernummerVerifier::convertBack(std::string_view wert,
                                                    const IDefdatenSteuernummer* stammdaten) const {
    verlangeStammdaten(stammdaten);
    // Besides refusing wrong numbers, this guarantees the 13 digits that the fixed positions below
    // rely on.
    if (verify(wert, stammdaten) != FehlerId::gueltig) {
        return {std::string(wert), "Konvertiere nur gültige Steuernummmern."_l9};
    }
    const std::string_view land = wert.substr(0, 2);
    const IFormatierung& format = stammdaten->getFormatierung(zuInt(land));

    std::string_view finanzamt = wert.substr(0, stellenFinanzamt);
    // Drops the leading digits that the display form leaves out, the reverse of interneForm: 2893
    // becomes 93 for a format with two office digits.
    nimm(finanzamt, stellenFinanzamt - format.getStellenFinanzamt());
    // The 0 after the office is skipped. District and distinguishing part are cut off in turn, and
    // what remains is the check digit: 8150815 and 2 for lengths 3 and 4.
    std::string_view rest = wert.substr(anfangBezirk);
    const std::string_view bezirk = nimm(rest, format.getStellenBezirk());
    const std::string_view unterscheidung = nimm(rest, format.getStellenUnterscheidung());
    return {concat(format.getPraefix(), finanzamt, format.getTrenner1(), bezirk, format.getTrenner2(), unterscheidung,
                   format.getTrenner3(), rest, '@', land),
            {}};
}

int BundessteuernummerVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const {
    if (!stammdaten) return FehlerId::gueltig;
    // The prefix contains the 0 at position five, so the shape that pruefeSteuernummer expects is
    // settled before it runs. Whatever fails, the caller gets the same code.
    const bool gueltig = Ziffern(wert).size() == laenge && wert.starts_with("91160") &&
                         pruefeSteuernummer(wert, *stammdaten, ohneFinanzamt) == FehlerId::gueltig;
    return gueltig ? FehlerId::gueltig : FehlerId::bundessteuernummer;
}

int BundesfinanzamtsnummerVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* stammdaten) const {
    if (!stammdaten) return FehlerId::gueltig;
    if (Ziffern(wert).size() != stellenFinanzamt) return FehlerId::finanzamtAufbau;
    return stammdaten->istGueltigeBundesfinanzamtsnummer(zuInt(wert)) ? FehlerId::gueltig
                                                                      : FehlerId::finanzamtUnbekannt;
}

}  // namespace tabrelrules_30_0
