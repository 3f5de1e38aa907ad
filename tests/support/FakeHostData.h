/*
 * Supplies the message texts and master data that a test passes into a call on the plug-in. The
 * answers are fixed or built from the arguments, so a test can tell from a result which values
 * reached the host. Only name2 and telenummerAusschluesse are meant to be set by a test, and both
 * start empty.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "zorvapi/Request.h"
#include "zorvapi/Stammdaten.h"

/// The texts and the master data that the host hands into a call.
namespace zorv::test {

/// Answers "Meldung 10421".
struct FakeTextkatalog final : IHostTextkatalog {
    void getText(std::string& text, Meldungsnummer nummer) const override {
        // The number is written into the text, so a test recognises a message without knowing its
        // real wording.
        text = "Meldung " + std::to_string(static_cast<int>(nummer));
    }
};

/// Knows the one tax office 7101. Its other answers echo their arguments.
struct FakeStammdaten final : IHostStammdaten {
    // The numbers and the separators all differ from one another, so two that are mixed up show in
    // the result. The object holds no state and ignores which request it was made for.
    struct Formatierung final : IHostFormatierung {
        int getStellenBezirk() const override { return 3; }
        int getStellenFinanzamt() const override { return 2; }
        int getZahl3() const override { return 1; }
        int getStellenUnterscheidung() const override { return 4; }
        std::string getPraefix() const override { return "P"; }
        std::string getTrenner1() const override { return "/"; }
        std::string getTrenner2() const override { return "-"; }
        std::string getTrenner3() const override { return "."; }
    };

    struct Verfahren final : IHostPruefziffernverfahren {
        std::string getName() const override { return "11er-Verfahren"; }
        std::vector<int> getFaktoren() const override { return faktoren; }
        std::vector<int> getSummanden() const override { return {0}; }

        // Filled in by getPruefziffernverfahren before the object is handed out.
        std::vector<int> faktoren;
    };

    ReturnCode getFinanzamtsdaten(std::string_view nummer, IFinanzamtsdaten& daten, int) const override {
        // For any other number, daten stays untouched and only the return code tells of the
        // failure. The last argument has no influence.
        if (nummer != "7101") return ReturnCode::failed;
        daten.setName1("Finanzamt Musterstadt");
        daten.setName2(name2);
        daten.setAdresse1("Amtsweg 1");
        daten.setAdresse2("12345");
        daten.setAdresse3("Musterstadt");
        return ReturnCode::ok;
    }
    bool istGueltigeFinanzamtsnummer(int nummer) const override { return nummer == 7101; }
    std::string getLandEmpfaenger(int land) const override { return "Land " + std::to_string(land); }
    std::unique_ptr<IHostFormatierung> getFormatierung(int) const override { return std::make_unique<Formatierung>(); }
    std::unique_ptr<IHostPruefziffernverfahren> getPruefziffernverfahren(int land, int amt, int bezirk) const override {
        auto verfahren = std::make_unique<Verfahren>();
        // The arguments come back as factors in the order land, amt, bezirk: a call with 7, 101
        // and 3 gives {7, 101, 3}.
        verfahren->faktoren = {land, amt, bezirk};
        return verfahren;
    }
    std::vector<std::pair<std::string, std::string>> getBereiche(int land) const override {
        // One range with an empty second text: land 7 gives "799.*".
        return {{std::to_string(land) + "99.*", ""}};
    }
    bool istGueltigesLaenderkuerzel(std::string_view kuerzel) const override { return kuerzel == "DE"; }
    // Returns the member itself, so the reference is valid as long as this object lives and shows
    // later changes to the set.
    const std::set<std::string>& getTelenummerAusschluesse() const override { return telenummerAusschluesse; }
    /// "7101012345678" gives "101/123/45678".
    ReturnCode konvertiereSteuernummer(std::string_view steuernummer, std::string& anzeige) const override {
        // Only the length is checked, not that the characters are digits. It also keeps the
        // offsets below within the text.
        if (steuernummer.size() != 13) return ReturnCode::failed;
        const std::string nummer(steuernummer);
        // The characters at offsets 0 and 4 are left out: in 7101012345678 these are the leading 7
        // and the 0 before 123.
        anzeige = nummer.substr(1, 3) + '/' + nummer.substr(5, 3) + '/' + nummer.substr(8);
        return ReturnCode::ok;
    }

    std::string name2;
    std::set<std::string> telenummerAusschluesse;
};

}  // namespace zorv::test
