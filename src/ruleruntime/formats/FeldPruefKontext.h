#pragma once

#include <string>
#include <string_view>

namespace tabrelrules_30_0 {

class Darstellungsoptionen;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;

/// What the formal check of a value found.
enum class Pruefergebnis {
    gueltig = 0,
    fehler = 1,
    /// The value is a test identification number: reported, but well formed.
    testIdNummer = 2,
};

/// One field value under check, with all that is needed to report on it.
/// Borrows everything, the value too: valid only during that check.
class FeldPruefKontext {
public:
    FeldPruefKontext(std::string_view wert, const IIdentifier& identifier, IErgebnis& ergebnis, bool nurHinweise,
                     const Darstellungsoptionen& optionen, const IDefdatenSteuernummer* stammdaten,
                     const ValidationLogger& logger, const IDaten& daten, bool geskModus)
        : wert_(wert),
          identifier_(identifier),
          ergebnis_(ergebnis),
          nurHinweise_(nurHinweise),
          optionen_(optionen),
          stammdaten_(stammdaten),
          logger_(logger),
          daten_(daten),
          geskModus_(geskModus) {}

    std::string_view getWert() const { return wert_; }
    const IIdentifier& getIdentifier() const { return identifier_; }
    IErgebnis& getErgebnis() const { return ergebnis_; }
    /// The run reports hints only, so formal errors do not reach the result.
    bool nurHinweise() const { return nurHinweise_; }
    const Darstellungsoptionen& getDarstellungsoptionen() const { return optionen_; }
    /// May be null.
    const IDefdatenSteuernummer* getDefdatenSteuernummer() const { return stammdaten_; }
    const ValidationLogger& getLogger() const { return logger_; }
    const IDaten& getDaten() const { return daten_; }
    /// The run checks pre-filled data, whose messages speak of a contained value, not an entered one.
    bool istGeskModus() const { return geskModus_; }

private:
    std::string_view wert_;
    const IIdentifier& identifier_;
    IErgebnis& ergebnis_;
    bool nurHinweise_;
    const Darstellungsoptionen& optionen_;
    const IDefdatenSteuernummer* stammdaten_;
    const ValidationLogger& logger_;
    const IDaten& daten_;
    bool geskModus_;
};

/// Reports a value error of the rule "formalePruefung", unless the run wants hints only.
/// The answer depends on the key alone.
Pruefergebnis meldeFormalenFehler(IErgebnis& ergebnis, std::string_view key, const IIdentifier& identifier,
                                  std::string_view text, bool nurHinweise);

/// As meldeFormalenFehler for the context's field, whose path replaces "<fieldName>" in the text.
Pruefergebnis meldeFormatFehler(std::string_view key, std::string_view text, const FeldPruefKontext& kontext);

std::string getFeldnameFuerMeldung(const FeldPruefKontext& kontext);

/// Replaces "$Feld.Wert$" by the value, then "$Feld$" by the field's path between two "$".
std::string ersetzeFeldPlatzhalter(std::string_view text, const FeldPruefKontext& kontext);

}  // namespace tabrelrules_30_0
