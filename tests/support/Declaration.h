#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Declarations of the form k7v as text. Values are plain ISO-8859-15; writing escapes them.
namespace zorv::test {

struct Field {
    std::string nr;
    std::string wert;
    int row = 1;
};

struct Sheet {
    int usb = 1;
    std::vector<Field> fields;

    /// Adds the field, or changes its value. The empty value removes it.
    Sheet& set(std::string_view nr, std::string_view wert, int row = 1);
};

/// As it stands, all but its sheets is valid for the sample master data.
struct Declaration {
    std::string ticket = "T1";
    std::string empfaengerId = "F";
    std::string empfaenger = "7101";
    std::string steuernummer = "7101012345677";
    std::string absName = "Erika Muster";
    std::string bescheid = "nein";
    std::string artRueckuebermittlung;
    std::string schluesselRueckuebermittlung;
    std::vector<Sheet> sheets;

    /// The external form, in its envelope.
    std::string xml() const;
};

enum class Person { first, second };

/// A valid sheet of 15 fields.
Sheet validSheet(int usb = 1, Person person = Person::first);

/// So many valid sheets of the first person.
Declaration validDeclaration(int sheets = 1);

/// The same with the one error 2900090 on each sheet: its profit, the field 2910061, is too small.
Declaration faultyDeclaration(int sheets = 1);

}  // namespace zorv::test
