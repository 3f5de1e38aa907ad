#pragma once

#include <string>
#include <string_view>

/// The texts that keys in a declaration stand for. Each is "Schlüssel unbekannt" for a key without one.
namespace zorv::print2 {

std::string_view rechtsformText(int schluessel);

/// The texts changed with the Veranlagungszeitraum 2012.
std::string_view religionText(std::string_view schluessel, int veranlagungszeitraum);

/// The key whose religion a field of its own may spell out.
inline constexpr std::string_view sonstigeReligion = "10";

/// The number of that field for the field that holds the key; empty when it has none.
std::string religionFreitextFeld(std::string_view feldnummer);

}  // namespace zorv::print2
