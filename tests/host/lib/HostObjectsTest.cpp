/*
 * Checks the objects that the host creates for a plugin: key check, manufacturer id, paths and
 * files. The fixture creates them by interface through createHostObject with one shared context,
 * the way that the last test replaces and removes for a while. Most tests set a value on one
 * object again and again, so they also show that a new value leaves nothing of the earlier one.
 */
#include <gtest/gtest.h>

#include "lib/Factories.h"
#include "lib/HostContext.h"
#include "support/TemporaryDirectory.h"

namespace zorv::host {
namespace {

using namespace std::string_literals;

class HostObjects : public testing::Test {
protected:
    template <typename Interface>
    std::unique_ptr<Interface> create() {
        return createHostObject<Interface>(&context);
    }

    // New for each test. The objects are created with its address and live in the test bodies, so
    // it outlives them.
    HostContext context;
};

TEST_F(HostObjects, TheKeyCheckAcceptsOneWellFormedDerSequence) {
    // 0x81 announces one length byte and 0x80 is 128. Header and content make 3 + 128 = 131 bytes,
    // the 0x83 in the sequences around it.
    const std::string longContent = "\x04\x81\x80" + std::string(128, 'k');
    // The suffix s keeps the zero bytes, at which a plain literal would end. DER demands the
    // shortest form of a length and a definite one. In the overflowing case nine length bytes give
    // 2^64 + 131, which would look like a fitting 131 if cut to 64 bits. In the case of the child,
    // the inner sequence has 2 bytes, but its integer claims 3 more.
    const std::tuple<const char*, std::string, bool> cases[] = {
        {"two integers", "\x30\x06\x02\x01\x05\x02\x01\x03", true},
        {"nested", "\x30\x07\x30\x02\x05\x00\x03\x01\x00"s, true},
        {"long lengths", "\x30\x81\x83" + longContent, true},
        {"nothing", "", false},
        {"no sequence", "\x02\x01\x05", false},
        {"cut off", "\x30\x06\x02\x01\x05", false},
        {"cut off in the length", "\x30\x82\x01", false},
        {"bytes behind it", "\x30\x03\x02\x01\x05\x05\x00"s, false},
        {"a child longer than its parent", "\x30\x07\x30\x02\x02\x03\x01\x02\x03", false},
        {"indefinite length", "\x30\x80\x05\x00\x00\x00"s, false},
        {"a short length in the long form", "\x30\x81\x02\x05\x00"s, false},
        {"a length with a leading zero", "\x30\x82\x00\x83"s + longContent, false},
        {"a length that would overflow", "\x30\x89\x01\x00\x00\x00\x00\x00\x00\x00\x83"s + longContent, false},
    };
    for (const auto& [what, key, valid] : cases) {
        EXPECT_EQ(create<IPublicKeyChecker>()->check(key), valid ? ReturnCode::ok : ReturnCode::invalidPublicKey)
            << what;
    }
}

TEST_F(HostObjects, AManufacturerIdHasFiveDigits) {
    const auto hersteller = create<IHersteller>();
    // "1234" must fail too: a missing leading zero is not filled in.
    for (const std::string id : {"01234", "1234", "123456", "1234x", ""}) {
        hersteller->setHerstellerId(id);
        EXPECT_EQ(hersteller->pruefe(HerstellerPruefung::rueckuebermittlung), id == "01234") << id;
    }
}

TEST_F(HostObjects, APathIsTakenApartAndPutTogetherAgain) {
    // Only the last dot of the last component begins the extension: "b.c.pdf" gives the name
    // "b.c", and the dot in "a.d/b" belongs to the directory. Without an extension no dot is
    // added, and a relative path stays relative.
    const std::pair<const char*, const char*> cases[] = {
        {"/a.d/b.c.pdf", "/a.d/b.c_1.pdf"}, {"/b.pdf", "/b_1.pdf"}, {"b.pdf", "b_1.pdf"}, {"a.d/b", "a.d/b_1"}};
    const auto path = create<IFilePath>();
    std::string directory, name, extension;
    for (const auto& [before, after] : cases) {
        path->setPfad(before);
        ASSERT_TRUE(path->zerlege(directory, name, extension)) << before;
        path->setPfad(directory);
        // Adds to the path set just before, so the directory has to be set first.
        path->setNameUndEndung(name + "_1", extension);
        EXPECT_EQ(path->getVollerPfad(), after);
    }
    // A path that ends in a slash has no name to take out.
    path->setPfad("/a/");
    EXPECT_FALSE(path->zerlege(directory, name, extension));
}

TEST_F(HostObjects, CreatingAFileNeverTouchesAnExistingOne) {
    const test::TemporaryDirectory directory;
    const auto file = create<IFileSystemObject>();
    std::string content;

    // Creating must fail on an existing file instead of emptying it.
    file->setPfad(directory.write("old", "kept"));
    EXPECT_EQ(file->getTyp(), Dateityp::datei);
    EXPECT_FALSE(file->anlegen());
    EXPECT_TRUE(file->leseInhalt(content));
    EXPECT_EQ(content, "kept");

    file->setPfad(directory / "new");
    EXPECT_EQ(file->getTyp(), Dateityp::fehlt);
    EXPECT_TRUE(file->anlegen() && file->pruefeZugriff(Zugriff::schreiben));
    // The order counts: the file is deleted first and then looked for.
    EXPECT_TRUE(file->loeschen(0) && !file->pruefeZugriff(Zugriff::existiert));

    file->setPfad(directory.path());
    EXPECT_EQ(file->getTyp(), Dateityp::sonstiges);
    EXPECT_FALSE(file->leseInhalt(content));
}

TEST_F(HostObjects, AFactoryCanBeWrappedOrTakenAwayForAWhile) {
    // Counts the calls that reach the wrapper. It ends at 1: the query under absent finds no
    // factory, the first create goes through the wrapper, and the last one runs after the wrapper
    // is gone. Each ScopedFactory brings back what was there before it, so they must end in
    // reverse order, as the blocks ensure.
    int calls = 0;
    {
        const ScopedFactory wrapped(FactoryId::settings, [&](void* argument) {
            ++calls;
            return standardFactory(FactoryId::settings)(argument);
        });
        {
            const ScopedFactory absent(FactoryId::settings, nullptr);
            EXPECT_FALSE(hostOffers<ISettings>());
        }
        EXPECT_NE(create<ISettings>(), nullptr);
    }
    EXPECT_NE(create<ISettings>(), nullptr);
    EXPECT_EQ(calls, 1);
    // An id without a factory gives null.
    EXPECT_EQ(getFactoryFuncById(FactoryId{8}), nullptr);
}

}  // namespace
}  // namespace zorv::host
