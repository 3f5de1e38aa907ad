#pragma once

#include "comp/zorvqel2/print/expressions/Basic_Bedingung.h"

/// The conditions that the template asks by their class names: three on the whole printout, and seven on the current
/// field, which hold when each test in their name does.
namespace zorv::print2 {

/// The printout is meant for the tax office: a client prints it live and unsigned, or the operating mode is unknown.
class Bedingung_fuerFABestimmt final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state, const void*) override;
};

/// The printout is not meant for the tax office: it is signed, or not live. Never on a server.
class Bedingung_nichtFuerFABestimmt final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state, const void*) override;
};

/// The case was transmitted and counts as signed.
class Bedingung_mitSendAuthVersendet final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state, const void*) override;
};

class Bedingung_hatKennzahl_istSachbereichswechsel final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state, const void*) override;
};

class Bedingung_hatKennzahl_keinSachbereichswechsel final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state, const void*) override;
};

class Bedingung_hatMZI_1 final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state, const void*) override;
};

class Bedingung_hatMZI_1_istSachbereichswechsel final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state, const void*) override;
};

/// This and the next two throw IllegalStateException unless the current field is a DataItemDataField.
class Bedingung_hatUSB final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state, const void*) override;
};

class Bedingung_hatUSB_hatKennzahl final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state, const void*) override;
};

class Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel final : public Basic_Bedingung {
public:
    bool evaluate(const FormatState& state, const void*) override;
};

}  // namespace zorv::print2
