#pragma once

#include "comp/zorvqel2/print/formatters/Formatter.h"

/// One formatter for each field type.
namespace zorv::print2::businesslogic::formatter {

/// The value unchanged.
class DefaultFormatter : public Formatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

class StringFormatter final : public DefaultFormatter {};

/// A decimal comma and grouped thousands. With two decimal places, a value without a comma counts cents.
/// The number format "ha/a/m" gives an area instead, and "JJJJ" a year.
class ZahlFormatter : public Formatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

class GeldMitCentFormatter final : public ZahlFormatter {};
class GeldOhneCentFormatter final : public ZahlFormatter {};

/// A word for "true" on the forms that store it so.
class JaFormatter : public DefaultFormatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

/// The same for "true" and "false".
class JaNeinFormatter final : public JaFormatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

/// Completes a date with the Veranlagungszeitraum, or reorders it. A value shorter than its format stays unchanged.
class DatumFormatter : public DefaultFormatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

/// The value unchanged. For three fields the Kennzahl gets the days of the range within the Veranlagungszeitraum.
class DatumBereichFormatter final : public DatumFormatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

/// A tax number in the form of its state; other values unchanged.
class VordefiniertFormatter final : public DefaultFormatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

/// The display text where the local variable "oberflaechenwertDrucken" is set, and else the value.
class EnumerationFormatter final : public DefaultFormatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

}  // namespace zorv::print2::businesslogic::formatter
