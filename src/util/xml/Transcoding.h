#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include <xercesc/util/XercesDefs.hpp>

namespace XERCES_CPP_NAMESPACE {
class XMLTranscoder;
}

/// Between the parser's UTF-16 and ISO-8859-15. Nothing here keeps state, so any number of threads may convert at once.
namespace zorv::util::xml {

/// The strict conversion of StrX into a text of the caller, whose capacity a hot path can use again.
/// Throws std::runtime_error for a letter outside ISO-8859-15 and then leaves `output` as it was.
void appendLatin9(std::string& output, std::u16string_view text);

/// A text of the parser in ISO-8859-15, up to its first zero.
class StrX {
public:
    /// What becomes of a text with a letter outside ISO-8859-15.
    enum class Mode {
        strict,   ///< std::runtime_error
        lenient,  ///< every code unit beyond ASCII becomes "?"
    };

    /// A null text counts as empty.
    explicit StrX(const XMLCh* text, Mode mode = Mode::strict);

    /// A negative length means: up to the terminating zero.
    StrX(const XMLCh* text, std::ptrdiff_t length, Mode mode = Mode::strict);

    const std::string& str() const& { return text_; }
    std::string str() && { return std::move(text_); }

private:
    std::string text_;
};

std::ostream& operator<<(std::ostream& stream, const StrX& text);

/// An ISO-8859-15 text as the parser takes it: zero-terminated UTF-16.
class Utf16Text {
public:
    explicit Utf16Text(std::string_view text);

    const XMLCh* data() const { return units_.c_str(); }
    std::size_t length() const { return units_.size(); }

private:
    std::u16string units_;
};

/// The one ISO-8859-15 transcoder, for Xerces functions that take one. Lives until this library is unloaded.
xercesc::XMLTranscoder& getTranscoder();

}  // namespace zorv::util::xml
