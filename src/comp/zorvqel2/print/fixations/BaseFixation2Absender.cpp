/*
 * Gathers one sender's heading, name, address and contact data from the data-set service and sets
 * them as numbered variables of the printout. A Feldleser turns field ids into values, an
 * anschriftOf overload picks one address among several candidates, and exportAnschrift writes the
 * result. Both exportAbsender overloads then pass the ids of telephone and email, not their
 * values, to exportKontakt, while exportAbsenderDatenLieferant reads and writes everything itself.
 * Nothing is kept between calls, so senders are told apart by nummer alone and each one on a
 * printout needs its own.
 */
#include "comp/zorvqel2/print/StateLookup.h"
#include "comp/zorvqel2/print/fixations/BaseFixation2.h"
#include "util/Concat.h"
#include "util/NumberText.h"
#include "util/Strings.h"

// The operations that export a sender's address.
namespace zorv::print2::businesslogic {
namespace {

using util::concat;

constexpr std::string_view prefixTelefon = "absender.prefix.telefonnr";
constexpr std::string_view prefixEmail = "absender.prefix.email";

// The part brings its own dot: nummer 2 and ".name" give "export.absender.2.name".
std::string absenderVariable(int nummer, std::string_view teil) {
    return concat("export.absender.", nummer, teil);
}

// Callers dereference the service right after this check, so they must return when the answer is
// false.
bool istVorhanden(const DataSetServicePtr& service) {
    if (!service) ZORV_LOG(error) << "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!";
    return service != nullptr;
}

/// Reads the fields of one sender. A field without a value gives the empty text, without its blank.
class Feldleser {
public:
    // Service and prefix are only referred to, so both must outlive the reader.
    explicit Feldleser(const DataSetServiceZoRVDataImpl& service, std::string_view praefix = {})
        : service_(service), praefix_(praefix) {}

    // An empty field name stays empty instead of becoming the bare prefix, so a field that a form
    // leaves out is not looked up under the prefix. With the prefix "A", "1" gives "A1" and ""
    // gives "".
    std::string id(std::string_view feld) const { return feld.empty() ? std::string() : concat(praefix_, feld); }
    bool hat(std::string_view feld) const { return valueOf(service_, id(feld)).has_value(); }
    // A missing value and an empty one look the same here; ask hat where the difference decides
    // something.
    std::string wert(std::string_view feld) const { return valueOf(service_, id(feld)).value_or(""); }
    std::string mitLeerzeichenDavor(std::string_view feld) const { return hat(feld) ? ' ' + wert(feld) : ""; }
    std::string mitLeerzeichenDanach(std::string_view feld) const { return hat(feld) ? wert(feld) + ' ' : ""; }

