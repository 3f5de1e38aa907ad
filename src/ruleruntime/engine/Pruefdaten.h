#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory_resource>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/engine/ContainerBelegung.h"
#include "ruleruntime/engine/IdentifierIndex.h"
#include "ruleruntime/engine/IdentifierSicht.h"
#include "ruleruntime/engine/LfdNrZuordnung.h"
#include "ruleruntime/engine/RelevanteMuster.h"
#include "ruleruntime/engine/SchluesselIndex.h"
#include "ruleruntime/interfaces/IApplikationsBed.h"

namespace tabrelrules_30_0 {

/// A value that passed the formal check. Borrows its texts; see Pruefdaten::bewahre.
struct Feldwert {
    std::string_view geliefert;
    std::string_view intern;
};

/// The data of one validation run as its rules see it. The formal check fills it, the rules read it.
///
/// An external identifier has the field's path and the delivered Usb number; the data set and the result know those.
/// An internal one has the field's unique name and the number of the LfdNrZuordnung; rules work with those.
/// Borrows the meta data, the data set, the conditions and the caller's identifiers. Belongs to one thread.
class Pruefdaten {
public:
    using UnbekannteFelder = std::map<std::string, IdentifierImpl, std::less<>>;

    explicit Pruefdaten(const IMetaDataValidierung& meta) : meta_(meta), lfdNrZuordnung_(meta), schluessel_(meta) {}
    Pruefdaten(const Pruefdaten&) = delete;
    Pruefdaten& operator=(const Pruefdaten&) = delete;

    void setzeDaten(const IDaten& daten) { daten_ = &daten; }
    /// Throws std::logic_error until they are set.
    const IDaten& getDaten() const;
    void setzeApplikationsbedingungen(const ApplikationsBedingungen& bedingungen) { bedingungen_ = bedingungen; }
    const ApplikationsBedingungen& getApplikationsbedingungen() const { return bedingungen_; }

    /// \name A partial run
    /// @{
    /// The identifiers to check, as the caller gave them.
    void setzeRelevanteIdentifier(const IdentifierMenge& zuPruefen) { zuPruefen_ = zuPruefen; }
    const IdentifierMenge& getRelevanteIdentifier() const { return zuPruefen_; }
    /// The same in their internal form.
    void nimmRelevantAuf(const IdentifierImpl& intern);
    const std::vector<IdentifierImpl>& getInterneRelevante() const { return interneRelevante_; }
    const RelevanteMuster& getRelevanteMuster() const { return relevanteMuster_; }
    /// Covers the key field of a row chosen by key, too.
    bool istRelevant(const IdentifierSicht& intern) const;
    /// Whether the run leaves some Usb numbers out.
    void setzeLfdNrLuecke(bool luecke) { lfdNrLuecke_ = luecke; }
    bool hatLfdNrLuecke() const { return lfdNrLuecke_; }
    /// Whether the run checks the field for every Usb number.
    void markiereLfdNrOffen(std::string_view name) { feldDaten(name).lfdNrOffen = true; }
    bool istLfdNrOffen(const Feldname& name) const;
    /// @}

    /// \name Loading
    /// @{
    /// Makes room for so many values of the field.
    void reserviere(const FeldInfo& feld, std::size_t anzahl) {
        feldDaten(feld.eindeutigerName).werte.reserviere(anzahl);
    }
    /// Copies the texts of a value into memory that lives as long as this object.
    Feldwert bewahre(std::string_view geliefert, std::string_view intern);
    /// A second value for the same identifier is dropped. The indices begin with the internal Usb number.
    /// The texts are not copied, so they must come from bewahre.
    void speichereWert(const FeldInfo& feld, const Indizes& intern, Feldwert wert);
    /// After the last value: gives the only row of a container the first value of its empty enumeration key.
    void nachbearbeiteSchluesselfelder();
    void markiereFormalenFehler(const IIdentifier& geliefert);
    /// After the last value: makes the identifiers so marked not evaluable.
    void uebernehmeFormaleFehler();
    /// Both at once, for an internal identifier.
    void markiereFehlerhaft(const IdentifierSicht& intern);
    /// Keeps the first identifier of each name.
    void merkeUnbekanntesFeld(const IIdentifier& geliefert);
    const UnbekannteFelder& getUnbekannteFelder() const { return unbekannteFelder_; }
    LfdNrZuordnung& getLfdNrZuordnung() { return lfdNrZuordnung_; }
    /// @}

