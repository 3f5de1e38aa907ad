#pragma once

#include <string>
#include <string_view>
#include <vector>

// The rule runtime's text functions.

namespace tabrelrules_30_0 {

/// Stands for a value or a setting that is not given.
inline constexpr std::string_view nullText = "null";

/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> splitte(std::string_view text, char trenner);

std::string verbindeMitZeichen(const std::vector<std::string>& teile, char trenner);
std::string verbindeMitText(const std::vector<std::string>& teile, std::string_view trenner);

/// From left to right, without overlap.
std::string ersetzeAlle(std::string_view text, std::string_view gesucht, std::string_view ersatz);
std::string ersetzeZeichen(std::string_view text, char gesucht, char ersatz);

bool beginntMit(std::string_view text, std::string_view anfang);
bool endetMit(std::string_view text, std::string_view ende);

/// With a blank or a tab; false for the empty text.
bool beginntMitLeerzeichen(std::string_view text);
bool endetMitLeerzeichen(std::string_view text);

/// Without the given characters at both ends.
std::string trimme(std::string_view text, std::string_view zeichen);

/// Whether nothing is left after trimming blanks, then tabs, then line feeds, then carriage returns.
bool istLeerOderLeerzeichen(std::string_view text);

bool istNullOderLeer(std::string_view text);

std::string entferneErstesUndLetztesZeichen(std::string_view text);

int zaehleZeichen(std::string_view text, char zeichen);

/// The number at the start of the text, after any white space; 0 when there is none.
int zuInt(std::string_view text);

/// Umlauts and sharp s spelt out, and "_" for whatever else is no ASCII letter or digit.
std::string ersetzeUmlaute(std::string_view text);

}  // namespace tabrelrules_30_0
