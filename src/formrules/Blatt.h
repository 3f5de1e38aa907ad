#pragma once

#include <string_view>

#include "formrules/Felder.h"
#include "ruleruntime/engine/MainValidatorController.h"

namespace zorv_k7v_2017 {

using Zahl = tabrelrules_30_0::QELRationalNumber;
using Text = tabrelrules_30_0::QELString;
using Datum = tabrelrules_30_0::QELDate;

/// The place at which a condition is evaluated: the rule API in the form's terms. Borrows all that it is given.
///
/// A field is given as a member of Vorsatz or, on a person's sheet, of Person. A value that is formally wrong or
/// lies outside a partial run is neither `gefuellt` nor `leer`, so the one is not the negation of the other.
class Blatt {
public:
    /// \param person null for a rule that does not run on a person's sheets
    Blatt(tabrelrules_30_0::MainValidatorController& controller, const tabrelrules_30_0::Indizes& indizes,
          const Person* person, const Zahl& veranlagungsjahr)
        : controller_(controller), indizes_(indizes), person_(person), veranlagungsjahr_(veranlagungsjahr) {}

    /// Whether the person has a sheet with the current Usb number.
    bool vorhanden() const {
        return gilt(controller_.containerVorhanden(indizes_, person_->abschnitt, 1, indizes_[0]));
    }

    bool hatBlatt(const Person& person) const {
        return gilt(controller_.containerVorhanden(indizes_, person.abschnitt, 1, tabrelrules_30_0::beliebigerWert));
    }
    /// Never holds in a partial run.
    bool hatKeinBlatt(const Person& person) const {
        return gilt(
            controller_.containerNichtVorhanden(indizes_, person.abschnitt, 1, tabrelrules_30_0::beliebigerWert));
    }

    bool gefuellt(auto... felder) const {
        return (gilt(controller_.alleFelderGefuellt(indizes_, referenz(felder))) && ...);
    }
    bool leer(auto... felder) const { return (gilt(controller_.keinFeldGefuellt(indizes_, referenz(felder))) && ...); }
    bool einesGefuellt(auto... felder) const {
        return (gilt(controller_.einFeldGefuellt(indizes_, referenz(felder))) || ...);
    }
    bool teilweiseGefuellt(auto felder) const {
        return gilt(controller_.teilweiseGefuellt(indizes_, referenz(felder)));
    }

    Zahl zahl(auto feld) const { return controller_.getZahl(indizes_, referenz(feld).front()); }
    Zahl summe(auto felder) const { return controller_.summe(indizes_, referenz(felder)); }
    Text text(auto feld) const { return controller_.getString(indizes_, referenz(feld).front()); }
    Datum datum(auto feld) const { return controller_.getDatum(indizes_, referenz(feld).front()); }
    /// The number that the field's first characters make; 0 unless they are digits.
    Zahl ersteZiffern(auto feld, int anzahl) const {
        return controller_.getZiffernfolgeAlsZahl(referenz(feld).front().anUntergrenze(indizes_), 0, anzahl);
    }

    const Zahl& veranlagungsjahr() const { return veranlagungsjahr_; }
    /// 1 January of the form's year, whatever the clock says.
    Datum aktuellesDatum() const { return controller_.getAktuellesDatum(); }

    /// Asks the caller of the run about that field. Throws ValidatorException when it supplied no such condition.
    bool applikationsbedingung(std::string_view name, const Feld& feld) const {
        return gilt(controller_.pruefeApplikationsbedingung(name, feld.front().anUntergrenze(indizes_)));
    }

private:
    const Feld& referenz(Feld Person::*feld) const { return person_->*feld; }
    static const Feld& referenz(Feld Vorsatz::*feld) { return vorsatz.*feld; }

    tabrelrules_30_0::MainValidatorController& controller_;
    const tabrelrules_30_0::Indizes& indizes_;
    const Person* person_;
    const Zahl& veranlagungsjahr_;
};

}  // namespace zorv_k7v_2017