    /// The indices, with a row chosen by key replaced by its number or by `unaufgeloest`.
    Indizes aufloesen(const IdentifierSicht& intern) const;
    IdentifierImpl externerIdentifier(const IdentifierSicht& intern) const;

    bool hatWert(const IdentifierSicht& intern) const { return findeWert(intern) != nullptr; }
    /// The internal form, or its value in the identifier's category. Empty for none.
    std::string_view getWert(const IdentifierSicht& intern) const;
    /// The value as delivered, likewise.
    std::string_view getRohwert(const IdentifierSicht& intern) const;
    /// Whether the identifier or its key field failed the formal check.
    bool hatFormalenFehler(const IdentifierSicht& intern) const;
    /// The external identifiers that did; they live as long as this object.
    const IdentifierMenge& getFormaleFehler() const { return formaleFehlerMenge_; }
    std::set<IdentifierImpl> kopiereFormaleFehler() const { return formaleFehler_; }
    /// Whether a Usb index field did.
    bool hatFehlerhafteUsbIndizes() const;

    int getMaxLfdNr() const { return maxLfdNr_; }
    int getMaxLetzterIndex() const { return maxLetzterIndex_; }
    /// The highest index of that number that is not its identifier's last; 1 when there is none.
    int getMaxIndex(std::size_t nummer) const { return nummer < maxIndex_.size() ? maxIndex_[nummer] : 1; }
    /// The same by position in [Usb, index 1, ...].
    int getMaxAnPosition(std::size_t position) const { return position == 0 ? maxLfdNr_ : getMaxIndex(position - 1); }
    /// The highest number at any position of the identifiers that are known without a value: those that failed a
    /// check, and the patterns of a partial run. 0 when there are none.
    int getMaxOhneWert() const { return maxOhneWert_; }
    /// How many Untersachbereiche there are.
    int getAnzahlLfdNr() const;

    /// Null when the top-level container has no values.
    const ContainerBelegung* findeContainer(std::string_view name) const;
    int anzahlErsterIndizes(std::string_view container, int lfdNr) const;
    /// The instance of a top-level container whose key field holds the value, or `unaufgeloest`.
    int zeileZuSchluessel(std::string_view container, std::string_view schluessel) const;
    /// The key of a reference: its literal, or the value of the field that it names.
    std::string_view getSchluesselwert(const IdentifierReferenz& referenz) const;

    /// Built when it is first asked for, which most forms never do.
    const IdentifierIndex& getIdentifierIndex() const;
    const LfdNrZuordnung& getLfdNrZuordnung() const { return lfdNrZuordnung_; }

private:
    struct FeldDaten {
        IndexTabelle<Feldwert> werte;
        IndexMenge formaleFehler;
        ContainerBelegung* container = nullptr;
        bool lfdNrOffen = false;
    };

    FeldDaten& feldDaten(const Feldname& name);
    const FeldDaten* findeFeldDaten(const Feldname& name) const;
    const Feldwert* findeWert(const IdentifierSicht& intern) const;
    bool istSelbstFehlerhaft(const IdentifierSicht& intern) const;
    void merkeHoechstwerte(const Indizes& intern);
    void merkeOhneWert(std::span<const int> intern);
    void nimmFormalenFehlerAuf(const Feldname& name, const Indizes& intern);
    void ergaenzeSchluessel(const FeldInfo& feld, const IndexVektor& praefix, int zeile);

    const IMetaDataValidierung& meta_;
    const IDaten* daten_ = nullptr;
    ApplikationsBedingungen bedingungen_;

    std::pmr::monotonic_buffer_resource texte_;  ///< what every Feldwert points into
    NachFeldname<FeldDaten> felder_;
    std::map<std::string, ContainerBelegung, std::less<>> container_;
    std::set<IdentifierImpl> formaleFehler_;
    IdentifierMenge formaleFehlerMenge_;  ///< points to those
    UnbekannteFelder unbekannteFelder_;
    LfdNrZuordnung lfdNrZuordnung_;
    SchluesselIndex schluessel_;
    mutable std::optional<IdentifierIndex> identifierIndex_;
    int maxLfdNr_ = 0;
    int maxLetzterIndex_ = 0;
    std::vector<int> maxIndex_;
    int maxOhneWert_ = 0;
    bool hatUsb_ = false;

    IdentifierMenge zuPruefen_;
    std::vector<IdentifierImpl> interneRelevante_;
    RelevanteMuster relevanteMuster_;
    bool lfdNrLuecke_ = false;
};

}  // namespace tabrelrules_30_0
