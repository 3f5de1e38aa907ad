#pragma once

#include <string_view>

/// The ids of the fields that make up a sender's address. An empty id names no field.
namespace zorv::print2::businesslogic {

/// The place comes from the first of plzA, plzB, plzC and postfach that has a value.
struct AbsenderFelder {
    std::string_view name1;
    std::string_view name2;
    std::string_view name3;
    std::string_view strasse;
    std::string_view hausnummer;
    std::string_view hausnummerZusatz;
    std::string_view plzA;
    std::string_view ort;
    std::string_view ortZusatz;
    std::string_view plzB;
    std::string_view postfach;
    std::string_view postfachPlz;
    std::string_view postfachOrt;
    std::string_view plzC;
    std::string_view telefon;
    std::string_view email;
};

/// Which of a person's name fields make the name.
enum class Namensart : int {
    name1Und4Und5 = 0,
    name5 = 1,
    name2 = 2,
    auchName5 = 3,
};

/// The name fields are numbered by their position in a form's person group.
struct AbsenderPerson {
    std::string_view name1;
    std::string_view name2;
    std::string_view name4;
    std::string_view name5;
    std::string_view telefon;
    std::string_view email;
};

struct AbsenderAdresse {
    std::string_view strasse;
    std::string_view hausnummer;
    std::string_view hausnummerZusatz;
    std::string_view plz;
    std::string_view ort;
    std::string_view vorDerPlz;  ///< only abroad
    std::string_view postfach;   ///< only for a post-office box
};

/// The address is the first of the three whose postcode, or box number, has a value.
struct AbsenderGruppen {
    AbsenderPerson person;
    AbsenderAdresse inland;
    AbsenderAdresse ausland;
    AbsenderAdresse postfach;
};

struct DatenLieferantFelder {
    std::string_view name;
    std::string_view strasse;
    std::string_view plz;
    std::string_view ort;
    std::string_view telefon;
    std::string_view email;
};

}  // namespace zorv::print2::businesslogic
