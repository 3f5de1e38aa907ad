/*
 * Questions about filled and empty fields, and about container instances, are answered here. The
 * field checks hand a predicate to einer or einVorhandener, in part with an Umfang that sets which
 * fields are visited, and turn the outcome into an Antwort. Answers that rest on something being
 * absent go through vorlaeufigErfuelltWenn, since a value entered later would overturn them; those
 * that rest on something present use erfuelltWenn.
 */
#include "ruleruntime/engine/Pruefdaten.h"
#include "ruleruntime/engine/RuntimeController.h"

namespace tabrelrules_30_0 {

Antwort RuntimeController::alleFelderGefuellt(const Indizes& indizes, const ReferenzListe& refs) const {
    const auto fehlt = [this](const IdentifierSicht& feld) { return !istVorhanden(feld); };
    return erfuelltWenn(!einer(indizes, refs, Umfang::ganz, fehlt));
}

Antwort RuntimeController::einFeldGefuellt(const Indizes& indizes, const ReferenzListe& refs) const {
    const auto vorhanden = [this](const IdentifierSicht& feld) { return istVorhanden(feld); };
    return erfuelltWenn(einer(indizes, refs, Umfang::nurVorhandene, vorhanden));
}

Antwort RuntimeController::keinFeldGefuellt(const Indizes& indizes, const ReferenzListe& refs) const {
    // Any status other than fehlt speaks against the answer, not just vorhanden.
    const auto nichtLeer = [this](const IdentifierSicht& feld) { return feldStatus(feld) != FeldStatus::fehlt; };
    return vorlaeufigErfuelltWenn(!einer(indizes, refs, Umfang::freieBisDatenende, nichtLeer));
}

Antwort RuntimeController::teilweiseGefuellt(const Indizes& indizes, const ReferenzListe& refs) const {
    // Both flags are kept across the fields, so the predicate turns true at the field that
    // completes the pair, whether the filled or the empty one came first.
    bool gefuellte = false;
    bool leere = false;
    return vorlaeufigErfuelltWenn(einer(indizes, refs, Umfang::ganz, [&](const IdentifierSicht& feld) {
        const FeldStatus status = feldStatus(feld);
        gefuellte |= status == FeldStatus::vorhanden;
        leere |= status == FeldStatus::fehlt;
        return gefuellte && leere;
    }));
}

Antwort RuntimeController::einFeldLeer(const Indizes& indizes, const ReferenzListe& refs) const {
    const auto leer = [this](const IdentifierSicht& feld) { return feldStatus(feld) == FeldStatus::fehlt; };
    return vorlaeufigErfuelltWenn(einer(indizes, refs, Umfang::ganz, leer));
}

Antwort RuntimeController::mindestensZweiFelderGefuellt(const Indizes& indizes, const ReferenzListe& refs) const {
    int anzahl = 0;
    // The field itself needs no look, since einVorhandener is asked for present ones; the second
    // call decides.
    const auto istZweites = [&anzahl](const IdentifierSicht& /*feld*/) { return ++anzahl == 2; };
    return erfuelltWenn(einVorhandener(indizes, refs, istZweites));
}

Antwort RuntimeController::nichtGenauEinFeldGefuellt(const Indizes& indizes, const ReferenzListe& refs) const {
    const Antwort keines = keinFeldGefuellt(indizes, refs);
    // An Antwort that holds is handed on as it is, so that what vorlaeufigErfuelltWenn made of it
    // is not lost.
    return gilt(keines) ? keines : mindestensZweiFelderGefuellt(indizes, refs);
}

Antwort RuntimeController::containerVorhanden(const Indizes& indizes, std::string_view container, int ersterIndex,
                                              int lfdNr, std::string_view text) const {
    const ContainerBelegung* belegung = pruefdaten_.findeContainer(container);
    if (!belegung) return Antwort::nichtErfuellt;
    if (lfdNr == beliebigerWert) {
        return erfuelltWenn(ersterIndex == beliebigerWert || belegung->hatErstenIndex(ersterIndex));
    }
    if (ersterIndex == beliebigerWert) return erfuelltWenn(belegung->getErsteIndizes(lfdNr).anzahl > 0);

    // Reached only when both lfdNr and ersterIndex are fixed. A '#' in the text makes the first
    // index depend on the current indizes: the key value read from that field determines the row,
    // which replaces the index passed in.
    if (!indizes.empty() && text.find('#') != std::string_view::npos) {
        const IdentifierImpl feld = erzeugeIdentifier(indizes, text);
        ersterIndex = pruefdaten_.zeileZuSchluessel(container, pruefdaten_.getSchluesselwert(feld.getReferenz()));
    }
    return erfuelltWenn(belegung->hatInstanz(lfdNr, ersterIndex));
}

Antwort RuntimeController::containerVorhanden(std::string_view container, int ersterIndex, int lfdNr,
                                              std::string_view text) const {
    // With empty indizes the '#' replacement does not take place, so ersterIndex is used as given.
    return containerVorhanden({}, container, ersterIndex, lfdNr, text);
}

Antwort RuntimeController::containerNichtVorhanden(const Indizes& indizes, std::string_view container, int ersterIndex,
                                                   int lfdNr, std::string_view text) const {
    // In a partial check absence proves nothing, so the condition is false there before the
    // container is even looked up.
    return vorlaeufigErfuelltWenn(!istTeilpruefung() &&
                                  !gilt(containerVorhanden(indizes, container, ersterIndex, lfdNr, text)));
}

Antwort RuntimeController::containerNichtVorhanden(std::string_view container, int ersterIndex, int lfdNr,
                                                   std::string_view text) const {
    return containerNichtVorhanden({}, container, ersterIndex, lfdNr, text);
}

}  // namespace tabrelrules_30_0
