/*
 * Tests how a value is rewritten from the format of one field into that of another. The type of
 * the source field selects the transformation, and its wandle receives the value, the kind of
 * conversion and both fields. A small field class answers from a format definition, so that a test
 * describes a field by its format alone. Unless a kind is asked for, values are only adapted to
 * the notation of the target.
 */
#include "ruleruntime/formats/WertTransformation.h"

#include <map>

#include "ruleruntime/formats/FormatCheck.h"
#include "ruleruntime/interfaces/IMetaFeld.h"

namespace tabrelrules_30_0 {
namespace {

using enum Konvertierungsart;

/// A field "F" that answers from its format. Its value table for the target "F" maps A to 1.
class Field final : public IMetaFeld {
public:
    // The field builds and owns its format definition, so the format passed in may be a temporary.
    explicit Field(const FormatSatz& format, char separator = ',')
        : format_(erzeugeFormatDefinition(format)), separator_(separator) {}

    // Name and separator belong to the field; every other key goes to the format. The result is a
    // reference, which is why both are kept as boost::any members: one made on the spot would
    // dangle.
    const boost::any& getWert(std::string_view key) const override {
        if (key == "Name") return name_;
        return key == "DezimalTrenner" ? separator_ : format_->getParameter(key);
    }
    boost::any getWertParams(std::string_view key, const MetaParameter& parameters) const override {
        // An empty boost::any means that there is no value table. The parameter is looked at only
        // when the key matches, so other keys may come with an empty list.
        if (key != "WertZuordnung" || boost::any_cast<std::string>(parameters.at(0)) != "F") return {};
        return TextNachName{{"A", "1"}};
    }

    const SchluesselMenge& getSchluessel() const override { unexpected(); }
    const std::string& getName() const override { unexpected(); }
    const std::string& getKZ(unsigned, unsigned) const override { unexpected(); }
    const std::string& getSB(unsigned, unsigned) const override { unexpected(); }
    std::string konvertiere(std::string_view, const DarstellungsInformation*, bool,
                            const IDefdatenSteuernummer*) const override {
        unexpected();
    }

private:
    [[noreturn]] static void unexpected() { throw std::logic_error("a transformation has no business asking this"); }

