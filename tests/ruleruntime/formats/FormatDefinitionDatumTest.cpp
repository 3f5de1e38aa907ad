/*
 * Checks single dates and date ranges: validity, the key of the reported error, conversion between
 * stored and displayed form, order and self-description. Most tests hand a table of values to
 * expectFindings, and those on display add the isoDates settings. Under such settings a check
 * expects the displayed form, and its messages name that form too. Ranges are two dates joined by
 * a separator, and their errors have keys of their own.
 */
#include "ruleruntime/formats/FormatCheck.h"

namespace tabrelrules_30_0 {
namespace {

constexpr DatumFormat date{.muster = "dd.MM.yyyy", .mindestjahrPruefen = true};
constexpr DatumBereichFormat range{.muster = "dd.MM.yyyy", .mindestjahrPruefen = true, .trenner = "-"};

// Year first, with '-' inside a date. The range therefore needs another separator, here '/', and
// optional zeros let "2017-5-1" pass.
const Settings isoDates = {
    {"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "JMT"}, {"DatumNullenOptional", "j"}};

DatumFormat partial(TeilBekanntArt kind) {
    return {.muster = "dd.MM.yyyy", .teilBekanntArt = kind};
}

// Two keys are kept apart. A text that is no date of the pattern, such as 31.02., an unpadded day
// or the year 1399, is datumFormatFalsch; 31.12.1899 can be read but breaks the minimum year and
// is datumFalsch.
TEST(Date, MustExistAndMayHaveToFollow1899) {
    expectFindings(
        FormatCheck(date),
        {
            {"31.12.2017"},
            {"01.01.1900"},
            {"31.02.2017", "datumFormatFalsch",
             "Das Datum im Feld '$P$' ist nicht gültig. (Erforderliches Format: TT.MM.JJJJ)."_l9},
            {"1.1.2017", "datumFormatFalsch"},
            {"00.12.2017", "datumFormatFalsch"},
            {"01.01.1399", "datumFormatFalsch"},
            {"31.12.1899", "datumFalsch", "nicht vor dem Jahr 1900 liegen. (Erforderliches Format: TT.MM.JJJJ)"},
        });
    // Without mindestjahrPruefen the same day in 1899 is accepted.
    expectFindings(FormatCheck(DatumFormat{"dd.MM.yyyy"}), {{"31.12.1899"}});
}

TEST(Date, WithoutAYearLiesInThatOfTheForm) {
    FormatCheck check(DatumFormat{"dd.MM"});
    EXPECT_EQ(check("29.02").key, "datumFormatFalsch");
    // The year comes from the metadata and not from the value: 29.02. becomes valid once the form
    // belongs to the leap year 2016.
    check.meta.jahr = 2016;
    EXPECT_EQ(check("29.02").key, "");

    // With these display settings the closing dot may be present or missing, although the pattern
    // has none.
    expectFindings(FormatCheck(DatumFormat{"dd.MM"},
                               {{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}}),
                   {{"15.05"}, {"15.05."}});
}

TEST(Date, IsCheckedAndConvertedAsDisplayed) {
    FormatCheck check(date, isoDates);
    EXPECT_EQ(check.displayed("01.05.2017"), "2017-05-01");
    // Converting back also pads: "2017-5-1" becomes "01.05.2017", so the stored form does not
    // depend on how the user typed it.
    EXPECT_EQ(check.internal("2017-5-1"), "01.05.2017");
    EXPECT_EQ(check.displayed(""), "");
    // The stored form is itself refused here, so a value must be checked in the form in which it
    // is displayed.
    expectFindings(std::move(check), {{"2017-5-1"}, {"01.05.2017", "datumFormatFalsch", "Format: JJJJ-MM-TT)"}});
}

TEST(Date, MayBePartiallyKnown) {
    // With TeilBekanntArt::tag just the day may be 00. A month of 00 is datumFalsch with an
    // explanation, whereas month 13 is no date at all and stays datumFormatFalsch.
    expectFindings(FormatCheck(partial(TeilBekanntArt::tag)),
                   {
                       {"00.12.2017"},
                       {"00.00.2017", "datumFalsch",
                        "'$P$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe"_l9},
                       {"00.13.2017", "datumFormatFalsch"},
                       {"00", "datumFormatFalsch", "TT.MM.JJJJ"},
                   });
    // With TeilBekanntArt::jahr even the year may be unknown, but then day and month must be 00 as
    // well. A single '0' does not count as an unknown day, even though zeros are optional in these
    // settings.
    expectFindings(FormatCheck(partial(TeilBekanntArt::jahr), isoDates),
                   {
                       {"0000-00-00"},
                       {"0000-05-00", "datumFalsch", "daher muss '00' für den Tag und '00' für den Monat"_l9},
                       {"2017-05-0", "datumFalsch", "obwohl eine genaue Tagesangabe oder die Angabe '00'"},
                   });
    EXPECT_EQ(FormatCheck(partial(TeilBekanntArt::tag), isoDates).displayed("00.05.2017"), "2017-05-00");
}

TEST(Date, LogsItsCheckAtTheDebugLevel) {
    // Reports debugging as enabled and appends each line to a string of the test, which must
    // outlive the check that owns the logger.
    struct DebugLogger final : ValidationLogger {
        explicit DebugLogger(std::string& target) : ValidationLogger(nullptr), log(target) {}
        bool isDebugEnabled() const override { return true; }
        void debug(std::string_view line) const override { log += line; }
        std::string& log;
    };
    std::string log;
    FormatCheck check(date);
    check.logger = std::make_unique<DebugLogger>(log);
    check("31.12.2017");
    // Lines are appended, so equality also shows that there was exactly one. It carries ### in
    // place of the checked value.
    EXPECT_EQ(log, "Validiere Datum <###> .");
}

// A range of a single day is valid. A missing separator has its own key, while "01.01.2017-" has
// the separator but lacks a readable end and is a format error. An end before the start and a year
// before 1900 are told apart again.
TEST(DateRange, NamesTheFirstThingWrongWithIt) {
    expectFindings(FormatCheck(range),
                   {
                       {"01.01.2017-01.01.2017"},
                       {"01.01.2017", "datumBereichTrennerFehlt",
                        "nicht gültig. (Erforderliches Format: TT.MM.JJJJ-TT.MM.JJJJ)"_l9},
                       {"01.01.2017-", "datumBereichFormatFalsch", "TT.MM.JJJJ-TT.MM.JJJJ"},
                       {"31.02.2017-01.03.2017", "datumBereichFormatFalsch"},
                       {"01.02.2017-31.02.2017", "datumBereichFormatFalsch"},
                       {"31.12.2017-01.01.2017", "datumBereichNichtGueltig", "vor dem Anfang des Datumsbereiches"},
                       {"31.12.1899-01.01.2017", "datumBereichDatumFalsch", "nicht vor dem Jahr 1900"},
                   });
}

// Without years, 15.01. lies before 15.12. and the range would run backwards. endeImFolgejahr puts
// the end into the next year, which makes the same text valid.
TEST(DateRange, MayRunOverTheEndOfTheYear) {
    DatumBereichFormat format{.muster = "dd.MM.", .trenner = "-"};
    EXPECT_EQ(FormatCheck(format)("15.12.-15.01.").key, "datumBereichNichtGueltig");
    format.jahreswechsel = Jahreswechsel::endeImFolgejahr;
    EXPECT_EQ(FormatCheck(format)("15.12.-15.01.").key, "");
}

TEST(DateRange, IsCheckedAndConvertedAsDisplayed) {
    FormatCheck check(range, isoDates);
    EXPECT_EQ(check.displayed("01.05.2017-02.06.2017"), "2017-05-01/2017-06-02");
    EXPECT_EQ(check.internal("2017-5-1/2017-6-2"), "01.05.2017-02.06.2017");
    expectFindings(std::move(check),
                   {{"2017-5-1/2017-6-2"}, {"2017-5-1", "datumBereichTrennerFehlt", "JJJJ-MM-TT/JJJJ-MM-TT"}});
}

TEST(Date, OrdersByTimeAndARangeByItsStart) {
    EXPECT_EQ(erzeugeFormatDefinition(date)->vergleiche("31.12.2016", "01.01.2017"), -1);
    // An unknown day sorts after the last day of its month.
    EXPECT_EQ(erzeugeFormatDefinition(date)->vergleiche("00.12.2016", "31.12.2016"), 1);
    // As texts, "01.02." would come before "02.01."; by time February follows January, hence 1.
    // The next line shows that ranges with the same start are equal, whatever their ends.
    EXPECT_EQ(erzeugeFormatDefinition(range)->vergleiche("01.02.2017-01.03.2017", "02.01.2017-01.04.2017"), 1);
    EXPECT_EQ(erzeugeFormatDefinition(range)->vergleiche("01.02.2017-01.03.2017", "01.02.2017-01.04.2017"), 0);
}

TEST(Date, DescribesItselfInGerman) {
    const FormatCheck single(partial(TeilBekanntArt::monat));
    EXPECT_EQ(single.parameter<std::string>("Format"), "TT.MM.JJJJ");
    EXPECT_EQ(single.parameter<std::string>("TeilBekanntArt"), "MonatOptional");
    // Ten is the length of TT.MM.JJJJ; the range below answers 21, which is two dates and one
    // separator.
    EXPECT_EQ(single.parameter<int>("MinLaenge"), 10);

    const FormatCheck pair(range);
    EXPECT_EQ(pair.parameter<std::string>("Feldtyp"), "DatumBereich");
    EXPECT_EQ(pair.parameter<std::string>("Format"), "TT.MM.JJJJ-TT.MM.JJJJ");
    EXPECT_EQ(pair.parameter<int>("MaxLaenge"), 21);
    EXPECT_FALSE(pair.answers("TeilBekanntArt"));
}

}  // namespace

}  // namespace tabrelrules_30_0
