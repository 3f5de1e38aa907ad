/*
 * Checks the sorting of repeated sheets and groups by the sort keys of the data type. sortBy()
 * builds a model with the wanted keys and must run before sorted(), which sends data through
 * KEY_SortedData and returns the entries as text. Sorting does not move values within a list but
 * renumbers their indices, without gaps from 1. Data that is formally wrong, or that would lose a
 * value, comes back unchanged. The tests also fix who owns the data: a successful call takes it
 * over, a failed one leaves it with the caller.
 */
#include "ruleruntime/meta/StandardSorter.h"

#include <gtest/gtest.h>

#include "ruleruntime/meta/TestModell.h"
#include "support/RecordingErgebnis.h"

namespace tabrelrules_30_0 {
namespace {

constexpr ContainerBeschreibung container[] = {
    {.pfad = "/A", .maxIndex = 9}, {.pfad = "/A/G", .maxIndex = 9}, {.pfad = "/U", .maxIndex = 9, .maxUsb = 9}};

// 'n' is a number, so a comparison as text would give a different order. 'u' has a Usb number and
// 'l' lies in no container, two cases that cannot be sorted without loss.
constexpr FeldBeschreibung felder[] = {{.nummer = 0, .name = "n", .pfad = "/A/N", .format = ganzeZahl},
                                       {.nummer = 1, .name = "t", .pfad = "/A/T", .format = kurzerText, .maxZeile = 4},
                                       {.nummer = 2, .name = "k", .pfad = "/A/G/K", .format = ganzeZahl},
                                       {.nummer = 3, .name = "u", .pfad = "/U/X", .format = ganzeZahl},
                                       {.nummer = 4, .name = "l", .pfad = "/L", .format = ganzeZahl}};

constexpr auto absteigend = SortOrder::absteigend;

class Sorter : public testing::Test {
protected:
    /// Sorts the sheets and the groups on them by these keys.
    void sortBy(const std::vector<SortierFeld>& blatt, const std::vector<SortierFeld>& gruppe = {}) {
        // These groups are gone when sortBy() returns, while sorted() runs later, so the model
        // must have taken over the keys by the end of its constructor.
        const SortierGruppe gruppen[] = {{"/A", blatt}, {"/A/G", gruppe}};
        DatenartBeschreibung beschreibung = testDatenart;
        beschreibung.sortierGruppen = gruppen;
        modell = std::make_unique<MetaDatenartVZApp>(beschreibung, felder, std::span<RegelBeschreibung>(), container);
        erlaubeAlleZeichen(*modell);
    }

    Texts sorted(const Texts& entries) {
        // Declared as IDaten*, because boost::any stores the exact type and a DatenImpl* would not
        // be recognised. The call takes over this object, and the caller owns the answer.
        IDaten* daten = new DatenImpl(datenOf(entries));
        const std::unique_ptr<IDaten> answer(
            boost::any_cast<IDaten*>(modell->getWertParams(KEY_SortedData, {daten, sink})));
        return entriesOf(*answer);
    }

