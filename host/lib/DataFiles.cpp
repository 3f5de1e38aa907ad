#include "lib/DataFiles.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "files/ReadFile.h"
#include "lib/Utf8.h"
#include "util/Concat.h"
#include "util/NumberText.h"
#include "util/Regex.h"
#include "util/Strings.h"

namespace zorv::host {
namespace {

using util::concat;

/// A value of a data file that knows its place, so that a complaint can name it. Borrows the document.
class Value {
public:
    Value(const nlohmann::json& json, std::string place) : json_(json), place_(std::move(place)) {}

    void require(bool holds, std::string_view complaint) const {
        if (!holds) throw std::runtime_error(concat(place_.empty() ? "the document" : place_, ' ', complaint));
    }

    Value operator[](const char* key) const {
        require(json_.contains(key), concat("has no \"", key, '"'));
        return {json_[key], concat(place_, place_.empty() ? "" : ".", key)};
    }

    std::vector<Value> list() const {
        require(json_.is_array(), "is no list");
        std::vector<Value> values;
        for (const nlohmann::json& item : json_) values.emplace_back(item, concat(place_, '[', values.size(), ']'));
        return values;
    }

    int number(int least, int most) const {
        require(json_.is_number_integer() && json_.get<double>() >= least && json_.get<double>() <= most,
                concat("is no whole number from ", least, " to ", most));
        return json_.get<int>();
    }

    std::string text() const {
        require(json_.is_string(), "is no text");
        const std::optional<std::string> latin9 = fromUtf8(json_.get_ref<const std::string&>());
        require(latin9.has_value(), "has a letter outside ISO-8859-15");
        return latin9.value_or("");
    }

    template <std::size_t count>
    std::array<std::string, count> texts() const {
        const std::vector<Value> values = list();
        require(values.size() == count, concat("does not have ", count, " texts"));
        std::array<std::string, count> result;
        std::ranges::transform(values, result.begin(), &Value::text);
        return result;
    }

private:
    const nlohmann::json& json_;
    std::string place_;
};

TaxNumberFormat toFormat(const Value& value) {
    TaxNumberFormat format;
    format.prefix = value["prefix"].text();
    format.officeDigits = value["officeDigits"].number(1, 4);
    format.districtDigits = value["districtDigits"].number(1, 6);
    format.serialDigits = value["serialDigits"].number(1, 6);
    format.separators = value["separators"].texts<3>();
    value.require(format.districtDigits + format.serialDigits == 7, "needs 7 district and serial digits together");
    return format;
}

/// One number for each digit before the check digit, or none where that is allowed.
std::vector<int> toWeights(const Value& value, bool mayBeEmpty) {
    std::vector<int> weights;
    for (const Value& weight : value.list()) weights.push_back(weight.number(0, 9999));
    value.require(weights.size() == 12 || (mayBeEmpty && weights.empty()), "does not have 12 numbers");
    return weights;
}

CheckDigitMethod toCheckDigitMethod(const Value& value) {
    // With any other method, every tax number of the state would be reported as wrong.
    static const std::set<std::string> known = {"11er-Verfahren", "11er-Verfahren-NRW", "modifiziertes 11er-Verfahren",
                                                "2er-Verfahren"};
    CheckDigitMethod method;
    method.name = value["method"].text();
    value["method"].require(known.contains(method.name), concat("is none of: ", util::join(known, ", ")));
    method.factors = toWeights(value["factors"], false);
    method.summands = toWeights(value["summands"], method.name != "2er-Verfahren");
    return method;
}

std::string toPattern(const Value& value) {
    std::string pattern = value.text();
    try {
        const util::Regex compiled(pattern);
    } catch (const util::RegexError&) {
        value.require(false, "is no regular expression");
    }
    return pattern;
}

void addState(const Value& value, MasterData& data) {
    const auto [entry, isNew] = data.states.try_emplace(value["key"].number(10, 99));
    value["key"].require(isNew, "is there twice");
    State& state = entry->second;
    state.recipient = value["recipient"].text();
    for (const Value& pattern : value["refusedPatterns"].list()) state.refusedPatterns.push_back(toPattern(pattern));
    state.format = toFormat(value["format"]);
    state.checkDigit = toCheckDigitMethod(value["checkDigit"]);
}

void addOffice(const Value& value, MasterData& data) {
    const Value number = value["number"];
    const std::string digits = number.text();
    number.require(digits.size() == 4 && util::isDigits(digits), "does not have 4 digits");
    number.require(data.states.contains(util::toInt(digits.substr(0, 2))), "does not begin with the key of a state");
    const auto [entry, isNew] = data.offices.try_emplace(util::toInt(digits));
    number.require(isNew, "is there twice");
    entry->second.name = value["name"].texts<2>();
    entry->second.address = value["address"].texts<3>();
}

MasterData toMasterData(const Value& root) {
    MasterData data;
    for (const Value& state : root["states"].list()) addState(state, data);
    for (const Value& office : root["offices"].list()) addOffice(office, data);
    for (const Value& country : root["countries"].list()) data.countries.insert(country.text());
    for (const Value& excluded : root["excludedTeleNumbers"].list()) {
        excluded.require(!excluded.text().empty(), "is empty, which would exclude every number");
        data.excludedTeleNumbers.insert(excluded.text());
    }
    return data;
}

MessageTexts toMessageTexts(const Value& root) {
    MessageTexts catalogue;
    for (const Value& message : root["messages"].list()) {
        const int number = message["number"].number(0, 999'999'999);
        catalogue.texts[number] = message["text"].text();
    }
    return catalogue;
}

template <typename Data>
Data readDataFile(const std::string& path, Data (*convert)(const Value&)) {
    const std::string content = readFile(path);
    try {
        return convert(Value(nlohmann::json::parse(content), ""));
    } catch (const nlohmann::json::exception& error) {
        // Its text begins with the library's name for the error, in brackets.
        throw std::runtime_error(concat(path, ": ", util::afterFirst(error.what(), "] ")));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(concat(path, ": ", error.what()));
    }
}

}  // namespace

void MessageTexts::getText(std::string& text, Meldungsnummer nummer) const {
    const int number = static_cast<int>(nummer);
    const auto found = texts.find(number);
    text = found == texts.end() ? concat("Zur Meldung ", number, " ist kein Text hinterlegt.") : found->second;
}

MasterData readMasterData(const std::string& path) {
    return readDataFile(path, toMasterData);
}

MessageTexts readMessageTexts(const std::string& path) {
    return readDataFile(path, toMessageTexts);
}

}  // namespace zorv::host
