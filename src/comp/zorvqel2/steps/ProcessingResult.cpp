/*
 * Collects errors and hints, ranks return codes, and turns a collection into the XML result
 * document and back. Reading and writing share one table of element names, kinder, so the
 * constructor that takes an earlier response looks for the same elements that toXml writes. The
 * same code serves errors and hints; an EintragsArt carries what differs. The caps and the
 * caller's wishes act only in toXml, so the counts and getters show the full collection.
 */
#include "comp/zorvqel2/steps/ProcessingResult.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "comp/zorvqel2/log/Log.h"
#include "comp/zorvqel2/model/QELDaten.h"
#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlStreamWriter.h"
#include "zorvapi/HostObjects.h"

namespace zorv::qel2 {
namespace {

using util::xml::XmlStreamWriter;
using util::xml::XPathNode;

// Applies when the host's setting is missing, unreadable or negative.
constexpr int defaultCap = 20;

/// How errors, or hints, appear in the result document.
struct EintragsArt {
    std::string_view element;
    std::string_view idElement;
    /// Stands for an empty ticket; if empty too, the element is left out.
    std::string_view ohneTicket;
};

constexpr EintragsArt fehlerArt{"FehlerRegelpruefung", "FachlicheFehlerId", "-"};
constexpr EintragsArt hinweisArt{"Hinweis", "FachlicheHinweisId", ""};

// Ties a child element to the member of ErgebnisEintrag that holds its text. The pointer to member
// lets the same row serve reading and writing; ersatz is written in place of an empty text.
struct Kind {
    std::string_view element;
    std::string ErgebnisEintrag::*text;
    std::string_view ersatz;
};

// The order of the rows is the order of the elements in the document and also the index by which
// toEintraege fetches the values. Rows without a third value have an empty ersatz, so their
// elements are dropped when the text is empty.
constexpr std::array<Kind, 9> kinder(const EintragsArt& art) {
    return {{
        {"Nutzdatenticket", &ErgebnisEintrag::nutzdatenticket, art.ohneTicket},
        {"Feldidentifikator", &ErgebnisEintrag::feldidentifikator},
        {"Mehrfachzeilenindex", &ErgebnisEintrag::mehrfachzeilenindex},
        {"LfdNrVordruck", &ErgebnisEintrag::lfdNrVordruck},
        {"Untersachbereich", &ErgebnisEintrag::untersachbereich},
        {"PrivateKennnummer", &ErgebnisEintrag::privateKennnummer},
        {"RegelName", &ErgebnisEintrag::regelName},
        {art.idElement, &ErgebnisEintrag::fachlicheFehlerId},
        {"Text", &ErgebnisEintrag::text},
    }};
}

XPathNode requestFor(const EintragsArt& art) {
    XPathNode group(util::concat("/ZorvBearbeiteVorgang[1]/", art.element), XPathNode::unlimited);
    // The children are requested in the order of kinder, since toEintraege relies on it.
    for (const Kind& kind : kinder(art)) group.addChild({kind.element, XPathNode::unlimited});
    return group;
}

std::vector<ErgebnisEintrag> toEintraege(const std::vector<util::xml::XmlReadResult>& groups, const EintragsArt& art) {
    std::vector<ErgebnisEintrag> eintraege;
    for (const auto& group : groups) {
        ErgebnisEintrag& eintrag = eintraege.emplace_back();
        int index = 0;
        for (const Kind& kind : kinder(art)) eintrag.*kind.text = group.getValue(index++);
    }
    return eintraege;
}

/// The first entries, as many as the host's setting allows.
std::span<const ErgebnisEintrag> capped(std::span<const ErgebnisEintrag> eintraege, const ISettings* settings,
                                        std::string_view key) {
    int cap = 0;
    if (!settings || settings->getInt(key, cap) != ReturnCode::ok || cap < 0) cap = defaultCap;
    // A cap of 0 is kept and yields an empty span. The minimum keeps first() within the vector:
    // with a cap of 20, 25 entries give 20 and 3 entries give 3.
    return eintraege.first(std::min(eintraege.size(), static_cast<std::size_t>(cap)));
}

void writeEintraege(std::span<const ErgebnisEintrag> eintraege, const EintragsArt& art, XmlStreamWriter& writer) {
    for (const ErgebnisEintrag& eintrag : eintraege) {
        writer.writeStartElement(art.element);
        for (const Kind& kind : kinder(art)) {
            const std::string_view text = eintrag.*kind.text;
            writer.writeTextElementIfNotEmpty(kind.element, text.empty() ? kind.ersatz : text);
        }
        writer.writeEndElement();
    }
}

void writeErfolg(const IProcessingParameters& parameter, const ProcessingResult& result, XmlStreamWriter& writer) {
    const bool wanted = parameter.isTelenummerGewuenscht() || parameter.isOrdnungsbegriffGewuenscht();
    // The plain element also stands for a wish that cannot be met because both texts are empty.
    if (!wanted || (result.getTelenummer().empty() && result.getOrdnungsbegriff().empty())) {
        writer.writeEmptyElement("Erfolg");
        return;
    }
    writer.writeStartElement("Erfolg");
    writer.writeTextElementIfNotEmpty("Telenummer", result.getTelenummer());
    writer.writeTextElementIfNotEmpty("Ordnungsbegriff", result.getOrdnungsbegriff());
    writer.writeEndElement();
}

const ErgebnisEintrag& at(const std::vector<ErgebnisEintrag>& eintraege, std::size_t index) {
    if (index >= eintraege.size()) throw std::out_of_range("invalid vector<T> subscript");
    return eintraege[index];
}

// The rank is the position in the list: ok 0, hintsOnly 1, plausibilityErrors 2. Any other code is
// not found, so find returns the end and the rank is 3.
int gravity(ReturnCode code) {
    constexpr ReturnCode continuable[] = {ReturnCode::ok, ReturnCode::hintsOnly, ReturnCode::plausibilityErrors};
    return static_cast<int>(std::ranges::find(continuable, code) - continuable);
}

}  // namespace

ReturnCode combineResult(ReturnCode running, ReturnCode step) {
    // The strict comparison keeps the running code on a tie: of two different codes with rank 3
    // the first stays in place.
    return gravity(step) > gravity(running) ? step : running;
}

bool isContinuable(ReturnCode code) {
    return gravity(code) <= gravity(ReturnCode::plausibilityErrors);
}

ProcessingResult::ProcessingResult(std::string_view response) {
    if (response.empty()) return;
    XPathNode request;
    const int fehlerIndex = request.addChild(requestFor(fehlerArt));
    const int hinweisIndex = request.addChild(requestFor(hinweisArt));
    try {
        const util::xml::XmlReadResult document =
            util::xml::readXml(response, request, {}, nullptr, util::latin9::name);
        // A document with an error falls through to the same log line and XmlError as the caught
        // exception.
        if (!document.hasError()) {
            fehler_ = toEintraege(document.getGroupResults(fehlerIndex), fehlerArt);
            hinweise_ = toEintraege(document.getGroupResults(hinweisIndex), hinweisArt);
            return;
        }
    } catch (const std::runtime_error&) {
        // The document refers to a character outside ISO-8859-15, which makes it just as unreadable.
    }
    ZORV_LOG(error) << "Fehler beim Einlesen des Ergebnis-XML-Dokuments";
    throw XmlError("Fehler beim Einlesen des XML-Dokuments");
}

void ProcessingResult::addFehlerEintrag(ErgebnisEintrag eintrag) {
    fehler_.push_back(std::move(eintrag));
}

void ProcessingResult::addHinweisEintrag(ErgebnisEintrag eintrag) {
    hinweise_.push_back(std::move(eintrag));
}

void ProcessingResult::addFehler(std::string_view ticket, int nummer, std::string_view text) {
    addFehlerEintrag(
        {.nutzdatenticket = abridged(ticket), .fachlicheFehlerId = std::to_string(nummer), .text = std::string(text)});
}

void ProcessingResult::addFehlerAusTextkatalog(std::string_view ticket, Meldungsnummer nummer,
                                               const ProcessingContext& context) {
    // If the catalogue leaves this text untouched, the error is still added, with its number and
    // an empty text.
    std::string text;
    context.getTextkatalog().getText(text, nummer);
    addFehler(ticket, static_cast<int>(nummer), text);
}

const ErgebnisEintrag& ProcessingResult::getFehler(std::size_t index) const {
    return at(fehler_, index);
}

const ErgebnisEintrag& ProcessingResult::getHinweis(std::size_t index) const {
    return at(hinweise_, index);
}

std::string ProcessingResult::toXml(IHostContext* hostContext, const IProcessingParameters& parameter,
                                    const ProcessingResult& result) {
    const auto settings = createHostObject<ISettings>(hostContext);
    const auto fehler = capped(result.fehler_, settings.get(), setting::maxFehler);
    const auto hinweise = capped(result.hinweise_, settings.get(), setting::maxHinweise);
    // A cap of 0 hides the errors, but must not turn them into a success.
    const bool mitFehlern = parameter.isFehlerGewuenscht() && !result.fehler_.empty();
    // Unlike errors, hints are judged after capping: with a cap of 0 and no wanted errors, five
    // hints still lead to Erfolg.
    const bool mitHinweisen = parameter.isHinweiseGewuenscht() && !hinweise.empty();

    std::string xml;
    XmlStreamWriter writer(xml, util::latin9::name, true);
    writer.setDefaultNamespace("https://zorv.example/ZorvXML/1.0/ZorvBearbeiteVorgang");
    writer.writeStartDocument();
    writer.writeStartElement("ZorvBearbeiteVorgang");
    if (mitFehlern) writeEintraege(fehler, fehlerArt, writer);
    if (mitHinweisen) writeEintraege(hinweise, hinweisArt, writer);
    // Two wanted errors under a cap of 0 and no hints give a root element without children,
    // neither an error nor Erfolg.
    if (!mitFehlern && !mitHinweisen) writeErfolg(parameter, result, writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

}  // namespace zorv::qel2
