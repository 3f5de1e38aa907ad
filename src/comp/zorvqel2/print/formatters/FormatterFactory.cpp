#include "comp/zorvqel2/log/Log.h"
#include "comp/zorvqel2/print/formatters/Formatters.h"
#include "util/Latin9.h"

namespace zorv::print2::businesslogic::formatter {
namespace {

template <typename Type>
const Formatter& instance() {
    static const Type formatter;
    return formatter;
}

struct Format {
    std::string_view name;
    const Formatter& (*formatter)();
};

constexpr Format formats[] = {
    {"String", instance<StringFormatter>},
    {"Zahl", instance<ZahlFormatter>},
    {"Datum", instance<DatumFormatter>},
    {"DatumBereich", instance<DatumBereichFormatter>},
    {"GeldBetragMitCent", instance<GeldMitCentFormatter>},
    {"GeldBetragOhneCent", instance<GeldOhneCentFormatter>},
    {"Ja", instance<JaFormatter>},
    {"JaNein", instance<JaNeinFormatter>},
    {"EMail", instance<VordefiniertFormatter>},
    {"IDNr", instance<VordefiniertFormatter>},
    {"IBAN", instance<VordefiniertFormatter>},
    {"BIC", instance<VordefiniertFormatter>},
    {"Steuernummer", instance<VordefiniertFormatter>},
    {"Bundesfinanzamtsnummer", instance<VordefiniertFormatter>},
    {"Länderkürzel"_l9, instance<VordefiniertFormatter>},
    {"Laenderkuerzel", instance<VordefiniertFormatter>},
    {"UStIdNr", instance<VordefiniertFormatter>},
    {"DATUM_MMJJ", instance<VordefiniertFormatter>},
    {"DATUM_TTMMJJ", instance<VordefiniertFormatter>},
    {"Enumeration", instance<EnumerationFormatter>},
    {"NichtAbgeschlosseneEnumeration", instance<StringFormatter>},
};

}  // namespace

const Formatter& FormatterFactory::getFormatter(std::string& formatName) {
    for (const Format& format : formats) {
        if (format.name == formatName) return format.formatter();
    }
    ZORV_LOG(error) << "Unbekanntes Feldformat: " << formatName << ". Es wird das Feldformat 'String' verwendet.";
    formatName = "String";
    return instance<StringFormatter>();
}

}  // namespace zorv::print2::businesslogic::formatter
