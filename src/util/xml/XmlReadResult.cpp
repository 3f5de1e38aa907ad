/*
 * Answers queries on the records of one read, decoding a value when it is asked for rather than
 * when it was found. Lookups by key go through recordOf(), which turns a path or an index into a
 * record and falls back to an empty one, so an unknown key needs no handling in the getters.
 * Groups hold nested records, and subResult() wraps these in a result of their own with the same
 * encoding.
 */
#include "util/xml/XmlReadResult.h"

#include <algorithm>
#include <utility>

#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/xml/ValueDecoder.h"

namespace zorv::util::xml {
namespace {

std::optional<XmlSlice> sliceAt(const std::vector<XmlSlice>& slices, std::size_t index) {
    if (index >= slices.size()) return std::nullopt;
    return slices[index];
}

}  // namespace

XmlReadResult::XmlReadResult(std::vector<XmlResultRecord> records, std::string_view encoding, bool encodingDeclared)
    : XmlReadResult(XmlReadError::none, "", std::move(records), encoding, encodingDeclared) {
    // Checked after the delegated constructor has run, so the records stay in place beside the
    // error and getRawValue() still returns them.
    if (!canDecodeTo(encoding)) {
        errorCode_ = XmlReadError::encoding;
        errorMessage_ = concat("Konnte Transcoder für \""_l9, encoding, "\" nicht initialisieren");
    }
}

XmlReadResult::XmlReadResult(XmlReadError code, std::string_view message, std::vector<XmlResultRecord> records,
                             std::string_view encoding, bool encodingDeclared)
    : records_(std::move(records)),
      errorMessage_(message),
      errorCode_(code),
      encoding_(encoding),
      encodingDeclared_(encodingDeclared) {}

XmlReadResult::XmlReadResult(XmlReadError code, std::string_view message, bool encodingDeclared)
    : XmlReadResult(code, message, {}, latin9::name, encodingDeclared) {}

int XmlReadResult::indexOf(std::string_view path) const {
    // A record that never matched has no path, and an empty optional equals no text, not even an
    // empty one.
    const auto found =
        std::ranges::find_if(records_, [path](const XmlResultRecord& record) { return record.path == path; });
    return found == records_.end() ? -1 : static_cast<int>(found - records_.begin());
}

std::string XmlReadResult::getPath(int index) const {
    return recordOf(index).path.value_or("");
}

bool XmlReadResult::hasValues(Key key) const {
    return getValueCount(key) > 0;
}

std::size_t XmlReadResult::getValueCount(Key key) const {
    return recordOf(key).values.size();
}

std::string XmlReadResult::getValue(Key key) const {
    const XmlResultRecord& record = recordOf(key);
    return record.values.empty() ? "" : decodeValue(record.values.front(), encoding_, record.path.value_or(""));
}

std::vector<std::string> XmlReadResult::getValues(Key key) const {
    const XmlResultRecord& record = recordOf(key);
    std::vector<std::string> values;
    for (const XmlSlice slice : record.values) {
        values.push_back(decodeValue(slice, encoding_, record.path.value_or("")));
    }
    return values;
}

std::optional<XmlSlice> XmlReadResult::getRawValue(Key key) const {
    return sliceAt(recordOf(key).values, 0);
}

std::vector<XmlSlice> XmlReadResult::getRawValues(Key key) const {
    return recordOf(key).values;
}

std::optional<XmlSlice> XmlReadResult::getElementSlice(int index, std::size_t valueIndex) const {
    return sliceAt(recordOf(index).elementSlices, valueIndex);
}

std::vector<XmlNamespaces> XmlReadResult::getNamespaces(Key key) const {
    return recordOf(key).namespaces;
}

std::vector<XmlReadResult> XmlReadResult::getGroupResults(Key key) const {
    std::vector<XmlReadResult> results;
    for (const auto& occurrence : recordOf(key).occurrences) results.push_back(subResult(occurrence));
    return results;
}

XmlReadResult XmlReadResult::getResult(Key key) const {
    const auto& occurrences = recordOf(key).occurrences;
    // This constructor sets the encoding to latin9::name, which does not matter here, as there are
    // no records to decode.
    if (occurrences.empty()) return {XmlReadError::noResults, "No results", encodingDeclared_};
    return subResult(occurrences.front());
}

const XmlResultRecord& XmlReadResult::recordOf(Key key) const {
    // Static, because a reference to it is returned and must stay valid after the call.
    static const XmlResultRecord absent;
    const auto* path = std::get_if<std::string_view>(&key.value_);
    const int index = path ? indexOf(*path) : std::get<int>(key.value_);
    // Both bounds are needed: indexOf() gives -1 for an unknown path, and a caller's index can lie
    // past the end. std::ssize() keeps the comparison signed.
    return index >= 0 && index < std::ssize(records_) ? records_[static_cast<std::size_t>(index)] : absent;
}

XmlReadResult XmlReadResult::subResult(const std::vector<XmlResultRecord>& occurrence) const {
    // The constructor used here skips the transcoder check. The records are copied, but their
    // slices still point into the document.
    return {XmlReadError::none, "", occurrence, encoding_, encodingDeclared_};
}

}  // namespace zorv::util::xml
