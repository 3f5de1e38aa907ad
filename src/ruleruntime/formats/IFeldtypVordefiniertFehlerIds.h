/*
 * Lists the codes by which a verifier says whether a value is valid and, if not, why. They are
 * plain `int` constants, so `verify` can return them without a cast, and the struct serves only as
 * their scope, with `FehlerId` as its short name.
 */
#pragma once

namespace tabrelrules_30_0 {

/// What the verifiers of the predefined types answer; each type has its own hundred.
struct IFeldtypVordefiniertFehlerIds {
    // Lies outside every type's hundred, so one comparison with it tells success from failure for
    // all types.
    static constexpr int gueltig = 0;

    static constexpr int bicAufbau = 101;
    static constexpr int bicLand = 102;
    static constexpr int finanzamtAufbau = 201;
    static constexpr int finanzamtUnbekannt = 202;
    static constexpr int bundessteuernummer = 301;
    static constexpr int kurzdatum = 401;
    static constexpr int email = 501;
    static constexpr int ibanAufbau = 601;
    static constexpr int ibanLand = 602;
    static constexpr int ibanLandesaufbau = 603;
    static constexpr int ibanPruefziffer = 604;
    static constexpr int idNrAufbau = 701;
    static constexpr int idNrZiffernfolge = 702;
    static constexpr int idNrLaenge = 703;
    static constexpr int idNrPruefziffer = 704;
    static constexpr int laenderkuerzel = 801;
    static constexpr int ustIdAufbau = 901;
    static constexpr int ustIdLaengeDeutschland = 902;
    static constexpr int ustIdZuKurz = 903;
    static constexpr int ustIdZuLang = 904;
    static constexpr int ustIdUngueltig = 905;
    // From here on the codes have four digits: 1001 is the first in the hundred that starts at
    // 1000.
    static constexpr int steuernummerAufbau = 1001;
    static constexpr int steuernummerFinanzamt = 1002;
    static constexpr int steuernummerBezirk = 1003;
    static constexpr int steuernummerGesperrt = 1004;
    static constexpr int steuernummerPruefziffer = 1005;
    // Separate from the 900s above: a wrong length has a code in both groups, and the two are not
    // interchangeable.
    static constexpr int deutscheUstIdLaenge = 1101;
    static constexpr int deutscheUstIdAufbau = 1102;
    static constexpr int deutscheUstIdPruefziffer = 1103;
    static constexpr int verfahrenskennungLaenge = 1201;
    static constexpr int verfahrenskennungAufbau = 1202;
    static constexpr int verfahrenskennungPruefziffer = 1203;
    static constexpr int registrierungLaenge = 1301;
    static constexpr int registrierungAufbau = 1302;
    static constexpr int registrierungLand = 1303;
    static constexpr int registrierungPruefziffer = 1304;
};

using FehlerId = IFeldtypVordefiniertFehlerIds;

}  // namespace tabrelrules_30_0
