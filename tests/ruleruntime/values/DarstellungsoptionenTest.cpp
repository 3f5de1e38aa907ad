/*
 * Tests how display settings are checked and then used to turn dates, date ranges and decimal
 * signs from the internal form into the displayed one and back. The helpers build the settings,
 * and options makes the object under test with a comma as default decimal sign and 2017 as its
 * year. Wrong settings are refused on construction, so each later test starts from a valid object.
 */
#include "ruleruntime/values/Darstellungsoptionen.h"

#include <gtest/gtest.h>

#include "support/DisplaySettings.h"
#include "support/Thrown.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {
namespace {

using namespace darstellung;

Darstellungsoptionen options(const Settings& settings) {
    return {',', information(settings), 2017};
}

// Sets all four date keys at once, since a lone DatumTrenner or DatumReihenfolge is refused. The
// range separator is fixed to "/".
Settings dates(std::string_view order, std::string_view separator, std::string_view optionalZeros = "n") {
    return {{DatumReihenfolge, order},
            {DatumTrenner, separator},
            {DatumBereichTrenner, "/"},
            {DatumNullenOptional, optionalZeros}};
}

TEST(DisplayOptions, RefuseTheFirstSettingThatIsWrong) {
    // Some rows hold two mistakes and so fix the order of the checks: "JJM" is reported before the
    // blank separator, and "J" before it as well. The row with "/" fails because dates uses the
    // same sign for ranges.
    const std::pair<Settings, std::string_view> cases[] = {
        {dates("JJM", " "), "Ungueltige Reihenfolge 'JJM' fuer Datumsbestandteile."},
        {dates("JMT", " ", "J"), "Schlüssel 'DatumNullenOptional' hat unzulässigen Wert 'J'"_l9},
        {dates("JMT", " "), "Datumstrenner darf nicht das Leerzeichen sein"},
        {dates("JMT", "--"), "Datumstrenner darf nur ein Zeichen umfassen ('--')"},
        {{{DatumBereichTrenner, ""}}, "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {{{DatumTrenner, "-"}}, "Wenn für einen der Schlüssel 'DatumTrenner', "_l9},
        {{{DatumReihenfolge, "JMT"}}, "Wenn für einen der Schlüssel 'DatumTrenner', "_l9},
        {dates("JMT", "", "j"), "DatumNullenOptional gewählt, aber keinen DatumTrenner spezifiziert."_l9},
        {dates("JMT", "/"), "DatumTrenner und DatumBereichTrenner müssen verschieden sein."_l9},
        {{{"dezimaltrenner", ","}}, "Ungueltiger Schluessel 'dezimaltrenner' in Darstellungsinformation verwendet."},
        {{{DezimalTrenner, ";"}}, "Ungueltiger Dezimaltrenner ';' in Darstellungsinformation."}};
    for (const auto& c : cases) {
        const std::string thrown = thrownBy<UngueltigeDarstellungsInformationException>([&] { options(c.first); });
        // Compares just the beginning, so a row may leave out the end of a long message; an empty
        // expectation would match any text.
        EXPECT_EQ(thrown.substr(0, c.second.size()), c.second);
    }
    EXPECT_THROW(options({{"", "x"}}), std::runtime_error);
}

TEST(DisplayOptions, ConvertADateThereAndBack) {
    struct Case {
        Settings settings;
        std::string_view pattern, internal, displayed;
    };
    // Without settings a text passes through unchanged, even one that is no date. The day 00
    // survives both ways, a part missing from the pattern is left out, and the closing dot of
    // "dd.MM." is dropped for display and restored on the way back.
    const Case cases[] = {{{}, "dd.MM.yyyy", "no date", "no date"},
                          {dates("JMT", "-"), "dd.MM.yyyy", "01.05.2017", "2017-05-01"},
                          {dates("JMT", "-"), "dd.MM.yyyy", "00.05.2017", "2017-05-00"},
                          {dates("MJT", ""), "MM.yyyy", "05.2017", "052017"},
                          {dates("MTJ", "."), "dd.MM.", "15.05.", "05.15"}};
    for (const auto& [settings, pattern, internal, displayed] : cases) {
        EXPECT_EQ(options(settings).nachAnzeige(internal, pattern, true), displayed);
        EXPECT_EQ(options(settings).nachIntern(displayed, pattern, true), internal);
    }
    // Stands outside the table because it works one way only: the result has its zeros filled in
    // and would not lead back to "2017-5-1".
    EXPECT_EQ(options(dates("JMT", "-", "j")).nachIntern("2017-5-1", "dd.MM.yyyy", false), "01.05.2017");
}

TEST(DisplayOptions, ConvertARangeInTheYearsOfItsEnds) {
    const Darstellungsoptionen american = options(dates("MTJ", "-"));
    // 29 February exists only because the range begins in 2016.
    EXPECT_EQ(american.bereichNachAnzeige("29.02.-15.01.", "dd.MM.", "-", Jahreswechsel::anfangImVorjahr),
              "02-29/01-15");
    EXPECT_EQ(american.bereichNachIntern("02-29/01-15", "dd.MM.", "-", Jahreswechsel::anfangImVorjahr),
              "29.02.-15.01.");
    // Without a change of year both ends lie in 2017, which has no 29 February, so the same text
    // is refused.
    EXPECT_THROW(american.bereichNachIntern("02-29/01-15", "dd.MM.", "-", Jahreswechsel::keiner), KalenderFehler);
}

TEST(DisplayOptions, KnowHowLongADisplayedDateCanBe) {
    const Darstellungsoptionen german = options(dates("TMJ", ".", "j"));
    EXPECT_EQ(german.getDatumLaenge("dd.MM.yyyy"), 10);
    // One more than the five characters of the pattern, which leaves room for a closing separator
    // as in "01.05.".
    EXPECT_EQ(german.getDatumLaenge("dd.MM"), 6);
    // Two dates of 6 and one character for the displayed "/": the three characters of " - " do not
    // count.
    EXPECT_EQ(german.getDatumBereichLaenge("dd.MM", " - "), 13);
    // Less than two full dates of 10 with a separator, so this figure is no limit for a displayed
    // range.
    EXPECT_EQ(german.getDatumBereichMusterLaenge("dd.MM.yyyy", " - "), 17);
}

TEST(DisplayOptions, AGivenDecimalSeparatorReplacesTheForms) {
    EXPECT_TRUE(options({}).verwendetDezimalKomma());
    // When a key is given twice, the later setting wins.
    EXPECT_FALSE(options({{DezimalTrenner, ","}, {DezimalTrenner, "."}}).verwendetDezimalKomma());
}

}  // namespace
}  // namespace tabrelrules_30_0
