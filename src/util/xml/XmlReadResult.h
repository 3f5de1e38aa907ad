#pragma once

#include <concepts>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorv::util::xml {

/// Bytes of the document that was read, with references and CDATA markup still in them.
using XmlSlice = std::string_view;

/// From prefix to namespace URI.
using XmlNamespaces = std::map<std::string, std::string>;

/// What a read found for one request.
struct XmlResultRecord {
    std::optional<std::string> path;        ///< as the request gave it; nothing if it never matched
    std::vector<XmlSlice> values;           ///< an element's content, or the text between an attribute's quotes
    std::vector<XmlNamespaces> namespaces;  ///< for each value, those declared on its element
    std::vector<std::vector<XmlResultRecord>> occurrences;  ///< for each value of a group, its children's records
    std::vector<XmlSlice> elementSlices;  ///< for each value, its element with both tags; empty for an attribute
};

enum class XmlReadError {
    none = 0,
    encoding = 1,
    parser = 2,
    notWellFormed = 3,
    handler = 4,
    noResults = 5,
};

/// The values that a read found, or its error. They are decoded on request, so the document must stay alive and
/// unchanged while this result, or any taken from it, is used. Any number of threads may read a result at once.
class XmlReadResult {
public:
    /// Names a request by the index that XPathNode::addChild returned, or by its own path text.
    /// A key without a record is no error: it has no values.
    class Key {
    public:
        Key(int index) : value_(index) {}

        template <std::convertible_to<std::string_view> Text>
        Key(const Text& path) : value_(std::string_view(path)) {}

    private:
        friend XmlReadResult;
        std::variant<int, std::string_view> value_;
    };

    /// A success, unless there is no transcoder for the encoding.
    XmlReadResult(std::vector<XmlResultRecord> records, std::string_view encoding, bool encodingDeclared);

    /// A failure, with the records found before it.
    XmlReadResult(XmlReadError code, std::string_view message, std::vector<XmlResultRecord> records,
                  std::string_view encoding, bool encodingDeclared);

    /// A failure without records.
    XmlReadResult(XmlReadError code, std::string_view message, bool encodingDeclared);

    bool hasError() const { return errorCode_ != XmlReadError::none; }
    XmlReadError getErrorCode() const { return errorCode_; }
    const std::string& getErrorMessage() const { return errorMessage_; }

    /// Whether the document's XML declaration names an encoding.
    bool isEncodingDeclared() const { return encodingDeclared_; }

    /// The index of the first request with that path that matched, or -1.
    int indexOf(std::string_view path) const;

    /// Empty for a request that never matched.
    std::string getPath(int index) const;

    bool hasValues(Key key) const;
    std::size_t getValueCount(Key key) const;

    /// The first value, or an empty text. Of mixed content only the first node counts: a text, a CDATA section,
    /// a comment or a processing instruction. Throws std::runtime_error for a value that cannot be decoded.
    std::string getValue(Key key) const;
    std::vector<std::string> getValues(Key key) const;

    std::optional<XmlSlice> getRawValue(Key key) const;
    std::vector<XmlSlice> getRawValues(Key key) const;
    std::optional<XmlSlice> getElementSlice(int index, std::size_t valueIndex) const;
    std::vector<XmlNamespaces> getNamespaces(Key key) const;

    /// One result for each element of a group, in document order, with the group's children as its requests.
    std::vector<XmlReadResult> getGroupResults(Key key) const;

    /// The first of getGroupResults(), or a result with the error `noResults`.
    XmlReadResult getResult(Key key) const;

private:
    const XmlResultRecord& recordOf(Key key) const;
    XmlReadResult subResult(const std::vector<XmlResultRecord>& occurrence) const;

    std::vector<XmlResultRecord> records_;
    std::string errorMessage_;
    XmlReadError errorCode_;
    std::string encoding_;
    bool encodingDeclared_;
};

}  // namespace zorv::util::xml
