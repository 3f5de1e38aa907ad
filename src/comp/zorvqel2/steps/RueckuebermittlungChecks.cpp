/*
 * Tests the settings for sending back a notice in two independent steps. The first holds kind,
 * key, address and the bescheid attribute against length limits and against each other, using a
 * table whose failing rows are all reported. The second judges the key itself: its trimmed length
 * decides whether it is taken as a manufacturer's id or as a Base64 public key, and objects of the
 * host give the verdict.
 */
#include "comp/zorvqel2/steps/RueckuebermittlungChecks.h"

#include <exception>

#include "comp/zorvqel2/log/Log.h"
#include "util/Base64.h"
#include "util/Latin9.h"
#include "util/NumberText.h"
#include "util/Strings.h"
#include "zorvapi/HostObjects.h"

namespace zorv::qel2 {
namespace {

// The limits are inclusive and compared with size(), which counts bytes. ErklHandler stores its
// texts in ISO-8859-15, where one byte is one character.
constexpr std::size_t maxArt = 10;
constexpr std::size_t maxSchluessel = 2997;
constexpr std::size_t maxAdresse = 290;
// Also the dividing line between the two kinds of key: five characters are an id, six are taken as
// Base64.
constexpr std::size_t maxHerstellerId = 5;

/// The one manufacturer whose software may use the Art "PK".
constexpr int herstellerMitPk = 200;

constexpr std::string_view keinGueltigerSchluessel =
    "Das Element <SchluesselRueckuebermittlung> enthaelt keinen gueltigen oeffentlichen Schluessel";

/// A text that is too long is judged as it stands.
std::string_view trimIfWithin(std::string_view text, std::size_t maxLength) {
    // With a limit of 10, "INTERNET" plus two blanks has 10 characters and is trimmed to 8. With
    // three blanks it has 11, stays as it is and fails the length test.
    return text.size() > maxLength ? text : util::trimView(text);
}

bool isArtErlaubt(std::string_view art, std::string_view bescheid, const IProcessingParameters& parameter) {
    // "PK" depends on the manufacturer alone, whatever bescheid says. An id that is no number
    // becomes -1, which never equals the permitted one.
    if (art == "PK") return util::toIntWithDefault(parameter.getHerstellerId(), -1) == herstellerMitPk;
    // Any bescheid other than "ja", including an empty or invalid one, demands an empty kind.
    return art == (bescheid == "ja" ? "INTERNET" : "");
}

ReturnCode checkPublicKey(std::string_view base64, IHostContext* hostContext) {
    const auto checker = createHostObject<IPublicKeyChecker>(hostContext);
    // Without a checker the key is accepted with a warning, and not even its Base64 form is
    // tested.
    if (!checker) {
        ZORV_LOG(warn)
            << "Das Element <SchluesselRueckuebermittlung> kann mit der vorliegenden Version des ZoRV-Kerns nicht geprueft werden";
        return ReturnCode::ok;
    }
    std::string key;
    try {
        key = util::decodeBase64(base64);
    } catch (const std::exception& error) {
        ZORV_LOG(error)
            << "Die Daten im Element <SchluesselRueckuebermittlung> liegen nicht in einer gueltigen Base64-Kodierung vor: "
            << error.what();
        return ReturnCode::invalidPublicKey;
    }
    // The code of the host's checker is passed on unchanged, so a caller can see codes other than
    // invalidPublicKey.
    const ReturnCode code = checker->check(key);
    if (code != ReturnCode::ok) ZORV_LOG(error) << keinGueltigerSchluessel;
    return code;
}

/// Both the manufacturer named by the key and the one of the calling software must pass.
ReturnCode checkHerstellerId(std::string_view id, const IProcessingParameters& parameter, IHostContext* hostContext) {
    if (const auto hersteller = createHostObject<IHersteller>(hostContext)) {
        // The object keeps the id between the two calls, so setting and testing belong together.
        // The second id is tested only when the first has passed.
        const auto passes = [&hersteller](std::string_view herstellerId) {
            hersteller->setHerstellerId(herstellerId);
            return hersteller->pruefe(HerstellerPruefung::rueckuebermittlung);
        };
        if (passes(id) && passes(parameter.getHerstellerId())) return ReturnCode::ok;
    } else {
        // Here a host without the interface leads to failure, in contrast to checkPublicKey(),
        // which then answers ok.
        ZORV_LOG(info) << "Das Interface 'IHersteller' wird vom vorliegenden ZoRV-Kern nicht angeboten";
    }
    ZORV_LOG(error) << keinGueltigerSchluessel;
    return ReturnCode::invalidPublicKey;
}

}  // namespace

ReturnCode CheckRueckuebermittlung::process(IProcessingParameters& parameter, QELErklDaten& daten,
                                            const ProcessingContext& context, ProcessingResult& result) {
    const std::string_view art = trimIfWithin(daten.getArtRueckuebermittlung(), maxArt);
    const std::string_view schluessel = trimIfWithin(daten.getSchluesselRueckuebermittlung(), maxSchluessel);
    // The address is not trimmed, so blanks count towards its length, and a single blank already
    // makes it non-empty.
    const std::string_view adresse = daten.getAdresseRueckuebermittlung();
    const std::string_view bescheid = util::trimView(daten.getBescheid());
    const bool bescheidIstPflicht = util::trimView(daten.getVersion()) == "2";

    // All conditions are evaluated while the table is built; the loop below then reports them in
    // row order. One mistake can fail several rows: version "2" with an empty bescheid and the
    // kind "INTERNET" gives bescheidLeer, bescheidUngueltig and artRueckuebermittlungUngueltig.
    const struct {
        bool fails;
        Meldungsnummer meldung;
        std::string_view logText;
    } tests[] = {
        {art.size() > maxArt, Meldungsnummer::artRueckuebermittlungZuLang,
         "Element <ArtRueckuebermittlung> ist laenger als 10 Zeichen"},
        {bescheidIstPflicht && bescheid.empty(), Meldungsnummer::bescheidLeer,
         "Das Attribut bescheid des Elements <Rueckuebermittlung> ist leer"},
        {bescheidIstPflicht && bescheid != "ja" && bescheid != "nein", Meldungsnummer::bescheidUngueltig,
         "Das Attribut bescheid des Elements <Rueckuebermittlung> weder \"ja\" noch \"nein\""},
        {!isArtErlaubt(art, bescheid, parameter), Meldungsnummer::artRueckuebermittlungUngueltig,
         "Falls eine Bescheidabholung gewünscht ist, darf das Element <ArtRueckuebermittlung> nur den Wert \"INTERNET\" enthalten, andernfalls muss es leer sein"_l9},
        {schluessel.size() > maxSchluessel, Meldungsnummer::schluesselZuLang,
         "Das Element <SchluesselRueckuebermittlung> ist laenger als 2997 Zeichen"},
        {bescheid == "ja" && parameter.getVorgang() == "send-NoSig" && schluessel.empty(),
         Meldungsnummer::schluesselFehlt,
         "Das Element <SchluesselRueckuebermittlung> ist leer obwohl der Vorgang send-NoSig ist"},
        {bescheid == "nein" && !schluessel.empty(), Meldungsnummer::schluesselOhneBescheid,
         "Das Element <SchluesselRueckuebermittlung> ist nicht leer obwohl das Attribut bescheid des Elements <Rueckuebermittlung> den Wert \"nein\" hat"},
        {adresse.size() > maxAdresse, Meldungsnummer::adresseZuLang,
         "Das Element <AdresseRueckuebermittlung> ist laenger als 290 Zeichen"},
        {bescheid == "nein" && !adresse.empty(), Meldungsnummer::adresseOhneBescheid,
         "Das Element <AdresseRueckuebermittlung> ist nicht leer, obwohl das Attribut bescheid des Elements <Rueckuebermittlung> den Wert \"nein\" hat"},
    };

    // Once set to plausibilityErrors the code is not reset, so a later passing row cannot hide an
    // earlier failure.
    ReturnCode code = ReturnCode::ok;
    for (const auto& test : tests) {
        if (!test.fails) continue;
        ZORV_LOG(error) << test.logText;
        result.addFehlerAusTextkatalog(daten.getNutzdatenTicket(), test.meldung, context);
        code = ReturnCode::plausibilityErrors;
    }
    return code;
}

ReturnCode CheckSchluesselRueckuebermittlung::process(IProcessingParameters& parameter, QELErklDaten& daten,
                                                      const ProcessingContext& context, ProcessingResult&) {
    // Trimming comes before the length decides: five characters between two blanks are still an
    // id, although the raw text has seven.
    const std::string_view schluessel = util::trimView(daten.getSchluesselRueckuebermittlung());
    if (daten.getBescheid() == "nein" || schluessel.empty()) return ReturnCode::ok;
    if (schluessel.size() > maxHerstellerId) return checkPublicKey(schluessel, context.getHostContext());
    return checkHerstellerId(schluessel, parameter, context.getHostContext());
}

}  // namespace zorv::qel2
