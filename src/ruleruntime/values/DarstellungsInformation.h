#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tabrelrules_30_0 {

/// The keys of the display settings.
namespace darstellung {
inline constexpr std::string_view DezimalTrenner = "DezimalTrenner";
inline constexpr std::string_view WertWahr = "WertWahr";
inline constexpr std::string_view WertFalsch = "WertFalsch";
inline constexpr std::string_view DatumTrenner = "DatumTrenner";
inline constexpr std::string_view DatumBereichTrenner = "DatumBereichTrenner";
inline constexpr std::string_view DatumNullenOptional = "DatumNullenOptional";
inline constexpr std::string_view DatumReihenfolge = "DatumReihenfolge";
inline constexpr std::string_view KonvertiereEnumerationen = "KonvertiereEnumerationen";
inline constexpr std::string_view KonvertiereSteuernummer = "KonvertiereSteuernummer";
}  // namespace darstellung

/// A display setting that is unknown, malformed or at odds with another.
class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a caller wants values written, as unchecked key/value settings. Darstellungsoptionen checks and applies them.
class DarstellungsInformation {
public:
    using Eintraege = std::map<std::string, std::string, std::less<>>;

    /// The last value set wins. Throws std::runtime_error for an empty key.
    void setze(std::string_view schluessel, std::string_view wert);

    /// The value, valid until the key is set again; "null" for a setting that is not given.
    std::string_view get(std::string_view schluessel) const;

    const Eintraege& getEintraege() const { return eintraege_; }

private:
    Eintraege eintraege_;
};

}  // namespace tabrelrules_30_0
