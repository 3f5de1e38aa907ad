/*
 * Writes the single declaration of a request as XML and hands the text back to that request.
 * Header and Vorsatz go straight from the declaration to the writer, while the stored fields are
 * first regrouped into sheets, in a sorted map whose order is that of the output. The sheets only
 * borrow from the declaration, the meta model and the extra sections, so these must outlive the
 * writing. Trouble with a field or with the creation time is thrown as std::runtime_error, which
 * becomes a return code at the top.
 */
#include "comp/zorvqel2/xml/ErklSteuerWriter.h"

#include <stdexcept>
#include <tuple>
#include <vector>

#include "comp/zorvqel2/log/Log.h"
#include "comp/zorvqel2/model/QELErklDaten.h"
#include "comp/zorvqel2/model/QELNutzdatenListe.h"
#include "comp/zorvqel2/xml/SchemaGeneration.h"
#include "ruleruntime/interfaces/MetaWerte.h"
#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/Strings.h"
#include "util/ZorvDate.h"

namespace zorv::qel2 {
namespace {

using namespace tabrelrules_30_0;
using util::xml::XmlStreamWriter;

/// One sheet of the form, in the order of the document.
struct VordruckKey {
    // Filled from the key's getLfdNr(), whereas lfdNr below comes from the first of the key's two
    // indices.
    int usb;
    std::size_t position;
    int lfdNr;