    std::unique_ptr<IFormatDefinition> format_;
    boost::any separator_;
    boost::any name_ = std::string("F");
};

std::string transform(std::string_view value, const Konvertierung& conversion, const Field& source,
                      const Field& target) {
    return getWertTransformation(boost::any_cast<std::string>(source.getWert("Feldtyp")))
        .wandle(value, conversion, source, target);
}

std::string transform(std::string_view value, Konvertierungsart kind, const FormatSatz& source,
                      const FormatSatz& target) {
    // Both temporary fields live until the end of the full expression, and the result is a string
    // of its own.
    return transform(value, Konvertierung(kind), Field(source), Field(target));
}

constexpr ZahlFormat cents{.nachkommastellen = 2, .geldbetrag = true};
// Writes no more places than needed, up to two: 12,50 becomes 12,5 and 10,00 becomes 10, where
// cents would fill up to two.
constexpr ZahlFormat upToTwoPlaces{.nachkommastellen = 0, .maxNachkommastellen = 2};
constexpr StringFormat text{.pruefMaxLaenge = 4};
constexpr DatumFormat date{"dd.MM.yyyy"};
constexpr DatumBereichFormat range{.muster = "dd.MM.yyyy", .trenner = "-"};

TEST(ConversionKind, IsReadInAnyCaseAndWrittenInCapitals) {
    EXPECT_EQ(parseKonvertierungsart(""), NONE);
    EXPECT_EQ(parseKonvertierungsart("Runden"), RUNDEN);
    EXPECT_EQ(parseKonvertierungsart("abrunden_und_vorzeichen_wechsel"), ABRUNDEN_UND_VORZEICHEN_WECHSEL);
    EXPECT_EQ(konvertierungsartToString(NONE), "NONE");
    // A blank before the name is not trimmed, unlike the difference in case, which is ignored.
    EXPECT_EQ(thrownBy([] { parseKonvertierungsart(" NONE"); }),
              "Die Konvertierungsart ' NONE' wird nicht unterstützt."_l9);
    // 12 has no enumerator, so there is no name to write.
    EXPECT_EQ(thrownBy([] { konvertierungsartToString(Konvertierungsart{12}); }), "Unbekannte KovnertierungsArt.");
}

TEST(Transformation, RefusesAKindThatItsTypeLacksButTakesAnyConstant) {
    // A constant replaces the value, whatever the types are. The next call fails even for an empty
    // value: a range has no following year, though a single date has.
    EXPECT_EQ(transform("1", Konvertierung("fest"), Field(cents), Field(text)), "fest");
    EXPECT_EQ(thrownBy([] { transform("", FOLGE_JAHR, range, range); }),
              "Die Konvertierungsart 'FOLGE_JAHR' wird für das Feld 'F' nicht unterstützt\n"_l9);
    EXPECT_THROW(transform("1", TRUNCATE, cents, text), std::runtime_error);
    EXPECT_EQ(thrownBy([] { getWertTransformation("zahl"); }), "Der Feldtyp 'zahl' wird nicht unterstützt."_l9);
}

TEST(Transformation, WritesANumberAsItsTargetDoes) {
    struct Case {
        std::string_view value;
        Konvertierungsart kind;
        FormatSatz target;
        std::string_view result;
    };
    // Rounding up goes towards plus infinity (-12,5 gives -12) and down towards minus infinity
    // (-12,1 gives -13). A change of sign comes after rounding: 12,1 becomes 13 and then -13,
    // whereas -12,1 rounded up would be -12. -1,005 must give 1,01, which needs decimal
    // arithmetic, since the double nearest to 1.005 lies just below it. NONE adds missing places
    // but cuts none, so 12,345 stays.
    const Case cases[] = {
        {"12,5", RUNDEN, cents, "13,00"},
        {"12,4", RUNDEN, text, "12"},
        {"12,1", AUFRUNDEN, cents, "13,00"},
        {"-12,5", AUFRUNDEN, cents, "-12,00"},
        {"12,9", ABRUNDEN, cents, "12,00"},
        {"-12,1", ABRUNDEN, cents, "-13,00"},
        {"12,5", RUNDEN_UND_VORZEICHEN_WECHSEL, cents, "-13,00"},
        {"12,1", AUFRUNDEN_UND_VORZEICHEN_WECHSEL, cents, "-13,00"},
        {"12,5", ABRUNDEN_UND_VORZEICHEN_WECHSEL, cents, "-12,00"},
        {"12,50", VORZEICHEN_WECHSEL, upToTwoPlaces, "-12,5"},
        {"10,00", VORZEICHEN_WECHSEL, upToTwoPlaces, "-10"},
        {"-1,005", VORZEICHEN_WECHSEL, upToTwoPlaces, "1,01"},
        {"120", VORZEICHEN_WECHSEL, upToTwoPlaces, "-120"},
        {"12", VORZEICHEN_WECHSEL, cents, "-12,00"},
        {"12,5", NONE, cents, "12,50"},
        {"12", NONE, cents, "12,00"},
        {"12,345", NONE, cents, "12,345"},
        {"12", NONE, text, "12"},
    };
    for (const auto& [value, kind, target, result] : cases) {
        EXPECT_EQ(transform(value, kind, cents, target), result) << value << ' ' << konvertierungsartToString(kind);
    }
}

TEST(Transformation, ChangesTheDecimalSeparator) {
    const Field comma(cents, ',');
    const Field point(cents, '.');
    // The source's separator is used for reading and the target's for writing, even when nothing
    // is computed.
    EXPECT_EQ(transform("12,5", Konvertierung(RUNDEN), comma, point), "13.00");
    EXPECT_EQ(transform("12", Konvertierung(NONE), comma, point), "12.00");
    EXPECT_EQ(transform("12.5", Konvertierung(NONE), point, comma), "12,50");
}

TEST(Transformation, CanTurnANegativeResultIntoZero) {
    // The third argument turns a negative result into zero. The sign that counts is the one after
    // the change: 3 becomes -3 and then zero, while -3 becomes 3 and stays. The zero is written
    // with the places of the target.
    const Konvertierung conversion(VORZEICHEN_WECHSEL, "", true);
    EXPECT_EQ(transform("3", conversion, Field(cents), Field(cents)), "0,00");
    EXPECT_EQ(transform("3", conversion, Field(cents), Field(upToTwoPlaces)), "0");
    EXPECT_EQ(transform("-3", conversion, Field(cents), Field(cents)), "3,00");
}

TEST(Transformation, FailsForANumberTooLargeToComputeWith) {
    // Forty nines must end in an exception, not in a rounded or truncated number.
    EXPECT_THROW(transform(std::string(40, '9'), RUNDEN, cents, text), std::runtime_error);
}

TEST(Transformation, RewritesADateAndMovesItToTheNextYear) {
    // 2017 has no 29 February, so the day falls back to the 28th. The year 0000 is left alone, and
    // so is a date whose target is a text field.
    EXPECT_EQ(transform("29.02.2016", FOLGE_JAHR, date, date), "28.02.2017");
    EXPECT_EQ(transform("29.03.2028", FOLGE_JAHR, date, date), "29.03.2029");
    EXPECT_EQ(transform("15.03.0000", FOLGE_JAHR, date, date), "15.03.0000");
    EXPECT_EQ(transform("31.12.2017", FOLGE_JAHR, date, text), "31.12.2017");
    EXPECT_EQ(transform("2017.01.31", NONE, DatumFormat{"yyyy.MM.dd"}, date), "31.01.2017");
    EXPECT_EQ(transform("31.01.2017", NONE, date, DatumFormat{"MM/yyyy"}), "01/2017");
    // The source has no day to offer for the target's pattern. The opposite direction, two lines
    // up, merely drops it.
    EXPECT_THROW(transform("01.2017", NONE, DatumFormat{"MM.yyyy"}, date), std::exception);
    EXPECT_THROW(transform("1", NONE, date, date), std::out_of_range);
}

TEST(Transformation, RewritesBothEndsOfARange) {
    // Has no separator, so the value is split by the length of the pattern: eight characters for
    // each end.
    const DatumBereichFormat compact{.muster = "yyyyMMdd"};
    EXPECT_EQ(transform("01.02.2017-03.04.2018", NONE, range, compact), "2017020120180403");
    EXPECT_EQ(transform("2017020120180403", NONE, compact, range), "01.02.2017-03.04.2018");
    EXPECT_EQ(transform("2017020120180403", NONE, compact, text), "2017020120180403");
}

TEST(Transformation, TranslatesYesAndNo) {
    const JaNeinFormat digits{"1", "2"};
    EXPECT_EQ(transform("X", NONE, JaFormat{"X"}, digits), "1");
    // "Y" is not the source's word for yes and passes through unchanged. In the last case the
    // target knows only a yes, and "1" is kept, not turned into "X".
    EXPECT_EQ(transform("Y", NONE, JaFormat{"X"}, digits), "Y");
    EXPECT_EQ(transform("j", NONE, JaNeinFormat{"j", "n"}, digits), "1");
    EXPECT_EQ(transform("n", NONE, JaNeinFormat{"j", "n"}, digits), "2");
    EXPECT_EQ(transform("1", NONE, digits, JaFormat{"X"}), "1");
}

TEST(Transformation, CutsOrMapsATextOnlyOnRequest) {
    // The limit of 4 is the target's; a target without one cuts nothing. With NONE, the text stays
    // too long.
    EXPECT_EQ(transform("ABCDEF", TRUNCATE, text, text), "ABCD");
    EXPECT_EQ(transform("ABCDEF", TRUNCATE, text, StringFormat{}), "ABCDEF");
    EXPECT_EQ(transform("ABCDEF", NONE, text, text), "ABCDEF");
    EXPECT_EQ(transform("ABCDEF", NONE, VordefiniertFormat{.typName = "BIC"}, text), "ABCDEF");
    // The table of the field maps A to 1. B has no entry and stays, and with a number as target
    // the table is not applied.
    EXPECT_EQ(transform("A", WERTE_ZUORDNUNG, EnumerationFormat{}, text), "1");
    EXPECT_EQ(transform("B", WERTE_ZUORDNUNG, EnumerationFormat{}, text), "B");
    EXPECT_EQ(transform("A", WERTE_ZUORDNUNG, EnumerationFormat{}, cents), "A");
    EXPECT_EQ(transform("A", NONE, EnumerationFormat{}, text), "A");
}

}  // namespace

}  // namespace tabrelrules_30_0
