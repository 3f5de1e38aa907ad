#pragma once

#include <exception>
#include <set>
#include <string>
#include <string_view>

#include "ruleruntime/engine/RuntimeController.h"

namespace tabrelrules_30_0 {

class CheckCommand;

/// The controller that the rules of a run receive: the rule API, and the context of the one rule that is running.
///
/// A message may hold placeholders between two "$":
///
///     $$                   a "$"
///     $Feld@e@1@1$         the field's path, which keeps its "$" marks for the caller to resolve
///     $Feld@e@1@1.Wert$    its value as delivered
///     $Feld@e@1@1->Kat$    its value in that category
///     $#Feld@e@1@-4#"A"$   its last index; "?" when no row has the key
///     $#1$                 the finding's index of that number, from 0
///     $#1+2$, $#1-2$       the finding's last index, moved by the second number
///     $#Usb$               the finding's Usb number as delivered
///     $#LfdNr.AnlageNBez$  the person whom the finding's first index stands for
class MainValidatorController final : public RuntimeController {
public:
    MainValidatorController(IErgebnis& ergebnis, Pruefdaten& pruefdaten, const ValidationLogger& logger,
                            const ValidierungsModus& modus, const IMetaDataValidierung& meta,
                            const CheckCommand& command)
        : RuntimeController(ergebnis, pruefdaten, logger, modus, meta), command_(command) {}

    void regelNichtAusgewertet(std::string_view grund) override;

    /// Every finding belongs to the rule that was set last.
    /// \param regelart findings are errors for Regelart::fehler, else hints
    /// \param usbAusDaten whether they carry the delivered Usb number rather than the rule's own
    void setRegel(std::string_view regel, Regelart regelart, bool usbAusDaten);

    /// A finding of the current rule on the field of that unique name.
    void meldeErgebnis(std::string_view feld, const Indizes& indizes, std::string_view fehlercode,
                       std::string_view text);
    void meldeErgebnis(std::string_view feld, const Indizes& indizes, std::string_view fehlercode, Kategorie kategorie,
                       std::string_view text);
    /// The current rule threw at this identifier, which may be given as {name, indizes}.
    void meldeAuswertungsfehler(const IdentifierSicht& identifier, std::string_view fehlercode,
                                const std::exception& fehler);
    void fuegeErgebnisEin(const IdentifierSicht& identifier, std::string_view fehlercode, Kategorie kategorie,
                          std::string_view text);
    /// A rule finds a field formally wrong; from then on it is not evaluable.
    void meldeFeldfehler(std::string_view feld, const Indizes& indizes, std::string_view schluessel, int meldungsnummer,
                         Kategorie kategorie);

    /// Throws ValidatorException when the caller supplied no such condition, or when the condition throws.
    Antwort pruefeApplikationsbedingung(std::string_view name, const IdentifierSicht& identifier);

    /// Makes this the controller of a partial run, by noting which positions its identifiers pin.
    void bestimmeFreieDimensionen();

private:
    IdentifierImpl gemeldeterIdentifier(const IdentifierSicht& intern) const;
    std::set<IdentifierImpl> referenzierteFelder(const Indizes& indizes) const;
    IdentifierImpl instanziiereReferenz(const IdentifierImpl& muster, const Indizes& indizes) const;
    void trageEin(const IdentifierSicht& identifier, std::string_view fehlercode, Kategorie kategorie,
                  std::string_view meldung);

    std::string ersetzePlatzhalter(const Indizes& indizes, std::string_view text) const;
    std::string ersetzePlatzhalterTeil(std::string_view platzhalter, const Indizes& indizes) const;
    std::string getUsbText(const Indizes& indizes) const;
    std::string indexText(std::string_view angabe, const Indizes& indizes) const;
    std::string feldText(std::string_view angabe, const Indizes& indizes) const;
    std::string angezeigterWert(const IdentifierSicht& feld) const;

    [[noreturn]] void werfeValidatorException(const std::string& meldung) const;

    std::string aktuelleRegel_;
    bool usbAusDaten_ = false;
    Regelart aktuelleRegelart_ = Regelart::fehler;
    const CheckCommand& command_;
};

}  // namespace tabrelrules_30_0