    // Sorts by usb first, then by the container's place in the meta model, then by lfdNr: {1, 2,
    // 1} comes before {2, 0, 1}.
    bool operator<(const VordruckKey& other) const {
        return std::tie(usb, position, lfdNr) < std::tie(other.usb, other.position, other.lfdNr);
    }
};

struct Feld {
    const QELDaten::Werte::value_type* eintrag;
    std::string_view format;
};

struct Vordruck {
    std::string_view name;
    std::vector<Feld> felder;
};

using Vordrucke = std::map<VordruckKey, Vordruck>;

struct Container {
    std::string_view name;
    std::size_t position = 0;
};

// Numbers the containers from 0 in the order of the meta model's list; this number later orders
// the sheets of one usb. If a name occurs twice, the later entry replaces the earlier.
std::map<std::string_view, Container> getContainerNachName(const IMetaDatenartVZApp& metaDaten) {
    std::map<std::string_view, Container> nachName;
    std::size_t position = 0;
    for (const IMetaContainer* container : leseWert<MetaContainerListe>(metaDaten, KEY_ContainerListe)) {
        const std::string_view name = leseText(*container, KEY_Name);
        nachName[name] = {name, position++};
    }
    return nachName;
}

const IMetaFeld& getMetaFeld(const IMetaDatenartVZApp& metaDaten, std::string_view name) {
    if (const IMetaFeld* feld = findeMetaFeld(metaDaten, getFeldname(name))) return *feld;
    throw std::runtime_error(util::concat("Metainformationen für Feld \""_l9, name, "\" nicht gefunden"));
}

// Only the first character counts. A field without the entry gets "C", but an empty entry stays
// empty, since substr(0, 1) accepts an empty text.
std::string_view getFormat(const IMetaFeld& feld) {
    const auto* format = findeWert<std::string>(feld, KEY_FormatKennzeichen);
    return format ? std::string_view(*format).substr(0, 1) : "C";
}

// The first index selects the sheet and the last is written as the field's own index; with a
// single index both would be the same number.
void checkTwoIndices(const QELIdentifier& key) {
    if (key.getIndices().size() != 2) throw std::runtime_error(std::string("IIdentifier indices Größe != 2!"_l9));
}

Vordrucke groupByVordruck(const QELDaten& daten, const IMetaDatenartVZApp& metaDaten,
                          const ErklSteuerWriter::ExtraSections& extraSections) {
    auto containerNachName = getContainerNachName(metaDaten);
    Vordrucke vordrucke;
    // The meta model is asked once for each field, however many values it has.
    for (const auto& [name, feld] : daten.getFelder()) {
        // Comes before the section is looked at, so a key with the wrong number of indices fails
        // even in a section that is left out below.
        for (const auto& [key, wert] : feld.werte) checkTwoIndices(key);
        const IMetaFeld& metaFeld = getMetaFeld(metaDaten, name);
        const std::string_view format = getFormat(metaFeld);
        const std::string_view sektion = getSektion(leseText(metaFeld, KEY_PfadName));
        const Container& container = containerNachName[sektion];
        const auto extra = extraSections.find(sektion);
        const bool isExtra = extra != extraSections.end();
        // An entry in extraSections replaces the container's name for the sheet; an entry with an
        // empty name drops the fields of its section.
        if (isExtra && extra->second.empty()) continue;

        for (const auto& eintrag : feld.werte) {
            const QELIdentifier& key = eintrag.first;
            // operator[] creates the sheet when its first field arrives. Its list is still empty
            // then, which is how the next line knows to set the name, once for each sheet.
            Vordruck& vordruck = vordrucke[{key.getLfdNr(), container.position, key.getIndices().front()}];
            if (vordruck.felder.empty()) vordruck.name = isExtra ? extra->second : container.name;
            vordruck.felder.push_back({&eintrag, format});
        }
    }
    return vordrucke;
}

// With a usb this gives a Feld around an empty Kz that carries it, otherwise an empty Feld, which
// needs no end tag. Attributes go to the latest tag, so those of Feld must all be written before
// Kz is begun.
void writeFeld(const Feld& feld, XmlStreamWriter& writer) {
    const auto& [key, wert] = *feld.eintrag;
    const bool hatUsb = key.getLfdNr() != ohneUsb;
    if (hatUsb) {
        writer.writeStartElement("Feld");
    } else {
        writer.writeEmptyElement("Feld");
    }
    writer.writeAttribute("format", feld.format);
    writer.writeAttribute("index", util::padLeft(std::to_string(key.getIndices().back()), 2, '0'));
    writer.writeAttribute("nr", getFeldname(key.getName()));
    writer.writeAttribute("wert", wert);
    if (!hatUsb) return;
    writer.writeEmptyElement("Kz");
    writer.writeAttribute("usb", getUsbText(key.getLfdNr()));
    writer.writeEndElement();
}

void writeVordrucke(IHostContext* hostContext, const Vordrucke& vordrucke, XmlStreamWriter& writer) {
    const auto callback = createHostObject<IProgressCallback>(hostContext);
    const auto total = static_cast<unsigned>(vordrucke.size());
    unsigned done = 0;
    for (const auto& [key, vordruck] : vordrucke) {
        // Reports the sheets finished so far: with three sheets the loop reports 0, 1 and 2 of 3,
        // and the call behind it 3 of 3. Without any sheet, that last call is the only one.
        if (callback) callback->progress(ProgressPhase::writing, done++, total);
        writer.writeStartElement("Vordruck");
        writer.writeAttribute("lfdNr", std::to_string(key.lfdNr));
        writer.writeAttribute("name", vordruck.name);
        for (const Feld& feld : vordruck.felder) writeFeld(feld, writer);
        writer.writeEndElement();
    }
    if (callback) callback->progress(ProgressPhase::writing, total, total);
}

/// The declaration's own creation time, or else the present.
void writeErstellzeitpunkt(const QELErklDaten& daten, XmlStreamWriter& writer) {
    util::ZorvDate zeitpunkt;
    const std::string datum = daten.getErstelldatum();
    // The time counts only together with a date: if the date is empty, zeitpunkt keeps its initial
    // value and a lone Erstellzeit is ignored. A date that is given but cannot be parsed with its
    // time fails, with no fallback to the present.
    if (!datum.empty() && !util::parseDateTime(datum + daten.getErstellzeit(), zeitpunkt)) {
        throw std::runtime_error("Erstellzeit ist falsch und kann im ErklSteuerWriter nicht geparst werden");
    }
    writer.writeTextElement("Erstelldatum", zeitpunkt.formatYear() + zeitpunkt.formatMonth() + zeitpunkt.formatDay());
    writer.writeTextElement("Erstellzeit",
                            zeitpunkt.formatHour() + zeitpunkt.formatMinute() + zeitpunkt.formatSecond());
}

void writeVorsatz(const QELErklDaten& daten, XmlStreamWriter& writer) {
    writer.writeStartElement("Vorsatz");
    writer.writeAttribute("ordNrArt", daten.getOrdNrArt());
    writer.writeAttribute("unterfallart", daten.getUnterfallart());
    writer.writeAttribute("vorgang", daten.getVorgang());
    // These three are left out when empty; the other elements of the Vorsatz are written even
    // without content.
    writer.writeTextElementIfNotEmpty("StNr", daten.getStNr());
    writer.writeTextElementIfNotEmpty("ID", daten.getID());
    writer.writeTextElementIfNotEmpty("IDEhefrau", daten.getIDEhefrau());
    writer.writeTextElement("Zeitraum", daten.getZeitraum());
    writeErstellzeitpunkt(daten, writer);
    writer.writeTextElement("AbsName", daten.getAbsName());
    writer.writeTextElement("AbsStr", daten.getAbsStr());
    writer.writeTextElement("AbsPlz", daten.getAbsPlz());
    writer.writeTextElement("AbsOrt", daten.getAbsOrt());
    writer.writeTextElement("Copyright", daten.getCopyright());
    writer.writeTextElement("TeleNummer", daten.getTeleNummer());
    writer.writeEndElement();
}

/// Null, after a log line, unless the request holds exactly one declaration.
const QELErklDaten* findErklaerung(IProcessingRequest& request) {
    const auto* liste = dynamic_cast<const QELNutzdatenListe*>(request.getNutzdaten());
    if (!liste) {
        ZORV_LOG(error) << "Nutzdatenliste entspricht nicht dem richtigen Typ";
        return nullptr;
    }
    if (liste->size() != 1) {
        ZORV_LOG(error) << "Falsche Anzahl an Nutzdaten Elementen in der Nutzdatenliste";
        return nullptr;
    }
    // Casting the pointer gives null for a block of another type, where casting the reference
    // would throw. The result points into the request's list and is not owned here.
    const auto* erklaerung = dynamic_cast<const QELErklDaten*>(&liste->getNutzdatenblock(0));
    if (!erklaerung) ZORV_LOG(error) << "Nutzdatenblock entspricht nicht dem richtigen Typ";
    return erklaerung;
}

}  // namespace

ReturnCode ErklSteuerWriter::write(IHostContext* hostContext, IProcessingRequest& request,
                                   const IMetaDatenartVZApp& metaDaten, const ExtraSections& extraSections) {
    const QELErklDaten* daten = findErklaerung(request);
    if (!daten) return ReturnCode::failed;

    std::string xml;
    XmlStreamWriter writer(xml, util::latin9::name, true);
    // A key in Base64, for one, may come in several lines, and must read back as it was.
    writer.setPreserveWhitespace(true);
    writer.setDefaultNamespace(getSchemaNamespace(hostContext));
    writer.setDefaultNamespaceDeclared(true);
    writer.writeStartElement("Nutzdatenblock");
    writeNutzdatenHeader(hostContext, *daten, writer);
    writer.writeStartElement("Nutzdaten");
    // A std::runtime_error from here on, say for a field unknown to the meta model, returns before
    // setNdsXml, so no half-written XML reaches the request. The header is written outside this
    // block, and what it throws goes to the caller.
    try {
        writer.writeStartElement("Jahressteuererklaerung");
        writer.writeAttribute("version", "1");
        writeVorsatz(*daten, writer);
        writeVordrucke(hostContext, groupByVordruck(*daten, metaDaten, extraSections), writer);
        writer.writeEndElement();
    } catch (const std::runtime_error& error) {
        ZORV_LOG(error) << "Fehler beim Schreiben der NDS-XML: " << error.what();
        return ReturnCode::ndsWriteFailed;
    }
    // Nutzdaten and Nutzdatenblock are still open here and rely on this call to be closed, so it
    // must come before the text is handed over.
    writer.writeEndDocument();
    request.setNdsXml(xml);
    return ReturnCode::ok;
}

void ErklSteuerWriter::writeNutzdatenHeader(IHostContext* hostContext, const QELDaten& daten, XmlStreamWriter& writer) {
    const std::string_view uri = getSchemaNamespace(hostContext);
    writer.writeStartElementNs(uri, "NutzdatenHeader");
    writer.writeAttribute("version", daten.getNutzdatenHeaderVersion());
    writer.writeTextElementNs(uri, "NutzdatenTicket", daten.getNutzdatenTicket());
    writer.writeStartElementNs(uri, "Empfaenger");
    writer.writeAttribute("id", daten.getEmpfaengerId());
    writer.writeCharacters(daten.getEmpfaenger());
    writer.writeEndElement();
    // Opened when either text is present, so Hersteller is never written empty; with a version
    // alone it holds just ProduktVersion.
    if (!daten.getProduktName().empty() || !daten.getProduktVersion().empty()) {
        writer.writeStartElementNs(uri, "Hersteller");
        writer.writeTextElementNsIfNotEmpty(uri, "ProduktName", daten.getProduktName());
        writer.writeTextElementNsIfNotEmpty(uri, "ProduktVersion", daten.getProduktVersion());
        writer.writeEndElement();
    }
    writer.writeTextElementNsIfNotEmpty(uri, "DatenLieferant", daten.getDatenLieferant());
    writer.writeEndElement();
}

}  // namespace zorv::qel2
