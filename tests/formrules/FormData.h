/*
 * Holds one declaration as a map from field identifier to text and runs the form's shared
 * validator over it. Fields are set first, through calls that chain. A request for errors then
 * copies the map into a new data object and gathers the findings in a new recorder, so the same
 * object can be changed and run again. The class also serves as the condition that rules may ask
 * about, so a run can call back into it.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "formrules/KTValidator_zorv_k7v_2017.h"
#include "ruleruntime/interfaces/IMetaDataValidierung.h"
#include "ruleruntime/interfaces/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "support/RecordingErgebnis.h"
#include "support/SampleStammdaten.h"

namespace zorv_k7v_2017 {

using namespace tabrelrules_30_0;

inline const KTValidator_zorv_k7v_2017 validator;

/// A data set of the form. It starts with a valid Vorsatz and no sheet.
class FormData : private IApplikationsBed {
public:
    bool bescheidGewuenscht = false;
    ValidierungsModus modus;
    ILogger* logger = nullptr;

    FormData() {
        const std::pair<const char*, const char*> vorsatz[] = {
            {"ordNrArt", "S"},         {"unterfallart", "13"},    {"vorgang", "01"},    {"Erstelldatum", "20180315"},
            {"Erstellzeit", "101500"}, {"StNr", "7101012345677"}, {"Zeitraum", "2017"}, {"AbsName", "Muster"},
            {"AbsStr", "Amtsweg 2"},   {"AbsOrt", "Musterstadt"}};
        for (const auto& [name, value] : vorsatz) set(name, value);
    }

    // Turns the short name into the full path, so that tests and findings name a field alike.
    // Without a sheet number the field is one of the Vorsatz, which codes() shows as "@-2".
    static IdentifierImpl identifier(std::string_view name, int usb = ohneUsb, int row = 1) {
        return {validator.getMetaDaten().getValidierung().getPfadName(name), 1, row, usb};
    }

    /// The empty value takes the field away.
    FormData& set(std::string_view name, std::string_view value, int usb = ohneUsb, int row = 1) {
        // An empty value stays in the map and is skipped when a run copies the data. set("AbsOrt",
        // "") thus overrides the constructor's "Musterstadt".
        values_[identifier(name, usb, row)] = value;
        return *this;
    }

    /// The least valid sheet. `person` is how its field names begin: "291" or "292".
    FormData& addSheet(const std::string& person, int usb) {
        return set(person + "0001", "Muster", usb).set(person + "0041", "2", usb).set(person + "0051", "Laden", usb);
    }

    /// The errors of a full run, or of a partial run on the given fields.
    std::vector<RecordingErgebnis::Finding> errors(const std::vector<IdentifierImpl>& only = {}) {
        DatenImpl daten;
        for (const auto& [field, value] : values_) {
            if (!value.empty()) daten.setWert(field, value);
        }
        IdentifierMenge zuPruefen;
        // The set takes pointers to the caller's identifiers, so these must live until the run
        // returns.
        for (const IdentifierImpl& field : only) zuPruefen.insert(&field);
        const ApplikationsBedingungen bedingungen = {{bedingung_, this}};
        // Set again before each run, because a FormData is copied and returned by value: a pointer
        // taken in the constructor would still name the member of the old object.
        modus.defdatenSteuernummer = &stammdaten_;

        RecordingErgebnis ergebnis;
        if (only.empty()) {
            validator.checkAll(daten, bedingungen, ergebnis, modus, logger);
        } else {
            validator.check(daten, zuPruefen, bedingungen, ergebnis, modus, logger);
        }
        return ergebnis.errors;
    }

    /// The same as "code@Usb".
    std::vector<std::string> codes(const std::vector<IdentifierImpl>& only = {}) {
        std::vector<std::string> codes;
        for (const auto& error : errors(only)) {
            codes.push_back(error.fehlercode + "@" + std::to_string(error.identifier.getLfdNr()));
        }
        return codes;
    }

    // Offers the condition under another name, so that a rule asking for it fails instead of
    // reading false.
    void withholdCondition() { bedingung_ = "another"; }

private:
    bool evaluate(const IDaten& /*daten*/, const IIdentifier& /*identifier*/, const IdentifierMenge& /*zuPruefen*/,
                  const IdentifierMenge& /*formalFehlerhaft*/, ILogger* /*logger*/) override {
        return bescheidGewuenscht;
    }

    std::map<IdentifierImpl, std::string> values_;
    std::string bedingung_ = "Bescheid_gewuenscht";
    SampleStammdaten stammdaten_;
};

}  // namespace zorv_k7v_2017
