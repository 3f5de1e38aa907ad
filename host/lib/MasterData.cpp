#include "lib/MasterData.h"

#include <cstddef>

#include "util/Concat.h"
#include "util/NumberText.h"
#include "util/Strings.h"

namespace zorv::host {
namespace {

class Formatierung final : public IHostFormatierung {
public:
    explicit Formatierung(const TaxNumberFormat& format) : format_(format) {}

    int getStellenBezirk() const override { return format_.districtDigits; }
    int getStellenFinanzamt() const override { return format_.officeDigits; }
    int getZahl3() const override { return 0; }
    int getStellenUnterscheidung() const override { return format_.serialDigits; }
    std::string getPraefix() const override { return format_.prefix; }
    std::string getTrenner1() const override { return format_.separators[0]; }
    std::string getTrenner2() const override { return format_.separators[1]; }
    std::string getTrenner3() const override { return format_.separators[2]; }

private:
    const TaxNumberFormat& format_;
};

class Pruefziffernverfahren final : public IHostPruefziffernverfahren {
public:
    explicit Pruefziffernverfahren(const CheckDigitMethod& method) : method_(method) {}

    std::string getName() const override { return method_.name; }
    std::vector<int> getFaktoren() const override { return method_.factors; }
    std::vector<int> getSummanden() const override { return method_.summands; }

private:
    const CheckDigitMethod& method_;
};

}  // namespace

const State& MasterData::state(int key) const {
    static const State unknown;
    const auto found = states.find(key);
    return found == states.end() ? unknown : found->second;
}

ReturnCode MasterData::getFinanzamtsdaten(std::string_view finanzamtsnummer, IFinanzamtsdaten& daten,
                                          int /*optionen*/) const {
    const auto found = offices.find(util::toIntWithDefault(finanzamtsnummer, -1));
    if (found == offices.end()) return ReturnCode::failed;
    const Office& office = found->second;
    daten.setFinanzamtsnummer(finanzamtsnummer);
    daten.setName1(office.name[0]);
    daten.setName2(office.name[1]);
    daten.setAdresse1(office.address[0]);
    daten.setAdresse2(office.address[1]);
    daten.setAdresse3(office.address[2]);
    return ReturnCode::ok;
}

std::unique_ptr<IHostFormatierung> MasterData::getFormatierung(int land) const {
    return std::make_unique<Formatierung>(state(land).format);
}

std::unique_ptr<IHostPruefziffernverfahren> MasterData::getPruefziffernverfahren(int land, int /*finanzamtsnummer*/,
                                                                                 int /*bezirk*/) const {
    return std::make_unique<Pruefziffernverfahren>(state(land).checkDigit);
}

std::vector<std::pair<std::string, std::string>> MasterData::getBereiche(int land) const {
    std::vector<std::pair<std::string, std::string>> bereiche;
    for (const std::string& pattern : state(land).refusedPatterns) bereiche.emplace_back(pattern, "");
    return bereiche;
}

ReturnCode MasterData::konvertiereSteuernummer(std::string_view steuernummer, std::string& anzeige) const {
    if (steuernummer.size() != 13 || !util::isDigits(steuernummer)) return ReturnCode::failed;
    const auto found = states.find(util::toInt(steuernummer.substr(0, 2)));
    if (found == states.end()) return ReturnCode::failed;

    const TaxNumberFormat& format = found->second.format;
    const std::string_view office = steuernummer.substr(0, 4);
    const std::string_view districtAndSerial = steuernummer.substr(5, 7);
    anzeige = util::concat(
        format.prefix, util::right(office, static_cast<std::size_t>(format.officeDigits)), format.separators[0],
        util::left(districtAndSerial, static_cast<std::size_t>(format.districtDigits)), format.separators[1],
        util::right(districtAndSerial, static_cast<std::size_t>(format.serialDigits)), format.separators[2],
        steuernummer.back());
    return ReturnCode::ok;
}

}  // namespace zorv::host