    // Null until sortBy() has run.
    std::unique_ptr<MetaDatenartVZApp> modell;
    RecordingErgebnis ergebnis;
    // The interface pointer gives the parameter the type that the sorter expects.
    IErgebnis* sink = &ergebnis;
};

TEST_F(Sorter, OrdersByTheFormatWithMissingKeysLast) {
    // As text, 100 would come before 20; as numbers, sheet 5 with 20 becomes sheet 1 and sheet 2
    // becomes sheet 2. Sheet 1 has no N and goes last in both directions. The row is renumbered
    // too: T[5,4] becomes T[1,1].
    const Texts daten = {"/A/T[1,1]=ohne", "/A/N[2,1]=100", "/A/T[2,1]=gross", "/A/N[5,1]=20", "/A/T[5,4]=klein"};
    sortBy({{"N"}});
    EXPECT_EQ(sorted(daten),
              (Texts{"/A/N[1,1]=20", "/A/N[2,1]=100", "/A/T[1,1]=klein", "/A/T[2,1]=gross", "/A/T[3,1]=ohne"}));
    sortBy({{"N", absteigend}});
    EXPECT_EQ(sorted(daten),
              (Texts{"/A/N[1,1]=100", "/A/N[2,1]=20", "/A/T[1,1]=gross", "/A/T[2,1]=klein", "/A/T[3,1]=ohne"}));
}

TEST_F(Sorter, BreaksTiesByTheNextKeyAndThenByTheOldIndex) {
    sortBy({{"N"}, {"T", absteigend}});
    // N is equal on all three sheets, so T decides: b from sheet 2 goes first, followed by sheets
    // 1 and 3 in their old order. The nested K follows its sheet, which keeps the number 3.
    EXPECT_EQ(sorted({"/A/N[1,1]=5", "/A/T[1,1]=a", "/A/N[2,1]=5", "/A/T[2,1]=b", "/A/N[3,1]=5", "/A/T[3,1]=A",
                      "/A/G/K[3,1,1]=7"}),
              (Texts{"/A/G/K[3,1,1]=7", "/A/N[1,1]=5", "/A/N[2,1]=5", "/A/N[3,1]=5", "/A/T[1,1]=b", "/A/T[2,1]=a",
                     "/A/T[3,1]=A"}));
}

TEST_F(Sorter, SortsNestedGroupsWhetherOrNotTheirSheetsAreSorted) {
    // With both keys, sheet 3 becomes sheet 1 because 8 is less than 9, and its group 7 becomes
    // group 1. Without a sheet key the sheets keep 2 and 3, while the groups on each are still
    // sorted and closed up.
    const Texts daten = {"/A/N[2,1]=9", "/A/G/K[2,1,1]=1", "/A/G/K[2,4,1]=2", "/A/N[3,1]=8", "/A/G/K[3,7,1]=3"};
    sortBy({{"N"}}, {{"K", absteigend}});
    EXPECT_EQ(sorted(daten),
              (Texts{"/A/G/K[1,1,1]=3", "/A/G/K[2,1,1]=2", "/A/G/K[2,2,1]=1", "/A/N[1,1]=8", "/A/N[2,1]=9"}));
    sortBy({}, {{"K", absteigend}});
    EXPECT_EQ(sorted(daten),
              (Texts{"/A/G/K[2,1,1]=2", "/A/G/K[2,2,1]=1", "/A/G/K[3,1,1]=3", "/A/N[2,1]=9", "/A/N[3,1]=8"}));
}

TEST_F(Sorter, AnswersDataWholeWhenSortingWouldLoseAValue) {
    sortBy({{"N"}});
    // Two rows on one sheet would both become row 1, two values differ just in their Usb number,
    // and /L has no sheet index. In each case even the sortable N stays as it was, and no error is
    // reported.
    for (const Texts& more :
         {Texts{"/A/T[1,1]=a", "/A/T[1,2]=b"}, Texts{"/U/X[1][1,1]=1", "/U/X[2][1,1]=2"}, Texts{"/L[1]=1"}}) {
        Texts daten = {"/A/N[1,1]=2", "/A/N[2,1]=1"};
        daten.insert(daten.end(), more.begin(), more.end());
        EXPECT_EQ(sorted(daten), daten);
        EXPECT_TRUE(ergebnis.errors.empty()) << more.front();
    }
}

TEST_F(Sorter, LeavesFormallyWrongDataUnsorted) {
    sortBy({{"N"}});
    const Texts daten = {"/A/N[1,1]=2", "/A/N[2,1]=1", "/A/N[3,1]=x"};
    EXPECT_EQ(sorted(daten), daten);
    // Stops the test if nothing was recorded, as front() on an empty list is undefined.
    ASSERT_EQ(ergebnis.errors.size(), 1U);
    EXPECT_EQ(textOf(ergebnis.errors.front().identifier), "/A/N[3,1]");
}

TEST_F(Sorter, ChecksNothingWithoutSortKeys) {
    // Without keys the same pointer comes back and the invalid x goes unreported. The object lives
    // on the stack, so the answer must not be put into a unique_ptr here.
    const MetaDatenartVZApp unsortiert(testDatenart, felder, {}, container);
    DatenImpl daten = datenOf({"/A/N[1,1]=x"});
    EXPECT_EQ(boost::any_cast<IDaten*>(unsortiert.getWertParams(KEY_SortedData, {static_cast<IDaten*>(&daten), sink})),
              &daten);
    EXPECT_TRUE(ergebnis.errors.empty());
}

TEST_F(Sorter, LeavesTheDataToTheCallerWhenItFails) {
    // Passes the formal check, and fails when it is read again.
    class ReadableOnce final : public IDaten {
    public:
        std::string getWert(const IIdentifier& identifier) const override { return daten.getWert(identifier); }
        std::string getPfad(const IIdentifier& identifier) const override { return daten.getPfad(identifier); }
        std::unique_ptr<IDatenIterator> createIterator() const override {
            // The second walk alone fails; later ones work again, so the entries can be read after
            // the exception.
            if (++walks == 2) throw std::runtime_error("unreadable");
            return daten.createIterator();
        }

        DatenImpl daten = datenOf({"/A/N[1,1]=2", "/A/N[2,1]=1"});
        mutable int walks = 0;
    };
    sortBy({{"N"}});
    // Keeps ownership throughout the call. If the sorter deleted the data before throwing, this
    // pointer would delete it a second time.
    const std::unique_ptr<IDaten> daten = std::make_unique<ReadableOnce>();
    EXPECT_EQ(thrownBy([&] { modell->getWertParams(KEY_SortedData, {daten.get(), sink}); }), "unreadable");
    EXPECT_EQ(entriesOf(*daten), (Texts{"/A/N[1,1]=2", "/A/N[2,1]=1"}));
}

TEST_F(Sorter, RefusesWrongParameters) {
    sortBy({{"N"}});
    DatenImpl leer;
    IDaten* daten = &leer;
    // A null pointer of the right type is refused with the same message as a wrong type. The data
    // object lives on the stack, so a refused call must not delete it.
    const std::pair<MetaParameter, std::string_view> cases[] = {
        {{daten},
         "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). Additionally an optional Logger can be specified."},
        {{sink, sink}, "The first parameter for sorting must be the data to sort (IDaten*)."},
        {{static_cast<IDaten*>(nullptr), sink}, "The first parameter for sorting must be the data to sort (IDaten*)."},
        {{daten, daten}, "The second parameter for sorting must be an IErgebnis* taking possible errors."},
        {{daten, sink, 1}, "The third parameter for sorting must be a logger (ILogger*)."}};
    for (const auto& c : cases) EXPECT_EQ(thrownBy([&] { modell->getWertParams(KEY_SortedData, c.first); }), c.second);
}

}  // namespace
}  // namespace tabrelrules_30_0
