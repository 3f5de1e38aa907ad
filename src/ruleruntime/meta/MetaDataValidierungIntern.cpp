/*
 * Answers typed questions about the model by reading its keys or searching its field directory,
 * containers and rules. Many methods return references or pointers into the model, so the results
 * are valid as long as the model is. An unknown name leads to an exception in some methods and to
 * null or a default value in others. Where two fields share a name, the look-up a method uses
 * decides which of them answers.
 */
#include "ruleruntime/meta/MetaDataValidierungIntern.h"

#include <stdexcept>

#include "ruleruntime/interfaces/MetaWerte.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"
#include "util/Concat.h"

namespace tabrelrules_30_0 {
namespace {

// Returns the exception instead of throwing it, so that the throw stays visible at the caller. For
// "Feld" and "abc" the message is "Feld <abc> in Regelmenge nicht definiert".
std::invalid_argument nichtDefiniert(std::string_view art, std::string_view name) {
    return std::invalid_argument(zorv::util::concat(art, " <", name, "> in Regelmenge nicht definiert"));
}

const FeldInfo* infoOderNull(const MetaFeld* feld) {
    return feld ? &feld->getInfo() : nullptr;
}

// The name serves the message alone; the caller has already done the search.
const FeldInfo& infoOderFehler(const MetaFeld* feld, std::string_view name) {
    if (!feld) throw nichtDefiniert("Feld", name);
    return feld->getInfo();
}

}  // namespace

const std::vector<std::string>& MetaDataValidierungIntern::getUsbIndexFelderNamen() const {
    return modell_.getUsbIndexFelderNamen();
}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return leseText(modell_, KEY_Anwendung);
}

const std::string& MetaDataValidierungIntern::getDatenart() const {
    return leseText(modell_, KEY_Datenart);
}

bool MetaDataValidierungIntern::istVZbasiert() const {
    return leseWert<bool>(modell_, KEY_VZbasiert);
}

const std::string& MetaDataValidierungIntern::getVZ() const {
    return leseText(modell_, KEY_VZ);
}

const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return leseText(modell_, KEY_AppVersion);
}

const std::string& MetaDataValidierungIntern::getVersion() const {
    return leseText(modell_, KEY_Version);
}

// The year given at construction counts only if the model is marked as VZ-based; otherwise the
// constant jahrOhneVZ is the answer.
int MetaDataValidierungIntern::getJahrFuerDatumsergaenzung() const {
    return istVZbasiert() ? vz_ : jahrOhneVZ;
}

// Fields take precedence over containers. When neither matches, the exception comes from
// getContainer and therefore speaks of a container.
const std::string& MetaDataValidierungIntern::getPfadName(std::string_view name) const {
    if (const MetaFeld* feld = modell_.findeFeldEindeutig(name)) return feld->getInfo().pfadName;
    return leseText(getContainer(name), KEY_PfadName);
}

// Useful for turning a path into a name. Given a name, it returns that same name if the field
// exists and throws otherwise.
const std::string& MetaDataValidierungIntern::getEindeutigerName(std::string_view pfadOderName) const {
    return getFeld(pfadOderName).eindeutigerName;
}

bool MetaDataValidierungIntern::istFeldDefiniert(std::string_view pfadOderName) const {
    return findeFeld(pfadOderName) != nullptr;
}

bool MetaDataValidierungIntern::istContainerDefiniert(std::string_view pfad) const {
    return modell_.findeContainer(pfad) != nullptr;
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndices(std::string_view name) const {
    return infoOderFehler(modell_.findeFeldEindeutig(name), name).maxIndices;
}

int MetaDataValidierungIntern::getInterneFeldnummer(std::string_view name) const {
    return infoOderFehler(modell_.findeFeldEindeutig(name), name).interneFeldnummer;
}

const MetaFelder& MetaDataValidierungIntern::getIndexFelder(std::string_view containerPfad) const {
    return getContainer(containerPfad).getIndexFelder();
}

// A container is a valid argument and yields false. A text that names neither a field nor a
// container throws, so false does not hide an unknown name.
bool MetaDataValidierungIntern::istIndexFeld(std::string_view name) const {
    if (const MetaFeld* feld = modell_.findeFeldEindeutig(name)) return feld->getInfo().istIndexFeld;
    if (!istContainerDefiniert(name)) throw nichtDefiniert("Container", name);
    return false;
}

bool MetaDataValidierungIntern::hatIndexFelder() const {
    return modell_.hatIndexFelder();
}

// An unknown rule yields an empty set rather than an exception. The set is a member because the
// returned reference has to outlive this call.
const IdentifierMenge& MetaDataValidierungIntern::getReferenzierteIdentifier(std::string_view regel) const {
    const MetaRegel* metaRegel = modell_.findeRegel(regel);
    if (!metaRegel) return leereIdentifierMenge_;
    return leseWert<IdentifierMenge>(*metaRegel, KEY_ReferenzierteFeldIdentifierIntern);
}

// Asks the earlier of two fields with one name, whatever findeFeldEindeutig would choose, and
// gives ohneUsb for an unknown one.
int MetaDataValidierungIntern::getMaxUSB(std::string_view name) const {
    const MetaFeld* feld = modell_.getFeldVerzeichnis().erstesNachName(name);
    return feld ? feld->getInfo().maxUsb : ohneUsb;
}

// Unlike getMaxUSB and getMaxZeile, this takes the later of two fields with one name.
const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(std::string_view name) const {
    const MetaFeld* feld = modell_.findeFeldNachName(name);
    return feld ? &feld->getFormatDefinition() : nullptr;
}

// The result 0 also stands for an unknown name.
int MetaDataValidierungIntern::getMaxZeile(std::string_view name) const {
    const MetaFeld* feld = modell_.getFeldVerzeichnis().erstesNachName(name);
    return feld ? feld->getInfo().maxZeile : 0;
}

const SortInfo& MetaDataValidierungIntern::getSortInfo() const {
    return leseWert<SortInfo>(modell_, KEY_SortInfo);
}

// A leading slash selects the search by path: "/a/b" is looked up as a path, "a/b" as a name.
const FeldInfo* MetaDataValidierungIntern::findeFeld(std::string_view pfadOderName) const {
    return infoOderNull(modell_.getFeldVerzeichnis().nachPfadOderName(pfadOderName));
}

const FeldInfo& MetaDataValidierungIntern::getFeld(std::string_view pfadOderName) const {
    return infoOderFehler(modell_.getFeldVerzeichnis().nachPfadOderName(pfadOderName), pfadOderName);
}

// If two fields share a number, the earlier one is found.
const FeldInfo* MetaDataValidierungIntern::findeFeldNachNummer(int interneFeldnummer) const {
    return infoOderNull(modell_.findeFeldNachNummer(interneFeldnummer));
}

const std::vector<const FeldInfo*>& MetaDataValidierungIntern::getFelder() const {
    return modell_.getFeldVerzeichnis().getInfos();
}

// Searches by path alone and gives the throwing counterpart to istContainerDefiniert.
const MetaContainer& MetaDataValidierungIntern::getContainer(std::string_view pfad) const {
    const MetaContainer* container = modell_.findeContainer(pfad);
    if (!container) throw nichtDefiniert("Container", pfad);
    return *container;
}

}  // namespace tabrelrules_30_0
