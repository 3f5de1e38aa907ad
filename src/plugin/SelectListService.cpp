/*
 * Collects the allowed values of open enumerations from the meta model and writes them as one XML
 * document. A field key selects a single field, an empty key all fields of the form. Both ways
 * fill the same map, and the document is written only after the collection has succeeded, so an
 * error leaves no half-written output.
 */
#include "plugin/SelectListService.h"

#include <map>
#include <vector>

#include "comp/zorvqel2/log/Log.h"
#include "ruleruntime/interfaces/FeldtypName.h"
#include "ruleruntime/interfaces/MetaWerte.h"
#include "util/Latin9.h"
#include "util/xml/XmlStreamWriter.h"

namespace zorv::qel2 {
namespace {

using namespace tabrelrules_30_0;

/// The allowed values by field key.
using SelectLists = std::map<std::string_view, std::vector<std::string>>;

void logNoInformation(std::string_view fieldKey, LogLevel level) {
    ZORV_LOG_TO(getPluginLogger(), level) << "Keine Informationen zu Feld " << fieldKey << " gefunden.";
}

// A field with no type, or with another type than the open enumeration, is passed over without an
// error. If a key comes twice, try_emplace keeps the first list. The map stores only a view of the
// key, so its text must outlive the map.
void addIfOpenEnumeration(std::string_view fieldKey, const IMetaFeld& feld, SelectLists& lists) {
    const auto* feldtyp = leseFallsGesetzt<std::string>(feld, KEY_Feldtyp);
    if (!feldtyp || *feldtyp != feldtypName::NichtAbgeschlosseneEnumeration) return;
    lists.try_emplace(fieldKey, leseWert<std::vector<std::string>>(feld, KEY_EnumerationWerte));
}

/// Appends the fields of all containers below the entity, each container's own before those of its children.
void collectFelder(const IMetaEntity& entity, MetaFelder& felder) {
    // Starts with the children, so fields held by the entity passed in are not collected. The
    // recursion ends at a container whose own list is empty.
    for (const IMetaContainer* container : leseWert<MetaContainerListe>(entity, KEY_ContainerListe)) {
        const auto& eigene = leseWert<MetaFelder>(*container, KEY_FelderListe);
        felder.insert(felder.end(), eigene.begin(), eigene.end());
        collectFelder(*container, felder);
    }
}

// A known field that is no open enumeration still gives ok, but leaves the map empty.
// getSelectList then turns that into noSelectListData.
ReturnCode addOneField(const IMetaDatenartVZApp& metaDaten, std::string_view fieldKey, SelectLists& lists) {
    const IMetaFeld* feld = findeMetaFeld(metaDaten, fieldKey);
    if (!feld) {
        logNoInformation(fieldKey, LogLevel::debug);
        return ReturnCode::noSelectListData;
    }
    addIfOpenEnumeration(fieldKey, *feld, lists);
    return ReturnCode::ok;
}

ReturnCode addAllFields(const IMetaDatenartVZApp& metaDaten, SelectLists& lists) {
    const bool* eindeutig = leseFallsGesetzt<bool>(metaDaten, KEY_Feldnamen_Eindeutig);
    // Plain names serve as keys when they are unique, which is also assumed if the meta data does
    // not say. Otherwise two fields could share a name and the second list would be lost, so the
    // path name is used.
    const std::string_view nameKey = !eindeutig || *eindeutig ? KEY_Name : KEY_PfadName;
    MetaFelder felder;
    collectFelder(metaDaten, felder);
    for (const IMetaFeld* feld : felder) {
        // Points into the meta model and not to a local copy, so the view in the map stays valid
        // after the loop.
        const auto* name = leseFallsGesetzt<std::string>(*feld, nameKey);
        if (!name) {
            logNoInformation("Feldkennung", LogLevel::error);
            return ReturnCode::internalError;
        }
        addIfOpenEnumeration(*name, *feld, lists);
    }
    return ReturnCode::ok;
}

void writeSelectLists(const SelectLists& lists, std::string& document) {
    util::xml::XmlStreamWriter writer(document, util::latin9::name, true);
    writer.setDefaultNamespace("https://zorv.example/ZorvXML/1.0/ZorvGetAuswahlListen");
    writer.writeStartDocument();
    writer.writeStartElement("ZorvGetAuswahlListen");
    // The map is sorted, so the lists appear in the order of their keys, whatever the order of the
    // containers. The values keep the order of the meta data.
    for (const auto& [fieldKey, values] : lists) {
        writer.writeStartElement("AuswahlListe");
        writer.writeTextElement("Feldkennung", fieldKey);
        for (const std::string& value : values) writer.writeTextElement("ListenElement", value);
        writer.writeEndElement();
    }
    writer.writeEndDocument();
}

}  // namespace

ReturnCode SelectListService::getSelectList(std::string_view fieldKey, std::string& document) const {
    const TraceScope trace("zorv::qel2::SelectListService::getSelectList", LogLevel::info);
    SelectLists lists;
    const ReturnCode code =
        fieldKey.empty() ? addAllFields(metaDaten_, lists) : addOneField(metaDaten_, fieldKey, lists);
    if (code != ReturnCode::ok) return code;

    // Without any list the writer is not even created, since it would produce a document with
    // nothing but the root element. An empty document thus stays empty and leads to
    // noSelectListData.
    if (!lists.empty()) writeSelectLists(lists, document);
    if (!document.empty()) return ReturnCode::ok;
    ZORV_LOG(info) << "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.";
    return ReturnCode::noSelectListData;
}

}  // namespace zorv::qel2