    // The blank before the house number is added even when the street has no value, so the result
    // can begin with a blank.
    std::string strasse(std::string_view name, std::string_view hausnummer, std::string_view zusatz) const {
        return concat(wert(name), hat(hausnummer) ? ' ' + util::normalizeDecimal(wert(hausnummer)) : "",
                      mitLeerzeichenDavor(zusatz));
    }

private:
    const DataSetServiceZoRVDataImpl& service_;
    std::string_view praefix_;
};

// An empty strasse means that no street variable is set, whereas an empty ort is still exported.
struct Anschrift {
    std::string strasse;
    std::string ort;
};

// The first postal code with a value decides, in the order plzA, plzB, plzC; the post office box
// counts only when all three are missing. The towns already carry their leading blank, so "12345"
// and " Bonn" join to "12345 Bonn".
Anschrift anschriftOf(const Feldleser& lies, const AbsenderFelder& felder) {
    const std::string strasse = lies.strasse(felder.strasse, felder.hausnummer, felder.hausnummerZusatz);
    const std::string ort = lies.mitLeerzeichenDavor(felder.ort);
    // Used by plzC and the post office box; the ordinary town steps in when postfachOrt has no
    // value.
    const std::string postfachOrt = lies.hat(felder.postfachOrt) ? lies.mitLeerzeichenDavor(felder.postfachOrt) : ort;
    if (lies.hat(felder.plzA)) return {strasse, lies.wert(felder.plzA) + ort};
    if (lies.hat(felder.plzB)) {
        return {strasse, lies.wert(felder.plzB) + ort + lies.mitLeerzeichenDavor(felder.ortZusatz)};
    }
    if (lies.hat(felder.plzC)) return {strasse, lies.wert(felder.plzC) + postfachOrt};
    // With neither a postal code nor a box, the street is still kept and the town line stays
    // empty.
    if (!lies.hat(felder.postfach)) return {.strasse = strasse};
    return {"Postfach " + lies.wert(felder.postfach), lies.wert(felder.postfachPlz) + postfachOrt};
}

// Here too the order decides: inland before ausland before postfach. The first two are recognised
// by their postal code, the last by its box number, so a street without a postal code is not
// printed.
Anschrift anschriftOf(const Feldleser& lies, const AbsenderGruppen& gruppen) {
    const auto strasse = [&lies](const AbsenderAdresse& adresse) {
        return lies.strasse(adresse.strasse, adresse.hausnummer, adresse.hausnummerZusatz);
    };
    const auto ort = [&lies](const AbsenderAdresse& adresse) {
        return lies.wert(adresse.plz) + lies.mitLeerzeichenDavor(adresse.ort);
    };
    if (lies.hat(gruppen.inland.plz)) return {strasse(gruppen.inland), ort(gruppen.inland)};
    if (lies.hat(gruppen.ausland.plz)) {
        // The text before the postal code gets a blank behind it: "A", "1010" and "Wien" give "A
        // 1010 Wien".
        return {strasse(gruppen.ausland), lies.mitLeerzeichenDanach(gruppen.ausland.vorDerPlz) + ort(gruppen.ausland)};
    }
    if (!lies.hat(gruppen.postfach.postfach)) return {};
    return {"Postfach " + lies.wert(gruppen.postfach.postfach), ort(gruppen.postfach)};
}

std::string nameOf(const Feldleser& lies, const AbsenderPerson& person, Namensart namensart) {
    switch (namensart) {
        case Namensart::name1Und4Und5:
            return lies.mitLeerzeichenDanach(person.name1) + lies.wert(person.name4) +
                   lies.mitLeerzeichenDavor(person.name5);
        case Namensart::name5:
        case Namensart::auchName5: return lies.wert(person.name5);
        case Namensart::name2: return lies.wert(person.name2);
    }
    // Reached only for a value outside the cases above; the empty name then makes exportAbsender
    // answer false.
    return {};
}

void exportAnschrift(SimplyTypedMap& target, int nummer, std::string_view name, const Anschrift& anschrift) {
    target.setStringVariable(absenderVariable(nummer, ".name"), name);
    // A post office box puts its own text into strasse, so it appears under the street variable as
    // well.
    if (!anschrift.strasse.empty()) {
        target.setStringVariable(absenderVariable(nummer, ".strasseMitHausNr"), anschrift.strasse);
    }
    target.setStringVariable(absenderVariable(nummer, ".plzort"), anschrift.ort);
}

}  // namespace

bool BaseFixation2::exportAbsender(FormatState& state, const SimplyTypedMap& configuration, SimplyTypedMap& target,
                                   int nummer, std::string_view ueberschrift, Namensart namensart,
                                   std::string_view praefix, const AbsenderGruppen& gruppen) {
    ZORV_PRINT_TRACE("businesslogic::BaseFixation2::exportAbsender");
    const DataSetServicePtr service = getDataSetService(state);
    if (!istVorhanden(service)) return false;
    // Set before the name is known, so the heading is in target even when the answer is false for
    // want of a name. The other overload sets it only after its name check.
    target.setStringVariable(absenderVariable(nummer, ".ueberschrift"), ueberschrift);

    const Feldleser lies(*service, praefix);
    // Trimming comes before the check, so a name made up of blanks counts as none.
    const std::string name = util::trim(nameOf(lies, gruppen.person, namensart));
    if (name.empty()) return false;
    const Anschrift anschrift = anschriftOf(lies, gruppen);
    // A town without a postal code, or a house number without a street, would otherwise start with
    // a blank.
    exportAnschrift(target, nummer, name, {util::trim(anschrift.strasse), util::trim(anschrift.ort)});
    exportKontakt(state, configuration, target, nummer, lies.id(gruppen.person.telefon), lies.id(gruppen.person.email));
    return true;
}

bool BaseFixation2::exportAbsender(FormatState& state, const SimplyTypedMap& configuration, SimplyTypedMap& target,
                                   int nummer, std::string_view ueberschrift, const AbsenderFelder& felder) {
    ZORV_PRINT_TRACE("businesslogic::BaseFixation2::exportAbsender");
    const DataSetServicePtr service = getDataSetService(state);
    if (!istVorhanden(service)) return false;
    const Feldleser lies(*service);
    // Either name2 or name3 makes a sender; name1 alone is not enough.
    if (!lies.hat(felder.name2) && !lies.hat(felder.name3)) return false;

    std::string name = lies.mitLeerzeichenDanach(felder.name1) + lies.wert(felder.name2);
    // When only name3 has a value the text is " C" at first, and trimming makes it "C".
    if (lies.hat(felder.name3)) name = util::trim(name + lies.mitLeerzeichenDavor(felder.name3));
    target.setStringVariable(absenderVariable(nummer, ".ueberschrift"), ueberschrift);
    exportAnschrift(target, nummer, name, anschriftOf(lies, felder));
    exportKontakt(state, configuration, target, nummer, felder.telefon, felder.email);
    return true;
}

// Unlike exportAbsender, this does not ask for a name: heading, name, street and town are set in
// any case, empty where the field has no value.
void BaseFixation2::exportAbsenderDatenLieferant(const FormatState& state, const SimplyTypedMap& configuration,
                                                 SimplyTypedMap& target, int nummer, std::string_view ueberschrift,
                                                 const DatenLieferantFelder& felder) {
    ZORV_PRINT_TRACE("businesslogic::BaseFixation2::exportAbsenderDatenLieferant");
    const DataSetServicePtr service = getDataSetService(state);
    if (!istVorhanden(service)) return;
    const Feldleser lies(*service);
    const auto setze = [&](std::string_view teil, std::string_view text) {
        target.setStringVariable(absenderVariable(nummer, teil), text);
    };
    const std::string plz = lies.wert(felder.plz);
    setze(".ueberschrift", ueberschrift);
    setze(".name", lies.wert(felder.name));
    setze(".strasseMitHausNr", lies.wert(felder.strasse));
    // The blank depends on the postal code: "" and "Bonn" give "Bonn", not " Bonn".
    setze(".plzort", concat(plz, plz.empty() ? "" : " ", lies.wert(felder.ort)));
    // The prefix is written only together with a number, so no lone label is printed; the email
    // below follows the same rule.
    if (const std::string telefon = lies.wert(felder.telefon); !telefon.empty()) {
        setze(".telefonnr", textOf(configuration, prefixTelefon) + telefon);
    }
    if (const std::string email = lies.wert(felder.email); !email.empty()) {
        setze(".email", textOf(configuration, prefixEmail) + email);
    }
}

void BaseFixation2::exportKontakt(FormatState& state, const SimplyTypedMap& configuration, SimplyTypedMap& target,
                                  int nummer, std::string_view telefonId, std::string_view emailId) {
    exportDataField(state, telefonId, target, absenderVariable(nummer, ".telefonnr"), true,
                    textOf(configuration, prefixTelefon));
    // A sender without an email field ends here, and its email variable is not touched.
    if (emailId.empty()) return;
    exportDataField(state, emailId, target, absenderVariable(nummer, ".email"), true,
                    textOf(configuration, prefixEmail));
}

}  // namespace zorv::print2::businesslogic
