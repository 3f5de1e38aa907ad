#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "ruleruntime/values/DatumsBereich.h"
#include "ruleruntime/values/TeilbekanntesDatum.h"

// The records from which format definitions are built. They are plain constants of a form's tables;
// a format definition copies what it needs.
namespace tabrelrules_30_0 {

/// A length or a number of digits that a record leaves open.
inline constexpr int ohneAngabe = -1;

/// A number or an amount of money. The check lengths drive the check; the declared ones are only reported.
struct ZahlFormat {
    bool vorzeichen = false;
    bool nullErlaubt = false;
    bool fuehrendeNullen = false;
    /// At most so many digits before the decimal separator.
    int vorkommastellen = ohneAngabe;
    /// Exactly so many decimal places, or at least so many when there is a maximum.
    int nachkommastellen = ohneAngabe;
    int maxNachkommastellen = ohneAngabe;
    int pruefMinLaenge = ohneAngabe;
    int minLaenge = ohneAngabe;
    int pruefMaxLaenge = ohneAngabe;
    int maxLaenge = ohneAngabe;
    bool geldbetrag = false;
    /// Empty for no limit.
    std::string_view minWert;
    std::string_view maxWert;
};

/// A text. The check lengths drive the check; the declared ones are only reported.
struct StringFormat {
    int pruefMinLaenge = ohneAngabe;
    int pruefMaxLaenge = ohneAngabe;
    int minLaenge = ohneAngabe;
    int maxLaenge = ohneAngabe;
    /// A regular expression for the whole value; empty for none.
    std::string_view muster;
    /// The message for a value that misses the pattern; may hold "$Feld$" and "$Feld.Wert$".
    std::string_view fehlertext;
    bool zeilenumbruch = false;
    bool noValueValidation = false;
};

struct DatumFormat {
    /// Such as "dd.MM.yyyy".
    std::string_view muster;
    /// Refuses dates before 1900.
    bool mindestjahrPruefen = false;
    TeilBekanntArt teilBekanntArt = TeilBekanntArt::keine;
};

struct DatumBereichFormat {
    /// The pattern of each of the two dates.
    std::string_view muster;
    bool mindestjahrPruefen = false;
    std::string_view trenner;
    Jahreswechsel jahreswechsel = Jahreswechsel::keiner;
};

struct JaFormat {
    std::string_view wertWahr;
};

struct JaNeinFormat {
    std::string_view wertWahr;
    std::string_view wertFalsch;
};

struct VordefiniertFormat {
    int minLaenge = ohneAngabe;
    int maxLaenge = ohneAngabe;
    /// Such as "IDNr" or "Steuernummer".
    std::string_view typName;
};

/// A text that must be one of a list.
struct EnumerationFormat {
    std::string_view fehlertext;
    std::span<const std::string_view> werte;
    std::span<const std::string_view> oberflaechenwerte;
    std::span<const std::string_view> kategorienamen;
    /// Value by value: all categories of the first value, then those of the second, and so on.
    std::span<const std::string_view> kategoriewerte;
};

/// A text with a list of suggestions.
struct OffeneEnumerationFormat {
    int maxLaenge = ohneAngabe;
    std::span<const std::string_view> werte;
};

/// The format of a field. The index of the alternative is the field-type number.
using FormatSatz = std::variant<ZahlFormat, StringFormat, DatumFormat, DatumBereichFormat, JaFormat, JaNeinFormat,
                                VordefiniertFormat, EnumerationFormat, OffeneEnumerationFormat>;

}  // namespace tabrelrules_30_0
