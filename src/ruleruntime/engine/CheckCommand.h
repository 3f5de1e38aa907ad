#pragma once

#include <set>
#include <string_view>

#include "ruleruntime/engine/Pruefdaten.h"
#include "ruleruntime/interfaces/IApplikationsBed.h"
#include "ruleruntime/interfaces/IErgebnis.h"
#include "ruleruntime/interfaces/IValidatorIntern.h"
#include "ruleruntime/interfaces/ValidationLogger.h"
#include "ruleruntime/values/Darstellungsoptionen.h"

namespace tabrelrules_30_0 {

/// One validation run over one data set: the formal check of every field, then the rules, as the mode allows.
///
/// A command runs once. It copies the mode and borrows all else; the logger may be null.
/// It catches nothing: an exception of the meta data, the rules or the sink ends the run.
class CheckCommand {
public:
    /// Throws UngueltigeDarstellungsInformationException for unusable display settings.
    CheckCommand(IValidatorIntern& regeln, const ValidierungsModus& modus, const IMetaDataValidierung& meta,
                 ILogger* logger);
    /// In the default mode and with its data set, for a caller that wants only formalePruefung.
    CheckCommand(IValidatorIntern& regeln, const IMetaDataValidierung& meta, ILogger* logger, const IDaten& daten);
    virtual ~CheckCommand() = default;

    void checkAll(const IDaten& daten, const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis);

    /// Checks only the values of `zuPruefen`, which are patterns, and runs the rules that depend on them.
    /// Wrong indices and Usb numbers are reported for all fields.
    void check(const IDaten& daten, const IdentifierMenge& zuPruefen, const ApplikationsBedingungen& bedingungen,
               IErgebnis& ergebnis);

    /// \param relevant patterns with unique names; when there are none, every field is relevant
    void formalePruefung(IErgebnis& ergebnis, const std::set<IdentifierImpl>& relevant = {});

    /// Reports a formal error, with the field's path for "<fieldName>" in the text, unless only hints are wanted.
    void meldeFehler(IErgebnis& ergebnis, const IIdentifier& identifier, std::string_view schluessel,
                     std::string_view text, Kategorie kategorie = Kategorie::wertFehler) const;
    /// The same without a line in the log.
    void meldeFehlerOhneProtokoll(IErgebnis& ergebnis, const IIdentifier& identifier, std::string_view schluessel,
                                  std::string_view text) const;

private:
    class FormalePruefung;

    void alleRegeln(IErgebnis& ergebnis);
    void teilpruefung(const IdentifierMenge& zuPruefen, IErgebnis& ergebnis);
    std::set<IdentifierImpl> sammleRelevante(const IdentifierMenge& zuPruefen);
    bool sollRegelnPruefen(const IErgebnis& ergebnis) const;
    void merkeRelevanteUsb(const std::set<IdentifierImpl>& relevant);
    void pruefeUsbAbdeckung(const std::set<IdentifierImpl>& relevant);
    static RelevanteFelder baueRegelMuster(const std::set<IdentifierImpl>& relevant);

    static constexpr int keinUsbGesehen = -1;

    Pruefdaten pruefdaten_;
    ValidierungsModus modus_;
    Darstellungsoptionen optionen_;
    IValidatorIntern& regeln_;
    bool formaleFehlerMelden_;
    const IMetaDataValidierung& meta_;
    ValidationLogger logger_;
    int anzahlFormalerFehler_ = 0;  ///< also those that are not reported
    int anzahlTestIdFehler_ = 0;
    int hoechsteMaxUsb_ = keinUsbGesehen;
};

}  // namespace tabrelrules_30_0
