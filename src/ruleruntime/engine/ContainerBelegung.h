#pragma once

#include <algorithm>
#include <array>

#include "ruleruntime/engine/IndexTabelle.h"

namespace tabrelrules_30_0 {

/// Under which Usb numbers, and with which first indices, the data holds values of one top-level container.
class ContainerBelegung {
public:
    /// The distinct first indices under one Usb number.
    struct ErsteIndizes {
        int anzahl = 0;
        int hoechster = 0;
    };

    void fuegeHinzu(int lfdNr, int ersterIndex) {
        if (!instanzen_.fuegeEin(std::array{lfdNr, ersterIndex}).second) return;
        ersteIndizes_.fuegeEin(std::array{ersterIndex});
        ErsteIndizes& erste = nachLfdNr_[std::array{lfdNr}];
        ++erste.anzahl;
        erste.hoechster = std::max(erste.hoechster, ersterIndex);
    }

    bool hatInstanz(int lfdNr, int ersterIndex) const { return instanzen_.enthaelt(std::array{lfdNr, ersterIndex}); }
    bool hatErstenIndex(int ersterIndex) const { return ersteIndizes_.enthaelt(std::array{ersterIndex}); }

    ErsteIndizes getErsteIndizes(int lfdNr) const {
        const ErsteIndizes* erste = nachLfdNr_.finde(std::array{lfdNr});
        return erste ? *erste : ErsteIndizes();
    }

    /// Each as a vector of one element.
    const IndexMenge& getLfdNummern() const { return nachLfdNr_.schluessel(); }

private:
    IndexMenge instanzen_;
    IndexMenge ersteIndizes_;
    IndexTabelle<ErsteIndizes> nachLfdNr_;
};

}  // namespace tabrelrules_30_0
