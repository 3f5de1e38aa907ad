#include "comp/zorvqel2/log/Log.h"
#include "comp/zorvqel2/print/formatters/Formatters.h"
#include "ruleruntime/interfaces/FeldtypName.h"
#include "util/Latin9.h"

namespace zorv::print2::businesslogic::formatter {
namespace {

namespace feldtypName = tabrelrules_30_0::feldtypName;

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
    {feldtypName::String, instance<StringFormatter>},
    {feldtypName::Zahl, instance<ZahlFormatter>},
    {feldtypName::Datum, instance<DatumFormatter>},
    {feldtypName::DatumBereich, instance<DatumBereichFormatter>},
    {feldtypName::GeldBetragMitCent, instance<GeldMitCentFormatter>},
    {feldtypName::GeldBetragOhneCent, instance<GeldOhneCentFormatter>},
    {feldtypName::Ja, instance<JaFormatter>},
    {feldtypName::JaNein, instance<JaNeinFormatter>},
    {feldtypName::EMail, instance<VordefiniertFormatter>},
    {feldtypName::IDNr, instance<VordefiniertFormatter>},
    {feldtypName::IBAN, instance<VordefiniertFormatter>},
    {feldtypName::BIC, instance<VordefiniertFormatter>},
    {feldtypName::Steuernummer, instance<VordefiniertFormatter>},
    {feldtypName::Bundesfinanzamtsnummer, instance<VordefiniertFormatter>},
    {"Länderkürzel"_l9, instance<VordefiniertFormatter>},
    {feldtypName::Laenderkuerzel, instance<VordefiniertFormatter>},
    {feldtypName::UStIdNr, instance<VordefiniertFormatter>},
    {feldtypName::DATUM_MMJJ, instance<VordefiniertFormatter>},
    {feldtypName::DATUM_TTMMJJ, instance<VordefiniertFormatter>},
    {feldtypName::Enumeration, instance<EnumerationFormatter>},
    {feldtypName::NichtAbgeschlosseneEnumeration, instance<StringFormatter>},
};

}  // namespace

const Formatter& FormatterFactory::getFormatter(std::string& formatName) {
    for (const Format& format : formats) {
        if (format.name == formatName) return format.formatter();
    }
    ZORV_LOG(error) << "Unbekanntes Feldformat: " << formatName << ". Es wird das Feldformat 'String' verwendet.";
    formatName = feldtypName::String;
    return instance<StringFormatter>();
}

}  // namespace zorv::print2::businesslogic::formatter
