#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "comp/zorvqel2/model/QELDaten.h"

namespace zorv::qel2 {

/// A field was given a second private Kennnummer.
class PrivateKennnummerFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The data block of one declaration, with its Vorsatz.
class QELErklDaten final : public QELDaten {
public:
    /// The fields whose Usb number is unreadable, each with that number as written. Their values are not kept.
    using NotParsableUntersachbereiche = std::multimap<QELIdentifier, std::string>;

    // The base's name stays empty; getPfad does not use it here.
    QELErklDaten() : QELDaten("") {}

    /// The key's getKurzPfad.
    std::string getPfad(const IIdentifier& identifier) const override;
    void dump(IHostLogger* logger) const override;

    // This text and those up to the version are empty until set, and a second call of a setter
    // replaces the first text.
    const std::string& getCopyright() const { return copyright_; }
    void setCopyright(std::string_view text) { copyright_ = text; }
    const std::string& getBescheid() const { return bescheid_; }
    void setBescheid(std::string_view text) { bescheid_ = text; }
    const std::string& getArtRueckuebermittlung() const { return artRueckuebermittlung_; }
    void setArtRueckuebermittlung(std::string_view text) { artRueckuebermittlung_ = text; }
    const std::string& getSchluesselRueckuebermittlung() const { return schluesselRueckuebermittlung_; }
    void setSchluesselRueckuebermittlung(std::string_view text) { schluesselRueckuebermittlung_ = text; }
    const std::string& getAdresseRueckuebermittlung() const { return adresseRueckuebermittlung_; }
    void setAdresseRueckuebermittlung(std::string_view text) { adresseRueckuebermittlung_ = text; }
    const std::string& getTeleNummer() const { return teleNummer_; }
    void setTeleNummer(std::string_view text) { teleNummer_ = text; }
    const std::string& getVersion() const { return version_; }
    void setVersion(std::string_view text) { version_ = text; }

    // These are values like any other, under "/Vorsatzdat/Vorsatzdaten/", so the rules see them too.
    std::string getAbsName() const { return getVorsatzwert("AbsName"); }
    // Stored under "/Vorsatzdat/Vorsatzdaten/AbsName" at [1, 1], for which getPfad gives
    // "AbsName/1.1". An empty text is stored as well, so hasWert is true for that key afterwards.
    void setAbsName(std::string_view text) { setVorsatzwert("AbsName", text); }
    // Like the other Vorsatz getters, this builds the key, searches the block and returns a copy
    // on each call; the result is empty when nothing was set.
    std::string getAbsOrt() const { return getVorsatzwert("AbsOrt"); }
    void setAbsOrt(std::string_view text) { setVorsatzwert("AbsOrt", text); }
    std::string getAbsPlz() const { return getVorsatzwert("AbsPlz"); }
    void setAbsPlz(std::string_view text) { setVorsatzwert("AbsPlz", text); }
    std::string getAbsStr() const { return getVorsatzwert("AbsStr"); }
    void setAbsStr(std::string_view text) { setVorsatzwert("AbsStr", text); }
    std::string getErstelldatum() const { return getVorsatzwert("Erstelldatum"); }
    void setErstelldatum(std::string_view text) { setVorsatzwert("Erstelldatum", text); }
    std::string getErstellzeit() const { return getVorsatzwert("Erstellzeit"); }
    void setErstellzeit(std::string_view text) { setVorsatzwert("Erstellzeit", text); }
    std::string getID() const { return getVorsatzwert("ID"); }
    void setID(std::string_view text) { setVorsatzwert("ID", text); }
    std::string getIDEhefrau() const { return getVorsatzwert("IDEhefrau"); }
    void setIDEhefrau(std::string_view text) { setVorsatzwert("IDEhefrau", text); }
    // Names are compared letter by letter, and ordNrArt, unterfallart and vorgang start in lower
    // case, unlike the other Vorsatz names. Another spelling would be another key, so getter and
    // setter must agree exactly.
    std::string getOrdNrArt() const { return getVorsatzwert("ordNrArt"); }
    void setOrdNrArt(std::string_view text) { setVorsatzwert("ordNrArt", text); }
    std::string getStNr() const { return getVorsatzwert("StNr"); }
    void setStNr(std::string_view text) { setVorsatzwert("StNr", text); }
    std::string getUnterfallart() const { return getVorsatzwert("unterfallart"); }
    void setUnterfallart(std::string_view text) { setVorsatzwert("unterfallart", text); }
    std::string getVorgang() const { return getVorsatzwert("vorgang"); }
    void setVorgang(std::string_view text) { setVorsatzwert("vorgang", text); }
    std::string getZeitraum() const { return getVorsatzwert("Zeitraum"); }
    void setZeitraum(std::string_view text) { setVorsatzwert("Zeitraum", text); }

    /// The caller's own name for a value, which findings echo.
    /// Throws PrivateKennnummerFehler when the key has one already, which stays.
    void setPrivateKennnummer(const QELIdentifier& identifier, std::string_view kennnummer);
    /// Empty when the key has none.
    const std::string& getPrivateKennnummer(const IIdentifier& identifier) const;

    // Only notes the field; hasWert and the iterators do not see it. The same key may be added
    // repeatedly, and each text is kept.
    void addNotParsableUntersachbereich(const QELIdentifier& identifier, std::string_view usb);
    const NotParsableUntersachbereiche& getNotParsableUntersachbereiche() const {
        return notParsableUntersachbereiche_;
    }

private:
    // Takes only the last part of the path, such as "StNr"; the part before it is added in one
    // place for reading and writing alike.
    std::string getVorsatzwert(std::string_view name) const;
    void setVorsatzwert(std::string_view name, std::string_view text);

    std::string copyright_;
    std::string bescheid_;
    std::string artRueckuebermittlung_;
    std::string schluesselRueckuebermittlung_;
    std::string adresseRueckuebermittlung_;
    std::string teleNummer_;
    std::string version_;
    // The same map type as a field's values, so it can be searched with any IIdentifier. Given no
    // buffer, it takes its memory from the default resource. An entry here does not require that
    // the key has a value.
    Werte privateKennnummern_;
    // Ordered by key; entries with equal keys stay in the order in which they were added.
    NotParsableUntersachbereiche notParsableUntersachbereiche_;
};

}  // namespace zorv::qel2
