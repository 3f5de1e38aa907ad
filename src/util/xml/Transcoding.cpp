/*
 * Converts between the parser's UTF-16 and ISO-8859-15 one code unit at a time, so a converted
 * text has as many bytes as it had units. encodeInto() does the work for appendLatin9() and StrX,
 * and stops at a letter it cannot convert, because the two treat that case differently. The
 * transcoder offers the same mapping through the interface of Xerces, which hands it a text block
 * by block.
 */
#include "util/xml/Transcoding.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/TranscodingException.hpp>

#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/NumberText.h"
#include "util/xml/SafeReader.h"

namespace zorv::util::xml {
namespace {

constexpr char substitute = '?';

/// Converts up to the first letter outside the set and returns the number of units before it.
std::size_t encodeInto(char* bytes, std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::optional<char> byte = latin9::encode(text[i]);
        // The bytes before this position are already written, so the caller has to cut them off or
        // overwrite them.
        if (!byte) return i;
        bytes[i] = *byte;
    }
    return text.size();
}

XMLCh decode(char byte) {
    return static_cast<XMLCh>(latin9::decode(byte));
}

// The exception looks up its message text when it is constructed, which needs an initialised
// Xerces. A conversion may come here before any parser was made, hence the call.
xercesc::TranscodingException unrepresentable(char16_t unit) {
    ensureXmlPlatform();
    // Two hex digits for each byte of the unit, so four are enough: U+4E2D becomes "4E2D".
    const std::string hex = formatText(2 * sizeof unit, "%X", unsigned{unit});
    return {"", 0, xercesc::XMLExcepts::Trans_Unrepresentable, Utf16Text(hex).data(), Utf16Text(latin9::name).data()};
}

/// Unlike the transcoders that Xerces takes from ICU, this one has no state.
class Latin9Transcoder final : public xercesc::XMLTranscoder {
public:
    Latin9Transcoder() : XMLTranscoder(Utf16Text(latin9::name).data(), blockSize) {}

    XMLSize_t transcodeFrom(const XMLByte* bytes, XMLSize_t byteCount, XMLCh* units, XMLSize_t maxUnits,
                            XMLSize_t& bytesEaten, unsigned char* unitSizes) override {
        // The smaller buffer sets the limit: of 100 bytes with room for 40 units, 40 are eaten,
        // and the caller comes back for the rest.
        bytesEaten = std::min(byteCount, maxUnits);
        std::transform(bytes, bytes + bytesEaten, units, decode);
        // Each unit stems from one byte. The reader adds these sizes up for its source offsets.
        std::fill_n(unitSizes, bytesEaten, 1);
        return bytesEaten;
    }

    XMLSize_t transcodeTo(const XMLCh* units, XMLSize_t unitCount, XMLByte* bytes, XMLSize_t maxBytes,
                          XMLSize_t& unitsEaten, UnRepOpts onUnrepresentable) override {
        unitsEaten = std::min(unitCount, maxBytes);
        // Units are looked at singly, so a letter that takes a surrogate pair becomes two
        // substitutes when the caller does not ask for an exception.
        std::transform(units, units + unitsEaten, bytes, [onUnrepresentable](XMLCh unit) {
            const std::optional<char> byte = latin9::encode(unit);
            if (!byte && onUnrepresentable == UnRep_Throw) throw unrepresentable(unit);
            return static_cast<XMLByte>(byte.value_or(substitute));
        });
        return unitsEaten;
    }

    bool canTranscodeTo(unsigned int letter) override { return latin9::encode(letter).has_value(); }

private:
    static constexpr XMLSize_t blockSize = 4096;
};

}  // namespace

void appendLatin9(std::string& output, std::u16string_view text) {
    const std::size_t start = output.size();
    output.resize(start + text.size());
    const std::size_t converted = encodeInto(output.data() + start, text);
    if (converted == text.size()) return;

    // Cuts off the partly converted text before anything below can throw, so that the caller finds
    // the old output.
    output.resize(start);
    const xercesc::TranscodingException cause = unrepresentable(text[converted]);
    // The message is converted leniently, since the strict mode would call this function again and
    // could fail in the same way.
    throw std::runtime_error(concat("Fehler beim Transkodieren von Unicode zu ", latin9::name, ". Nachricht: \"",
                                    StrX(cause.getMessage(), StrX::Mode::lenient).str(),
                                    "\" Fehlercode: ", static_cast<int>(cause.getCode())));
}

StrX::StrX(const XMLCh* text, Mode mode) : StrX(text, -1, mode) {}

StrX::StrX(const XMLCh* text, std::ptrdiff_t length, Mode mode) {
    if (!text) return;
    // With a length given, the search for the zero stays inside it, so such a text needs no
    // terminator.
    const std::u16string_view units(
        text, length < 0 ? text + std::char_traits<XMLCh>::length(text) : std::find(text, text + length, u'\0'));
    if (mode == Mode::strict) {
        appendLatin9(text_, units);
        return;
    }
    text_.resize(units.size());
    if (encodeInto(text_.data(), units) == units.size()) return;
    // Starts over from the first unit, so letters that ISO-8859-15 does have are replaced too: "ä"
    // alone keeps its byte, but next to a Chinese letter both become "?".
    std::ranges::transform(units, text_.begin(),
                           [](XMLCh unit) { return unit < 0x80 ? static_cast<char>(unit) : substitute; });
}

std::ostream& operator<<(std::ostream& stream, const StrX& text) {
    return stream << text.str();
}

Utf16Text::Utf16Text(std::string_view text) : units_(text.size(), u'\0') {
    std::ranges::transform(text, units_.begin(), decode);
}

xercesc::XMLTranscoder& getTranscoder() {
    // The platform comes first, so that it goes last.
    ensureXmlPlatform();
    static Latin9Transcoder transcoder;
    return transcoder;
}

}  // namespace zorv::util::xml
