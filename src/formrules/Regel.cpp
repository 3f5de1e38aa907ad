/*
 * Evaluates one rule at each place of its range and reports every hit to the controller. The range
 * decides which Usb numbers are visited and whether the condition sees a person.
 */
#include "formrules/Regel.h"

#include <stdexcept>

#include "ruleruntime/engine/IndexBereich.h"

namespace zorv_k7v_2017 {
namespace {

using namespace tabrelrules_30_0;

/// Null for a range that is no person's sheets.
const Person* personDes(Bereich bereich) {
    if (bereich == Bereich::blaetterA) return &personA;
    return bereich == Bereich::blaetterB ? &personB : nullptr;
}

}  // namespace

void Regel::pruefe(MainValidatorController& controller, const Zahl& veranlagungsjahr) const {
    const Person* const person = personDes(bereich);
    controller.setRegel(pfad, Regelart::fehler, person != nullptr);

    const int ersteUsb = bereich == Bereich::imVorsatz ? ohneUsb : 1;
    // With a highest number of 3, a rule on a person's sheets visits the Usb numbers 1, 2 and 3.
    // Other rules start and end at the same number.
    const int letzteUsb = person ? controller.getMaxLfdNr() : ersteUsb;
    // Declared outside the try block, so that the handler can name the place that was reached.
    Indizes indizes{ersteUsb, 1, 1};
    const Blatt blatt(controller, indizes, person, veranlagungsjahr);
    try {
        for (auto lauf = IndexBereich(indizes, {letzteUsb, 1, 1}).begin(); lauf.istGueltig();) {
            indizes = lauf.naechsterIndex();
            if (bedingung(blatt)) controller.meldeErgebnis(feld, indizes, fehlernummer, meldung);
        }
    } catch (const std::runtime_error& fehler) {
        // Hits from earlier places stay reported; later places are no longer visited.
        controller.meldeAuswertungsfehler({feld, indizes}, fehlernummer, fehler);
    }
}

}  // namespace zorv_k7v_2017
