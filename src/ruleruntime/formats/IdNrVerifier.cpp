/*
 * Checks three kinds of eleven-character numbers and returns the FehlerId of the first rule
 * broken. Each check runs from the length through the digits to the check digit, so later steps
 * can index the digits without testing bounds again. The verifiers hold no state and ignore the
 * master data.
 */
#include "ruleruntime/formats/IdNrVerifier.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "ruleruntime/formats/Ziffern.h"

namespace tabrelrules_30_0 {
namespace {

/// Of all three kinds of number.
constexpr std::size_t laenge = 11;

/// The country numbers of ISO 3166-1, and 530 of the former Netherlands Antilles. Sorted.
constexpr int laendernummern[] = {
    4,   8,   10,  12,  16,  20,  24,  28,  31,  32,  36,  40,  44,  48,  50,  51,  52,  56,  60,  64,  68,  70,  72,
    74,  76,  84,  86,  90,  92,  96,  100, 104, 108, 112, 116, 120, 124, 132, 136, 140, 144, 148, 152, 156, 158, 162,
    166, 170, 174, 175, 178, 180, 184, 188, 191, 192, 196, 203, 204, 208, 212, 214, 218, 222, 226, 231, 232, 233, 234,
    238, 239, 242, 246, 248, 250, 254, 258, 260, 262, 266, 268, 270, 275, 276, 288, 292, 296, 300, 304, 308, 312, 316,
    320, 324, 328, 332, 334, 336, 340, 344, 348, 352, 356, 360, 364, 368, 372, 376, 380, 384, 388, 392, 398, 400, 404,
    408, 410, 414, 417, 418, 422, 426, 428, 430, 434, 438, 440, 442, 446, 450, 454, 458, 462, 466, 470, 474, 478, 480,
    484, 492, 496, 498, 499, 500, 504, 508, 512, 516, 520, 524, 528, 530, 531, 533, 534, 535, 540, 548, 554, 558, 562,
    566, 570, 574, 578, 580, 581, 583, 584, 585, 586, 591, 598, 600, 604, 608, 612, 616, 620, 624, 626, 630, 634, 638,
    642, 643, 646, 652, 654, 659, 660, 662, 663, 666, 670, 674, 678, 682, 686, 688, 690, 694, 702, 703, 704, 705, 706,
    710, 716, 724, 728, 729, 732, 740, 744, 748, 752, 756, 760, 762, 764, 768, 772, 776, 780, 784, 788, 792, 795, 796,
    798, 800, 804, 807, 818, 826, 831, 832, 833, 834, 840, 850, 854, 858, 860, 862, 876, 882, 887, 894};

/// Of the first ten digits exactly one repeats, and occurs two or three times.
bool hatErlaubteWiederholung(const Ziffern& d) {
    std::array<int, 10> anzahl{};
    for (std::size_t stelle = 1; stelle < laenge; ++stelle) ++anzahl[static_cast<std::size_t>(d[stelle])];
    // The check digit at position 11 was left out of the count. 1123456789 passes because 1 alone
    // repeats; 1122345678 fails with two repeating digits, and 1111234567 fails because 1 occurs
    // four times.
    return std::ranges::count_if(anzahl, [](int n) { return n > 1; }) == 1 && *std::ranges::max_element(anzahl) <= 3;
}

}  // namespace

int IdNrVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*stammdaten*/) const {
    if (wert.size() != laenge) return FehlerId::idNrLaenge;
    const Ziffern d(wert);
    if (d.size() != laenge) return FehlerId::idNrAufbau;
    if (!hatErlaubteWiederholung(d)) return FehlerId::idNrZiffernfolge;
    return d.hatMod11_10Pruefziffer() ? FehlerId::gueltig : FehlerId::idNrPruefziffer;
}

int VerfahrenskennungVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*stammdaten*/) const {
    if (wert.size() != laenge) return FehlerId::verfahrenskennungLaenge;
    const Ziffern d(wert);
    // The size is tested first, since the first digit may be read only once the number is known to
    // be complete. Unlike in IdNrVerifier, a leading 0 is an error here.
    if (d.size() != laenge || d[1] == 0) return FehlerId::verfahrenskennungAufbau;
    return d.hatMod11_10Pruefziffer() ? FehlerId::gueltig : FehlerId::verfahrenskennungPruefziffer;
}

int RegistrierungsnummerVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* /*stammdaten*/) const {
    if (wert.size() != laenge) return FehlerId::registrierungLaenge;
    // The length check above makes this cut valid whatever the first two characters are.
    const Ziffern d(wert.substr(2));
    if (!wert.starts_with("EU") || d.size() != 9) return FehlerId::registrierungAufbau;
    // The binary search depends on the ascending order of the table; an entry in the wrong place
    // could make listed countries fail.
    if (!std::ranges::binary_search(laendernummern, d.zahl(1, 3))) {
        return FehlerId::registrierungLand;
    }
    // The country number and the five digits are weighted 8 down to 1. For 27612345 the sum is 136
    // and the remainder 4, so EU276123454 is valid. A remainder of 10 does not fit into one digit
    // and counts as 1.
    const int rest = d.summe({8, 7, 6, 5, 4, 3, 2, 1}) % 11;
    return d[9] == (rest == 10 ? 1 : rest) ? FehlerId::gueltig : FehlerId::registrierungPruefziffer;
}

}  // namespace tabrelrules_30_0
