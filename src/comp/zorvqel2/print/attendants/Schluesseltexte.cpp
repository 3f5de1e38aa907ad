/*
 * Translates keys into texts by searching constant tables from top to bottom, and derives the
 * number of the field that may spell out a religion. The lookups return views of string constants,
 * so a caller may keep them without copying. A key that is not found is no error: it gets the same
 * fallback text that some rows of the religion table hold. religionFreitextFeld uses no table but
 * takes the field number apart and computes the new one.
 */
#include "comp/zorvqel2/print/attendants/Schluesseltexte.h"

#include <limits>

#include "util/Latin9.h"
#include "util/NumberText.h"
#include "util/Strings.h"

namespace zorv::print2 {
namespace {

// Serves both as the result of a failed search and as an entry in the religion table, for a key
// that has no text in one of the two periods. A caller cannot tell the two apart.
constexpr std::string_view unbekannt = "Schlüssel unbekannt"_l9;

struct Rechtsform {
    int schluessel;
    std::string_view text;
};

// The numbers have gaps, such as 17, 18 and 30, which end in the fallback text. The search does
// not depend on the order, but if a number stood here twice, only its first row would be found.
// Texts with umlauts or ß carry the _l9 suffix and plain ASCII texts do not; a new row has to
// follow this.
constexpr Rechtsform rechtsformen[] = {
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12,
     "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz)"_l9},
    {13, "Land- oder Forstwirt"},
    {14, "Angehörige(r) der freien Berufe"_l9},
    {15, "Sonstige selbstständig tätige Person"_l9},
    {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {19, "Sonstige natürliche Person"_l9},
    {20, "Atypische stille Gesellschaft"},
    {21, "Offene Handelsgesellschaft"},
    {22, "Kommanditgesellschaft"},
    {23, "GmbH u. Co. KG"},
    {24, "GmbH u. Co. OHG"},
    {25, "Aktiengesellschaft u. Co. KG"},
    {26, "Aktiengesellschaft u. Co. OHG"},
    {27, "Gesellschaft des bürgerlichen Rechts"_l9},
    {28, "Europäische wirtschaftliche Interessenvereinigung"_l9},
    {29, "Sonstige Personengesellschaft (z.B. Grundstücksgemeinschaft o.Ä.)"_l9},
    {31, "Aktiengesellschaft"},
    {32, "Kommanditgesellschaft auf Aktien"},
    {33, "Kolonialgesellschaft"},
    {34, "Bergrechtliche Gewerkschaft"},
    {35, "Gesellschaft mit beschränkter Haftung"_l9},
    {36, "Europäische Aktiengesellschaft"_l9},
    {37, "Unternehmergesellschaft (haftungsbeschränkt)"_l9},
    {38, "Sonstige Kapitalgesellschaft"},
    {39, "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"_l9},
    {40,
     "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. Aufgaben beschränkt"_l9},
    {41, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {44, "Realgemeinde"},
    {45, "SCE Europäische Genossenschaft"_l9},
    {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {50, "Versicherungsverein auf Gegenseitigkeit"},
    {58, "Sonstige juristische Person des privaten Rechts"},
    {59, "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"_l9},
    {71, "Staatsbank"},
    {72, "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"_l9},
    {73, "Sonstige Kreditanstalt des öffentlichen Rechts"_l9},
    {74, "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"_l9},
    {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"_l9},
    {81, "Gebietskörperschaft"_l9},
    {82, "Öffentl.-rechtl. Religionsgemeinschaft"_l9},
    {83, "Sonstige juristische Personen des öffentlichen Rechts"_l9},
    {91, "Ausländische Körperschaft"_l9},
    {92, "Ausländische Personengesellschaft"_l9},
    {99, "Sonstige ausländische Rechtsform"_l9},
};

// One row holds both wordings of a key. Which one applies is decided at lookup, by the year.
struct Religion {
    std::string_view schluessel;
    std::string_view ab2012;
    std::string_view vor2012;
    // The smallest int lets every year pass, so only rows with a later start need to name one.
    int erstesJahr = std::numeric_limits<int>::min();
};

// The keys are two-character texts and are compared as such, so "1" does not find "01". Keys 06,
// 08 and 09 have a text only before 2012, and 25 to 29 only from 2012 on. Keys 20 to 24 also name
// the first year in which they are known.
constexpr Religion religionen[] = {
    {"01", "Evangelisch-lutherisch", "evangelisch-lutherisch"},
    {"02", "Evangelisch", "evangelisch"},
    {"03", "Römisch-katholisch"_l9, "römisch-katholisch"_l9},
    {"04", "Altkatholisch", "altkatholisch"},
    {"05", "Evangelisch-reformiert", "evangelisch-reformiert"},
    {"06", unbekannt, "evangelisch-uniert"},
    {"07", "Französisch-reformiert"_l9, "franz. reformiert"},
    {"08", unbekannt, "israelitisch"},
    {"09", unbekannt, "jüdisch"_l9},
    {"10", "Sonstige", "sonstige"},
    {"11", "nicht kirchensteuerpflichtig", "keine Religion"},
    {"12", "Israelitische Religionsgemeinschaft Württemberg"_l9, "israelitisch-württembergisch"_l9},
    {"13", "Freireligiöse Landesgemeinde Baden"_l9, "freireligiös - badisch"_l9},
    {"14", "Freireligiöse Landesgemeinde Pfalz"_l9, "freireligiös - Pfalz"_l9},
    {"15", "Freireligiöse Gemeinde Mainz"_l9, "freireligiös - Mainz"_l9},
    {"16", "Freie Religionsgemeinschaft Alzey", "freie Religionsgemeinschaft Alzey"},
    {"17", "Freireligiöse Gemeinde Offenbach"_l9, "freireligiöse Gemeinde Offenbach"_l9},
    {"18", "Jüdische Gemeinde Frankfurt (Hessen)"_l9, "israelitische Kultussteuer Frankfurt"},
    {"19", "Jüdische Gemeinden im Landesverband Hessen"_l9, "israelitische Kultussteuer Land Hessen"},
    {"20", "Evangelisch-reformierte Kirche Bückeburg"_l9, "evangelisch-reformierte Kirche Bückeburg"_l9, 2000},
    {"21", "Evangelisch-reformierte Kirche Stadthagen", "evangelisch-reformierte Kirche Stadthagen", 2000},
    {"22", "Evangelisch-reformierte Gemeinde Göttingen"_l9, "evangelisch-reformierte Gemeinde Göttingen"_l9, 2000},
    {"23", "Jüdische Gemeinde Hannover"_l9, "jüdische Gemeinde Hannover"_l9, 2000},
    {"24", "Jüdische Gemeinde Hamburg"_l9, "jüdische Gemeinde Hamburg"_l9, 2006},
    {"25", "Israelitische Religionsgemeinschaft Baden", unbekannt},
    {"26", "Landesverband der israelitischen Kultusgemeinden in Bayern", unbekannt},
    {"27", "Jüdische Kultusgemeinden Bad Kreuznach und Koblenz"_l9, unbekannt},
    {"28", "Israelitisch (Saarland)", unbekannt},
    {"29", "Nordrhein-Westfalen: Israelitisch (jüdisch)"_l9, unbekannt},
};

}  // namespace

std::string_view rechtsformText(int schluessel) {
    for (const Rechtsform& rechtsform : rechtsformen) {
        if (rechtsform.schluessel == schluessel) return rechtsform.text;
    }
    return unbekannt;
}

std::string_view religionText(std::string_view schluessel, int veranlagungszeitraum) {
    for (const Religion& religion : religionen) {
        // A row whose first year is not yet reached is passed over as if its key did not match.
        // Key "24" starts in 2006: for 2005 the loop runs out and gives the fallback text, for
        // 2006 to 2011 the row gives the older wording, and from 2012 on the newer one.
        if (religion.schluessel == schluessel && veranlagungszeitraum >= religion.erstesJahr) {
            return veranlagungszeitraum >= 2012 ? religion.ab2012 : religion.vor2012;
        }
    }
    return unbekannt;
}

// The first five digits choose the person and the last two the field, which moves up by 20 within
// the same person. "0100402" becomes "0100422" and "0101021" becomes "0101041", while "0100405"
// gives an empty string.
std::string religionFreitextFeld(std::string_view feldnummer) {
    // This has to come first: it guarantees that both substrings have their full length and that
    // toInt sees digits only.
    if (feldnummer.size() != 7 || !util::isDigits(feldnummer)) return {};
    const std::string_view person = feldnummer.substr(0, 5);
    const int feld = util::toInt(feldnummer.substr(5));
    // Field 2 and the fields 10 to 21 are accepted. Adding 20 to them gives 22 and 30 to 41,
    // always two digits, so the result has seven digits again.
    if ((person != "01004" && person != "01010") || (feld != 2 && (feld < 10 || feld > 21))) return {};
    return std::string(person) + util::toString(feld + 20);
}

}  // namespace zorv::print2
